// Bristol (game 104): eight columns of three face-up cards, three reserves
// the stock feeds one card each per click, four foundations from the Ace
// up (in suit with "Build foundations in suit"). Columns build down
// regardless of suit, one card at a time; an emptied column stays empty
// unless "Kings can fill columns" lets a King in.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Bristol : public PileGame {
 public:
  static constexpr int32_t kNumber = 104;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kFirstReserve = 8;
  static constexpr int32_t kReserves = 3;
  static constexpr int32_t kFirstFoundation = 11;
  static constexpr int32_t kLastFoundation = 14;
  static constexpr int32_t kDealtPerColumn = 3;
  static constexpr int32_t kStockSize = 28;
  static constexpr int32_t kDrawCount = 3;
  static constexpr int32_t kRecordSize = 1596;
  static constexpr int32_t kGameNumberByte = 332;

  Bristol();

  void ReadOptions() override;
  // The reserves in turn: each stock card goes to the reserve after the
  // one served last, a turn kept for the whole program run.
  SolHand* GetWastePile() override;
  // Column 7 holds its three cards.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool KingsFillColumns() const { return kingsFillColumns; }
  bool FoundationsInSuit() const { return foundationsInSuit; }

 private:
  bool FitsAColumn(SolCard* card, int32_t own);

  bool kingsFillColumns = false;
  bool foundationsInSuit = false;
};
