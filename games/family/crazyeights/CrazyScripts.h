// The scripts and animated pictures of the Crazy Eights table. The room
// script's children: the deal, the starter and the draw. The pictures over
// the talon: the turn indicator (cel 0 clockwise, 20 reversed, the cels
// between its turning), the eight's suit symbol that morphs in over the
// talon, and the three-picture animations of the Very Crazy cards.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivScript.h"

class CrazyGame;

// Deals the hand card by card from the dealer, then hands over to state 100.
class CrazyDealScript : public kivScript {
 public:
  explicit CrazyDealScript(CrazyGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  CrazyGame& game;
  int32_t recipient = -1;
};

// Turns the starter onto the talon, then hands over to state 2.
class CrazyStarterScript : public kivScript {
 public:
  explicit CrazyStarterScript(CrazyGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  CrazyGame& game;
};

// Draws `count` cards for the current player, one flight each, then wakes
// the room script in the state it was given.
class CrazyHitScript : public kivScript {
 public:
  CrazyHitScript(CrazyGame& game, int32_t count) : game(game), count(count) {}
  void ChangeState(int32_t newState) override;

 private:
  CrazyGame& game;
  int32_t count;
  int32_t drawn = 0;
  int32_t sizeBefore = 0;
};

// The turn indicator over the talon.
class CrazyTurnIndicator : public kivActor {
 public:
  static constexpr int32_t kView = 27633;
  static constexpr int32_t kReversedCel = 20;
  CrazyTurnIndicator();
  // The indicator shows the direction at once.
  void ShowDirection(int32_t reversed);
};

// Turns the indicator from 0 to 20 (direction 1) or back, one cel per step.
class TurnRotateScript : public kivScript {
 public:
  TurnRotateScript(CrazyTurnIndicator& indicator, int32_t direction) : indicator(indicator), direction(direction) {}
  void ChangeState(int32_t newState) override;

 private:
  CrazyTurnIndicator& indicator;
  int32_t direction;
  int32_t cel = 0;
};

// The host of the eight's morph (never shown).
class CrazyEight : public kivActor {
 public:
  static constexpr int32_t kMorphCels = 27;
  CrazyEight();
  // The suit symbol of `suit` over the talon; `caller` is woken when it
  // stands whole.
  void MorphToSuit(int32_t suit, kivScript* caller);
  // The symbol's picture for the suit in the player's card faces.
  static int32_t SymbolView(int32_t suit, int32_t faceStyle);
};

class CrazyEightMorphScript : public kivScript {
 public:
  explicit CrazyEightMorphScript(kivScript* wake) : caller(wake) {}
  void ChangeState(int32_t newState) override;

 private:
  kivScriptLink caller;
  int32_t cel = 0;
};

// The three pictures of a Very Crazy card fading in over the talon, each
// over 510 milliseconds, the second fading out under the third.
class VeryCrazyAnimationScript : public kivScript {
 public:
  static constexpr int32_t kFadeMs = 510;
  VeryCrazyAnimationScript(CrazyGame& game, int32_t view, kivScript* wake);
  void ChangeState(int32_t newState) override;

 private:
  void ShowPicture(int32_t index);
  void Finish();

  CrazyGame& game;
  int32_t view;
  kivScriptLink caller;
  int32_t picture = 0;
  int32_t startTick = 0;
};
