/*
 * Turns the table into the saved block and back, and tests whether a block fits the rules of a
 * game. Loading calls for CheckRecord first; it decodes with ReadRecord once the size is known.
 * WriteRecord and ReadRecord must keep the same field order and widths.
 */
#include "games/poker/PokerRecord.h"

#include "engine/ByteReader.h"
#include "shell/BlockWriter.h"

namespace poker {

SavedPoker SaveOf(const PokerTable& t) {
  SavedPoker s;
  s.dealer = static_cast<int16_t>(t.dealer);
  s.handsOption = t.handsOption;
  s.limitLevel = static_cast<int16_t>(t.limitLevel);
  s.handsPlayed = t.handsPlayed;
  // The -1 keeps an empty seat apart from a seated player who is down to 0.
  for (int32_t i = 0; i < kSeatCount; ++i) s.bankroll[i] = t.seats[i].IsSeated() ? t.seats[i].bankroll : -1;
  return s;
}

void WriteRecord(const SavedPoker& s, uint8_t* bytes) {
  BlockWriter w(bytes, kRecordSize);
  w.WriteI16(s.dealer);
  w.WriteI16(s.handsOption);
  w.WriteI16(s.limitLevel);
  // Two zero bytes put handsPlayed at offset 8 and bring the block to 8 + 4 + 8 * 4 = 44.
  w.WriteZeros(2);
  w.WriteI32(s.handsPlayed);
  for (int32_t b : s.bankroll) w.WriteI32(b);
}

SavedPoker ReadRecord(const uint8_t* bytes) {
  SavedPoker s;
  ByteReader r(bytes, kRecordSize);
  uint32_t u = 0;
  r.ReadI16(s.dealer);
  r.ReadI16(s.handsOption);
  r.ReadI16(s.limitLevel);
  r.Skip(2);
  r.ReadU32(u);
  s.handsPlayed = static_cast<int32_t>(u);
  for (int32_t& b : s.bankroll) {
    r.ReadU32(u);
    b = static_cast<int32_t>(u);
  }
  return s;
}

bool CheckRecord(const uint8_t* bytes, size_t size) {
  if (!bytes || size != kRecordSize) return false;
  const SavedPoker s = ReadRecord(bytes);
  if (s.handsOption < 0 || s.handsOption > 2 || s.limitLevel < 1 || s.limitLevel > 4) return false;
  const int32_t limit = s.handsOption == 1 ? 25 : s.handsOption == 2 ? 50 : INT32_MAX;
  if (s.handsPlayed < 0 || s.handsPlayed > limit) return false;
  // The range test must come first, because dealer then indexes bankroll.
  if (s.dealer < 0 || s.dealer >= kSeatCount || s.bankroll[s.dealer] < 0) return false;
  if (s.bankroll[kPersonSeat] < 0) return false;
  // The computers fill the seats 0-4, 6, 7 from the first.
  static constexpr int32_t kOrder[] = {0, 1, 2, 3, 4, 6, 7};
  bool emptySeen = false;
  int32_t players = 1;
  // Summed in 64 bits, since bankrolls from a file can overflow 32. Two players holding 7000 and
  // 3000 pass, as 2 * 5000 = 10000.
  int64_t money = s.bankroll[kPersonSeat];
  for (int32_t seat : kOrder) {
    const int32_t b = s.bankroll[seat];
    if (b < -1) return false;
    if (b == -1) {
      emptySeen = true;
      continue;
    }
    if (emptySeen) return false;
    ++players;
    money += b;
  }
  return players >= 2 && money == static_cast<int64_t>(kStartingBankroll) * players;
}

}  // namespace poker
