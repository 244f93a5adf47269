/*
 * Reads, checks and writes the parts of a state record that the trick tables share. Checking works
 * on raw codes and marks each card in a caller's table, while restoring rebuilds hands and does no
 * checking itself, so the checks must come first. Writers depend on field order, as only the
 * table's start seeks to an offset.
 */
#include "games/tricks/TrickRecordCheck.h"

#include "games/table/DeckCodes.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickTableLayout.h"
#include "shell/BlockWriter.h"

namespace trick {

uint8_t ReadByte(ByteReader& r) {
  uint8_t v = 0;
  r.ReadU8(v);
  return v;
}

int8_t ReadSignedByte(ByteReader& r) { return static_cast<int8_t>(ReadByte(r)); }

int16_t ReadWord(ByteReader& r) {
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

int32_t CodeCount(const RecordCodes& codes) {
  int32_t n = 0;
  while (n < static_cast<int32_t>(kRecordCodes) && codes[n] != 0) ++n;
  return n;
}

// Sharing `seen` between seats catches a card held twice at the table. After a refusal, marks
// already made stay, so `seen` must be discarded.
bool TakeSeatCards(const RecordCodes& codes, uint8_t tableCard, bool (&seen)[256], int32_t& cards) {
  const int32_t n = CodeCount(codes);
  // Codes 33, 0, 34 give n = 1, and the 34 at index 2 refuses the block.
  for (size_t k = static_cast<size_t>(n); k < kRecordCodes; ++k)
    if (codes[k] != 0) return false;
  for (int32_t k = 0; k < n; ++k) {
    if (!IsTrickCardCode(codes[k]) || seen[codes[k]]) return false;
    seen[codes[k]] = true;
  }
  cards = n;
  if (tableCard != 0) {
    if (!IsTrickCardCode(tableCard) || seen[tableCard]) return false;
    seen[tableCard] = true;
    ++cards;
  }
  return true;
}

void WriteTableStart(BlockWriter& w, size_t nextComputerOffset, uint8_t nextComputerIndex,
                     size_t moveSize, const TrickTableState<TrickSeatState>& fields) {
  w.Seek(nextComputerOffset);
  w.WriteU8(nextComputerIndex);
  // Zeros make the move kind 0, none pending. With offset 12 and 53 bytes, the dealer lands at 13
  // + 53 = 66.
  w.WriteZeros(moveSize);
  w.WriteU8(static_cast<uint8_t>(fields.dealer));
  w.WriteU8(static_cast<uint8_t>(fields.leader));
  w.WriteI16(fields.spare);
  w.WriteI16(fields.handNumber);
  w.WriteU8(static_cast<uint8_t>(fields.trickNumber));
  w.WriteU8(fields.nextCard < 0 ? 0xFF : static_cast<uint8_t>(fields.nextCard));
}

void WriteVoids(BlockWriter& w, const TrickSeatState& seat) {
  for (int32_t suit = kFirstSuit; suit <= kLastSuit; ++suit)
    w.WriteU8(static_cast<uint8_t>(seat.IsVoid(suit) ? 1 : 0));
}

void WriteSeatCards(BlockWriter& w, const TrickSeatState& seat, const RecordCodes& codes) {
  w.WriteU8(seat.played.code);
  // This filler byte keeps the spare word at block offset 10.
  w.WriteU8(0);
  w.WriteI16(seat.spare);
  w.WriteBytes(codes, kRecordCodes);
}

void ReadVoids(ByteReader& r, RecordVoids& voids) {
  for (uint8_t& v : voids) v = ReadByte(r);
}

void RestoreSeatCards(TrickSeatState& seat, const RecordCodes& codes, int32_t count,
                      const RecordVoids& voids, CardList& held) {
  seat.hand.Clear();
  for (int32_t k = 0; k < count && k < static_cast<int32_t>(kRecordCodes); ++k)
    seat.hand.InsertSorted(Card(codes[k]));
  // Old marks must go first, since the loop only sets voids.
  seat.ClearVoids();
  for (int32_t suit = kFirstSuit; suit <= kLastSuit; ++suit)
    if (voids[suit - 1]) seat.SetVoid(suit);
  for (Card c : seat.hand) held.Append(c);
  if (!seat.played.IsNull()) held.Append(seat.played);
}

bool IsWholeDeck(const uint8_t* codes) {
  return table::IsPackOnce(codes, static_cast<size_t>(kDeckSize), &IsTrickCardCode);
}

bool IsLegalSetUp(const uint8_t* moveBytes, bool tableSetUp) {
  // Skips the kind byte, so the check sees data byte 1 first.
  return !tableSetUp && IsSetUpData(moveBytes + 1);
}

}  // namespace trick
