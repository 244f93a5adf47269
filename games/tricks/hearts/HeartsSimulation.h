// Whole Hearts games without a table: four seats, each a computer player
// of some skill or a player that passes three random cards and plays a
// random legal card (each as likely), dealt from a seeded generator (the
// same deals whoever sits where) and played by the rules to the game's
// end. The harness that measures the computer player and the tests use
// it; every pass and every play is checked as the game checks a move.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/tricks/TrickSimulation.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsState.h"

struct SimulatedSeat {
  bool random = false;  // passes three random cards and plays a random legal card
  int16_t skill = 2;    // the computer player's skill 0-2
};

struct SimulationResult {
  int32_t hands = 0;
  // Each hand's deal (trick::DealDigest).
  std::vector<uint32_t> deals;
  // Points each seat's totals grew by (a moon shot: 0 for the shooter, 26
  // for each other seat).
  std::array<int32_t, 4> points{};
  int32_t moonShots = 0;
  // The computer players' cards: illegal ones and null ones (the game
  // would play the first legal card instead), and their times.
  trick::DecisionCounts cards;
  // Passes that were not three different cards of the passer's hand, and
  // the passes' times.
  int32_t badPasses = 0;
  trick::DecisionCounts passes;
  int32_t plays = 0;
  bool finished = false;
  std::array<int16_t, 4> totals{};
};

class HeartsSimulation {
 public:
  explicit HeartsSimulation(uint32_t seed);
  // Plays one game (at most `handLimit` hands) with these seats.
  SimulationResult PlayGame(const std::array<SimulatedSeat, 4>& seats,
                            const hearts::Options& options = hearts::Options(),
                            int32_t handLimit = 60);

 private:
  void PlayHand(const std::array<SimulatedSeat, 4>& seats, SimulationResult& result);
  void Pass(int32_t seat, const SimulatedSeat& who, SimulationResult& result);
  Card Choose(int32_t seat, const SimulatedSeat& who, SimulationResult& result);

  trick::SimulationRandom random;
  HeartsTable table;
  HeartsAI ai;
};
