// Eight Off (game 109): the deck dealt face up into eight columns that
// build down in suit (only Kings fill an empty column with "Only kings
// fill empty columns"), eight one-card reserve cells (four of them dealt a
// card with "Four cards dealt to reserves"), and four foundations from the
// Ace up in suit. Only single cards move. No stock.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Eight : public PileGame {
 public:
  static constexpr int32_t kNumber = 109;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kFirstCell = 8;
  static constexpr int32_t kLastCell = 15;
  static constexpr int32_t kFirstFoundation = 16;
  static constexpr int32_t kLastFoundation = 19;
  static constexpr int32_t kRecordSize = 1572;
  static constexpr int32_t kGameNumberByte = 308;

  Eight();

  void ReadOptions() override;
  // Column 3 holds seven cards, or with fourCardsToReserve cell 11 its card.
  int32_t IsDealDone(SolHand* pile) override;
  // Round the columns; with fourCardsToReserve cells 8-11 after 48 cards.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // A change of fourCardsToReserve before the first move deals again; the
  // King rule applies at once.
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool KingsOnlyInEmptyColumns() const { return kingsOnlyInEmptyColumns; }
  bool FourCardsToReserve() const { return fourCardsToReserve; }

 private:
  bool kingsOnlyInEmptyColumns = false;
  bool fourCardsToReserve = false;
};
