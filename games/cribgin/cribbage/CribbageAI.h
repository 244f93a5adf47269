// The Cribbage computer player: a pure decider over the table. It chooses
// the two crib cards of a six-card hand (by the points the kept four and
// the discards can make over every cut, the crib's for the dealer and
// against him otherwise) and the card to peg (the points it scores now,
// what the opponent could answer and what it could reply). Skill 0
// (Beginner) values the cards without a cut and sometimes pegs its second
// choice; 1 (Intermediate) weighs every cut and guards against fifteens and
// thirty-ones; 2 (Expert) also keeps low cards for the pegging.
#pragma once
#include <cstdint>

#include "games/cribgin/cribbage/CribbageState.h"

class Random;

namespace cribbage {

struct DiscardChoice {
  int32_t first = -1;   // the higher hand position
  int32_t second = -1;  // the lower
};

// The two crib cards of `seat`'s six-card hand.
DiscardChoice ChooseDiscard(const Table& t, int32_t seat, int32_t skill, Random& random);

// The hand position of the card the current seat pegs, or -1 for Go (no
// card fits the count).
int32_t ChoosePegCard(const Table& t, int32_t skill, Random& random);

// A discard's value for skill 1 and 2 (tests look at the parts).
int32_t DiscardValue(const Table& t, int32_t seat, int32_t skill, int32_t i, int32_t k);

}  // namespace cribbage
