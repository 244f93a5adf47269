// Canfield (game 106): four columns of one card, a starter on the first
// foundation that fixes the base rank of all four, a reserve of 10 cards
// (13 with "Thirteen card reserve") whose top card refills an emptied
// column at once, and a stock turned three cards at a time onto the waste
// with unlimited redeals. Columns build down in alternating colours with
// wrap; runs move together (only whole builds with "Move only full
// builds"); foundations build up in suit with wrap.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Canfield : public PileGame {
 public:
  static constexpr int32_t kNumber = 106;
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kWaste = 4;
  static constexpr int32_t kReserve = 5;
  static constexpr int32_t kFirstFoundation = 6;
  static constexpr int32_t kLastFoundation = 9;
  static constexpr int32_t kReserveCards = 10;
  static constexpr int32_t kLongReserveCards = 13;
  static constexpr int32_t kDrawCount = 3;
  // A column and a run moved onto it stay under this many cards.
  static constexpr int32_t kColumnLimit = 26;
  static constexpr int32_t kRecordSize = 1528;
  static constexpr int32_t kBaseRankByte = 260;
  static constexpr int32_t kGameNumberByte = 264;

  Canfield();

  void ReadOptions() override;
  // The table's piles, the run rule of "Move only full builds" and the
  // redeal button, hidden.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The starter on the first foundation ends the deal.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // The reserve, the starter's base rank, the stock, the clock.
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // Undoing the refill of an emptied column undoes what emptied it too.
  void CardUndone(SolCard* card) override;
  // Undone from the deck's last card to its first, so that a redeal's
  // cards go back onto the waste in their old order.
  void UndoMove() override;
  void StockEmptied() override;
  void StockRefilled() override;

  bool ThirteenCardReserve() const { return thirteenCardReserve; }
  bool MoveOnlyFullBuilds() const { return moveOnlyFullBuilds; }

 private:
  void SetRunRules();
  bool ColumnMoves(SolHand& to, SolHand& from) const;
  bool TableauMoves() const;
  bool WasteMoves() const;

  bool thirteenCardReserve = false;
  bool moveOnlyFullBuilds = false;
};
