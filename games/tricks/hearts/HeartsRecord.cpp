/*
 * Turns a Hearts table into a fixed-size byte record and back, and decides whether a record can be
 * accepted. FillRecord writes the bytes, ReadRaw picks them into a plain Raw structure,
 * CheckFields tests that structure, and ReadRecord builds a table from it. The format object ties
 * these together for saved and received records and for comparison. A received record must also
 * carry a move that is legal on the table it describes. Writer and reader share no layout table,
 * so WriteSeat's order must stay in step with the offsets ReadRaw seeks to.
 */
#include "games/tricks/hearts/HeartsRecord.h"

#include <algorithm>
#include <cstdio>

#include "engine/ByteReader.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickRecordCheck.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/hearts/HeartsRules.h"
#include "shell/BlockWriter.h"

namespace hearts {
namespace {

using trick::IsFlag;
using trick::kSeatCount;

// A record's fields, read once: the table's, the options, whether a
// person has moved, and each seat's points and whether it has passed.
struct RawSeat : trick::RawSeatStart<uint8_t> {
  int16_t lastTrick = 0, hand = 0, total = 0;
  uint8_t passed = 0;
};
struct Raw : trick::RawTableStart<uint8_t> {
  // In the order FillRecord writes them: queenBreaks, heartsFirst, passAlternates, passLeft,
  // twoLeads.
  uint8_t options[5] = {};
  uint8_t personMoved = 0;
  RawSeat seats[kSeatCount];
};

constexpr size_t kCodes = trick::kRecordCodes;
constexpr int32_t kMaxTotal = 125;
// The seats' blocks (32 bytes from 80, the shown-out suits at 27), and
// the offsets of Hearts' own fields inside one: its points at 2, 4 and 6,
// whether it passed at 25.
constexpr trick::SeatBlocks kSeats{80, 32, 27};
// Counted from the start of a seat's block, so the total of seat 2 lies at 80 + 2 * 32 + 6 = 150.
constexpr size_t kSeatPoints = 2;
constexpr size_t kSeatPassed = 25;

// Copies bytes without judging them; the values may be out of range until CheckFields has passed
// them.
Raw ReadRaw(const uint8_t* record) {
  Raw raw;
  ByteReader r(record, kRecordSize);
  trick::ReadTableStart(r, raw);
  for (uint8_t& o : raw.options) o = trick::ReadByte(r);
  raw.personMoved = trick::ReadByte(r);
  trick::ReadSeats(r, kSeats, raw.seats, [&r](size_t at, RawSeat& s) {
    r.Seek(at + kSeatPoints);
    for (int16_t* points : {&s.lastTrick, &s.hand, &s.total}) *points = trick::ReadWord(r);
    r.Seek(at + kSeatPassed);
    s.passed = trick::ReadByte(r);
  });
  return raw;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Declared ahead because the format object below needs CheckFields, whose body comes after the
// functions it works with.
bool CheckFields(const Raw& raw);
bool IsLegalMove(const HeartsTable& t, const RecordContents& contents);
constexpr trick::RecordFormat<Raw, HeartsTable, RecordContents> kFormat{kRecordSize, ReadRaw,
                                                                        CheckFields, ReadRecord};

void WriteSeat(BlockWriter& w, const HeartsSeat& s) {
  // Position and kind take bytes 0 and 1, the three points 2 to 7, the cards 8 to 24, the passed
  // flag 25, and the shown-out suits start at 27. The zero bytes at 26 and 31 fill the block to
  // 32, so adding a field here shifts every later seat.
  for (int16_t field : {s.position, s.kind}) w.WriteU8(static_cast<uint8_t>(field));
  for (int16_t points : {s.lastTrickPoints, s.handPoints, s.total}) w.WriteI16(points);
  uint8_t codes[kCodes];
  PackHand(s, codes);
  trick::WriteSeatCards(w, s, codes);
  w.WriteU8(static_cast<uint8_t>(s.passed ? 1 : 0));
  w.WriteU8(0);
  trick::WriteVoids(w, s);
  w.WriteU8(0);
}

}  // namespace

// Hand cards come first and tray cards directly after them, with zeros in the unused places. A
// seat that has set three cards aside fills 0 to 9 from the hand and 10 to 12 from the tray, and
// ReadRecord relies on that order. Cards beyond the 13th are dropped.
void PackHand(const HeartsSeat& seat, uint8_t (&out)[13], Card leaveOut) {
  std::fill(std::begin(out), std::end(out), 0);
  size_t n = 0;
  for (Card c : seat.hand)
    if (c != leaveOut && n < kCodes) out[n++] = c.code;
  for (Card c : seat.tray)
    if (!c.IsNull() && n < kCodes) out[n++] = c.code;
}

void FillRecord(const HeartsTable& t, uint8_t nextComputerIndex, uint8_t* record) {
  BlockWriter w(record, kRecordSize);
  trick::WriteTableStart(w, kNextComputerOffset, nextComputerIndex, HeartsMove::kSize, t);
  // Any non-zero option is written as 1, because CheckFields refuses a flag other than 0 or 1.
  for (int32_t o : {t.options.queenBreaks, t.options.heartsFirst, t.options.passAlternates,
                    t.options.passLeft, t.options.twoLeads})
    w.WriteU8(static_cast<uint8_t>(o ? 1 : 0));
  w.WriteU8(static_cast<uint8_t>(t.personMoved ? 1 : 0));
  for (const HeartsSeat& s : t.seats) WriteSeat(w, s);
}

// Does no checking of its own, apart from reading an invalid table card as no card.
RecordContents ReadRecord(const uint8_t* record, HeartsTable& t) {
  const Raw raw = ReadRaw(record);
  RecordContents contents;
  trick::RestoreTableStart(raw, record + kMoveOffset, t, contents);
  // The byte cannot hold -1, so kAllDealt stands for it in the record.
  t.nextCard = raw.deckIndex == kAllDealt ? -1 : raw.deckIndex;
  t.options = {raw.options[0], raw.options[1], raw.options[2], raw.options[3], raw.options[4]};
  t.personMoved = raw.personMoved;
  // The pass direction is not recorded: it follows from the hand number.
  t.passDirection =
      t.options.passAlternates ? PassDirectionOfHand(t.handNumber) : int16_t{kPassLeft};
  // The record does not say who led the trick before, so no trick can be
  // taken back until another one is collected.
  t.previousLeader = -1;
  // Collects every card restored to a hand or tray, so that PlaceLooseCards can work out where the
  // rest belong once all seats are read.
  CardList held;
  // Needed before the loop, since how one seat's codes are split depends on all four seats.
  const bool allPassed = std::all_of(std::begin(raw.seats), std::end(raw.seats),
                                     [](const RawSeat& s) { return s.passed != 0; });
  for (int32_t i = 0; i < kSeatCount; ++i) {
    const RawSeat& r = raw.seats[i];
    HeartsSeat& s = t.seats[i];
    s.position = r.position;
    s.kind = r.kind;
    s.lastTrickPoints = r.lastTrick;
    s.handPoints = r.hand;
    s.total = r.total;
    s.spare = r.spare;
    s.passed = r.passed;
    s.played = IsTrickCardCode(r.tableCard) ? Card(r.tableCard) : Card();
    s.tray.fill(Card());
    s.moonTarget = -1;
    // A seat that passed before the others did keeps its three passed
    // cards (the last three codes) in its tray for the exchange.
    const int32_t n = trick::CodeCount(r.codes);
    // Once everyone has passed, the exchange is over and the last three codes are ordinary hand
    // cards.
    const bool keepsTray = s.passed && !allPassed && n == static_cast<int32_t>(kCodes);
    // With 13 codes and a kept tray, 10 go to the hand, and codes 10, 11 and 12 go to tray slots
    // 0, 1 and 2.
    const int32_t inHand = keepsTray ? n - kTraySlots : n;
    trick::RestoreSeatCards(s, r.codes, inHand, r.voids, held);
    for (int32_t k = inHand; k < n; ++k) {
      s.tray[static_cast<size_t>(k - inHand)] = Card(r.codes[k]);
      held.Append(Card(r.codes[k]));
    }
  }
  t.PlaceLooseCards(held);
  return contents;
}

bool CheckRecord(const uint8_t* record, size_t size) { return kFormat.CheckSaved(record, size); }

bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat) {
  // Stays -1 if the record is refused before the move is looked at.
  seat = -1;
  return kFormat.CheckReceived(record, size, [&seat](HeartsTable& t, const RecordContents& c) {
    // The record is judged for the seat that is due to act, so that seat is worked out before
    // IsLegalMove reads it.
    t.current = static_cast<int16_t>(FindCurrentPlayer(t));
    // The options come from the first machine still playing.
    seat = c.move.Kind() == kMoveSettings ? kFirstMachine : t.current;
    return IsLegalMove(t, c);
  });
}

// Before a seat has passed, its hand may be listed in a different order on each side: 5, 9, 0
// matches 9, 5, 0. After the pass the codes must agree place by place.
int32_t EqualStates(const uint8_t* a, const uint8_t* b) {
  return kFormat.Equal(a, b, [](const RawSeat& s, const RawSeat& u) {
    if (s.lastTrick != u.lastTrick || s.hand != u.hand || s.total != u.total ||
        s.passed != u.passed)
      return false;
    // A seat that passed has its tray's codes last, in the order passed.
    if (s.passed) return std::equal(std::begin(s.codes), std::end(s.codes), std::begin(u.codes));
    return std::all_of(std::begin(s.codes), std::end(s.codes), [&u](uint8_t code) {
      return std::find(std::begin(u.codes), std::end(u.codes), code) != std::end(u.codes);
    });
  });
}

std::string DescribeMove(const HeartsMove& move, const HeartsTable& t) {
  const char* who = PositionName(t.seats[TrickTableState<HeartsSeat>::Clamp(t.current)].position);
  std::string shared;
  // Moves common to the trick games are described by the shared code; only settings and passes are
  // left for this function. An unknown kind gives an empty text.
  if (trick::DescribeTableMove(move, kMoveKinds, who, shared)) return shared;
  auto data = [&move](size_t i) { return static_cast<short>(move.Data(i)); };
  auto card = [&move](size_t i) { return CardText(Card(move.Data(i))); };
  char text[160] = "";
  if (move.Kind() == kMoveSettings)
    std::snprintf(text, sizeof text,
                  "SETTINGS: queenBreaks = %hd, heartsFirst = %hd, passAlternates = %hd, "
                  "passLeft = %hd, twoLeads = %hd",
                  data(1), data(2), data(3), data(4), data(5));
  if (move.Kind() == kMovePass)
    std::snprintf(text, sizeof text, "PASS: %s: %s %s %s", who, card(1).c_str(), card(2).c_str(),
                  card(3).c_str());
  return text;
}

namespace {

// Tests single fields first, then what must hold across seats. The bytes are unsigned, so one
// upper bound is enough for dealer, leader and position.
bool CheckFields(const Raw& raw) {
  if (raw.nextComputer != kNoComputerIndex && raw.nextComputer > 9) return false;
  if (raw.dealer >= kSeatCount || raw.leader >= kSeatCount) return false;
  if (!InRange(raw.handNumber, 1, 1000) || raw.trickNumber > kHandOver) return false;
  if (raw.deckIndex != kAllDealt && raw.deckIndex >= trick::kDeckSize) return false;
  if (!std::all_of(std::begin(raw.options), std::end(raw.options), IsFlag) ||
      !IsFlag(raw.personMoved))
    return false;
  // With four seats and no position used twice, each position from 0 to 3 is taken exactly once.
  bool positionTaken[kSeatCount] = {};
  // Shared by all seats, so a card held by two of them is refused. It has 256 entries because any
  // byte can turn up as a code.
  bool cardSeen[256] = {};
  int32_t cardsHeld = 0;
  for (const RawSeat& s : raw.seats) {
    if (s.position >= kSeatCount || positionTaken[s.position]) return false;
    positionTaken[s.position] = true;
    if (!InRange(s.lastTrick, 0, kPointsPerHand) || !InRange(s.hand, 0, kPointsPerHand) ||
        !InRange(s.total, 0, kMaxTotal) || !IsFlag(s.passed))
      return false;
    if (!std::all_of(std::begin(s.voids), std::end(s.voids), IsFlag)) return false;
    // Counts the card on the table as well as those in hand: in trick 5 a seat must come to 14 - 5
    // = 9, whether or not it has played.
    int32_t cards = 0;
    if (!trick::TakeSeatCards(s.codes, s.tableCard, cardSeen, cards)) return false;
    // Between the deal and the hand's end each seat holds its cards of the
    // tricks still to come.
    if (raw.deckIndex == kAllDealt && raw.trickNumber >= 1 && raw.trickNumber <= kTricksPerHand &&
        cards != kHandOver - raw.trickNumber)
      return false;
    cardsHeld += cards;
  }
  // During a deal the index counts down from 51, so 51 means no card is out yet and 39 means 12
  // are held.
  if (raw.deckIndex != kAllDealt && cardsHeld != trick::kDeckSize - 1 - raw.deckIndex) return false;
  return true;
}

bool IsLegalDeal(const HeartsMove& move, const HeartsTable& t) {
  // Once a hand is under way its trick number is no longer 0, so a second deal is refused.
  return t.trickNumber == 0 && trick::IsWholeDeckDeal(move);
}

// Accepts cards from hand or tray, as ApplyPass does, so a user's half-made choice does not make
// his pass illegal.
bool IsLegalPass(const HeartsMove& move, const HeartsSeat& s) {
  Card cards[kTraySlots];
  for (size_t i = 0; i < static_cast<size_t>(kTraySlots); ++i) {
    cards[i] = Card(move.Data(1 + i));
    const bool inTray = std::find(s.tray.begin(), s.tray.end(), cards[i]) != s.tray.end();
    const bool held = s.hand.Contains(cards[i]) || inTray;
    if (cards[i].IsNull() || !held) return false;
  }
  // All three pairs are compared, since a card named twice would pass the test above each time.
  return cards[0] != cards[1] && cards[0] != cards[2] && cards[1] != cards[2];
}

bool IsLegalMove(const HeartsTable& t, const RecordContents& contents) {
  const HeartsMove& move = contents.move;
  const HeartsSeat& s = t.seats[TrickTableState<HeartsSeat>::Clamp(t.current)];
  // Passing and playing need a fully dealt hand that still has tricks to come.
  const bool dealt = t.trickNumber >= 1 && t.trickNumber <= kTricksPerHand && !t.IsDealing();
  switch (move.Kind()) {
    case kMoveSeedAI:
      return trick::IsLegalSetUp(move.bytes.data(), contents.nextComputerIndex != kNoComputerIndex);
    case kMoveSettings:
      // Each option must be 0 or 1, and options are accepted only before the first hand is dealt,
      // so the rules cannot change during play.
      for (size_t i = 1; i <= 5; ++i)
        if (move.Data(i) > 1) return false;
      return t.handNumber == 1 && t.trickNumber == 0;
    case kMoveDeal:
      return IsLegalDeal(move, t);
    case kMovePass:
      // Passing belongs to trick 1 and to a seat that has not passed yet, which refuses a repeated
      // pass.
      return dealt && t.trickNumber == 1 && !s.passed && IsLegalPass(move, s);
    case kMovePlay:
      // unused
      return dealt && AllPassed(t) && s.played.IsNull() &&
             IsLegalPlay(t, t.current, Card(move.Data(1)), nullptr) != 0;
    default:
      return false;
  }
}

}  // namespace

}  // namespace hearts
