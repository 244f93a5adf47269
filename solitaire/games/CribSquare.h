// Cribbage Square (game 107): the stock turns one card at a time onto the
// turned-card pile; each turned card goes into one cell of a 4 x 4 grid or
// onto a discard pile of at most four cards (none with "No waste pile").
// When the grid is full the next card turned is the starter, and each row
// and column is scored as a cribbage hand with it. 75 or more wins.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

// A card of a scored line: rank 1-13 (the Ace low), suit 0-3.
struct CribLineCard {
  int32_t rank = 0;
  int32_t suit = 0;
};

// The points of one line: its four grid cards (cards 0-3) alone, or with
// the starter (card 4) when `withStarter` is set (the game is over).
int32_t ScoreCribLine(const std::array<CribLineCard, 5>& cards, bool withStarter);

class CribSquare : public PileGame {
 public:
  static constexpr int32_t kNumber = 107;
  static constexpr int32_t kCells = 16;
  static constexpr int32_t kTurned = 16;
  static constexpr int32_t kDiscard = 17;
  static constexpr int32_t kDiscardSize = 4;
  static constexpr int32_t kStockSize = 52;
  static constexpr int32_t kLines = 8;
  // A win asks for more than this.
  static constexpr int32_t kWinAbove = 74;
  static constexpr int32_t kRecordSize = 1432;
  static constexpr int32_t kGameNumberByte = 168;

  CribSquare();

  void ReadOptions() override;
  SolHand* GetWastePile() override;
  void BeforeDeal() override;
  // The first card is turned (no history), then the stock and the clock.
  void AfterDeal() override;
  // The turned card goes to the discard pile, never to a cell.
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;
  void CheckGameOver() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  // At the end: the starter is turned, the score kept, above 74 wins.
  int32_t IsWon() override;
  // Undoing the turn of a card undoes the placement that caused it.
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;
  int32_t GetScore() override;

  bool NoDiscardPile() const { return noDiscardPile; }

 private:
  int32_t DiscardTarget(SolCard* card);

  bool noDiscardPile = false;
};
