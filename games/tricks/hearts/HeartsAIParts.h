// What the parts of the Hearts computer player (HeartsAI.cpp, its
// passing, leading and following) share: the names of the suits and
// ranks, the pass marks of hearts, and the card picks over a hand.
#pragma once
#include <algorithm>
#include <cstdint>

#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"
#include "games/tricks/TrickState.h"

namespace hearts_ai {

using trick::kAce;
using trick::kClubs;
using trick::kDiamonds;
using trick::kHearts;
using trick::kJack;
using trick::kKing;
using trick::kQueen;
using trick::kSeatCount;
using trick::kSpades;

inline constexpr int32_t kNone = -1;
inline constexpr int32_t kNoFallback = -1;
inline constexpr int16_t kDemoted = 10;
inline constexpr int32_t kSuits[4] = {kDiamonds, kClubs, kHearts, kSpades};

// The pass marks of a heart by its place among my hearts (from the lowest)
// and its rank: 2-4, 5-6, 7-9, 10-12, 13-14.
inline constexpr int16_t kHeartMarks[5][5] = {
    {0, 2, 3, 4, 4}, {0, 0, 2, 3, 4}, {0, 0, 0, 2, 3}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0},
};

inline int32_t HeartRankBand(int32_t rank) {
  if (rank <= 4) return 0;
  if (rank <= 6) return 1;
  if (rank <= 9) return 2;
  if (rank <= 12) return 3;
  return 4;
}

// The lowest card passing `accept`, on equal ranks the first suit of
// `order` (suits not in the order never qualify).
template <class Accept>
Card LowestBySuitOrder(const CardList& hand, const int32_t* order, int32_t orderSize,
                       Accept accept) {
  Card best;
  int32_t bestPlace = orderSize;
  for (Card c : hand) {
    if (!accept(c)) continue;
    const int32_t place =
        static_cast<int32_t>(std::find(order, order + orderSize, c.Suit()) - order);
    if (place >= orderSize) continue;
    if (best.IsNull() || c.Rank() < best.Rank() || (c.Rank() == best.Rank() && place < bestPlace)) {
      best = c;
      bestPlace = place;
    }
  }
  return best;
}

}  // namespace hearts_ai
