// Golf (game 115): seven columns of 5 face-up cards ("Six columns": six of
// 6) and a stock turned one card at a time onto a single foundation. A
// column's top card goes on the foundation when it is one rank above or
// below the foundation's top, suits ignored, no wrap ("Can't play on
// kings": nothing goes on a King). The score is the number of cards left in
// the columns; the game is won when every card is on the foundation.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Golf : public PileGame {
 public:
  static constexpr int32_t kNumber = 115;
  static constexpr int32_t kColumns = 7;
  static constexpr int32_t kFoundation = 7;
  static constexpr int32_t kPiles = 8;
  static constexpr int32_t kRecordSize = 1416;
  static constexpr int32_t kGameNumberByte = 152;
  // With six columns the record keeps each column's sixth card in the
  // bytes of the unused seventh column (columns 0-4) and in the padding
  // byte after the foundation (column 5).
  static constexpr int32_t kSixthCardsAt = 30;
  static constexpr int32_t kLastSixthCardAt = 87;

  Golf();

  void ReadOptions() override;
  void BuildPiles() override;
  // 0: six columns; any other: kings stop the foundation.
  int32_t GetOption(int32_t which) override;
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // While unplayed: a change of the column count deals again.
  void RefreshPiles() override;
  int32_t IsWon() override;
  // A stock card undone leaves the foundation: it no longer counts.
  void CardReturnedToStock(SolCard* card) override;
  // The cards left in the columns (0 before the first move).
  int32_t GetScore() override;

  bool SixColumns() const { return sixColumns; }
  bool KingsStop() const { return kingsStop; }
  int32_t UsedColumns() const { return sixColumns ? 6 : 7; }
  int32_t ColumnCards() const { return sixColumns ? 6 : 5; }

 private:
  void WriteSixthCards();
  void RestoreSixthCards();

  bool sixColumns = false;
  bool kingsStop = false;
};
