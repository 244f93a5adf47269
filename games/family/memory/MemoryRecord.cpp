/*
 * Converts a game's state to a fixed block of 32-bit values and back, and refuses a block whose
 * values contradict one another. Decode runs Check first; Check reads the block into a Raw and
 * tests options, then deck, then counts. That order matters, because the card count comes from the
 * tested grid and the counting of taken pairs relies on a tested deck. Encode and Read walk the
 * values in the same order, so a new value has to be added to both at the same place.
 */
#include "games/family/memory/MemoryRecord.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ByteReader.h"
#include "games/family/memory/MemoryRules.h"
#include "shell/BlockWriter.h"

namespace memory {
namespace {

constexpr size_t kPairsAt = 0;
constexpr size_t kTakenAt = 144;
constexpr size_t kValuesAt = 288;
constexpr int32_t kUnused = -1;
// Far more misses or rounds than any game reaches; a block beyond them is
// no saved game.
constexpr int32_t kMostMisses = 1000000;
constexpr int32_t kMostRounds = 100000;

// The single values from offset 288 on, in block order.
struct Values {
  int32_t misses, pairs0, pairs1, wild, wildPicture, firstTurn, timer, streak, triplets, players,
      round, current, grid, peek, pairsOption, difficulty;
};

// The block's numbers as they were read, with nothing yet known about their ranges.
struct Raw {
  std::array<int32_t, kMaxCards> pair{};
  std::array<int32_t, kMaxCards> taken{};
  Values v{};
};

// A null or short block fails; bytes beyond kSavedBlockSize are ignored.
bool Read(const uint8_t* block, size_t size, Raw& raw) {
  if (block == nullptr || size < kSavedBlockSize) return false;
  ByteReader r(block, kSavedBlockSize);
  auto next = [&r] {
    uint32_t x = 0;
    r.ReadU32(x);
    // The cast brings the -1 of unused positions back from its unsigned form.
    return static_cast<int32_t>(x);
  };
  for (int32_t& p : raw.pair) p = next();
  for (int32_t& t : raw.taken) t = next();
  Values& v = raw.v;
  for (int32_t* field : {&v.misses, &v.pairs0, &v.pairs1, &v.wild, &v.wildPicture, &v.firstTurn,
                         &v.timer, &v.streak, &v.triplets, &v.players, &v.round, &v.current,
                         &v.grid, &v.peek, &v.pairsOption, &v.difficulty})
    *field = next();
  return !r.Failed();
}

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Comes before the other checks because CardsOf and PairsToWin are given the grid and the pairs
// option.
Problem CheckOptions(const Values& v) {
  if (v.players != kSolo && v.players != kHeadToHead) return Problem::kPlayers;
  if (!In(v.grid, 0, kGrids - 1) || !In(v.peek, 0, 1) || !In(v.pairsOption, 0, 2) ||
      !In(v.difficulty, 0, kDifficulties - 1))
    return Problem::kOptions;
  return Problem::kNone;
}

// The deck holds exactly the grid's deal; unused positions are -1.
Problem CheckDeck(const Raw& raw, int32_t cards) {
  const Values& v = raw.v;
  if (!In(v.wild, 0, 1)) return Problem::kWild;
  // With a wild pair its picture must lie in the wild range; without one, 0 is accepted as well.
  if (v.wild == 1 ? !In(v.wildPicture, kWildPictureA, kWildPictureB)
                  : v.wildPicture != 0 && !In(v.wildPicture, kWildPictureA, kWildPictureB))
    return Problem::kWild;
  // Both lists are sorted, so the shuffle does not matter but each pair number must occur as often
  // as dealt. If 1 1 2 2 was dealt, 2 1 1 2 passes and 1 1 1 2 fails.
  std::vector<int32_t> dealt = DealtPairs(cards, v.wild == 1);
  std::vector<int32_t> held(raw.pair.begin(), raw.pair.begin() + cards);
  std::sort(dealt.begin(), dealt.end());
  std::sort(held.begin(), held.end());
  if (held != dealt) return Problem::kCards;
  for (int32_t i = cards; i < kMaxCards; ++i)
    if (raw.pair[static_cast<size_t>(i)] != kUnused) return Problem::kCards;
  for (int32_t i = 0; i < kMaxCards; ++i) {
    const int32_t t = raw.taken[static_cast<size_t>(i)];
    // Positions in the deal hold 0 or 1, and those past it must hold -1.
    if (i < cards ? !In(t, 0, 1) : t != kUnused) return Problem::kTaken;
  }
  // A picture pair leaves the table together.
  for (int32_t i = 0; i < cards; ++i) {
    const int32_t p = raw.pair[static_cast<size_t>(i)];
    // One wild card can leave with a picture pair while the other stays, so the two need not
    // agree.
    if (p == kWildPair) continue;
    for (int32_t j = i + 1; j < cards; ++j)
      if (raw.pair[static_cast<size_t>(j)] == p &&
          raw.taken[static_cast<size_t>(j)] != raw.taken[static_cast<size_t>(i)])
        return Problem::kTaken;
  }
  return Problem::kNone;
}

struct TakenCount {
  int32_t pictures = 0;  // picture pairs off the table
  int32_t wilds = 0;     // wild cards off the table
};

// Picture cards are counted singly and then halved, which is exact only because CheckDeck has
// shown that partners share their taken mark. Six picture cards and one wild card give 3 and 1.
TakenCount CountTaken(const Raw& raw, int32_t cards) {
  TakenCount c;
  for (int32_t i = 0; i < cards; ++i) {
    if (raw.taken[static_cast<size_t>(i)] != 1) continue;
    if (raw.pair[static_cast<size_t>(i)] == kWildPair)
      ++c.wilds;
    else
      ++c.pictures;
  }
  c.pictures /= 2;
  return c;
}

Problem CheckCounts(const Raw& raw, int32_t cards) {
  const Values& v = raw.v;
  if (!In(v.misses, 0, kMostMisses) || !In(v.firstTurn, 0, 1)) return Problem::kCounts;
  if (v.timer < 0) return Problem::kTimer;
  const TakenCount taken = CountTaken(raw, cards);
  // Before the first turn nothing can have been taken, missed or scored.
  if (v.firstTurn == 1 && (taken.pictures + taken.wilds > 0 || v.misses > 0 || v.pairs0 > 0 ||
                           v.pairs1 > 0))
    return Problem::kCounts;
  if (v.players == kSolo) {
    // Each picture pair taken was one match; both wild cards taken
    // together may have been one more.
    const bool wildPair = taken.wilds == 2 && v.pairs0 == taken.pictures + 1;
    if (v.pairs1 != 0 || (v.pairs0 != taken.pictures && !wildPair)) return Problem::kCounts;
    // A third match completes a triplet, so a streak is at most 2, and each triplet used up three
    // matches outside the current streak. With 7 matches and a streak of 1, at most (7 - 1) / 3 =
    // 2 triplets fit.
    if (!In(v.streak, 0, std::min(2, v.pairs0)) || v.triplets < 0 ||
        v.triplets > (v.pairs0 - v.streak) / 3)
      return Problem::kCounts;
    if (v.round != 1) return Problem::kRound;
    if (v.current != 0) return Problem::kTurn;
    return Problem::kNone;
  }
  const int32_t target = PairsToWin(v.pairsOption);
  // Both scores are bounded here before they are added below, so the sum cannot overflow.
  if (!In(v.pairs0, 0, target) || !In(v.pairs1, 0, target) || v.streak != 0 || v.triplets != 0)
    return Problem::kCounts;
  // Scores run over several deals while the taken marks cover only this one, so the sum may exceed
  // the pairs taken but not fall short. With 4 picture pairs gone, a sum of 19 passes and 3 fails.
  if (v.pairs0 + v.pairs1 < taken.pictures) return Problem::kCounts;
  if (!In(v.round, 1, kMostRounds)) return Problem::kRound;
  if (!In(v.current, 0, 1)) return Problem::kTurn;
  return Problem::kNone;
}

}  // namespace

// The block must have room for kSavedBlockSize bytes. Positions past the deal are written as -1,
// which CheckDeck requires.
void Encode(const MemoryState& s, uint8_t* block) {
  BlockWriter w(block, kSavedBlockSize);
  for (int32_t i = 0; i < kMaxCards; ++i)
    w.WriteI32(i < s.cards ? s.pair[static_cast<size_t>(i)] : kUnused);
  for (int32_t i = 0; i < kMaxCards; ++i)
    w.WriteI32(i < s.cards ? s.taken[static_cast<size_t>(i)] : kUnused);
  for (int32_t value : {s.misses, s.pairs[0], s.pairs[1], s.wild, s.wildPicture, s.firstTurn,
                        s.timerTicks, s.streak, s.triplets, s.players, s.round, s.current, s.grid,
                        s.peek, s.pairsOption, s.difficulty})
    w.WriteI32(value);
}

// The switch has no default, so a compiler can warn about a new Problem without a name; a value
// outside the enum gives "?".
const char* ProblemName(Problem p) {
  switch (p) {
    case Problem::kNone:
      return "none";
    case Problem::kSize:
      return "size";
    case Problem::kPlayers:
      return "players";
    case Problem::kOptions:
      return "options";
    case Problem::kCards:
      return "cards";
    case Problem::kTaken:
      return "taken cards";
    case Problem::kWild:
      return "wild pair";
    case Problem::kCounts:
      return "counts";
    case Problem::kTurn:
      return "player to move";
    case Problem::kRound:
      return "round";
    case Problem::kTimer:
      return "timer";
  }
  return "?";
}

// Reports the first problem found: a block with both a bad grid and bad counts gives kOptions.
Problem Check(const uint8_t* block, size_t size) {
  Raw raw;
  if (!Read(block, size, raw)) return Problem::kSize;
  if (Problem p = CheckOptions(raw.v); p != Problem::kNone) return p;
  const int32_t cards = CardsOf(raw.v.grid);
  if (Problem p = CheckDeck(raw, cards); p != Problem::kNone) return p;
  return CheckCounts(raw, cards);
}

// The state is built in a local and copied at the end, so a refused block leaves out untouched.
bool Decode(const uint8_t* block, size_t size, MemoryState& out) {
  if (Check(block, size) != Problem::kNone) return false;
  Raw raw;
  // Check has already read these same bytes successfully, so the result is not tested again.
  Read(block, size, raw);
  const Values& v = raw.v;
  MemoryState s;
  s.players = v.players;
  s.grid = v.grid;
  s.difficulty = v.difficulty;
  s.peek = v.peek;
  s.pairsOption = v.pairsOption;
  s.cards = CardsOf(v.grid);
  // Only dealt positions are copied; the rest keep the defaults of MemoryState instead of the
  // block's -1.
  for (int32_t i = 0; i < s.cards; ++i) {
    s.pair[static_cast<size_t>(i)] = raw.pair[static_cast<size_t>(i)];
    s.taken[static_cast<size_t>(i)] = raw.taken[static_cast<size_t>(i)];
  }
  s.wild = v.wild;
  s.wildPicture = v.wildPicture;
  s.pairs[0] = v.pairs0;
  s.pairs[1] = v.pairs1;
  s.misses = v.misses;
  s.streak = v.streak;
  s.triplets = v.triplets;
  s.round = v.round;
  s.current = v.current;
  // The block does not store who began the round, so the player to move is taken as the starter.
  s.roundStarter = v.current;
  s.firstTurn = v.firstTurn;
  s.timerTicks = v.timer;
  out = s;
  return true;
}

}  // namespace memory
