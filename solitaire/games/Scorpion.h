// Scorpion (game 122): seven columns of seven cards, the first four with
// two (or, with the option, three) of them face down, built down in suit
// with a King also going on an Ace; any face-up card moves with every card
// above it. A three-card stock gives one card to each of the first three
// columns. Four columns each holding a whole suit from King down to Ace,
// and the other three empty, win. There are no foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class ScorpionHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class Scorpion : public PileGame {
 public:
  static constexpr int32_t kNumber = 122;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kDealtPerColumn = 7;
  // Columns 0-3 hold face-down cards after the deal.
  static constexpr int32_t kColumnsWithHidden = 4;
  static constexpr int32_t kStockColumns = 3;
  static constexpr int32_t kCapacity = 22;
  static constexpr int32_t kStockSize = 3;
  static constexpr int32_t kSuitCards = 13;
  static constexpr int32_t kRecordSize = 1476;
  static constexpr int32_t kCommonAt = 212;

  Scorpion();

  void ReadOptions() override;
  void BuildPiles() override;
  // Each call answers the next of columns 0, 1, 2: one stock click gives a
  // card to each.
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // Undo put the stock's cards back: the next click starts at column 0.
  void StockRefilled() override;
  // Runs in suit on the columns: n cards of a run count n.
  int32_t GetScore() override;

  bool MoreFaceDown() const { return moreFaceDown; }
  bool KingsOnly() const { return kingsOnly; }

 private:
  void ApplyOptionRules(bool dealCounts);
  bool ColumnTakesFrom(SolHand& to, SolHand& from) const;
  bool IsWholeSuit(SolHand& column) const;

  int32_t nextStockColumn = 0;
  bool moreFaceDown = false;
  bool kingsOnly = false;
};
