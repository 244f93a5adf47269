// Small helpers of the Gin tests: cards written as text ("7S", "TD", "AH",
// "KC") and hands of them.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>

#include "games/cribgin/gin/GinState.h"

namespace gin_test {

// "A", "2" .. "9", "T", "J", "Q", "K" then "S", "C", "D" or "H".
inline Card C(const std::string& text) {
  static const std::string kRanks = "A23456789TJQK";
  static const std::string kSuits = "SCDH";
  const auto rank = kRanks.find(text.at(0));
  const auto suit = kSuits.find(text.at(1));
  return Card::Of(static_cast<int32_t>(rank) + 1, static_cast<int32_t>(suit));
}

// Cards separated by blanks.
inline CardList Hand(const std::string& text) {
  std::istringstream in(text);
  CardList list;
  for (std::string word; in >> word;) list.Append(C(word));
  return list;
}

inline std::string Text(Card c) {
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "SCDH";
  std::string s;
  s += kRanks[c.Rank() >= 1 && c.Rank() <= 13 ? c.Rank() : 0];
  s += c.Suit() >= 0 && c.Suit() < 4 ? kSuits[c.Suit()] : '?';
  return s;
}

inline std::string Text(const CardList& list) {
  std::string s;
  for (Card c : list) s += (s.empty() ? "" : " ") + Text(c);
  return s;
}

}  // namespace gin_test
