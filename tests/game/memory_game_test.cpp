// Memory Match through the real program: WinMain on the headless backend
// with every part installed and Ann signed in. The Go To menu's Memory
// Match leads from the lobby into the room; every card is turned with the mouse (a miss first,
// then each pair) until the grid is clear; the standings explain the
// score; their OK deals a new game; the Main Screen command leads back. The
// player's file counts the game in block 12.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "games/family/memory/MemoryCards.h"
#include "games/family/memory/MemoryGame.h"
#include "games/family/memory/MemoryPlayers.h"
#include "games/family/memory/MemoryStandings.h"
#include "games/family/memory/RoomMemory.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/Room0.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;

constexpr int32_t kMemoryMatch = 40111;
constexpr int32_t kMainScreen = 40153;

struct Seen {
  bool inRoom = false;
  int32_t turns = 0;
  std::string countAfterMiss;
  std::string title;
  std::vector<std::string> standings;
  bool dealtAgain = false;
  bool backInLobby = false;
};
Seen gSeen;

enum class Step { kMenu, kEnter, kPlay, kEnd, kAgain, kDone };

bool ModalUp(kivGame& game) {
  kivRoom* room = game.GetRoom();
  return room != nullptr && room->GetModalPlane() != nullptr && room->GetModalPlane()->IsShown();
}

void ClickCard(uint64_t at, MemoryCard* card) {
  gametest::RunBackend()->QueueClick(at, card->GetX() + 30, card->GetY() + 33);
}

class MemoryScript : public gametest::ScriptedGame<Step> {
 protected:
  void Act(uint64_t now) override {
    plat::HeadlessBackend& backend = *gametest::RunBackend();
    MemoryGame* game = TheMemoryGame();
    switch (step) {
      case Step::kMenu:
        if (dynamic_cast<Room0*>(GetRoom()) != nullptr) {
          gametest::QueueCommand(backend, now + 200, kMemoryMatch);
          Next(Step::kEnter, now + 2500);
        }
        break;
      case Step::kEnter:
        if (GetRoomNumber() == kRoomMemoryMatch && game != nullptr) Next(Step::kPlay, now + 500);
        break;
      case Step::kPlay:
        Play(game, now);
        break;
      case Step::kEnd:
        if (MemoryStandingsDialog* d = game ? game->GetStandings() : nullptr) {
          gSeen.title = d->Title();
          gSeen.standings = d->Texts();
          Shot("memory_standings_solo");
          backend.QueueKey(now + 300, plat::VK_RETURN, 13);
          Next(Step::kAgain, now + 3000);
        }
        break;
      case Step::kAgain:
        if (game != nullptr && game->GetStandings() == nullptr && !game->IsBusy()) {
          gSeen.dealtAgain = game->CardAtCell(0) != nullptr && game->IsBeforeFirstTurn();
          gametest::QueueCommand(backend, now + 200, kMainScreen);
          Next(Step::kDone, now + 2000);
        }
        break;
      case Step::kDone:
        if (QuitInLobby(gSeen.backInLobby)) until = UINT64_MAX;
        break;
    }
  }

 private:
  // Between two turns: a miss first, then each pair in turn.
  void Play(MemoryGame* game, uint64_t now) {
    if (game == nullptr) return;
    gSeen.inRoom = true;
    if (game->GetStandings() != nullptr) {
      Next(Step::kEnd, now + 500);
      return;
    }
    if (game->IsBusy() || ModalUp(*this)) return;
    const memory::MemoryState& s = game->State();
    if (gSeen.turns == 1 && gSeen.countAfterMiss.empty())
      gSeen.countAfterMiss = game->GetPlayer(0)->GetCountText();
    if (gSeen.turns == 0) Shot("memory_table");
    int32_t a = -1, b = -1;
    for (int32_t i = 0; i < s.cards && b < 0; ++i) {
      if (!s.OnTable(i)) continue;
      if (a < 0) {
        if (gSeen.turns > 0 || s.pair[static_cast<size_t>(i)] != memory::kWildPair) a = i;
        continue;
      }
      const bool same = s.pair[static_cast<size_t>(i)] == s.pair[static_cast<size_t>(a)];
      const bool wild = s.pair[static_cast<size_t>(i)] == memory::kWildPair;
      if (gSeen.turns == 0 ? !same && !wild : same) b = i;
    }
    if (a < 0 || b < 0) return;
    ClickCard(now + 50, game->CardAt(a));
    ClickCard(now + 150, game->CardAt(b));
    if (gSeen.turns == 2) Shot("memory_match_turned");
    ++gSeen.turns;
    Next(Step::kPlay, now + 400);
  }
};

class MemoryMatchGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    gSeen = Seen();
  }
  gametest::GameHooks<MemoryScript> hooks;
};

TEST_F(MemoryMatchGame, AWholeSoloGameWithTheMouseFromTheLobbyToTheLobby) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.inRoom);
  EXPECT_EQ(gSeen.countAfterMiss, "0 for 1");
  // One miss, then the eight pairs of the 4 x 4 grid in a row (two
  // triplets) on the medium deck (4 a match): 8 x 4 - 2 + 2 x 6.
  EXPECT_EQ(gSeen.turns, 9);
  EXPECT_EQ(gSeen.title, "Game Over");
  ASSERT_FALSE(gSeen.standings.empty());
  const std::vector<std::string>& t = gSeen.standings;
  EXPECT_EQ(t[0], "Grid size:  4 x 4");
  EXPECT_EQ(t[1], "Deck difficulty:  Medium");
  EXPECT_EQ(t[2], "For each match:  4");
  EXPECT_EQ(t[3], "For each triplet:  6");
  EXPECT_EQ(t[4], "For each miss:  -2");
  ASSERT_GE(t.size(), 25u);
  EXPECT_EQ(t[t.size() - 2], "42");
  EXPECT_TRUE(gSeen.dealtAgain);
  EXPECT_TRUE(gSeen.backInLobby);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomMemoryMatch, 20), 1);
  EXPECT_EQ(GameBlockI32(stored, kRoomMemoryMatch, 24), 42);
  EXPECT_EQ(GameBlockI32(stored, kRoomMemoryMatch, 28), 42);
}

}  // namespace
