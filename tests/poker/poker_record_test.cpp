// The saved poker block: written and read back field by field, and every
// kind of damage refused whole before it can reach the table.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "games/poker/PokerRecord.h"
#include "games/poker/PokerRules.h"

using namespace poker;

namespace {

// Turns poker saves into bytes and checks that sound records are accepted and damaged ones
// refused. The round trip takes a live table through SaveOf, WriteRecord and ReadRecord. The
// damage test starts from FourPlayers, a valid save with seats 0, 1, 2 and 5 taken, -1 for an
// empty seat, and bankrolls adding up to 20000, four times the 5000 a seat starts with.
SavedPoker FourPlayers() {
  SavedPoker s;
  s.dealer = 2;
  s.handsOption = 1;
  s.limitLevel = 2;
  s.handsPlayed = 12;
  const int32_t banks[kSeatCount] = {7000, 3000, 1000, -1, -1, 9000, -1, -1};
  for (int32_t i = 0; i < kSeatCount; ++i) s.bankroll[i] = banks[i];
  return s;
}

TEST(PokerRecord, RoundTrip) {
  PokerTable t;
  SeatPlayers(t, 4);
  StartGameMoney(t);
  t.dealer = 1;
  t.handsPlayed = 7;
  t.handsOption = 2;
  SetLimitLevel(t, 3);
  std::array<uint8_t, kRecordSize> bytes{};
  WriteRecord(SaveOf(t), bytes.data());
  // Raw bytes are checked too, since a writer and reader that changed together would still agree
  // with each other.
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[6], 0);
  EXPECT_EQ(bytes[7], 0);
  ASSERT_TRUE(CheckRecord(bytes.data(), bytes.size()));
  const SavedPoker s = ReadRecord(bytes.data());
  EXPECT_EQ(s.dealer, 1);
  EXPECT_EQ(s.handsOption, 2);
  EXPECT_EQ(s.limitLevel, 3);
  EXPECT_EQ(s.handsPlayed, 7);
  EXPECT_EQ(s.bankroll[3], -1);
  EXPECT_EQ(s.bankroll[5], 5000);
}

TEST(PokerRecord, RefusesDamage) {
  // In the case below -1, seat 0 gains the 3002 that seat 1 loses (3000 to -2), so the sum stays
  // 20000 and cannot be what gives it away.
  const std::pair<const char*, std::function<void(SavedPoker&)>> damage[] = {
      {"dealer outside the table", [](SavedPoker& s) { s.dealer = 8; }},
      {"dealer at an empty seat", [](SavedPoker& s) { s.dealer = 3; }},
      {"hands option", [](SavedPoker& s) { s.handsOption = 3; }},
      {"limit level", [](SavedPoker& s) { s.limitLevel = 0; }},
      {"hands past the limit", [](SavedPoker& s) { s.handsPlayed = 26; }},
      {"negative hands", [](SavedPoker& s) { s.handsPlayed = -1; }},
      {"no person", [](SavedPoker& s) { s.bankroll[0] += s.bankroll[5], s.bankroll[5] = -1; }},
      {"seat out of order", [](SavedPoker& s) { s.bankroll[4] = s.bankroll[2], s.bankroll[2] = -1; }},
      {"money made", [](SavedPoker& s) { s.bankroll[1] += 1; }},
      {"bankroll below -1", [](SavedPoker& s) { s.bankroll[1] = -2, s.bankroll[0] += 3002; }},
      {"alone", [](SavedPoker& s) {
         // The lone seat holds its own 5000 and the dealer moves to it, which leaves the number of
         // players as the reason to refuse.
         for (int32_t i = 0; i < kSeatCount; ++i) s.bankroll[i] = i == 5 ? 5000 : -1;
         s.dealer = 5;
       }},
  };
  std::array<uint8_t, kRecordSize> good{};
  WriteRecord(FourPlayers(), good.data());
  // Unless the undamaged record passes, the refusals below prove nothing.
  ASSERT_TRUE(CheckRecord(good.data(), good.size()));
  EXPECT_FALSE(CheckRecord(good.data(), good.size() - 1));
  EXPECT_FALSE(CheckRecord(nullptr, kRecordSize));
  for (const auto& [name, change] : damage) {
    // A fresh copy for each case keeps the damage from adding up.
    SavedPoker s = FourPlayers();
    change(s);
    std::array<uint8_t, kRecordSize> bad{};
    WriteRecord(s, bad.data());
    EXPECT_FALSE(CheckRecord(bad.data(), bad.size())) << name;
  }
}

}  // namespace
