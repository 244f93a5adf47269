// The two scripts that drive a solitaire game. The room script runs for the
// room's whole life: set-up (0), a 10-tick wait (1), the deal (2, through a
// child SolDealScript), idle (3: the end-of-game test), the end of an
// automatic move (4), the win animation (5) and the standings (6). The deal
// script deals one card per step until the game says the deal is done.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

class Solitaire_Game;

class RoomSolScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;

 private:
  void WinAnimation(Solitaire_Game& game);
};

class SolDealScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;

 private:
  int32_t pile = 0;  // the pile the next card goes to
};
