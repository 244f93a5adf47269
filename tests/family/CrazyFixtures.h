// Small Crazy Eights tables for the rules and computer-player tests: cards
// written as rank and suit, hands from lists, a table with a top card.
#pragma once
#include <initializer_list>

#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazyState.h"

namespace crazytest {

using namespace crazy;

inline Code C(int32_t rank, int32_t suit) { return MakeCode(rank, suit); }

inline Hand HandOf(std::initializer_list<Code> cards) { return Hand(cards); }

// Four active seats (or `players`), South to move, the top card on the
// talon naming its suit (or `named` when it is an eight), a stock of
// `stock` cards.
inline Table TableWith(Code top, int16_t players = 4, int32_t variant = kNormal, int16_t stock = 20,
                       int16_t named = -1) {
  Table t;
  t.playerCount = players;
  t.variant = variant;
  t.ruleBits = RuleBitsFor(variant);
  for (int32_t s = 0; s < kSeats; ++s) t.seats[static_cast<size_t>(s)].active = IsActiveSeat(players, s) ? 1 : 0;
  t.topCard = top;
  t.talonCount = 1;
  t.namedSuit = static_cast<int16_t>(named >= 0 ? named : SuitOf(top));
  for (int32_t i = 0; i < stock; ++i) t.deck[static_cast<size_t>(i)] = MakeCode(i % 13 + 1, i / 13 % kSuits);
  t.nextCard = static_cast<int16_t>(stock - 1);
  t.current = kSouth;
  return t;
}

inline Hand& HandAt(Table& t, int32_t seat) { return t.seats[static_cast<size_t>(seat)].hand; }

}  // namespace crazytest
