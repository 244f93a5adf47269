/*
 * Checks Random against a second implementation, against pinned numbers and against single rules
 * of its table. Seeding fills 250 words, and each draw then changes words in place and moves an
 * index round the table. Since results depend on both, the tests compare the words and the index
 * as well as the drawn values; a draw that consumed one word too many would shift everything after
 * it.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// An independent, plain re-statement of the generator: the filling
// generator computed directly as x * 16807 mod (2^31 - 1) in 64 bits
// (the same numbers as the division-free method for the states these
// seeds reach), the table built and drawn from exactly as described.
class ReferenceRandom {
 public:
  // Each word takes two filling states, a ^ (b << 8), cut to 32 bits. The order of the two steps
  // matters, as the second state continues from the first.
  explicit ReferenceRandom(uint32_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 250; ++i) {
      x = x * 16807 % 2147483647;
      uint32_t a = static_cast<uint32_t>(x);
      x = x * 16807 % 2147483647;
      uint32_t b = static_cast<uint32_t>(x);
      words[i] = a ^ static_cast<uint32_t>(uint64_t{b} << 8);
    }
    // Changes words 3, 8, ... 158. Word 3 + 5 * j loses its top j bits and gets the next one set:
    // j = 0 sets bit 31, and j = 31 leaves exactly 1. So even seed 0, whose filling states are all
    // 0, gives a table that is not all zero.
    for (int j = 0; j < 32; ++j) {
      uint32_t keep = static_cast<uint32_t>(0xFFFFFFFFull >> j);
      uint32_t bit = static_cast<uint32_t>(0x80000000ull >> j);
      words[3 + 5 * j] = (words[3 + 5 * j] & keep) | bit;
    }
  }

  // The mask is the smallest 2^k - 1 that is not below n, and words at or above n after masking
  // are skipped: n = 52 gives mask 63 and rejects 52 to 63. n must not be 0, as no word would be
  // accepted and the loop would not end.
  uint32_t Next(uint32_t n) {
    uint64_t mask = 1;
    while (mask < n) mask = 2 * mask + 1;
    for (;;) {
      // The new value stays in the table and feeds later draws. The partner index wraps: at 200 it
      // is 303 % 250 = 53.
      words[at] ^= words[(at + 103) % 250];
      uint32_t w = words[at];
      at = (at + 1) % 250;
      if ((w & mask) < n) return static_cast<uint32_t>(w & mask);
    }
  }

  uint32_t words[250];
  int at = 0;
};

const uint32_t kRanges[] = {1, 2, 3, 6, 10, 13, 52, 100, 1000, 65536, 0x80000001u, 0xFFFFFFFFu};

TEST(Random, MatchesTheReferenceForGoldenSeeds) {
  for (uint32_t seed : {0u, 1u, 12345u}) {
    Random random;
    random.Seed(seed);
    ReferenceRandom reference(seed);
    // Compared before any draw, so an error in the filling shows apart from one in the drawing.
    for (int i = 0; i < 250; ++i) ASSERT_EQ(random.Word(i), reference.words[i]) << seed;
    for (int i = 0; i < 3000; ++i) {
      // The 12 ranges take turns on one generator, 250 draws each. Every draw uses at least one
      // word, so the table is passed at least 12 times.
      uint32_t n = kRanges[i % std::size(kRanges)];
      ASSERT_EQ(random.Next(n), reference.Next(n)) << "seed " << seed << " draw " << i;
    }
    // Equal indices show that both skipped the same number of words, up to whole rounds of the
    // table.
    EXPECT_EQ(random.GetIndex(), reference.at);
    EXPECT_EQ(random.GetSeed(), seed);
  }
}

TEST(Random, FirstDrawsArePinned) {
  struct Golden {
    uint32_t seed;
    uint32_t range;
    std::vector<uint32_t> draws;
  };
  // Seed 0 can be traced by hand: the first draw is word 0 ^ word 103 = 0 ^ 2048, since 103 = 3 +
  // 5 * 20 and 0x80000000 >> 20 is 2048.
  const Golden goldens[] = {
      {0, 0xFFFFFFFFu, {2048, 0, 0, 2147483648u, 0, 1024}},
      {1, 0xFFFFFFFFu, {3594173560u, 644116852, 947164499, 3003147529u, 127429117, 1294649448}},
      {12345,
       0xFFFFFFFFu,
       {3423330750u, 2746761537u, 3548916219u, 2276780701u, 1159696533, 3553849946u}},
      {1, 52, {19, 9, 40, 37, 4, 28, 29, 33, 16, 19, 22, 34}},
      {12345, 52, {1, 29, 21, 26, 27, 23, 11, 12, 32, 44, 43, 45}},
  };
  for (const Golden& g : goldens) {
    Random random;
    random.Seed(g.seed);
    std::vector<uint32_t> draws;
    for (size_t i = 0; i < g.draws.size(); ++i) draws.push_back(random.Next(g.range));
    EXPECT_EQ(draws, g.draws) << "seed " << g.seed << " range " << g.range;
  }
}

TEST(Random, SeedOneStartsFromTheFirstTwoFillingStates) {
  Random random;
  random.Seed(1);
  // The shifted state exceeds 32 bits and loses its top: 0x41A7 ^ 0xD63AF100 = 0xD63AB0A7.
  EXPECT_EQ(random.Word(0), 16807u ^ static_cast<uint32_t>(282475249ull << 8));
}

TEST(Random, FillingStepTable) {
  // States from 2^31 - 1 up are reduced first: 2147483647 counts as 0, while 2147483648 and
  // 0xFFFFFFFF both count as 1 and give 16807.
  const std::pair<uint32_t, uint32_t> steps[] = {
      {0, 0},          {1, 16807},           {16807, 282475249},  {2147483646, 2147466840},
      {2147483647, 0}, {2147483648u, 16807}, {0xFFFFFFFFu, 16807}};
  for (const auto& [from, to] : steps) EXPECT_EQ(Random::NextFillState(from), to) << from;
}

TEST(Random, FreshGeneratorEqualsSeedZero) {
  Random fresh;
  Random seeded;
  seeded.Seed(0);
  int forced = 0;
  for (int i = 0; i < Random::kWords; ++i) {
    EXPECT_EQ(fresh.Word(i), seeded.Word(i)) << i;
    if (fresh.Word(i) != 0) ++forced;
  }
  EXPECT_EQ(forced, 32);
  EXPECT_EQ(fresh.GetSeed(), 0u);
  EXPECT_EQ(fresh.GetIndex(), 0);
}

TEST(Random, NextOfOneIsZeroAndAdvancesTheTable) {
  Random random;
  random.Seed(777);
  // More rounds than the table has words, so the index also wraps.
  for (int i = 0; i < 300; ++i) {
    int32_t before = random.GetIndex();
    EXPECT_EQ(random.Next(1), 0u);
    EXPECT_NE(random.GetIndex(), before);
  }
}

TEST(Random, NextOfTwoMasksWithThreeAndRejectsTwoAndThree) {
  Random random;
  random.Seed(12345);
  int rejectedDraws = 0;
  for (int i = 0; i < 500; ++i) {
    // Work out from the table which words the draw will consume.
    int32_t at = random.GetIndex();
    // Copied anew for each draw, because the previous draw changed the table.
    std::vector<uint32_t> w(Random::kWords);
    for (int k = 0; k < Random::kWords; ++k) w[k] = random.Word(k);
    int steps = 0;
    uint32_t expected = 0;
    for (;;) {
      w[at] ^= w[(at + 103) % 250];
      uint32_t word = w[at];
      at = (at + 1) % 250;
      ++steps;
      if ((word & 3) < 2) {
        expected = word & 3;
        break;
      }
    }
    if (steps > 1) ++rejectedDraws;
    ASSERT_EQ(random.Next(2), expected);
    ASSERT_EQ(random.GetIndex(), at);
  }
  // Makes sure the sequence did contain rejected words, without which the test would show little.
  EXPECT_GT(rejectedDraws, 0);
}

TEST(Random, NextOfZeroIsZeroAndLeavesTheTable) {
  Random random;
  random.Seed(42);
  // Moves the index off its start, so that a reset to 0 would be noticed.
  random.Next(100);
  const int32_t index = random.GetIndex();
  std::vector<uint32_t> before;
  for (int i = 0; i < Random::kWords; ++i) before.push_back(random.Word(i));
  EXPECT_EQ(random.Next(0), 0u);
  EXPECT_EQ(random.GetIndex(), index);
  for (int i = 0; i < Random::kWords; ++i) EXPECT_EQ(random.Word(i), before[i]) << i;
}

TEST(Random, SameSeedSameSequence) {
  Random a;
  Random b;
  a.Seed(2024);
  b.Seed(2024);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Next(1000), b.Next(1000)) << i;
  // Seeding again after 1000 draws has to restore both the words and the index, to match a
  // generator that has drawn nothing.
  a.Seed(2024);
  Random c;
  c.Seed(2024);
  EXPECT_EQ(a.Next(52), c.Next(52));
}

}  // namespace
