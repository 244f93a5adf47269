/*
 * Chooses remarks from plain facts and returns them as records; it neither touches the table nor
 * makes anyone speak. Remarks about the person go to a computer at random, while a computer speaks
 * for itself.
 */
#include "games/family/oldmaid/OldMaidTalk.h"

#include "games/family/oldmaid/OldMaidState.h"

namespace oldmaid {

Remark HandOverRemark(bool loserIsPerson, int32_t losses) {
  // Two losses still give the remark for a hand, three the one for a game.
  const bool game = losses >= kLosesGame;
  if (loserIsPerson)
    return Remark{Speaker::kRandomComputer, game ? kSayHumanLostGame : kSayHumanLostHand, -1, 0,
                  1.0, game ? "Human lost game.\n" : "Human lost hand.\n"};
  if (game) return Remark{Speaker::kSelf, kSayCharacterLostGame, -1, 0, 1.0, "Character lost game.\n"};
  return Remark{Speaker::kSelf, kSayCharacterLostHand, 226, 0.5, 1.0, "Character lost hand.\n"};
}

Remark PairRemark(bool isPerson, bool cannotLose, int32_t generalDraw) {
  if (cannotLose) {
    if (isPerson)
      return Remark{Speaker::kRandomComputer, kSayHumanCannotLose, 1, 0.5, 0.75,
                    "Human can't lose this game.\n"};
    return Remark{Speaker::kSelf, kSayCharacterCannotLose, 0, 0.5, 0.75,
                  "Character can't lose this game.\n"};
  }
  if (isPerson)
    return Remark{Speaker::kRandomComputer, kSayHumanFoundPair, 1, 0.5, 0.5, "Human found a pair.\n"};
  // A draw of 0 gives general situation 225, another value 0.
  return Remark{Speaker::kSelf, kSayCharacterFoundPair, generalDraw == 0 ? 225 : 0, 0.5, 0.5,
                "Character found a pair.\n"};
}

}  // namespace oldmaid
