// The buttons of the solitaire framework: Undo, Resign, the redeal button
// of the games whose waste goes back into the stock, and the redeal button
// of the games that gather and deal their piles again. Each acts on the
// current game when clicked; nothing else.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"

class SolUndoButton : public kivButton {
 public:
  // Undoes the newest move.
  void DoClick(int32_t argument) override;
};

class SolResignButton : public kivButton {
 public:
  static constexpr const char* kQuestion = "Are you sure you want to start\na new game?";
  static constexpr const char* kCaption = "Resign";
  // Arcade games end the round; the others ask, and on Yes record the game
  // and show the standings.
  void DoClick(int32_t argument) override;
};

class StockResetButton : public kivButton {
 public:
  // The waste goes back into the stock (Alhambra first prepares it).
  void DoClick(int32_t argument) override;
};

// Makes the game's stock redeal button once, owned through `button`: view
// 1030 at 20 pixels left of and 40 below the stock's spot; leaves it
// hidden (the game shows it when the stock runs out).
void PlaceStockResetButton(StockResetButton*& button, int32_t gameNumber);

class ReDealButton : public kivButton {
 public:
  // The game's redeal, unless the deal is running.
  void DoClick(int32_t argument) override;
};
