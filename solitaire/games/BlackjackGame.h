// What Fast 21 (130) and Best 21 (131) share: a row of thirteen-card
// columns whose blackjack count is shown above each, a current-card pile
// the stock turns one card onto whenever it is empty, and a small discard
// pile; the player drags (or right-clicks) the current card onto a column or
// the discard. Cards never leave a column by a move. The first card on a
// column starts the round's countdown. The save record keeps the columns,
// the current card, the discard, every pile's spot and the round's values.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/ArcadeGame.h"

class kivProp;

// The layout a blackjack game gives its base.
struct BlackjackTable {
  int32_t columns;          // 4 or 5
  int32_t firstColumnX;     // the columns stand 73 px apart
  int32_t lowerY;           // the current card and the discard
  int32_t discardCapacity;  // 3 or 1
  int32_t boardView;
  int32_t onesDigitX;       // the first column's digits, 73 px apart
  int32_t tensDigitX;
};

// A pile of a blackjack game: its row of the table; the current-card pile
// has the stock turn up the next card as soon as its card leaves.
class BlackjackHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  void RemoveCard(SolCard* card) override;
};

class BlackjackGame : public ArcadeGame {
 public:
  static constexpr int32_t kMaxColumns = 5;
  static constexpr int32_t kColumnCards = 13;
  static constexpr int32_t kColumnStep = 73;
  static constexpr int32_t kColumnY = 135;
  static constexpr int32_t kColumnDigitY = 112;
  static constexpr int32_t kCurrentX = 310;
  static constexpr int32_t kDiscardX = 390;
  static constexpr int32_t kStockCards = 52;

  BlackjackGame(int32_t gameNumber, int32_t recordSize, int32_t commonAt,
                const ArcadeRules& rules, const BlackjackTable& table);

  const BlackjackTable& Table() const { return table; }
  int32_t CurrentPile() const { return table.columns; }
  int32_t DiscardPile() const { return table.columns + 1; }
  int32_t PileCount() const { return table.columns + 2; }

  // A round: the stock of 52 (the game's counters cleared by
  // ResetRoundCounters).
  void ReadOptions() override;
  // The board and the column digits (made once, showing 0).
  void AfterSetUp() override;
  SolHand* GetWastePile() override;
  // Nothing is dealt; the stock turns the first current card.
  void BeforeDeal() override;
  void AfterDeal() override;
  // Both: the discard for the current card while the discard has room.
  int32_t FindFoundationFor(SolCard* card) override;
  int32_t FindTableauFor(SolCard* card) override;

  // The count of a column (SolArcadeDisplay::BlackjackCount).
  int32_t CountOf(int32_t column);
  // The cards placed this round: not in the stock, on the current card or
  // on the discard.
  int32_t CardsPlaced() const;
  kivProp* GetColumnDigit(int32_t column, bool tens) const;

 protected:
  virtual void ResetRoundCounters() {}
  // Each column's digits show its count; the first card on any column
  // starts the countdown.
  void ShowColumns();

 private:
  BlackjackTable table;
  std::array<kivProp*, kMaxColumns> onesDigits{};  // kept by ArcadeGame
  std::array<kivProp*, kMaxColumns> tensDigits{};
};

// The current blackjack game, or null.
BlackjackGame* CurrentBlackjackGame();
