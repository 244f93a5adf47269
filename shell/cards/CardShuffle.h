// The one shuffle of every deck: five passes; in each, every position i in
// turn swaps with a position drawn from 0 .. n - 2 (the last position is
// never drawn as a partner and moves only when i reaches it). Seeded decks
// rely on this exact order.
#pragma once
#include <cstdint>

#include "engine/Random.h"

class kivList;

// The shuffle over any sequence of `n` entries: `swap` (i, j) exchanges two
// of them. A sequence of fewer than two entries is left as it is.
template <class Swap>
void ShuffleOrder(int32_t n, Random& random, Swap&& swap) {
  if (n < 2) return;
  for (int32_t pass = 0; pass < 5; ++pass)
    for (int32_t i = 0; i < n; ++i)
      swap(i, static_cast<int32_t>(random.Next(static_cast<uint32_t>(n - 1))));
}

// Shuffles the list in place.
void ShuffleCardList(kivList& cards, Random& random);
