// Whole Go Fish games without a table: two to four seats, each a computer
// player of some skill or a player that asks at random, dealt from a
// seeded generator and played by the rules, turn by turn as the room's
// script plays them, to the game's end. The harness that measures the
// computer player and the tests use it; every ask is checked as the game
// checks the person's.
#pragma once
#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "games/family/gofish/FishState.h"

namespace fish {

struct SimulatedSeat {
  bool random = false;  // asks for a random rank of its hand, of a random opponent
  int16_t skill = 2;    // the computer player's skill 0-2
};

struct SimulationResult {
  int32_t hands = 0;
  int32_t winner = -1;  // the first seat with three hands won
  std::array<int16_t, kSeats> handsWon{};
  // Books over all hands, per seat.
  std::array<int32_t, kSeats> books{};
  int32_t asks = 0;
  int32_t catches = 0;
  // Hands whose books did not come to 13, hands that stuck, asks the rules
  // would refuse, cards that were not 52 distinct ones.
  int32_t badBookTotals = 0;
  int32_t stuckHands = 0;
  int32_t illegalAsks = 0;
  int32_t lostCards = 0;
  // The cards each seat was dealt in the first hand.
  std::array<int32_t, kSeats> firstDeal{};
  bool finished = false;
};

class FishSimulation {
 public:
  explicit FishSimulation(uint32_t seed);
  // One game of `playerCount` players (at most `handLimit` hands).
  SimulationResult PlayGame(int32_t playerCount, const std::array<SimulatedSeat, kSeats>& seats,
                            int32_t handLimit = 40);
  const FishTable& Table() const { return table; }

 private:
  void PlayHand(const std::array<SimulatedSeat, kSeats>& seats, SimulationResult& result);
  // One ask and what follows it, to the end of the turn; false when the
  // hand is over.
  bool PlayTurn(const std::array<SimulatedSeat, kSeats>& seats, SimulationResult& result);
  void LayBooks(int32_t seat);
  void CountCards(SimulationResult& result) const;

  Random random;
  FishTable table;
};

}  // namespace fish
