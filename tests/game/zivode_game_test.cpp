// Zivode Razir through the real program: WinMain on the headless backend
// with every part installed and a signed-in player. The Go To menu's
// "M&emory Tiles" leads from the lobby into the room and "M&ain Screen"
// back; then the lobby's Mahjong table, the selection room's Zivode Razir
// button and "One Player"; every tile turned with the mouse (a miss first,
// then each pair) until the grid is clear, the end dialog's OK, and the
// Main Screen again. The player's file counts the game in block 16.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mahjong/MJMatchTable.h"
#include "mahjong/MatchRules.h"
#include "mahjong/RoomMJMatch.h"
#include "mahjong/RoomMahJongSelection.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/Room0.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/MahjongSteps.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

using gametest::Shot;

struct Seen {
  bool byMenu = false;
  bool zivodeEnabled = false;
  bool inRoom = false;
  int32_t turns = 0;
  int32_t misses = 0;
  std::string total;
  bool backInLobby = false;
};
Seen gSeen;

void ClickTile(uint64_t at, MJMatchTile* t) {
  gametest::RunBackend()->QueueClick(at, t->GetX() + 18, t->GetY() + 16);
}

enum class Step { kMenu, kMenuBack, kToTable, kChooseGame, kOnePlayer, kPlay, kEnd, kLeave, kDone };

constexpr int32_t kMemoryTiles = 40236;
constexpr int32_t kMainScreen = 40153;

class ZivodeGame : public gametest::ScriptedGame<Step> {
 protected:
  void Act(uint64_t now) override {
    plat::HeadlessBackend& backend = *gametest::RunBackend();
    MJMatchTable* table = CurrentMatchTable();
    switch (step) {
      case Step::kMenu:
        if (dynamic_cast<Room0*>(GetRoom()) != nullptr) {
          gametest::QueueCommand(backend, now + 200, kMemoryTiles);
          Next(Step::kMenuBack, now + 1500);
        }
        break;
      case Step::kMenuBack:
        if (GetRoomNumber() == kRoomZivodeRazir && table != nullptr) {
          gSeen.byMenu = true;
          gametest::QueueCommand(backend, now + 200, kMainScreen);
          Next(Step::kToTable, now + 1500);
        }
        break;
      case Step::kToTable:
        if (gametest::ClickMahjongTable(*this, now)) Next(Step::kChooseGame, now + 1500);
        break;
      case Step::kChooseGame:
        if (RoomMahJongSelection* room = gametest::ClickMahjongGame(1, now)) {
          gSeen.zivodeEnabled = room->GetButton(1)->IsEnabled();
          Shot("mahjong_selection_zivode");
          Next(Step::kOnePlayer, now + 1000);
        }
        break;
      case Step::kOnePlayer:
        if (gametest::ClickMahjongChoice(0, now)) {
          Shot("zivode_selection_dialog");
          Next(Step::kPlay, now + 2000);
        }
        break;
      case Step::kPlay:
        Play(table, now);
        break;
      case Step::kEnd:
        if (table != nullptr && table->GetEndDialog() != nullptr) {
          MJMatchEndDialog* d = table->GetEndDialog();
          gSeen.total = d->TextAt(d->CountTexts() - 1);
          Shot("zivode_game_end");
          // OK at (162, 291), 72 x 24.
          backend.QueueClick(now + 300, d->left + 198, d->top + 303);
          Next(Step::kLeave, now + 1500);
        }
        break;
      case Step::kLeave:
        if (table != nullptr && table->GetEndDialog() == nullptr) {
          gametest::QueueCommand(backend, now + 200, kMainScreen);
          Next(Step::kDone, now + 1500);
        }
        break;
      case Step::kDone:
        if (QuitInLobby(gSeen.backInLobby)) until = UINT64_MAX;
        break;
    }
  }

 private:
  // Between two turns: a miss first, then each pair in turn.
  void Play(MJMatchTable* table, uint64_t now) {
    if (table == nullptr) return;
    gSeen.inRoom = true;
    if (table->GetEndDialog() != nullptr) {
      Next(Step::kEnd, now + 500);
      return;
    }
    MJMatchTileList& tiles = table->GetTiles();
    if (table->IsChecking() || tiles.Size() == 0) return;
    if (gSeen.turns == 0) Shot("zivode_table");
    MJMatchTile* a = tiles.TileAt(0);
    MJMatchTile* b = nullptr;
    for (int32_t i = 1; i < tiles.Size() && b == nullptr; ++i) {
      MJMatchTile* t = tiles.TileAt(i);
      const bool match = zivode::Match(a->GetFace(), t->GetFace());
      if (match != (gSeen.turns == 0)) b = t;
    }
    if (b == nullptr) return;
    if (gSeen.turns == 0) ++gSeen.misses;
    ClickTile(now + 50, a);
    ClickTile(now + 150, b);
    ++gSeen.turns;
    Next(Step::kPlay, now + 400);
  }
};

class ZivodeRazirGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    gSeen = Seen();
  }
  gametest::GameHooks<ZivodeGame> hooks;
};

TEST_F(ZivodeRazirGame, AWholeGameWithTheMouseFromTheLobbyToTheLobby) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.byMenu);
  EXPECT_TRUE(gSeen.zivodeEnabled);
  EXPECT_TRUE(gSeen.inRoom);
  // One miss, then the eight pairs of the 4 x 4 grid in a row (two
  // triplets): 8 x 4 - 2 + 2 x 6.
  EXPECT_EQ(gSeen.turns, 9);
  EXPECT_EQ(gSeen.total, "42");
  EXPECT_TRUE(gSeen.backInLobby);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomZivodeRazir, 16), 1);
  EXPECT_EQ(GameBlockI32(stored, kRoomZivodeRazir, 20), 42);
  EXPECT_EQ(GameBlockI32(stored, kRoomZivodeRazir, 24), 8);
}

}  // namespace
