// Gravity Tiles through the real program: WinMain on the headless backend
// with every part installed, a signed-in player, the lobby's Mahjong table,
// the selection room's Gravity Tiles button, then groups clicked with the
// mouse until no group is left, the standings' OK and "Leave" back to the
// lobby. The player's file counts the game in block 17.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "mahjong/GravityBoard.h"
#include "mahjong/MJGravityTable.h"
#include "mahjong/RoomMJGravity.h"
#include "mahjong/RoomMahJongSelection.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/Room0.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/shell/ScenarioRun.h"

namespace {

plat::HeadlessBackend* gBackend = nullptr;

struct Seen {
  bool inRoom = false;
  int32_t clicks = 0;
  bool standings = false;
  bool backInLobby = false;
};
Seen gSeen;

void ClickOn(uint64_t at, const kivFeature* f, int32_t left = 0, int32_t top = 0) {
  const plat::Rect r = f->GetRect();
  gBackend->QueueClick(at, left + (r.left + r.right) / 2, top + (r.top + r.bottom) / 2);
}

enum class Step { kLobby, kSelection, kPlay, kStandings, kLeave, kBack, kDone };

class GravityGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    if (!worked || gBackend == nullptr) return worked;
    const uint64_t now = gBackend->Clock();
    if (now < until) return worked;
    RoomMJGravity* room = CurrentGravityRoom();
    MJGravityTable* board = CurrentGravityTable();
    switch (step) {
      case Step::kLobby:
        if (auto* lobby = dynamic_cast<Room0*>(GetRoom()); lobby && lobby->GetButton(1)) {
          ClickOn(now + 200, lobby->GetButton(1));
          Next(Step::kSelection, now + 1500);
        }
        break;
      case Step::kSelection:
        if (RoomMahJongSelection* s = CurrentMahjongSelection(); s && s->GetButton(2)) {
          ClickOn(now + 200, s->GetButton(2));
          Next(Step::kPlay, now + 1500);
        }
        break;
      case Step::kPlay:
        if (room == nullptr || board == nullptr) break;
        gSeen.inRoom = true;
        if (room->GetScoreDialog()) {
          gSeen.standings = true;
          MJGravityScoreDialog* d = room->GetScoreDialog();
          gBackend->QueueClick(now + 300, d->left + 426, d->top + 150);
          Next(Step::kLeave, now + 1500);
          break;
        }
        if (board->busy) break;
        Click(board, now);
        break;
      case Step::kLeave:
        if (room && room->GetEndDialog()) {
          MJGravityEndDialog* d = room->GetEndDialog();
          gBackend->QueueClick(now + 300, d->left + 209, d->top + 139);
          Next(Step::kBack, now + 1500);
        }
        break;
      case Step::kBack:
        if (GetRoomNumber() == kRoomMainLobby) {
          gSeen.backInLobby = true;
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
  void Next(Step s, uint64_t t) {
    step = s;
    until = t;
  }
  void Click(MJGravityTable* board, uint64_t now) {
    const gravity::Cells cells = board->Cells();
    for (int32_t cell = 0; cell < gravity::kCells; ++cell) {
      if (!gravity::HasSameNeighbour(cells, cell)) continue;
      MJGravityTile* t = board->TileAt(cell % gravity::kColumns, cell / gravity::kColumns);
      gBackend->QueueClick(now + 50, t->GetX() + 12, t->GetY() + 12);
      ++gSeen.clicks;
      Next(Step::kPlay, now + 600);
      return;
    }
  }
  Step step = Step::kLobby;
  uint64_t until = 0;
};

class GravityTilesGame : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    gSeen = Seen();
    gBackend = &Backend();
  }
  void TearDown() override {
    GameRun::TearDown();
    gBackend = nullptr;
  }
  gametest::GameHooks<GravityGame> hooks;
};

TEST_F(GravityTilesGame, AWholeGameWithTheMouseFromTheLobbyToTheLobby) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.inRoom);
  EXPECT_GT(gSeen.clicks, 10);
  EXPECT_TRUE(gSeen.standings);
  EXPECT_TRUE(gSeen.backInLobby);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomGravityTiles, 16), 1);
}

}  // namespace
