// Batsford (game 144), two decks: ten tableau piles dealt in a staircase
// (pile i gets i face-down cards under one face-up card) build down in
// alternating colours; runs move together and only a King, or a run from
// a King, fills an empty pile. Eight foundations build up in suit from the
// Ace. The stock of 49 turns one card at a time onto a pile whose top card
// may be played; no redeal. A reserve beside it holds up to three Kings.
// Won with all 104 cards home; the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Batsford.
class BatsfordHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  // The stock-fed pile takes no tableau card; the reserve only a lone King.
  bool CanAccept(SolCard* card) override;
  // Tableau steps: 16 px up to 14 cards, 4 px up to 21, then 2 px.
  void StepForward() override;
  void StepBack() override;
};

class Batsford : public PileGame {
 public:
  static constexpr int32_t kNumber = 144;
  static constexpr int32_t kPiles = 20;
  static constexpr int32_t kTableau = 10;
  static constexpr int32_t kWaste = 10;
  static constexpr int32_t kReserve = 11;
  static constexpr int32_t kFirstFoundation = 12;
  static constexpr int32_t kStockSize = 49;
  static constexpr int32_t kRecordSize = 1800;
  static constexpr int32_t kCommonAt = 536;

  Batsford();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // Every deal starts its staircase at row 0.
  void BeforeDeal() override;
  int32_t IsDealDone(SolHand* pile) override;
  // Rows 0-9, 1-9, ..., 8-9, then pile 9 alone.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;

 private:
  bool GoesHome(SolCard* card) const;
  bool WasteMoves() const;
  bool TableauMoves() const;
  bool ReserveMoves() const;

  int32_t dealRow = 0;
};
