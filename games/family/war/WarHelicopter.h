// The helicopter of the War table and the banner it drops: after a lost
// war it flies across with a spoken report (its engine sound panned by
// where it is), and at the end of a game it crosses once more and drops
// the winner's name as letter bombs that explode into place.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <memory>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivScript.h"

class kivSound;
class WarBattlefield;

// One letter of the win banner: it falls as an explosion and then shows
// its glyph where it was placed.
class WarLetter : public kivActor {
 public:
  int16_t glyph = 0;
  int16_t dropX = 0;
  int16_t homeX = 0, homeY = 0;
};

class WarLetterBombScript : public kivScript {
 public:
  WarLetterBombScript(WarBattlefield& field, WarLetter& letter) : field(field), letter(letter) {}
  void ChangeState(int32_t newState) override;

 private:
  WarBattlefield& field;
  WarLetter& letter;
  int16_t frame = 0;
};

// A flight across the table; room sound B is panned by the helicopter's x.
// The win flight also drops the banner's letters as it passes them.
class HelicopterMotion : public kivMoveTo {
 public:
  HelicopterMotion(WarBattlefield& field, kivScript* caller, int32_t x, int32_t y, bool dropLetters)
      : kivMoveTo(caller, x, y), field(field), dropLetters(dropLetters) {}
  void DoFrame() override;

 private:
  WarBattlefield& field;
  bool dropLetters;
};

// The glyph cel of a character of the banner, or -1 for a space or any
// character the banner has no glyph for.
int32_t BannerGlyph(char c);
