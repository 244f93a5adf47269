// The hand facts of a call decision: points, shape and distribution points.
#include <gtest/gtest.h>

#include "tests/bridge/ai/BidFixtures.h"

namespace {

// Every row fits one sum: a point for each card beyond four in a suit, plus 3 for a void, 2 for a
// singleton and 1 for a doubleton. So 6-6-1-0 gives 2 + 2 + 2 + 3 = 9.
TEST(HandFacts, DistributionPointsByShape) {
  struct Case {
    std::array<int32_t, 4> lengths;
    int points;
  };
  const Case cases[] = {
      {{4, 3, 3, 3}, 0}, {{5, 4, 3, 1}, 3}, {{5, 4, 2, 2}, 3}, {{7, 2, 2, 2}, 6},
      {{6, 6, 1, 0}, 9}, {{4, 4, 4, 1}, 2}, {{1, 4, 4, 4}, 2}, {{0, 0, 6, 7}, 11},
      {{13, 0, 0, 0}, 18}, {{5, 5, 3, 0}, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bid::DistributionPoints(c.lengths), c.points)
        << c.lengths[0] << c.lengths[1] << c.lengths[2] << c.lengths[3];
}

// Suit arrays put spades at index 3, so the four-card AKQJ gives 10 there.
TEST(HandFacts, PointsAndCounts) {
  bid::BidAuction a;
  bid::BidContext ctx = bidtest::Context(a, "SAKQJ.HAK2.DAK2.CAK2");
  // Four aces, four kings, then queen and jack make 31.
  EXPECT_EQ(ctx.hcp, 4 * 4 + 4 * 3 + 3);
  EXPECT_EQ(ctx.aces, 4);
  EXPECT_EQ(ctx.kings, 4);
  EXPECT_EQ(ctx.suitPoints[3], 10);
  EXPECT_EQ(ctx.suitPoints[0], 7);
  EXPECT_EQ(ctx.length[3], 4);
  EXPECT_TRUE(ctx.Balanced());
  int sum = 0;
  for (int s = 0; s < 4; ++s) sum += ctx.suitPoints[size_t(s)];
  EXPECT_EQ(sum, ctx.hcp);
  // Thirteen spades score nine for length and three for each of three voids: 18.
  bid::BidContext v = bidtest::Context(a, "SAKQJT98765432.H.D.C");
  EXPECT_EQ(v.Longest(), 13);
  EXPECT_EQ(v.Shortest(), 0);
  EXPECT_EQ(v.distributionPoints, 18);
  EXPECT_FALSE(v.Balanced());
}

}  // namespace
