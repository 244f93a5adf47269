// Betsy Ross (game 133): four key cards (Ace, Two, Three, Four) lie in a
// column as the step marks of four foundations, whose bases are a Two, a
// Four, a Six and an Eight. Foundation k builds by adding k to the rank,
// whatever the suit, wrapping past the King, and is complete with a King
// on it. The other 44 cards are the stock, turned one at a time onto a
// waste pile and gone through three times (two redeals). Won with the 44
// cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// The waste or a foundation of Betsy Ross; a foundation takes the card k
// ranks above its top card.
class BetsyHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  // The foundation step test without the capacity (the no-move test).
  bool TakesByRank(SolCard* card) const;
};

class Betsy : public PileGame {
 public:
  static constexpr int32_t kNumber = 133;
  static constexpr int32_t kPiles = 5;
  static constexpr int32_t kWaste = 0;
  static constexpr int32_t kFoundations = 4;
  static constexpr int32_t kFixedCards = 8;
  static constexpr int32_t kStockSize = 44;
  static constexpr int32_t kMaxRedeals = 2;
  static constexpr int32_t kKeyX = 540;
  static constexpr int32_t kFoundationX = 467;
  static constexpr int32_t kFixedPriority = 1;
  static constexpr int32_t kRecordSize = 1456;
  static constexpr int32_t kRedealCountAt = 188;
  static constexpr int32_t kCommonAt = 192;

  Betsy();

  void ReadOptions() override;
  // The piles made once or emptied, the reset button made once and hidden,
  // no redeal made.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The eight fixed cards laid out; nothing is dealt.
  void BeforeDeal() override;
  void AfterDeal() override;
  // The eight fixed cards never move.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // An undone redeal counts back and offers the redeal again.
  void UndoMove() override;
  // Before the first move a Settings change deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;
  // The foundations and the eight fixed cards.
  int32_t GetScore() override;
  void StockEmptied() override;
  void StockRefilled() override;

  // Key card k (1-4: Ace of suit 0 .. Four of suit 3) and base card k (Two
  // of suit 3, Four of suit 2, Six of suit 1, Eight of suit 0).
  SolCard* KeyCard(int32_t k) const;
  SolCard* BaseCard(int32_t k) const;
  bool IsFixedCard(SolCard* card) const;
  int32_t GetRedealCount() const { return redealCount; }

 private:
  SolCard* FindCard(int32_t rank, int32_t suit) const;
  void PlaceFixedCards();

  int32_t redealCount = 0;
};
