// An independent scorer of Cribbage written from the rules, for the tests:
// it enumerates every subset of the cards instead of counting ranks, so it
// shares nothing with the game's counting.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/cribgin/PlayingCard.h"

namespace referee {

using cribgin::PlayingCard;

inline int32_t Pip(PlayingCard c) { return std::min(c.Rank(), 10); }

// Whether the cards' ranks are consecutive and all different.
inline bool IsRun(std::vector<int32_t> ranks) {
  std::sort(ranks.begin(), ranks.end());
  for (size_t i = 1; i < ranks.size(); ++i)
    if (ranks[i] != ranks[i - 1] + 1) return false;
  return true;
}

// Four cards and the starter: fifteens, pairs, the longest runs, flush,
// his nobs.
inline int32_t ScoreShow(const PlayingCard* four, PlayingCard starter, bool crib) {
  PlayingCard all[5] = {four[0], four[1], four[2], four[3], starter};
  int32_t points = 0;
  for (int32_t mask = 1; mask < 32; ++mask) {
    int32_t sum = 0;
    for (int32_t i = 0; i < 5; ++i)
      if (mask >> i & 1) sum += Pip(all[i]);
    if (sum == 15) points += 2;
  }
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t j = i + 1; j < 5; ++j)
      if (all[i].Rank() == all[j].Rank()) points += 2;
  for (int32_t size = 5; size >= 3; --size) {
    int32_t runs = 0;
    for (int32_t mask = 1; mask < 32; ++mask) {
      if (__builtin_popcount(static_cast<unsigned>(mask)) != size) continue;
      std::vector<int32_t> ranks;
      for (int32_t i = 0; i < 5; ++i)
        if (mask >> i & 1) ranks.push_back(all[i].Rank());
      if (IsRun(ranks)) ++runs;
    }
    if (runs > 0) {
      points += runs * size;
      break;
    }
  }
  const bool fourOfSuit = four[1].Suit() == four[0].Suit() && four[2].Suit() == four[0].Suit() &&
                          four[3].Suit() == four[0].Suit();
  if (fourOfSuit && starter.Suit() == four[0].Suit())
    points += 5;
  else if (fourOfSuit && !crib)
    points += 4;
  for (int32_t i = 0; i < 4; ++i)
    if (four[i].Rank() == cribgin::kJack && four[i].Suit() == starter.Suit()) points += 1;
  return points;
}

// The points of the last card of a pegging series (the cards since the
// count last started at 0), with the last-card point when `handOver`.
inline int32_t ScorePegging(const std::vector<int32_t>& series, bool handOver) {
  int32_t count = 0;
  for (int32_t r : series) count += std::min(r, 10);
  int32_t points = 0;
  if (count == 15 || count == 31) points += 2;
  const size_t n = series.size();
  size_t same = 1;
  while (same < n && series[n - 1 - same] == series[n - 1]) ++same;
  if (same >= 2) points += static_cast<int32_t>(same * (same - 1));
  for (size_t length = n; length >= 3; --length) {
    if (IsRun(std::vector<int32_t>(series.end() - static_cast<std::ptrdiff_t>(length),
                                   series.end()))) {
      points += static_cast<int32_t>(length);
      break;
    }
  }
  if (handOver && count != 31) points += 1;
  return points;
}

}  // namespace referee
