// The Customize and Seasons dialogs in the whole program, opened from the
// menu of the solitaire room through the window's scripted input: the
// Background tile's button opens the Controls dialog on its Backgrounds
// tab in place of the hub, and Winter chosen in the Seasons dialog becomes
// the player's cabin season.
#include <gtest/gtest.h>

#include <cstdint>

#include "dialogs/ControlsDialog.h"
#include "dialogs/CustomizeDialog.h"
#include "dialogs/SeasonsDialog.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivTab.h"
#include "engine/kiv/kivRoom.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

constexpr int32_t kCustomizeCommand = 40161;
constexpr int32_t kSeasonsCommand = 40156;

struct Seen {
  bool customizeOpened = false;
  bool backgroundsTab = false;
  bool customizeClosed = false;
  bool seasonsOpened = false;
  int32_t seasonAfterOk = -1;
};

Seen gSeen;

enum class Step { kStart, kCustomize, kControls, kSeasons, kSeasonsOk, kDone };

class DialogsScript : public gametest::ScriptedGame<Step> {
 public:
  DialogsScript() { until = 3000; }

 protected:
  void Act(uint64_t now) override {
    switch (step) {
      case Step::kStart:
        if (GetRoomNumber() != kRoomSolitaire) break;
        gametest::QueueCommand(*gametest::RunBackend(), now + 100, kCustomizeCommand);
        Next(Step::kCustomize, now + 500);
        break;
      case Step::kCustomize:
        if (!gCustomizeDialog) break;
        gSeen.customizeOpened = true;
        ClickOn(now + 100, gCustomizeDialog, gCustomizeDialog->backgroundButton);
        Next(Step::kControls, now + 700);
        break;
      case Step::kControls:
        if (!gControlsDialog) break;
        gSeen.customizeClosed = gCustomizeDialog == nullptr;
        gSeen.backgroundsTab = gControlsDialog->tabs[ControlsDialog::kBackgroundsTab]->IsChecked();
        ClickOn(now + 100, gControlsDialog, gControlsDialog->cancelButton);
        gametest::QueueCommand(*gametest::RunBackend(), now + 600, kSeasonsCommand);
        Next(Step::kSeasons, now + 1000);
        break;
      case Step::kSeasons:
        if (!gSeasonsDialog) break;
        gSeen.seasonsOpened = true;
        ClickOn(now + 100, gSeasonsDialog, gSeasonsDialog->radios[2]);
        ClickOn(now + 400, gSeasonsDialog, gSeasonsDialog->okButton);
        Next(Step::kSeasonsOk, now + 900);
        break;
      case Step::kSeasonsOk:
        gSeen.seasonAfterOk = profile.cabinSeason;
        RequestQuit(1);
        Next(Step::kDone, now);
        break;
      default:
        break;
    }
  }

 private:
  // A click a few pixels into a control (plane-local position).
  static void ClickOn(uint64_t at, kivPlane* plane, kivFeature* f) {
    plat::Rect r = f->GetRect();
    int32_t x = plane->left + r.left + 6, y = plane->top + (r.top + r.bottom) / 2;
    gametest::RunBackend()->QueueMouseMove(at, x, y);
    gametest::RunBackend()->QueueClick(at + 30, x, y);
  }
};

class CustomizeAndSeasonsInTheGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, 116, false);
    gSeen = Seen();
    gametest::QueueQuit(Backend(), 60000);  // a safety net
  }

  gametest::GameHooks<DialogsScript> hooks;
};

TEST_F(CustomizeAndSeasonsInTheGame, BackgroundTileAndWinter) {
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_TRUE(gSeen.customizeOpened);
  EXPECT_TRUE(gSeen.customizeClosed);
  EXPECT_TRUE(gSeen.backgroundsTab);
  EXPECT_TRUE(gSeen.seasonsOpened);
  EXPECT_EQ(gSeen.seasonAfterOk, 2);
}

}  // namespace
