// The count of a hand and the crib: the game's counting against the
// referee written from the rules, the well-known examples, and the whole
// distribution of hand scores over every hand and starter.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "games/cribgin/cribbage/CribbageRules.h"
#include "games/cribgin/cribbage/CribbageStatistics.h"
#include "tests/cribgin/CribbageReferee.h"

namespace cribbage {
namespace {

using cribgin::CardOfIndex;

PlayingCard C(int32_t rank, int32_t suit) { return PlayingCard::Of(rank, suit); }

struct ShowCase {
  const char* name;
  std::array<PlayingCard, 4> hand;
  PlayingCard starter;
  bool crib;
  HandScore expected;
};

TEST(CribbageCount, KnownHandsCountTheirParts) {
  const ShowCase cases[] = {
      {"29: three fives, the jack of the starter's suit and a five",
       {C(5, 0), C(5, 1), C(5, 2), C(11, 3)},
       C(5, 3),
       false,
       {16, 12, 0, 0, 1}},
      {"three of a kind and a pair",
       {C(4, 0), C(4, 1), C(4, 2), C(9, 0)},
       C(9, 1),
       false,
       {0, 8, 0, 0, 0}},
      {"double double run", {C(3, 0), C(3, 1), C(4, 0), C(4, 1)}, C(5, 2), false, {4, 4, 12, 0, 0}},
      {"four-card flush in the crib counts nothing",
       {C(1, 2), C(3, 2), C(7, 2), C(9, 2)},
       C(12, 0),
       true,
       {0, 0, 0, 0, 0}},
      {"five-card flush in the crib",
       {C(1, 2), C(3, 2), C(7, 2), C(9, 2)},
       C(12, 2),
       true,
       {0, 0, 0, 5, 0}},
      {"four-card flush in a hand",
       {C(1, 2), C(3, 2), C(7, 2), C(9, 2)},
       C(12, 0),
       false,
       {0, 0, 0, 4, 0}},
      {"run of five", {C(1, 0), C(2, 1), C(3, 2), C(4, 3)}, C(5, 0), false, {2, 0, 5, 0, 0}},
      {"triple run", {C(6, 0), C(6, 1), C(6, 2), C(7, 3)}, C(8, 0), false, {2, 6, 9, 0, 0}},
      {"nothing", {C(2, 0), C(4, 1), C(6, 2), C(8, 3)}, C(13, 0), false, {0, 0, 0, 0, 0}},
      {"nobs needs the starter's suit",
       {C(11, 1), C(2, 0), C(4, 2), C(6, 3)},
       C(9, 0),
       false,
       {4, 0, 0, 0, 0}},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HandScore s = ScoreHand(c.hand.data(), c.starter, c.crib);
    EXPECT_EQ(s, c.expected);
    EXPECT_EQ(s.Total(), referee::ScoreShow(c.hand.data(), c.starter, c.crib));
  }
}

TEST(CribbageCount, RunLengthOfRankLists) {
  struct Case {
    std::array<int32_t, 4> values;
    int32_t count, expected;
  };
  const Case cases[] = {{{3, 5, 4}, 3, 3},   {{3, 5, 4, 4}, 4, 0},     {{9}, 1, 1},
                        {{1, 2}, 2, 0},      {{10, 12, 11, 13}, 4, 4}, {{1, 3, 5}, 3, 0},
                        {{2, 3, 4, 6}, 4, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(RunLength(c.values.data(), c.count), c.expected) << c.values[0];
}

// Every hand of four cards (in index order) with every starter: the
// distribution of the hand's score, and each count as hand and as crib
// against the referee. The whole sweep (12,994,800 counts, twice with the
// referee) takes minutes in a sanitized build: it runs when
// VARDEK_CRIB_EXHAUSTIVE is set, and bench_cribbage_ai counts the
// distribution in a release build; otherwise one hand in 601 meets the
// referee.
TEST(CribbageCount, EveryHandAndStarterMeetTheReferee) {
  const bool everything = std::getenv("VARDEK_CRIB_EXHAUSTIVE") != nullptr;
  std::array<int64_t, 30> seen{};
  int64_t compared = 0;
  std::array<PlayingCard, 4> hand;
  for (int32_t a = 0; a < 52; ++a)
    for (int32_t b = a + 1; b < 52; ++b)
      for (int32_t c = b + 1; c < 52; ++c)
        for (int32_t d = c + 1; d < 52; ++d) {
          if (!everything && (a * 131 + b * 31 + c * 7 + d) % 601 != 0) continue;
          hand = {CardOfIndex(a), CardOfIndex(b), CardOfIndex(c), CardOfIndex(d)};
          for (int32_t s = 0; s < 52; ++s) {
            if (s == a || s == b || s == c || s == d) continue;
            const PlayingCard starter = CardOfIndex(s);
            const int32_t total = ScoreHand(hand.data(), starter, false).Total();
            ++seen[static_cast<size_t>(total)];
            ++compared;
            ASSERT_EQ(total, referee::ScoreShow(hand.data(), starter, false));
            ASSERT_EQ(ScoreHand(hand.data(), starter, true).Total(),
                      referee::ScoreShow(hand.data(), starter, true));
          }
        }
  EXPECT_GT(compared, 15000);
  if (!everything) return;
  EXPECT_EQ(seen, KnownHandScoreDistribution());
}

}  // namespace
}  // namespace cribbage
