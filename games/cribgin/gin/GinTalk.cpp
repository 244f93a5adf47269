/*
 * Picks the computer's line for a scored hand: gin is tested first, then an undercut, and
 * otherwise the deadwood gap decides.
 */
#include "games/cribgin/gin/GinTalk.h"

namespace gin {

Remark HandRemark(const HandResult& r, int32_t computerSeat) {
  const bool computerKnocked = r.knocker == computerSeat;
  if (r.gin) return computerKnocked ? Remark{kTalkComputerGin, -1, 0.0, 1.0} : Remark{kTalkLostHand};
  if (r.undercut)
    return computerKnocked ? Remark{kTalkComputerUndercut, 5, 0.5, 0.5}
                           : Remark{kTalkUndercutsPerson, 0, 0.5, 0.5};
  // The person's deadwood against the computer's.
  const int32_t mine = r.deadwood[static_cast<size_t>(1 - computerSeat)];
  const int32_t theirs = r.deadwood[static_cast<size_t>(computerSeat)];
  // Equal deadwood takes the second branch with d at 0, the close win; 12 against 30 gives 18, an
  // ordinary loss.
  if (mine < theirs) {
    const int32_t d = theirs - mine;
    return Remark{d < 4 ? kTalkLostClose : d > 20 ? kTalkLostBig : kTalkLostHand};
  }
  const int32_t d = mine - theirs;
  return Remark{d < 4 ? kTalkWonClose : d > 20 ? kTalkWonBig : kTalkWonHand};
}

}  // namespace gin
