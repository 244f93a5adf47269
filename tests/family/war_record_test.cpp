#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/family/war/WarRecord.h"
#include "tests/family/WarFixtures.h"

namespace {

using namespace wartest;

// A seeded game played into its first war, stopped where a player is
// about to lay the war's face-up card.
struct MidWar {
  WarTable table;
  Random random;
  TableOptions options = Lively(1);

  MidWar() {
    random.Seed(2024);
    for (uint32_t seed = 1;; ++seed) {
      table = WarTable();
      for (WarPlayerState& p : table.players) p.isComputer = 1;
      BuildDeckOrder(table);
      Random shuffle;
      shuffle.Seed(seed);
      ShuffleDeck(table, shuffle);
      StartTable(table, options);
      DealCards(table);
      GameResult r;
      for (int32_t n = 0; n < 400 && !table.roundOver; ++n) {
        PlayOn(table, options, random, 1, r);
        if (table.record.inWar && !table.warFaceDown && table.topPlayed && table.queue.Empty()) return;
      }
    }
  }
};

std::array<uint8_t, kRecordSize> Written(const WarTable& t, int32_t winning = 1) {
  std::array<uint8_t, kRecordSize> block{};
  WriteRecord(t, winning, block.data());
  return block;
}

TEST(WarRecord, AGameSavedInTheMiddleOfAWarPlaysOnAsIfNeverSaved) {
  MidWar live;
  const auto block = Written(live.table);
  ASSERT_EQ(CheckRecord(block.data(), block.size()), RecordFault::kNone);
  WarTable restored;
  for (WarPlayerState& p : restored.players) p.isComputer = 1;
  int32_t winning = -1;
  ASSERT_TRUE(ReadRecord(block.data(), block.size(), restored, winning));
  EXPECT_EQ(winning, 1);
  EXPECT_EQ(restored.tanksPerSide, 6);
  EXPECT_EQ(restored.turnIndex, live.table.turnIndex);
  ASSERT_EQ(restored.battlePile.size(), live.table.battlePile.size());
  for (size_t i = 0; i < restored.battlePile.size(); ++i) {
    const TableCard& a = restored.battlePile[i];
    const TableCard& b = live.table.battlePile[i];
    EXPECT_EQ(a.card, b.card);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.faceUp, b.faceUp) << i;
    EXPECT_EQ(a.warSlot, b.warSlot) << i;
  }
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(restored.Seat(seat).pile, live.table.Seat(seat).pile);
    EXPECT_EQ(restored.Seat(seat).tanks.y, live.table.Seat(seat).tanks.y);
    EXPECT_EQ(restored.Seat(seat).tanks.tanksLeft, live.table.Seat(seat).tanks.tanksLeft);
  }
  EXPECT_EQ(Written(restored), block);
  // Both go on with the same draws to the same end (the craters of missed
  // shots are not kept: the restored table starts without them).
  live.table.craters = 0;
  Random a, b;
  a.Seed(99), b.Seed(99);
  GameResult ra, rb;
  PlayOn(live.table, live.options, a, 100000, ra);
  PlayOn(restored, live.options, b, 100000, rb);
  EXPECT_NE(ra.ending, Ending::kNone);
  EXPECT_EQ(ra.ending, rb.ending);
  EXPECT_EQ(ra.topWon, rb.topWon);
  EXPECT_EQ(ra.battles, rb.battles);
  EXPECT_EQ(Written(live.table), Written(restored));
}

// Each damage to a good block is found, and the table it would have been
// read into is left as it was.
TEST(WarRecord, DamagedBlocksAreRefusedWhole) {
  MidWar live;
  const auto good = Written(live.table);
  struct Case {
    const char* what;
    size_t offset;
    uint8_t value;
    RecordFault fault;
  };
  const uint8_t firstTopCard = good[186 + 5];
  const Case cases[] = {
      {"turn index 2", 244, 2, RecordFault::kTurn},
      {"a card of rank 15", 186 + 5, 0x0F, RecordFault::kCardCode},
      {"a pile card twice", 128 + 5, firstTopCard, RecordFault::kDuplicateCard},
      {"a card after the pile's end", 128 + 5 + 51, 0x12, RecordFault::kCardCode},
      {"a card gone", 248, 0, RecordFault::kCardCode},
      {"the deck order holds a card twice", 74, good[75], RecordFault::kDeck},
      {"the top player recorded at the bottom", 186, 1, RecordFault::kPlayers},
      {"a tank below its row", 588, 100, RecordFault::kTanks},
      {"a decided game", 624, 1, RecordFault::kOver},
      {"a flag of 2", 600, 2, RecordFault::kFlags},
      {"war cards 4", 616, 4, RecordFault::kCounts},
      {"a 12-war game", 636, 3, RecordFault::kOption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bad = good;
    bad[c.offset] = c.value;
    ASSERT_NE(bad, good);
    EXPECT_EQ(CheckRecord(bad.data(), bad.size()), c.fault);
    WarTable t = live.table;
    int32_t winning = 7;
    EXPECT_FALSE(ReadRecord(bad.data(), bad.size(), t, winning));
    EXPECT_EQ(winning, 7);
    EXPECT_EQ(Written(t), good);
  }
  EXPECT_EQ(CheckRecord(good.data(), good.size() - 1), RecordFault::kSize);
  EXPECT_EQ(CheckRecord(nullptr, kRecordSize), RecordFault::kSize);
}

// Saved at every turn of a long game: the block passes the check each time
// (a card in play may already be back in a pile).
TEST(WarRecord, EveryTurnOfAGameSavesABlockThatPassesTheCheck) {
  WarTable t;
  for (WarPlayerState& p : t.players) p.isComputer = 1;
  Random shuffle, random;
  shuffle.Seed(8), random.Seed(9);
  BuildDeckOrder(t);
  ShuffleDeck(t, shuffle);
  const TableOptions o = Lively(2);
  StartTable(t, o);
  DealCards(t);
  GameResult r;
  for (int32_t n = 0; n < 300 && !t.roundOver; ++n) {
    PlayOn(t, o, random, 1, r);
    if (!t.queue.Empty() || t.roundOver) continue;
    const auto block = Written(t, 2);
    ASSERT_EQ(CheckRecord(block.data(), block.size()), RecordFault::kNone) << "play " << n;
  }
}

TEST(WarRecord, TheBlockKeepsItsFieldsWhereSavedGamesExpectThem) {
  MidWar live;
  const auto b = Written(live.table, 2);
  EXPECT_EQ(b[12], 255);
  EXPECT_EQ(b[13], 255);
  EXPECT_EQ(b[126], 0xFF);  // dealt out
  EXPECT_EQ(b[128], 1);     // players[0] sits at the bottom
  EXPECT_EQ(b[186], 0);
  EXPECT_EQ(b[244], static_cast<uint8_t>(live.table.turnIndex));
  EXPECT_EQ(b[248], live.table.battlePile.front().card);
  EXPECT_EQ(b[508 + 16], 1);  // in a war
  EXPECT_EQ(b[636], 2);
  EXPECT_EQ(b[639], 0);
}

}  // namespace
