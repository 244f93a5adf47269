// The Gin record as it comes from the other machine of a network game:
// every record of a hand played through is taken with the seat that must
// move; damage of each kind is refused before anything of it is used.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"

namespace {

using Record = std::vector<uint8_t>;

// The move's bytes go in after FillRecord, so the record holds the table as it stood before the
// move, with the move beside it. Callers must build it before they apply the move.
Record RecordOf(const GinTableState& t, const GinMove& move) {
  Record r(gin::kRecordSize, 0);
  gin::FillRecord(t, r.data());
  std::copy(move.bytes.begin(), move.bytes.end(), r.begin() + gin::kMoveOffset);
  return r;
}

// The records of a network match's settings, its first deal and the first
// turns of the hand, each with the seat that moved (-2 the settings).
std::vector<std::pair<Record, int32_t>> FirstTurns() {
  // One generator serves both the AI and the shuffle, so the seed and the order of these calls
  // together fix the hand the tests see.
  Random random;
  random.Seed(3);
  GinAI ai(random);
  GinTableState t;
  gin::NewMatch(t, gin::kNetworkOptions);
  gin::StartHand(t);
  std::vector<std::pair<Record, int32_t>> records;
  records.emplace_back(RecordOf(t, gin::SettingsMove(gin::kGinRummy)), gin::kFirstPlayingSeat);
  const GinMove deal = gin::DealMove(gin::ShuffledOrder(random));
  records.emplace_back(RecordOf(t, deal), t.dealer);
  EXPECT_TRUE(gin::Deal(t, gin::DealOrder(deal)));
  // Twelve turns at most, so with the settings and the deal in front the list holds no more than
  // 14 records. Discards are built with the knock flag off, which keeps the hand going.
  for (int32_t n = 0; n < 12 && t.phase != gin::kBetweenHands && !t.knockPending; ++n) {
    const bool discardTurn = t.phase == gin::kUpcardDiscard || t.phase == gin::kDiscard;
    const GinMove m = discardTurn ? gin::DiscardMove(ai.PickDiscard(t).card, false)
                                  : ai.ChooseMove(t);
    // Recorded before ApplyMove, while t.current is still the seat that moves.
    records.emplace_back(RecordOf(t, m), t.current);
    EXPECT_TRUE(gin::ApplyMove(t, m));
    if (discardTurn) gin::NextAfterDiscard(t);
  }
  return records;
}

TEST(GinNetworkRecord, EveryRecordOfTheFirstTurnsIsTakenWithTheSeatThatMoved) {
  const auto records = FirstTurns();
  // Settings and deal take two places, so nine records or more mean that at least seven turns were
  // played.
  ASSERT_GT(records.size(), 8u);
  for (const auto& [r, mover] : records) {
    // -9 is no seat, so a check that returned true without setting the seat would fail the
    // comparison below.
    int32_t seat = -9;
    EXPECT_TRUE(gin::CheckReceivedRecord(r.data(), r.size(), seat))
        << gin::DescribeMove(gin::RecordMove(r.data()));
    EXPECT_EQ(seat, mover) << gin::DescribeMove(gin::RecordMove(r.data()));
  }
}

TEST(GinNetworkRecord, DamagedRecordsAreRefused) {
  const auto records = FirstTurns();
  const Record settings = records[0].first, deal = records[1].first;
  Record discard;
  // Each discard replaces the one before, leaving the last one as the base for most of the cases.
  for (const auto& [r, mover] : records)
    if (r[gin::kMoveOffset] == gin::kMoveDiscard) discard = r;
  ASSERT_FALSE(discard.empty());
  const size_t move = gin::kMoveOffset;
  struct Case {
    const char* what;
    const Record* base;
    std::function<void(Record&)> damage;
  };
  const Case cases[] = {
      {"settings of no game kind", &settings, [&](Record& r) { r[move + gin::kGameTypeByte] = 3; }},
      {"settings during a hand", &discard,
       [&](Record& r) {
         // Clearing the move first leaves nothing of the discard behind, so the bytes form an
         // ordinary settings move and the hand under way is what makes it wrong.
         std::fill(r.begin() + move, r.begin() + move + 57, 0);
         r[move] = gin::kMoveSettings;
         r[move + gin::kGameTypeByte] = 1;
       }},
      {"a deal with a card twice", &deal, [&](Record& r) { r[move + 2] = r[move + 1]; }},
      {"a deal with a code of no card", &deal, [&](Record& r) { r[move + 3] = 0x4E; }},
      {"a discard of a card not in the hand", &discard,
       [&](Record& r) {
         // The discard pile's top is nobody's card.
         r[move + gin::kCardByte] = r[gin::kDeckOffset + r[gin::kDiscardTopOffset]];
       }},
      {"a knock flag out of its set", &discard, [&](Record& r) { r[move + gin::kKnockByte] = 2; }},
      {"a move byte it does not use", &discard, [&](Record& r) { r[move + 20] = 1; }},
      {"a move of no kind", &discard, [&](Record& r) { r[move] = 0xEE; }},
      {"a game kind out of its set", &discard, [](Record& r) { r[gin::kGameTypeOffset] = 7; }},
      {"a hand index past the deck", &discard, [](Record& r) { r[gin::kSeatOffset + 14] = 52; }},
      {"a card in both hands", &discard,
       [](Record& r) { r[gin::kSeatOffset + 26 + 14] = r[gin::kSeatOffset + 14]; }},
      {"a deck with a card twice", &discard,
       [](Record& r) { r[gin::kDeckOffset + 1] = r[gin::kDeckOffset]; }},
      {"a cut record", &discard, [](Record& r) { r.pop_back(); }},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so the shared base stays intact for the cases after it.
    Record r = *c.base;
    c.damage(r);
    // Starts at a value other than -1 to show that a refusal resets the seat instead of leaving
    // the caller's old value.
    int32_t seat = 5;
    EXPECT_FALSE(gin::CheckReceivedRecord(r.data(), r.size(), seat)) << c.what;
    EXPECT_EQ(seat, -1) << c.what;
  }
}

TEST(GinNetworkRecord, HandsInAnotherOrderCompareEqual) {
  const auto records = FirstTurns();
  const Record a = records[4].first;
  Record b = a;
  // Bytes 14 and 15 of a seat are its first two hand cards, so the swap changes the order and not
  // the set of cards held.
  std::swap(b[gin::kSeatOffset + 14], b[gin::kSeatOffset + 15]);
  EXPECT_EQ(gin::EqualStates(a.data(), b.data(), gin::kDraw), 1);
  Record other = a;
  // This byte lies outside the hand. Adding one changes it whatever it held, since 255 wraps to 0.
  other[gin::kSeatOffset + 2] = static_cast<uint8_t>(other[gin::kSeatOffset + 2] + 1);
  EXPECT_EQ(gin::EqualStates(a.data(), other.data(), gin::kDraw), 0);
}

}  // namespace
