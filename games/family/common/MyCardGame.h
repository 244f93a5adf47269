// The base of the family table games' game objects (Crazy Eights, War):
// the turn and hand counters both games keep in their saved states, the
// pre-game flag and whether a person at this machine may act now.
//
// Each game has one instance, owned by its room; the deck is the first
// thing each game adds and its own to delete.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class MyCardGame : public kivObject {
 public:
  MyCardGame() = default;
  ~MyCardGame() override = default;

  // Every counter and flag to its start value for a new game; `preGame`
  // is left as it is (the game sets it when it deals).
  void ResetGameState();

  // 1 from a new deal until a person at this machine first draws or plays.
  int32_t preGame = 0;
  int16_t reservedA = 0;
  int16_t reservedB = 0;
  // The player whose turn it is (War).
  int16_t turnIndex = 0;
  // Cards dealt so far (Crazy Eights) or the game's own count (War).
  int16_t dealCount = 0;
  int16_t reservedC = 1;
  int32_t reservedFlag = 1;
  // The hand (Crazy Eights) or the game (War) has been decided.
  int32_t roundOver = 0;
  // 1 while the player to move is a person here and input is taken.
  int32_t personMayAct = 0;
};
