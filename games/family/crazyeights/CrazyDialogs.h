// The two dialogs of the Crazy Eights table, both modal (the room script
// stands still while one is up): the standings after every hand and on the
// Standings command, and "Choose a Suit" after a person plays an eight.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class CrazyGame;
class kivGroupBox;
class kivText;
class kivView;

class CrazyDialogOkayButton : public kivButton {
 public:
  // Hides the standings dialog.
  void DoClick(int32_t argument) override;
};

class CrazyStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25214;
  static constexpr int32_t kWinPicture = 2288;
  static constexpr int32_t kOkView = 25009;

  CrazyStandingsDialog() : kivDialogBox(0, 1) {}
  // The title, the rows (highest score first) and the win picture.
  void Build(const CrazyGame& game);
  // The points in hand only after a hand; only the active players' rows.
  void ShowStandings(const CrazyGame& game);

  kivText* Row(int32_t row, int32_t column) const { return rows[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
  const std::array<int32_t, 4>& Order() const { return order; }
  kivText* PointsHeading() const { return pointsHead; }
  kivView* WinPicture() const { return winPicture; }
  bool HasWinner() const { return winner; }

 private:
  CrazyDialogOkayButton* okButton = nullptr;
  kivGroupBox* box = nullptr;
  kivText* pointsHead = nullptr;
  kivText* scoreHead = nullptr;
  kivView* winPicture = nullptr;
  std::array<std::array<kivText*, 3>, 4> rows{};
  std::array<int32_t, 4> order{0, 1, 2, 3};
  bool winner = false;
};

class SuitButton : public kivButton {
 public:
  explicit SuitButton(int16_t s) : suit(s) {}
  // The dialog hides and holds this button's suit.
  void DoClick(int32_t argument) override;
  int16_t suit;
};

class SuitDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25213;
  SuitDialog() : kivDialogBox(0, 1) {}
  // The drag strip, the four suit buttons and the title.
  void Build();
  void ShowDialog();
  SuitButton* Button(int32_t suit) const { return buttons[static_cast<size_t>(suit)]; }

  int16_t chosenSuit = 0;

 private:
  std::array<SuitButton*, 4> buttons{};
};
