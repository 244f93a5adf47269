// The card of every solitaire game: a draggable card that knows the pile
// holding it, carries the cards above it during a drag, keeps the history
// of its last 500 moves for undo, has a selection mark and hands the mouse
// and Ctrl+Z to the current game (gSolTable).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivList.h"
#include "shell/cards/PavixCard.h"
#include "solitaire/SolHistory.h"

class SolHand;
class Solitaire_Deck;
class kivView;

class SolCard : public PavixCard {
 public:
  static constexpr int32_t kOverlayView = 2412;
  static constexpr int32_t kLiftPriority = 500;
  // The cover links of the grid games.
  enum CoverLink { kLeftNow = 0, kRightNow = 1, kLeftDealt = 2, kRightDealt = 3 };

  SolCard();
  // Hides the card, deletes the overlay, and leaves its deck and pile.
  ~SolCard() override;

  // PavixCard's Init, then the overlay is made once (view 2412, cel 0,
  // hidden).
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;

  // The gathered state: face down, not placed, no motion, owner -1,
  // hidden, no pile, no carried run, no cover links, empty history.
  void Reset();
  // Records a move; called before the card changes pile.
  void PushHistory();
  // Reverts the newest entry.
  void UndoStep();
  // Starts a drag at the pointer (x, y); false when the card may not be
  // taken.
  bool PickUp(int32_t x, int32_t y);
  void ShowOverlay();
  void HideOverlay();

  SolHand* GetPile() const { return pile; }
  void SetPile(SolHand* p) { pile = p; }
  // The cards lifted above this one (null when none).
  kivList* GetCarried() const { return carried.get(); }
  bool CarriesRun() const { return carried != nullptr && carried->Size() > 0; }
  void DeleteCarried() { carried.reset(); }
  SolCard* GetCoverLink(CoverLink which) const { return coverLinks[which]; }
  void SetCoverLink(CoverLink which, SolCard* card) { coverLinks[which] = card; }
  SolHistory& History() { return history; }
  const SolHistory& History() const { return history; }
  kivView* GetOverlay() const { return overlay; }
  void SetDeck(Solitaire_Deck* d) { deck = d; }

  int32_t flowerX = 0;
  int32_t flowerY = 0;
  int32_t flowerPriority = 0;

 private:
  int32_t HandleMouseDown(kivEvent& event);
  void UndoFromStock();

  SolHand* pile = nullptr;
  std::unique_ptr<kivList> carried;
  std::array<SolCard*, 4> coverLinks{};
  kivView* overlay = nullptr;  // Owned<kivView>
  SolHistory history;
  Solitaire_Deck* deck = nullptr;  // the deck holding the card, cleared by the deck
};
