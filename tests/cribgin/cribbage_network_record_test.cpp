// The 212-byte network record of Cribbage: every record of a hand played
// through is taken with the seat that must move; damage of each kind is
// refused; the comparison leaves out only what is each machine's own.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/cribbage/CribbageRecord.h"

namespace cribbage {
namespace {

using Record = std::array<uint8_t, kRecordSize>;

Record RecordOf(const Table& t, const Move& move) {
  Record r{};
  FillRecord(t, 4, r.data());
  std::copy(move.begin(), move.end(), r.begin() + kRecordMoveOffset);
  return r;
}

// Every record of the first hand of a game, as the machine to act sends
// it: the options, the deal, both discards and the pegging to its end;
// each with the seat that moved.
std::vector<std::pair<Record, int32_t>> OneHand() {
  Random random;
  random.Seed(11);
  Table t;
  ResetForGame(t);
  t.options.sevenGameMatch = 1;
  StartHand(t);
  ChooseDealer(t, random);
  std::vector<std::pair<Record, int32_t>> records;
  auto play = [&](const Move& m) {
    records.emplace_back(RecordOf(t, m), t.current);
    EXPECT_TRUE(ApplyMove(t, m).applied);
  };
  play(MakeOptionsMove(kRankOrderAscending, 0, 1, kFirstDealerYou, 7));
  play(MakeDealMove(cribgin::ShuffledDeck(random)));
  for (int32_t n = 0; n < 2; ++n) {
    t.current = NextDiscarder(t);
    const DiscardChoice c = ChooseDiscard(t, t.current, 2, random);
    play(MakeDiscardMove(t.current, c.first, c.second));
  }
  CutStarter(t);
  while (CurrentPhase(t) == Phase::kPegging && !t.gameOver) {
    const int32_t i = ChoosePegCard(t, 2, random);
    play(i < 0 ? MakeGoMove() : MakePlayMove(i));
  }
  return records;
}

TEST(CribbageNetRecord, EveryRecordOfAHandIsTakenWithTheSeatThatMoved) {
  const auto records = OneHand();
  ASSERT_GT(records.size(), 10u);
  for (const auto& [r, mover] : records) {
    int32_t seat = -2;
    EXPECT_TRUE(CheckReceivedRecord(r.data(), r.size(), seat)) << DescribeMove(RecordMove(r.data()));
    EXPECT_EQ(seat, mover) << DescribeMove(RecordMove(r.data()));
    // Without its move the record is a state with nobody's move.
    Record still = r;
    std::fill(still.begin() + kRecordMoveOffset, still.begin() + kRecordMoveOffset + kMoveSize, 0);
    EXPECT_TRUE(CheckReceivedRecord(still.data(), still.size(), seat));
    EXPECT_EQ(seat, -1);
  }
}

TEST(CribbageNetRecord, DamagedRecordsAreRefused) {
  const auto records = OneHand();
  const Record deal = records[1].first, discard = records[2].first, play = records[5].first;
  const size_t block = kRecordBlockOffset;
  struct Case {
    const char* what;
    const Record* base;
    std::function<void(Record&)> damage;
  };
  const Case cases[] = {
      {"a next computer index past 9", &deal, [](Record& r) { r[12] = 10; }},
      {"an unused byte set", &deal, [](Record& r) { r[66] = 1; }},
      {"a deal with a card twice", &deal, [](Record& r) { r[13 + 2] = r[13 + 1]; }},
      {"a deal with a code of no card", &deal, [](Record& r) { r[13 + 5] = 0x0F; }},
      {"a discard of a hand position past six", &discard, [](Record& r) { r[13 + 3] = 6; }},
      {"a discard of one card twice", &discard, [](Record& r) { r[13 + 3] = r[13 + 2]; }},
      {"a discard for the seat not to act", &discard,
       [&](Record& r) { r[13 + 4] = static_cast<uint8_t>(1 - r[block + 9]); }},
      {"a play past the hand", &play, [](Record& r) { r[13 + 2] = 5; }},
      {"a move byte it does not use", &play, [](Record& r) { r[13 + 9] = 1; }},
      {"a move of no kind", &play, [](Record& r) { r[13] = 0xEE; }},
      {"an option byte out of its set", &play, [&](Record& r) { r[block + 138 + 2] = 3; }},
      {"a hand position past the deck", &play, [&](Record& r) { r[block + 80] = 52; }},
      {"a deck with a card twice", &play, [&](Record& r) { r[block + 12] = r[block + 13]; }},
      {"a card in two hands", &play, [&](Record& r) { r[block + 86] = r[block + 80]; }},
      {"a cut record", &play, [](Record&) {}},
  };
  for (const Case& c : cases) {
    Record r = *c.base;
    c.damage(r);
    int32_t seat = 7;
    const size_t size = std::string(c.what) == "a cut record" ? r.size() - 1 : r.size();
    EXPECT_FALSE(CheckReceivedRecord(r.data(), size, seat)) << c.what;
    EXPECT_EQ(seat, -1) << c.what;
  }
}

TEST(CribbageNetRecord, TheComparisonLeavesOutOnlyEachMachinesOwnBytes) {
  const Record a = OneHand()[5].first;
  const size_t block = kRecordBlockOffset;
  Record b = a;
  // The move, the tray, the Go button, the pegs' drawing order, the options.
  b[13] = 0;
  b[block + 64] = 3;
  b[block + 11] = 1;
  b[block + 124] = 2;
  b[block + 140] = kRankOrderDescending;
  EXPECT_EQ(EqualRecords(a.data(), b.data()), 1);
  Record score = a;
  score[block + 108] = static_cast<uint8_t>(score[block + 108] + 1);
  EXPECT_EQ(EqualRecords(a.data(), score.data()), 0);
  Record computer = a;
  computer[12] = 5;
  EXPECT_EQ(EqualRecords(a.data(), computer.data()), 0);
}

TEST(CribbageNetRecord, TheMovesAreDescribed) {
  EXPECT_EQ(DescribeMove(Move{}), "NONE");
  EXPECT_EQ(DescribeMove(MakeOptionsMove(1, 0, 1, 0, 5)), "SEEDAI: seed = 5");
  EXPECT_EQ(DescribeMove(MakeDiscardMove(1, 2, 4)), "PLAY TO CRIB: card1 = 2, card2 = 4");
  EXPECT_EQ(DescribeMove(MakePlayMove(1)), "PLAY TO TRICK: card = 1");
  EXPECT_EQ(DescribeMove(MakeGoMove()), "GO!");
}

}  // namespace
}  // namespace cribbage
