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

}  // namespace spades_test
