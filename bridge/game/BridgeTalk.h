// What the Bridge characters say: a computer seat announces its call in two
// lines (the level or the pass, double or redouble, then the strain), and
// after a deal one character comments on its result. The situation numbers
// index the characters' speech tables; the table makes them speak.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeRubber.h"

namespace bridge {

// The first line of a call: pass 206, double 238, redouble 239, a bid by
// its level 193-199.
int32_t CallLevelLine(BridgeCall call);
// The second line of a bid (no trump 237; one-level and higher-level suit
// lines); 0 for a call that has none.
int32_t CallStrainLine(BridgeCall call);

// Who comments after a deal.
enum class CommentSpeaker : uint8_t { kNone, kPartner, kDummy, kDeclarer };
struct BridgeComment {
  CommentSpeaker speaker = CommentSpeaker::kNone;
  int32_t situation = 0;
  int32_t general = -1;
};
// The comment on the deal just scored, seen from our side `we`; `oneInThree`
// and `oneInTwo` are the table's draws (GetRandom 3 == 0, GetRandom 2 == 0).
BridgeComment ChooseComment(const BridgeRubber& rubber, const BridgeAuction& auction,
                            BridgeSide we, int32_t dummyOption, bool oneInThree, bool oneInTwo);

}  // namespace bridge
