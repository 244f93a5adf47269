// Penguin (game 119): a rank is drawn for each game; three cards of it
// start three of the four foundations and fix the starting rank of all
// four, which build up in suit past the King. The other 49 cards lie face
// up in seven columns of 7 that build down in suit (a King on an Ace) and
// move only whole builds; seven cells hold single cards. "Filling empty
// columns restricted": an empty column takes only the rank below the
// starting one. "Fourth starter card dealt first": the fourth card of the
// rank is the first card of column 0. No stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Penguin : public PileGame {
 public:
  static constexpr int32_t kNumber = 119;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kFirstCell = 7;
  static constexpr int32_t kFirstFoundation = 14;
  static constexpr int32_t kPiles = 18;
  static constexpr int32_t kColumnCards = 7;
  static constexpr int32_t kStarters = 3;
  static constexpr int32_t kRecordSize = 1600;
  static constexpr int32_t kBaseRankByte = 332;
  static constexpr int32_t kGameNumberByte = 336;

  Penguin();

  void ReadOptions() override;
  void BuildPiles() override;
  // 0: restricted empty columns; any other: the fourth starter first.
  int32_t GetOption(int32_t which) override;
  // Draws the starting rank; its first three (four) cards are dealt first.
  void BeforeDeal() override;
  // Column 6 holds 7 cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Foundations 14-16, then the columns in turn.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  // Every foundation takes the starting rank; the clock starts.
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // While unplayed a changed option deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;

  // The rank of foundation 14's first card (0 before the deal).
  int32_t StarterRank() const;
  bool RestrictedEmptyColumns() const { return restrictedEmptyColumns; }
  bool FourthStarterFirst() const { return fourthStarterFirst; }

 private:
  // Whether an empty column may take the card.
  bool EmptyColumnTakes(SolCard* card) const;
  bool CellMoves();
  bool ColumnMoves();
  bool ColumnTakesFrom(SolHand& to, SolHand& from);

  bool restrictedEmptyColumns = false;
  bool fourthStarterFirst = false;
};
