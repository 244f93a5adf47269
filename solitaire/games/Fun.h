// Best 21 (game 131), a timed arcade game: the stock turns one card at a
// time onto the current-card spot, and the player puts it on one of five
// columns or on a one-card discard. Columns are never cleared: at the end of
// a round each scores 100 times its blackjack count (a count over 21 is 0),
// and 10000 more at exactly 21. Any card may go on a column, but a column
// over 21 ends the round at once. Rounds of 45 seconds: three, and a fourth
// when the total after the third reaches 120000; a total above 159999 after
// the fourth wins. No undo.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/BlackjackGame.h"

// A pile of Best 21: a column that reaches 21 chimes.
class FunHand : public BlackjackHand {
 public:
  void AddCard(SolCard* card) override;
};

class Fun : public BlackjackGame {
 public:
  static constexpr int32_t kNumber = 131;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kCurrent = 5;
  static constexpr int32_t kDiscard = 6;
  static constexpr int32_t kPiles = 7;
  static constexpr int32_t kBoardView = 1015;
  static constexpr int32_t kTwentyOneSound = 7004;
  static constexpr int32_t kRecordSize = 1400;
  static constexpr int32_t kSecondsAt = 124;
  static constexpr int32_t kRoundAt = 128;
  static constexpr int32_t kTotalAt = 132;
  static constexpr int32_t kCommonAt = 136;

  Fun();

  void BuildPiles() override;
  // The digits and the score shown; the round over once a column went over
  // 21 or every card is placed.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  // False (with the bust sound, once) as soon as a column went over 21;
  // then true while the stock or the current card has a card.
  int32_t HasLegalMove() override;
  int32_t GetRoundScore() override;

  // A column that holds cards and counts 0 (over 21).
  bool ColumnBusted();

 protected:
  void ResetRoundCounters() override { bustSounded = false; }

 private:
  bool bustSounded = false;
};
