/*
 * Plays Memory Match on a MemoryState owned by the caller; nothing is remembered here between
 * calls. StartGame resets options and counts, and DealNew then draws, shuffles and lays the cards
 * of s.grid, so it has to come second. TurnCard records a turned position and counts a match or a
 * miss at once, but leaves the cards where they are. After a match or a lone wild card the caller
 * ends the turn with TakeTurned, after a miss with ClearTurned; until then a third card is
 * ignored.
 */
#include "games/family/memory/MemoryRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Random.h"
#include "engine/ByteReader.h"
#include "shell/cards/CardShuffle.h"

namespace memory {
namespace {

// The row order is the grid number, as GridOf indexes by it. Columns times rows must be even and
// at most kMaxCards: DealtPairs returns nothing for an odd count, and LayDeal cuts off what does
// not fit.
constexpr GridShape kGridShapes[kGrids] = {
    {4, 4, 180, 75, {2, 4, 6, 8}},
    {6, 4, 110, 75, {8, 10, 12, 14}},
    {6, 6, 110, 5, {14, 16, 18, 20}},
};

constexpr size_t kPeekOffset = 0;
constexpr size_t kGridOffset = 4;
constexpr size_t kColourOffset = 8;
constexpr size_t kDifficultyOffset = 12;
constexpr size_t kPairsOffset = 16;

constexpr size_t kOptionBytes = 40;

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The block must hold at least kOptionBytes, since the reader is given that length without any
// check. The cast brings a stored -1 back as a negative number, which the range tests of
// ReadOptions then turn into a default.
int32_t I32At(const uint8_t* block, size_t offset) {
  ByteReader r(block, kOptionBytes);
  r.Seek(offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

}  // namespace

const GridShape& GridOf(int32_t grid) {
  return kGridShapes[InRange(grid, 0, kGrids - 1) ? grid : 1];
}

int32_t CardsOf(int32_t grid) {
  const GridShape& g = GridOf(grid);
  return g.columns * g.rows;
}

Options ReadOptions(const uint8_t* block) {
  Options o;
  // Without a block the defaults of the struct apply, with grid 0; a stored grid out of range
  // becomes 1 instead.
  if (block == nullptr) return o;
  o.peek = I32At(block, kPeekOffset) == 1 ? 1 : 0;
  const int32_t grid = I32At(block, kGridOffset);
  o.grid = InRange(grid, 0, kGrids - 1) ? grid : 1;
  const int32_t colour = I32At(block, kColourOffset);
  o.colour = InRange(colour, 0, kColours - 1) ? colour : 0;
  const int32_t difficulty = I32At(block, kDifficultyOffset);
  o.difficulty = InRange(difficulty, 0, kDifficulties - 1) ? difficulty : 1;
  const int32_t pairs = I32At(block, kPairsOffset);
  o.pairsOption = InRange(pairs, 0, 2) ? pairs : 0;
  return o;
}

int32_t PairsToWin(int32_t pairsOption) {
  return InRange(pairsOption, 0, 2) ? 20 * (pairsOption + 1) : 20;
}

// 24 cards with the wild pair give two cards of pair 1 and eleven pictures numbered 2 to 12;
// without it, twelve pictures numbered 2 to 13. An odd, zero or negative count gives an empty
// deal.
std::vector<int32_t> DealtPairs(int32_t cards, bool wild) {
  std::vector<int32_t> pairs;
  if (cards <= 0 || cards % 2 != 0) return pairs;
  int32_t pictures = cards / 2;
  if (wild) {
    pairs.push_back(kWildPair);
    pairs.push_back(kWildPair);
    --pictures;
  }
  for (int32_t i = 0; i < pictures; ++i) {
    pairs.push_back(kFirstPicturePair + i);
    pairs.push_back(kFirstPicturePair + i);
  }
  return pairs;
}

void ShufflePairs(std::vector<int32_t>& pairs, Random& random) {
  ShuffleOrder(static_cast<int32_t>(pairs.size()), random,
               [&pairs](int32_t i, int32_t j) { std::swap(pairs[i], pairs[j]); });
}

// The wild flag is read off the cards laid, so it agrees with the deck whatever the caller drew.
// Positions past the last card keep pair number 0, which no dealt card has.
void LayDeal(MemoryState& s, const std::vector<int32_t>& pairs) {
  s.cards = std::min<int32_t>(static_cast<int32_t>(pairs.size()), kMaxCards);
  s.pair.fill(0);
  s.taken.fill(0);
  s.wild = 0;
  for (int32_t i = 0; i < s.cards; ++i) {
    s.pair[static_cast<size_t>(i)] = pairs[static_cast<size_t>(i)];
    if (pairs[static_cast<size_t>(i)] == kWildPair) s.wild = 1;
  }
  s.first = s.second = s.third = kNoCard;
}

bool DrawWild(Random& random) { return random.Next(10) < 4; }

int32_t DrawWildPicture(Random& random) {
  return random.Next(2) == 0 ? kWildPictureA : kWildPictureB;
}

void DealNew(MemoryState& s, Random& draw, Random& shuffle) {
  const bool wild = DrawWild(draw);
  // Without a wild pair the picture of an earlier deal stays in the state. Both draws come before
  // the shuffle, so with one generator for both roles a change of order would change the deal of a
  // given seed.
  if (wild) s.wildPicture = DrawWildPicture(draw);
  std::vector<int32_t> pairs = DealtPairs(CardsOf(s.grid), wild);
  ShufflePairs(pairs, shuffle);
  LayDeal(s, pairs);
}

// The deck itself (cards, pair, taken, wild) is left as it was, so a deal must follow before the
// first turn. Any player count other than 2 plays solo, where the starter is always 0.
void StartGame(MemoryState& s, const Options& o, int32_t players, int32_t starter) {
  s.players = players == kHeadToHead ? kHeadToHead : kSolo;
  s.grid = o.grid;
  s.difficulty = o.difficulty;
  s.peek = o.peek;
  s.pairsOption = o.pairsOption;
  s.pairs[0] = s.pairs[1] = 0;
  s.misses = s.streak = s.triplets = 0;
  s.round = 1;
  s.roundStarter = s.HeadToHead() && starter == 1 ? 1 : 0;
  s.current = s.roundStarter;
  s.firstTurn = 1;
  s.timerTicks = 0;
  s.first = s.second = s.third = kNoCard;
}

void StartRound(MemoryState& s) {
  // The starter alternates by round, whoever moved last: 0, 1, 0 and so on. The table is still
  // empty afterwards; the caller deals.
  s.roundStarter ^= 1;
  s.current = s.roundStarter;
  ++s.round;
  s.first = s.second = s.third = kNoCard;
}

bool IsWildCard(const MemoryState& s, int32_t position) {
  return s.PairAt(position) == kWildPair;
}

// Taken cards are found as well, so a caller that needs the partner on the table has to test
// OnTable.
int32_t PartnerOf(const MemoryState& s, int32_t position) {
  const int32_t pair = s.PairAt(position);
  if (pair == 0) return kNoCard;
  for (int32_t i = 0; i < s.cards; ++i)
    if (i != position && s.pair[static_cast<size_t>(i)] == pair) return i;
  return kNoCard;
}

int32_t CardsOnTable(const MemoryState& s) {
  int32_t n = 0;
  for (int32_t i = 0; i < s.cards; ++i) n += s.OnTable(i) ? 1 : 0;
  return n;
}

namespace {

void CountMatch(MemoryState& s) {
  ++s.pairs[s.current];
  if (s.HeadToHead()) return;
  // Solo, the third match in a row makes a triplet and the run starts again from 0, so six
  // straight matches make two triplets.
  if (++s.streak < 3) return;
  s.streak = 0;
  ++s.triplets;
}

}  // namespace

TurnResult TurnCard(MemoryState& s, int32_t position) {
  if (!s.OnTable(position) || position == s.first || s.second != kNoCard)
    return TurnResult::kIgnored;
  s.firstTurn = 0;
  if (s.first == kNoCard) {
    s.first = position;
    // A turned card still counts as on the table until it is taken, so a count of 1 means this
    // card is the last. That happens when the other wild card left together with a picture pair,
    // three cards at once. No match is counted for it.
    return CardsOnTable(s) == 1 ? TurnResult::kLoneWild : TurnResult::kFirst;
  }
  s.second = position;
  const bool wildA = IsWildCard(s, s.first), wildB = IsWildCard(s, s.second);
  if (!wildA && !wildB && s.PairAt(s.first) != s.PairAt(s.second)) {
    s.streak = 0;
    ++s.misses;
    return TurnResult::kNoMatch;
  }
  // A wild card with a picture card brings that card's partner along.
  if (wildA != wildB) {
    // The partner is looked up for the picture card, not for the wild one. Two wild cards together
    // skip this and leave as an ordinary pair.
    const int32_t partner = PartnerOf(s, wildA ? s.second : s.first);
    if (s.OnTable(partner)) s.third = partner;
  }
  CountMatch(s);
  return TurnResult::kMatch;
}

void TakeTurned(MemoryState& s) {
  // Slots holding kNoCard fail OnTable, so this also serves a lone wild card or a plain pair
  // without a third card.
  for (int32_t position : {s.first, s.second, s.third})
    if (s.OnTable(position)) s.taken[static_cast<size_t>(position)] = 1;
  ClearTurned(s);
}

void ClearTurned(MemoryState& s) { s.first = s.second = s.third = kNoCard; }

void SwitchPlayer(MemoryState& s) {
  if (s.HeadToHead()) s.current ^= 1;
}

// Head to head an empty table ends just the round. One match can both reach the target and clear
// the table, so callers ask for the end of the game before the end of the round.
bool IsGameOver(const MemoryState& s) {
  if (!s.HeadToHead()) return CardsOnTable(s) == 0;
  const int32_t target = PairsToWin(s.pairsOption);
  return s.pairs[0] >= target || s.pairs[1] >= target;
}

bool IsRoundOver(const MemoryState& s) { return s.HeadToHead() && CardsOnTable(s) == 0; }

bool IsBlackoutRound(int32_t round) { return round > 0 && round % 3 == 0; }

// The look gets a second shorter every third round: 300 ticks in rounds 1 and 2, 240 in rounds 3
// to 5, and 60 from round 12 on.
int32_t PeekTicks(int32_t round) { return (5 - std::clamp(round / 3, 0, 4)) * 60; }

int32_t PointsPerMatch(int32_t grid, int32_t difficulty) {
  return GridOf(grid).points[InRange(difficulty, 0, kDifficulties - 1) ? difficulty : 1];
}

// With grid 1 and difficulty 1, F is 10: 12 matches, 5 misses and 2 triplets give 120 - 25 + 30 =
// 125. More misses than matches can pay for make the score negative.
int32_t SoloScore(int32_t grid, int32_t difficulty, int32_t matches, int32_t misses,
                  int32_t triplets) {
  const double f = PointsPerMatch(grid, difficulty);
  const double score = f * matches - 0.5 * f * misses + 1.5 * f * triplets;
  return static_cast<int32_t>(std::trunc(score));
}

int32_t LampsLit(int32_t triplets) { return std::clamp(triplets, 0, kLamps); }

}  // namespace memory
