// Slide (game 125): twenty-four cards face up in a grid of four rows of six
// spots, and one current card at a time from the stock. The current card
// is dropped on an empty spot, or pushed into a row from its left or right
// end with one of eight arrow buttons: the row slides one spot along and a
// full row pushes its far card out (to the discard pile, or back under the
// stock when its rank repeats in the row and "All slides to waste pile" is
// off). Three cards of one rank standing in three consecutive rows of a
// column go to the foundations; each triple scores its rank times its
// place in the order of collection. The game ends when the stock and the
// current card are both used up, won at 300 points or more.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A spot, the current card, the discard pile or a foundation of Slide.
// Only the current card is ever dropped, and only on an empty spot; the
// current card's pile asks the stock for the next card when it leaves.
class SlideHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;
  // On a foundation the number of foundation cards + 5.
  int32_t NextCardPriority() override;
};

// One of the eight arrows beside the rows: pushes the current card into
// its row from its end.
class SlideButton : public kivButton {
 public:
  SlideButton(int32_t direction, int32_t row) : direction(direction), row(row) {}
  // The game's SlideRow, unless a slide or drop is running, a card is in
  // flight or there is no current card.
  void DoClick(int32_t argument) override;
  int32_t GetDirection() const { return direction; }
  int32_t GetRow() const { return row; }

 private:
  int32_t direction;  // 0: enters at the left end, 1: at the right end
  int32_t row;        // 0-3
};

class Slide : public PileGame {
 public:
  static constexpr int32_t kNumber = 125;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kColumns = 6;
  static constexpr int32_t kGridPiles = 24;
  static constexpr int32_t kCurrent = 24;
  static constexpr int32_t kDiscard = 25;
  static constexpr int32_t kFirstFoundation = 26;
  static constexpr int32_t kFoundations = 5;
  static constexpr int32_t kPiles = 31;
  static constexpr int32_t kFoundationCards = 9;
  static constexpr int32_t kStockSize = 28;
  static constexpr int32_t kWinningScore = 300;
  static constexpr int32_t kButtonView = 2520;
  static constexpr int32_t kButtons = 8;
  static constexpr int32_t kRecordSize = 1636;
  static constexpr int32_t kGameNumberByte = 372;

  Slide();
  ~Slide() override;

  void ReadOptions() override;
  void BuildPiles() override;
  // The eight arrow buttons, made the first time.
  void AfterSetUp() override;
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // The first current card, then the triples the deal made.
  void AfterDeal() override;
  // A drop of the current card on an empty spot.
  void EndDrag(SolCard* card) override;
  void FinishAutoMove() override;
  void WriteSaveRecord() override;
  // The stock or the current card is left.
  int32_t HasLegalMove() override;
  // Undoes a collection together with the move that caused it.
  void UndoMove() override;
  int32_t IsWon() override;
  int32_t GetScore() override;
  void SlideRow(int32_t direction, int32_t row) override;

  // Takes every triple of equal ranks in consecutive rows to the
  // foundations; the number taken.
  int32_t CollectTriples();
  bool SlidesToWaste() const { return slidesToWaste; }
  SlideButton* GetButton(int32_t i) const;
  // The cards on the five foundations.
  int32_t FoundationCards() const;

 private:
  void MakeButtons();
  void SlideFromLeft(int32_t start, SolCard* current);
  void SlideFromRight(int32_t start, SolCard* current);
  // Pile `to` takes the card of pile `from`, when it holds one.
  void ShiftCard(int32_t from, int32_t to);
  // The current card enters pile `to`; its pile refills from the stock.
  void EnterCurrent(SolCard* current, int32_t to);
  void PushOut(SolCard* card, bool repeated);
  void ReturnUnderStock(SolCard* card);
  bool RankInPiles(int32_t rank, int32_t first, int32_t last) const;
  bool TakeTriple(int32_t upper, int32_t middle, int32_t lower);

  std::array<SlideButton*, kButtons> buttons{};  // Owned<SlideButton>
  bool slidesToWaste = false;
};
