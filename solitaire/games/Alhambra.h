// Alhambra (game 149), two decks. One Ace and one King of each suit start
// eight foundations: the Aces build up in suit, the Kings down in suit,
// thirteen cards each. Eight reserves of four face-up cards lie below them;
// only their top cards play and they take nothing. The stock of 64 turns one
// card at a time onto a single-card pile, from which the card goes to a
// foundation or onto the waste pile. A reserve's top card goes to a
// foundation, or onto the waste when it has the suit of the waste's top
// card and is one rank above or below it (King and Ace adjoin); any card
// starts an empty waste. The waste may be turned back into the stock twice.
// Won with all 104 cards home; the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Alhambra: reserves refuse every card, and the waste takes a
// reserve card only next to its top card in suit.
class AlhambraHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
};

class Alhambra : public PileGame {
 public:
  static constexpr int32_t kNumber = 149;
  static constexpr int32_t kPiles = 18;
  static constexpr int32_t kReserves = 8;
  static constexpr int32_t kReserveCards = 4;
  static constexpr int32_t kFed = 8;
  static constexpr int32_t kWaste = 9;
  static constexpr int32_t kFirstAceFoundation = 10;
  static constexpr int32_t kFirstKingFoundation = 14;
  static constexpr int32_t kBaseCards = 8;
  static constexpr int32_t kStockSize = 64;
  static constexpr int32_t kMaxRedeals = 2;
  static constexpr int32_t kRecordSize = 1660;
  static constexpr int32_t kRedealCountAt = 388;
  static constexpr int32_t kStockSizeAt = 392;
  static constexpr int32_t kCommonAt = 396;

  Alhambra();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The eight base cards go where the deal gives them first.
  void BeforeDeal() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetFirstDealPile() override;
  // Piles 17 down to 10 (the base cards), then the reserves 0-7 in turn.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // A foundation first; else the single card, or a reserve card the waste
  // takes, flies to the waste.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  int32_t FindTableauFor(SolCard* card) override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // An undone redeal counts back, offers the redeal again and puts the
  // cards back on the waste.
  void UndoMove() override;
  int32_t IsWon() override;
  void StockEmptied() override;
  void StockRefilled() override;
  // The waste (and the single card) go back under the deck in the order
  // they reached the waste, so the stock gives them out again that way.
  void BeforeStockReset() override;

  // The eight base cards of the shuffled deck, in the order they go to the
  // end of the deck (the last one is dealt first).
  std::vector<SolCard*> BaseCards() const;
  int32_t GetRedealCount() const { return redealCount; }

 private:
  bool FitsFoundation(SolCard* card) const;
  bool FitsWaste(SolCard* card) const;
  // Moves a card between piles without an undo entry of its own.
  void MoveQuietly(SolCard* card, SolHand* to);

  int32_t redealCount = 0;
};
