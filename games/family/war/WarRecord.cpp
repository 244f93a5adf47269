/*
 * Converts the War table to and from a saved block of fixed size and layout. Writing fills a
 * zeroed block field by field; reading parses into a scratch table, notes the first fault and lets
 * nothing reach the live table unless the whole block passes. CheckRecord and ReadRecord share the
 * same parser, so a block that passes the check is also accepted by the read. The reader and the
 * writer must follow the same offsets and field order.
 */
#include "games/family/war/WarRecord.h"

#include <algorithm>
#include <cstring>


#include "engine/ByteReader.h"
#include "games/family/war/WarRules.h"
#include "shell/BlockWriter.h"

namespace war {
namespace {

constexpr size_t kMarks = 12;
constexpr size_t kPreGame = 66;
constexpr size_t kReservedFlag = 70;
constexpr size_t kDeckCodes = 74;
// The 52 deck codes from 74 end here. Such adjoining fields are written in one run without a new
// seek, so changing the size of one moves those behind it.
constexpr size_t kNextCard = 126;
constexpr size_t kPlayerRecords = 128;
// One byte each for index, computer mark and card in play, two for spare and 52 pile codes make
// 57; the last byte stays zero. Two records from 128 end at 244, where the turn index begins.
constexpr size_t kPlayerRecordSize = 58;
constexpr size_t kTurnIndex = 244;
constexpr size_t kBattleCodes = 248;
constexpr size_t kBattleX = 300;
constexpr size_t kBattleY = 404;
constexpr size_t kBattleRecord = 508;
constexpr size_t kTankFlags = 564;
constexpr size_t kTankHeights = 588;
constexpr size_t kPlayed = 600;
constexpr size_t kWinning = 636;

constexpr int16_t kLowestCardY = -128;
// The limits for tanks that have driven forward: a top tank lies between its home and 70, a bottom
// tank between 200 and its home.
constexpr int16_t kTopRowLowest = 70;
constexpr int16_t kBottomRowHighest = 200;

// Keeps the low eight bits as a signed value: 300 becomes 44 and 255 becomes -1.
int16_t LowByte(int32_t v) { return static_cast<int16_t>(static_cast<int8_t>(v & 0xFF)); }

// The saved order of the six tanks: players[0]'s row, then players[1]'s.
int32_t SavedTankSide(int32_t i) { return SideOfSeat(i / kRowTanks); }

void WriteSlot(BlockWriter& w, const PlaySlot& s) {
  // The two zero bytes fill up to the four-byte flag, making a slot 16 bytes long; ReadSlot skips
  // them with an unused read.
  w.WriteI16(s.x), w.WriteI16(s.y), w.WriteI16(s.rank), w.WriteZeros(2);
  w.WriteI32(s.inWar), w.WriteI16(s.count), w.WriteI16(s.repeat);
}

void WriteBattleRecord(BlockWriter& w, const BattleRecord& r) {
  for (int16_t v : {r.battles, r.topWins, r.bottomWins, r.wars, r.topWars, r.bottomWars,
                    r.lastResult})
    w.WriteI16(v);
  w.WriteZeros(2), w.WriteI32(r.inWar), w.WriteI16(r.warDepth), w.WriteZeros(2);
  WriteSlot(w, r.top);
  WriteSlot(w, r.bottom);
}

// A reader that keeps the first fault it meets.
struct Reader {
  ByteReader r;
  RecordFault fault = RecordFault::kNone;

  Reader(const uint8_t* b, size_t n) : r(b, n) {}
  void At(size_t p) { r.Seek(p); }
  uint8_t U8() {
    // Starting from 0 makes a read that delivers nothing yield 0, so parsing can run on and Parse
    // asks for the failure at the end.
    uint8_t v = 0;
    r.ReadU8(v);
    return v;
  }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  int16_t I16() {
    int16_t v = 0;
    r.ReadI16(v);
    return v;
  }
  int32_t I32() {
    uint32_t v = 0;
    r.ReadU32(v);
    return static_cast<int32_t>(v);
  }
  void Fail(RecordFault f) {
    if (fault == RecordFault::kNone) fault = f;
  }
  int32_t Flag() {
    const int32_t v = I32();
    if (v != 0 && v != 1) Fail(RecordFault::kFlags);
    return v;
  }
  // An out-of-range value is noted but still returned; it does no harm because Parse then refuses
  // the whole table.
  int16_t Count(int16_t low, int16_t high) {
    const int16_t v = I16();
    if (v < low || v > high) Fail(RecordFault::kCounts);
    return v;
  }
  // A list of card codes ended by the first 0; no code may follow it.
  void Codes(size_t n, std::vector<Card>& out) {
    // All n bytes are read in any case. Two codes followed by zeros are a list of two, but a code
    // after a zero is a fault, as is a byte that is no card.
    bool ended = false;
    for (size_t i = 0; i < n; ++i) {
      const Card c = U8();
      if (c == 0) {
        ended = true;
      } else if (ended || !IsCard(c)) {
        Fail(RecordFault::kCardCode);
      } else {
        out.push_back(c);
      }
    }
  }
};

PlaySlot ReadSlot(Reader& in) {
  PlaySlot s;
  s.x = in.I16(), s.y = in.I16(), s.rank = in.I16();
  in.I16();
  // Rank 0 stands for a slot without a card; otherwise the ranks run from 2 to 14.
  if (s.rank != 0 && (s.rank < 2 || s.rank > 14)) in.Fail(RecordFault::kCounts);
  s.inWar = in.Flag();
  s.count = in.Count(0, 4);
  s.repeat = in.Count(0, 1);
  return s;
}

BattleRecord ReadBattleRecord(Reader& in) {
  BattleRecord r;
  for (int16_t* v : {&r.battles, &r.topWins, &r.bottomWins, &r.wars, &r.topWars, &r.bottomWars})
    *v = in.Count(0, INT16_MAX);
  r.lastResult = in.Count(-1, 1);
  in.I16();
  r.inWar = in.Flag();
  r.warDepth = in.Count(0, kDeckSize / 4);
  in.I16();
  r.top = ReadSlot(in);
  r.bottom = ReadSlot(in);
  return r;
}

void ReadPlayer(Reader& in, int32_t seat, WarPlayerState& p) {
  in.At(kPlayerRecords + kPlayerRecordSize * static_cast<size_t>(seat));
  p.index = in.U8();
  // The stored index must be the side that belongs to this seat, since the tank rows and piles are
  // found through it.
  if (p.index != SideOfSeat(seat)) in.Fail(RecordFault::kPlayers);
  const uint8_t computer = in.U8();
  if (computer > 1) in.Fail(RecordFault::kFlags);
  p.isComputer = computer;
  p.spare = LowByte(in.I16());
  p.cardInPlay = in.U8();
  if (p.cardInPlay != 0 && !IsCard(p.cardInPlay)) in.Fail(RecordFault::kCardCode);
  // Codes appends, so the pile has to be emptied first.
  p.pile.clear();
  in.Codes(kDeckSize, p.pile);
}

void ReadBattlePile(Reader& in, WarTable& t) {
  std::vector<Card> codes;
  in.At(kBattleCodes);
  in.Codes(kDeckSize, codes);
  t.battlePile.clear();
  for (size_t i = 0; i < codes.size(); ++i) {
    TableCard c;
    c.card = codes[i];
    // Codes, x and y lie in three separate lists, hence the two seeks per card: the card at index
    // 3 has its x at 306 and its y at 410.
    in.At(kBattleX + 2 * i);
    c.x = in.I16();
    in.At(kBattleY + 2 * i);
    c.y = in.I16();
    if (c.x < 0 || c.x >= 640 || c.y < kLowestCardY || c.y >= 480) in.Fail(RecordFault::kCounts);
    t.battlePile.push_back(c);
  }
}

void ReadTanks(Reader& in, WarTable& t) {
  in.At(kTankFlags);
  for (int32_t i = 0; i < 2 * kRowTanks; ++i)
    t.Side(SavedTankSide(i)).tanks.destroyed[static_cast<size_t>(i % kRowTanks)] = in.Flag();
  in.At(kTankHeights);
  for (int32_t i = 0; i < 2 * kRowTanks; ++i) {
    const int32_t side = SavedTankSide(i);
    const int16_t y = in.I16();
    const int16_t home = TankHome(TankSlot(side, i % kRowTanks)).y;
    // Tanks only move towards the middle, so home is the lower limit of y for the top row and the
    // upper limit for the bottom row.
    const bool ok = side == kTopSide ? (y >= home && y <= kTopRowLowest)
                                     : (y >= kBottomRowHighest && y <= home);
    if (!ok) in.Fail(RecordFault::kTanks);
    t.Side(side).tanks.y[static_cast<size_t>(i % kRowTanks)] = y;
  }
}

// Every card of the deck order once.
bool DeckIsWhole(const WarTable& t) {
  bool seen[256] = {};
  for (Card c : t.deck) {
    // The code is tested before it is marked, and seen has a place for any byte value.
    if (!IsCard(c) || seen[c]) return false;
    seen[c] = true;
  }
  return true;
}

// The piles and the table together hold each card once, and all 52.
RecordFault CheckCards(const WarTable& t) {
  bool seen[256] = {};
  int32_t n = 0;
  // Card codes were already tested when the lists were read. A player's cardInPlay is not counted,
  // so the piles and the table alone must make up the 52.
  auto take = [&](Card c) {
    if (seen[c]) return false;
    seen[c] = true;
    ++n;
    return true;
  };
  for (const WarPlayerState& p : t.players)
    for (Card c : p.pile)
      if (!take(c)) return RecordFault::kDuplicateCard;
  for (const TableCard& c : t.battlePile)
    if (!take(c.card)) return RecordFault::kDuplicateCard;
  if (n != kDeckSize) return RecordFault::kCardCount;
  return RecordFault::kNone;
}

// The cards on the table as a restored game shows them: those in the two
// face-up rows face up, the war's face-down rows face down, each war card
// keeping its place by its column.
void MarkTableCards(WarTable& t) {
  for (TableCard& c : t.battlePile) {
    // The block stores neither of these marks, so both are worked out from the position: a card at
    // x 215, y 10 lies face down in column 2, while one at y 100 is face up and gets slot 0.
    c.faceUp = c.y > 20 && c.y < 337;
    c.warSlot = 0;
    if (!c.faceUp) c.warSlot = c.x >= 270 ? 3 : c.x >= 210 ? 2 : 1;
  }
}

RecordFault Parse(const uint8_t* block, size_t size, WarTable& t, int32_t& winning) {
  if (!block || size != kRecordSize) return RecordFault::kSize;
  Reader in(block, size);
  in.At(kPreGame);
  t.preGame = in.I8();
  if (t.preGame != 0 && t.preGame != 1) in.Fail(RecordFault::kFlags);
  t.reservedA = in.I8();
  t.reservedB = in.I8();
  in.At(kReservedFlag);
  t.reservedFlag = in.I16();
  t.reservedC = in.I16();
  in.At(kDeckCodes);
  // Taken over untested; DeckIsWhole then looks for codes that are no card and for duplicates.
  for (Card& c : t.deck) c = in.U8();
  if (!DeckIsWhole(t)) in.Fail(RecordFault::kDeck);
  in.At(kNextCard);
  t.nextCard = in.I8();
  if (t.nextCard < -1 || t.nextCard >= kDeckSize) in.Fail(RecordFault::kCounts);
  for (int32_t seat = 0; seat < kSeats; ++seat) ReadPlayer(in, seat, t.Seat(seat));
  in.At(kTurnIndex);
  const int32_t turn = in.I32();
  if (turn != 0 && turn != 1) in.Fail(RecordFault::kTurn);
  t.turnIndex = static_cast<int16_t>(turn);
  ReadBattlePile(in, t);
  in.At(kBattleRecord);
  t.record = ReadBattleRecord(in);
  ReadTanks(in, t);
  in.At(kPlayed);
  t.topPlayed = in.Flag();
  t.bottomPlayed = in.Flag();
  t.Side(kTopSide).tanks.tanksLeft = in.Count(0, 9);
  t.Side(kBottomSide).tanks.tanksLeft = in.Count(0, 9);
  for (WarPlayerState& p : t.players) p.warCount = in.Count(0, kMaxWarCards);
  t.warCards = in.Count(0, kMaxWarCards);
  t.dealCount = in.Count(0, kDeckSize);
  t.warFaceDown = in.Flag();
  t.roundOver = in.Flag();
  t.tiedGame = in.Flag();
  t.topStreak = in.Count(0, INT16_MAX);
  t.bottomStreak = in.Count(0, INT16_MAX);
  in.At(kWinning);
  winning = in.I8();
  if (winning < 0 || winning > 2) in.Fail(RecordFault::kOption);
  // Asked before the noted fault, because a failed read supplies zeros that may have caused that
  // fault. The cards are counted last, when the single fields are known to be good.
  if (in.r.Failed()) return RecordFault::kSize;
  if (in.fault != RecordFault::kNone) return in.fault;
  // A finished or tied game has no turn to resume and is refused.
  if (t.roundOver || t.tiedGame) return RecordFault::kOver;
  return CheckCards(t);
}

}  // namespace

void WriteRecord(const WarTable& t, int32_t winning, uint8_t* block) {
  // The zeros serve as padding and also end the code lists, which Codes relies on for a pile of
  // fewer than 52 cards. The block must have room for kRecordSize bytes.
  std::memset(block, 0, kRecordSize);
  BlockWriter w(block, kRecordSize);
  w.Seek(kMarks), w.WriteU8(255), w.WriteU8(255);
  w.Seek(kPreGame);
  w.WriteI8(static_cast<int8_t>(t.preGame));
  w.WriteI8(static_cast<int8_t>(t.reservedA));
  w.WriteI8(static_cast<int8_t>(t.reservedB));
  w.Seek(kReservedFlag);
  w.WriteI16(LowByte(t.reservedFlag));
  w.WriteI16(LowByte(t.reservedC));
  w.WriteBytes(t.deck.data(), kDeckSize);
  w.WriteI8(static_cast<int8_t>(t.nextCard));
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const WarPlayerState& p = t.Seat(seat);
    w.Seek(kPlayerRecords + kPlayerRecordSize * static_cast<size_t>(seat));
    w.WriteU8(static_cast<uint8_t>(p.index));
    w.WriteU8(static_cast<uint8_t>(p.isComputer ? 1 : 0));
    w.WriteI16(LowByte(p.spare));
    w.WriteU8(p.cardInPlay);
    for (size_t i = 0; i < p.pile.size() && i < kDeckSize; ++i) w.WriteU8(p.pile[i]);
  }
  w.Seek(kTurnIndex);
  w.WriteI32(LowByte(t.turnIndex));
  const size_t n = std::min<size_t>(t.battlePile.size(), kDeckSize);
  for (size_t i = 0; i < n; ++i) {
    const TableCard& c = t.battlePile[i];
    w.Seek(kBattleCodes + i), w.WriteU8(c.card);
    w.Seek(kBattleX + 2 * i), w.WriteI16(c.x);
    w.Seek(kBattleY + 2 * i), w.WriteI16(c.y);
  }
  w.Seek(kBattleRecord);
  WriteBattleRecord(w, t.record);
  w.Seek(kTankFlags);
  for (int32_t i = 0; i < 2 * kRowTanks; ++i)
    w.WriteI32(t.Side(SavedTankSide(i)).tanks.destroyed[static_cast<size_t>(i % kRowTanks)]);
  for (int32_t i = 0; i < 2 * kRowTanks; ++i)
    w.WriteI16(t.Side(SavedTankSide(i)).tanks.y[static_cast<size_t>(i % kRowTanks)]);
  // Follows the tank heights directly at 600; from here the fields run on without a gap to the
  // game length at 636, in the order Parse reads them.
  w.WriteI32(t.topPlayed), w.WriteI32(t.bottomPlayed);
  w.WriteI16(t.Side(kTopSide).tanks.tanksLeft), w.WriteI16(t.Side(kBottomSide).tanks.tanksLeft);
  w.WriteI16(t.Seat(0).warCount), w.WriteI16(t.Seat(1).warCount);
  w.WriteI16(t.warCards), w.WriteI16(t.dealCount);
  w.WriteI32(t.warFaceDown), w.WriteI32(t.roundOver), w.WriteI32(t.tiedGame);
  w.WriteI16(t.topStreak), w.WriteI16(t.bottomStreak);
  w.WriteI8(static_cast<int8_t>(winning));
}

RecordFault CheckRecord(const uint8_t* block, size_t size) {
  WarTable scratch;
  int32_t winning = 0;
  return Parse(block, size, scratch, winning);
}

bool ReadRecord(const uint8_t* block, size_t size, WarTable& t, int32_t& winning) {
  WarTable scratch;
  int32_t saved = 0;
  if (Parse(block, size, scratch, saved) != RecordFault::kNone) return false;
  MarkTableCards(scratch);
  scratch.tanksPerSide = TanksPerSide(saved);
  // What the block does not carry stays with the live table.
  scratch.craters = 0;
  scratch.computerHasPlayed = 1;
  scratch.endedByCap = 0;
  // The turn marks are not stored but follow from turnIndex: just the current seat has its turn.
  for (int32_t seat = 0; seat < kSeats; ++seat) scratch.Seat(seat).myTurn = seat == scratch.turnIndex;
  scratch.queue.Clear();
  scratch.topWon = t.topWon;
  // Who is a computer depends on the characters now seated, so the live marks are saved before the
  // assignment overwrites them and put back after it.
  const int32_t keepComputer[kSeats] = {t.Seat(0).isComputer, t.Seat(1).isComputer};
  t = scratch;
  for (int32_t seat = 0; seat < kSeats; ++seat) t.Seat(seat).isComputer = static_cast<int16_t>(keepComputer[seat]);
  winning = saved;
  return true;
}

}  // namespace war
