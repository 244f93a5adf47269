// The Seasons dialog: how the cabin scenery picks its season. From the
// system clock for the northern or the southern hemisphere, or always one
// fixed season; the choice is the profile's `cabinSeason` (0 clock north,
// 1 clock south, 2 winter, 3 spring, 4 summer, 5 fall). OK stores a changed
// choice, saves the profile and makes the cabin (and a game room standing
// in the cabin) show the new season at once; Cancel stores nothing.
//
// At most one is open; gSeasonsDialog names it (set by the opener, cleared
// by OK and Cancel). Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"

class kivButtonGroup;
class kivGroupBox;
class kivRadioButton;

class SeasonOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class SeasonCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// The hover help of the "Help / Info" box; never claims an event.
class SeasonsHelpText : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class SeasonsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25052;
  static constexpr int32_t kDragBar = 25;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kCancelView = 25010;
  static constexpr int32_t kRadioView = 25004;
  static constexpr int32_t kChoices = 6;

  SeasonsDialog(int32_t unused, int32_t isModal);
  // Deletes every control it made.
  ~SeasonsDialog() override;

  void Build();
  void Show();
  // OK: a changed choice is stored, saved and shown; then the dialog closes.
  void Accept();
  // Hides and disposes of the dialog; the global pointer is cleared.
  void Close();
  // The help text of the radio button under the event's point (null: none).
  const char* HelpFor(const kivEvent& event) const;

  SeasonOkayButton* okButton = nullptr;
  SeasonCancelButton* cancelButton = nullptr;
  kivGroupBox* helpBox = nullptr;
  kivGroupBox* optionsBox = nullptr;
  kivButtonGroup* group = nullptr;
  kivRadioButton* radios[kChoices] = {};
  SeasonsHelpText* helpText = nullptr;
};

extern SeasonsDialog* gSeasonsDialog;

// The opening sequence: made, named the open one, built, centred and
// shown. An open one is given back instead of a second. Null when none
// could be made.
SeasonsDialog* OpenSeasonsDialog();
// Installs the opener into the menu's Seasons command.
void InstallSeasonsDialog();

// The radio buttons' labels and help texts, by id.
extern const char* const kSeasonLabels[SeasonsDialog::kChoices];
extern const char* const kSeasonHelpTexts[SeasonsDialog::kChoices];
