// Whole Crazy Eights games without a table: two to four seats, each a
// computer player of some skill or a player that plays a random legal
// card, dealt from a seeded generator and played by the rules, turn by
// turn as the room plays them, to the game's end. The harness that
// measures the computer player and the tests use it; a watcher sees the
// table before every play and after every step.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyAI.h"
#include "games/family/crazyeights/CrazyState.h"

namespace crazy {

struct SimulatedSeat {
  bool random = false;  // plays a random legal card
  int16_t skill = 2;
};

struct SimulationOptions {
  int32_t variant = kNormal;
  int16_t playerCount = 4;
  int16_t winningScore = 400;
  int32_t handLimit = 200;
};

struct SimulationWatcher {
  // Before each play, with the card chosen.
  std::function<void(const Table& before, Code card)> play;
  // After each deal, draw, play and pass.
  std::function<void(const Table& table)> step;
  // At the end of a hand, before and after its scoring.
  std::function<void(const Table& before, const Table& after)> handEnd;
};

struct SimulationResult {
  int32_t hands = 0;
  int32_t plays = 0;
  int32_t draws = 0;
  int32_t passedHands = 0;  // hands that ended with every player passing
  // Answers of a computer player that were not a legal card of its hand
  // (the harness then plays the first legal card).
  int32_t illegalChoices = 0;
  // Computer players that drew while holding a legal card.
  int32_t drawsPastLegal = 0;
  int32_t winner = kNoSeat;
  bool finished = false;
  std::array<int16_t, kSeats> scores{};
};

class CrazySimulation {
 public:
  explicit CrazySimulation(uint32_t seed);
  SimulationResult PlayGame(const std::array<SimulatedSeat, kSeats>& seats, const SimulationOptions& options,
                            const SimulationWatcher& watcher = SimulationWatcher());

 private:
  void PlayHand(const std::array<SimulatedSeat, kSeats>& seats, SimulationResult& result);
  // The play part of a turn: choose, draw while nothing is chosen.
  void PlayOrDraw(const SimulatedSeat& who, SimulationResult& result);
  void Step() const;

  Random random;
  Table table;
  CrazyComputer computer;
  SimulationWatcher watch;
};

}  // namespace crazy
