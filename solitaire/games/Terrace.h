// Terrace (game 141), two decks. Eleven cards lie fanned in a reserve and
// one card on each of the first three of nine tableau piles. The first card
// put on a foundation fixes the base rank of all eight; only then may the
// stock turn and cards move between tableau piles, and every empty tableau
// pile is filled from the stock. Foundations build up in alternating
// colours from the base rank (a King is followed by an Ace), thirteen cards
// each; tableau piles build down in alternating colours, also turning the
// corner, any card goes on an empty one and only top cards move. The
// reserve's last card goes only to a foundation. The stock of 90 turns one
// card at a time onto a pile whose top card may be played; no redeal. Won
// with all 104 cards home; the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Terrace. Tableau piles step 16 px down for their first ten
// cards and 3 px after that.
class TerraceHand : public SolHand {
 public:
  static constexpr int32_t kLongStep = 16;
  static constexpr int32_t kShortStep = 3;
  static constexpr int32_t kLongSteps = 10;

  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  // The first foundation card fixes every foundation's base rank.
  void AddCard(SolCard* card) override;
  // An emptied tableau pile fills every empty tableau pile from the stock.
  void RemoveCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;
};

class Terrace : public PileGame {
 public:
  static constexpr int32_t kNumber = 141;
  static constexpr int32_t kTableau = 9;
  static constexpr int32_t kWaste = 9;
  static constexpr int32_t kReserve = 10;
  static constexpr int32_t kFirstFoundation = 11;
  static constexpr int32_t kPiles = 19;
  static constexpr int32_t kReserveCards = 11;
  static constexpr int32_t kDealtPiles = 3;
  static constexpr int32_t kStockSize = 90;
  static constexpr int32_t kRecordSize = 1776;
  static constexpr int32_t kBaseRankAt = 508;
  static constexpr int32_t kGameNumberByte = 512;
  // The no-move test tries a tableau pile as a target only below this size.
  static constexpr int32_t kTargetLimit = 13;

  Terrace();

  void ReadOptions() override;
  // The piles made once, or emptied with their base rank cleared.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The card for pile 2 ends the deal.
  int32_t IsDealDone(SolHand* pile) override;
  // The reserve's eleven, then piles 0-2.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;
  // Undoing a refill undoes the move that emptied the pile too.
  void CardUndone(SolCard* card) override;
  void CardReturnedToStock(SolCard* card) override;

  // The foundations' base rank, 0 while none is chosen.
  int32_t GetBaseRank() const;
  // No card lies on any foundation.
  bool FoundationsEmpty() const;

 private:
  bool GoesHome(SolCard* card) const;
  bool GoesOnTableau(SolCard* card, int32_t from) const;
  bool EmptyPileMoves() const;

  // The refill card last undone; its return to the stock undoes on.
  SolCard* refillUndone = nullptr;
};
