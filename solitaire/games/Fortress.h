// Fortress (game 112): one deck face up in ten rows, five each side of a
// column of four foundations; the two top rows get 6 cards, the others 5.
// Rows build up or down regardless of suit (King and Ace neighbours). The
// first card played to any foundation fixes the starting rank of all four
// ("Only aces start foundations": Aces start them); foundations build up in
// suit past the King. "Only kings fill columns": only a King fills an empty
// row. No stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Fortress : public PileGame {
 public:
  static constexpr int32_t kNumber = 112;
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kFirstFoundation = 10;
  static constexpr int32_t kPiles = 14;
  static constexpr int32_t kRecordSize = 1564;
  static constexpr int32_t kBaseRankByte = 296;
  static constexpr int32_t kGameNumberByte = 300;

  Fortress();

  void ReadOptions() override;
  void BuildPiles() override;
  // Row 5 holds its sixth card.
  int32_t IsDealDone(SolHand* pile) override;
  // Rows 0-9 in turn; row 0's sixth card is followed by row 5's.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The framework's record, then the foundations' base rank.
  void WriteSaveRecord() override;
  // The framework's restore, then the saved base rank on every foundation.
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool AcesStartFoundations() const { return acesStartFoundations; }
  bool KingsOnlyInEmptyRows() const { return kingsOnlyInEmptyRows; }

 private:
  uint32_t OptionBits() const;
  bool FoundationMove();
  bool RowMove();

  bool acesStartFoundations = false;
  bool kingsOnlyInEmptyRows = false;
};
