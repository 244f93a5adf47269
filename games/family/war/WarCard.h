// War's card, its flight across the table and the player's pile. Cards are
// never dragged in War: a card flies from a pile to its spot on the table
// and back to a winner's pile. The pile is one prop showing the card back
// and the thickness of the pile; a person plays by clicking it.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivMotion.h"
#include "games/family/common/MyCard.h"
#include "games/family/common/MyCardStack.h"

class WarGame;

// A card's flight: a card flying left slides under the piles once it is
// near them.
class WarCardMotion : public kivMoveTo {
 public:
  WarCardMotion(kivScript* caller, int32_t x, int32_t y) : kivMoveTo(caller, x, y) {}
  void DoFrame() override;
};

class WarCard : public MyCard {
 public:
  WarCard() = default;
  // Takes no event: cards are never dragged in War.
  int32_t HandleEvent(kivEvent& event) override;
  // Flies the card to (x, y) face up or down at the player's game speed,
  // waking `caller` on arrival; at speed 0 it is placed at once.
  void MoveTo(int32_t x, int32_t y, kivScript* caller, bool faceUp);
  // 0 for a face-up card on the table, 1-3 for a war's face-down card.
  uint8_t warSlot = 0;
};

// A player's face-down pile; it stands for as many cards as the player
// holds, and the person whose turn it is plays by clicking it (left button
// pressed and released on it, or the right button).
class WarStack : public MyCardStack {
 public:
  WarStack(WarGame& game, int32_t side) : game(game), side(side) {}
  int16_t GetCardCount() const override;
  int32_t HandleEvent(kivEvent& event) override;

 private:
  WarGame& game;
  int32_t side;
};
