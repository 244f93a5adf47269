// The War standings: for both players the tanks each may still lose and
// the wars each has lost, titled "Current Standings" during a game, with
// the winner (and the trophy) at its end, or "Tied game!". The room opens
// it at the end of every game and on the standings command; it is modal,
// so the room script waits until OK closes it.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class WarGame;
class kivGroupBox;
class kivText;
class kivView;

class WarDialogOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class WarStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25182;
  static constexpr int32_t kWinnerPicture = 2288;
  static constexpr int32_t kOkView = 25009;

  WarStandingsDialog() : kivDialogBox(0, 1) {}
  // The game forgets the dialog.
  ~WarStandingsDialog() override;

  // Made, pictured, filled, centred and shown.
  static WarStandingsDialog* Open(const WarGame& game);
  void Build(const WarGame& game);
  void ShowAll();

  kivText* Cell(int32_t row, int32_t column) const { return rows[row][column]; }
  kivView* GetWinnerPicture() const { return winner; }
  bool WinnerShown() const { return winnerShown; }

 private:
  WarDialogOkayButton* okButton = nullptr;
  kivGroupBox* box = nullptr;
  kivText* tanksHead = nullptr;
  kivText* lostHead = nullptr;
  kivText* rows[2][3] = {};  // name, tanks, wars lost
  kivView* winner = nullptr;
  bool winnerShown = false;
};
