// Small Spades tables for the tests: cards written as "QS", "10H"; hands
// given as one string of cards per seat (South, West, North, East); the
// pile of finished tricks and the table cards set directly.
#pragma once
#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "games/tricks/spades/SpadesState.h"

namespace spades_test {

inline Card C(const std::string& text) {
  const char suitLetter = text.back();
  const std::string rankText = text.substr(0, text.size() - 1);
  int32_t rank = 0;
  if (rankText == "J")
    rank = trick::kJack;
  else if (rankText == "Q")
    rank = trick::kQueen;
  else if (rankText == "K")
    rank = trick::kKing;
  else if (rankText == "A")
    rank = trick::kAce;
  else
    rank = std::stoi(rankText);
  const int32_t suit = suitLetter == 'D' ? 1 : suitLetter == 'C' ? 2 : suitLetter == 'H' ? 3 : 4;
  return Card::Of(rank, suit);
}

inline CardList Cards(const std::string& text) {
  CardList list;
  std::istringstream in(text);
  std::string word;
  while (in >> word) list.Append(C(word));
  return list;
}

inline CardList Sorted(const std::string& text) {
  CardList hand;
  for (Card c : Cards(text)) hand.InsertSorted(c);
  return hand;
}

// Four computer seats at positions 0-3 of the given skill, every card
// dealt, trick 1, South dealer and West leading, every seat bid `bid`.
inline SpadesTable Table(const std::array<std::string, 4>& hands, int16_t bid = 3,
                         int16_t skill = 2) {
  SpadesTable t;
  for (int32_t i = 0; i < 4; ++i) {
    SpadesSeat& s = t.seats[i];
    s.position = static_cast<int16_t>(i);
    s.kind = spades::kComputerKind;
    s.skill = skill;
    s.hand = Sorted(hands[static_cast<size_t>(i)]);
    s.bid = bid;
  }
  t.handNumber = 1;
  t.trickNumber = 1;
  t.dealer = 0;
  t.leader = 1;
  t.current = 1;
  t.nextCard = -1;
  t.spare = 1;
  return t;
}

// Puts `card` on the table for `seat` (taken out of his hand if there).
inline void Put(SpadesTable& t, int32_t seat, const std::string& card) {
  t.seats[seat].hand.Remove(C(card));
  t.seats[seat].played = C(card);
}

// A stacked deck order for a deal by `dealer` (seats by table position
// 0-3): South every spade, North the lowest side cards, the rest to West
// and East. South takes every trick; whole games end within a few hands.
inline CardList StackedDeal(int32_t dealer) {
  CardList hands[4];
  for (int32_t r = 14; r >= 2; --r) hands[0].Append(Card::Of(r, trick::kSpades));
  int32_t other = 1;
  for (int32_t r = 2; r <= 14; ++r)
    for (int32_t suit = trick::kDiamonds; suit <= trick::kHearts; ++suit) {
      const Card c = Card::Of(r, suit);
      if (hands[2].Size() < 13) {
        hands[2].Append(c);
        continue;
      }
      hands[other].Append(c);
      other = other == 1 ? 3 : 1;
    }
  const int32_t first = (dealer + 1) % 4;
  Card cards[52];
  int32_t taken[4] = {};
  for (int32_t k = 0; k < 52; ++k) {
    const int32_t seat = (first + k) % 4;
    cards[51 - k] = hands[seat].At(taken[seat]++);
  }
  CardList stacked;
  for (Card c : cards) stacked.Append(c);
  return stacked;
}

}  // namespace spades_test
