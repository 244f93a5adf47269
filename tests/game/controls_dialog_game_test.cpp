// The shared dialogs in the whole program, opened from the menu of the
// solitaire room (Klondike) through the window's scripted input: a table
// background chosen in the Controls dialog shows at once, and the Klondike
// option checked in the Settings dialog lands in the player's profile.
#include <gtest/gtest.h>

#include <cstdint>

#include "dialogs/ControlsDialog.h"
#include "dialogs/RulesDialog.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

// Drives the whole program through a small step machine: the script looks at the room and the
// shared dialogs, queues commands and clicks for later clock times, and hands over to the next
// step. What it finds goes into one global record, because the script runs inside WinMain and the
// test can only judge once WinMain has returned. The steps must run in order, since the picture is
// read after the first OK and the option word after the second.
constexpr int32_t kBackgroundsCommand = 40167;
constexpr int32_t kSettingsCommand = 40165;
constexpr int32_t kMarsLine = 9;  // "Mars" in the sorted list
constexpr int32_t kMars = 4045;

struct Seen {
  bool controlsOpened = false;
  // A picture that was never read stays at -1, so it cannot pass for the expected 4045.
  int32_t pictureAfterOk = -1;
  int32_t backgroundAfterOk = 0;
  bool settingsOpened = false;
  uint32_t klondikeWord = 0;
};

Seen gSeen;

enum class Step { kStart, kControls, kControlsOk, kSettings, kSettingsOk, kDone };

class DialogsScript : public gametest::ScriptedGame<Step> {
 public:
  DialogsScript() { until = 3000; }

 protected:
  void Act(uint64_t now) override {
    switch (step) {
      case Step::kStart:
        if (GetRoomNumber() != kRoomSolitaire) break;
        Command(now + 100, kBackgroundsCommand);
        Next(Step::kControls, now + 500);
        break;
      case Step::kControls:
        // Leaving without Next keeps the step, so a dialog that is not open yet is looked for
        // again.
        if (!gControlsDialog) break;
        gSeen.controlsOpened = true;
        {
          kivView* frame = gControlsDialog->backgroundList->GetFrameView();
          ClickAt(now + 100, gControlsDialog, frame->GetX() + 15,
                  frame->GetY() + 5 + 15 * kMarsLine + 6);
          kivButton* ok = gControlsDialog->okButton;
          ClickAt(now + 400, gControlsDialog, ok->GetX() + 20, ok->GetY() + 10);
        }
        Next(Step::kControlsOk, now + 900);
        break;
      case Step::kControlsOk:
        gSeen.pictureAfterOk = GetRoom() ? GetRoom()->GetPicture() : -1;
        gSeen.backgroundAfterOk = profile.background;
        Command(now + 100, kSettingsCommand);
        Next(Step::kSettings, now + 500);
        break;
      case Step::kSettings:
        if (!gRulesDialog) break;
        gSeen.settingsOpened = true;
        if (kivCheckBox* box = gRulesDialog->solitaireOptions[0])
          ClickAt(now + 100, gRulesDialog, box->GetX() + 5, box->GetY() + 5);
        ClickAt(now + 400, gRulesDialog, gRulesDialog->okButton->GetX() + 20,
                gRulesDialog->okButton->GetY() + 10);
        Next(Step::kSettingsOk, now + 900);
        break;
      case Step::kSettingsOk:
        // Byte offset 4 * 16 = 64 is the seventeenth 32-bit word of the game block.
        gSeen.klondikeWord = static_cast<uint32_t>(GameBlockI32(profile, 0, 4 * 16));
        RequestQuit(1);
        Next(Step::kDone, now);
        break;
      default:
        break;
    }
  }

 private:
  static void Command(uint64_t at, int32_t command) {
    gametest::QueueCommand(*gametest::RunBackend(), at, command);
  }
  static void ClickAt(uint64_t at, kivPlane* plane, int32_t x, int32_t y) {
    // The coordinates are relative to the plane, so its left and top are added. The move comes 30
    // ticks ahead of the click, so the pointer is already in place.
    gametest::RunBackend()->QueueMouseMove(at, plane->left + x, plane->top + y);
    gametest::RunBackend()->QueueClick(at + 30, plane->left + x, plane->top + y);
  }
};

class SharedDialogsInTheGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, 116, false);
    gSeen = Seen();
    gametest::QueueQuit(Backend(), 60000);  // a safety net
  }

  gametest::GameHooks<DialogsScript> hooks;
};

TEST_F(SharedDialogsInTheGame, BackgroundShowsAtOnceAndKlondikeOptionIsStored) {
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_TRUE(gSeen.controlsOpened);
  EXPECT_EQ(gSeen.backgroundAfterOk, kMars);
  EXPECT_EQ(gSeen.pictureAfterOk, kMars);
  EXPECT_TRUE(gSeen.settingsOpened);
  // The whole word is compared, not just bit 24, so another option stored in it by mistake would
  // fail here too.
  EXPECT_EQ(gSeen.klondikeWord, 1u << 24);
}

}  // namespace
