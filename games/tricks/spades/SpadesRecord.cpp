/*
 * Turns a Spades table into the fixed-size record used for saved games and network moves, and
 * back. FillRecord writes the fields in order; ReadRaw takes the same bytes into a plain Raw, from
 * which CheckFields tests them and ReadRecord fills a table. The two checks, for a saved and for a
 * received record, share one format object; the received one also tests that the move is legal for
 * the seat to move. Writer and reader must change together.
 */
#include "games/tricks/spades/SpadesRecord.h"

#include <algorithm>
#include <cstdio>

#include "engine/ByteReader.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickRecordCheck.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/spades/SpadesRules.h"
#include "shell/BlockWriter.h"

namespace spades {
namespace {

using trick::CodeCount;
using trick::IsFlag;
using trick::kSeatCount;

constexpr size_t kCodes = trick::kRecordCodes;

// The seats' blocks, and Spades' own fields inside one: the bid, the
// tricks and the bags from byte 2, the score at 6.
constexpr size_t kSeatBid = 2, kSeatScore = 6;
constexpr trick::SeatBlocks kSeats{76, 30, 26};

// Every byte is read signed: -1 marks none.
struct RawSeat : trick::RawSeatStart<int8_t> {
  int8_t bid = 0, tricks = 0, bags = 0;
  int16_t score = 0;
};

// Holds the bytes as they stand in the record, so the ranges can be tested without a table.
struct Raw : trick::RawTableStart<int8_t> {
  int8_t personBid = 0;
  RawSeat seats[kSeatCount];
};

// The person-bid byte has no offset of its own: it is read where ReadTableStart stops, so it has
// to come directly after that call. Inside a seat the reader is moved by Seek instead.
Raw ReadRaw(const uint8_t* record) {
  Raw raw;
  ByteReader r(record, kRecordSize);
  trick::ReadTableStart(r, raw);
  raw.personBid = trick::ReadSignedByte(r);
  trick::ReadSeats(r, kSeats, raw.seats, [&r](size_t at, RawSeat& s) {
    r.Seek(at + kSeatBid);
    for (int8_t* field : {&s.bid, &s.tricks, &s.bags}) *field = trick::ReadSignedByte(r);
    r.Seek(at + kSeatScore);
    s.score = trick::ReadWord(r);
  });
  return raw;
}

int8_t BidByte(const SpadesSeat& s) {
  if (s.BidDoubleNil()) return static_cast<int8_t>(kDoubleNilMark);
  return static_cast<int8_t>(s.bid);
}

// The order of the writes is the layout. Position and kind take bytes 0 and 1, then come bid at 2,
// tricks at 3 and bags at 4; the zero at 5 brings the score to 6, where ReadRaw looks for it.
void WriteSeat(BlockWriter& w, const SpadesSeat& s) {
  for (int16_t field : {s.position, s.kind}) w.WriteI8(static_cast<int8_t>(field));
  w.WriteI8(BidByte(s));
  for (int16_t count : {s.tricks, s.bags}) w.WriteI8(static_cast<int8_t>(count));
  w.WriteU8(0);
  w.WriteI16(s.score);
  // Unused places stay 0, and cards beyond kCodes are left out.
  uint8_t codes[kCodes] = {};
  size_t n = 0;
  for (Card c : s.hand)
    if (n < kCodes) codes[n++] = c.code;
  trick::WriteSeatCards(w, s, codes);
  w.WriteU8(0);
  trick::WriteVoids(w, s);
}

bool CheckFields(const Raw& raw);
bool IsLegalMove(const SpadesTable& t, const RecordContents& contents);

// The cardSeen array is passed on from seat to seat, so a card can be recognised when it turns up
// a second time in another hand. The seat's card count comes back in cards.
bool CheckSeat(const RawSeat& s, bool (&cardSeen)[256], int32_t& cards) {
  if (!(IsBidValue(s.bid) || s.bid == kNoBid) || s.tricks < 0 || s.tricks > kTricksPerHand ||
      s.bags < 0 || s.bags >= kBagLimit)
    return false;
  if (!std::all_of(std::begin(s.voids), std::end(s.voids), IsFlag)) return false;
  // No card is on the table before its seat has bid.
  if (s.tableCard != 0 && s.bid == kNoBid) return false;
  return trick::TakeSeatCards(s.codes, s.tableCard, cardSeen, cards);
}

}  // namespace

// Bids are 0-13 or the Double Nil mark; a bid byte is read signed, so 100
// is the only mark that fits.
static_assert(kDoubleNilMark <= 127);

void FillRecord(const SpadesTable& t, int8_t nextComputerIndex, uint8_t* record) {
  BlockWriter w(record, kRecordSize);
  trick::WriteTableStart(w, trick::kNextComputerOffset, static_cast<uint8_t>(nextComputerIndex),
                         SpadesMove::kSize, t);
  // Written as exactly 0 or 1, because CheckFields accepts nothing else for this byte.
  w.WriteI8(static_cast<int8_t>(t.personBid ? 1 : 0));
  w.WriteU8(0);
  for (const SpadesSeat& s : t.seats) WriteSeat(w, s);
}

// Takes the fields as they are; the ranges are tested in CheckFields. What the record does not
// carry, such as the previous leader and the comment marks, is reset.
RecordContents ReadRecord(const uint8_t* record, SpadesTable& t) {
  const Raw raw = ReadRaw(record);
  RecordContents contents;
  trick::RestoreTableStart(raw, record + kMoveOffset, t, contents);
  t.nextCard = raw.deckIndex < 0 ? -1 : raw.deckIndex;
  t.personBid = raw.personBid;
  t.previousLeader = -1;
  CardList held;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    const RawSeat& r = raw.seats[i];
    SpadesSeat& s = t.seats[i];
    s.position = r.position;
    s.kind = r.kind;
    // Undoes BidByte: with the mark at 100, a byte of 100 gives doubleNil 1 and bid 0, a byte of 5
    // gives 0 and 5, and -1 stays -1, no bid.
    s.doubleNil = r.bid >= kDoubleNilMark ? 1 : 0;
    s.bid = static_cast<int16_t>(r.bid >= kDoubleNilMark ? r.bid - kDoubleNilMark : r.bid);
    s.tricks = r.tricks;
    s.bags = r.bags;
    s.score = r.score;
    s.spare = r.spare;
    // A code that is no card, such as the 0 of an empty place, becomes the null card.
    s.played = IsTrickCardCode(r.tableCard) ? Card(r.tableCard) : Card();
    s.ruffComment = 0;
    s.trickComment = 0;
    trick::RestoreSeatCards(s, r.codes, CodeCount(r.codes), r.voids, held);
  }
  // Has to wait until all four seats are read, because held is complete only then.
  t.PlaceLooseCards(held);
  return contents;
}

namespace {

constexpr trick::RecordFormat<Raw, SpadesTable, RecordContents> kFormat{kRecordSize, ReadRaw,
                                                                        CheckFields, ReadRecord};

}  // namespace

bool CheckRecord(const uint8_t* record, size_t size) { return kFormat.CheckSaved(record, size); }

// The seat whose move a record carries is the one to move in it.
bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat) {
  // Stays -1 when the record is turned down before the callback runs. Once it runs, seat names the
  // player to move even if the move then proves illegal.
  seat = -1;
  return kFormat.CheckReceived(record, size, [&seat](SpadesTable& t, const RecordContents& c) {
    seat = FindCurrentPlayer(t);
    // Set before IsLegalMove, which judges the move for the table's current player.
    t.current = static_cast<int16_t>(seat);
    return IsLegalMove(t, c);
  });
}

namespace {

bool CheckFields(const Raw& raw) {
  if (raw.nextComputer < kNoComputerIndex || raw.nextComputer > 9) return false;
  if (raw.dealer < 0 || raw.dealer >= kSeatCount || raw.leader < 0 || raw.leader >= kSeatCount)
    return false;
  if (raw.handNumber < 1 || raw.trickNumber < 0 || raw.trickNumber > kHandOver) return false;
  if (raw.deckIndex < -1 || raw.deckIndex >= trick::kDeckSize || !IsFlag(raw.personBid))
    return false;
  bool positionTaken[kSeatCount] = {};
  bool cardSeen[256] = {};
  int32_t cardsHeld = 0, tricksTaken = 0, onTable = 0;
  bool allBid = true;
  for (const RawSeat& s : raw.seats) {
    // The range is tested first, since the position is then used as an index. Four seats with four
    // different positions fill the whole table.
    if (s.position < 0 || s.position >= kSeatCount || positionTaken[s.position]) return false;
    positionTaken[s.position] = true;
    int32_t cards = 0;
    if (!CheckSeat(s, cardSeen, cards)) return false;
    allBid = allBid && s.bid != kNoBid;
    onTable += s.tableCard != 0 ? 1 : 0;
    tricksTaken += s.tricks;
    // Between the deal and the hand's end each seat holds its cards of the
    // tricks still to come.
    const bool playing = raw.deckIndex < 0 && raw.trickNumber >= 1 && raw.trickNumber <= kHandOver;
    if (playing && cards != kHandOver - raw.trickNumber) return false;
    cardsHeld += cards;
  }
  if (onTable > 0 && !allBid) return false;
  // In trick 5 the seats together must have taken 4 tricks.
  if (raw.trickNumber >= 1 && tricksTaken != raw.trickNumber - 1) return false;
  // The deck index counts down as cards are dealt. With 52 cards, an index of 51 means none are
  // held yet, and 31 means 20 are.
  if (raw.deckIndex >= 0 && cardsHeld != trick::kDeckSize - 1 - raw.deckIndex) return false;
  return true;
}

bool IsLegalDeal(const SpadesMove& move, const SpadesTable& t) {
  return t.trickNumber == 0 && t.nextCard == trick::kDeckSize - 1 && trick::IsWholeDeckDeal(move);
}

bool IsLegalMove(const SpadesTable& t, const RecordContents& contents) {
  const SpadesMove& move = contents.move;
  const SpadesSeat& s = t.seats[TrickTableState<SpadesSeat>::Clamp(t.current)];
  // Excludes kHandOver, though CheckFields lets that value through: a finished hand is a valid
  // state, but takes no bid or card.
  const bool playing = t.trickNumber >= 1 && t.trickNumber < kHandOver && !t.IsDealing();
  switch (move.Kind()) {
    case kMoveSetUp:
      return trick::IsLegalSetUp(move.bytes.data(), contents.nextComputerIndex != kNoComputerIndex);
    case kMoveDeal:
      return IsLegalDeal(move, t);
    case kMoveBid:
      return playing && !s.HasBid() && IsBidValue(move.Data(1));
    case kMovePlay:
      return playing && AllHaveBid(t) && s.played.IsNull() &&
             IsLegalPlay(t, t.current, Card(move.Data(1)), nullptr) != 0;
    default:
      return false;
  }
}

}  // namespace

int32_t EqualStates(const uint8_t* a, const uint8_t* b) {
  // Hands stay sorted, so their codes compare in order.
  return kFormat.Equal(a, b, [](const RawSeat& s, const RawSeat& u) {
    return s.bid == u.bid && s.tricks == u.tricks && s.bags == u.bags && s.score == u.score &&
           std::equal(std::begin(s.codes), std::end(s.codes), std::begin(u.codes));
  });
}

// A bid is printed as the number in the move, so a Double Nil shows its mark and not 0. A kind
// that is neither a table move nor a bid gives an empty text.
std::string DescribeMove(const SpadesMove& move, const SpadesTable& t) {
  const int16_t position = t.seats[TrickTableState<SpadesSeat>::Clamp(t.current)].position;
  std::string text;
  if (trick::DescribeTableMove(move, kMoveKinds, trick::PositionName(position), text)) return text;
  if (move.Kind() != kMoveBid) return "";
  char bid[64];
  std::snprintf(bid, sizeof bid, "BID: %s: %hd", trick::PositionName(position),
                static_cast<short>(move.Data(1)));
  return bid;
}

}  // namespace spades
