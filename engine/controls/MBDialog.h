// The program's in-game message box: a modal dialog with a caption, a
// centred text and one or two buttons (OK; OK and Cancel; Yes and No),
// run by its own modal loop until a button closes it. ShowMessageBox
// (engine/MessageBox.h) creates one for each question.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class kivText;
class MBDialog;

// Flags of the message box beyond the system box's: the large background.
constexpr uint32_t kMessageBoxLarge = 0x10000000;

class MBButton : public kivButton {
 public:
  // The dialog owns the button (through its plane) and outlives it.
  MBButton(MBDialog* dialog, int32_t resultCode);
  ~MBButton() override;

  // Shows the normal cel, hides the dialog and ends its loop with this
  // button's result.
  void DoClick(int32_t argument) override;
  int32_t GetResult() const { return result; }

 private:
  MBDialog* dialog;
  int32_t result;
};

class MBDialog : public kivDialogBox {
 public:
  static constexpr int32_t kBackground = 25060;
  static constexpr int32_t kLargeBackground = 25166;
  static constexpr int32_t kFirstButtonView = 25009;
  static constexpr int32_t kSecondButtonView = 25010;
  static constexpr int32_t kButtonPriority = 999;
  static constexpr int32_t kTextPriority = 998;
  static constexpr int32_t kFont = 2;
  static constexpr int32_t kActiveFont = 3;

  // A modal dialog box in the current room.
  MBDialog();
  ~MBDialog() override;

  // Builds and shows the box for the flags (the system box's: 4 Yes/No,
  // 1 OK/Cancel, else OK; kMessageBoxLarge picks the large background),
  // then runs the modal loop until a button closes it. Returns the
  // button's result (6 Yes, 7 No, 1 OK, 2 Cancel). When the game quits or
  // the window goes while the box is up, the loop ends with the answer of
  // the last button (No, Cancel or OK).
  int32_t Run(const char* caption, const char* text, uint32_t flags);
  // Builds, places and shows the box without running its loop (Run's
  // first step).
  void Build(const char* caption, const char* message, uint32_t flags);

  // Called by the buttons.
  void Finish(int32_t code);
  int32_t IsDone() const { return done; }
  int32_t GetResult() const { return result; }
  MBButton* GetFirstButton() const { return first; }
  MBButton* GetSecondButton() const { return second; }
  kivText* GetText() const { return text; }

 private:
  MBButton* MakeButton(int32_t view, const char* label, int32_t code);
  void PlaceButtons(bool two);
  // One pass of the modal loop: a message, the repaint, then a wait for
  // the next tick. False when the loop must end without an answer.
  bool Pass();

  kivText* text = nullptr;     // on this plane, deleted with it
  MBButton* first = nullptr;   // on this plane, deleted with it
  MBButton* second = nullptr;  // on this plane, deleted with it
  int32_t done = 0;
  int32_t result = 0;
};
