// Beleaguered Castle (game 102): the four Aces start on the foundations,
// the other 48 cards lie face up in eight rows of six fanned to the right.
// Rows build down regardless of suit, one card at a time; an empty row
// takes only a King; foundations build up, in any suit unless "Build
// foundations in suit" asks for suit. No stock.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class BelCastle : public PileGame {
 public:
  static constexpr int32_t kNumber = 102;
  static constexpr int32_t kRows = 8;
  static constexpr int32_t kFirstFoundation = 8;
  static constexpr int32_t kLastFoundation = 11;
  static constexpr int32_t kDealtPerRow = 6;
  static constexpr int32_t kRecordSize = 1516;
  static constexpr int32_t kGameNumberByte = 252;

  BelCastle();

  void ReadOptions() override;
  // The Aces to the top of the deck; they count on the foundations.
  void BeforeDeal() override;
  // Row 7 holds its six cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Foundations 11 down to 8, then the rows round and round.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool FoundationsInSuit() const { return foundationsInSuit; }

 private:
  bool foundationsInSuit = false;
};
