// Flower Garden (game 111): one deck face up in six beds of 5 cards (6 with
// "Sixteen card reserve") and a bouquet of the other 22 (16) spread in a
// row, any card of which may be played at any time. Beds build down
// regardless of suit (a King may go on an Ace), an empty bed takes any
// card; foundations start with Aces and build up in suit. No stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Flower : public PileGame {
 public:
  static constexpr int32_t kNumber = 111;
  static constexpr int32_t kBeds = 6;
  static constexpr int32_t kBouquet = 6;
  static constexpr int32_t kFirstFoundation = 7;
  static constexpr int32_t kPiles = 11;
  static constexpr int32_t kRecordSize = 1512;
  static constexpr int32_t kGameNumberByte = 248;

  Flower();

  void ReadOptions() override;
  void BuildPiles() override;
  // The bouquet holds its 22 (16) cards.
  int32_t IsDealDone(SolHand* pile) override;
  // The beds in turn until each holds its cards, then the bouquet.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The framework's restore; the bouquet's cards remember their restored
  // places for undo.
  void ReadSaveRecord() override;
  // The framework's undo; a bouquet card that came back takes its place in
  // the bouquet's order again (its neighbours draw over it as before).
  void UndoMove() override;
  int32_t HasLegalMove() override;
  // While unplayed a change of the bouquet size deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool SixteenCardBouquet() const { return sixteenCardBouquet; }
  int32_t BedCards() const { return sixteenCardBouquet ? 6 : 5; }
  int32_t BouquetCards() const { return sixteenCardBouquet ? 16 : 22; }

 private:
  bool FitsFoundation(SolCard* card);
  bool FitsBed(SolCard* card);

  bool sixteenCardBouquet = false;
};
