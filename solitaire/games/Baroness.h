// Baroness (game 132): five piles get one card each; every stock click
// deals five more, one onto each pile, and the last two stock cards go to
// two one-card piles. The player clicks two top cards whose ranks add up
// to 13 (Ace 1, Jack 11, Queen 12), or a King alone, to discard them. Won
// when every card is discarded.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class kivView;

// A pile of Baroness. Cards reach piles only through the deal, the stock
// and the discard, never by a drop.
class BaronessHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class Baroness : public PileGame {
 public:
  static constexpr int32_t kNumber = 132;
  static constexpr int32_t kPiles = 8;
  static constexpr int32_t kRows = 5;  // piles 0-4 take a card per stock click
  static constexpr int32_t kDiscard = 5;
  static constexpr int32_t kFirstExtra = 6;
  static constexpr int32_t kSecondExtra = 7;
  static constexpr int32_t kDrawCount = 5;
  static constexpr int32_t kStockSize = 47;
  static constexpr int32_t kStartDealCounter = 48;
  static constexpr int32_t kPairSum = 13;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 200;
  static constexpr int32_t kRecordSize = 1476;
  static constexpr int32_t kDealCounterAt = 208;
  static constexpr int32_t kCommonAt = 212;

  Baroness();
  // Hides and deletes the selection mark, then the piles.
  ~Baroness() override;

  void ReadOptions() override;
  void BuildPiles() override;
  // No card chosen; the selection mark made once and hidden.
  void AfterSetUp() override;
  // The pile the next stock card goes to (any choice is dropped first).
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The card is only marked pressed: its release chooses or discards it.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void EndDrag(SolCard* card) override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // One undo takes back a pair (both cards), a King or a stock click.
  void UndoMove() override;
  int32_t IsWon() override;
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;
  int32_t GetScore() override;
  void ClearSelection() override;

  // The stock has just dealt a card onto one of the piles.

  SolCard* GetSelectedCard() const { return selectedCard; }
  kivView* GetSelectionMarker() const { return selectionMarker; }
  int32_t GetDealCounter() const { return dealCounter; }
  // The rotating pile index of the stock deal; it lives for the whole
  // program run, across games.
  static int32_t GetRotation();
  static void SetRotation(int32_t index);

 private:
  void Select(SolCard* card);
  // The cards leave their piles for the discard pile (second may be null).
  void Discard(SolCard* first, SolCard* second);
  bool IsOnTop(SolCard* card) const;

  int32_t dealCounter = kStartDealCounter;
  SolCard* selectedCard = nullptr;
  kivView* selectionMarker = nullptr;  // Owned<kivView>
};
