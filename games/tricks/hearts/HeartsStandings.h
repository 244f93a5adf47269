// The Hearts standings: each player's points of the hand and total, lowest
// total first, titled "Current Standings" during a hand, "Hand Results"
// after one, and "Game Over" with the winner (or the tie) at the end. Its
// OK after a hand goes on with the scoring (the next deal, or a new game).
//
// The game keeps the open dialog; closing it disposes of the plane.
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/tricks/TrickState.h"

class HeartsGame;
class kivGroupBox;
class kivText;
class kivView;

class HeartsStandingsOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class HeartsStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 15052;
  static constexpr int32_t kWinnerPicture = 2288;
  static constexpr int32_t kOkView = 25009;

  HeartsStandingsDialog();
  // The game forgets the dialog.
  ~HeartsStandingsDialog() override;

  // Made, pictured, filled, centred and shown.
  static HeartsStandingsDialog* Open(HeartsGame& game);
  void Fill(const HeartsGame& game);
  void ShowAll();
  // A menu command that leaves the room closes the box as its OK would.
  bool GiveWayToMenu() override;

  // The rows in their order (lowest total first), by position index.
  const int32_t* Order() const { return order; }
  kivText* Row(int32_t row, int32_t column) const { return rows[row][column]; }
  kivView* GetWinnerPicture() const { return picture; }

 private:
  kivText* MakeText(const char* text, int32_t x, int32_t y, int32_t w, int32_t font);

  HeartsStandingsOKButton* okButton = nullptr;
  kivGroupBox* box = nullptr;
  kivText* pointsHead = nullptr;
  kivText* totalHead = nullptr;
  kivView* picture = nullptr;
  kivText* rows[trick::kSeatCount][3] = {};
  int32_t order[trick::kSeatCount] = {0, 1, 2, 3};
};
