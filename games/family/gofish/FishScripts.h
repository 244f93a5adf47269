// The animated steps of a Go Fish turn, each a child of the room script
// that sets the room script's timer and removes itself when it is done:
// the deal, the asked cards passing to the asker in reaching hands, a draw
// from the pond with the fishing hand, and a computer's spoken question.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/kiv/kivScript.h"

class FishGame;

class FishDealScript : public kivScript {
 public:
  explicit FishDealScript(FishGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  FishGame& game;
  int32_t receiver = 0;
  int32_t dealt = 0;
  int32_t total = 0;
};

class FishTakeCardsScript : public kivScript {
 public:
  explicit FishTakeCardsScript(FishGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  // Hand h's animation step; true when the last hand has ended.
  bool StepHand(int32_t h);
  void StartHand(int32_t h);
  void EndHand(int32_t h);

  FishGame& game;
  int32_t asker = 0, opponent = 0, count = 0;
  int32_t grabCel = 0, releaseCel = 0, celCount = 0;
  std::array<int32_t, 3> counter{};
  std::array<bool, 3> active{};
  std::array<bool, 3> ended{};
};

class FishGoFishScript : public kivScript {
 public:
  FishGoFishScript(FishGame& game, int32_t drawer) : game(game), drawer(drawer) {}
  void ChangeState(int32_t newState) override;

 private:
  void ShowPond();
  FishGame& game;
  int32_t drawer;
  int32_t counter = 0;
  int32_t celCount = 0;
  uint8_t drawn = 0xFF;
  bool drewAsked = false;
};

class FishAskScript : public kivScript {
 public:
  explicit FishAskScript(FishGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  FishGame& game;
};

// The reaching hand's view and the cels where it takes and lets go of a
// card, by the opponent's and the asker's table positions; view 0 for a
// pair that never meets (one seat).
struct ReachingHandView {
  int32_t view, grabCel, releaseCel;
};
ReachingHandView ReachingHandFor(int32_t opponentPosition, int32_t askerPosition);
// The fishing hand's view by the drawer's table position.
int32_t FishingHandView(int32_t position);
