// Yukon (game 129): the whole deck dealt into seven columns, the first with
// one card face up, column i (1-6) with i cards face down under five face
// up. Columns build down on a card of a different suit ("Columns in
// alternating colors": of the other colour); any face-up card moves with
// everything lying on it, sequence or not, and only a King (with whatever
// lies on it) fills an empty column. Four foundations build up in suit
// from the Ace. No stock; won with all 52 cards home.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A column or foundation of Yukon; only its layout is its own.
class YukonHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class Yukon : public PileGame {
 public:
  static constexpr int32_t kNumber = 129;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kFirstFoundation = 7;
  static constexpr int32_t kPiles = 11;
  static constexpr int32_t kColumnCapacity = 22;
  static constexpr int32_t kFaceUpDealt = 5;
  static constexpr int32_t kRecordSize = 1560;
  static constexpr int32_t kGameNumberByte = 296;

  Yukon();

  void ReadOptions() override;
  // The eleven piles made once, later emptied; the columns' building rule
  // follows the option.
  void BuildPiles() override;
  // The last column holds its eleven cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Round after round over the columns not yet complete, left to right.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  // Before the first move a changed option changes the columns' rule.
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool AlternateColours() const { return alternateColours; }

 private:
  void SetColumnRule();
  bool FitsColumn(SolCard* lower, SolCard* upper) const;
  bool ColumnToFoundation() const;
  bool ColumnToColumn() const;
  bool KingToEmptyColumn() const;

  bool alternateColours = false;
};
