/*
 * Plays a complete game from one seeded generator, which serves the starter, the deals and the
 * players' choices, so the same arguments give the same game. In each pass of PlayGame, FirstCard
 * and SecondCard choose positions, TurnCard judges them, and Show copies the faces into the Seen
 * table. Both players share that table, and it is emptied with each new deal because the positions
 * then hold other cards. A match lets the same player go on; a miss passes the move.
 */
#include "games/family/memory/MemorySimulation.h"

#include <array>

#include "engine/Random.h"

namespace memory {
namespace {

// Far more turns than a random player needs for 60 pairs.
constexpr int32_t kMostTurns = 200000;

// What the players have seen: the pair number of each card shown (0 for
// a card never turned up).
using Seen = std::array<int32_t, kMaxCards>;

std::vector<int32_t> OnTable(const MemoryState& s, int32_t except) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < s.cards; ++i)
    if (s.OnTable(i) && i != except) out.push_back(i);
  return out;
}

int32_t Pick(const std::vector<int32_t>& from, Random& random) {
  // The generator is not asked for a number out of zero.
  if (from.empty()) return kNoCard;
  return from[random.Next(static_cast<uint32_t>(from.size()))];
}

// A known card on the table that matches `position` (its partner or, for
// a wild card, any other known card; a known wild card for a picture).
int32_t KnownMatch(const MemoryState& s, const Seen& seen, int32_t position) {
  // The pair number comes from the deck and not from `seen`, so callers pass a card that has
  // already been shown.
  const int32_t pair = s.PairAt(position);
  int32_t wildCard = kNoCard, anyKnown = kNoCard;
  for (int32_t i = 0; i < s.cards; ++i) {
    if (i == position || !s.OnTable(i) || seen[static_cast<size_t>(i)] == 0) continue;
    // A true partner ends the search at once, while a wild card is just noted, so a known partner
    // is preferred over spending a wild card.
    if (seen[static_cast<size_t>(i)] == pair) return i;
    if (seen[static_cast<size_t>(i)] == kWildPair) wildCard = i;
    anyKnown = i;
  }
  // If the other wild card were known, the loop would have returned it; what remains is the last
  // known picture card, or kNoCard.
  if (pair == kWildPair) return anyKnown;
  return wildCard;
}

int32_t FirstCard(const MemoryState& s, const Seen& seen, Strategy strategy, Random& random) {
  const std::vector<int32_t> table = OnTable(s, kNoCard);
  if (strategy == Strategy::kRandom) return Pick(table, random);
  // With perfect memory a turn starts from a match already known. Failing that, an unseen card is
  // turned, which teaches something new.
  for (int32_t i : table)
    if (seen[static_cast<size_t>(i)] != 0 && KnownMatch(s, seen, i) != kNoCard) return i;
  std::vector<int32_t> unknown;
  for (int32_t i : table)
    if (seen[static_cast<size_t>(i)] == 0) unknown.push_back(i);
  return unknown.empty() ? Pick(table, random) : Pick(unknown, random);
}

int32_t SecondCard(const MemoryState& s, const Seen& seen, Strategy strategy, Random& random) {
  const std::vector<int32_t> others = OnTable(s, s.first);
  if (strategy == Strategy::kRandom) return Pick(others, random);
  // TurnCard must already have recorded the first card and Show its face, as the match is sought
  // for s.first.
  if (const int32_t known = KnownMatch(s, seen, s.first); known != kNoCard) return known;
  std::vector<int32_t> unknown;
  for (int32_t i : others)
    if (seen[static_cast<size_t>(i)] == 0) unknown.push_back(i);
  return unknown.empty() ? Pick(others, random) : Pick(unknown, random);
}

void Show(const MemoryState& s, Seen& seen, int32_t position) {
  if (position >= 0 && position < s.cards)
    seen[static_cast<size_t>(position)] = s.pair[static_cast<size_t>(position)];
}

}  // namespace

SimulatedGame PlayGame(const Options& options, int32_t players, const Strategy strategies[2],
                       uint32_t seed) {
  Random random;
  random.Seed(seed);
  SimulatedGame game;
  MemoryState& s = game.final;
  // The starter is drawn for a solo game too, though StartGame ignores it there; dropping the draw
  // would shift the later numbers of the seed.
  StartGame(s, options, players, static_cast<int32_t>(random.Next(2)));
  DealNew(s, random, random);
  Seen seen{};
  // The turn limit also ends the loop, in which case `finished` stays false.
  for (int32_t turn = 0; turn < kMostTurns && !IsGameOver(s); ++turn) {
    // The loop condition has already ruled out the end of the game, so an empty table here means a
    // head-to-head game still short of its target.
    if (IsRoundOver(s)) {
      StartRound(s);
      DealNew(s, random, random);
      seen.fill(0);
    }
    const Strategy strategy = strategies[s.current];
    TurnRecord record;
    record.player = s.current;
    record.round = s.round;
    const TurnResult first = TurnCard(s, FirstCard(s, seen, strategy, random));
    Show(s, seen, s.first);
    record.firstPair = s.PairAt(s.first);
    // secondPair keeps its 0 as the mark of a lone wild card. The move does not pass on: the table
    // is now empty, and the next pass either ends the game or starts a round.
    if (first == TurnResult::kLoneWild) {
      game.turns.push_back(record);
      TakeTurned(s);
      continue;
    }
    const TurnResult second = TurnCard(s, SecondCard(s, seen, strategy, random));
    Show(s, seen, s.second);
    record.secondPair = s.PairAt(s.second);
    game.turns.push_back(record);
    if (second == TurnResult::kMatch) {
      TakeTurned(s);
    } else {
      ClearTurned(s);
      SwitchPlayer(s);
    }
  }
  game.finished = IsGameOver(s);
  if (!s.HeadToHead())
    game.score = SoloScore(s.grid, s.difficulty, s.pairs[0], s.misses, s.triplets);
  return game;
}

}  // namespace memory
