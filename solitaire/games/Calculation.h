// Calculation (game 105): the four base cards (the Ace of spades, the two
// of clubs, the three of diamonds and the four of hearts) lie beside the
// foundations from the start; every other card comes one at a time from
// the stock onto the turned-up pile and goes either to a foundation or
// onto one of five waste piles (four with "Only four columns"). Foundation
// k builds up by k, regardless of suit, wrapping past the King, and ends
// with a King.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Calculation : public PileGame {
 public:
  static constexpr int32_t kNumber = 105;
  static constexpr int32_t kWastePiles = 5;
  static constexpr int32_t kTurnedUp = 5;
  static constexpr int32_t kFirstFoundation = 6;
  static constexpr int32_t kLastFoundation = 9;
  static constexpr int32_t kStockSize = 48;
  static constexpr int32_t kBaseX = 540;
  static constexpr int32_t kBasePriority = 1;
  static constexpr int32_t kRecordSize = 1488;
  static constexpr int32_t kGameNumberByte = 224;

  Calculation();

  void ReadOptions() override;
  SolHand* GetWastePile() override;
  // The base cards laid beside the foundations; nothing is dealt.
  void BeforeDeal() override;
  void AfterDeal() override;
  // A base card is never picked up, nor moved by the right button.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // A change of onlyFourColumns before the first move deals again.
  void RefreshPiles() override;
  // 48 cards on the foundations.
  int32_t IsWon() override;
  // The cards on the foundations and the four base cards.
  int32_t GetScore() override;

  // The base card of foundation k (1-4), or null.
  SolCard* BaseCard(int32_t k) const;
  bool OnlyFourColumns() const { return onlyFourColumns; }

 private:
  bool IsBaseCard(SolCard* card) const;
  void PlaceBaseCards();
  int32_t OnFoundations() const;

  bool onlyFourColumns = false;
};
