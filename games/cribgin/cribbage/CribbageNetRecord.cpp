/*
 * Packs a table into the record sent between the two machines, unpacks it and checks it.
 * FillRecord writes a record without a move, and RecordMove and ReadRecordTable take the parts out
 * again. CheckReceivedRecord uses both to test a move against the very table it came with.
 * EqualRecords compares two records but passes over the bytes that may differ between the
 * machines.
 */
#include "games/cribgin/cribbage/CribbageNetRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageRecord.h"

namespace cribbage {

namespace {

// Bytes of the block that are the sender's own and never compared: the Go
// button (11), the tray (64-65), the crib choices' positions and ranks
// (100-103, 110-113), the pegs' drawing order (124-131), the options
// (138-143).
bool IsOwnByte(size_t at) {
  // Offsets count from the start of the block, not of the record: the Go button at 11 is record
  // byte 79.
  return at == 11 || (at >= 64 && at < 66) || (at >= 100 && at < 104) || (at >= 110 && at < 114) ||
         (at >= 124 && at < 132) || at >= 138;
}

// How many bytes after the kind each move uses.
size_t UsedBytes(const Move& m) {
  switch (m[0]) {
    case kMoveOptions:
      return 5;
    case kMoveDeal:
      return static_cast<size_t>(cribgin::kDeckSize);
    case kMovePlayer:
      // The count includes byte 1, the decision itself: a discard uses bytes 1-4, a play 1-2, a Go
      // just 1.
      return m[1] == kDiscardMove ? 4 : m[1] == kPlayMove ? 2 : 1;
    default:
      return 0;
  }
}

}  // namespace

void FillRecord(const Table& t, uint8_t nextComputer, uint8_t* record) {
  // Clearing starts at byte 12, so the session's header before it is left as it was, while the
  // move becomes kMoveNone and the two unused bytes become 0.
  std::memset(record + kNextComputerOffset, 0, kRecordSize - kNextComputerOffset);
  record[kNextComputerOffset] = nextComputer;
  const StateBlock block = FillStateBlock(t);
  std::copy(block.begin(), block.end(), record + kRecordBlockOffset);
}

Move RecordMove(const uint8_t* record) {
  Move m{};
  std::copy(record + kRecordMoveOffset, record + kRecordMoveOffset + kMoveSize, m.begin());
  return m;
}

bool ReadRecordTable(const uint8_t* record, Table& t) {
  return ReadNetworkBlock(record + kRecordBlockOffset, kBlockSize, t);
}

bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat) {
  // Set first, so that every refusal, and a record without a move, leaves -1.
  seat = -1;
  if (!record || size != kRecordSize) return false;
  if (record[kNextComputerOffset] >= kComputerCharacters || record[66] != 0 || record[67] != 0)
    return false;
  Table t;
  if (!ReadRecordTable(record, t)) return false;
  const Move m = RecordMove(record);
  // A record without a move is accepted if its whole move area is 0; the caller tells it apart by
  // the seat of -1.
  if (m[0] == kMoveNone) return std::all_of(m.begin(), m.end(), [](uint8_t b) { return b == 0; });
  // The first byte that must be 0 comes after the kind and the used bytes: for a play, 1 + 2, so
  // bytes 3-52.
  if (!std::all_of(m.begin() + 1 + static_cast<std::ptrdiff_t>(UsedBytes(m)), m.end(),
                   [](uint8_t b) { return b == 0; }))
    return false;
  // A discard names its seat, which must be the one to act.
  if (m[0] == kMovePlayer && m[1] == kDiscardMove && m[4] != t.current) return false;
  // The table is the one before the move, so legality is judged on the state the sender moved
  // from.
  if (!IsLegalMove(t, m)) return false;
  seat = t.current;
  return true;
}

// The header, the move and the unused bytes fall outside both ranges, so records of the same table
// with different pending moves still count as equal.
bool IsComparedByte(size_t at) {
  return at == kNextComputerOffset ||
         (at >= kRecordBlockOffset && at < kRecordSize && !IsOwnByte(at - kRecordBlockOffset));
}

int32_t EqualRecords(const uint8_t* a, const uint8_t* b) {
  for (size_t i = 0; i < kRecordSize; ++i)
    if (IsComparedByte(i) && a[i] != b[i]) return 0;
  return 1;
}

std::string DescribeMove(const Move& m) {
  char text[128];
  switch (m[0]) {
    case kMoveNone:
      return "NONE";
    case kMoveOptions:
      // Byte 5 is the next computer index; the other options are not shown.
      std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", static_cast<short>(m[5]));
      return text;
    case kMoveDeal:
      std::snprintf(text, sizeof text,
                    "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                    static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
                    static_cast<short>(m[4]));
      return text;
    case kMovePlayer:
      if (m[1] == kDiscardMove) {
        std::snprintf(text, sizeof text, "PLAY TO CRIB: card1 = %hd, card2 = %hd",
                      static_cast<short>(m[2]), static_cast<short>(m[3]));
        return text;
      }
      if (m[1] == kPlayMove) {
        std::snprintf(text, sizeof text, "PLAY TO TRICK: card = %hd", static_cast<short>(m[2]));
        return text;
      }
      return m[1] == kGoMove ? "GO!" : "";
    default:
      return "";
  }
}

}  // namespace cribbage
