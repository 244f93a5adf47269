// A thousand seeded games of Memory Match played through the rules by a
// player with a perfect memory and one who turns cards at random: a
// referee counts every game again from the pairs each turn showed and
// finds the same matches, misses, triplets and solo score; every game
// ends, and head to head at the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/MemorySimulation.h"

namespace {

using namespace memory;

// The points per match by grid and difficulty, as the standings explain
// them to the player.
constexpr int32_t kPoints[3][4] = {{2, 4, 6, 8}, {8, 10, 12, 14}, {14, 16, 18, 20}};

struct Count {
  int32_t matches = 0, misses = 0, triplets = 0;
  int32_t pairs[2] = {};
};

// The referee: a turn matches when both cards show one pair or either is
// wild; the lone wild card counts nothing; three matches in a row without
// a miss are a triplet.
Count Referee(const SimulatedGame& g) {
  Count c;
  int32_t streak = 0;
  for (const TurnRecord& t : g.turns) {
    if (t.secondPair == 0) continue;
    const bool match = t.firstPair == t.secondPair || t.firstPair == 1 || t.secondPair == 1;
    if (!match) {
      ++c.misses;
      streak = 0;
      continue;
    }
    ++c.matches;
    ++c.pairs[t.player];
    if (++streak == 3) {
      streak = 0;
      ++c.triplets;
    }
  }
  return c;
}

int32_t RefereeScore(int32_t grid, int32_t difficulty, const Count& c) {
  const double f = kPoints[grid][difficulty];
  return static_cast<int32_t>(std::trunc(f * c.matches - f / 2 * c.misses + 1.5 * f * c.triplets));
}

TEST(MemorySelfPlay, ARefereeFindsTheSameSoloScoreForAPerfectMemoryAndARandomPlayer) {
  struct Totals {
    int64_t score = 0, misses = 0;
  };
  Totals perfect, random;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    Options o;
    o.grid = static_cast<int32_t>(seed % 3);
    o.difficulty = static_cast<int32_t>((seed / 3) % 4);
    for (Strategy strategy : {Strategy::kPerfectMemory, Strategy::kRandom}) {
      const Strategy both[2] = {strategy, strategy};
      const SimulatedGame g = PlayGame(o, kSolo, both, seed);
      ASSERT_TRUE(g.finished) << seed;
      const Count c = Referee(g);
      ASSERT_EQ(g.final.pairs[0], c.matches) << seed;
      ASSERT_EQ(g.final.misses, c.misses) << seed;
      ASSERT_EQ(g.final.triplets, c.triplets) << seed;
      ASSERT_EQ(g.score, RefereeScore(o.grid, o.difficulty, c)) << seed;
      Totals& t = strategy == Strategy::kPerfectMemory ? perfect : random;
      t.score += g.score;
      t.misses += c.misses;
      if (strategy == Strategy::kPerfectMemory) {
        // Each card is missed with at most once before it is known.
        EXPECT_LE(c.misses, CardsOf(o.grid) / 2) << seed;
      }
    }
  }
  EXPECT_GT(perfect.score, random.score);
  EXPECT_LT(perfect.misses, random.misses);
}

TEST(MemorySelfPlay, HeadToHeadGamesEndAtTheTargetOverAsManyRoundsAsItTakes) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Options o;
    o.grid = static_cast<int32_t>(seed % 3);
    o.pairsOption = static_cast<int32_t>(seed % 3);
    const Strategy players[2] = {Strategy::kPerfectMemory, Strategy::kRandom};
    const SimulatedGame g = PlayGame(o, kHeadToHead, players, seed);
    ASSERT_TRUE(g.finished) << seed;
    const Count c = Referee(g);
    const int32_t target = PairsToWin(o.pairsOption);
    EXPECT_EQ(g.final.pairs[0], c.pairs[0]) << seed;
    EXPECT_EQ(g.final.pairs[1], c.pairs[1]) << seed;
    EXPECT_EQ(std::max(c.pairs[0], c.pairs[1]), target) << seed;
    EXPECT_LT(std::min(c.pairs[0], c.pairs[1]), target) << seed;
    // A deal holds at most 18 pairs: reaching 20 takes more than one.
    EXPECT_GE(g.final.round, 2) << seed;
    // Turns alternate only after a miss.
    for (size_t i = 1; i < g.turns.size(); ++i) {
      const TurnRecord& before = g.turns[i - 1];
      if (before.round != g.turns[i].round) continue;
      const bool missed = before.secondPair != 0 && before.firstPair != before.secondPair &&
                          before.firstPair != 1 && before.secondPair != 1;
      EXPECT_EQ(g.turns[i].player, missed ? 1 - before.player : before.player) << seed;
    }
  }
}

}  // namespace
