// The Spades state record: what it carries (a Double Nil bid too), the deal
// in progress, what the comparison leaves out, the check of a saved block
// and the trace texts of the moves.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesRules.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using namespace spades;
using spades_test::C;
using spades_test::Cards;
using spades_test::Put;

// A hand in its fourth trick: the first three tricks on the pile, West
// leading the fourth, North on a Double Nil and South on plain Nil.
SpadesTable MidHand() {
  SpadesTable t;
  for (int32_t i = 0; i < 4; ++i) {
    // Each seat's position equals its index here: 0 South, 1 West, 2 North, 3 East. Seat 0 gets
    // kind 0, a person, so the record carries both kinds of player.
    t.seats[i].position = static_cast<int16_t>(i);
    t.seats[i].kind = i == 0 ? 0 : kComputerKind;
  }
  StartGame(t);
  BeginHand(t);
  ApplyDeal(t, FreshDeckOrder());
  // The card goes first to the seat after the dealer and then round the table until IsDealing
  // turns false, so the dealer receives the last one.
  for (int32_t r = t.NextPlayer(t.dealer); t.IsDealing(); r = t.NextPlayer(r)) DealNextCard(t, r);
  // The array is indexed by seat, so South's 0 stands first, although the bidding itself starts
  // with West.
  const int32_t bids[4] = {0, 4, 100, 5};  // from West: W 4, N Double Nil, E 5, S Nil
  for (int32_t k = 0; k < 4; ++k) {
    // ApplyBid acts on the seat in t.current, so that has to be set from FindCurrentPlayer before
    // each bid.
    t.current = static_cast<int16_t>(FindCurrentPlayer(t));
    ApplyBid(t, bids[t.current]);
  }
  for (int32_t trick = 0; trick < 3; ++trick) {
    while (!t.AllPlayed()) {
      const int32_t seat = FindCurrentPlayer(t);
      // Taking the first legal card makes the play the same on each run, so the record bytes are
      // repeatable.
      PlayCard(t, seat, FirstLegalCard(t, seat));
    }
    CollectTrick(t);
    ClearTrick(t);
  }
  const int32_t seat = FindCurrentPlayer(t);
  PlayCard(t, seat, FirstLegalCard(t, seat));
  // The scores are written straight into the table. One is negative and one does not fit in a
  // single byte, so a lost sign or a dropped high byte would show after the round trip.
  t.seats[0].score = -120;
  t.seats[0].bags = 7;
  t.seats[3].score = 310;
  t.seats[3].bags = 2;
  t.handNumber = 4;
  return t;
}

TEST(SpadesRecord, RoundTripKeepsTheTableAndDoubleNil) {
  const SpadesTable t = MidHand();
  // A precondition: had the bid of 100 been refused, the checks on the bid bytes below would mean
  // nothing.
  ASSERT_TRUE(t.seats[2].BidDoubleNil());
  uint8_t record[kRecordSize] = {};
  FillRecord(t, kNoComputerIndex, record);
  // The seat blocks start at byte 76 and take 30 bytes each, with the bid at offset 2, so North's
  // is byte 76 + 60 + 2 = 138. The seat itself keeps a Double Nil as bid 0 plus a flag; the record
  // folds the two into the single value 100.
  EXPECT_EQ(record[76 + 30 * 2 + 2], 100) << "North's Double Nil bid byte";
  EXPECT_EQ(record[76 + 30 * 0 + 2], 0) << "South's Nil bid byte";
  EXPECT_TRUE(CheckRecord(record, sizeof record));
  SpadesTable back;
  // The deck is handed over before the read, so this test says nothing about the record restoring
  // it.
  back.deck = t.deck;
  const RecordContents contents = ReadRecord(record, back);
  EXPECT_EQ(contents.move.Kind(), kMoveNone);
  EXPECT_EQ(contents.nextComputerIndex, kNoComputerIndex);
  for (int32_t i = 0; i < 4; ++i) {
    const SpadesSeat &a = t.seats[i], &b = back.seats[i];
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.bid, b.bid) << i;
    // Bid and flag are compared separately because the byte 100 has to split back into bid 0 with
    // doubleNil 1, while South's byte 0 must give bid 0 with the flag clear.
    EXPECT_EQ(a.doubleNil, b.doubleNil) << i;
    EXPECT_EQ(a.tricks, b.tricks);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.bags, b.bags);
    EXPECT_EQ(a.hand, b.hand);
    EXPECT_EQ(a.played, b.played);
    for (int32_t s = 1; s <= 4; ++s) EXPECT_EQ(a.IsVoid(s), b.IsVoid(s));
  }
  EXPECT_EQ(back.leader, t.leader);
  EXPECT_EQ(back.dealer, t.dealer);
  EXPECT_EQ(back.handNumber, 4);
  EXPECT_EQ(back.trickNumber, 4);
  // Three finished tricks of four cards make 12; the card led to the fourth trick is not on the
  // pile yet.
  EXPECT_EQ(back.pile.Size(), 12);
  EXPECT_EQ(SpadesBroken(back), SpadesBroken(t));
  EXPECT_EQ(back.previousLeader, -1) << "nothing to take back after a restore";
  uint8_t again[kRecordSize] = {};
  FillRecord(back, kNoComputerIndex, again);
  // Writing the restored table out again also catches a difference in fields that the checks above
  // don't name. EqualStates returns 1 for equal.
  EXPECT_EQ(EqualStates(record, again), 1);
}

TEST(SpadesRecord, ADealInProgressGoesOnWithTheUndealtCards) {
  SpadesTable t;
  for (int32_t i = 0; i < 4; ++i) t.seats[i].position = static_cast<int16_t>(i);
  StartGame(t);
  BeginHand(t);
  ApplyDeal(t, FreshDeckOrder());
  // Twenty cards are five rounds, starting with West because South deals.
  for (int32_t k = 0, r = 1; k < 20; ++k, r = t.NextPlayer(r)) DealNextCard(t, r);
  uint8_t record[kRecordSize] = {};
  FillRecord(t, kNoComputerIndex, record);
  // Dealing runs down from index 51, so after 20 cards the next one is 51 - 20 = 31.
  EXPECT_EQ(static_cast<int8_t>(record[73]), 31);
  EXPECT_TRUE(CheckRecord(record, sizeof record));
  SpadesTable back;
  back.deck = t.deck;
  ReadRecord(record, back);
  EXPECT_TRUE(back.pile.Empty()) << "undealt cards stay off the pile";
  // Starting again at West is right because 20 is a multiple of four. With another count the
  // restored deal would have to go on from a different seat.
  for (int32_t r = 1; back.IsDealing(); r = back.NextPlayer(r)) DealNextCard(back, r);
  CardList all;
  for (const SpadesSeat& s : back.seats) {
    EXPECT_EQ(s.hand.Size(), 13);
    for (Card c : s.hand) {
      // Thirteen cards in each hand and no card seen twice together prove that the whole deck was
      // dealt, with nothing lost or repeated across the restore.
      EXPECT_FALSE(all.Contains(c)) << CardText(c);
      all.Append(c);
    }
  }
}

TEST(SpadesRecord, ComparisonLeavesOutWhetherAPersonHasBid) {
  const SpadesTable t = MidHand();
  uint8_t a[kRecordSize] = {}, b[kRecordSize] = {};
  FillRecord(t, 3, a);
  std::memcpy(b, a, sizeof a);
  // Flipping the flag makes the blocks differ in one byte, and they must still count as equal.
  b[74] ^= 1;
  EXPECT_EQ(EqualStates(a, b), 1);
  // The changed flag stays in b. As it was just shown not to matter, the 0 below can come only
  // from byte 76 + 30 + 3 = 109.
  b[76 + 30 * 1 + 3] ^= 1;  // West's tricks
  EXPECT_EQ(EqualStates(a, b), 0);
  // Starting from a fresh copy keeps the change to byte 12 apart from the two before it.
  std::memcpy(b, a, sizeof a);
  b[12] = 4;
  EXPECT_EQ(EqualStates(a, b), 0);
}

TEST(SpadesRecord, DamagedBlocksAreRefused) {
  const SpadesTable t = MidHand();
  uint8_t good[kRecordSize] = {};
  FillRecord(t, kNoComputerIndex, good);
  // The undamaged block must pass first; otherwise each refusal below could have a cause other
  // than its damage.
  ASSERT_TRUE(CheckRecord(good, sizeof good));
  const size_t south = 76, west = 76 + 30;
  // Each case changes one thing in a valid block, so a failure points at the rule that CheckRecord
  // did not apply.
  struct Case {
    const char* name;
    std::function<void(uint8_t*)> damage;
  } cases[] = {
      {"a pending move", [](uint8_t* r) { r[13] = 'I'; }},
      {"a dealer beyond the seats", [](uint8_t* r) { r[66] = 4; }},
      {"a negative leader", [](uint8_t* r) { r[67] = 0xFF; }},
      {"hand number 0", [](uint8_t* r) { r[70] = 0, r[71] = 0; }},
      {"trick 15", [](uint8_t* r) { r[72] = 15; }},
      {"a deck index past the deck", [](uint8_t* r) { r[73] = 52; }},
      {"two seats at one position", [=](uint8_t* r) { r[west] = 0; }},
      {"a bid of 50", [=](uint8_t* r) { r[south + 2] = 50; }},
      {"bags of 10", [=](uint8_t* r) { r[south + 4] = 10; }},
      {"a card code of no card", [=](uint8_t* r) { r[south + 12] = 0x1F; }},
      {"a card twice", [=](uint8_t* r) { r[west + 12] = r[south + 12]; }},
      {"a card too few",
       [=](uint8_t* r) {
         // The card slots run from offset 12 to 24 and those after the hand's end are zero, so a
         // card followed by a zero is the last one. Clearing that one leaves no gap in the hand,
         // and the card count is what is wrong.
         for (size_t k = 12; k < 25; ++k)
           if (r[south + k + 1] == 0) {
             r[south + k] = 0;
             break;
           }
       }},
      {"a void flag of 2", [=](uint8_t* r) { r[south + 26] = 2; }},
      {"a trick too many", [=](uint8_t* r) { r[west + 3] += 1; }},
      {"a card on the table before every bid", [=](uint8_t* r) { r[south + 2] = 0xFF; }},
  };
  for (const Case& c : cases) {
    uint8_t bad[kRecordSize];
    // Each case gets its own copy, so damage does not add up from one case to the next.
    std::memcpy(bad, good, sizeof good);
    c.damage(bad);
    EXPECT_FALSE(CheckRecord(bad, sizeof bad)) << c.name;
  }
  // The bytes are the good ones, so the refusal comes from the length alone.
  EXPECT_FALSE(CheckRecord(good, kRecordSize - 1)) << "a short block";
}

TEST(SpadesRecord, MoveTraces) {
  SpadesTable t = spades_test::Table({"", "", "", ""});
  // The traces name the seat to move, not one stored in the move, so North in the expected texts
  // comes from here.
  t.current = 2;
  struct Case {
    SpadesMove move;
    const char* text;
  } cases[] = {
      {SpadesMove(), "NONE"},
      {SpadesMove::OneByte(kMoveBid, 100), "BID: NORTH: 100"},
      {SpadesMove::OneByte(kMovePlay, C("10H").code), "PLAY: NORTH: 10H"},
      {SpadesMove::OneByte(kMoveDeal, 0x4E),
       "DEAL: card1 = 78, card2 = 0, card3 = 0, card4 = 0, ..."},
  };
  // The bid trace shows the raw value 100 for a Double Nil. In the deal trace 0x4E prints as 78,
  // and the card bytes that were not set print as 0.
  for (const Case& c : cases) EXPECT_EQ(DescribeMove(c.move, t), c.text);
  SpadesMove setUp;
  setUp.bytes[0] = kMoveSetUp;
  // The set-up move is built by hand, with its kind in byte 0 and its value at data index 13,
  // where DescribeMove looks for the seed.
  setUp.SetData(13, 6);
  EXPECT_EQ(DescribeMove(setUp, t), "SEEDAI: seed = 6");
}

}  // namespace
