// The Euchre standings: each side's tricks of the hand, the points it won
// in the hand ("-" when opened from the menu) and its total, with each
// player named by seat. Titled "Current Standings (%d-Point Game)" during
// a game and with the winning side at its end, when the winners' lines
// turn red and the trophy stands beside their row. Its OK after a hand
// deals the next hand, or after the last one starts a new game.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class EuchreGame;
class kivGroupBox;
class kivText;
class kivView;

class EuchreDialogOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class EuchreStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25183;
  static constexpr int32_t kWinnerView = 2288;
  static constexpr int32_t kOkView = 25009;

  EuchreStandingsDialog();
  // The game forgets the dialog.
  ~EuchreStandingsDialog() override;
  // Made, built, centred and shown.
  static EuchreStandingsDialog* Open(EuchreGame& game, int32_t fromHandEnd);
  void Build(const EuchreGame& game, int32_t fromHandEnd);
  void OpenAll(const EuchreGame& game);

  // A menu command that leaves the room closes the box as its OK would.
  bool GiveWayToMenu() override;

  int32_t FromHandEnd() const { return fromHandEnd; }
  EuchreDialogOkayButton* OkButton() const { return okButton; }
  // By player number; the numbers: 0-2 the North/South row (tricks,
  // points won, total), 3-5 East/West's.
  kivText* Name(int32_t player) const { return names[player]; }
  kivText* Number(int32_t index) const { return numbers[index]; }
  kivView* WinnerView() const { return winnerView; }

 private:
  EuchreDialogOkayButton* okButton = nullptr;
  kivGroupBox* playersBox = nullptr;
  kivText* tricksHead = nullptr;
  kivText* pointsHead = nullptr;
  kivText* totalHead = nullptr;
  kivText* names[4] = {};
  kivText* numbers[6] = {};
  kivView* winnerView = nullptr;
  int32_t fromHandEnd = 0;
};
