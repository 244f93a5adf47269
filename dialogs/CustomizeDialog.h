// The Customize dialog: the hub of the preferences. Picture tiles, each with
// a short text and a "Click Here" button that closes the hub and opens the
// matching dialog (Controls, Backgrounds, Cards, Getting Started, the game's
// Settings, Players, the Davivud Aveze layout maker). Inside a game room it
// offers the game's Getting Started and Settings; in the Mahjong rooms
// (14-17) the Cards tile gives way to a Create tile, and Gravity Tiles (17)
// has no Players tile. Three tiles cross-fade a slideshow of pictures.
//
// At most one is open; gCustomizeDialog names it. Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivView.h"

class EmbossedRect;
class kivGroupBox;

// A tile's "Click Here" button: runs its tile's action.
class CustomizeButton : public kivButton {
 public:
  explicit CustomizeButton(int16_t action) : action(action) {}
  // Normal state, the dialog hidden, the action, then the dialog disposed.
  void DoClick(int32_t argument) override;
  int16_t action;
};

// A tile picture; no behaviour of its own.
class CustomizeView : public kivView {};

class CustomCloseButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// The hover help; never claims an event.
class CustomHelpText : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class CustomizeDialog : public kivDialogBox {
 public:
  enum Action : int16_t {
    kControlsAction = 1,
    kBackgroundAction = 2,
    kCardsAction = 3,
    kGettingStartedAction = 7,
    kSettingsAction = 8,
    kPlayersAction = 9,
    kCreateAction = 10,
  };
  static constexpr int32_t kPicture = 25246;
  static constexpr int32_t kDragBar = 25;
  static constexpr int32_t kButtonView = 25010;
  static constexpr int32_t kControlsView = 25260;
  static constexpr int32_t kBackgroundView = 25261;
  static constexpr int32_t kCardsView = 25262;
  static constexpr int32_t kPortraitView = 25259;
  static constexpr int32_t kGamePictureView = 25281;
  static constexpr int32_t kMahjongPictureView = 25282;
  static constexpr int32_t kMahjongPictureCel = 7;
  static constexpr int32_t kCreateView = 6065;
  // The 32-bit field of the Davivud Aveze block that opens the layout maker.
  static constexpr size_t kLayoutMakerOffset = 36;

  // Two cels (one per picture) and the time the current cycle started.
  struct Slideshow {
    int16_t cels[2] = {0, 0};
    uint32_t start = 0;
  };
  // The three slideshows: first cel and period (milliseconds per opacity
  // step; one phase lasts 255 periods).
  static constexpr int32_t kPlayersFirstCel = 10, kPlayersPeriod = 4;
  static constexpr int32_t kBackgroundFirstCel = 0, kBackgroundPeriod = 3;
  static constexpr int32_t kCardsFirstCel = 0, kCardsPeriod = 2;
  static constexpr uint32_t kBackgroundHeadStart = 1500;

  // Registers itself as the open Customize dialog; notes the room.
  CustomizeDialog(int32_t unused, int32_t isModal);
  // Deletes every control it made.
  ~CustomizeDialog() override;

  // The slideshows, while this is the open Customize dialog.
  void DoFrame() override;
  // The next fade of each slideshow.
  void NoteDue(kivDue& due) const override;

  void Build();
  void Show();
  // The Cards tile, or in the Mahjong rooms the Create tile; the other
  // one hidden.
  void ShowCardsOrCreate();
  // Runs a tile's action (the dialog already hidden).
  void DoAction(int32_t action);
  // Hides and disposes of the dialog; the global pointer is cleared.
  void Close();
  // The help text of the control under the event's point (null: none).
  const char* HelpFor(const kivEvent& event) const;

  // One step of a slideshow at `now` (milliseconds) over pictures A and B.
  static void CrossFade(kivView* a, kivView* b, int32_t firstCel, int32_t period, Slideshow& state,
                        uint32_t now);

  int32_t room = -1;
  int32_t inGame = 0;
  // Frame.
  CustomCloseButton* closeButton = nullptr;
  CustomHelpText* helpText = nullptr;
  // Controls tile.
  kivGroupBox* controlsBox = nullptr;
  kivText* controlsText = nullptr;
  CustomizeView* controlsPicture = nullptr;
  CustomizeButton* controlsButton = nullptr;
  // Background tile.
  kivGroupBox* backgroundBox = nullptr;
  kivText* backgroundText = nullptr;
  EmbossedRect* backgroundFrame = nullptr;
  CustomizeView* backgroundPictures[2] = {};
  CustomizeButton* backgroundButton = nullptr;
  Slideshow backgroundShow;
  // Settings tile (game rooms only).
  kivGroupBox* settingsBox = nullptr;
  kivText* gettingStartedText = nullptr;
  CustomizeView* gamePicture = nullptr;
  kivText* settingsText = nullptr;
  CustomizeButton* gettingStartedButton = nullptr;
  CustomizeButton* settingsButton = nullptr;
  // Cards tile.
  kivGroupBox* cardsBox = nullptr;
  kivText* cardsText = nullptr;
  CustomizeView* cardsPictures[2] = {};
  CustomizeButton* cardsButton = nullptr;
  Slideshow cardsShow;
  // Create tile.
  kivGroupBox* createBox = nullptr;
  CustomizeView* createPicture = nullptr;
  kivText* createText = nullptr;
  CustomizeButton* createButton = nullptr;
  // Players tile.
  kivGroupBox* playersBox = nullptr;
  kivText* playersText = nullptr;
  EmbossedRect* playersFrame = nullptr;
  CustomizeView* playersPictures[2] = {};
  CustomizeButton* playersButton = nullptr;
  Slideshow playersShow;

 private:
  void BuildFrame();
  void BuildControlsTile();
  void BuildBackgroundTile();
  void BuildSettingsTile();
  void BuildCardsTile();
  void BuildCreateTile();
  void BuildPlayersTile();
  bool IsMahjongRoom() const;
  void RunCreate();
};

extern CustomizeDialog* gCustomizeDialog;

// The opening sequence: made, built, centred and shown. An open one is
// given back instead of a second. Null when none could be made.
CustomizeDialog* OpenCustomizeDialog();
// Installs the opener into the menu's Customize command.
void InstallCustomizeDialog();

// The Settings tile's picture of a game room: the view and its cel.
struct CustomizeGamePicture {
  int32_t view;
  int32_t cel;
};
CustomizeGamePicture GamePictureForRoom(int32_t room);
