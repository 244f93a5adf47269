/*
 * Converts a table and its flags to the saved block and back. Loading runs in stages: ReadRaw
 * lifts the fields from their offsets, CheckRaw tests them singly and against each other, and
 * ReadBlock fills the table after both succeed. WriteBlock and ReadRaw walk the same fields in the
 * same order and widths, so a change to one needs the same change in the other.
 */
#include "games/family/crazyeights/CrazyRecord.h"

#include <algorithm>

#include "engine/ByteReader.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "shell/BlockWriter.h"

namespace crazy {

namespace {

constexpr size_t kMarkOffset = 13;
constexpr size_t kPreGameOffset = 66;
constexpr size_t kDeckOffset = 74;
constexpr size_t kSeatsOffset = 128;
constexpr size_t kTailOffset = 360;

// The fields of the block as stored, before any check.
struct RawBlock {
  uint8_t preGame = 0, dealer = 0, current = 0, penaltyDrawn = 0, nextCard = 0, firstPlayMade = 0;
  int16_t reservedFlag = 0;
  // Deck and hands are pointers without storage here, so the source bytes must outlive the
  // RawBlock.
  const uint8_t* deck = nullptr;
  std::array<int16_t, kSeats> scores{};
  std::array<uint8_t, kSeats> lastPlayed{};
  std::array<const uint8_t*, kSeats> hands{};
  uint32_t dealDone = 0, skipNext = 0;
  uint8_t topCard = 0, variant = 0;
  int16_t talonCount = 0, passCount = 0, penaltyCards = 0, twosInRow = 0, reversed = 0, namedSuit = 0;
  int16_t winningScore = 0, playerCount = 0;
  std::array<int16_t, 4> reservedWords{};
};

bool ReadRaw(const uint8_t* bytes, size_t size, RawBlock& raw) {
  if (!bytes || size != kBlockSize) return false;
  ByteReader r(bytes, size);
  r.Seek(kPreGameOffset);
  r.ReadU8(raw.preGame);
  r.ReadU8(raw.dealer);
  r.ReadU8(raw.current);
  r.ReadU8(raw.penaltyDrawn);
  r.ReadI16(raw.reservedFlag);
  r.Seek(kDeckOffset);
  r.ReadBytes(kCards, raw.deck);
  r.ReadU8(raw.nextCard);
  r.ReadU8(raw.firstPlayMade);
  for (size_t s = 0; s < kSeats; ++s) {
    // The extra 2 steps over the seat number and the computer byte. East's score, for example, is
    // at 128 + 2 x 58 + 2 = 246.
    r.Seek(kSeatsOffset + s * kSeatRecordSize + 2);
    r.ReadI16(raw.scores[s]);
    r.ReadU8(raw.lastPlayed[s]);
    r.ReadBytes(kHandSlots, raw.hands[s]);
  }
  r.Seek(kTailOffset);
  r.ReadU32(raw.dealDone);
  r.ReadU8(raw.topCard);
  r.Skip(1);
  r.ReadI16(raw.talonCount);
  r.ReadI16(raw.passCount);
  r.ReadI16(raw.penaltyCards);
  r.ReadU32(raw.skipNext);
  r.ReadI16(raw.twosInRow);
  r.ReadI16(raw.reversed);
  r.ReadI16(raw.namedSuit);
  r.ReadU8(raw.variant);
  r.Skip(1);
  r.ReadI16(raw.winningScore);
  r.ReadI16(raw.playerCount);
  for (int16_t& w : raw.reservedWords) r.ReadI16(w);
  // Read failures are tested once, here, so nothing in raw may be used when this returns false.
  return !r.Failed();
}

// The number of codes of a hand before its first 0; -1 when a code
// follows a 0.
int32_t HandLength(const uint8_t* hand) {
  int32_t n = 0;
  while (n < static_cast<int32_t>(kHandSlots) && hand[n] != kNoCard) ++n;
  // A hand must be packed to the front: 17, 18, 0, 0 counts as 2 cards, while 17, 0, 18 is
  // refused. A hand filling every slot gives 52.
  for (size_t i = static_cast<size_t>(n); i < kHandSlots; ++i)
    if (hand[i] != kNoCard) return -1;
  return n;
}

// Numbers the cards 0 to 51 so that a whole deck fits one 64-bit mask: suit 2, rank 5 gives 26 + 5
// - 1 = 30. The code must have passed IsCardCode first, or the shift made from it could go out of
// range.
int32_t CardBit(Code c) { return SuitOf(c) * 13 + RankOf(c) - 1; }

std::string CheckRaw(const RawBlock& raw) {
  if (raw.playerCount < 2 || raw.playerCount > 4) return "number of players";
  if (raw.variant > kVeryCrazy) return "variant";
  if (raw.winningScore <= 0) return "winning score";
  if (raw.dealer >= kSeats || !IsActiveSeat(raw.playerCount, raw.dealer)) return "dealer";
  if (raw.current >= kSeats || !IsActiveSeat(raw.playerCount, raw.current)) return "current player";
  // The byte is read unsigned, so 255 turns back into -1, the used-up stock.
  const auto next = static_cast<int8_t>(raw.nextCard);
  if (next < -1 || next >= kCards) return "next-card index";
  // The deck holds every card once.
  uint64_t deck = 0;
  for (int32_t i = 0; i < kCards; ++i) {
    const Code c = raw.deck[i];
    if (!IsCardCode(c)) return "deck card";
    const uint64_t bit = uint64_t{1} << CardBit(c);
    if (deck & bit) return "deck card twice";
    deck |= bit;
  }
  // The hands and the talon's top hold dealt cards (past the stock), each once.
  uint64_t stock = 0;
  // The deck is dealt from its end, so entries 0 to next are still in the stock. Starting the seen
  // mask from them makes a held card that was never dealt count as a duplicate. The deck check
  // above has already proved these codes valid.
  for (int32_t i = 0; i <= next; ++i) stock |= uint64_t{1} << CardBit(raw.deck[i]);
  uint64_t seen = stock;
  int32_t held = 0;
  // Claims a card for one place; it fails for an invalid code, a card still in the stock or one
  // claimed before.
  auto place = [&](Code c) {
    if (!IsCardCode(c)) return false;
    const uint64_t bit = uint64_t{1} << CardBit(c);
    if (seen & bit) return false;
    seen |= bit;
    return true;
  };
  for (size_t s = 0; s < kSeats; ++s) {
    const int32_t length = HandLength(raw.hands[s]);
    if (length < 0) return "hand";
    const bool active = IsActiveSeat(raw.playerCount, static_cast<int32_t>(s));
    // An empty active hand would mean the hand is already over, so a seat in play needs a card and
    // an unused seat must have none.
    if (active ? length == 0 : length != 0) return "hand size";
    for (int32_t i = 0; i < length; ++i)
      if (!place(raw.hands[s][i])) return "hand card";
    held += length;
    if (raw.scores[s] < 0 || (!active && raw.scores[s] != 0)) return "score";
    if (raw.lastPlayed[s] != kNoCard && !IsCardCode(raw.lastPlayed[s])) return "last played card";
  }
  if (raw.talonCount < 1 || !place(raw.topCard)) return "talon";
  // Stock, hands and talon must add up to the deck. Just after a two-player deal next is 36, so 37
  // + 14 + 1 = 52.
  if ((next + 1) + held + raw.talonCount != kCards) return "card count";
  if (raw.namedSuit < 0 || raw.namedSuit >= kSuits) return "named suit";
  if (raw.reversed < 0 || raw.reversed > 1) return "direction";
  if (raw.passCount < 0 || raw.passCount > raw.playerCount) return "passes";
  if (raw.twosInRow < 0 || raw.twosInRow > 4) return "twos in a row";
  if (!(raw.penaltyCards == 0 || raw.penaltyCards == 5 || (raw.penaltyCards % 2 == 0 && raw.penaltyCards <= 8)))
    return "penalty";
  // These fields are unsigned, so the upper bound alone confines each to 0 or 1.
  if (raw.skipNext > 1 || raw.dealDone > 1 || raw.preGame > 1 || raw.penaltyDrawn > 1 || raw.firstPlayMade > 1)
    return "flag";
  return {};
}

}  // namespace

void WriteBlock(const Table& table, const SavedFlags& flags, uint8_t* block) {
  BlockWriter w(block, kBlockSize);
  // Zeroing the whole block first fills the gaps and the unused hand slots; the seeks then go back
  // to place the fields.
  w.WriteZeros(kBlockSize);
  w.Seek(kMarkOffset);
  w.WriteU8(255);
  w.Seek(kPreGameOffset);
  w.WriteU8(static_cast<uint8_t>(flags.preGame));
  w.WriteU8(static_cast<uint8_t>(table.dealer));
  w.WriteU8(static_cast<uint8_t>(table.current));
  w.WriteU8(static_cast<uint8_t>(table.penaltyDrawn));
  w.WriteI16(flags.reservedFlag);
  w.Seek(kDeckOffset);
  w.WriteBytes(table.deck.data(), kCards);
  w.WriteI8(static_cast<int8_t>(table.nextCard));
  w.WriteU8(static_cast<uint8_t>(table.firstPlayMade));
  for (size_t s = 0; s < kSeats; ++s) {
    const Seat& seat = table.seats[s];
    w.Seek(kSeatsOffset + s * kSeatRecordSize);
    w.WriteU8(static_cast<uint8_t>(s));
    w.WriteU8(seat.person ? 0 : 1);
    w.WriteI16(seat.score);
    w.WriteU8(seat.lastPlayed);
    // The zeros left after the last code are what HandLength later stops at.
    w.WriteBytes(seat.hand.data(), std::min(seat.hand.size(), kHandSlots));
  }
  w.Seek(kTailOffset);
  w.WriteI32(flags.dealDone);
  w.WriteU8(table.topCard);
  w.WriteU8(0);
  w.WriteI16(table.talonCount);
  w.WriteI16(table.passCount);
  w.WriteI16(table.penaltyCards);
  w.WriteI32(table.skipNext);
  w.WriteI16(table.twosInRow);
  w.WriteI16(table.reversed);
  w.WriteI16(table.namedSuit);
  w.WriteU8(static_cast<uint8_t>(table.variant));
  w.WriteU8(0);
  w.WriteI16(table.winningScore);
  w.WriteI16(table.playerCount);
  for (int16_t word : flags.reservedWords) w.WriteI16(word);
}

std::string CheckBlock(const uint8_t* bytes, size_t size) {
  RawBlock raw;
  if (!ReadRaw(bytes, size, raw)) return "size";
  return CheckRaw(raw);
}

bool ReadBlock(const uint8_t* bytes, size_t size, Table& table, SavedFlags& flags) {
  RawBlock raw;
  // The order matters: CheckRaw follows the deck and hand pointers, which are null until ReadRaw
  // succeeds. On false the table and flags are untouched.
  if (!ReadRaw(bytes, size, raw) || !CheckRaw(raw).empty()) return false;
  flags.preGame = raw.preGame;
  flags.dealDone = static_cast<int32_t>(raw.dealDone);
  flags.reservedFlag = raw.reservedFlag;
  flags.reservedWords = raw.reservedWords;
  table.playerCount = raw.playerCount;
  table.variant = raw.variant;
  // Rule bits are not stored; they follow from the variant, just as the active flags below follow
  // from the number of players.
  table.ruleBits = RuleBitsFor(raw.variant);
  table.winningScore = raw.winningScore;
  table.dealer = raw.dealer;
  table.current = raw.current;
  for (int32_t i = 0; i < kCards; ++i) table.deck[static_cast<size_t>(i)] = raw.deck[i];
  table.nextCard = static_cast<int8_t>(raw.nextCard);
  for (size_t s = 0; s < kSeats; ++s) {
    Seat& seat = table.seats[s];
    seat.active = IsActiveSeat(raw.playerCount, static_cast<int32_t>(s)) ? 1 : 0;
    seat.score = raw.scores[s];
    seat.lastPlayed = raw.lastPlayed[s];
    // CheckRaw has refused empty active hands, so nobody can have gone out yet. It has also ruled
    // out a HandLength of -1 for the copy below.
    seat.wentOut = 0;
    seat.hand.assign(raw.hands[s], raw.hands[s] + HandLength(raw.hands[s]));
  }
  table.topCard = raw.topCard;
  table.talonCount = raw.talonCount;
  table.passCount = raw.passCount;
  table.penaltyCards = raw.penaltyCards;
  table.skipNext = static_cast<int32_t>(raw.skipNext);
  table.twosInRow = raw.twosInRow;
  table.reversed = raw.reversed;
  table.namedSuit = raw.namedSuit;
  table.penaltyDrawn = raw.penaltyDrawn;
  table.firstPlayMade = raw.firstPlayMade;
  return true;
}

}  // namespace crazy
