// What the characters at the Old Maid table say, as plain choices: the
// remark that follows the end of a hand, and the remarks when a pair is
// found, when a player cannot lose any more and when few cards are left.
// The table asks the chosen character to speak.
#pragma once
#include <cstdint>

namespace oldmaid {

enum Situation : int32_t {
  kSayCharacterLostHand = 166,
  kSayHumanLostHand = 167,
  kSayCharacterLostGame = 168,
  kSayHumanLostGame = 169,
  kSayCharacterFoundPair = 170,
  kSayHumanFoundPair = 171,
  kSayCharacterCannotLose = 172,
  kSayHumanCannotLose = 173,
  kSayCharacterFewCards = 174,
  kSayHumanFewCards = 175,
  kSayCharacterLastCard = 176,
  kSayHumanLastCard = 177,
};

// Who speaks: the player the remark is about, or a computer at random
// (for a remark about the person).
enum class Speaker { kNobody, kSelf, kRandomComputer };

struct Remark {
  Speaker speaker = Speaker::kNobody;
  int32_t situation = -1;
  int32_t general = -1;
  double chance = 0;
  double importance = 1.0;
  const char* trace = "";
};

// The remark after the last pair of a hand: the loser (the person or a
// computer) with his losses.
Remark HandOverRemark(bool loserIsPerson, int32_t losses);
// A pair found in the picking phase by a player who still holds more than
// one card (`generalDraw` 0 or 1 picks the computer's general situation),
// or one who now holds at most one and cannot lose.
Remark PairRemark(bool isPerson, bool cannotLose, int32_t generalDraw);

}  // namespace oldmaid
