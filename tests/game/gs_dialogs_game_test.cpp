// The Getting Started dialog in the whole program: the solitaire room
// opens it when it starts; clicking its check box clears the player's
// flag, Play! closes it, and when the solitaire room starts again it does
// not come up. Every click goes through the window's scripted input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialogs/GSDialog.h"
#include "engine/Application.h"
#include "engine/controls/kivCheckBox.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

struct Seen {
  bool openedFirst = false;
  // -1 means the step that reads the flag never ran, which keeps it apart from a flag cleared to
  // 0.
  int32_t flagAfterClick = -1;
  bool closedByPlay = false;
  bool backInSolitaire = false;
  bool openedAgain = false;
};

Seen gSeen;

enum class Step { kWaitForDialog, kClickBox, kClickPlay, kToLobby, kBack, kWatch, kDone };

class ScriptedGame : public Game {
 public:
  // Runs the real frame first, then at most one step of the script on the state that frame left.
  // The frame's own result is returned unchanged, so the script never alters how the main loop
  // ends.
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* backend = gametest::RunBackend();
    if (!worked || !backend) return worked;
    uint64_t now = backend->Clock();
    switch (step) {
      case Step::kWaitForDialog:
        if (gGSDialog && gGSDialog->IsShown()) {
          gSeen.openedFirst = true;
          kivCheckBox* box = gGSDialog->checkBox;
          // Control positions are relative to the dialog, so its corner is added: a dialog at 100
          // with the box at 20 is clicked at 125. The click falls due 200 after now and the next
          // step waits for 600, which leaves 400 for it to take effect.
          backend->QueueClick(now + 200, gGSDialog->left + box->GetX() + 5,
                              gGSDialog->top + box->GetY() + 5);
          Next(Step::kClickBox, now + 600);
        }
        break;
      case Step::kClickBox:
        if (now < until) break;
        gSeen.flagAfterClick = profile.showGettingStarted[kRoomSolitaire];
        if (gGSDialog)
          backend->QueueClick(now + 100, gGSDialog->left + gGSDialog->playButton->GetX() + 20,
                              gGSDialog->top + gGSDialog->playButton->GetY() + 10);
        Next(Step::kClickPlay, now + 600);
        break;
      case Step::kClickPlay:
        if (now < until) break;
        gSeen.closedByPlay = gGSDialog == nullptr;
        // Passing through the lobby makes the second request a fresh start of the solitaire room.
        RequestRoom(kRoomSolitaireLobby);
        Next(Step::kToLobby, now + 1000);
        break;
      case Step::kToLobby:
        if (now < until) break;
        RequestRoom(kRoomSolitaire);
        Next(Step::kBack, now + 4000);
        break;
      case Step::kBack:
        // Both flags are looked at on every frame of the 4000 wait and stay set, so a dialog that
        // opens only briefly is still caught.
        if (GetRoomNumber() == kRoomSolitaire) gSeen.backInSolitaire = true;
        if (gGSDialog) gSeen.openedAgain = true;
        if (now >= until) {
          RequestQuit(1);
          Next(Step::kDone, now);
        }
        break;
      default:
        break;
    }
    return worked;
  }

 private:
  void Next(Step s, uint64_t time) {
    step = s;
    until = time;
  }
  Step step = Step::kWaitForDialog;
  // The earliest clock time at which the current step may act; kBack uses it as the end of its
  // watch instead.
  uint64_t until = 0;
};

class GettingStartedInTheGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, 116, true);
    gSeen = Seen();
    // Waiting for the dialog has no time limit of its own, so this ends a run in which it never
    // opens.
    gametest::QueueQuit(Backend(), 60000);  // a safety net
  }

  gametest::GameHooks<ScriptedGame> hooks;
};

TEST_F(GettingStartedInTheGame, ClearedBoxKeepsItClosedAtTheNextStart) {
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_TRUE(gSeen.openedFirst);
  EXPECT_EQ(gSeen.flagAfterClick, 0);
  EXPECT_TRUE(gSeen.closedByPlay);
  EXPECT_TRUE(gSeen.backInSolitaire);
  EXPECT_FALSE(gSeen.openedAgain);
}

}  // namespace
