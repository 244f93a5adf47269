// Aces Up (game 100): four columns get one card each, and every click of
// the stock deals one more card onto each. A column's top card may be
// discarded while a higher card of its suit lies on top of another column;
// an empty column takes any top card; up to five cards may be dumped on a
// waste pile (none with "No waste pile"). Won when only the four aces,
// ranked high, remain, one per column.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class AcesUp : public PileGame {
 public:
  static constexpr int32_t kNumber = 100;
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kWaste = 4;
  static constexpr int32_t kDiscard = 5;
  static constexpr int32_t kWasteSize = 5;
  static constexpr int32_t kStockSize = 48;
  static constexpr int32_t kDrawCount = 4;
  static constexpr int32_t kRecordSize = 1424;
  static constexpr int32_t kGameNumberByte = 160;

  AcesUp();

  void ReadOptions() override;
  // The columns in turn, one per call: a click puts a card on each.
  SolHand* GetWastePile() override;
  // The card just dealt went to column 3.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // The discarded cards, and the four aces of a won game.
  int32_t GetScore() override;

  bool NoWastePile() const { return noWastePile; }

 private:
  int32_t wasteTurn = 0;
  bool noWastePile = false;
};
