// Gravity Tiles through the real program: WinMain on the headless backend
// with every part installed, a signed-in player, the lobby's Mahjong table,
// the selection room's Gravity Tiles button, then groups clicked with the
// mouse until no group is left, the standings' OK and "Leave" back to the
// lobby. The player's file counts the game in block 17.
#include <gtest/gtest.h>

#include <cstdint>

#include "mahjong/GravityBoard.h"
#include "mahjong/MJGravityTable.h"
#include "mahjong/RoomMJGravity.h"
#include "mahjong/RoomMahJongSelection.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/MahjongSteps.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

// The frame steps fill this record while WinMain runs, and the test reads it once WinMain has
// returned, so a step that is never reached leaves its default and fails the matching check.
struct Seen {
  bool inRoom = false;
  int32_t clicks = 0;
  bool standings = false;
  bool backInLobby = false;
};
Seen gSeen;

enum class Step { kLobby, kSelection, kPlay, kStandings, kLeave, kBack, kDone };

class GravityGame : public gametest::ScriptedGame<Step> {
 protected:
  void Act(uint64_t now) override {
    RoomMJGravity* room = CurrentGravityRoom();
    MJGravityTable* board = CurrentGravityTable();
    switch (step) {
      case Step::kLobby:
        if (gametest::ClickMahjongTable(*this, now)) Next(Step::kSelection, now + 1500);
        break;
      case Step::kSelection:
        if (gametest::ClickMahjongGame(2, now)) Next(Step::kPlay, now + 1500);
        break;
      case Step::kPlay:
        // Either can still be null after the step has changed; breaking out keeps the step at
        // kPlay, so a later call tries again.
        if (room == nullptr || board == nullptr) break;
        gSeen.inRoom = true;
        // The score dialog is looked for before any click, because it is the one way out of kPlay.
        if (room->GetScoreDialog()) {
          gSeen.standings = true;
          gametest::ClickScoreOk(now, *room->GetScoreDialog());
          Next(Step::kLeave, now + 1500);
          break;
        }
        if (board->busy) break;
        Click(board, now);
        break;
      case Step::kLeave:
        if (room && room->GetEndDialog()) {
          gametest::ClickLeave(now, *room->GetEndDialog());
          Next(Step::kBack, now + 1500);
        }
        break;
      case Step::kBack:
        if (QuitInLobby(gSeen.backInLobby)) Next(Step::kDone, now);
        break;
      default:
        break;
    }
  }

 private:
  // Queues a click on the first cell, in index order, that has an equal neighbour. With no such
  // cell it does nothing and the step stays kPlay, waiting for the score dialog.
  void Click(MJGravityTable* board, uint64_t now) {
    const gravity::Cells cells = board->Cells();
    for (int32_t cell = 0; cell < gravity::kCells; ++cell) {
      if (!gravity::HasSameNeighbour(cells, cell)) continue;
      // Cells are numbered row by row: index kColumns + 2 is column 2, row 1.
      MJGravityTile* t = board->TileAt(cell % gravity::kColumns, cell / gravity::kColumns);
      gametest::RunBackend()->QueueClick(now + 50, t->GetX() + 12, t->GetY() + 12);
      ++gSeen.clicks;
      // One click a call: the cells were read before it, and the groups may differ once it has
      // been handled.
      Next(Step::kPlay, now + 600);
      return;
    }
  }
};

class GravityTilesGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    // The record is global, so it has to be cleared for each run.
    gSeen = Seen();
  }
  gametest::GameHooks<GravityGame> hooks;
};

TEST_F(GravityTilesGame, AWholeGameWithTheMouseFromTheLobbyToTheLobby) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.inRoom);
  // This counts clicks queued, not groups removed.
  EXPECT_GT(gSeen.clicks, 10);
  EXPECT_TRUE(gSeen.standings);
  EXPECT_TRUE(gSeen.backInLobby);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomGravityTiles, 16), 1);
}

}  // namespace
