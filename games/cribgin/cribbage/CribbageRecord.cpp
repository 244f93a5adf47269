/*
 * Converts a Table to the fixed byte block and back, and decides which blocks may be turned into a
 * table. FillStateBlock writes the fields, including some that are derived from the others.
 * CheckStateBlock tests ranges first and agreement between fields afterwards, because the later
 * tests use earlier bytes as indexes. CheckNetworkBlock also admits a hand with no card dealt.
 * ReadCheckedBlock does no checking of its own, so ReadStateBlock and ReadNetworkBlock run the
 * matching check before it. Cards travel as deck positions, so the deck codes must be known before
 * a hand, crib or pile can be rebuilt.
 */
#include "games/cribgin/cribbage/CribbageRecord.h"

#include <algorithm>

#include "games/cribgin/cribbage/CribbageBoard.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageRules.h"

namespace cribbage {

namespace {

// Offsets of the block's fields.
constexpr size_t kGameNumber = 0, kHandsDealt = 4, kDealer = 8, kCurrent = 9, kStarter = 10,
                 kGoEnabled = 11, kCodes = 12, kTray = 64, kPlayed = 66, kSeriesStart = 74,
                 kCrib = 76, kHands = 80, kSaidGo = 92, kDiscarded = 94, kUnplayed = 96,
                 kMovingPeg = 98, kCribIndex1 = 100, kCribIndex2 = 102, kTrack = 104, kBottom = 106,
                 kScore = 108, kCribRank1 = 110, kCribRank2 = 112, kGamesWon = 114, kPegHoles = 116,
                 kPegPriorities = 124, kPlayLimit = 132, kLastPoints = 134, kLastCard = 136,
                 kOptions = 138;
// Bytes 66-73. Two seats with four kept cards each can play no more than this.
constexpr int32_t kMaxPlayedSlots = 8;
// Holes and priorities take four bytes per seat, so seat 1's begin at 120 and 128.
constexpr int32_t kPegsPerSeat = 4;
// Counters beyond these are damage, not play.
constexpr int32_t kMaxGames = 1000000;
constexpr int32_t kMaxHands = 100000;

// Writes the lowest byte first whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
// GetI32 must mirror this order.
void PutI32(StateBlock& b, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetI32(const uint8_t* b, size_t at) {
  // Assembled in an unsigned value, since shifting a byte into the top bit of a signed one could
  // overflow.
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Searches by card, which gives one answer only while the deck holds no card twice. A card that is
// not in the deck gives 255, the same byte as an empty slot.
uint8_t PositionOf(const Table& t, PlayingCard card) {
  for (size_t i = 0; i < t.deck.size(); ++i)
    if (t.deck[i] == card) return static_cast<uint8_t>(i);
  return kNoPosition;
}

// An unset index is -1 in the table and 255 in the block; IndexOfByte undoes this.
uint8_t IndexByte(int32_t index) { return index < 0 ? kNoPosition : static_cast<uint8_t>(index); }
int32_t IndexOfByte(uint8_t b) { return b == kNoPosition ? -1 : b; }

// The pile rebuilt from its cards: a card that would pass 31 starts a new
// count, and so does a count of 31 once the next card comes.
Pegging ReplayPile(const Table& t, const uint8_t* played, int32_t n) {
  Pegging p;
  for (int32_t i = 0; i < n; ++i) {
    const PlayingCard card = t.deck[played[i]];
    // With the count at 25, a ten would make 35, so the count restarts and the ten opens the new
    // one at 10. After exactly 31 no card fits, so the same test covers that case.
    if (!Fits(p, card.PipValue())) RestartCount(p);
    // The block does not store who played a card. The hands still contain their played cards, so
    // membership tells the owner, and both hands must be filled before this runs.
    const int32_t owner = t.At(0).hand.Contains(card) ? 0 : 1;
    AddToPile(p, card, owner);
  }
  // With no next card to trigger the restart, a pile ending on 31 is restarted here.
  if (p.count == kThirtyOne) RestartCount(p);
  return p;
}

// The played cards by position, as many as there are.
int32_t PlayedCount(const uint8_t* b) {
  int32_t n = 0;
  while (n < kMaxPlayedSlots && b[kPlayed + static_cast<size_t>(n)] != kNoPosition) ++n;
  return n;
}

// A run of `slots` positions: some valid ones, then only 255. Returns how
// many, or -1 when malformed.
int32_t PositionList(const uint8_t* b, size_t at, int32_t slots) {
  int32_t n = 0;
  while (n < slots && b[at + static_cast<size_t>(n)] != kNoPosition) {
    // The range test matters to later code, which uses these bytes directly as indexes into the 52
    // deck codes.
    if (b[at + static_cast<size_t>(n)] >= cribgin::kDeckSize) return -1;
    ++n;
  }
  // A position after a gap is refused, so the returned count describes the whole list and readers
  // may stop at the first 255.
  for (int32_t i = n; i < slots; ++i)
    if (b[at + static_cast<size_t>(i)] != kNoPosition) return -1;
  return n;
}

bool InRange(uint8_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The value of o[4] is used again in CheckSeatFields to work out each seat's track, and o[5] to
// decide whether match wins may exist.
bool CheckOptions(const uint8_t* b) {
  const uint8_t* o = b + kOptions;
  return o[0] <= 1 && o[1] <= kFirstDealerRandom && o[2] <= kRankOrderDescending && o[3] <= 1 &&
         o[4] <= 1 && o[5] <= 1;
}

bool CheckSeatFields(const uint8_t* b, int32_t seat) {
  const size_t s = static_cast<size_t>(seat);
  const uint8_t track = b[kOptions + 4];
  if (b[kSaidGo + s] > 1 || b[kDiscarded + s] > 1 || b[kMovingPeg + s] > 1) return false;
  // Track and bottom seat follow from the seat number and the track option: with option 1, seat 0
  // must show 1 and seat 1 must show 0.
  if (b[kTrack + s] != (seat == 0 ? track : 1 - track) || b[kBottom + s] != (seat == 0 ? 1 : 0))
    return false;
  // A score that has reached the last hole is refused, so a finished game never passes as one to
  // go on with.
  if (b[kScore + s] >= kGameHoles || b[kLastCard + s] > 1 || b[kLastPoints + s] > kThirtyOne)
    return false;
  if (!InRange(b[kPlayLimit + s], 1, kThirtyOne + 1)) return false;
  const int32_t won = b[kGamesWon + s];
  // Wins are counted only in a match, and a seat that already has enough wins to end the match
  // cannot be in another game.
  if (won >= kMatchGames || (b[kOptions + 5] == 0 && won != 0)) return false;
  // The scoring pegs: the one moved last marks the score, the other an
  // earlier one; both at the start before the first point.
  const uint8_t* holes = b + kPegHoles + s * kPegsPerSeat;
  const int32_t score = b[kScore + s];
  // AddScore flips movingPeg after each move, so the peg that marks the score is the other one.
  // After 5 and then 3 points the holes are 5 and 8, movingPeg is 0, and peg 1 must stand at 8.
  const int32_t last = 1 - b[kMovingPeg + s];
  if (score == 0) {
    if (holes[0] != 0 || holes[1] != 0 || b[kMovingPeg + s] != 0) return false;
  } else if (holes[last] != score || holes[1 - last] >= score) {
    return false;
  }
  // The match peg stays one behind the wins: no win and one win both give hole 0, three wins give
  // hole 2.
  if (holes[2] != (won > 0 ? won - 1 : 0) || holes[3] != 0) return false;
  const uint8_t* prio = b + kPegPriorities + s * kPegsPerSeat;
  for (int32_t p = 0; p < 3; ++p)
    if (!InRange(prio[p], 1, 6)) return false;
  return true;
}

// The hand's shape: the chosen crib slots and ranks agree with the hand
// and the tray.
bool CheckChoices(const uint8_t* b, int32_t seat, int32_t handSize, int32_t trayCards) {
  const size_t s = static_cast<size_t>(seat);
  const int32_t i1 = IndexOfByte(b[kCribIndex1 + s]), i2 = IndexOfByte(b[kCribIndex2 + s]);
  const bool discarded = b[kDiscarded + s] != 0;
  // Three cases follow: a seat that has discarded keeps a record of both choices, the seat to act
  // may have chosen none, one or two cards, and a seat still waiting must have no choice at all.
  const bool choosing = !discarded && seat == b[kCurrent];
  if (!discarded && !choosing)
    return i1 < 0 && i2 < 0 && b[kCribRank1 + s] == 0 && b[kCribRank2 + s] == 0;
  // Neither slot may be beyond the dealt cards, and one card cannot be chosen twice. Two unset
  // slots are equal as well, hence the test for i1 >= 0.
  if (i1 >= kDealtCards || i2 >= kDealtCards || (i1 >= 0 && i1 == i2)) return false;
  if (discarded) {
    return i1 >= 0 && i2 >= 0 && InRange(b[kCribRank1 + s], 1, 13) &&
           InRange(b[kCribRank2 + s], 1, 13);
  }
  // Choosing: each chosen slot names a tray card of his hand.
  const uint8_t* hand = b + kHands + s * kDealtCards;
  int32_t chosen = 0;
  for (const auto& [index, rankAt] : {std::pair{i1, kCribRank1}, std::pair{i2, kCribRank2}}) {
    if (index < 0) {
      if (b[rankAt + s] != 0) return false;
      continue;
    }
    if (index >= handSize) return false;
    // The index is below handSize here, so this is a real position and can index the deck codes.
    const uint8_t position = hand[index];
    if (b[kTray] != position && b[kTray + 1] != position) return false;
    if (b[rankAt + s] != PlayingCard(b[kCodes + position]).Rank()) return false;
    ++chosen;
  }
  // The slots differ and each was found in the tray, so equal counts mean that the tray holds the
  // chosen cards and nothing else.
  return chosen == trayCards;
}

struct Places {
  std::array<int32_t, cribgin::kDeckSize> owner{};  // -1 free, else a place number
};

// Every position lies in one place only; the dealt cards are positions
// 40-51 and the starter 39.
bool CheckPlaces(const uint8_t* b, int32_t handSizes[2], int32_t cribSize) {
  std::array<bool, cribgin::kDeckSize> used{};
  auto take = [&used](uint8_t position) {
    // The range is tested first because `used` is then indexed with the position.
    if (position < kAfterDeal + 1 || position > kTopOfDeck || used[position]) return false;
    used[position] = true;
    return true;
  };
  for (int32_t seat = 0; seat < kSeats; ++seat)
    for (int32_t i = 0; i < handSizes[seat]; ++i)
      if (!take(b[kHands + static_cast<size_t>(seat * kDealtCards + i)])) return false;
  for (int32_t i = 0; i < cribSize; ++i)
    if (!take(b[kCrib + static_cast<size_t>(i)])) return false;
  // Twelve different positions within a range of twelve must fill it, so this total proves that no
  // dealt card is missing.
  return handSizes[0] + handSizes[1] + cribSize == kSeats * kDealtCards;
}

bool InHand(const uint8_t* b, int32_t seat, int32_t size, uint8_t position) {
  for (int32_t i = 0; i < size; ++i)
    if (b[kHands + static_cast<size_t>(seat * kDealtCards + i)] == position) return true;
  return false;
}

// Accepts a pile only when each played card is in one of the hands and appears once. The hand
// sizes must already have been checked, as they bound the search in InHand.
bool CheckPile(const uint8_t* b, int32_t handSizes[2]) {
  const int32_t played = PositionList(b, kPlayed, kMaxPlayedSlots);
  if (played < 0 || b[kPlayed + 9] != kNoPosition) return false;
  std::array<int32_t, kSeats> bySeat{};
  for (int32_t i = 0; i < played; ++i) {
    const uint8_t position = b[kPlayed + static_cast<size_t>(i)];
    for (int32_t j = 0; j < i; ++j)
      if (b[kPlayed + static_cast<size_t>(j)] == position) return false;
    const int32_t seat = InHand(b, 0, handSizes[0], position)   ? 0
                         : InHand(b, 1, handSizes[1], position) ? 1
                                                                : -1;
    if (seat < 0) return false;
    ++bySeat[static_cast<size_t>(seat)];
  }
  // The unplayed counts are redundant, so they must equal the hand size less the cards that seat
  // has in the pile: four kept and three played leaves 1.
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (b[kUnplayed + static_cast<size_t>(seat)] !=
        handSizes[seat] - bySeat[static_cast<size_t>(seat)])
      return false;
  const uint8_t start = b[kSeriesStart];
  // A start equal to the number played is valid: the count has just restarted and no card belongs
  // to it yet.
  if (start != kNoPosition && start > played) return false;
  // Every card of the current series fits the count.
  if (start != kNoPosition) {
    int32_t count = 0;
    for (int32_t i = start; i < played; ++i)
      count += PlayingCard(b[kCodes + b[kPlayed + static_cast<size_t>(i)]]).PipValue();
    if (count > kThirtyOne) return false;
  }
  return true;
}

// Ties the lists to the stage of the hand. The dealer, current seat and per-seat flags must have
// been range-checked before, because kCurrent and kDiscarded are used here as an index and in
// arithmetic.
bool CheckHandShape(const uint8_t* b) {
  int32_t sizes[kSeats];
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    sizes[seat] = PositionList(b, kHands + static_cast<size_t>(seat * kDealtCards), kDealtCards);
    if (sizes[seat] < 0) return false;
  }
  const int32_t crib = PositionList(b, kCrib, kCribCards);
  const int32_t tray = PositionList(b, kTray, 2);
  if (crib < 0 || tray < 0) return false;
  const bool starter = b[kStarter] != kNoPosition;
  if (starter && b[kStarter] != kAfterDeal) return false;
  if (!CheckPlaces(b, sizes, crib)) return false;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (sizes[seat] != (b[kDiscarded + static_cast<size_t>(seat)] ? kKeptCards : kDealtCards))
      return false;
  // Each discard puts two cards in the crib, so its size is 0, 2 or 4 according to how many seats
  // have discarded.
  if (crib != kKeptCards / 2 * (b[kDiscarded] + b[kDiscarded + 1])) return false;
  // Only a seat that has yet to discard may have tray cards, and two of them must be in ascending
  // deck order, as FillStateBlock writes them.
  if (tray > 0 && (b[kDiscarded + b[kCurrent]] || (tray == 2 && b[kTray] >= b[kTray + 1])))
    return false;
  for (int32_t i = 0; i < tray; ++i)
    if (!InHand(b, b[kCurrent], sizes[b[kCurrent]], b[kTray + static_cast<size_t>(i)]))
      return false;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (!CheckChoices(b, seat, sizes[seat], seat == b[kCurrent] ? tray : 0)) return false;
  // Ten slots are tested rather than eight, so the restart byte and the byte after it must be 255
  // too.
  if (!starter) {
    // The discard (or the cut still to come): nothing played yet.
    return PositionList(b, kPlayed, 10) == 0 && b[kGoEnabled] == 0 && b[kSaidGo] == 0 &&
           b[kSaidGo + 1] == 0;
  }
  return crib == kCribCards && tray == 0 && CheckPile(b, sizes);
}

}  // namespace

// Builds the block from scratch. The played positions must be written before ReplayPile is called,
// since it reads them from the block itself.
StateBlock FillStateBlock(const Table& t) {
  StateBlock b{};
  PutI32(b, kGameNumber, t.gameNumber);
  PutI32(b, kHandsDealt, t.handsDealt);
  b[kDealer] = static_cast<uint8_t>(t.dealer);
  b[kCurrent] = static_cast<uint8_t>(t.current);
  b[kStarter] = t.HasStarter() ? PositionOf(t, t.starter) : kNoPosition;
  // Worked out from the table: Go is offered only in the pegging, when no unplayed card of the
  // current seat fits the count.
  b[kGoEnabled] = CurrentPhase(t) == Phase::kPegging && !CanPlayAny(t, t.current) ? 1 : 0;
  for (size_t i = 0; i < t.deck.size(); ++i) b[kCodes + i] = t.deck[i].code;
  // Everything from the tray to the end of the hands starts as 255, so the loops below write only
  // the cards that exist.
  std::fill(b.begin() + kTray, b.begin() + kHands + 2 * kDealtCards, kNoPosition);
  const Seat& chooser = t.Current();
  if (!chooser.discarded) {
    int32_t n = 0;
    uint8_t tray[2] = {kNoPosition, kNoPosition};
    for (int32_t index : {chooser.cribIndex1, chooser.cribIndex2})
      if (index >= 0 && index < chooser.hand.size)
        tray[n++] = PositionOf(t, chooser.hand.At(index));
    // Choosing the card at position 47 and then the one at 42 stores 42, 47. The order of choice
    // survives in the two crib indexes.
    if (n == 2 && tray[0] > tray[1]) std::swap(tray[0], tray[1]);
    b[kTray] = tray[0], b[kTray + 1] = tray[1];
  }
  const Pegging& pile = t.pegging;
  for (int32_t i = 0; i < pile.cardsPlayed; ++i)
    b[kPlayed + static_cast<size_t>(i)] = PositionOf(t, pile.cards[static_cast<size_t>(i)]);
  // The count's restart is written only where playing the cards again
  // would not find it.
  const Pegging replayed = ReplayPile(t, b.data() + kPlayed, pile.cardsPlayed);
  b[kSeriesStart] = replayed.SeriesStart() == pile.SeriesStart()
                        ? kNoPosition
                        : static_cast<uint8_t>(pile.SeriesStart());
  for (int32_t i = 0; i < t.crib.size; ++i)
    b[kCrib + static_cast<size_t>(i)] = PositionOf(t, t.crib.At(i));
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const Seat& s = t.At(seat);
    const size_t n = static_cast<size_t>(seat);
    for (int32_t i = 0; i < s.hand.size; ++i)
      b[kHands + n * kDealtCards + static_cast<size_t>(i)] = PositionOf(t, s.hand.At(i));
    b[kSaidGo + n] = static_cast<uint8_t>(s.saidGo);
    b[kDiscarded + n] = static_cast<uint8_t>(s.discarded);
    b[kUnplayed + n] = static_cast<uint8_t>(UnplayedCount(t, seat));
    b[kMovingPeg + n] = static_cast<uint8_t>(s.movingPeg);
    b[kCribIndex1 + n] = IndexByte(s.cribIndex1);
    b[kCribIndex2 + n] = IndexByte(s.cribIndex2);
    b[kTrack + n] = static_cast<uint8_t>(SeatTrack(t, seat));
    b[kBottom + n] = seat == 0 ? 1 : 0;
    b[kScore + n] = static_cast<uint8_t>(s.score);
    b[kCribRank1 + n] = static_cast<uint8_t>(s.cribRank1);
    b[kCribRank2 + n] = static_cast<uint8_t>(s.cribRank2);
    b[kGamesWon + n] = static_cast<uint8_t>(s.gamesWon);
    const size_t pegs = n * kPegsPerSeat;
    b[kPegHoles + pegs] = static_cast<uint8_t>(s.pegHoles[0]);
    b[kPegHoles + pegs + 1] = static_cast<uint8_t>(s.pegHoles[1]);
    // Derived from the wins, not stored in the seat. The fourth peg's hole and priority keep the
    // zero the block was created with.
    b[kPegHoles + pegs + 2] = static_cast<uint8_t>(s.gamesWon > 0 ? s.gamesWon - 1 : 0);
    for (size_t p = 0; p < 3; ++p)
      b[kPegPriorities + pegs + p] = static_cast<uint8_t>(s.pegPriority[p]);
    b[kPlayLimit + n] = static_cast<uint8_t>(s.playLimit);
    b[kLastPoints + n] = static_cast<uint8_t>(s.lastPoints);
    b[kLastCard + n] = static_cast<uint8_t>(s.lastCard);
  }
  const Options& o = t.options;
  const uint8_t options[6] = {o.muggins,   o.firstDealer, o.rankOrder,
                              o.pegColour, o.pegTrack,    o.sevenGameMatch};
  std::copy(options, options + 6, b.begin() + kOptions);
  return b;
}

// The size test comes before any byte is read, and the deck test before CheckHandShape, which
// looks up ranks and pip values through the codes.
bool CheckStateBlock(const uint8_t* b, size_t size) {
  if (b == nullptr || size != kBlockSize) return false;
  const int32_t games = GetI32(b, kGameNumber), hands = GetI32(b, kHandsDealt);
  if (games < 1 || games > kMaxGames || hands < 1 || hands > kMaxHands) return false;
  if (b[kDealer] >= kSeats || b[kCurrent] >= kSeats || b[kGoEnabled] > 1) return false;
  if (!cribgin::IsWholeDeck(b + kCodes) || !CheckOptions(b)) return false;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (!CheckSeatFields(b, seat)) return false;
  return CheckHandShape(b);
}

bool CheckNetworkBlock(const uint8_t* b, size_t size) {
  if (CheckStateBlock(b, size)) return true;
  // The first check also fails for a null pointer or a wrong size, so both are ruled out again
  // before the bytes are read.
  if (b == nullptr || size != kBlockSize) return false;
  // A hand waiting for its deal: the counters, seats and options as in
  // any block, no card anywhere, the deck the last hand's or none yet.
  const int32_t games = GetI32(b, kGameNumber), hands = GetI32(b, kHandsDealt);
  if (games < 1 || games > kMaxGames || hands < 1 || hands > kMaxHands) return false;
  if (b[kDealer] >= kSeats || b[kCurrent] >= kSeats || b[kGoEnabled] != 0) return false;
  // Before the first deal there is no pack to send, so 52 zero codes are accepted in place of a
  // shuffled deck.
  const bool noDeck = std::all_of(b + kCodes, b + kCodes + cribgin::kDeckSize,
                                  [](uint8_t code) { return code == 0; });
  if ((!noDeck && !cribgin::IsWholeDeck(b + kCodes)) || !CheckOptions(b)) return false;
  if (!std::all_of(b + kTray, b + kHands + 2 * kDealtCards,
                   [](uint8_t position) { return position == kNoPosition; }) ||
      b[kStarter] != kNoPosition)
    return false;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const size_t n = static_cast<size_t>(seat);
    if (b[kSaidGo + n] != 0 || b[kDiscarded + n] != 0 || b[kUnplayed + n] != 0 ||
        b[kCribIndex1 + n] != kNoPosition || b[kCribIndex2 + n] != kNoPosition ||
        b[kCribRank1 + n] != 0 || b[kCribRank2 + n] != 0 || !CheckSeatFields(b, seat))
      return false;
  }
  return true;
}

bool ReadStateBlock(const uint8_t* b, size_t size, Table& out) {
  return CheckStateBlock(b, size) && ReadCheckedBlock(b, out);
}

bool ReadNetworkBlock(const uint8_t* b, size_t size, Table& out) {
  return CheckNetworkBlock(b, size) && ReadCheckedBlock(b, out);
}

// Must be given a block that passed a check, as positions index the deck without a test. The Go
// flag, tray, unplayed counts, track, bottom seat and match peg are not read back: they follow
// from other fields.
bool ReadCheckedBlock(const uint8_t* b, Table& out) {
  Table t;
  t.gameNumber = GetI32(b, kGameNumber);
  t.handsDealt = GetI32(b, kHandsDealt);
  t.dealer = b[kDealer];
  t.current = b[kCurrent];
  for (size_t i = 0; i < t.deck.size(); ++i) t.deck[i] = PlayingCard(b[kCodes + i]);
  const uint8_t* o = b + kOptions;
  t.options = Options{o[0], o[1], o[2], o[3], o[4], o[5]};
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    Seat& s = t.At(seat);
    const size_t n = static_cast<size_t>(seat);
    for (int32_t i = 0; i < kDealtCards; ++i) {
      // A slot of 255 is skipped, so a hand that has discarded, or has not been dealt, simply ends
      // up shorter.
      const uint8_t position = b[kHands + n * kDealtCards + static_cast<size_t>(i)];
      if (position != kNoPosition) s.hand.Append(t.deck[position]);
    }
    s.saidGo = b[kSaidGo + n];
    s.discarded = b[kDiscarded + n];
    s.movingPeg = b[kMovingPeg + n];
    s.cribIndex1 = IndexOfByte(b[kCribIndex1 + n]);
    s.cribIndex2 = IndexOfByte(b[kCribIndex2 + n]);
    s.score = b[kScore + n];
    s.cribRank1 = b[kCribRank1 + n];
    s.cribRank2 = b[kCribRank2 + n];
    s.gamesWon = b[kGamesWon + n];
    const size_t pegs = n * kPegsPerSeat;
    s.pegHoles = {b[kPegHoles + pegs], b[kPegHoles + pegs + 1]};
    for (size_t p = 0; p < 3; ++p) s.pegPriority[p] = b[kPegPriorities + pegs + p];
    s.playLimit = b[kPlayLimit + n];
    s.lastPoints = b[kLastPoints + n];
    s.lastCard = b[kLastCard + n];
  }
  for (size_t i = 0; i < kCribCards; ++i)
    if (b[kCrib + i] != kNoPosition) t.crib.Append(t.deck[b[kCrib + i]]);
  const bool starter = b[kStarter] != kNoPosition;
  if (starter) t.starter = t.deck[b[kStarter]];
  const bool dealt = t.At(0).hand.size > 0;
  // The next card to take is not stored. It lies just below the starter once that is cut, at the
  // starter's place after the deal, and at the top of the deck before it.
  t.nextCard = starter ? kAfterDeal - 1 : dealt ? kAfterDeal : kTopOfDeck;
  const int32_t played = PlayedCount(b);
  // Needs the deck and seat 0's hand filled in above, since the replay looks up cards in one and
  // owners in the other.
  t.pegging = ReplayPile(t, b + kPlayed, played);
  // Overrides the replayed count when the restart was stored: five cards played and a start of 3
  // leave a series of two, whose pip values are added up afresh.
  if (b[kSeriesStart] != kNoPosition) {
    t.pegging.seriesLength = played - b[kSeriesStart];
    t.pegging.count = 0;
    for (int32_t i = b[kSeriesStart]; i < played; ++i)
      t.pegging.count += t.pegging.cards[static_cast<size_t>(i)].PipValue();
  }
  // The table is built aside and handed over whole at the end.
  out = t;
  return true;
}

}  // namespace cribbage
