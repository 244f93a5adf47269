// One of the two players of a Davivud Aveze game: the player's seat, the
// figures of the game (matches, time used, undo and Find Match counts, how
// the last turn ended) and, in timed games, the panel at the top of the
// table with the name, a two-digit matches counter and the countdown of
// the turn with its running tenths digit.
//
// The tenths digit is driven by a TileCounterCycle, which wakes the
// digit's TileDigitScript once a second; the script calls the table's
// TimeTick.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"

class BoardCharacter;
class kivProp;
class kivText;
class kivView;
class TilematchTable;

// Runs the table's TimeTick each time the tenths digit wakes it.
class TileDigitScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
  static void SetTable(TilematchTable* table);
};

// Steps the tenths digit down through the 30 cels of the time digits and,
// below cel 0, wakes its script and starts again at cel 29: one wake a
// second at 2 ticks a cel.
class TileCounterCycle : public kivReverseWithCue {
 public:
  static constexpr int32_t kLastCel = 29;
  explicit TileCounterCycle(kivScript* caller) : kivReverseWithCue(caller) {}
  void ReachedEnd() override;
};

class TilePlayer : public kivObject {
 public:
  enum Status : int32_t { kFound = 1, kRanOut = 2 };
  static constexpr int32_t kDigitView = 2062;
  static constexpr int32_t kPanelView = 2352;

  // Player 1 or 2: the panel parts (not on the plane yet) and the seat of
  // the next signed-in person not yet seated, or an empty seat.
  explicit TilePlayer(int32_t number, TilematchTable* table);
  ~TilePlayer() override;

  // Figures to 0 (status kFound); the seat and the panel hidden.
  void Reset();
  // Timed games only: the panel with the name and the digits at rest.
  void ShowPanel();
  // The countdown digits: at rest, or flipping after a second passed.
  void ShowTime(bool animate);
  void AddMatch();
  // A pair was removed (withMatch) or the time ran out.
  void ShowResult(bool withMatch);
  void StartCountdown();
  void StopCountdown();
  // The panel's matches digits at rest showing the count (a restored game).
  void ShowMatchesAtRest();
  void SetName(const std::string& name);
  void StopCycles();

  BoardCharacter* GetSeat() const { return seat.get(); }
  int32_t GetNumber() const { return number; }

  std::unique_ptr<BoardCharacter> seat;
  int32_t number;
  int32_t secondsLeft = 0;
  int32_t panelX, panelY;
  int32_t secondsUsed = 0;
  int32_t matches = 0;
  int32_t status = kFound;
  int32_t undos = 0;
  int32_t findMatches = 0;

 private:
  void MakePanel();
  void Digit(kivProp* digit, int32_t x);
  bool Timed() const;

  TilematchTable* table;
  kivText* nameText = nullptr;
  kivView* background = nullptr;
  kivText* matchesLabel = nullptr;
  kivText* timeLabel = nullptr;
  kivProp* matchesTens = nullptr;
  kivProp* matchesUnits = nullptr;
  kivProp* timeTens = nullptr;
  kivProp* timeUnits = nullptr;
  kivProp* tenths = nullptr;
};
