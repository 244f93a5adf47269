// Headless Pinochle for the tests and bench/bench_pinochle_ai: whole games
// of any type in which every decision, of the computer player or of a
// random-legal player, becomes a move applied by the one dispatcher
// (ApplyMove), as the person's controls do. The deals come from one seeded
// generator and the random players' choices from another, so that a game
// replayed with the seats rotated is dealt the same hands.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "games/tricks/TrickSimulation.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleState.h"

struct PinochleSimSeat {
  int16_t skill = 2;
  bool random = false;  // chooses uniformly among what the rules allow
  bool person = false;  // the seat counts as a person's (its moves do)
};

struct PinochleSimResult {
  int32_t hands = 0;
  int32_t redeals = 0;
  int32_t dumps = 0;
  int32_t sets = 0;
  bool finished = false;
  int32_t winner = 0;  // the named winner (a player index)
  bool tie = false;
  // Moves the dispatcher refused (none should be).
  int32_t refused = 0;
  // Hands whose trick points did not add up to the pack's total.
  int32_t badTrickTotals = 0;
  std::array<int16_t, 4> totals{};
  trick::DecisionCounts bids, trumps, melds, cards;
};

class PinochleSimulation {
 public:
  explicit PinochleSimulation(uint32_t seed) : random(seed) {}

  // Called before every card decision with the table as it stands.
  std::function<void(const PinochleTable&)> onPlay;
  // Called before every move is applied, with the table it is made on
  // (the network tests check each as another machine would receive it).
  std::function<void(const PinochleTable&, const PinochleMove&)> onMove;

  PinochleSimResult PlayGame(int16_t type, const std::array<PinochleSimSeat, 4>& seats, int32_t maxHands = 400);
  // One hand from the deal to its scoring, on a table set up for the game.
  // False when the game has ended after it.
  bool PlayHand(PinochleTable& t, const std::array<PinochleSimSeat, 4>& seats, PinochleSimResult& r);

 private:
  void Apply(PinochleTable& t, const PinochleMove& move, PinochleSimResult& r);
  void Bid(PinochleTable& t, const PinochleSimSeat& seat, PinochleSimResult& r);
  void Play(PinochleTable& t, const PinochleSimSeat& seat, PinochleSimResult& r);
  void AfterTrick(PinochleTable& t, const std::array<PinochleSimSeat, 4>& seats, PinochleSimResult& r);

  trick::SimulationRandom random;
};

namespace pinochle {
// The points the tricks of a hand bring all sides together: 250, 500 with
// the double pack (both partners are credited alike, so a side counts once).
int32_t HandTrickTotal(const PinochleTable& t);
}  // namespace pinochle
