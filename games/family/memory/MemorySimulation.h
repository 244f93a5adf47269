// Whole games of Memory Match played without the table, through the same
// TurnCard the game's cards call, for the tests and the bench: a player
// with a perfect memory of every card shown, or one who turns cards at
// random. Each turn is recorded with the pair numbers it showed, so a
// referee can count the game again on its own.
#pragma once
#include <cstdint>
#include <vector>

#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/MemoryState.h"

namespace memory {

enum class Strategy { kPerfectMemory, kRandom };

struct TurnRecord {
  int32_t player = 0;
  int32_t firstPair = 0;
  int32_t secondPair = 0;  // 0: the lone wild card left on its own
  int32_t round = 1;
};

struct SimulatedGame {
  MemoryState final;
  std::vector<TurnRecord> turns;
  int32_t score = 0;  // solo
  bool finished = false;
};

// A game from `seed`: the deal (wild pair drawn, shuffled) as the game
// deals it, then turns by each player's strategy until the game is over.
SimulatedGame PlayGame(const Options& options, int32_t players, const Strategy strategies[2],
                       uint32_t seed);

}  // namespace memory
