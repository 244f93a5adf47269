// Whole Spades games without a table: four seats, each a computer player
// of some skill or a player that bids and plays at random (any bid, Nil
// and Double Nil included, and any legal card, each as likely), dealt from
// a seeded generator (the same deals whoever sits where) and played by the
// rules to the game's end.
// The harness that measures the computer player and the tests use it;
// every bid and every card is checked as the game checks a move.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/tricks/TrickSimulation.h"
#include "games/tricks/spades/SpadesAI.h"
#include "games/tricks/spades/SpadesState.h"

struct SpadesSimSeat {
  bool random = false;  // bids and plays at random
  int16_t skill = SpadesAI::kExpert;
};

struct SpadesSimResult {
  int32_t hands = 0;
  // Each hand's deal (trick::DealDigest).
  std::vector<uint32_t> deals;
  bool finished = false;
  int32_t winner = -1;                   // 0 North-South, 1 East-West, -1 none
  int16_t northSouth = 0, eastWest = 0;  // the final scores
  // The computer players' answers: bids that were not a bid (0-13 or 100),
  // cards that were illegal or null (the game would play the first legal
  // card instead), and their times.
  trick::DecisionCounts bids;
  trick::DecisionCounts cards;
  int32_t plays = 0;
  // Bids by kind, and how Nil and Double Nil bids of the computer seats
  // ended.
  int32_t nilBids = 0, nilsMade = 0, doubleNilBids = 0, doubleNilsMade = 0;
  // Contracts of each partnership (North-South, East-West) made and set.
  std::array<int32_t, 2> made{}, set{};
  std::array<int32_t, 2> bagPenalties{};
};

class SpadesSimulation {
 public:
  explicit SpadesSimulation(uint32_t seed);
  // Plays one game (at most `handLimit` hands) with these seats.
  SpadesSimResult PlayGame(const std::array<SpadesSimSeat, 4>& seats, int32_t handLimit = 200);

 private:
  void PlayHand(const std::array<SpadesSimSeat, 4>& seats, SpadesSimResult& result);
  int32_t Bid(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result);
  Card Choose(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result);

  trick::SimulationRandom random;
  SpadesTable table;
  SpadesAI ai;
};
