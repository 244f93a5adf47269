// Whole Gin Rummy matches without a table: two seats, each the computer
// player of some skill or a player that draws and discards at random,
// dealt from a seeded generator and played by the rules to the match's
// end. Every move goes through the rules' legality test and ApplyMove, the
// path of every move of the game. The harness that measures the computer
// player and the tests use it; a test may watch every move and every
// scored hand.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinRules.h"
#include "games/cribgin/gin/GinState.h"

struct GinSimulatedSeat {
  bool random = false;   // draws, discards (and knocks when it may) at random
  int32_t skill = 2;     // the computer player's skill 0-2
  bool person = false;   // the seat is a person's (played by the computer logic)
};

struct GinMatchResult {
  int32_t hands = 0;       // hands scored
  int32_t drawHands = 0;
  int32_t games = 0;
  std::array<int32_t, gin::kSeats> gamesWon{};
  std::array<int32_t, gin::kSeats> matchTotal{};
  int32_t winner = -1;     // -1 for a tie or an unfinished match
  int32_t refusedMoves = 0;
  int32_t refusedKnocks = 0;
  int32_t moves = 0;
  bool finished = false;
};

class GinSimulation {
 public:
  using MoveWatcher = std::function<void(const GinTableState& before, const GinMove& move,
                                         const GinTableState& after)>;
  using HandWatcher = std::function<void(const GinTableState& before, const gin::HandResult& result,
                                         const GinTableState& after)>;

  explicit GinSimulation(uint32_t seed);
  // Plays one match (at most `handLimit` hands, draw hands included).
  GinMatchResult PlayMatch(const std::array<GinSimulatedSeat, gin::kSeats>& seats,
                           const gin::Options& options = gin::Options(), int32_t handLimit = 400);

  // Called after every move applied, and after every scored hand.
  MoveWatcher onMove;
  HandWatcher onHand;
  GinTableState table;

 private:
  // Plays one hand to its knock or draw; true when it was scored.
  bool PlayHand(const std::array<GinSimulatedSeat, gin::kSeats>& seats, GinMatchResult& result);
  GinMove Choose(const GinSimulatedSeat& who);
  GinMove RandomMove();
  // Applies the move (a refused one is counted and replaced by the
  // computer player's); returns the move applied.
  GinMove Play(const GinMove& move, GinMatchResult& result);

  Random random;
  GinAI ai;
};
