// Sultan (game 136), two decks: nine base cards start a three-by-three
// block of foundations, eight Kings and one Ace. The centre King stays
// alone; the other Kings build up in suit from the Ace (King, Ace, 2, ...,
// Queen) and the Ace builds up in suit from the Two. Eight one-card
// reserves flank the block; the stock turns one card at a time onto a
// waste pile and may be gone through three times (two redeals). Reserve
// cards go only to foundations; an empty reserve takes the waste's top
// card. Won with all 104 cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A reserve, the waste or a foundation of Sultan; only its layout is its
// own.
class SultanHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class Sultan : public PileGame {
 public:
  static constexpr int32_t kNumber = 136;
  static constexpr int32_t kPiles = 18;
  static constexpr int32_t kReserves = 8;
  static constexpr int32_t kWaste = 8;
  static constexpr int32_t kCentre = 9;
  static constexpr int32_t kFirstFoundation = 10;
  static constexpr int32_t kBaseCards = 9;
  static constexpr int32_t kStockSize = 87;
  static constexpr int32_t kMaxRedeals = 2;
  static constexpr int32_t kRecordSize = 1632;
  static constexpr int32_t kRedealCountAt = 364;
  static constexpr int32_t kCommonAt = 368;

  Sultan();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The nine base cards go to the end of the deck, so the deal gives them
  // first; they count as nine foundation cards.
  void BeforeDeal() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetFirstDealPile() override;
  // Piles 17 down to 9 (the base cards), then the reserves 0-7.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // An undone redeal counts back and offers the redeal again.
  void UndoMove() override;
  int32_t IsWon() override;
  void StockEmptied() override;
  void StockRefilled() override;

  // The nine base cards of the shuffled deck, in the order they go to the
  // end of the deck (the last one is dealt first).
  std::vector<SolCard*> BaseCards() const;
  int32_t GetRedealCount() const { return redealCount; }

 private:
  bool FitsStartedFoundation(SolCard* card) const;

  int32_t redealCount = 0;
};
