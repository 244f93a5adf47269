// Seahaven Towers (game 123): fifty cards face up in ten columns of five,
// the last two in two of the four single-card cells above the columns.
// Columns build down in suit, only single cards move, and an empty column
// takes only a King; the four foundations build up in suit from the Ace.
// No stock and no options; all 52 cards on the foundations win.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class SeaHavenHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class SeaHaven : public PileGame {
 public:
  static constexpr int32_t kNumber = 123;
  static constexpr int32_t kColumns = 10;
  static constexpr int32_t kFirstCell = 10;
  static constexpr int32_t kCells = 4;
  static constexpr int32_t kFirstFoundation = 14;
  static constexpr int32_t kFoundations = 4;
  static constexpr int32_t kPiles = 18;
  static constexpr int32_t kDealtPerColumn = 5;
  static constexpr int32_t kRecordSize = 1644;
  static constexpr int32_t kCommonAt = 380;

  SeaHaven();

  void BuildPiles() override;
  // Cell 11 holds its card.
  int32_t IsDealDone(SolHand* pile) override;
  // Round the ten columns until each holds five, then cells 10 and 11.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;

 private:
  bool FitsFoundation(SolCard* card);
  bool FitsColumn(SolCard* card, SolHand& column) const;
  bool CellMoves();
  bool ColumnMoves();

};
