// The Euchre bidding dialogs of a person's turn: the first round's "Choose
// Trump" box beside the turned card (pass, pick it up or order it up, play
// alone; not modal) and the second round's box with a button for each
// suit but the turned-down one (play alone; no Pass for the stuck dealer;
// modal). Every button leaves as the bid move 'i', the same road a
// computer's bid takes; the box is disposed of.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/kiv/kivDialogBox.h"

class EuchreGame;
class kivGroupBox;
class kivText;

// Pass, in either dialog.
class EuchrePassButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// Order up (the dealer: pick up) the turned card.
class EuchreTakeItUpButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// Names one suit trump.
class SuitTrumpButton : public kivButton {
 public:
  explicit SuitTrumpButton(int32_t suit) : suit(suit) {}
  void DoClick(int32_t argument) override;
  int32_t GetSuit() const { return suit; }

 private:
  int32_t suit;
};

class PassTakeOrAloneDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25220;
  static constexpr int32_t kX = 371, kY = 171;

  PassTakeOrAloneDialog();
  // The game forgets the dialog.
  ~PassTakeOrAloneDialog() override;
  // Made, built, moved beside the turned card and shown.
  static PassTakeOrAloneDialog* Open(EuchreGame& game);
  void Build(const EuchreGame& game);

  kivCheckBox* aloneBox = nullptr;
  EuchrePassButton* passButton = nullptr;
  EuchreTakeItUpButton* takeButton = nullptr;
};

class PickTrumpDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27685;
  static constexpr int32_t kX = 320, kY = 70;
  // The suit buttons' pictures, by suit.
  static constexpr int32_t kSuitViews[4] = {27691, 27686, 27687, 27688};

  PickTrumpDialog();
  ~PickTrumpDialog() override;
  static PickTrumpDialog* Open(EuchreGame& game);
  void Build();
  // Shown: Pass unless the dealer is stuck, the turned-down suit greyed.
  void OpenFor(const EuchreGame& game);

  EuchrePassButton* passButton = nullptr;
  SuitTrumpButton* suitButtons[4] = {};
  kivGroupBox* frame = nullptr;
  kivText* backStrip = nullptr;
  kivCheckBox* aloneBox = nullptr;
};
