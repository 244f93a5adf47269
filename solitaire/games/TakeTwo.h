// Pick 2 (game 148), a timed arcade game: thirty-three cards lie face up on
// a brick-pattern grid of six rows, each card of the upper five rows covered
// by the two cards diagonally below it; one card starts the waste and the
// stock holds 18, one per click. The player removes two free cards at a time
// (grid cards no card covers, or the waste card): a pair of one rank, or a
// sequence of neighbouring ranks (King and Ace too). The first click marks a
// card, a click on a matching card removes both. A stock click moves the
// waste card into the first free spot of the grid. A round scores 3000 a
// pair, 500 a sequence, 10000 for an empty grid and 100 a second left.
// Three rounds of 60 seconds; a total below 80000 after the second ends the
// game, 120000 after the third wins. No undo.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/GridGame.h"

class kivProp;
class kivView;

class TakeTwoHand : public GridHand {};

class TakeTwo : public GridGame {
 public:
  static constexpr int32_t kNumber = 148;
  static constexpr int32_t kSpots = 33;
  static constexpr int32_t kStockCards = 18;
  static constexpr int32_t kBoardView = 1017;
  static constexpr int32_t kMarkerView = 27628;
  static constexpr int32_t kMarkerPriority = 200;
  static constexpr int32_t kClearedSound = 7006;
  static constexpr int32_t kPairSound = 7012;
  static constexpr int32_t kSequenceSound = 7013;
  static constexpr int32_t kRecordSize = 1596;
  static constexpr int32_t kSecondsAt = 312;
  static constexpr int32_t kRoundAt = 316;
  static constexpr int32_t kPairsAt = 320;
  static constexpr int32_t kSequencesAt = 324;
  static constexpr int32_t kTotalAt = 328;
  static constexpr int32_t kCommonAt = 332;

  TakeTwo();
  // The selection mark goes with the game.
  ~TakeTwo() override;

  // A round: the stock of 18, no pair, no sequence.
  void ReadOptions() override;
  void BuildPiles() override;
  // No card chosen; the mark (made once) hidden; the board and digits.
  void AfterSetUp() override;
  // The click: choose, unchoose, or remove a matching pair or sequence.
  void EndDrag(SolCard* card) override;
  // The score and counters shown; an empty grid ends the round.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  void ClearSelection() override;
  int32_t GetRoundScore() override;

  SolCard* GetSelectedCard() const { return selectedCard; }
  kivView* GetSelectionMarker() const { return selectionMarker; }
  int32_t GetPairsMade() const { return pairsMade; }
  int32_t GetSequencesMade() const { return sequencesMade; }

 protected:
  void ReadOwnValues() override;

 private:
  void Select(SolCard* card);
  // Counts the match and plays its sound: false when the two do not match.
  bool Match(const SolCard* a, const SolCard* b);
  void ShowCounters();

  int32_t pairsMade = 0;
  int32_t sequencesMade = 0;
  SolCard* selectedCard = nullptr;
  kivView* selectionMarker = nullptr;  // Owned<kivView>
  kivProp* sequenceOnes = nullptr;     // kept by ArcadeGame
  kivProp* sequenceTens = nullptr;
  kivProp* pairOnes = nullptr;
  kivProp* pairTens = nullptr;
};
