// Whole Old Maid games without a table: four seats picking at random from
// their neighbours as the computers do, dealt from a seeded generator and
// played by the rules, step by step as the room's script plays them, to
// the game's end (a player with three hands lost). The tests use it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/family/oldmaid/OldMaidState.h"

namespace oldmaid {

struct HandResult {
  std::array<int32_t, kSeats> dealt{};  // by seat
  int16_t dealer = 0;
  Code lastCard = kNoCard;
  int16_t loser = -1;
  bool lastIsOldMaid = false;
};

struct SimulationResult {
  std::vector<HandResult> hands;
  int32_t gameLoser = -1;
  int32_t picks = 0;
  // Hands that did not end within the step limit, and cards that were not
  // the deck's (lost, doubled or left in a pair).
  int32_t stuckHands = 0;
  int32_t badCards = 0;
};

class OldMaidSimulation {
 public:
  explicit OldMaidSimulation(uint32_t seed);
  SimulationResult PlayGame(int32_t deckType, int32_t handLimit = 30);
  const OldMaidTableState& Table() const { return table; }

 private:
  HandResult PlayHand(SimulationResult& result);
  void RemoveAllPairs(int32_t seat);
  void CheckCards(SimulationResult& result) const;

  Random random;
  OldMaidTableState table;
};

}  // namespace oldmaid
