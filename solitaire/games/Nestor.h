// Nestor (game 118): a pairing game. The deck lies face up in six columns
// of 7 and ten single reserve cards ("Only four reserve cards": six
// columns of 8 and four reserve cards). Two clicks on uncovered cards of
// the same rank, whatever their suits, send both to the discard pile; the
// game is won when all 52 are there. No dragging, no right-button move, no
// stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class kivView;

class Nestor : public PileGame {
 public:
  static constexpr int32_t kNumber = 118;
  static constexpr int32_t kColumns = 6;
  static constexpr int32_t kFirstReserve = 6;
  static constexpr int32_t kDiscard = 16;
  static constexpr int32_t kPiles = 17;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 200;
  static constexpr int32_t kRecordSize = 1512;
  static constexpr int32_t kGameNumberByte = 248;

  Nestor();
  ~Nestor() override;

  void ReadOptions() override;
  void BuildPiles() override;
  // No selection; the marker made once and hidden.
  void AfterSetUp() override;
  // The last reserve cell dealt holds its card.
  int32_t IsDealDone(SolHand* pile) override;
  // The columns in turn until each holds its cards, then the reserve cells.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // An uncovered card outside the discard pile is marked pressed.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  // The click: select, deselect, or discard a pair.
  void EndDrag(SolCard* card) override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // One undo takes back both cards of the last pair.
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  void CardUndone(SolCard* card) override;

  bool FourReserveCards() const { return fourReserveCards; }
  int32_t ColumnCards() const { return fourReserveCards ? 8 : 7; }
  int32_t LastReserve() const { return fourReserveCards ? 9 : 15; }
  SolCard* GetSelected() const { return selected; }
  kivView* GetMarker() const { return marker; }

 private:
  void Select(SolCard* card);
  void ClearSelection() override;
  void Discard(SolCard* card);

  SolCard* selected = nullptr;
  kivView* marker = nullptr;  // Owned<kivView>
  bool fourReserveCards = false;
  // The first card of a pair has been undone; its partner follows.
  bool pairHalfUndone = false;
};
