#include <gtest/gtest.h>

#include <map>

#include "tests/family/WarFixtures.h"

namespace {

using namespace wartest;

// A thousand seeded games over every game length and option: each keeps
// its 52 cards, never overruns the queue and ends one of the known ways.
TEST(WarSelfPlay, AThousandGamesEachEndAndKeepTheirCards) {
  std::map<Ending, int32_t> endings;
  int32_t longest = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    TableOptions o;
    o.winning = static_cast<int32_t>(seed % 3);
    o.helicopter = seed % 2 == 0;
    o.animations = seed % 5 != 0;
    o.chatterLevel = static_cast<int32_t>(seed % 17);
    WarSimulation sim(seed);
    const GameResult r = sim.PlayGame(o);
    ASSERT_NE(r.ending, Ending::kNone) << "seed " << seed;
    ASSERT_TRUE(r.cardsConserved) << "seed " << seed;
    ASSERT_EQ(r.refusedEvents, 0) << "seed " << seed;
    ASSERT_TRUE(CardsConserved(sim.Table())) << "seed " << seed;
    ASSERT_LE(r.battles, kBattleCap + 10) << "seed " << seed;
    ++endings[r.ending];
    longest = std::max(longest, r.longestQueue);
  }
  EXPECT_GT(endings[Ending::kTanks], 500);
  EXPECT_GT(endings[Ending::kEmptyPile] + endings[Ending::kTied], 0);
  EXPECT_LE(longest, WarEventQueue::kCapacity);
}

// War with no tanks to lose could circle for ever; the cap decides it by
// the cards held.
TEST(WarSelfPlay, TheBattleCapEndsAGameThatWouldNotEnd) {
  // Two piles that never tie and keep trading: the cap decides.
  WarTable t = TableWith({C(14, 0), C(2, 0)}, {C(3, 1), C(13, 1)});
  Random random;
  random.Seed(1);
  GameResult r;
  t.record.battles = kBattleCap - 1;
  PlayOn(t, TableOptions(), random, 2, r);
  EXPECT_EQ(r.ending, Ending::kBattleCap);
  EXPECT_EQ(t.topWon, 1);  // three cards to one
  EXPECT_EQ(t.tiedGame, 0);
}

}  // namespace
