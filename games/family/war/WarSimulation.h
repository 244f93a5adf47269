// Whole War games without a table: both seats play at once, every event is
// applied as the room would play it, and the table is checked after each
// resolution (the 52 cards, the queue). The tests and the benchmark use it.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "games/family/war/WarState.h"

namespace war {

enum class Ending : int32_t {
  kNone = 0,     // not over within the step limit
  kEmptyPile,    // a player had no card to play or to keep after a war
  kTanks,        // a player lost the last tank
  kTied,         // a war could not be fought
  kBattleCap,    // decided by the cards held after the battle cap
};

struct GameResult {
  Ending ending = Ending::kNone;
  int32_t topWon = 0;
  int32_t battles = 0;
  int32_t wars = 0;
  int32_t longestQueue = 0;  // the most events one resolution queued
  int32_t refusedEvents = 0;
  bool cardsConserved = true;  // after every resolution
};

// Plays on from a dealt table for at most `plays` cards, applying every
// resolution's events as the room plays them; `beforeEvents` (may be
// empty) sees the table each time a resolution has queued its events.
// Stops when the game is over.
void PlayOn(WarTable& t, const TableOptions& options, Random& random, int32_t plays,
            GameResult& result, const std::function<void(const WarTable&)>& beforeEvents = {});

class WarSimulation {
 public:
  explicit WarSimulation(uint32_t seed);
  // Plays one game with these options to its end (or `stepLimit` plays).
  GameResult PlayGame(const TableOptions& options, int32_t stepLimit = 100000);
  const WarTable& Table() const { return table; }

 private:
  Random random;
  WarTable table;
};

// Which of the ways the finished table ended.
Ending EndingOf(const WarTable& t);

}  // namespace war
