// The Controls dialog: the signed-in player's preferences in three tabs.
// Controls (animations, background music and its piece, sound effects,
// game speed), Backgrounds (the table picture) and Cards (card back design
// and card face set; absent in the Mahjong rooms 14-17). OK and Apply store
// the choices in the profile, save it, start or stop the music and make
// the current room show its new background and cards; Cancel leaves
// everything as it was after the last Apply.
//
// At most one is open; gControlsDialog names it. Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"

class ControlsDialog;
class kivButtonGroup;
class kivGroupBox;
class kivSlider;
class kivTab;
class kivTabGroup;
class kivView;

class OkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class CancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class ApplyButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class MusicListBox : public kivListBox {};

class MusicListText : public kivListText {
 public:
  explicit MusicListText(int32_t songId) : songId(songId) {}
  // Mouse input is ignored where the piece cannot be chosen.
  int32_t HandleEvent(kivEvent& event) override;
  int32_t songId;
};

class BackgroundListBox : public kivListBox {
 public:
  // The preview shows the entry's picture.
  void DoItemSelected(int32_t index) override;
};

class BackgroundListText : public kivListText {
 public:
  BackgroundListText(int32_t previewView, int32_t background)
      : previewView(previewView), background(background) {}
  // Mouse input is ignored in the reduced-resources mode.
  int32_t HandleEvent(kivEvent& event) override;
  int32_t previewView;
  int32_t background;
};

class CardBackListBox : public kivListBox {
 public:
  void DoItemSelected(int32_t index) override;
};

class CardFaceButton : public kivRadioButton {
 public:
  using kivRadioButton::kivRadioButton;
  // The face preview shows the set of this button's id.
  void DoClick(int32_t argument) override;
};

// The hover help of a tab's "Help / Info" box; never claims an event.
class ControlsHelpText : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class ControlsDialog : public kivDialogBox {
 public:
  enum Tab : int32_t { kControlsTab = 0, kBackgroundsTab = 1, kCardsTab = 2 };
  static constexpr int32_t kPicture = 25002;
  // The slider's values: 0-172, speed = 10 - value / 17.
  static constexpr int32_t kSliderSpan = 172;
  static constexpr int32_t kSpeedStep = 17;

  // Registers itself as the open Controls dialog.
  ControlsDialog(int32_t unused, int32_t isModal);
  // Deletes every control it made.
  ~ControlsDialog() override;

  void Build();
  // Loads the profile into the controls, shows the dialog and selects the
  // tab (0-2; the Cards tab falls back to Controls in the Mahjong rooms).
  void ShowTab(int32_t tab);
  void ShowBackgroundsTab();
  void ShowCardsTab();
  // Stores the choices in the profile, saves it and updates the room.
  void Apply();
  // OK and Cancel: hides and disposes of the dialog, brings back an open
  // Getting Started dialog.
  void Close();
  void ShowCardBack(int32_t index);
  void ShowCardFace(int32_t id);
  void ShowBackgroundPreview(int32_t index);
  // The help text of the control under the event's point ("" none).
  const char* HelpFor(const kivEvent& event) const;

  // Speed <-> slider value.
  static int32_t SliderValueForSpeed(int32_t speed);
  static int32_t SpeedForSliderValue(int32_t value);

  kivTabGroup* tabGroup = nullptr;
  kivTab* tabs[3] = {};
  OkayButton* okButton = nullptr;
  CancelButton* cancelButton = nullptr;
  ApplyButton* applyButton = nullptr;
  // Controls tab.
  kivGroupBox* generalBox = nullptr;
  kivText* animationsText = nullptr;
  kivButtonGroup* animationsGroup = nullptr;
  kivRadioButton* animationsOn = nullptr;
  kivRadioButton* animationsOff = nullptr;
  kivText* musicText = nullptr;
  kivButtonGroup* musicGroup = nullptr;
  kivRadioButton* musicOn = nullptr;
  kivRadioButton* musicOff = nullptr;
  kivText* soundText = nullptr;
  kivButtonGroup* soundGroup = nullptr;
  kivRadioButton* soundOn = nullptr;
  kivRadioButton* soundOff = nullptr;
  kivGroupBox* musicBox = nullptr;
  MusicListBox* musicList = nullptr;
  kivGroupBox* speedBox = nullptr;
  kivSlider* speedSlider = nullptr;
  kivText* slowText = nullptr;
  kivText* fastText = nullptr;
  // Backgrounds tab.
  BackgroundListBox* backgroundList = nullptr;
  kivView* backgroundPreview = nullptr;
  // Cards tab.
  CardBackListBox* cardBackList = nullptr;
  kivView* backPreview = nullptr;
  kivView* facePreview = nullptr;
  kivGroupBox* faceBox = nullptr;
  kivButtonGroup* faceGroup = nullptr;
  CardFaceButton* faceButtons[4] = {};
  // One help box per tab.
  kivGroupBox* helpBoxes[3] = {};
  ControlsHelpText* helpTexts[3] = {};
  kivText* nameText = nullptr;  // "Controls", in the band at the top right
  // The background entry the last Apply stored (-1 none).
  int32_t appliedBackground = -1;

 private:
  void BuildButtons();
  void BuildControlsTab();
  void BuildBackgroundsTab();
  void BuildCardsTab();
  void BuildHelpBoxes();
  kivTab* MakeTab(int32_t id, const char* label, int32_t view, int32_t x, int32_t bias);
  kivRadioButton* MakeRadio(kivButtonGroup* group, int32_t id, const char* label, int32_t x,
                            int32_t y, int32_t priority, kivTab* page);
  void OnPage(kivTab* page, kivFeature* feature);
  void SelectBackgroundEntry();
  void ApplyMusic();
  void ApplyBackground();
  bool HasCardsTab() const;
};

extern ControlsDialog* gControlsDialog;

// Makes, builds, centres and shows the Controls dialog on a tab (0
// Controls, 1 Backgrounds, 2 Cards). Returns it (null when none could be
// made). An open one is shown on that tab instead of a second.
ControlsDialog* OpenControlsDialog(int32_t tab);
// Installs the opener into the menu's Controls, Backgrounds and Cards
// commands.
void InstallControlsDialog();

// The tables the dialog lists, for the tests and the resources.
struct MusicEntry {
  const char* name;
  int32_t song;
};
struct BackgroundEntry {
  const char* name;
  int32_t background;
  int32_t preview;
};
constexpr int32_t kMusicEntries = 12;
constexpr int32_t kBackgroundEntries = 28;
constexpr int32_t kCardBackEntries = 23;
constexpr int32_t kCardFaceSets = 4;
extern const MusicEntry kMusicPieces[kMusicEntries];
extern const BackgroundEntry kBackgroundChoices[kBackgroundEntries];
extern const char* const kCardBackNames[kCardBackEntries];
extern const int32_t kCardBackViews[kCardBackEntries];
extern const int32_t kCardFaceViews[kCardFaceSets];
