// Pyramid (game 121): twenty-eight cards in a pyramid of seven rows, each
// card covered by the two below it, seven reserve cards in a row under it,
// and a stock turned one card at a time onto a stock-fed pile whose
// previous card moves on to a waste pile. A free King goes to the
// foundation alone, two free cards whose ranks add up to 13 go together.
// Cards are not dragged: a click selects a card, a second click completes
// the pair or moves the selection. Clearing the pyramid wins (with the
// option "Play all cards to win", all 52 cards must go).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class kivView;

// A pile of Pyramid: the pyramid's cards take the spots of their rows,
// the waste fans 12 px down, and a card taken to the foundation remembers
// its spot and priority so that undo puts it back exactly.
class PyramidHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  void AddCard(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;

  // Pile 8's thickness picture, made or deleted.
  void UseStackPicture(bool on);
  void ShowOutline(bool on);

  // The spot of pyramid card `index` (0-27): the home spot for card 0.
  static void PyramidSpot(int32_t index, int32_t& x, int32_t& y);

 private:
  void AddNormally(SolCard* card);
  void AddUndoing(SolCard* card);
  void StepBy(int32_t direction);
};

class Pyramid : public PileGame {
 public:
  static constexpr int32_t kNumber = 121;
  static constexpr int32_t kPyramid = 0;
  static constexpr int32_t kFirstReserve = 1;
  static constexpr int32_t kReserves = 7;
  static constexpr int32_t kStockFed = 8;
  static constexpr int32_t kWaste = 9;
  static constexpr int32_t kFoundation = 10;
  static constexpr int32_t kPiles = 11;
  static constexpr int32_t kPyramidCards = 28;
  static constexpr int32_t kRows = 7;
  // Rows 0-5 hold the first 21 cards: the covered ones.
  static constexpr int32_t kCoveredCards = 21;
  static constexpr int32_t kPairSum = 13;
  static constexpr int32_t kKing = 13;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 200;
  static constexpr int32_t kRecordSize = 1672;
  static constexpr int32_t kCommonAt = 408;
  // Offsets of the record's own part.
  static constexpr int32_t kLinksAt = 0;    // four links per deck card, 52 bytes each
  static constexpr int32_t kWasteAt = 324;  // pile 9's 23 cards
  static constexpr int32_t kWasteBytes = 23;
  static constexpr int32_t kStockFedAt = 347;
  // The option flags hold their masked bits.
  static constexpr int32_t kCoveredFaceDown = 1;
  static constexpr int32_t kAllCardsToWin = 2;
  static constexpr int32_t kNoReserve = 4;
  static constexpr int32_t kNoWastePile = 8;

  Pyramid();
  ~Pyramid() override;

  void ReadOptions() override;
  void BuildPiles() override;
  void AfterSetUp() override;
  int32_t GetOption(int32_t which) override;
  SolHand* GetWastePile() override;
  int32_t IsDealtFaceUp(SolHand* pile, SolCard* card) override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  // The stock drawn and the pyramid's cover links set.
  void AfterDeal() override;
  // Only marks the card pressed: its release selects it.
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  // The selection step of a click.
  void EndDrag(SolCard* card) override;
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  // The cover links name cards of the deck.
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  int32_t HasLegalMove() override;
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;
  void ClearSelection() override;

  SolCard* GetSelectedCard() const { return selectedCard; }
  kivView* GetSelectionMarker() const { return selectionMarker; }
  // Every pyramid card with a cover link face down, the others face up.
  void RefreshFaces();

 private:
  void MakePiles();
  void ApplyWasteOption();
  bool IsSelectable(SolCard* card);
  void Select(SolCard* card);
  // The cards leave their piles for the foundation, uncovering others.
  void ToFoundation(SolCard* first, SolCard* second);
  void Uncover(SolCard* card);
  void UndoOnce();
  void MoveWasteUnderStockFed();

  SolCard* selectedCard = nullptr;
  kivView* selectionMarker = nullptr;  // Owned<kivView>
  int32_t coveredFaceDown = 0;
  int32_t allCardsToWin = 0;
  int32_t noReserve = 0;
  int32_t noWastePile = 0;
};
