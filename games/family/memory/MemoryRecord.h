// The saved game of Memory Match: a 352-byte block after the saved-game
// header, every field a little-endian signed 32-bit number:
//
//   0    36 pair numbers by deck position (1 wild, 2.. pictures; -1 past
//        the last card)
//   144  36 taken flags by deck position (0 on the table, 1 taken; -1 past
//        the last card)
//   288  misses   292 pairs of player 0   296 pairs of player 1
//   300  wild pair in the deal   304 wild picture (18 or 19)
//   308  first-turn flag   312 elapsed ticks   316 solo streak
//   320  triplets   324 players (1 or 2)   328 round   332 player to move
//   336  grid   340 peek   344 pairs-to-win option   348 difficulty
//
// The deck colour and the starter of the round are not in the block: the
// colour setting of the moment is used, and the player to move counts as
// the round's starter.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/family/memory/MemoryState.h"

namespace memory {

constexpr size_t kSavedBlockSize = 352;

void Encode(const MemoryState& s, uint8_t* block);

// Why a block is refused; kNone for one the game can take whole.
enum class Problem {
  kNone,
  kSize,
  kPlayers,
  kOptions,
  kCards,
  kTaken,
  kWild,
  kCounts,
  kTurn,
  kRound,
  kTimer,
};
const char* ProblemName(Problem p);
// Checks every field: the players and options among their values, the deck
// exactly the grid's cards with each pair number twice (the wild pair only
// when the wild flag says so), unused positions -1, a picture pair taken
// together, the counts within what the deal and the target allow, the
// player to move seated.
Problem Check(const uint8_t* block, size_t size);
// Decodes a block that Check accepts; false (and `out` untouched) for any
// other.
bool Decode(const uint8_t* block, size_t size, MemoryState& out);

}  // namespace memory
