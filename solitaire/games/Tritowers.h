// 3 Towers (game 146), a timed arcade game: twenty-eight cards form three
// overlapping towers in four rows, the bottom row face up; one card starts
// the waste and the stock holds the other 23, one per click. A click on a
// free tower card one rank above or below the waste's top card (King and
// Ace are neighbours) plays it onto the waste; the plays between two stock
// clicks form a run. A round scores its runs (100 + 200 + ... per run) and
// the peaks it cleared, less 100 a stock click, plus 100 a second left.
// Three rounds of 60 seconds; a total below 50000 after the second ends
// the game, 75000 after the third wins. No undo.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/GridGame.h"

class kivProp;
class kivView;

class TritowerHand : public GridHand {};

class Tritowers : public GridGame {
 public:
  static constexpr int32_t kNumber = 146;
  static constexpr int32_t kTowerCards = 28;
  static constexpr int32_t kPeaks = 3;
  static constexpr int32_t kRuns = 26;
  static constexpr int32_t kStockCards = 23;
  static constexpr int32_t kBoardView = 1014;
  static constexpr int32_t kPeakView = 1011;
  static constexpr int32_t kPeakSound = 7009;  // 7010, 7011 for the second and third
  static constexpr int32_t kPlaySound = 7014;
  static constexpr int32_t kRecordSize = 1688;
  static constexpr int32_t kSecondsAt = 304;
  static constexpr int32_t kRoundAt = 308;
  static constexpr int32_t kRunsAt = 312;
  static constexpr int32_t kTotalAt = 416;
  static constexpr int32_t kClicksAt = 420;
  static constexpr int32_t kCommonAt = 424;

  Tritowers();
  ~Tritowers() override;

  // A round: the stock of 23, no run yet, no stock click.
  void ReadOptions() override;
  void BuildPiles() override;
  // The board, the peak markers (hidden) and the run digits.
  void AfterSetUp() override;
  // The play of a free tower card onto the waste.
  void EndDrag(SolCard* card) override;
  // The score and the run shown; the round ends when the towers are clear.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  int32_t GetRoundScore() override;

  // The peaks no card lies on.
  int32_t PeaksCleared() const;
  // The run the next play adds to (its entry), as the rules count it.
  int32_t CurrentRun() const;
  int32_t RunLength(int32_t i) const;
  kivView* GetPeakMarker(int32_t cel) const;

 protected:
  void ReadOwnValues() override;

 private:
  bool Fits(const SolCard* card) const;
  void MarkPeak(SolCard* card);
  void TurnFreeCardsUp();
  void CountPlay();
  void ShowRun();

  std::array<int32_t, kRuns> runLengths{};
  std::array<kivView*, kPeaks> peakMarkers{};  // Owned<kivView>
  kivProp* runOnes = nullptr;                  // kept by ArcadeGame
  kivProp* runTens = nullptr;
};
