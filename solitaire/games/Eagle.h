// Eagle Wing (game 108): eight wing columns of at most three cards in a V,
// a trunk of 14 cards (17 with "Seventeen card reserve") whose top card
// refills an emptied wing at once, a starter on the first foundation that
// fixes the base rank of all four, and a stock turned one card at a time
// with a single redeal. Wings build down in suit with wrap and move only
// whole builds; foundations build up in suit with wrap.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Eagle : public PileGame {
 public:
  static constexpr int32_t kNumber = 108;
  static constexpr int32_t kWings = 8;
  static constexpr int32_t kWaste = 8;
  static constexpr int32_t kTrunk = 9;
  static constexpr int32_t kFirstFoundation = 10;
  static constexpr int32_t kLastFoundation = 13;
  static constexpr int32_t kTrunkCards = 14;
  static constexpr int32_t kLongTrunkCards = 17;
  static constexpr int32_t kWingSize = 3;
  static constexpr int32_t kRecordSize = 1528;
  static constexpr int32_t kRedealUsedByte = 260;
  static constexpr int32_t kBaseRankByte = 261;
  static constexpr int32_t kGameNumberByte = 264;

  Eagle();

  void ReadOptions() override;
  // The table's piles, no redeal used, the redeal button hidden.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The starter on the first foundation ends the deal.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // The trunk, the stock, the starter's base rank, the clock.
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // Undo from the deck's last card to its first; an undone redeal may be
  // made again.
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  void CardUndone(SolCard* card) override;
  void StockEmptied() override;
  // A redeal (not an undo) uses up the game's one redeal.
  void StockRefilled() override;

  bool RedealUsed() const { return redealUsed; }
  bool SeventeenCardTrunk() const { return seventeenCardTrunk; }

 private:
  bool WingMoves() const;
  bool WingTakes(int32_t w, int32_t u) const;
  bool TrunkAndWasteMoves() const;

  bool redealUsed = false;
  bool seventeenCardTrunk = false;
};
