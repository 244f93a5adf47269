// A whole game of Davivud Aveze through the real program: WinMain on the
// headless backend with every part installed, a signed-in player, the
// lobby's Mahjong table, the selection room's Davivud Aveze button and its
// "One Player" choice, OK in "Select Layout", then
// every pair picked with the mouse (two left clicks on free tiles of one
// kind) until no pair is left, the score dialog's OK, and "Leave" in the
// play-again dialog back to the lobby. The player's file then counts the
// game in block 15.
//
// Set VARDEK_SHOTS to a folder to keep pictures of the table and dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Application.h"
#include "engine/controls/kivText.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/RoomMahJongSelection.h"
#include "mahjong/Tile.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TilematchTable.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/MahjongSteps.h"
#include "tests/game/ScriptedGame.h"
#include "tests/mahjong/mahjong_world.h"
#include "tests/shell/ScenarioRun.h"

namespace {

using gametest::Shot;

struct Seen {
  bool selectionRoom = false;
  bool makerOffered = false;
  bool selectLayoutShown = false;
  bool helpFits = false;
  int32_t pairsClicked = 0;
  int32_t mostRemoved = 0;
  bool scoreShown = false;
  std::string scoreTitle;
  bool playAgainShown = false;
  bool backInLobby = false;
  bool invariantBroken = false;
  int32_t tilesAtStart = 0;
};
Seen gSeen;

enum class Step {
  kToTable,
  kChooseGame,
  kOnePlayer,
  kSelectLayout,
  kPlay,
  kScore,
  kPlayAgain,
  kLobby,
  kDone
};

class DavivudGame : public gametest::ScriptedGame<Step> {
 protected:
  void Act(uint64_t now) override {
    TilematchTable* table = CurrentTilematchTable();
    switch (step) {
      case Step::kToTable:
        if (gametest::ClickMahjongTable(*this, now)) Next(Step::kChooseGame, now + 1500);
        break;
      case Step::kChooseGame:
        if (gametest::ClickMahjongGame(0, now)) {
          gSeen.selectionRoom = true;
          Shot("mahjong_selection");
          Next(Step::kOnePlayer, now + 1000);
        }
        break;
      case Step::kOnePlayer:
        if (MahjongSelectDialog* d = gametest::ClickMahjongChoice(0, now)) {
          Shot("mahjong_selection_dialog");
          gSeen.makerOffered = d->GetButton(2) && d->GetButton(2)->IsEnabled();
          Next(Step::kSelectLayout, now + 1500);
        }
        break;
      case Step::kSelectLayout:
        if (table != nullptr && table->GetLoadDialog() != nullptr &&
            table->GetLoadDialog()->IsShown()) {
          gSeen.selectLayoutShown = true;
          Shot("davivud_select_layout");
          LoadLayoutDialog* d = table->GetLoadDialog();
          kivText* help = d->GetHelpText();
          gSeen.helpFits = help != nullptr && help->GetWrappedHeight() <= help->GetBoxHeight();
          gametest::RunBackend()->QueueClick(now + 300, d->left + 350, d->top + 325);
          Next(Step::kPlay, now + 2500);
        }
        break;
      case Step::kPlay:
        Play(table, now);
        break;
      case Step::kScore:
        if (table != nullptr && table->GetScoreDialog() != nullptr) {
          ZBScoreDialog* d = table->GetScoreDialog();
          gSeen.scoreShown = true;
          gSeen.scoreTitle = d->GetTitle() ? d->GetTitle()->GetText() : "";
          Shot("davivud_score");
          gametest::ClickScoreOk(now, *d);
          Next(Step::kPlayAgain, now + 1500);
        }
        break;
      case Step::kPlayAgain:
        if (table != nullptr && table->GetPlayAgainDialog() != nullptr &&
            table->GetPlayAgainDialog()->IsShown()) {
          gSeen.playAgainShown = true;
          Shot("davivud_play_again");
          gametest::ClickLeave(now, *table->GetPlayAgainDialog());
          Next(Step::kLobby, now + 1500);
        }
        break;
      case Step::kLobby:
        if (QuitInLobby(gSeen.backInLobby)) Next(Step::kDone, now);
        break;
      default:
        break;
    }
  }

 private:
  // Between two pairs: both clicks of the first free pair found.
  void Play(TilematchTable* table, uint64_t now) {
    if (table != nullptr && table->GetScoreDialog() != nullptr) {
      Next(Step::kScore, now + 500);
      return;
    }
    if (table == nullptr || table->GetMode() != TileGame::kPlay) return;
    TileLayout* grid = table->GetLayout();
    const int32_t total = grid->Size() + table->GetRemoved()->Size() + table->GetPool()->Size();
    if (total != 144) gSeen.invariantBroken = true;
    if (gSeen.tilesAtStart == 0) {
      gSeen.tilesAtStart = grid->Size();
      Shot("davivud_table");
    }
    if (grid->IsBusy() || table->GetScoreDialog() != nullptr) return;
    if (table->GetRemoved()->Size() > gSeen.mostRemoved)
      gSeen.mostRemoved = table->GetRemoved()->Size();
    if (!gametest::ClickFreePair(*grid, now)) return;
    ++gSeen.pairsClicked;
    Next(Step::kPlay, now + 400);
  }
};

class DavivudAvezeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    mjtest::CopyProvidedLayouts(folders);
    gSeen = Seen();
  }
  gametest::GameHooks<DavivudGame> hooks;
};

TEST_F(DavivudAvezeGame, AWholeGameWithTheMouseFromTheLobbyToTheLobby) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.selectionRoom);
  EXPECT_TRUE(gSeen.makerOffered);
  EXPECT_TRUE(gSeen.selectLayoutShown);
  EXPECT_TRUE(gSeen.helpFits);
  EXPECT_EQ(gSeen.tilesAtStart, 144);
  EXPECT_FALSE(gSeen.invariantBroken);
  EXPECT_GT(gSeen.pairsClicked, 5);
  EXPECT_TRUE(gSeen.scoreShown);
  EXPECT_EQ(gSeen.scoreTitle, "Final Score");
  EXPECT_TRUE(gSeen.playAgainShown);
  EXPECT_TRUE(gSeen.backInLobby);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomDavivudAveze, 40), 1);  // solo games played
}

}  // namespace
