// The "Network Game Setup" dialog of the trick tables: before the first
// deal of a network game the game's creator arranges the seats (dragging
// a name onto another seat's box swaps the two players' table positions)
// and chooses the computer players' skill, then Start hands the game the
// set-up move's data. The move itself (its kind byte, sending and applying
// it) is the game's; the dialog and the data are shared by the tables.
//
// Below the seats a group of radio buttons offers one choice: the computer
// players' skill by default, or another of the game's (Pinochle: the game
// type), whose chosen id the game reads after Start (ChosenId).
//
// The set-up data (13 bytes, data bytes 1-13 of the move): the character
// of seats 0-3 (a computer character 0-9, or 100 for a person), the kind
// of seats 0-3 (0 a person, else the chosen skill), the table position of
// seats 0-3, and the next computer character a departing person will be
// replaced by.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/tricks/TrickMove.h"

class Random;
class TrickSetupDialog;
class kivButtonGroup;
class kivRadioButton;
class kivView;

namespace trick {

using SetUpData = std::array<uint8_t, 13>;
constexpr int32_t kNoSkill = -1;

// The data of a set-up: the seats marked in `people` keep the session's
// people (by their own indices); the others take computer characters, four different ones drawn from
// `random` (a draw of 0-9, stepping upward past earlier draws, 9 wrapping
// to 0, at most ten tries), with kind `skill` (-1 when none was chosen,
// which still counts as a computer).
SetUpData MakeSetUpData(const std::array<bool, 4>& people,
                        const std::array<int16_t, 4>& seatOrder, int32_t skill, Random& random);
// Four different computer characters 0-9, drawn as a set-up draws them.
std::array<uint8_t, 4> DrawDifferentCharacters(Random& random);

// The set-up data a move carries (its data bytes 1-13).
template <size_t N>
SetUpData SetUpDataOf(const TrickMove<N>& move) {
  SetUpData data{};
  for (size_t i = 0; i < data.size(); ++i) data[i] = move.Data(1 + i);
  return data;
}

// The choice offered under the seats: its caption, the radio buttons'
// labels (ids 1, 2, ...), and the kind the computer seats get (the chosen
// id, or a fixed kind when the choice is not a skill).
constexpr int32_t kChosenKind = -2;
struct SetUpChoice {
  std::string caption = "Computer Skill Level";
  std::vector<std::string> labels{"Beginner", "Intermediate", "Advanced"};
  int32_t computerKind = kChosenKind;
};

// Every table position 0-3 is given to exactly one seat.
bool SetUpPositionsValid(const SetUpData& data);

// A seat's kind in a record or a set-up: 0 a person, 1-3 a computer's
// skill, 255 (-1) a computer whose skill was not chosen.
bool IsSeatKind(uint8_t kind);
// Received set-up data (data bytes 1-13 of the move): characters 0-9 or a
// person (100), kinds as IsSeatKind, positions a permutation of 0-3, the
// next computer character 0-9.
bool IsSetUpData(const uint8_t* data);
// The table a network game gets when its creator leaves before setting it
// up: the marked people keep their seats, computer characters 0-3 by seat
// number (kind 3) take the others, the positions in seat order, the next
// computer character 5.
SetUpData DefaultSetUp(const std::array<bool, 4>& people);

}  // namespace trick

// A seat's name in the dialog, dragged onto another seat to swap them.
class TrickSetupText : public kivText {
 public:
  TrickSetupText(TrickSetupDialog& dialog, int32_t seat) : dialog(dialog), seat(seat) {}
  int32_t HandleEvent(kivEvent& event) override;
  int32_t GetSeat() const { return seat; }

 private:
  TrickSetupDialog& dialog;
  int32_t seat;
};

// How a table shows the set-up dialog: its picture (the titled dialog
// backdrop), whether the computer players' skill is offered, and where it
// stands (centred, or at x, y).
struct TrickSetupLook {
  int32_t picture = 25051;
  bool offersSkill = true;
  bool centred = true;
  int32_t x = 0, y = 0;
};

class TrickSetupButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class TrickSetupDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25051;  // the titled dialog backdrop
  static constexpr int32_t kBoxView = 1038;
  static constexpr int32_t kRadioView = 25004;
  static constexpr int32_t kStartView = 25009;

  struct Seat {
    std::string name;  // shown for a person
    bool computer = false;
  };
  using StartHandler = std::function<void(const trick::SetUpData&)>;
  using Look = TrickSetupLook;
  using Choice = trick::SetUpChoice;

  // `seats`: the session's people and the computer seats; `selected` the
  // id selected at first (-1: none); `start` receives the data; `choice`
  // the radio buttons offered (when the look offers a choice).
  TrickSetupDialog(const std::array<Seat, 4>& seats, int32_t selected, Random& random,
                   StartHandler start, const Look& look = Look(), Choice choice = Choice());

  // Title, instruction, skill choice, Start, and per seat its label, box
  // and name; then centred and shown.
  void Build();
  void ShowAll();
  // Start: the choice read, the dialog hidden, the data handed on.
  void Start();
  // The id chosen when Start was pressed (-1 none).
  int32_t ChosenId() const { return chosen; }

  const std::array<int16_t, 4>& SeatOrder() const { return seatOrder; }
  TrickSetupText* Name(int32_t seat) const { return names[seat & 3]; }
  kivView* Box(int32_t seat) const { return boxes[seat & 3]; }
  TrickSetupButton* GetStart() const { return startButton; }
  kivButtonGroup* GetSkillGroup() const { return skills; }

  // --- The drag of one name (TrickSetupText) ---
  void BeginDrag(int32_t seat, const kivEvent& event);
  void FollowDrag(const kivEvent& event);
  void EndDrag();
  int32_t DraggedSeat() const { return dragged; }

 private:
  void MoveSeat(int32_t seat, int32_t x, int32_t y);
  // The "Computer Skill Level" choice of three radio buttons.
  void BuildSkillChoice();

  std::array<Seat, 4> seats;
  int32_t skill;
  Look look;
  Random& random;
  StartHandler start;
  Choice choice;
  int32_t chosen = -1;
  std::array<int16_t, 4> seatOrder{0, 1, 2, 3};
  TrickSetupText* names[4] = {};
  kivView* boxes[4] = {};
  kivButtonGroup* skills = nullptr;
  TrickSetupButton* startButton = nullptr;
  // The drag: the seat dragged (-1 none), its start place, the grip, the
  // seat whose place it has taken over (-1 none) and that seat's place.
  int32_t dragged = -1;
  int32_t startX = 0, startY = 0, gripX = 0, gripY = 0;
  int32_t target = -1;
  int32_t targetX = 0, targetY = 0;
};
