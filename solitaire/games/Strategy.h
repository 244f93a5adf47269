// Strategy (game 127): the four Aces start on the foundations; the other
// 48 cards come from the stock one at a time as the current card, which
// the player places on any of eight columns (six with "Only six columns").
// Only when the stock and the current card are used up may cards move, and
// then only from the columns' tops to the foundations, up in suit to the
// King. Won with all 52 cards home.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A column, the current card or a foundation of Strategy. Foundations, and
// columns offered a column's card, refuse while the placing goes on; the
// current card's pile asks the stock for the next card when it leaves.
class StrategyHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
};

class Strategy : public PileGame {
 public:
  static constexpr int32_t kNumber = 127;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kCurrent = 8;
  static constexpr int32_t kFirstFoundation = 9;
  static constexpr int32_t kLastFoundation = 12;
  static constexpr int32_t kPiles = 13;
  static constexpr int32_t kColumnCards = 13;
  static constexpr int32_t kStockSize = 48;
  static constexpr int32_t kRecordSize = 1528;
  static constexpr int32_t kGameNumberByte = 264;

  Strategy();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The four Aces go to the deck's top, that of suit 0 dealt first.
  void BeforeDeal() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  // The first current card from the stock.
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // Undoing a refill of the current card undoes the placement before it.
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;

  bool SixColumns() const { return sixColumns; }
  // The stock or the current card is left: cards are still being placed.
  bool Placing() const;

 private:
  void ApplyColumnOption();

  bool sixColumns = false;
};
