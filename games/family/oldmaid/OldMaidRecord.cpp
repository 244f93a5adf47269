/*
 * Converts the table's state to a fixed block of bytes and back, and judges whether a block could
 * have come from a game in progress. Hands are stored as positions in the deck list rather than as
 * card codes, so the deck has to be read before any hand. CheckBlock tests the header and the deck
 * first, then calls ReadBlock on a scratch state to test the hands by the rules of the game.
 * ReadBlock itself reports no errors, so a block from a file goes through CheckBlock before it.
 */
#include "games/family/oldmaid/OldMaidRecord.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "games/family/oldmaid/OldMaidRules.h"
#include "shell/BlockWriter.h"

namespace oldmaid {

namespace {

constexpr size_t kNextCardOffset = 6;
constexpr size_t kFinishedOffset = 60;
constexpr uint8_t kNone = 0xFF;
constexpr size_t kPlaces = 14, kExtraPlaces = 2;

// Seat 3 starts at 64 + 54 = 118; its fourteen places follow the losses at 120 and end at 133, the
// block's last byte.
size_t SeatAt(int32_t seat) { return kSeatOffset + kSeatBytes * static_cast<size_t>(seat); }

// The byte of place k of a seat's hand.
size_t PlaceAt(int32_t seat, size_t k) { return SeatAt(seat) + 2 + k; }

bool IsFlag(uint8_t b) { return b <= 1; }

// The hand's positions up to the first 255; false when one is repeated
// past it (a gap).
bool ReadPositions(const uint8_t* b, int32_t seat, std::vector<uint8_t>& out) {
  // Positions 5, 9, 255, 12 are refused because a card follows the end mark. Whether a position
  // lies in the deck is left to the caller.
  out.clear();
  bool ended = false;
  for (size_t k = 0; k < HandPlaces(seat); ++k) {
    const uint8_t p = b[PlaceAt(seat, k)];
    if (p == kNone) {
      ended = true;
    } else {
      if (ended) return false;
      out.push_back(p);
    }
  }
  return true;
}

}  // namespace

size_t HandPlaces(int32_t seat) { return seat < kSeats - 1 ? kPlaces + kExtraPlaces : kPlaces; }

// On false the block may already be partly written, so its contents must not be used.
bool FillBlock(const OldMaidTableState& t, uint8_t* block) {
  BlockWriter w(block, kBlockSize);
  w.WriteU8(static_cast<uint8_t>(t.phase));
  w.WriteU8(static_cast<uint8_t>(t.deckType));
  w.WriteU8(static_cast<uint8_t>(t.hints));
  w.WriteU8(static_cast<uint8_t>(t.current));
  w.WriteU8(static_cast<uint8_t>(t.dealer));
  // One flag is kept, that of the current seat; ReadBlock gives the other seats 0.
  w.WriteU8(static_cast<uint8_t>(t.seats[static_cast<size_t>(t.current & 3)].mayPick));
  w.WriteU8(t.nextCard < 0 ? kNone : static_cast<uint8_t>(t.nextCard));
  for (size_t i = 0; i < kMaxDeck; ++i) w.WriteU8(i < t.deck.size() ? t.deck[i] : kNone);
  w.WriteU8(static_cast<uint8_t>(t.finished));
  w.WriteZeros(3);
  for (int32_t s = 0; s < kSeats; ++s) {
    const std::vector<Code>& hand = t.seats[s].hand;
    if (hand.size() > HandPlaces(s)) return false;
    w.Seek(SeatAt(s));
    w.WriteI16(t.seats[s].losses);
    for (size_t k = 0; k < HandPlaces(s); ++k) {
      uint8_t place = kNone;
      if (k < hand.size()) {
        // Each card is in the deck once, so the first match is its position. A card that is not in
        // the deck list makes the whole save fail.
        auto at = std::find(t.deck.begin(), t.deck.end(), hand[k]);
        if (at == t.deck.end()) return false;
        place = static_cast<uint8_t>(at - t.deck.begin());
      }
      w.WriteU8(place);
    }
  }
  return !w.Failed() && w.Position() == kBlockSize;
}

bool CheckBlock(const uint8_t* b, size_t size) {
  if (!b || size != kBlockSize) return false;
  const int32_t phase = b[0], deckType = b[1];
  if ((phase != kFirstPairs && phase != kPicking) || (deckType != kStandard && deckType != kStandardPlusTroll))
    return false;
  // Saving is open only on the person's turn.
  if (!IsFlag(b[2]) || b[3] != 0 || b[4] >= kSeats || !IsFlag(b[5])) return false;
  // Both accepted phases come after the deal, so no card may be left to deal.
  if (b[kNextCardOffset] != kNone || b[kFinishedOffset] > kSeats) return false;
  // AllPlayersDone opens the picking only once all the seats have finished, so a lower count
  // contradicts the phase.
  if (phase == kPicking && b[kFinishedOffset] != kSeats) return false;
  // 51 cards for the standard deck and 53 with the troll; the slots past that number must hold
  // 255.
  const size_t cards = DeckOfType(deckType).size();
  std::bitset<256> inDeck;
  for (size_t i = 0; i < kMaxDeck; ++i) {
    const Code c = b[kDeckOffset + i];
    if (i >= cards) {
      if (c != kNone) return false;
      continue;
    }
    if (!IsCardOfDeck(c, deckType) || inDeck[c]) return false;
    inDeck[c] = true;
  }
  OldMaidTableState t;
  // The deck has passed by now, so positions can be turned into codes. ReadBlock drops a position
  // outside the deck without a word, which is why the raw positions are tested again below.
  ReadBlock(b, t);
  std::bitset<kMaxDeck> held;
  std::array<int32_t, 16> inHands{}, ofDeck{};
  // Counted by rank for the parity test below. With three queens in the deck, one held means a
  // pair is gone and passes; two held means a single queen is gone and fails.
  for (Code c : t.deck) ++ofDeck[static_cast<size_t>(RankOf(c))];
  bool trollHeld = false;
  for (int32_t s = 0; s < kSeats; ++s) {
    std::vector<uint8_t> positions;
    if (!ReadPositions(b, s, positions)) return false;
    if (t.seats[s].losses < 0 || t.seats[s].losses >= kLosesGame) return false;
    for (uint8_t p : positions) {
      // The range test must come first, since p is then used as an index into held and the deck.
      if (p >= cards || held[p]) return false;
      held[p] = true;
      ++inHands[static_cast<size_t>(RankOf(t.deck[p]))];
      if (t.deck[p] == kTroll) trollHeld = true;
    }
  }
  // The cards out of the hands left them in pairs.
  for (size_t r = 0; r < inHands.size(); ++r)
    if ((ofDeck[r] - inHands[r]) % 2 != 0) return false;
  if (deckType == kStandardPlusTroll && !trollHeld) return false;
  // With a single card left the hand is already over, as CheckHandOver decides it.
  if (CountCards(t) < 2) return false;
  // Who has removed his pairs holds none; the current player may hold the
  // pair his pick made.
  int32_t seat = NextSeat(t.dealer);
  // The walk begins at the seat after the dealer, where StartHand puts the turn, so the first
  // seats visited are the ones counted as finished.
  for (int32_t k = 0; k < kSeats; ++k, seat = NextSeat(seat)) {
    const bool done = phase == kPicking || k < b[kFinishedOffset];
    if (done && seat != t.current && HasPair(t.seats[seat].hand)) return false;
  }
  return true;
}

// Sets only what the block holds or implies; fields such as dealt, loser and noPairYet keep the
// values they had.
void ReadBlock(const uint8_t* b, OldMaidTableState& t) {
  t.phase = b[0];
  t.deckType = b[1];
  t.hints = b[2];
  t.current = b[3] & 3;
  t.dealer = b[4] & 3;
  t.nextCard = b[kNextCardOffset] == kNone ? -1 : b[kNextCardOffset];
  t.deck.clear();
  for (size_t i = 0; i < kMaxDeck && b[kDeckOffset + i] != kNone; ++i)
    t.deck.push_back(b[kDeckOffset + i]);
  t.finished = b[kFinishedOffset];
  t.queensDiscarded = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    OldMaidSeat& seat = t.seats[s];
    // The low byte comes first. Two bytes of 255 give -1, which CheckBlock refuses as a negative
    // count.
    seat.losses = static_cast<int16_t>(b[SeatAt(s)] | b[SeatAt(s) + 1] << 8);
    seat.hand.clear();
    for (size_t k = 0; k < HandPlaces(s); ++k) {
      const uint8_t p = b[PlaceAt(s, k)];
      if (p != kNone && p < t.deck.size()) seat.hand.push_back(t.deck[p]);
    }
    seat.mayPick = s == t.current ? b[5] : 0;
    seat.removedPair = 0;
  }
  // A pair of queens is out of the hands when fewer than the deck's
  // queens are held.
  int32_t queens = 0;
  for (const OldMaidSeat& s : t.seats)
    queens += static_cast<int32_t>(
        std::count_if(s.hand.begin(), s.hand.end(), [](Code c) { return RankOf(c) == kQueen; }));
  const auto deckQueens = std::count_if(t.deck.begin(), t.deck.end(),
                                        [](Code c) { return RankOf(c) == kQueen; });
  // The block has no byte for this, yet IsOldMaid needs it in the standard game. With three queens
  // in the deck and one in the hands, 1 < 3 gives 1.
  t.queensDiscarded = queens < deckQueens ? 1 : 0;
}

}  // namespace oldmaid
