// Small War tables for the rules, record and self-play tests: piles laid
// out card by card, both seats played by the computer, and the longest
// chain of wars a deal can hold.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Random.h"
#include "games/family/war/WarRules.h"
#include "games/family/war/WarSimulation.h"
#include "games/family/war/WarState.h"

namespace wartest {

using namespace war;

inline Card C(int32_t rank, int32_t suit) { return MakeCard(suit, rank); }

// A fresh table whose piles are exactly these (the top card first).
inline WarTable TableWith(std::initializer_list<Card> top, std::initializer_list<Card> bottom,
                          const TableOptions& options = TableOptions()) {
  WarTable t;
  BuildDeckOrder(t);
  StartTable(t, options);
  for (WarPlayerState& p : t.players) p.isComputer = 1;
  t.Side(kTopSide).pile = top;
  t.Side(kBottomSide).pile = bottom;
  t.nextCard = -1;
  t.dealCount = kDeckSize;
  return t;
}

// Options that queue every shot the chances allow.
inline TableOptions Lively(int32_t winning = 0) {
  TableOptions o;
  o.winning = winning;
  o.chatterLevel = 16;
  return o;
}

// A deal in which the first card and the face-up card of six wars in a row
// tie, so that all 52 cards reach the table and the last comparison (a war
// with no face-down cards) leaves the loser without a card: the longest
// resolution a game can have. The top player wins it.
inline WarTable LongestChain(const TableOptions& options) {
  std::vector<Card> top, bottom, fillers;
  bool used[256] = {};
  auto use = [&used](Card c) {
    used[c] = true;
    return c;
  };
  for (int32_t rank = 2; rank <= 8; ++rank) use(C(rank, 0)), use(C(rank, 1));
  use(C(14, 0)), use(C(13, 1));
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 2; rank <= 14; ++rank)
      if (!used[C(rank, suit)]) fillers.push_back(C(rank, suit));
  size_t f = 0;
  for (int32_t round = 0; round < 7; ++round) {
    top.push_back(C(2 + round, 0));
    bottom.push_back(C(2 + round, 1));
    if (round == 6) break;
    for (int32_t i = 0; i < 3; ++i) top.push_back(fillers[f++]), bottom.push_back(fillers[f++]);
  }
  top.push_back(C(14, 0));
  bottom.push_back(C(13, 1));
  WarTable t = TableWith({}, {}, options);
  t.Side(kTopSide).pile = top;
  t.Side(kBottomSide).pile = bottom;
  return t;
}

}  // namespace wartest
