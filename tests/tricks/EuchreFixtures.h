// Small Euchre tables for the tests: cards by their text ("JH", "10C"),
// hands dealt by hand, and a seeded hand played step by step.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/Random.h"
#include "games/tricks/euchre/EuchreAI.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreState.h"

namespace euchretest {

// "9S", "10C", "JD", "QH", "KS", "AC".
inline Card C(const std::string& text) {
  const char s = text.back();
  const std::string r = text.substr(0, text.size() - 1);
  const int32_t suit = s == 'S' ? 0 : s == 'C' ? 1 : s == 'D' ? 2 : 3;
  int32_t rank = 0;
  if (r == "J") rank = 11;
  else if (r == "Q") rank = 12;
  else if (r == "K") rank = 13;
  else if (r == "A") rank = 14;
  else rank = std::stoi(r);
  return Card::Of(rank, suit);
}

inline CardList Cards(const std::string& texts) {
  CardList list;
  std::istringstream in(texts);
  for (std::string t; in >> t;) list.Append(C(t));
  return list;
}

inline std::string Text(const CardList& list) {
  std::string out;
  for (Card c : list) out += (out.empty() ? "" : " ") + euchre::EuchreCardText(c);
  return out;
}

// Players 0-3 at South, West, North, East, all computers of `skill`
// (player 0 a person when `personSouth`), the fresh deck, no hands.
inline EuchreTable EmptyTable(int16_t skill = 2, bool personSouth = false) {
  EuchreTable t;
  for (int32_t p = 0; p < 4; ++p) {
    t.Seat(p).position = static_cast<int16_t>(p);
    t.Seat(p).kind = 1;
    t.Seat(p).skill = skill;
  }
  if (personSouth) {
    t.Seat(0).kind = 0;
    t.Seat(0).skill = 1;
  }
  t.deck = euchre::FreshEuchreDeck();
  t.nextCard = 3;
  t.dealDone = 1;
  t.newGame = 0;
  return t;
}

// The table after a deal of these hands (players 0-3), `dealer` dealing
// and `turned` turned up, bidding in `round` with `current` to bid.
inline EuchreTable DealtTable(const std::array<std::string, 4>& hands, int32_t dealer,
                              const std::string& turned, int16_t skill = 2) {
  EuchreTable t = EmptyTable(skill);
  for (int32_t p = 0; p < 4; ++p)
    for (Card c : Cards(hands[static_cast<size_t>(p)]))
      euchre::AddToHand(t.Seat(p), c, euchre::Trump(), false, t.rankOrder);
  t.dealer = static_cast<int16_t>(dealer);
  t.current = static_cast<int16_t>(dealer);
  t.turnedCard = C(turned);
  return t;
}

// Fixes trump as a bid would: maker, trump, cards per trick.
inline void FixTrump(EuchreTable& t, int32_t suit, int32_t maker, int16_t round = 1,
                     bool alone = false) {
  t.trick.trump = static_cast<int16_t>(suit);
  t.maker = static_cast<int16_t>(maker);
  t.round = round;
  t.bid = round == 1 ? euchre::kOrderUp : static_cast<int16_t>(suit);
  t.alone = alone ? 1 : 0;
  t.trick.cardsPerTrick = alone ? 3 : 4;
}

}  // namespace euchretest
