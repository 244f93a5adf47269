/*
 * Holds the known table of hand scores and counts the same table afresh by scoring each hand of
 * four with each possible starter.
 */
#include "games/cribgin/cribbage/CribbageStatistics.h"

#include "games/cribgin/cribbage/CribbageRules.h"

namespace cribbage {

const ScoreDistribution& KnownHandScoreDistribution() {
  // The position is the score: entry 0 is 1009008 hands worth nothing, entry 29 the 4 perfect
  // ones.
  static const ScoreDistribution known = {
      1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
      388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
      8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};
  return known;
}

ScoreDistribution CountEveryHand() {
  using cribgin::CardOfIndex;
  ScoreDistribution seen{};
  // Rising indices visit each hand once whatever its order: 270,725 hands with 48 starters each
  // make 12,994,800.
  for (int32_t a = 0; a < 52; ++a)
    for (int32_t b = a + 1; b < 52; ++b)
      for (int32_t c = b + 1; c < 52; ++c)
        for (int32_t d = c + 1; d < 52; ++d) {
          const PlayingCard hand[4] = {CardOfIndex(a), CardOfIndex(b), CardOfIndex(c),
                                       CardOfIndex(d)};
          for (int32_t s = 0; s < 52; ++s) {
            if (s == a || s == b || s == c || s == d) continue;
            ++seen[static_cast<size_t>(ScoreHand(hand, CardOfIndex(s), false).Total())];
          }
        }
  return seen;
}

}  // namespace cribbage
