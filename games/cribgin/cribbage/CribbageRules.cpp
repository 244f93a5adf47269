/*
 * Scores shown hands and pegging plays, and keeps the pile, the scores and the hands up to date.
 * ScoreHand adds up independent counts over the four kept cards and the starter, while
 * ScoreLastPlay looks only at the current series of the pile. A play is therefore added with
 * AddToPile, then scored, and only then may RestartCount clear the series. Played cards stay in
 * the hand, so the pile is what tells whether a card is still available. AddScore moves the pegs
 * with the score and ends the game.
 */
#include "games/cribgin/cribbage/CribbageRules.h"

#include <algorithm>

#include "games/cribgin/cribbage/CribbageBoard.h"

namespace cribbage {

namespace {

// Four fives and a jack give 16: the jack with each five makes four fifteens, and so do the four
// ways to take three fives.
int32_t CountFifteens(const PlayingCard* cards) {
  int32_t points = 0;
  // Every subset of two or more of the five cards (31 masks, single cards
  // never reach 15).
  for (int32_t mask = 3; mask < 32; ++mask) {
    int32_t sum = 0;
    for (int32_t i = 0; i < kShowCards; ++i)
      if (mask & (1 << i)) sum += cards[i].PipValue();
    if (sum == 15) points += 2;
  }
  return points;
}

int32_t CountPairs(const PlayingCard* cards) {
  std::array<int32_t, 14> copies{};
  for (int32_t i = 0; i < kShowCards; ++i) ++copies[static_cast<size_t>(cards[i].Rank())];
  int32_t points = 0;
  // n cards of one rank make n(n-1)/2 pairs: 2, 6 or 12 points.
  for (int32_t n : copies) points += n * (n - 1);
  return points;
}

int32_t CountRuns(const PlayingCard* cards) {
  // Slots 0 and 14 match no rank and stay zero. They let the tests below look one rank before the
  // ace and one past the king, and they keep a run from wrapping round.
  std::array<int32_t, 15> copies{};
  for (int32_t i = 0; i < kShowCards; ++i) ++copies[static_cast<size_t>(cards[i].Rank())];
  // The longest stretch of present ranks; five cards hold at most one
  // stretch of three or more, and its worth is its length times the
  // product of its ranks' copies (double runs and so on).
  int32_t points = 0;
  // A run of three can start no higher than 11. A rank whose lower neighbour is present is
  // skipped, as it lies inside a stretch already measured. For 3, 3, 4, 5, 5 the length is 3 and
  // the ways are 2 x 1 x 2, which gives 12.
  for (int32_t start = 1; start <= 11; ++start) {
    if (copies[static_cast<size_t>(start)] == 0 || copies[static_cast<size_t>(start - 1)] != 0)
      continue;
    int32_t length = 0, ways = 1;
    while (copies[static_cast<size_t>(start + length)] != 0)
      ways *= copies[static_cast<size_t>(start + length)], ++length;
    if (length >= 3) points = std::max(points, length * ways);
  }
  return points;
}

int32_t CountFlush(const PlayingCard* four, PlayingCard starter, bool isCrib) {
  // The four kept cards must agree by themselves; the starter can raise 4 to 5 but never repairs a
  // mixed suit.
  const int32_t suit = four[0].Suit();
  for (int32_t i = 1; i < kKeptCards; ++i)
    if (four[i].Suit() != suit) return 0;
  if (starter.Suit() == suit) return 5;
  return isCrib ? 0 : 4;
}

int32_t PegPairs(const Pegging& pile) {
  const int32_t n = pile.seriesLength;
  if (n < 2) return 0;
  // Counts back from the newest card and stops at the first different rank, so 7, 4, 4 is a pair
  // but 4, 7, 4 scores nothing.
  const int32_t last = pile.SeriesRank(n - 1);
  int32_t same = 1;
  while (same < n && same < 4 && pile.SeriesRank(n - 1 - same) == last) ++same;
  static constexpr int32_t kPairPoints[] = {0, 0, 2, 6, 12};
  return kPairPoints[same];
}

int32_t PegRun(const Pegging& pile) {
  const int32_t n = pile.seriesLength;
  // Tries the longest tail first, so the first match is the best one. The cards may come in any
  // order: for 9, 4, 6, 5 the four cards span 5 and fail, then 4, 6, 5 span 2 and score 3.
  for (int32_t length = n; length >= 3; --length) {
    std::array<bool, 14> seen{};
    int32_t low = 14, high = 0;
    bool distinct = true;
    for (int32_t i = n - length; i < n && distinct; ++i) {
      const int32_t r = pile.SeriesRank(i);
      distinct = !seen[static_cast<size_t>(r)];
      seen[static_cast<size_t>(r)] = true;
      low = std::min(low, r), high = std::max(high, r);
    }
    if (distinct && high - low == length - 1) return length;
  }
  return 0;
}

}  // namespace

HandScore ScoreHand(const PlayingCard* four, PlayingCard starter, bool isCrib) {
  PlayingCard five[kShowCards];
  std::copy(four, four + kKeptCards, five);
  five[kKeptCards] = starter;
  HandScore s;
  s.fifteens = CountFifteens(five);
  s.pairs = CountPairs(five);
  s.runs = CountRuns(five);
  s.flush = CountFlush(four, starter, isCrib);
  // Only the kept cards are searched, so a jack turned up as the starter earns nothing here.
  for (int32_t i = 0; i < kKeptCards; ++i)
    if (four[i].Rank() == cribgin::kJack && four[i].Suit() == starter.Suit()) s.nobs = 1;
  return s;
}

int32_t RunLength(const int32_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    for (int32_t j = i + 1; j < count; ++j)
      if (values[i] == values[j]) return 0;
  int32_t low = 14, sum = 0;
  for (int32_t i = 0; i < count; ++i) low = std::min(low, values[i]), sum += values[i];
  // Distinct values: consecutive exactly when their sum exceeds count x
  // lowest by 0 + 1 + .. + (count - 1).
  static constexpr int32_t kTarget[] = {-1, 0, -1, 3, 6, 10};
  // The bounds are tested before the table is indexed; -1 marks the counts that never score. For
  // 4, 6, 5 the sum 15 less 3 x 4 is 3, the target for three cards.
  if (count < 1 || count > 5 || kTarget[count] < 0) return 0;
  return sum - count * low == kTarget[count] ? count : 0;
}

// Must run before RestartCount, which would wipe out both the count and the series it reads.
PegScore ScoreLastPlay(const Pegging& pile) {
  PegScore s;
  if (pile.count == 15) s.fifteen = 2;
  if (pile.count == kThirtyOne) s.thirtyOne = 2;
  s.pairs = PegPairs(pile);
  // A run has to include the last card, so when the card before it has the same rank no run is
  // possible and the search is skipped.
  if (s.pairs == 0 && pile.seriesLength >= 3) s.run = PegRun(pile);
  if (pile.AllPlayed() && pile.count != kThirtyOne) s.lastCard = 1;
  return s;
}

bool AddToPile(Pegging& pile, PlayingCard card, int32_t seat) {
  if (pile.cardsPlayed >= kPegCards) return false;
  pile.cards[static_cast<size_t>(pile.cardsPlayed)] = card;
  pile.seats[static_cast<size_t>(pile.cardsPlayed)] = static_cast<int8_t>(seat);
  ++pile.cardsPlayed;
  pile.count += card.PipValue();
  ++pile.seriesLength;
  return true;
}

// The cards stay in the pile, so IsPlayed still finds those of earlier counts.
void RestartCount(Pegging& pile) {
  pile.count = 0;
  pile.seriesLength = 0;
}

// Works on a copy. The earlier ranks only set up the pile, and their own points are not included
// in the result.
int32_t WhatIfScore(const Pegging& pile, int32_t rank1, int32_t rank2, int32_t rank3) {
  Pegging p = pile;
  for (int32_t rank : {rank1, rank2, rank3}) {
    if (rank == 0) break;
    // A rank stands for a card of any suit; the pile may be full already
    // when a caller asks about cards beyond the hand's last (never scored).
    if (!AddToPile(p, PlayingCard::Of(rank, 0), 0)) return 0;
  }
  return ScoreLastPlay(p).Total();
}

int32_t SkunkType(int32_t winnerScore, int32_t loserScore) {
  if (winnerScore < kGameHoles) return 0;
  // The double line is tested first, since a score low enough for it would pass the single skunk
  // test as well.
  if (loserScore <= kDoubleSkunkLine) return 2;
  if (loserScore <= kSkunkLine) return 1;
  return 0;
}

MugginsResult SettleMuggins(int32_t entered, int32_t actual) {
  MugginsResult r;
  // With a true count of 12, a claim of 8 gives 8 and 4. With a true count of 8, a claim of 12
  // also gives 8 and 4, so claiming too much costs the difference as well.
  r.claimant = std::min(entered, actual);
  r.opponent = entered > actual ? entered - actual : actual - entered;
  return r;
}

bool IsPlayed(const Pegging& pile, PlayingCard card) {
  for (int32_t i = 0; i < pile.cardsPlayed; ++i)
    if (pile.cards[static_cast<size_t>(i)] == card) return true;
  return false;
}

int32_t UnplayedCount(const Table& t, int32_t seat) {
  const Hand& h = t.At(seat).hand;
  int32_t n = 0;
  for (int32_t i = 0; i < h.size; ++i)
    if (!IsPlayed(t.pegging, h.At(i))) ++n;
  return n;
}

// False also when the seat has no card left, so it cannot by itself tell a Go from a hand played
// out.
bool CanPlayAny(const Table& t, int32_t seat) {
  const Hand& h = t.At(seat).hand;
  for (int32_t i = 0; i < h.size; ++i)
    if (!IsPlayed(t.pegging, h.At(i)) && Fits(t.pegging, h.At(i).PipValue())) return true;
  return false;
}

int32_t AddScore(Table& t, int32_t seat, int32_t points) {
  Seat& s = t.At(seat);
  // A seat at 118 that earns 5 is given 3. Once the game is over, or when the points are not
  // positive, nothing changes and the result is 0.
  const int32_t added = std::min(points, kGameHoles - s.score);
  if (added <= 0 || t.gameOver) return 0;
  s.score += added;
  // The moving peg jumps past the other to mark the new score.
  const size_t moving = static_cast<size_t>(s.movingPeg);
  s.pegHoles[moving] = s.score;
  // Needs the new hole stored above, as the priorities depend on where both pegs now stand.
  const PegPriorities p = SwapPegPriority(SeatTrack(t, seat), s.pegHoles[moving],
                                          s.pegHoles[1 - moving], s.pegPriority[1 - moving]);
  s.pegPriority[moving] = p.moving;
  s.pegPriority[1 - moving] = p.other;
  // The peg left behind moves next time, so 1 - movingPeg is the one that marks the score; the
  // block check relies on this.
  s.movingPeg = 1 - s.movingPeg;
  if (s.score >= kGameHoles) t.gameOver = 1;
  return added;
}

int32_t Winner(const Table& t) {
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (t.At(seat).score >= kGameHoles) return seat;
  return -1;
}

int32_t GameSkunkType(const Table& t) {
  const int32_t w = Winner(t);
  return w < 0 ? 0 : SkunkType(t.At(w).score, t.At(1 - w).score);
}

// --- Hand ---

void Hand::InsertByRank(PlayingCard card) {
  // Stops at the first card of equal or higher rank, so a new card goes in front of others of its
  // rank. The hand must have a free slot.
  int32_t at = 0;
  while (at < size && cards[static_cast<size_t>(at)].Rank() < card.Rank()) ++at;
  // Shifts from the end, so no card is overwritten before it has been copied.
  for (int32_t i = size; i > at; --i)
    cards[static_cast<size_t>(i)] = cards[static_cast<size_t>(i - 1)];
  cards[static_cast<size_t>(at)] = card;
  ++size;
}

// The index must name a card in the hand, because the size shrinks in every case. The order of the
// rest is kept and the vacated slot is cleared.
void Hand::RemoveAt(int32_t index) {
  for (int32_t i = index; i + 1 < size; ++i)
    cards[static_cast<size_t>(i)] = cards[static_cast<size_t>(i + 1)];
  cards[static_cast<size_t>(--size)] = PlayingCard();
}

int32_t Hand::IndexOf(PlayingCard card) const {
  for (int32_t i = 0; i < size; ++i)
    if (cards[static_cast<size_t>(i)] == card) return i;
  return -1;
}

}  // namespace cribbage
