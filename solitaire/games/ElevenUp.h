// Sum 11 (game 147), a timed arcade game: twenty-two cards lie face up on a
// fixed grid of six rows, cards of the lower rows partly covering those of
// the upper ones; one card starts the waste and the stock holds 29, one per
// click. The player selects free cards (grid cards no card covers, and the
// waste card) whose ranks add up to exactly 11; Jack, Queen and King count
// 1. The moment the selection makes 11 its cards go. A stock click moves the
// waste card into the first free spot of the grid (or under the stock when
// the grid is full). A round scores its sums and the grid cards removed
// (more for higher rows), 10000 for an empty grid, less 200 a stock click,
// plus 100 a second left. Three rounds of 90 seconds; a total below 80000
// after the second ends the game, 120000 after the third wins. No undo.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solitaire/games/GridGame.h"

class kivProp;

class ElevenUpHand : public GridHand {};

class ElevenUp : public GridGame {
 public:
  static constexpr int32_t kNumber = 147;
  static constexpr int32_t kSpots = 22;
  static constexpr int32_t kRows = 6;
  static constexpr int32_t kSum = 11;
  static constexpr int32_t kStockCards = 29;
  static constexpr int32_t kBoardView = 1018;
  static constexpr int32_t kSumSound = 7005;
  static constexpr int32_t kClearedSound = 7006;
  static constexpr int32_t kRecordSize = 1608;
  static constexpr int32_t kSecondsAt = 300;
  static constexpr int32_t kRoundAt = 304;
  static constexpr int32_t kSumsAt = 308;
  static constexpr int32_t kTotalAt = 312;
  static constexpr int32_t kClicksAt = 316;
  static constexpr int32_t kRowsAt = 320;
  static constexpr int32_t kCommonAt = 344;

  ElevenUp();
  ~ElevenUp() override;

  // A round: the selection cleared, the stock of 29, no sum, no removal.
  void ReadOptions() override;
  void BuildPiles() override;
  void AfterSetUp() override;
  // The selection click.
  void EndDrag(SolCard* card) override;
  // The score and the sums shown; the round never ends by itself here.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  void ClearSelection() override;
  int32_t GetRoundScore() override;

  const std::vector<SolCard*>& GetSelection() const { return selection; }
  int32_t GetSumsMade() const { return sumsMade; }
  int32_t GetRowRemoved(int32_t row) const;
  // The row (0-5) of a grid y, or -1.
  static int32_t RowOfY(int32_t y);
  // What a card counts towards 11: its rank, Jack, Queen and King 1.
  static int32_t CountOf(const SolCard* card);

 protected:
  void ReadOwnValues() override;

 private:
  int32_t SelectedSum() const;
  void RemoveSelection();

  int32_t sumsMade = 0;
  std::array<int32_t, kRows> rowRemoved{};
  std::vector<SolCard*> selection;  // the newest first
  kivProp* sumOnes = nullptr;       // kept by ArcadeGame
  kivProp* sumTens = nullptr;
};
