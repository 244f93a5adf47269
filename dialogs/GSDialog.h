// The Getting Started dialog of one game: topic tabs whose pages explain
// the game with texts and pictures (all words from the built-in Getting
// Started text, all layouts from the game's table, dialogs/GSText.h),
// boxes that lead to the Players and Settings dialogs, a check box that
// decides whether the dialog comes up whenever the game starts, and Play!,
// which closes it. While its Players box exists a slideshow cross-fades the
// players' portraits; the green frame around Play! blinks with the frames.
//
// At most one is open; gGSDialog names it. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"

class EmbossedRect;
class kivFeature;
class kivGroupBox;
class kivRect;
class kivTab;
class kivTabGroup;
class kivView;
struct GSLayoutRecord;

class GSCloseButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class GSCheckBox : public kivCheckBox {
 public:
  using kivCheckBox::kivCheckBox;
  // Stores the box's new state as the game's "show Getting Started" flag.
  void DoClick(int32_t argument) override;
};

class GSPlayersButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class GSSettingsButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class GSControlsButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// The hover help along the bottom; never claims an event.
class GSHelpText : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class GSDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25263;
  static constexpr int32_t kMaxTabs = 10;
  static constexpr int32_t kMaxItems = 100;
  static constexpr int32_t kPortraitSheet = 25259;
  static constexpr int32_t kFirstPortrait = 10;
  static constexpr int32_t kLastPortrait = 24;
  // Frames per phase of the blinking frame around Play!.
  static constexpr int32_t kBlinkFrames = 20;
  // Each of the four phases of the Players slideshow.
  static constexpr uint32_t kSlidePhaseMs = 1020;

  GSDialog(int32_t game, int32_t unused, int32_t isModal);
  ~GSDialog() override;

  // The slideshow, the animated pictures and the blinking frame.
  void DoFrame() override;
  // The next fade, picture and blink.
  void NoteDue(kivDue& due) const override;

  void Build();
  // Shows the dialog and its items, and goes back to the first topic.
  void Show();
  // Play!: hides and disposes of the dialog.
  void Close();
  const char* HelpFor(const kivEvent& event) const;
  bool HasPlayersBox() const { return playersBox != nullptr; }

  // The slideshow step at `now` (milliseconds), and the pictures' step.
  void CrossFadePlayers(uint32_t now);
  void AnimatePictures(uint32_t now);

  int16_t game = 0;
  kivTabGroup* tabGroup = nullptr;
  kivTab* tabs[kMaxTabs] = {};
  int32_t tabCount = 0;
  GSCheckBox* checkBox = nullptr;
  kivText* checkBoxLine = nullptr;
  GSCloseButton* playButton = nullptr;
  kivText* title = nullptr;
  GSPlayersButton* playersButton = nullptr;
  GSSettingsButton* settingsButton = nullptr;
  GSControlsButton* controlsButton = nullptr;
  kivGroupBox* playersBox = nullptr;
  kivGroupBox* settingsBox = nullptr;
  kivGroupBox* animationsBox = nullptr;
  EmbossedRect* pageFrame = nullptr;
  EmbossedRect* playersFrame = nullptr;
  kivView* slides[2] = {};
  GSHelpText* helpText = nullptr;
  kivRect* dividers[2] = {};
  kivRect* greenFrame = nullptr;
  std::vector<kivGroupBox*> boxes;   // kind 0
  std::vector<kivText*> texts;       // kind 1
  std::vector<kivView*> pictures;    // kind 2
  std::vector<kivView*> animations;  // kind 3
  struct AnimationState {
    int16_t cel = 0;
    int16_t delay = 0;
    uint32_t lastChange = 0;
  };
  std::vector<AnimationState> animationStates;
  int16_t slideCels[2] = {kFirstPortrait, kFirstPortrait};
  uint32_t slideStart = 0;
  int32_t built = 0;

 private:
  void BuildControls();
  void BuildTabs();
  void BuildPages();
  void BuildItem(const GSLayoutRecord& record);
  void OnPage(int32_t page, kivFeature* feature);
  template <typename T>
  T* PlaceBoxButton(T* button, const GSLayoutRecord& record);
};

extern GSDialog* gGSDialog;

// The opening sequence: made for the game, built, centred and shown.
// Returns the dialog (null when none could be made).
GSDialog* OpenGSDialog(int32_t game);
// Installs the opener into the game's Getting Started seam (a game room's
// start and the menu's Getting Started command).
void InstallGSDialog();
