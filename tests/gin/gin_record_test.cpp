// The 244-byte state record: a table written and read back, the deck index
// byte's "every card dealt" and "no deck", hostile records refused whole,
// the comparison of two records, and the knock limit a restored hand gets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"
#include "tests/gin/GinFixtures.h"

namespace {

// A hand dealt and played a little: both passed, the non-dealer drew.
GinTableState PlayedTable(uint32_t seed, const gin::Options& options = gin::Options()) {
  // The seed alone decides the shuffle, so tests that pass the same seed and options get the same
  // table.
  Random random;
  random.Seed(seed);
  GinTableState t;
  gin::NewMatch(t, options);
  t.seats[1].isComputer = 1;
  // Scores that differ from each other and from zero, so that a value dropped or stored for the
  // wrong seat shows when the record is read back.
  t.seats[0].scores.gameScore = 42;
  t.seats[1].scores.matchTotal = 224;
  t.seats[1].scores.gamesWon = 1;
  gin::StartHand(t);
  gin::Deal(t, gin::ShuffledOrder(random));
  gin::ApplyMove(t, gin::PassMove());
  gin::ApplyMove(t, gin::PassMove());
  // After the deal 31 cards are in the stock; this draw leaves 30, at deck indexes 0 to 29, with
  // nextCard at 29. The player to move then holds eleven cards and must discard.
  gin::ApplyMove(t, gin::GetCardMove(true));
  return t;
}

std::vector<uint8_t> Record(const GinTableState& t) {
  std::vector<uint8_t> r(gin::kRecordSize, 0);
  gin::FillRecord(t, r.data());
  return r;
}

}  // namespace

// Compares the fields one by one first, so that a failure names the field that was lost.
TEST(GinRecord, TableWrittenAndReadBack) {
  const GinTableState t = PlayedTable(3);
  const std::vector<uint8_t> r = Record(t);
  ASSERT_TRUE(gin::CheckRecord(r.data(), r.size()));
  GinTableState back;
  ASSERT_TRUE(gin::ReadRecord(r.data(), r.size(), back));
  EXPECT_EQ(back.phase, gin::kDiscard);
  EXPECT_EQ(back.current, t.current);
  EXPECT_EQ(back.deck, t.deck);
  EXPECT_EQ(back.nextCard, t.nextCard);
  EXPECT_EQ(back.discard, t.discard);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.seats[i].hand, t.seats[i].hand);
    EXPECT_EQ(back.seats[i].passedUpcard, t.seats[i].passedUpcard);
    EXPECT_EQ(back.seats[i].scores.gameScore, t.seats[i].scores.gameScore);
    EXPECT_EQ(back.seats[i].scores.matchTotal, t.seats[i].scores.matchTotal);
    EXPECT_EQ(back.seats[i].scores.gamesWon, t.seats[i].scores.gamesWon);
    // No seat is left waiting after a read.
    EXPECT_EQ(back.seats[i].awaiting, 0);
  }
  EXPECT_EQ(back.turnCount, t.turnCount);
  EXPECT_EQ(back.turnToggle, t.turnToggle);
  // Writing the restored table again must give the same bytes, which also covers fields of the
  // record not compared above.
  EXPECT_EQ(Record(back), r);
}

TEST(GinRecord, TheDeckIndexByteTellsDealtFromNoDeck) {
  // A table without a deck writes 254; an older record's 255 with a deck
  // of 255s is no deck too; 255 with a deck means every card dealt.
  GinTableState none;
  std::vector<uint8_t> r = Record(none);
  EXPECT_EQ(r[gin::kDeckIndexOffset], gin::kNoDeck);
  // Starts from a table that has a deck, so an empty deck afterwards shows that the read replaced
  // it.
  GinTableState back = PlayedTable(5);
  ASSERT_TRUE(gin::ReadRecord(r.data(), r.size(), back));
  EXPECT_TRUE(back.deck.Empty());
  r[gin::kDeckIndexOffset] = 255;
  ASSERT_TRUE(gin::ReadRecord(r.data(), r.size(), back));
  EXPECT_TRUE(back.deck.Empty());

  // Every card dealt: the stock is empty, the deck still there.
  GinTableState t = PlayedTable(5);
  // Builds a table with an empty stock in which all 52 cards still have a place: 21 in the hands,
  // and the pile's one card joined by the 30 from the stock.
  t.phase = gin::kBetweenHands;
  CardList rest = t.discard;
  // The stock is deck indexes 0 to nextCard. Its cards go behind the pile's present card, so the
  // top of the pile stays first.
  for (int32_t i = 0; i <= t.nextCard; ++i) rest.Append(t.deck.At(i));
  t.discard = rest;
  t.nextCard = -1;
  r = Record(t);
  EXPECT_EQ(r[gin::kDeckIndexOffset], gin::kAllDealt);
  ASSERT_TRUE(gin::ReadRecord(r.data(), r.size(), back));
  EXPECT_EQ(back.deck.Size(), 52);
  EXPECT_EQ(back.nextCard, -1);
}

// Each change overwrites one byte of a record that passed the check, so the refusal can be put
// down to that byte.
TEST(GinRecord, HostileRecordsAreRefusedWhole) {
  const std::vector<uint8_t> good = Record(PlayedTable(9));
  ASSERT_TRUE(gin::CheckRecord(good.data(), good.size()));
  EXPECT_FALSE(gin::CheckRecord(good.data(), good.size() - 1));
  const size_t seat0 = gin::kSeatOffset, seat1 = gin::kSeatOffset + gin::kSeatSize;
  struct Change {
    const char* name;
    size_t at;
    uint8_t value;
  };
  // Hands and pile hold indexes into the deck, and each card must have exactly one place. Index 0
  // in a hand clashes with the stock, which runs from 0 up to the deck index. A deck index of 28
  // in place of 29 leaves the card at 29 in no place at all.
  const Change changes[] = {
      {"phase 5", gin::kPhaseOffset, 5},
      {"current seat 2", 72, 2},
      {"dealer 7", 73, 7},
      {"deck index past the deck", gin::kDeckIndexOffset, 60},
      {"deck index one short", gin::kDeckIndexOffset, static_cast<uint8_t>(good[74] - 1)},
      {"a card code that names no card", gin::kDeckOffset + 3, 0x4E},
      {"a card twice in the deck", gin::kDeckOffset + 4, good[gin::kDeckOffset + 5]},
      {"the pile top not the pile's first", gin::kDiscardTopOffset, 200},
      {"a pile index out of the deck", gin::kDiscardOffset, 77},
      {"a hand card in the stock", seat0 + 14, 0},
      {"a card in both hands", seat1 + 14, good[seat0 + 14]},
      {"a gap inside a hand", seat0 + 16, 255},
      {"game type 3", gin::kGameTypeOffset, 3},
      {"match kind 0", 183, 0},
      {"upcard rank 14", 180, 14},
      {"manual sort 2", gin::kManualSortOffset, 2},
      {"a negative game score", seat0 + 3, 0x80},
      {"a passed upcard past the deck", seat1 + 7, 53},
  };
  for (const Change& c : changes) {
    std::vector<uint8_t> bad = good;
    bad[c.at] = c.value;
    EXPECT_FALSE(gin::CheckRecord(bad.data(), bad.size())) << c.name;
    // Dealt from another seed than the record, so a hand copied before the refusal would show up
    // as a changed hand.
    GinTableState t = PlayedTable(1);
    const CardList before = t.seats[0].hand;
    EXPECT_FALSE(gin::ReadRecord(bad.data(), bad.size(), t)) << c.name;
    EXPECT_EQ(t.seats[0].hand, before) << c.name;
  }
  // A hand one card short for its phase.
  std::vector<uint8_t> shortHand = good;
  shortHand[seat1 + 14 + 9] = 255;
  EXPECT_FALSE(gin::CheckRecord(shortHand.data(), shortHand.size()));
}

TEST(GinRecord, ComparingRecords) {
  const GinTableState t = PlayedTable(13);
  const std::vector<uint8_t> a = Record(t);
  // The same cards in another order are the same game.
  GinTableState shuffled = t;
  // Reversing the hand changes the order of its bytes in the record while the set of cards stays
  // the same.
  CardList reversed;
  for (int32_t i = t.seats[0].hand.Size() - 1; i >= 0; --i) reversed.Append(t.seats[0].hand.At(i));
  shuffled.seats[0].hand = reversed;
  // The temporary record lives until the end of the full expression, so the pointer from data() is
  // valid during the call.
  EXPECT_EQ(gin::EqualStates(a.data(), Record(shuffled).data(), t.phase), 1);
  // Totals and the draw flag are not compared; the hand's cards are.
  GinTableState other = t;
  // Seat 1 had a match total of 224, so this is a real difference that the comparison must pass
  // over.
  other.seats[1].scores.matchTotal = 7;
  other.drawAllowed = 1;
  EXPECT_EQ(gin::EqualStates(a.data(), Record(other).data(), t.phase), 1);
  // The game score goes from 42 to 1. The total and the flag changed above are still in place but
  // were shown not to count, so the score is what makes the records differ.
  other.seats[0].scores.gameScore = 1;
  EXPECT_EQ(gin::EqualStates(a.data(), Record(other).data(), t.phase), 0);
  // Between hands the deck and the pile are left out.
  std::vector<uint8_t> b = a;
  // Both values are read from a, so the first two deck cards trade places without a temporary. The
  // deck keeps the same 52 cards in another order.
  b[gin::kDeckOffset] = a[gin::kDeckOffset + 1];
  b[gin::kDeckOffset + 1] = a[gin::kDeckOffset];
  EXPECT_EQ(gin::EqualStates(a.data(), b.data(), gin::kDiscard), 0);
  // The same two records give the opposite answer, so the phase passed in decides what is
  // compared.
  EXPECT_EQ(gin::EqualStates(a.data(), b.data(), gin::kBetweenHands), 1);
}

// The limit follows from game type and upcard: in Oklahoma a queen, rank 12, counts 10, an ace
// allows only gin, so 0, and a 6 gives 6. Gin Rummy gives 10 without any upcard.
TEST(GinRecord, ARestoredHandsKnockLimit) {
  struct Case {
    int32_t gameType;
    int32_t upcardRank;
    int32_t limit;
  };
  for (const Case& c : {Case{gin::kOklahomaGin, 12, 10}, Case{gin::kOklahomaGin, 1, 0},
                        Case{gin::kOklahomaGin, 6, 6}, Case{gin::kGinRummy, -1, 10}}) {
    GinTableState t = PlayedTable(17);
    // Only the game type and the upcard are changed after the deal; t.knockLimit is left alone, so
    // the differing limits read back must come from those two.
    t.options.gameType = c.gameType;
    t.upcardRank = c.upcardRank;
    // Rank and suit are set or cleared together, so no record carries half an upcard.
    t.upcardSuit = c.upcardRank < 0 ? -1 : 2;
    const std::vector<uint8_t> r = Record(t);
    GinTableState back;
    ASSERT_TRUE(gin::ReadRecord(r.data(), r.size(), back));
    EXPECT_EQ(back.knockLimit, c.limit);
  }
}

// The deal's text stops after four card codes. For a pass, a draw and a discard nothing follows
// the colon and its space, so a discard's text shows neither the card nor the knock flag.
TEST(GinRecord, MoveTexts) {
  EXPECT_EQ(gin::DescribeMove(GinMove()), "NONE");
  EXPECT_EQ(gin::DescribeMove(gin::SettingsMove(2)), "GMG_SETTINGS: gameType = 2");
  EXPECT_EQ(gin::DescribeMove(gin::DealMove(gin_test::Hand("AS 2S 3S 4S"))),
            "DEAL: card1 = 1, card2 = 2, card3 = 3, card4 = 4, ...");
  EXPECT_EQ(gin::DescribeMove(gin::PassMove()), "PASS: ");
  EXPECT_EQ(gin::DescribeMove(gin::GetCardMove(true)), "GMG_GETCARD: ");
  EXPECT_EQ(gin::DescribeMove(gin::DiscardMove(gin_test::C("KH"), true)), "GMG_DISCARD: ");
}
