// The distribution of hand scores over all 12,994,800 hands of four with a
// starter, as it is known from the counting rules (nobody scores 19, 25, 26
// or 27), and the sweep that counts it with the game's own counting: the
// test and the benchmark compare the two.
#pragma once
#include <array>
#include <cstdint>

namespace cribbage {

using ScoreDistribution = std::array<int64_t, 30>;

// How many hand + starter combinations score 0 .. 29.
const ScoreDistribution& KnownHandScoreDistribution();

// Counts every hand of four and every starter with ScoreHand.
ScoreDistribution CountEveryHand();

}  // namespace cribbage
