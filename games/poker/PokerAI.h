// The computer player of the draw table: a pure decider over the table
// state. Each seat weighs its hand class against its personality's table
// of class strengths and what every opponent still in has done (read
// through the seat's opponent model), tests a call against the pot odds
// with a random tilt, and keeps a plan across its turns in the hand
// (press, bluff, slow-play) that a random draw can make it reconsider.
// Every draw comes from the Random handed in.
#pragma once
#include <cstdint>

#include "games/poker/PokerState.h"

class Random;

namespace poker {

// The action (kFold .. kRaise) of the current seat. Before a bet or raise
// it sets the seat's bet style.
int32_t PokerDecideBet(PokerTable& t, bool beforeDraw, int32_t dealt, int32_t active, Random& r);
// Fills the five discard flags (list order, 1 = replace) of the current
// seat.
void PokerDecideDraw(PokerTable& t, int32_t* discards, int32_t active, Random& r);

// The steps of the decision, for the tests.
void PokerClassifyHand(PokerTable& t, bool beforeDraw, int32_t players);
double PokerEstimateWin(const PokerTable& t, bool beforeDraw, int32_t n);
bool PokerChooseBluff(PokerTable& t, int32_t active, Random& r);
int32_t PokerPressChance(const PokerTable& t, bool beforeDraw, int32_t level, int32_t active);
int16_t PokerChooseDrawStyle(PokerTable& t, const PokerCardList& cards, Random& r);

}  // namespace poker
