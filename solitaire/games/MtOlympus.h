// Mount Olympus (game 137), two decks: the eight Aces and eight Twos start
// sixteen foundations in two rows. An Ace foundation builds up by two in
// suit (A, 3, 5, ..., K), a Two foundation likewise (2, 4, ..., Q). Nine
// tableau piles get one card each and build down by two in suit; a fitting
// run moves as a unit and an empty pile takes any card or run. A pile
// emptied by a move is refilled at once from the stock while it lasts; a
// stock click deals one card onto each tableau pile. Won with all 104
// cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A tableau pile or foundation of Mount Olympus.
class MtOlympusHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  // A tableau pile emptied by a move takes one stock card at once.
  void RemoveCard(SolCard* card) override;
  // Tableau steps shrink as the pile grows: 16 px up to nine cards, then
  // 4 px up to nineteen, then 1 px.
  void StepForward() override;
  void StepBack() override;
};

class MtOlympus : public PileGame {
 public:
  static constexpr int32_t kNumber = 137;
  static constexpr int32_t kPiles = 25;
  static constexpr int32_t kTableau = 9;
  static constexpr int32_t kFirstFoundation = 9;
  static constexpr int32_t kFirstTwoFoundation = 17;
  static constexpr int32_t kBaseCards = 16;
  static constexpr int32_t kStockSize = 79;
  static constexpr int32_t kDrawCount = 9;
  static constexpr int32_t kRecordSize = 1852;
  static constexpr int32_t kCommonAt = 588;

  MtOlympus();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  void BeforeDeal() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetFirstDealPile() override;
  // 24 down to 9, then 0 up to 8.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;

  // The sixteen base cards of the shuffled deck in the order they go to
  // the end of the deck (the last one is dealt first).
  std::vector<SolCard*> BaseCards() const;
  // The pile the next stock card of a nine-card deal goes to (0-8); it
  // lives for the whole program run.
  static int32_t GetStockDealIndex();
  static void SetStockDealIndex(int32_t index);

 private:
  bool GoesHome(SolCard* card) const;
  bool TableauMoves() const;

};
