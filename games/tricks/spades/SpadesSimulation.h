// Whole Spades games without a table: four seats, each a computer player
// of some skill or a player that bids 3 and plays a random legal card,
// dealt from a seeded generator and played by the rules to the game's end.
// The harness that measures the computer player and the tests use it;
// every bid and every card is checked as the game checks a move.
#pragma once
#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/spades/SpadesAI.h"
#include "games/tricks/spades/SpadesState.h"

struct SpadesSimSeat {
  bool random = false;  // bids 3 and plays a random legal card
  int16_t skill = SpadesAI::kExpert;
};

struct SpadesSimResult {
  int32_t hands = 0;
  bool finished = false;
  int32_t winner = -1;                   // 0 North-South, 1 East-West, -1 none
  int16_t northSouth = 0, eastWest = 0;  // the final scores
  // Answers of a computer player that were not a bid (0-13 or 100), or not
  // a legal card (the game then plays the first legal card).
  int32_t illegalBids = 0;
  int32_t illegalChoices = 0;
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

  Random random;
  SpadesTable table;
  SpadesAI ai;
};
