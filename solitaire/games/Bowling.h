// Bowling (game 103): ten pins laid out as a bowling lane, a ball pile the
// stock feeds one card at a time, and two waste piles. A card placed on an
// empty pin knocks it down; the occupied pins must rise in rank with their
// number; a pin that holds cards takes more of its rank. A ball ends when
// the waste piles are full or every pin is down, and the pins are scored
// over ten frames by ten-pin rules on a sheet per bowler; one to four
// people bowl in turn. A final score of 230 or more wins.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "solitaire/games/PileGame.h"

class BoardCharacter;

// One frame of a bowler's game: the balls thrown, their pins and the
// running total once it is known (a known 0 differs from no total yet).
struct BowlingFrame {
  std::array<uint8_t, 3> thrown{};
  std::array<int32_t, 3> pins{};
  int32_t total = 0;
  bool totalKnown = false;
  bool IsStrike() const { return thrown[0] && pins[0] == 10; }
  bool IsSpare() const { return thrown[1] && pins[0] < 10 && pins[0] + pins[1] == 10; }
};

// The name on a score sheet; a press on it opens the Players dialog.
class BowlerName : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

// A bowler's score sheet: the frames' marks and totals and the name.
class BowlingScoreSheet : public kivView {
 public:
  static constexpr int32_t kView = 2478;
  static constexpr int32_t kMarks = 31;
  ~BowlingScoreSheet() override;
  // The sheet and its name.
  void Show() override;
  void Hide() override;
  // The name (created once) shows the first three letters of `name` in
  // capitals.
  void ShowName(const std::string& name);
  void DeleteMarks();
  // Ball b of frame f knocked down n pins.
  void DrawMark(const std::array<BowlingFrame, 10>& frames, int32_t f, int32_t b, int32_t n);
  void DrawTotals(const std::array<BowlingFrame, 10>& frames);
  kivText* GetMark(int32_t i) const {
    return i >= 0 && i < kMarks ? marks[static_cast<size_t>(i)] : nullptr;
  }
  BowlerName* GetName() const { return name; }

 private:
  kivText* Text(int32_t slot, const char* text, int32_t x, int32_t y, int32_t w, int32_t h);

  std::array<kivText*, kMarks> marks{};  // Owned<kivText>
  BowlerName* name = nullptr;            // Owned<BowlerName>
};

// The pure ten-pin bookkeeping of one bowler.
class Bowler {
 public:
  static constexpr int32_t kFrames = 10;
  static constexpr int32_t kLastFrame = 9;
  explicit Bowler(int32_t index) : bowlerIndex(index) {}
  ~Bowler();
  Bowler(const Bowler&) = delete;
  Bowler& operator=(const Bowler&) = delete;

  // Every frame cleared, frame and ball 0; the sheet made once and shown
  // with the name of a seat that is a person, hidden otherwise.
  void Reset(BoardCharacter* seat);
  // Records the current ball's pins (sound 5030 for a strike or a second
  // ten) and the totals that become known.
  void RecordBall(int32_t pins);
  void UpdateTotals(int32_t f);
  // The total of the highest frame with a total other than 0, else 0.
  int32_t LastTotal() const;

  int32_t bowlerIndex;
  int32_t frameIndex = 0;
  int32_t ballIndex = 0;
  std::array<BowlingFrame, kFrames> frames{};
  BowlingScoreSheet* sheet = nullptr;  // Owned<BowlingScoreSheet>

 private:
  int32_t Total(int32_t f) const { return f < 0 ? 0 : frames[static_cast<size_t>(f)].total; }
  void SetTotal(int32_t f, int32_t total);
};

class Bowling : public PileGame {
 public:
  static constexpr int32_t kNumber = 103;
  static constexpr int32_t kPins = 10;
  static constexpr int32_t kBall = 10;
  static constexpr int32_t kFirstWaste = 11;
  static constexpr int32_t kSecondWaste = 12;
  static constexpr int32_t kBowlers = 4;
  static constexpr int32_t kMarkerView = 2526;
  static constexpr int32_t kStrikeSound = 5030;
  static constexpr int32_t kWinningScore = 230;
  static constexpr int32_t kBlinkMs = 300;
  static constexpr int32_t kRecordSize = 1420;
  static constexpr int32_t kBowlerCountByte = 152;
  static constexpr int32_t kGameNumberByte = 156;

  Bowling();
  ~Bowling() override;

  void ReadOptions() override;
  // The table's piles, the bowlers reset, bowler 1 up and the marker on
  // its sheet.
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  void BeforeDeal() override;
  void AfterDeal() override;
  // The ball card to a pin holding its rank, else a free pin ...
  int32_t FindFoundationFor(SolCard* card) override;
  // ... else a waste pile.
  int32_t FindTableauFor(SolCard* card) override;
  // Ends a ball that is over, scores it and moves the game on.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t IsUnplayed() override;
  void RefreshPiles() override;
  int32_t IsWon() override;
  // The marker blinks on the current sheet while several bowl.
  void DoFrame() override;
  void NoteDue(kivDue& due) const override;
  void SeatsApplied() override;
  int32_t GetFinalScore() override;

  // The pins this ball knocked down (Algorithms of the game).
  int32_t PinsThisBall(int32_t ball) const;
  bool IsBallOver() const;
  Bowler* GetBowler(int32_t i) const;
  int32_t GetCurrentBowler() const { return currentBowler; }
  int32_t GetBowlerCount() const { return bowlerCount; }
  kivView* GetMarker() const { return marker; }
  bool TwoCardWastePiles() const { return twoCardWastePiles; }

 private:
  int32_t PinsDown() const;
  bool IsFull(int32_t pile) const;
  void EndBall();
  void NextBowler();
  void ResetRack();
  void ClearHistory();
  void PlaceMarker();
  int32_t SeatedBowlers() const;

  std::array<std::unique_ptr<Bowler>, kBowlers> bowlers;
  kivView* marker = nullptr;  // Owned<kivView>
  int32_t currentBowler = 0;
  int32_t bowlerCount = 1;
  uint32_t blinkTime = 0;
  bool twoCardWastePiles = false;
};
