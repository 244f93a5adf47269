// Baker's Dozen (game 101): the deck dealt into thirteen columns of four,
// the first card (two with "Two cards face down") face down; after the
// deal every face-up King goes to the bottom of its column. Columns build
// down regardless of suit, one card at a time, and an emptied column stays
// empty; foundations start with Aces and build up in suit. No stock.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class BakersDozen : public PileGame {
 public:
  static constexpr int32_t kNumber = 101;
  static constexpr int32_t kColumns = 13;
  static constexpr int32_t kFirstFoundation = 13;
  static constexpr int32_t kLastFoundation = 16;
  static constexpr int32_t kDealtPerColumn = 4;
  static constexpr int32_t kRecordSize = 1596;
  static constexpr int32_t kGameNumberByte = 332;

  BakersDozen();

  void ReadOptions() override;
  // One more face-down card per column with twoFaceDown.
  int32_t IsDealtFaceUp(SolHand* pile, SolCard* card) override;
  // Column 12 holds its four cards.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // Kings to the bottom, then the clock.
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  // A change of twoFaceDown before the first move deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool TwoFaceDown() const { return twoFaceDown; }

 private:
  void KingsToBottom(SolHand& column);

  bool twoFaceDown = false;
};
