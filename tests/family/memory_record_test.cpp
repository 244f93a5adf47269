// The Memory Match saved block: games played part way are written and read
// back as the same game, byte for byte, and a block is refused whole when
// any part of it could not be a game.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "games/family/memory/MemoryRecord.h"
#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/MemorySimulation.h"

namespace {

using namespace memory;
using Block = std::array<uint8_t, kSavedBlockSize>;

Block Written(const MemoryState& s) {
  // The block starts at zero, so comparing two blocks cannot depend on leftover memory.
  Block b{};
  Encode(s, b.data());
  return b;
}

void Put(Block& b, size_t at, int32_t v) {
  // Writes four bytes, lowest first, so 3 becomes 03 00 00 00. The value is made unsigned before
  // shifting, and -1 comes out as four FF bytes.
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// A solo 4 x 4 game with the wild pair: the two wild cards taken
// together, one picture pair taken, a miss.
MemoryState SoloMidGame() {
  Options o;
  o.grid = 0;
  o.difficulty = 2;
  MemoryState s;
  StartGame(s, o, kSolo, 0);
  // The deck lies unshuffled as 1 1 2 2 3 3 and so on, so positions 0 and 1 are the wild pair and
  // 2 and 3 the first picture pair.
  LayDeal(s, DealtPairs(16, true));
  TurnCard(s, 0);
  TurnCard(s, 1);
  TakeTurned(s);
  // Positions 2 and 4 hold pairs 2 and 3, which is the miss. ClearTurned must follow it, because a
  // third card is ignored while two are up.
  TurnCard(s, 2);
  TurnCard(s, 4);
  ClearTurned(s);
  // The missed card is still on the table and now finds its partner. The game ends up with four
  // cards taken and one miss.
  TurnCard(s, 2);
  TurnCard(s, 3);
  TakeTurned(s);
  s.timerTicks = 11100;
  return s;
}

MemoryState HeadToHeadMidGame() {
  Options o;
  o.grid = 1;
  o.peek = 1;
  o.pairsOption = 1;
  MemoryState s;
  StartGame(s, o, kHeadToHead, 1);
  LayDeal(s, DealtPairs(24, false));
  s.round = 4;
  // Pair counts carry over from round to round, so they may exceed the 12 pairs of a 24-card deck,
  // but they stay below the target of this option.
  s.pairs[0] = 17;
  s.pairs[1] = 22;
  TurnCard(s, 6);
  TurnCard(s, 7);
  TakeTurned(s);
  return s;
}

TEST(MemoryRecord, AGameWrittenAndReadBackIsTheSameGameByteForByte) {
  for (const MemoryState& s : {SoloMidGame(), HeadToHeadMidGame()}) {
    const Block first = Written(s);
    ASSERT_EQ(Check(first.data(), first.size()), Problem::kNone);
    MemoryState back;
    ASSERT_TRUE(Decode(first.data(), first.size(), back));
    // Single fields are compared before the whole block so that a failure says which part was
    // lost.
    EXPECT_EQ(back.cards, s.cards);
    EXPECT_EQ(back.pair, s.pair);
    EXPECT_EQ(back.taken, s.taken);
    EXPECT_EQ(back.current, s.current);
    EXPECT_EQ(back.round, s.round);
    EXPECT_EQ(Written(back), first);
  }
}

TEST(MemoryRecord, EverySimulatedGameSavedAfterEveryTurnIsAccepted) {
  const Strategy random[2] = {Strategy::kRandom, Strategy::kRandom};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // Seed 3 plays grid 0 solo and seed 4 plays grid 1 head to head, so the twenty seeds cover the
    // three grids in both modes.
    Options o;
    o.grid = static_cast<int32_t>(seed % 3);
    o.pairsOption = 0;
    const SimulatedGame g = PlayGame(o, seed % 2 == 0 ? kHeadToHead : kSolo, random, seed);
    // The state written is the one in which the simulated game ended.
    const Block b = Written(g.final);
    EXPECT_EQ(Check(b.data(), b.size()), Problem::kNone) << seed;
  }
}

TEST(MemoryRecord, ABlockThatCouldNotBeAGameIsRefusedWhole) {
  struct Case {
    const char* what;
    std::function<void(Block&)> damage;
    Problem problem;
  };
  // Cards are four bytes each from offset 0 and taken flags four bytes each from 144. Writing 2 at
  // offset 16 therefore makes card 4 a third card of pair 2, and 4 * 20 addresses a card beyond
  // the 16 of this grid.
  const Case cases[] = {
      {"three players", [](Block& b) { Put(b, 324, 3); }, Problem::kPlayers},
      {"grid 3", [](Block& b) { Put(b, 336, 3); }, Problem::kOptions},
      {"difficulty 4", [](Block& b) { Put(b, 348, 4); }, Problem::kOptions},
      {"pair number 0", [](Block& b) { Put(b, 8, 0); }, Problem::kCards},
      {"a pair three times", [](Block& b) { Put(b, 16, 2); }, Problem::kCards},
      {"a card past the grid", [](Block& b) { Put(b, 4 * 20, 3); }, Problem::kCards},
      {"wild cards without the flag", [](Block& b) { Put(b, 300, 0); }, Problem::kCards},
      {"wild picture 17", [](Block& b) { Put(b, 304, 17); }, Problem::kWild},
      {"taken flag 2", [](Block& b) { Put(b, 144 + 4 * 5, 2); }, Problem::kTaken},
      {"half a picture pair taken", [](Block& b) { Put(b, 144 + 4 * 2, 0); }, Problem::kTaken},
      {"more pairs than taken", [](Block& b) { Put(b, 292, 4); }, Problem::kCounts},
      {"solo pairs for player 1", [](Block& b) { Put(b, 296, 1); }, Problem::kCounts},
      {"negative misses", [](Block& b) { Put(b, 288, -1); }, Problem::kCounts},
      {"a streak of three", [](Block& b) { Put(b, 316, 3); }, Problem::kCounts},
      {"a triplet of two matches", [](Block& b) { Put(b, 320, 1); }, Problem::kCounts},
      {"first turn with cards taken", [](Block& b) { Put(b, 308, 1); }, Problem::kCounts},
      {"negative time", [](Block& b) { Put(b, 312, -5); }, Problem::kTimer},
      {"solo round 2", [](Block& b) { Put(b, 328, 2); }, Problem::kRound},
      {"solo player 1 to move", [](Block& b) { Put(b, 332, 1); }, Problem::kTurn},
  };
  const Block good = Written(SoloMidGame());
  for (const Case& c : cases) {
    // Each case starts again from the good block, so the reported problem belongs to a single
    // damage.
    Block b = good;
    c.damage(b);
    EXPECT_EQ(Check(b.data(), b.size()), c.problem) << c.what;
    MemoryState untouched;
    // The value 99 is a marker: a refused block must leave the caller's state as it was, not half
    // filled.
    untouched.round = 99;
    EXPECT_FALSE(Decode(b.data(), b.size(), untouched)) << c.what;
    EXPECT_EQ(untouched.round, 99) << c.what;
  }
  // The bytes are good here and just the length is one short, which has its own problem code.
  EXPECT_EQ(Check(good.data(), kSavedBlockSize - 1), Problem::kSize);
}

TEST(MemoryRecord, HeadToHeadBlocksAreCheckedAgainstTheTargetAndTheSeats) {
  struct Case {
    const char* what;
    std::function<void(Block&)> damage;
    Problem problem;
  };
  // These limits differ from solo: player 1 may have pairs and the move, but triplets must be zero
  // and the pair count is held to the chosen target.
  const Case cases[] = {
      {"pairs past the target", [](Block& b) { Put(b, 296, 41); }, Problem::kCounts},
      {"a triplet head to head", [](Block& b) { Put(b, 320, 1); }, Problem::kCounts},
      {"round 0", [](Block& b) { Put(b, 328, 0); }, Problem::kRound},
      {"player 2 to move", [](Block& b) { Put(b, 332, 2); }, Problem::kTurn},
      {"pairs option 3", [](Block& b) { Put(b, 344, 3); }, Problem::kOptions},
  };
  const Block good = Written(HeadToHeadMidGame());
  // The undamaged block has to pass first; otherwise the refusals below would prove nothing about
  // the damage.
  ASSERT_EQ(Check(good.data(), good.size()), Problem::kNone);
  for (const Case& c : cases) {
    Block b = good;
    c.damage(b);
    EXPECT_EQ(Check(b.data(), b.size()), c.problem) << c.what;
  }
}

}  // namespace
