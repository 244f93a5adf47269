// Klondike (game 116): seven columns of 1 to 7 cards, only the top one face
// up, built down in alternating colours, with runs moved together and only
// Kings (or runs headed by a King) filling an empty column; four
// foundations built up in suit from the Ace; a stock of 24 cards turned
// three at a time onto the waste with unlimited redeals, or with the option
// "Flip one card, no resets" one at a time and never redealt.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Klondike : public PileGame {
 public:
  static constexpr int32_t kNumber = 116;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kFirstFoundation = 7;
  static constexpr int32_t kWaste = 11;
  static constexpr int32_t kPiles = 12;
  static constexpr int32_t kStockSize = 24;
  static constexpr int32_t kRecordSize = 1584;
  static constexpr int32_t kGameNumberByte = 320;
  // A column and a run moved onto it stay under this many cards.
  static constexpr int32_t kColumnLimit = 26;

  Klondike();

  void ReadOptions() override;
  void BuildPiles() override;
  void AfterSetUp() override;
  SolHand* GetWastePile() override;
  // Pile 6 holds its seven cards.
  int32_t IsDealDone(SolHand* pile) override;
  // 0-6, then 1-6, 2-6, ... 6.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The framework's restore; then the redeal button when the stock is out.
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  void StockEmptied() override;
  void StockRefilled() override;

  bool FlipsOne() const { return flipOneNoResets; }

 private:
  void UndoLastMove(int32_t move);
  bool WasteMoves();
  bool TableauMoves();
  bool ColumnMoves(SolHand& to, SolHand& from);

  bool flipOneNoResets = false;
};
