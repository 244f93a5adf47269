// The Pinochle state record: a table written and read back, the checks
// that refuse a damaged record whole, the blocks written before the trick
// taker had its own "none", and the fields two machines compare.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleSimulation.h"

namespace {

using namespace pinochle;

// A table in the middle of the second trick of a Team Auction hand.
PinochleTable MidHand(int16_t type = kTeamAuction, uint32_t seed = 11) {
  PinochleTable found;
  // The hook runs for every card of the game, so this flag keeps the first table that fits and
  // stops a later hand, which also has a second trick, from replacing it.
  bool have = false;
  PinochleSimulation sim(seed);
  sim.onPlay = [&](const PinochleTable& t) {
    if (!have && t.trickNumber == 2 && CardsInTrick(t) == 1) {
      found = t;
      have = true;
    }
  };
  std::array<PinochleSimSeat, 4> seats{};
  sim.PlayGame(type, seats, 1);
  // A function that returns a value can't use ASSERT, so a miss is reported here and the caller
  // still gets the default table.
  EXPECT_TRUE(have);
  return found;
}

// Byte offset of a field of player p: whole player blocks are skipped first, so Player(1, 0) lies
// exactly kPlayerBlock bytes after Player(0, 0).
size_t Player(int32_t p, size_t field) { return kPlayerOffset + kPlayerBlock * static_cast<size_t>(p) + field; }

TEST(PinochleRecord, DamagedRecordsAreRefusedWhole) {
  const PinochleTable t = MidHand();
  const Record good = FillRecord(t);
  ASSERT_TRUE(CheckSavedBlock(good.data(), good.size()));
  struct Damage {
    const char* what;
    std::function<void(Record&)> apply;
  };
  const Damage damages[] = {
      {"an unknown game type", [](Record& r) { r[kGameTypeOffset] = 9; }},
      {"the dealer out of range", [](Record& r) { r[142] = 4; }},
      {"the leader out of range", [](Record& r) { r[143] = 200; }},
      {"the taker out of range", [](Record& r) { r[kTakerOffset] = 7; }},
      {"a meld count above 12", [](Record& r) { r[Player(1, 90)] = 13; }},
      {"a meld entry of no kind", [](Record& r) {
         // The count is raised to 1 along with the bytes behind it, so that the record claims the
         // entry it spoils.
         r[Player(1, 90)] = 1;
         r[Player(1, 91 + 3)] = 40;
         r[Player(1, 91 + 1)] = 1;
       }},
      {"a group above the hand's counter", [](Record& r) { r[Player(2, 140)] = 0xF9; }},
      {"a deck with a card too many", [](Record& r) { r[kDeckOffset + 1] = r[kDeckOffset]; }},
      {"a card not of the pack", [](Record& r) { r[Player(0, 10)] = 0x12; }},
      {"a hand card twice too often", [](Record& r) {
         // The first card is copied over the four after it, which leaves five equal cards; the
         // pass with i = 0 changes nothing.
         for (size_t i = 0; i < 5; ++i) r[Player(3, 10 + i)] = r[Player(3, 10)];
       }},
      {"a hand out of order", [](Record& r) { std::swap(r[Player(0, 10)], r[Player(0, 19)]); }},
      {"a hand too short for the trick", [](Record& r) { r[Player(0, 20)] = 0; r[Player(0, 21)] = 0; }},
      {"a flag that is not 0 or 1", [](Record& r) { r[Player(1, 87)] = 2; }},
      {"an order above the ace's", [](Record& r) { r[Player(1, 78)] = 7; }},
      {"a trump suit of 5", [](Record& r) { r[kTableOffset] = 5; }},
      {"a high bidder out of range", [](Record& r) { r[kTableOffset + 2] = 6; }},
      {"the deck's next card past the deck", [](Record& r) { r[149] = 60; }},
      {"a player at another position", [](Record& r) { r[Player(1, 0)] = 3; }},
  };
  for (const Damage& d : damages) {
    // Each damage goes on a fresh copy, so a refusal can be put down to that row alone.
    Record bad = good;
    d.apply(bad);
    // The target starts as the good table. If the reader stored fields before it finished
    // checking, the record made from it below would differ from the good one.
    PinochleTable into = t;
    EXPECT_FALSE(ReadRecord(bad.data(), bad.size(), into)) << d.what;
    EXPECT_EQ(FillRecord(into), good) << d.what << ": the table is untouched";
  }
  EXPECT_FALSE(CheckRecord(good.data(), good.size() - 1));
  EXPECT_FALSE(CheckRecord(nullptr, kRecordSize));
  // The same table with a move added passes the general check and fails the one for saved games,
  // so the two must not be swapped.
  Record withMove = FillRecordWithMove(t, BidMove(120));
  EXPECT_TRUE(CheckRecord(withMove.data(), withMove.size()));
  EXPECT_FALSE(CheckSavedBlock(withMove.data(), withMove.size())) << "a saved game carries no move";
}

TEST(PinochleRecord, TheTakerHasItsOwnNone) {
  PinochleTable t = MidHand();
  // Player 0 is the case that matters: a stored 0 must come back as South and not as "none", which
  // kNoPlayer covers.
  for (const int16_t taker : {int16_t{0}, int16_t{3}, kNoPlayer}) {
    t.trickTaker = taker;
    const Record r = FillRecord(t);
    PinochleTable back;
    ASSERT_TRUE(ReadRecord(r.data(), r.size(), back));
    EXPECT_EQ(back.trickTaker, taker);
  }
  // A block of before: 0 at offset 801 was "none", any other byte the taker.
  Record old = FillRecord(t);
  // Clearing the mark byte turns the block into the old form. The loop has left the taker at
  // kNoPlayer, and the taker byte is then set by hand.
  old[kTakerMarkOffset] = 0;
  old[kTakerOffset] = 0;
  PinochleTable back;
  ASSERT_TRUE(ReadRecord(old.data(), old.size(), back));
  EXPECT_EQ(back.trickTaker, kNoPlayer);
  old[kTakerOffset] = 2;
  ASSERT_TRUE(ReadRecord(old.data(), old.size(), back));
  EXPECT_EQ(back.trickTaker, 2);
}

TEST(PinochleRecord, EqualStatesSeesAllButTheHeaderAndTheMove) {
  const PinochleTable t = MidHand();
  const Record a = FillRecord(t);
  Record b = a;
  // The header and the move a record carries are not the game.
  b[0] ^= 0x05;
  // Header and move are changed at both their first and last bytes, so a compared range that
  // starts too early or ends too late shows up.
  b[kHeaderSize - 1] ^= 0x30;
  b[kMoveOffset] = 0x59;
  b[kMoveOffset + PinochleMove::kSize - 1] = 0x7F;
  EXPECT_TRUE(EqualStates(a.data(), b.data()));
  // Whatever a move changes is seen (a meld, trump and the auction
  // included).
  const struct {
    const char* what;
    size_t at;
  } fields[] = {
      {"the next computer index", kNextComputerOffset},
      {"the dealer", kMoveOffset + PinochleMove::kSize},
      {"a meld count", Player(1, 90)},
      {"a meld entry", Player(1, 91 + 3)},
      {"meld points", Player(2, 30)},
      {"the melded flag", Player(3, 86)},
      {"a card's meld group", Player(0, 140)},
      {"a hand before anybody passed", Player(0, 10)},
      {"trick points", Player(2, 32)},
      {"a total", Player(2, 4)},
      {"trump", kTableOffset},
      {"the high bid", kTableOffset + 4},
      {"the trick taker", kTakerOffset},
      {"the deck", kDeckOffset},
      {"the deck's last byte", kRecordSize - 1},
  };
  for (const auto& f : fields) {
    Record c = a;
    // One flipped bit in a fresh copy is the smallest difference there can be, and it must be
    // enough.
    c[f.at] ^= 0x01;
    EXPECT_FALSE(EqualStates(a.data(), c.data())) << f.what;
  }
}

TEST(PinochleRecord, TwoHandLeavesTheEmptySeatsAsTheyAre) {
  const PinochleTable t = MidHand(kTwoHand, 5);
  const Record r = FillRecord(t);
  // Only players 0 and 1 sit in a Two-Hand game. The blocks of players 2 and 3 reach up to the
  // table fields and must hold zeros, or two equal games could give different records.
  for (size_t i = Player(2, 0); i < kTableOffset; ++i) EXPECT_EQ(r[i], 0) << "byte " << i;
  PinochleTable back;
  ASSERT_TRUE(ReadRecord(r.data(), r.size(), back));
  EXPECT_EQ(back.upCard, t.upCard);
  EXPECT_EQ(back.nextCard, t.nextCard);
}

}  // namespace
