// Triplets (game 128): the deck dealt face up into eighteen small piles
// (three rows of six; the last pile of the second and third rows gets two
// cards, the others three). Cards are not dragged: the player clicks three
// pile tops, and when their ranks are three in a row (an Ace may join a
// King and a Queen, or a King and a Two) they go to the foundation
// together ("Three different suits": their suits must differ too). With 51
// cards home the game is won; a lone King left in its pile raises the
// score from 51 to 156. There is no stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class kivView;

// A pile of Triplets: the small piles fan 12 px right; the foundation takes
// its cards only from the game's selection, and a card it gets that wins
// the game sends the room script to its idle state.
class TripletsHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  void AddCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;
};

class Triplets : public PileGame {
 public:
  static constexpr int32_t kNumber = 128;
  static constexpr int32_t kTableauPiles = 18;
  static constexpr int32_t kFoundation = 18;
  static constexpr int32_t kPiles = 19;
  static constexpr int32_t kPileCards = 3;
  static constexpr int32_t kFanStep = 12;
  // The two short piles and the pile the deal ends on.
  static constexpr int32_t kShortMiddle = 11;
  static constexpr int32_t kShortBottom = 17;
  static constexpr int32_t kLastDealt = 16;
  static constexpr int32_t kWinCount = 51;
  static constexpr int32_t kLoneKingScore = 156;
  static constexpr int32_t kKing = 13;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 200;
  static constexpr int32_t kRecordSize = 1524;
  static constexpr int32_t kGameNumberByte = 260;

  Triplets();
  ~Triplets() override;

  void ReadOptions() override;
  void BuildPiles() override;
  void AfterSetUp() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // Only marks the card pressed: its release chooses it.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  // The selection step of a click.
  void EndDrag(SolCard* card) override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // The choices cleared, then the undo; a triplet comes back whole.
  void UndoMove() override;
  int32_t IsWon() override;
  void CardUndone(SolCard* card) override;
  int32_t GetScore() override;
  void ClearSelection() override;

  // Three ranks in a row (Ace next to King or Two), suits different when
  // asked.
  static bool IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c,
                        bool differentSuits);

  bool DifferentSuits() const { return differentSuits != 0; }
  SolCard* GetSelectedCard() const { return selectedCard; }
  SolCard* GetSecondSelectedCard() const { return secondSelectedCard; }
  kivView* GetSelectionMarker() const { return selectionMarker; }
  kivView* GetSecondSelectionMarker() const { return secondSelectionMarker; }

 private:
  void MakeMarker(kivView*& marker);
  void Choose(SolCard*& slot, kivView* marker, SolCard* card);
  void ToFoundation(SolCard* first, SolCard* second, SolCard* third);
  bool IsChoosable(SolCard* card) const;

  SolCard* selectedCard = nullptr;
  SolCard* secondSelectedCard = nullptr;
  kivView* selectionMarker = nullptr;        // Owned<kivView>
  kivView* secondSelectionMarker = nullptr;  // Owned<kivView>
  int32_t differentSuits = 0;
};
