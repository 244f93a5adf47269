// What the characters at the Cribbage table say: each remark code names the
// moment (pegging points of a computer player, his Go, the skunk, Muggins,
// the end of a game, a hand that counts nothing), and maps to the game's
// own speech situation (100-117) and a generic one. Plain data, so the
// tests and the resource builder's lines agree with the game.
#pragma once
#include <cstdint>

#include "games/cribgin/cribbage/CribbageFlow.h"

namespace cribbage {

enum TalkCode : int32_t {
  kTalkHeels = 1,
  kTalkFifteen = 2,
  kTalkPair = 3,
  kTalkTriple = 4,
  kTalkFour = 5,
  kTalkRun3 = 6,  // .. kTalkRun3 + 4 for a run of seven
  kTalkThirtyOne = 11,
  kTalkGo = 12,
  kTalkLastCard = 13,
  kTalkSkunk = 14,
  kTalkDoubleSkunk = 15,
  kTalkMuggins = 16,
  kTalkCloseWin = 17,
  kTalkBigPeg = 18,
  kTalkNothing = 19,
  kTalkWideWin = 20,
  kTalkAhead = 21,
  kTalkBehind = 22,
};

struct TalkSituations {
  int32_t game = -1;
  int32_t generic = -1;
  const char* trace = nullptr;
};

// The situations of a remark code; `winnerIsPerson` and `seatZeroWon` pick
// the variants of the end of a game, `speakerAhead` those of codes 21-22.
TalkSituations SituationsOf(int32_t code, bool winnerIsPerson, bool seatZeroWon, bool speakerAhead);

// The remark codes a computer's play earns (at most two: the first of
// fifteen, pair and run, then thirty-one or the last card), -1 none.
std::array<int32_t, 2> PegRemarks(const PegScore& score);

}  // namespace cribbage
