// What the computer character says at the Gin table: the situation numbers
// of its lines, and the remark after a scored hand chosen from how the hand
// ended (gin, an undercut, or by how much the deadwood differed).
#pragma once
#include <cstdint>

#include "games/cribgin/gin/GinRules.h"

namespace gin {

enum Situation : int32_t {
  kTalkWonGame = 10,           // generic: the speaker won the game
  kTalkLostGame = 11,          // generic: the speaker lost the game
  kTalkSitsDown = 47,          // generic
  kTalkWonBig = 32,            // the computer won the hand by more than 20
  kTalkLostBig = 33,           // the person won it by more than 20
  kTalkWonClose = 34,          // the computer won it by less than 4
  kTalkLostClose = 35,         // the person won it by less than 4
  kTalkComputerGin = 145,      // the computer knocked with gin
  kTalkComputerKnocks = 146,
  kTalkComputerUndercut = 147, // the computer knocked and was undercut
  kTalkUndercutsPerson = 148,  // the person knocked and was undercut
  kTalkTookDiscard = 149,      // the computer took the discard-pile top
  kTalkPersonTookDiscard = 150,
  kTalkPassesUpcard = 206,
  kTalkWonHand = 207,          // the computer won the hand
  kTalkLostHand = 208,         // the person won the hand (or went gin)
};

struct Remark {
  int32_t situation = -1;
  int32_t generic = -1;
  double chanceGeneric = 0.0;
  double importance = 0.5;
};

// The computer's remark on a scored hand (the computer in `computerSeat`).
Remark HandRemark(const HandResult& result, int32_t computerSeat);

}  // namespace gin
