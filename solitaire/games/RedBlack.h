// Red and Black (game 140), two decks. The eight Aces start eight
// foundations that build up in alternating colours to the King; eight
// tableau piles of one card build down in alternating colours and only top
// cards move. The stock of 87 turns one card at a time onto a pile whose
// top card may be played; a tableau pile that empties is refilled at once
// from that pile (the stock turning a card first when it is empty). When
// the stock runs out the pile may be turned back into the stock once. Won
// with all 104 cards home; the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Red and Black; a tableau pile that empties takes the top card
// of the stock-fed pile.
class RedBlackHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  void RemoveCard(SolCard* card) override;
};

class RedBlack : public PileGame {
 public:
  static constexpr int32_t kNumber = 140;
  static constexpr int32_t kTableau = 8;
  static constexpr int32_t kWaste = 8;
  static constexpr int32_t kFirstFoundation = 9;
  static constexpr int32_t kPiles = 17;
  static constexpr int32_t kStockSize = 87;
  static constexpr int32_t kRecordSize = 2408;
  static constexpr int32_t kRedealUsedAt = 1140;
  static constexpr int32_t kGameNumberByte = 1144;
  // The no-move test tries a tableau pile as a target only below this size.
  static constexpr int32_t kTargetLimit = 13;

  RedBlack();

  void ReadOptions() override;
  // The piles made once or emptied, the redeal unused, the reset button
  // made once and hidden.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The eight Aces go on top of the deck, to be dealt to the foundations.
  void BeforeDeal() override;
  // The card for the stock-fed pile ends the deal.
  int32_t IsDealDone(SolHand* pile) override;
  // Foundations 16 down to 9, then piles 0-8.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // An undone redeal offers the redeal again.
  void UndoMove() override;
  int32_t IsWon() override;
  // Undoing a refill undoes the move that emptied the pile too.
  void CardUndone(SolCard* card) override;
  void CardReturnedToStock(SolCard* card) override;
  void StockEmptied() override;
  void StockRefilled() override;

  int32_t GetRedealUsed() const { return redealUsed; }

 private:
  bool GoesHome(SolCard* card) const;
  bool GoesOnTableau(SolCard* card, int32_t from) const;
  bool EmptyPileUseful() const;

  int32_t redealUsed = 0;
  // The refill card last undone; its return to the stock undoes on.
  SolCard* refillUndone = nullptr;
};
