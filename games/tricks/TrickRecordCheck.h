// What the trick tables' state records share in reading and checking
// them: a record's bytes read one by one, the checks of a seat's recorded
// cards, of a deal's 52 codes and of a set-up move, and the trace texts of
// the moves every table makes alike (the set-up, the deal, a card played).
// Each game's record (HeartsRecord.h, SpadesRecord.h) lays out its own
// fields and checks its own rules with these.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/ByteReader.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"
#include "games/tricks/TrickMove.h"
#include "games/tricks/TrickState.h"

class BlockWriter;

namespace trick {

// The number of card codes a seat's block holds (a full hand).
constexpr size_t kRecordCodes = 13;
using RecordCodes = uint8_t[kRecordCodes];

// The reader's next byte or little-endian word; 0 past the record's end.
uint8_t ReadByte(ByteReader& r);
int8_t ReadSignedByte(ByteReader& r);
int16_t ReadWord(ByteReader& r);

// A flag byte: 0 or 1.
inline bool IsFlag(uint8_t v) { return v <= 1; }

// --- What every four-seat record carries alike ---
// A seat's shown-out suits, one flag byte each for diamonds, clubs,
// hearts, spades.
using RecordVoids = uint8_t[4];
void WriteVoids(BlockWriter& w, const TrickSeatState& seat);
void ReadVoids(ByteReader& r, RecordVoids& voids);
// The seat's hand from the first `count` codes (in sort order) and its
// shown-out suits from `voids`; its hand and its table card (set before)
// join `held`.
void RestoreSeatCards(TrickSeatState& seat, const RecordCodes& codes, int32_t count,
                      const RecordVoids& voids, CardList& held);

// Writes the table's part of a record's start from the next computer
// index on: that index, an empty move of `moveSize` bytes, the dealer,
// the leader, the spare word, the hand number, the trick number and the
// deck's next card (0xFF all dealt); the game writes what follows.
void WriteTableStart(BlockWriter& w, size_t nextComputerOffset, uint8_t nextComputerIndex,
                     size_t moveSize, const TrickTableState<TrickSeatState>& fields);
template <class Table>
void WriteTableStart(BlockWriter& w, size_t nextComputerOffset, uint8_t nextComputerIndex,
                     size_t moveSize, const Table& t) {
  TrickTableState<TrickSeatState> fields;
  fields.dealer = t.dealer;
  fields.leader = t.leader;
  fields.spare = t.spare;
  fields.handNumber = t.handNumber;
  fields.trickNumber = t.trickNumber;
  fields.nextCard = t.nextCard;
  WriteTableStart(w, nextComputerOffset, nextComputerIndex, moveSize, fields);
}
// The table's fields of a record read once (`raw`): the dealer, the
// leader, the spare word, the hand and trick numbers; the pending move and
// the next computer index into `contents`.
template <class Raw, class Table, class Contents>
void RestoreTableStart(const Raw& raw, const uint8_t* move, Table& t, Contents& contents) {
  contents.nextComputerIndex = raw.nextComputer;
  contents.move = decltype(contents.move)::FromBytes(move);
  t.dealer = raw.dealer;
  t.leader = raw.leader;
  t.spare = raw.spare;
  t.handNumber = raw.handNumber;
  t.trickNumber = raw.trickNumber;
}

// The fields two records of one game must hold alike, whatever else the
// game compares: the table's (the next computer index, the dealer, the
// leader, the spare word, the hand and trick numbers, the deck index) and
// each seat's (its position, kind, table card, spare word and shown-out
// suits). `Raw` is the game's record read once, with those field names.
template <class Raw>
bool SameTableFields(const Raw& x, const Raw& y) {
  return x.nextComputer == y.nextComputer && x.dealer == y.dealer && x.leader == y.leader &&
         x.spare == y.spare && x.handNumber == y.handNumber && x.trickNumber == y.trickNumber &&
         x.deckIndex == y.deckIndex;
}
template <class RawSeat>
bool SameSeatFields(const RawSeat& s, const RawSeat& u) {
  return s.position == u.position && s.kind == u.kind && s.tableCard == u.tableCard &&
         s.spare == u.spare &&
         std::equal(std::begin(s.voids), std::end(s.voids), std::begin(u.voids));
}

bool IsSeatKind(uint8_t kind);  // TrickSetupDialog.h

// A saved game's record: `expected` bytes, read once by `readRaw`,
// passing the game's field checks `fields`, no move pending.
template <class Raw, class ReadRaw, class Fields>
bool CheckSavedRecord(const uint8_t* record, size_t size, size_t expected, const ReadRaw& readRaw,
                      const Fields& fields) {
  if (!record || size != expected) return false;
  const Raw raw = readRaw(record);
  return raw.moveKind == 0 && fields(raw);
}
// A record from another machine: `expected` bytes passing the game's field
// checks, every seat kind a person's or a computer's (IsSeatKind), and a
// pending move that `legal` allows on the record's table (read by
// `readTable` from a fresh deck order).
template <class Raw, class Table, class Contents, class ReadRaw, class Fields, class ReadTable,
          class Legal>
bool CheckReceivedRecord(const uint8_t* record, size_t size, size_t expected,
                         const ReadRaw& readRaw, const Fields& fields, const ReadTable& readTable,
                         const Legal& legal) {
  if (!record || size != expected) return false;
  const Raw raw = readRaw(record);
  if (!fields(raw)) return false;
  for (const auto& s : raw.seats)
    if (!IsSeatKind(static_cast<uint8_t>(s.kind))) return false;
  Table t;
  t.deck = FreshDeckOrder();
  const Contents contents = readTable(record, t);
  return contents.move.Kind() == 0 || legal(t, contents);
}

// The codes of a seat's block up to the first 0.
int32_t CodeCount(const RecordCodes& codes);

// A seat's recorded cards: its codes (card codes up to the first 0, only
// 0s after it) and its table card (0 none), each a card that nothing seen
// before holds; marks them in `seen` and sets `cards` to their number.
bool TakeSeatCards(const RecordCodes& codes, uint8_t tableCard, bool (&seen)[256], int32_t& cards);

// 52 codes, each a card exactly once.
bool IsWholeDeck(const uint8_t* codes);

// A deal move: its data bytes 1-52 are the whole deck.
template <size_t N>
bool IsWholeDeckDeal(const TrickMove<N>& move) {
  static_assert(N > static_cast<size_t>(kDeckSize));
  return IsWholeDeck(move.bytes.data() + 1);
}

// A set-up move may come only while the table is not set up; its data
// bytes 1-13 must be set-up data (IsSetUpData).
bool IsLegalSetUp(const uint8_t* moveBytes, bool tableSetUp);

// The trace texts of the moves the tables share: "SEEDAI: seed = 5" (the
// next computer index of a set-up), "DEAL: card1 = 33, ..." (the first
// four codes), "PLAY: SOUTH: QS" (`who` plays data byte 1).
template <size_t N>
std::string DescribeSetUp(const TrickMove<N>& move) {
  char text[48];
  std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", static_cast<short>(move.Data(13)));
  return text;
}
template <size_t N>
std::string DescribeDeal(const TrickMove<N>& move) {
  char text[96];
  std::snprintf(text, sizeof text, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                static_cast<short>(move.Data(1)), static_cast<short>(move.Data(2)),
                static_cast<short>(move.Data(3)), static_cast<short>(move.Data(4)));
  return text;
}
template <size_t N>
std::string DescribePlay(const char* who, const TrickMove<N>& move) {
  return std::string("PLAY: ") + who + ": " + CardText(Card(move.Data(1)));
}

}  // namespace trick
