// Four Seasons (game 134): five tableau piles in a cross get one card each
// and one card starts the first of four corner foundations; its rank is
// the starting rank of all four, which build up in suit, wrapping from
// King to Ace. The tableau builds down regardless of suit, also wrapping
// (a King on an Ace); only its top card shows and moves, and an empty pile
// takes any card. The stock turns one card at a time onto a waste pile,
// once through. Won with all 52 cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Four Seasons; the waste takes no card dropped on it.
class FourSeasonsHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
};

class FourSeasons : public PileGame {
 public:
  static constexpr int32_t kNumber = 134;
  static constexpr int32_t kPiles = 10;
  static constexpr int32_t kTableaus = 5;
  static constexpr int32_t kWaste = 5;
  static constexpr int32_t kFirstFoundation = 6;
  static constexpr int32_t kStockSize = 46;
  static constexpr int32_t kTableauCapacity = 15;
  static constexpr int32_t kRecordSize = 1588;
  static constexpr int32_t kBaseRankAt = 320;
  static constexpr int32_t kCommonAt = 324;

  FourSeasons();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The deal ends with the card on the first foundation.
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // The foundation card counts and fixes every foundation's base rank.
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // Before the first move a Settings change deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;

  // The base rank the foundations share, 0 before the deal fixes it.
  int32_t GetBaseRank() const;

 private:
  bool FitsFoundation(SolCard* card) const;
  bool TableauToTableau() const;
  bool WasteToTableau(SolCard* waste) const;

};
