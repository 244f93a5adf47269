// Whole Cribbage games without a table: two seats, each the computer
// player at some skill or a player that discards and pegs at random, dealt
// from a seeded generator and played to 121 through the one move
// dispatcher (ApplyMove), as the game plays a person's moves. The harness
// that measures the computer player and the tests use it; a test may watch
// every score and stand in for Save and Open at every decision.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageState.h"

namespace cribbage {

struct SimulatedSeat {
  bool random = false;  // discards and pegs at random (any legal card)
  int32_t skill = 2;
};

struct SimulationResult {
  int32_t winner = -1;
  std::array<int32_t, kSeats> scores{};
  int32_t skunk = 0;
  int32_t hands = 0;
  int32_t decisions = 0;
  // Moves the dispatcher refused (a chooser's answer that was not legal).
  int32_t refused = 0;
  // The computer player's decisions, timed when asked.
  int64_t decisionNanos = 0;
  int64_t longestDecisionNanos = 0;
  int32_t timedDecisions = 0;
};

// What a watcher sees: the table before each decision (it may replace the
// table by an equivalent one), every applied move, every count of the show
// and the heels.
struct SimulationWatcher {
  std::function<void(Table&)> beforeDecision;
  std::function<void(const Table& before, const Move& move, const MoveResult& result)> afterMove;
  std::function<void(const Table& before, const ShowCount& count)> afterShow;
  std::function<void(PlayingCard starter, int32_t heels)> afterCut;
};

class CribbageSimulation {
 public:
  explicit CribbageSimulation(uint32_t seed);
  // Plays one game from a fresh table with these options (at most
  // `handLimit` hands).
  SimulationResult PlayGame(const std::array<SimulatedSeat, kSeats>& seats,
                            const Options& options = Options(), int32_t handLimit = 200);
  void SetWatcher(SimulationWatcher w) { watcher = std::move(w); }
  void SetTiming(bool on) { timing = on; }
  const Table& GetTable() const { return table; }

 private:
  void PlayHand(const std::array<SimulatedSeat, kSeats>& seats, SimulationResult& result);
  Move Decide(const SimulatedSeat& who, int32_t seat, SimulationResult& result);
  Move RandomDecision(int32_t seat);
  void Apply(const Move& move, SimulationResult& result);

  Random random;
  Table table;
  SimulationWatcher watcher;
  bool timing = false;
};

}  // namespace cribbage
