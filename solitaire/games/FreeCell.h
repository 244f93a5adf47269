// Four Free (game 113): one deck face up in eight columns (7, 7, 7, 7, 6,
// 6, 6, 6 cards) that build down in alternating colours, four one-card
// free cells, and four foundations from the Ace up in suit. Only single
// cards move. No options, no stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class FreeCell : public PileGame {
 public:
  static constexpr int32_t kNumber = 113;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kFirstCell = 8;
  static constexpr int32_t kFirstFoundation = 12;
  static constexpr int32_t kPiles = 16;
  static constexpr int32_t kRecordSize = 1592;
  static constexpr int32_t kGameNumberByte = 328;

  FreeCell();

  void BuildPiles() override;
  // Column 3 holds 7 cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Columns 0-7 in turn.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;

 private:
  bool CellMoves();
  bool ColumnMoves();
  bool FitsColumn(SolCard* card);

};
