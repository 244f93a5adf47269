// Spiderette (game 126): seven columns, a few cards each with only the top
// card face up, built down regardless of suit; descending runs move only
// whole (a run that continues the face-up card below it cannot be split
// off). The stock deals one card to every column per click. A column that
// holds exactly King down to Ace is taken off the table and scores 13; the
// game is won when all seven columns are empty. "Three cards face down"
// deals 3 + 1 cards per column and leaves 24 in the stock (else 2 + 1 and
// 31).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A column of Spiderette: only its layout is its own.
class SpiderHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class Spider : public PileGame {
 public:
  static constexpr int32_t kNumber = 126;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kLastColumn = 6;
  static constexpr int32_t kColumnLimit = 25;
  static constexpr int32_t kSuitRun = 13;
  static constexpr int32_t kStockSize = 31;
  static constexpr int32_t kSmallStockSize = 24;
  static constexpr int32_t kRecordSize = 1496;
  static constexpr int32_t kGameNumberByte = 232;

  Spider();

  void ReadOptions() override;
  void BuildPiles() override;
  // The columns in turn, one per call; the turn carries over from one
  // click, and one game, to the next.
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  // One undo after a column was taken off puts its 13 cards back, undoes
  // the move that completed it and takes the 13 points off.
  void UndoMove() override;
  void RefreshPiles() override;
  // Takes completed columns off the table; all seven empty wins.
  int32_t IsWon() override;
  int32_t GetScore() override;

  bool SmallStock() const { return smallStock; }
  // Takes off every column holding exactly King down to Ace face up; the
  // number taken off.
  int32_t TakeOffCompletedColumns();
  // The column the next waste call answers.
  static int32_t NextWasteColumn();

 private:
  void SetDealCounts();
  bool IsCompleted(const SolHand& column) const;
  bool RunMoves(SolHand& to, SolHand& from) const;
  void UndoNested();
  bool MarkedEntryNext() const;

  bool smallStock = false;
  int32_t markedUndone = 0;
};
