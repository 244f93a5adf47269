/*
 * Turns a Gin table into a fixed-size byte record and back, and decides whether a record may be
 * used at all. Only the deck holds card codes; the pile, the hands and the passed upcards are
 * positions in that deck, so it has to be known before they mean anything. CheckRecord is the
 * gate: ReadRecord runs it before touching the table, and CheckReceivedRecord adds the test of the
 * move on a scratch table rebuilt from the same record. The writer and the readers share one byte
 * layout, so a change to a field must be made in filling, checking, reading and, where it counts,
 * comparing.
 */
#include "games/cribgin/gin/GinRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/ByteReader.h"
#include "games/cribgin/PlayingCard.h"
#include "shell/BlockWriter.h"

namespace gin {

namespace {

constexpr size_t kCardsInSeat = 14;
constexpr size_t kActedInSeat = 6;
constexpr size_t kPassedInSeat = 7;
constexpr int32_t kMaxMatchGames = 99;

size_t SeatAt(int32_t seat) { return kSeatOffset + kSeatSize * static_cast<size_t>(seat); }

int32_t DeckIndex(const GinTableState& t, Card c) { return c.IsNull() ? -1 : t.deck.IndexOf(c); }

// A negative index, such as DeckIndex gives for a null card, becomes 255, the mark of an empty
// place.
uint8_t IndexByte(int32_t index) { return index < 0 ? kNone : static_cast<uint8_t>(index); }

int16_t I16(const uint8_t* at) {
  ByteReader r(at, 2);
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

bool DeckAbsent(const uint8_t* r) {
  for (size_t i = 0; i < kDeckSize; ++i)
    if (r[kDeckOffset + i] != kNone) return false;
  return true;
}

// The record's deck index byte as the stock's top (-1 all dealt), or -2
// when the record has no deck.
int32_t ReadNextCard(const uint8_t* r) {
  const uint8_t b = r[kDeckIndexOffset];
  // 255 in the index byte means "all dealt" only when there are deck codes, so the codes are
  // looked at before the byte is interpreted.
  if (b == kNoDeck || DeckAbsent(r)) return -2;
  return b == kAllDealt ? -1 : b;
}

// The deck indexes of a list of `count` bytes: up to the first 255, each
// below 52, with nothing but 255 after it. False otherwise.
bool ReadIndexList(const uint8_t* at, size_t count, std::vector<int32_t>& out) {
  // 7, 30, 255, 255 gives {7, 30}; 7, 255, 30 fails because a card follows the end mark. Indexes
  // accepted before a failure stay in `out`.
  bool ended = false;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t b = at[i];
    if (b == kNone) {
      ended = true;
      continue;
    }
    if (ended || b >= kDeckSize) return false;
    out.push_back(b);
  }
  return true;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool CheckOptions(const uint8_t* r) {
  // Signed, so that a byte of 255 reads as -1, no upcard. A rank of 0 is refused, since ranks
  // start at 1.
  const int32_t rank = static_cast<int8_t>(r[180]), suit = static_cast<int8_t>(r[181]);
  return (rank == -1 || InRange(rank, 1, kRanks)) && InRange(suit, -1, kSuits - 1) &&
         InRange(r[kGameTypeOffset], kGinRummy, kOklahomaGin) &&
         InRange(r[183], kGamesMatch, kPointsMatch) && InRange(r[184], 1, kMaxMatchGames) &&
         I16(r + 186) > 0 && r[kManualSortOffset] <= 1 && r[189] <= 1;
}

// The passed upcard is stored as index + 1, so its limit is 52 and not 51: 0 is none and 52 is the
// last card of the deck.
bool CheckSeat(const uint8_t* s) {
  return s[0] <= 1 && I16(s + 2) >= 0 && I16(s + 4) >= 0 && s[kActedInSeat] <= 1 &&
         s[kPassedInSeat] <= kDeckSize && I16(s + 12) >= 0;
}

// The hands' sizes a phase allows (phase 0: any up to eleven, while dealing).
bool HandSizesFit(int32_t phase, int32_t current, size_t a, size_t b) {
  // The sizes are judged from the current seat's side: with `current` 1, hands of 10 and 11 fit a
  // discard phase, while 11 and 10 do not.
  const size_t mine = current == 0 ? a : b, theirs = current == 0 ? b : a;
  switch (phase) {
    case kUpcard:
    case kDraw:
      return mine == kHandSize && theirs == kHandSize;
    case kUpcardDiscard:
    case kDiscard:
      // Eleven until the discard lands, ten once it has.
      return (mine == kFullHand || mine == kHandSize) && theirs == kHandSize;
    default:
      return true;
  }
}

}  // namespace

// --- Filling -----------------------------------------------------------------------

void FillRecord(const GinTableState& t, uint8_t* record) {
  // Clearing first leaves the bytes skipped below at 0. It starts at the phase, so a header and
  // move already in the buffer survive.
  std::memset(record + kPhaseOffset, 0, kRecordSize - kPhaseOffset);
  BlockWriter w(record, kRecordSize);
  // Anything but a full deck counts as no deck. Positions would then mean nothing, so the pile,
  // the hands and the passed upcards are all written as absent.
  const bool hasDeck = t.deck.Size() == kDeckSize;
  w.Seek(kPhaseOffset);
  w.WriteU8(static_cast<uint8_t>(t.phase));
  w.WriteU8(static_cast<uint8_t>(t.drawAllowed ? 1 : 0));
  w.WriteU8(static_cast<uint8_t>(t.current));
  w.WriteU8(static_cast<uint8_t>(t.dealer));
  // `nextCard` is the top of the stock, which runs from position 0 up to it: 30 means 31 cards
  // left, and a negative value means none.
  w.WriteU8(!hasDeck ? kNoDeck : t.nextCard < 0 ? kAllDealt : static_cast<uint8_t>(t.nextCard));
  for (int32_t i = 0; i < kDeckSize; ++i) w.WriteU8(hasDeck ? t.deck.At(i).code : kNone);
  for (int32_t i = 0; i < kDeckSize; ++i)
    w.WriteU8(hasDeck && i < t.discard.Size() ? IndexByte(DeckIndex(t, t.discard.At(i))) : kNone);
  w.WriteU8(hasDeck ? IndexByte(DeckIndex(t, t.DiscardTop())) : kNone);
  w.WriteI8(static_cast<int8_t>(t.upcardRank));
  w.WriteI8(static_cast<int8_t>(t.upcardSuit));
  w.WriteU8(static_cast<uint8_t>(t.options.gameType));
  w.WriteU8(static_cast<uint8_t>(t.options.matchKind));
  w.WriteU8(static_cast<uint8_t>(t.options.matchGames));
  // Clamped because a plain cast would wrap a count of 256 to 0.
  w.WriteU8(static_cast<uint8_t>(std::clamp(t.turnCount, 0, 255)));
  w.WriteI16(static_cast<int16_t>(t.options.matchPoints));
  w.WriteU8(static_cast<uint8_t>(t.options.manualSort ? 1 : 0));
  w.WriteU8(static_cast<uint8_t>(t.turnToggle ? 1 : 0));
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const GinSeat& s = t.seats[seat];
    // Each seat writes 25 of its 26 bytes, so the second seat needs its own seek: the first ends
    // at byte 214 and the second starts at 216.
    w.Seek(SeatAt(seat));
    w.WriteU8(static_cast<uint8_t>(s.isComputer ? 1 : 0));
    w.WriteU8(0);
    w.WriteI16(static_cast<int16_t>(s.scores.gameScore));
    w.WriteI16(static_cast<int16_t>(s.scores.handsWon));
    w.WriteU8(s.awaiting ? 0 : 1);
    // A null card has index -1, so the + 1 turns it into 0, the value for no passed upcard.
    w.WriteU8(static_cast<uint8_t>(hasDeck ? DeckIndex(t, s.passedUpcard) + 1 : 0));
    w.WriteI16(static_cast<int16_t>(s.scores.gameTotal));
    w.WriteI16(static_cast<int16_t>(s.scores.matchTotal));
    w.WriteI16(static_cast<int16_t>(s.scores.gamesWon));
    for (int32_t i = 0; i < kFullHand; ++i)
      w.WriteU8(hasDeck && i < s.hand.Size() ? IndexByte(DeckIndex(t, s.hand.At(i))) : kNone);
  }
}

// --- Checking ----------------------------------------------------------------------

bool CheckRecord(const uint8_t* r, size_t size) {
  if (!r || size != kRecordSize) return false;
  const int32_t phase = r[kPhaseOffset], current = r[72];
  // These are unsigned bytes, so only upper limits need testing.
  if (phase > kDiscard || r[71] > 1 || current > 1 || r[73] > 1 || !CheckOptions(r)) return false;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (!CheckSeat(r + SeatAt(seat))) return false;
  std::vector<int32_t> pile, hands[kSeats];
  if (!ReadIndexList(r + kDiscardOffset, kDeckSize, pile)) return false;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (!ReadIndexList(r + SeatAt(seat) + kCardsInSeat, kFullHand, hands[seat])) return false;
  const int32_t next = ReadNextCard(r);
  if (next == -2) {
    // No deck: nothing can lie anywhere.
    return phase == kBetweenHands && pile.empty() && hands[0].empty() && hands[1].empty() &&
           r[kDiscardTopOffset] == kNone && r[SeatAt(0) + kPassedInSeat] == 0 &&
           r[SeatAt(1) + kPassedInSeat] == 0;
  }
  // One flag for each possible byte value. 52 valid codes without a repeat make a complete deck.
  bool seenCode[256] = {};
  for (size_t i = 0; i < kDeckSize; ++i) {
    const uint8_t code = r[kDeckOffset + i];
    if (!IsGinCardCode(code) || seenCode[code]) return false;
    seenCode[code] = true;
  }
  // An index byte of 52 to 253 gets this far. It must be refused before the loop below, which
  // would write past the end of `placed`.
  if (next >= kDeckSize) return false;
  // Every deck position must be in exactly one place. With `next` 30 the stock holds 31 cards; a
  // pile of 1 and two hands of 10 bring the count to 52. The flags catch a card in two places, the
  // count one that is in none.
  bool placed[kDeckSize] = {};
  for (int32_t i = 0; i <= next; ++i) placed[i] = true;
  size_t count = static_cast<size_t>(next + 1);
  for (const std::vector<int32_t>* list : {&pile, &hands[0], &hands[1]})
    for (int32_t index : *list) {
      if (placed[index]) return false;
      placed[index] = true;
      ++count;
    }
  if (count != kDeckSize) return false;
  const uint8_t top = r[kDiscardTopOffset];
  // The pile's top is stored twice, in its own byte and as the first entry of the list, and the
  // two must agree.
  if (pile.empty() ? top != kNone : top != pile.front()) return false;
  if (!HandSizesFit(phase, current, hands[0].size(), hands[1].size())) return false;
  return true;
}

// --- Reading -----------------------------------------------------------------------

bool ReadRecord(const uint8_t* r, size_t size, GinTableState& t) {
  // Nothing in `t` is written before this passes, so a refused record leaves the table as it was.
  // It also lets the list reads below ignore their results.
  if (!CheckRecord(r, size)) return false;
  const int32_t next = ReadNextCard(r);
  t.phase = r[kPhaseOffset];
  t.drawAllowed = r[71];
  t.current = r[72];
  t.dealer = r[73];
  // The deck is rebuilt before the pile and the hands, which look their cards up in it.
  t.deck.Clear();
  t.discard.Clear();
  if (next != -2)
    for (size_t i = 0; i < kDeckSize; ++i) t.deck.Append(Card(r[kDeckOffset + i]));
  // Without a deck the stock is empty as well, so the -2 marker never reaches the table.
  t.nextCard = next == -2 ? -1 : next;
  std::vector<int32_t> pile;
  ReadIndexList(r + kDiscardOffset, kDeckSize, pile);
  for (int32_t index : pile) t.discard.Append(t.deck.At(index));
  t.upcardRank = static_cast<int8_t>(r[180]);
  t.upcardSuit = static_cast<int8_t>(r[181]);
  t.options.gameType = r[kGameTypeOffset];
  t.options.matchKind = r[183];
  t.options.matchGames = r[184];
  t.turnCount = r[185];
  t.options.matchPoints = I16(r + 186);
  t.options.manualSort = r[kManualSortOffset];
  t.turnToggle = r[189];
  // The knock limit is not in the record; it is worked out again from the game type and the
  // upcard's rank.
  t.knockLimit = KnockLimitFor(t.options.gameType, t.upcardRank);
  t.knockPending = 0;
  t.knocker = -1;
  t.drawnFromStock = -1;
  t.playedCards.Clear();
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const uint8_t* s = r + SeatAt(seat);
    GinSeat& g = t.seats[seat];
    g.isComputer = s[0];
    g.scores = GinScores();
    g.scores.gameScore = I16(s + 2);
    g.scores.handsWon = I16(s + 4);
    g.scores.gameTotal = I16(s + 8);
    g.scores.matchTotal = I16(s + 10);
    g.scores.gamesWon = I16(s + 12);
    g.awaiting = s[kActedInSeat] ? 0 : 1;
    // In the draw and discard phases neither seat is left awaiting, whatever its has-acted byte
    // says.
    if (t.phase == kDraw || t.phase == kDiscard) g.awaiting = 0;
    g.passedUpcard = s[kPassedInSeat] != 0 ? t.deck.At(s[kPassedInSeat] - 1) : Card();
    std::vector<int32_t> cards;
    ReadIndexList(s + kCardsInSeat, kFullHand, cards);
    g.hand.Clear();
    for (int32_t index : cards) g.hand.Append(t.deck.At(index));
  }
  return true;
}

// --- Comparing ---------------------------------------------------------------------

std::vector<uint8_t> ComparedFields(const uint8_t* r, int32_t localPhase) {
  std::vector<uint8_t> f;
  // These single bytes are compared in every phase. The deck codes and the pile are added only
  // while the local table is in a hand.
  for (size_t at : {kPhaseOffset, size_t{72}, size_t{73}, kDeckIndexOffset, kDiscardTopOffset})
    f.push_back(r[at]);
  if (localPhase != kBetweenHands) {
    f.insert(f.end(), r + kDeckOffset, r + kDeckOffset + kDeckSize);
    f.insert(f.end(), r + kDiscardOffset, r + kDiscardOffset + kDeckSize);
  }
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const uint8_t* s = r + SeatAt(seat);
    f.insert(f.end(), {s[0], s[2], s[3], s[4], s[5], s[kActedInSeat]});
    // The seat's cards as a set: their display order is the player's own.
    std::vector<uint8_t> cards;
    for (size_t i = 0; i < kFullHand; ++i)
      if (s[kCardsInSeat + i] != kNone) cards.push_back(s[kCardsInSeat + i]);
    std::sort(cards.begin(), cards.end());
    // The count goes before the cards so that the boundary between hands of different length is
    // part of the comparison.
    f.push_back(static_cast<uint8_t>(cards.size()));
    f.insert(f.end(), cards.begin(), cards.end());
  }
  return f;
}

int32_t EqualStates(const uint8_t* a, const uint8_t* b, int32_t localPhase) {
  // Both lists are built with the same `localPhase`; otherwise one could include the deck and the
  // other not.
  return ComparedFields(a, localPhase) == ComparedFields(b, localPhase) ? 1 : 0;
}

// --- Moves -------------------------------------------------------------------------

namespace {

// The bytes after the kind a move may set.
bool UsesByte(uint8_t kind, size_t at) {
  switch (kind) {
    case kMoveSettings:
      return at == kGameTypeByte;
    case kMoveDeal:
      return at >= 1 && at <= static_cast<size_t>(kDeckSize);
    case kMoveGetCard:
      return at == kSourceByte;
    case kMoveDiscard:
      return at == kCardByte || at == kKnockByte;
    default:
      return false;
  }
}

}  // namespace

bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat) {
  // Set at once and changed only just before a successful return, so a refused record reports no
  // seat.
  seat = -1;
  if (!record || size != kRecordSize || !CheckRecord(record, size)) return false;
  const GinMove m = RecordMove(record);
  const uint8_t kind = m.Kind();
  // A record without a move uses none of these bytes, so all of them must be 0 there too.
  for (size_t i = 1; i < GinMove::kSize; ++i)
    if (m.bytes[i] != 0 && !UsesByte(kind, i)) return false;
  if (kind == kMoveNone) return true;
  // The move is tested on a table made from the record itself; the running game's table plays no
  // part.
  GinTableState t;
  if (!ReadRecord(record, size, t)) return false;
  switch (kind) {
    case kMoveSettings:
      if (t.phase != kBetweenHands || !InRange(m.bytes[kGameTypeByte], kGinRummy, kOklahomaGin))
        return false;
      seat = kFirstPlayingSeat;
      return true;
    case kMoveDeal:
      // The 52 bytes after the kind are the dealt deck, and each card must be there once.
      if (t.phase != kBetweenHands || !cribgin::IsWholeDeck(m.bytes.data() + 1)) return false;
      seat = t.dealer;
      return true;
    default:
      if (CheckMove(t, m) != Refusal::kNone) return false;
      seat = t.current;
      return true;
  }
}

GinMove RecordMove(const uint8_t* record) { return GinMove::FromBytes(record + kMoveOffset); }

std::string DescribeMove(const GinMove& m) {
  // The returns copy the text into a std::string, so the local buffer may go. A deal names only
  // its first four cards.
  char text[128];
  switch (m.Kind()) {
    case kMoveNone:
      return "NONE";
    case kMoveSettings:
      std::snprintf(text, sizeof text, "GMG_SETTINGS: gameType = %hd",
                    static_cast<short>(m.bytes[kGameTypeByte]));
      return text;
    case kMoveDeal:
      std::snprintf(text, sizeof text, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                    static_cast<short>(m.bytes[1]), static_cast<short>(m.bytes[2]),
                    static_cast<short>(m.bytes[3]), static_cast<short>(m.bytes[4]));
      return text;
    case kMovePass:
      return "PASS: ";
    case kMoveGetCard:
      return "GMG_GETCARD: ";
    case kMoveDiscard:
      return "GMG_DISCARD: ";
    default:
      return "NONE";
  }
}

}  // namespace gin
