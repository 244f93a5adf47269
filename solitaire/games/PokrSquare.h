// Poker Square (game 120): 25 cards placed one at a time on a 5 x 5 grid,
// every full row and column scored as a poker hand. The current card lies
// beside the grid; dragging it onto an empty spot brings the next one from
// the stock. Up to five cards may be thrown on a waste pile instead (none
// with the option "No waste pile"). Placed cards never move again. The
// game ends when the grid is full and is won with 100 points or more.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A card of a scored line: rank 1-13 (the Ace low), suit 0-3.
struct PokerLineCard {
  int32_t rank = 0;
  int32_t suit = 0;
};

// The points of five cards sorted by descending rank (Aces last).
int32_t ScorePokerLine(const std::array<PokerLineCard, 5>& cards);

class PokrSquareHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  // Placing the current card brings the next one while a grid spot is
  // empty (not while undoing).
  void RemoveCard(SolCard* card) override;
  // Keeps the list in descending rank order (a scratch list of a line).
  void InsertByRank(SolCard* card);
  // Pile 26 with or without its waste role: outline and empty rule.
  void SetWasteUsed(bool used);
};

class PokrSquare : public PileGame {
 public:
  static constexpr int32_t kNumber = 120;
  static constexpr int32_t kGridSide = 5;
  static constexpr int32_t kGrid = 25;
  static constexpr int32_t kCurrent = 25;
  static constexpr int32_t kWaste = 26;
  static constexpr int32_t kPiles = 27;
  static constexpr int32_t kWasteSize = 5;
  static constexpr int32_t kStockSize = 52;
  static constexpr int32_t kLines = 10;
  static constexpr int32_t kWinningScore = 100;
  static constexpr int32_t kRecordSize = 1512;
  static constexpr int32_t kCommonAt = 248;

  PokrSquare();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  void BeforeDeal() override;
  // The first current card is turned (no history), the stock drawn, the
  // clock started.
  void AfterDeal() override;
  // The right button only throws the current card on the waste pile.
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;
  void CheckGameOver() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // Undoing the turn of a card undoes the placement that brought it.
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;
  // The total of the full lines (0 while unplayed).
  int32_t GetScore() override;

  bool NoWastePile() const { return noWastePile != 0; }

 private:
  int32_t WasteTarget(SolCard* card);
  void ApplyWasteOption();

  int32_t noWastePile = 0;
};
