// Fast 21 (game 130), a timed arcade game: the stock turns one card at a
// time onto the current-card spot, and the player puts it on one of four
// columns or on a discard pile of three. A column whose blackjack count is
// exactly 21 is cleared for a bonus, a column of five cards counting 20 or
// less is cleared as a five-card hand; a card that would take a column over
// 21 (every ace counted 1) is refused and costs 100 points. Rounds of 90
// seconds: three, and a fourth when the total after the third reaches
// 30000; a total above 39999 after the fourth wins. No undo.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/BlackjackGame.h"

class kivProp;

// A pile of Fast 21: a column refuses the current card that would take its
// face-value sum over 21, which counts against the round.
class ZipHand : public BlackjackHand {
 public:
  bool CanAccept(SolCard* card) override;
};

class Zip : public BlackjackGame {
 public:
  static constexpr int32_t kNumber = 130;
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kCurrent = 4;
  static constexpr int32_t kDiscard = 5;
  static constexpr int32_t kPiles = 6;
  static constexpr int32_t kBoardView = 1016;
  static constexpr int32_t kFiveCardSound = 7003;
  static constexpr int32_t kTwentyOneSound = 7004;
  static constexpr int32_t kRecordSize = 1388;
  static constexpr int32_t kTwentyOneAt = 104;
  static constexpr int32_t kFiveCardAt = 105;
  static constexpr int32_t kSecondsAt = 108;
  static constexpr int32_t kRoundAt = 112;
  static constexpr int32_t kBustAt = 116;
  static constexpr int32_t kTotalAt = 120;
  static constexpr int32_t kCommonAt = 124;

  Zip();

  void BuildPiles() override;
  // The board, the column digits and the two counters.
  void AfterSetUp() override;
  // The per-move check: columns of 21 and five-card hands cleared, the
  // digits and the score shown, the round over when every card is placed.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  int32_t GetRoundScore() override;

  // The face-value sum of a column (every ace 1, courts 10).
  int32_t FaceSum(int32_t column) const;
  void CountBust() { ++bustCount; }
  int32_t GetTwentyOneCount() const { return twentyOneCount; }
  int32_t GetFiveCardCount() const { return fiveCardCount; }
  int32_t GetBustCount() const { return bustCount; }

 protected:
  void ResetRoundCounters() override;

 private:
  void ClearColumn(int32_t column);

  int32_t twentyOneCount = 0;
  int32_t fiveCardCount = 0;
  int32_t bustCount = 0;
  kivProp* twentyOneOnes = nullptr;  // kept by ArcadeGame
  kivProp* twentyOneTens = nullptr;
  kivProp* fiveCardOnes = nullptr;
  kivProp* fiveCardTens = nullptr;
};
