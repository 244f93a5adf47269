// The three dialogs of the Euchre solitaire: the bid dialog after the deal
// ("Order It Up", "Pass" and the "Double Stakes" box; not modal), the trump
// dialog after a pass (a button per suit, the turned card's suit disabled)
// and the hand dialog closing a hand that does not end the game (tricks,
// points of the hand and totals of both sides; its OK deals the next hand).
// The game makes each on first use and keeps it; showing it again rebuilds
// its texts and reuses its controls.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class kivCheckBox;
class kivGroupBox;
class kivText;

class SolPassTakeOrAloneDialog;

// "Pass": the trump dialog follows; a checked "Double Stakes" doubles.
class SolEuchrePassButton : public kivButton {
 public:
  explicit SolEuchrePassButton(SolPassTakeOrAloneDialog* owner) : dialog(owner) {}
  void DoClick(int32_t argument) override;

 private:
  SolPassTakeOrAloneDialog* dialog;
};

// "Order It Up": the turned card's suit becomes trump.
class SolEuchreTakeItUpButton : public kivButton {
 public:
  explicit SolEuchreTakeItUpButton(SolPassTakeOrAloneDialog* owner) : dialog(owner) {}
  void DoClick(int32_t argument) override;

 private:
  SolPassTakeOrAloneDialog* dialog;
};

// A suit of the trump dialog; the suit follows from its place.
class SolSuitTrumpButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
  // The suit of the button's place: x 26 y 60 suit 0, else 2; x 86 y 60
  // suit 3, else 1.
  int32_t Suit();
};

// The hand dialog's OK: the next hand is set up and dealt.
class SolEuchreDialogOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class SolPassTakeOrAloneDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25220;
  static constexpr int32_t kX = 401, kY = 141;
  SolPassTakeOrAloneDialog();
  // The plane deletes its controls.
  ~SolPassTakeOrAloneDialog() override;
  // The controls made once, the box unchecked and every control enabled,
  // the dialog at its place and shown.
  void Build();
  // When the box is checked: the hand counts double and the box clears.
  void TakeDoubleStakes();
  kivCheckBox* GetDoubleStakes() const { return doubleStakes; }
  kivButton* GetOrderItUp() const { return orderItUp; }
  kivButton* GetPass() const { return pass; }

 private:
  kivCheckBox* doubleStakes = nullptr;
  SolEuchreTakeItUpButton* orderItUp = nullptr;
  SolEuchrePassButton* pass = nullptr;
};

class SolPickTrumpDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27685;
  static constexpr int32_t kX = 360, kY = 40;
  SolPickTrumpDialog();
  ~SolPickTrumpDialog() override;
  // The four suit buttons (made once) with the turned card's suit
  // disabled; the dialog at its place and shown.
  void Build(int32_t turnedSuit);
  SolSuitTrumpButton* GetSuitButton(int32_t suit) const;

 private:
  std::array<SolSuitTrumpButton*, 4> buttons{};
};

class SolEuchreStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25183;
  SolEuchreStandingsDialog();
  ~SolEuchreStandingsDialog() override;
  // The standings after a hand of `tricks` tricks: each side's tricks, the
  // hand's points and the totals; centred and shown.
  void Build(int32_t tricks, int32_t playerTotal, int32_t computerTotal, bool doubled);
  kivText* GetNumber(int32_t i) const;
  SolEuchreDialogOkayButton* GetOkButton() const { return ok; }

 private:
  kivText* Text(kivText*& slot, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
                int32_t h);

  SolEuchreDialogOkayButton* ok = nullptr;
  kivGroupBox* players = nullptr;
  std::array<kivText*, 3> headers{};
  std::array<kivText*, 2> names{};
  // The user's and the computer's tricks, points of the hand and totals.
  std::array<kivText*, 6> numbers{};
};
