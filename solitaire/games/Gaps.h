// Gaps (game 114): all 52 cards face up in four rows of 13; each row starts
// with a 2 and the four Aces are blank gaps. A click selects a card, a click
// on a gap moves the selected card there when it continues the suit of the
// gap's left neighbour one rank higher (or, without "Play only higher than
// left", leads the right neighbour's suit one rank lower); card and gap
// change places. The aim is every row 2 to King in one suit from the left.
// "Two redeals": twice the cards not yet in order are gathered, shuffled
// and dealt again. No foundations, no stock, no dragging.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class ReDealButton;
class kivView;

class Gaps : public PileGame {
 public:
  static constexpr int32_t kNumber = 114;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kRowCards = 13;
  static constexpr int32_t kGapView = 27760;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 5;
  static constexpr int32_t kReDealView = 1032;
  static constexpr int32_t kReDealX = 277;
  static constexpr int32_t kReDealY = 405;
  static constexpr int32_t kRedeals = 2;
  static constexpr int32_t kRecordSize = 1348;
  static constexpr int32_t kGameNumberByte = 84;

  Gaps();
  ~Gaps() override;

  void ReadOptions() override;
  void BuildPiles() override;
  // No selection, no redeal yet; the marker and the redeal button made once.
  void AfterSetUp() override;
  // The 2s are dealt first, one to each row; the Aces show the gap face.
  void BeforeDeal() override;
  // Row 3 holds 13 cards.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // Marks the card pressed; nothing is lifted.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  // The click on the pressed card: select, deselect or move into a gap.
  void EndDrag(SolCard* card) override;
  // The framework's restore; the Aces show the gap face again.
  void ReadSaveRecord() override;
  int32_t IsUnplayed() override;
  int32_t HasLegalMove() override;
  // Swaps the last card and gap back.
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // The cards in order from the left of each row that starts with a 2.
  int32_t GetScore() override;
  void Redeal() override;

  // Whether the card may move into the gap (a card of rank 1).
  bool CanMoveInto(SolCard* card, SolCard* gap);
  SolCard* GetSelected() const { return selected; }
  kivView* GetMarker() const { return marker; }
  ReDealButton* GetReDealButton() const { return redealButton; }
  int32_t GetRedealCount() const { return redealCount; }

 private:
  void Select(SolCard* card);
  void ClearSelection() override;
  // Card and gap change rows, places, positions, owners and priorities.
  void Exchange(SolCard* a, SolCard* b);
  void ShowGapFaces();
  // The number of cards in order from the left of the row (0 when it does
  // not start with a 2).
  int32_t OrderedFromLeft(int32_t row) const;
  void FillRow(int32_t row, int32_t kept);
  void ShowReDealButton(bool shown);

  SolCard* selected = nullptr;
  kivView* marker = nullptr;             // Owned<kivView>
  ReDealButton* redealButton = nullptr;  // Owned<ReDealButton>
  int32_t redealCount = 0;
  bool onlyHigherThanLeft = false;
  bool twoRedeals = false;
};
