// Spider (game 138), two decks: ten columns dealt 54 cards with only each
// top card face up; the stock of 50 deals ten cards a click, one onto every
// column. Columns build down regardless of suit and accept anything when
// empty; a descending sequence moves only as a whole from its first card. A
// column holding exactly King down to Ace, face up, is taken off the table
// and scores 13. Won when all ten columns are empty; no foundations, no
// options.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A column of Spider.
class TwoPkSpiderHand : public SolHand {
 public:
  void Layout(int32_t index) override;
};

class TwoPkSpider : public PileGame {
 public:
  static constexpr int32_t kNumber = 138;
  static constexpr int32_t kColumns = 10;
  static constexpr int32_t kColumnCapacity = 25;
  static constexpr int32_t kSuitRun = 13;
  static constexpr int32_t kStockSize = 50;
  static constexpr int32_t kRecordSize = 1596;
  static constexpr int32_t kGameNumberByte = 332;

  TwoPkSpider();

  void ReadOptions() override;
  void BuildPiles() override;
  // The column the stock's next card goes to. A click deals nothing while
  // any column holds 25 cards: its first card is offered to a full column.
  SolHand* GetWastePile() override;
  // Column 3 holds 6 cards and column 4 holds 5.
  int32_t IsDealDone(SolHand* pile) override;
  // 0-9 round and round.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  // One undo after a column was taken off puts its thirteen cards back,
  // undoes the move that completed it and takes the 13 points off.
  void UndoMove() override;
  // Takes completed columns off, then answers whether every column is
  // empty.
  int32_t IsWon() override;
  // 0 while unplayed; otherwise the cards taken off plus the descending
  // face-up chains on the columns.
  int32_t GetScore() override;

  // The column the stock deals to next (0-9), and the count of taken-off
  // cards undone so far; both live for the whole program run.
  static int32_t StockColumn();
  static int32_t MarkedUndone();
  // A column of exactly King to Ace, all face up.
  bool IsCompleteColumn(int32_t column) const;

 private:
  void TakeOffCompletedColumns();
  void TakeOff(SolHand& column);
  bool RunFitsOn(SolHand& to, SolHand& from) const;

};
