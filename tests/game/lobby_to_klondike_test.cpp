// From the lobby into a game of Klondike and on to another solitaire game
// through the menu, in the whole program: WinMain on the headless backend
// with every part installed, the last player signed in again at start, and
// only scripted mouse clicks, menu commands and keys. Leaving a game in
// progress asks first: No keeps the game, Yes deals the new one in the
// same room.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/LobbyTables.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "solitaire/RoomSol.h"
#include "tests/game/GameRun.h"
#include "tests/shell/ScenarioRun.h"

namespace {

// The moments the run is looked at.
constexpr uint64_t kListShown = 4400, kAfterNo = 11500, kAfterYes = 13500;

struct RunLog {
  plat::HeadlessBackend* backend = nullptr;
  std::vector<int32_t> rooms;
  int32_t gameAfterNo = -1, gameAfterYes = -1;
  int32_t roomAfterNo = -1, roomAfterYes = -1;
  int32_t preGameAfterNo = -1;
  bool listShot = false;
};

class LobbyRunGame : public Game {
 public:
  explicit LobbyRunGame(RunLog* log) : log(log) {}
  void StartRoom(int32_t number) override {
    Game::StartRoom(number);
    log->rooms.push_back(GetRoomNumber());
  }
  bool DoFrame() override {
    bool ran = Game::DoFrame();
    uint64_t now = log->backend->Clock();
    // The game list, written for a look when VARDEK_SHOTS names a folder.
    const char* folder = std::getenv("VARDEK_SHOTS");
    if (ran && folder && !log->listShot && now >= kListShown) {
      log->listShot = true;
      log->backend->WritePng(std::string(folder) + "/lobby_game_list.png");
    }
    if (ran && log->roomAfterNo < 0 && now >= kAfterNo) {
      log->roomAfterNo = GetRoomNumber();
      log->gameAfterNo = RoomSol::GetGameNumber();
      if (BoardRoom* room = CurrentBoardRoom()) log->preGameAfterNo = room->IsPreGame();
    }
    if (ran && log->roomAfterYes < 0 && now >= kAfterYes) {
      log->roomAfterYes = GetRoomNumber();
      log->gameAfterYes = RoomSol::GetGameNumber();
    }
    return ran;
  }
  RunLog* log;
};

class LobbyRunHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new LobbyRunGame(&log); }
  RunLog log;
};

class LobbyToKlondike : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, -1, false,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.locationRoom = kRoomMainLobby;
    ann.SetFileName("user0.log");
    shelltest::WriteProfileFile(folders, ann);
    hooks.log.backend = &Backend();
  }
  void Command(uint64_t at, int32_t command) { gametest::QueueCommand(Backend(), at, command); }

  LobbyRunHooks hooks;
};

TEST_F(LobbyToKlondike, ChoosingKlondikeThenLeavingItAsks) {
  plat::HeadlessBackend& b = headless.Backend();
  b.QueueClick(2500, 188, 279);  // the card games
  b.QueueClick(3500, 129, 257);  // one deck
  b.QueueClick(4500, 320, 315);  // Klondike, second column, tenth row
  b.QueueClick(9000, 176, 330);  // the stock: the game is under way
  const SolitaireGameEntry* acesUp = FindSolitaireGame(100);
  ASSERT_NE(acesUp, nullptr);
  Command(10000, acesUp->command);
  b.QueueKey(10400, plat::VK_ESCAPE, 27);  // No
  Command(12000, acesUp->command);
  b.QueueKey(12400, plat::VK_RETURN, 13);  // Yes
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  b.QueueAt(14000, close);
  EXPECT_EQ(WinMain("-relogin"), 0);
  const RunLog& log = hooks.log;
  // (Without ConfirmQuit the close quits at once, past the end room.)
  EXPECT_EQ(log.rooms, (std::vector<int32_t>{kRoomMainLobby, kRoomMainLobby, kRoomSolitaireLobby,
                                             kRoomSolitaire}));
  EXPECT_EQ(log.roomAfterNo, kRoomSolitaire);
  EXPECT_EQ(log.gameAfterNo, kSolitaireKlondike);
  EXPECT_EQ(log.preGameAfterNo, 0);  // the game was under way, so the question came
  EXPECT_EQ(log.roomAfterYes, kRoomSolitaire);
  EXPECT_EQ(log.gameAfterYes, 100);
}

}  // namespace
