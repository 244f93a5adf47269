// What the trick tables' state records share in reading and checking
// them: a record's bytes read one by one, the start of a four-seat record
// (the header, the next computer index, the pending move, the table's
// fields) and of each seat's block (its position, kind, table card, spare
// word, cards and shown-out suits), the checks of a seat's recorded
// cards, of a deal's 52 codes and of a set-up move, the checks and the
// comparison of whole records, and the trace texts of the moves every
// table makes alike (the set-up, the deal, a card played). Each game's
// record (HeartsRecord.h, SpadesRecord.h) lays out its own fields and
// checks its own rules with these.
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

// 0 the header (state number, sender, link), 12 the next computer index,
// 13 the pending move (53 bytes), 66 dealer, 67 leader, 68 spare word,
// 70 hand number, 72 trick number, 73 the deck's next card; the game's
// own fields follow.
constexpr size_t kHeaderSize = 12;
constexpr size_t kNextComputerOffset = 12;
constexpr size_t kMoveOffset = 13;
constexpr size_t kDealerOffset = 66;
using TableMove = TrickMove<53>;

// What the record says of a table (the game's own fields aside): the
// next computer index (`None`: not set up) and the pending move.
template <class Index, Index None>
struct RecordContents {
  Index nextComputerIndex = None;
  TableMove move;
};

// The table's fields of a record's start, each byte as the game reads it
// (`Byte` signed where -1 marks none).
template <class Byte>
struct RawTableStart {
  Byte nextComputer = 0;
  uint8_t moveKind = 0;
  Byte dealer = 0, leader = 0;
  int16_t spare = 0, handNumber = 0;
  Byte trickNumber = 0, deckIndex = 0;
};
// Reads them; the reader is left after the deck's next card.
template <class Byte>
void ReadTableStart(ByteReader& r, RawTableStart<Byte>& raw) {
  auto byte = [&r] { return static_cast<Byte>(ReadByte(r)); };
  r.Seek(kNextComputerOffset);
  raw.nextComputer = byte();
  raw.moveKind = ReadByte(r);
  r.Seek(kDealerOffset);
  raw.dealer = byte();
  raw.leader = byte();
  raw.spare = ReadWord(r);
  raw.handNumber = ReadWord(r);
  raw.trickNumber = byte();
  raw.deckIndex = byte();
}

// A seat block's fields every game has: 0 position, 1 kind, 8 table
// card, 10 spare word, 12 the codes, and the shown-out suits where the
// game puts them; bytes 2-7 are the game's.
constexpr size_t kSeatTableCard = 8;
constexpr size_t kSeatSpare = 10;
constexpr size_t kSeatCodes = 12;
template <class Byte>
struct RawSeatStart {
  Byte position = 0, kind = 0;
  uint8_t tableCard = 0;
  int16_t spare = 0;
  RecordCodes codes = {};
  RecordVoids voids = {};
};
template <class Byte>
void ReadSeatStart(ByteReader& r, size_t at, size_t voidsAt, RawSeatStart<Byte>& s) {
  r.Seek(at);
  s.position = static_cast<Byte>(ReadByte(r));
  s.kind = static_cast<Byte>(ReadByte(r));
  r.Seek(at + kSeatTableCard);
  s.tableCard = ReadByte(r);
  r.Seek(at + kSeatSpare);
  s.spare = ReadWord(r);
  r.Seek(at + kSeatCodes);
  for (uint8_t& c : s.codes) c = ReadByte(r);
  r.Seek(at + voidsAt);
  ReadVoids(r, s.voids);
}
// Where a record keeps its seats' blocks: the first block's offset, each
// block's size, and the offset of the shown-out suits inside one.
struct SeatBlocks {
  size_t first = 0;
  size_t size = 0;
  size_t voidsAt = 0;
};
// Reads every seat's block: the fields every game has, then the game's
// own through `readOwn(at, seat)` (`at` the block's offset).
template <class Seat, size_t N, class ReadOwn>
void ReadSeats(ByteReader& r, const SeatBlocks& blocks, Seat (&seats)[N], const ReadOwn& readOwn) {
  for (size_t i = 0; i < N; ++i) {
    const size_t at = blocks.first + blocks.size * i;
    ReadSeatStart(r, at, blocks.voidsAt, seats[i]);
    readOwn(at, seats[i]);
  }
}
// Writes a seat block's bytes 8-24: the table card, a 0, the spare word
// and the codes.
void WriteSeatCards(BlockWriter& w, const TrickSeatState& seat, const RecordCodes& codes);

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

// A game's record as the shared checks see it: its size, its reading
// once (`Raw`, with the field names SameTableFields and SameSeatFields
// read), the game's field checks and its reading into a table.
template <class Raw, class Table, class Contents>
struct RecordFormat {
  size_t size = 0;
  Raw (*readRaw)(const uint8_t* record) = nullptr;
  bool (*fields)(const Raw& raw) = nullptr;
  Contents (*readTable)(const uint8_t* record, Table& t) = nullptr;

  // See CheckSavedRecord.
  bool CheckSaved(const uint8_t* record, size_t n) const {
    return CheckSavedRecord<Raw>(record, n, size, readRaw, fields);
  }
  // See CheckReceivedRecord.
  template <class Legal>
  bool CheckReceived(const uint8_t* record, size_t n, const Legal& legal) const {
    return CheckReceivedRecord<Raw, Table, Contents>(record, n, size, readRaw, fields, readTable,
                                                     legal);
  }
  // 1 when two records hold the same game: the fields every game
  // compares, and each pair of seats alike by the game's `sameSeat`.
  template <class SameSeat>
  int32_t Equal(const uint8_t* a, const uint8_t* b, const SameSeat& sameSeat) const {
    const Raw x = readRaw(a), y = readRaw(b);
    if (!SameTableFields(x, y)) return 0;
    for (size_t i = 0; i < std::size(x.seats); ++i)
      if (!SameSeatFields(x.seats[i], y.seats[i]) || !sameSeat(x.seats[i], y.seats[i])) return 0;
    return 1;
  }
};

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
// The trace text of a move of the kinds every table makes ("NONE", the
// set-up, the deal, `who` playing a card) into `text`; false for the
// game's own kinds.
template <size_t N>
bool DescribeTableMove(const TrickMove<N>& move, const MoveKinds& kinds, const char* who,
                       std::string& text) {
  const uint8_t kind = move.Kind();
  if (kind == 0)
    text = "NONE";
  else if (kind == kinds.setUp)
    text = DescribeSetUp(move);
  else if (kind == kinds.deal)
    text = DescribeDeal(move);
  else if (kind == kinds.play)
    text = DescribePlay(who, move);
  else
    return false;
  return true;
}

}  // namespace trick
