// Aces and Kings (game 143), two decks. Two reserves of thirteen cards lie
// fanned at the top, four single-card cells below, and eight foundations:
// four start with an Ace and build up, four start with a King and build
// down, whatever the suit, thirteen cards each; a foundation's top card may
// move to another foundation where it fits. The stock of 74 turns one card
// at a time onto a pile whose top card may be played; a cell that empties
// takes a fresh stock card at once while the stock lasts. A reserve's last
// card goes only to a foundation or, once the stock is empty, into an
// empty cell. No redeal. Won with all 104 cards home; the score is the
// cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Aces and Kings; a cell that empties is refilled from the stock.
class AcesKingsHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
};

class AcesKings : public PileGame {
 public:
  static constexpr int32_t kNumber = 143;
  static constexpr int32_t kCells = 4;
  static constexpr int32_t kWaste = 4;
  static constexpr int32_t kFirstReserve = 5;
  static constexpr int32_t kLastReserve = 6;
  static constexpr int32_t kFirstAceFoundation = 7;
  static constexpr int32_t kFirstKingFoundation = 11;
  static constexpr int32_t kPiles = 15;
  static constexpr int32_t kReserveCards = 13;
  static constexpr int32_t kStockSize = 74;
  static constexpr int32_t kRecordSize = 1624;
  static constexpr int32_t kGameNumberByte = 360;

  AcesKings();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The card for the last cell ends the deal.
  int32_t IsDealDone(SolHand* pile) override;
  // The two reserves in turn, then the cells.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;
  // Undoing a refill undoes the move that emptied the cell too.
  void CardUndone(SolCard* card) override;
  void CardReturnedToStock(SolCard* card) override;

 private:
  bool GoesOnAceFoundation(SolCard* card) const;
  bool GoesOnKingFoundation(SolCard* card) const;
  bool FreesAWaitingCard(int32_t rank) const;

  // The refill card last undone; its return to the stock undoes on.
  SolCard* refillUndone = nullptr;
};
