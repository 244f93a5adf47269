// Small Hearts tables for the rule, computer-player and record tests: cards
// written as text ("QS", "10H"), hands dealt by hand, a trick in progress.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

#include "games/tricks/hearts/HeartsRules.h"
#include "games/tricks/hearts/HeartsState.h"

namespace heartstest {

// "QS" -> the queen of spades; "10H", "2C", "AD".
inline Card C(const std::string& text) {
  const char suitLetter = text.back();
  const std::string rank = text.substr(0, text.size() - 1);
  int32_t r = 0;
  if (rank == "J")
    r = trick::kJack;
  else if (rank == "Q")
    r = trick::kQueen;
  else if (rank == "K")
    r = trick::kKing;
  else if (rank == "A")
    r = trick::kAce;
  else
    r = std::stoi(rank);
  const int32_t s = suitLetter == 'D'   ? trick::kDiamonds
                    : suitLetter == 'C' ? trick::kClubs
                    : suitLetter == 'H' ? trick::kHearts
                                        : trick::kSpades;
  return Card::Of(r, s);
}

// A list of cards from words: "2C 5H QS".
inline CardList Cards(const std::string& words, bool sorted = true) {
  CardList list;
  std::istringstream in(words);
  std::string w;
  while (in >> w) {
    if (sorted)
      list.InsertSorted(C(w));
    else
      list.Append(C(w));
  }
  return list;
}

inline std::string Text(const CardList& list) {
  std::string out;
  for (Card c : list) out += (out.empty() ? "" : " ") + CardText(c);
  return out;
}

// Four computer seats at positions 0-3 with these hands, trick 1, leader
// seat 0, everybody passed, the default options.
inline HeartsTable Table(std::initializer_list<std::string> hands, int16_t skill = 2) {
  HeartsTable t;
  int32_t i = 0;
  for (const std::string& h : hands) {
    HeartsSeat& s = t.seats[static_cast<size_t>(i)];
    s.position = static_cast<int16_t>(i);
    s.kind = 3;
    s.skill = skill;
    s.hand = Cards(h);
    s.passed = 1;
    ++i;
  }
  for (; i < 4; ++i) {
    t.seats[static_cast<size_t>(i)].position = static_cast<int16_t>(i);
    t.seats[static_cast<size_t>(i)].kind = 3;
    t.seats[static_cast<size_t>(i)].skill = skill;
    t.seats[static_cast<size_t>(i)].passed = 1;
  }
  t.deck = FreshDeckOrder();
  t.nextCard = -1;
  t.trickNumber = 1;
  t.handNumber = 1;
  t.leader = 0;
  t.current = 0;
  t.dealer = 3;
  return t;
}

// Plays the cards to the table clockwise from the leader (by the rules'
// own PlayCard, so voids are marked), each from its player's hand; a card
// the hand lacks is added first.
inline void PlayToTable(HeartsTable& t, std::initializer_list<std::string> cards) {
  int32_t seat = t.leader;
  for (const std::string& c : cards) {
    HeartsSeat& s = t.seats[static_cast<size_t>(seat)];
    if (!s.hand.Contains(C(c))) s.hand.InsertSorted(C(c));
    hearts::PlayCard(t, seat, C(c));
    seat = t.NextPlayer(seat);
  }
  t.current = static_cast<int16_t>(seat);
}

}  // namespace heartstest
