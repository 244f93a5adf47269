// The lobbies in a whole run on the headless backend: the last player is
// signed in again at start, a click on the card games reaches the
// solitaire lobby, a click there opens the one-deck game list, Cancel
// closes it, and the run ends through the quit question. The screen is
// checked at each step (and written as PNG files into the folder named by
// VARDEK_TEST_SHOTS, when set, to be looked at).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Startup.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/GameSelectionDialog.h"
#include "shell/ShellHooks.h"
#include "shell/UserProfile.h"
#include "tests/shell/ScenarioRun.h"
#include "tests/shell/ShellWorld.h"

namespace {

constexpr auto& Count = shelltest::CountPixels;

// The moments the screen is taken, and what it shows then.
enum Shot { kMainLobbyShot, kSolitaireLobbyShot, kGameListShot, kShots };
constexpr uint64_t kShotTimes[kShots] = {2400, 3400, 4400};
const char* const kShotNames[kShots] = {"main-lobby", "solitaire-lobby", "game-list"};

struct RunLog {
  plat::HeadlessBackend* backend = nullptr;
  std::vector<int32_t> rooms;
  plat::PngPicture shots[kShots];
  int32_t shotRooms[kShots] = {};
  bool listOpen[kShots] = {};
  int32_t nextShot = 0;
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
    while (ran && log->nextShot < kShots && log->backend->Clock() >= kShotTimes[log->nextShot]) {
      log->shots[log->nextShot] = log->backend->Picture();
      log->shotRooms[log->nextShot] = GetRoomNumber();
      log->listOpen[log->nextShot] = gGameSelectionDialog != nullptr;
      ++log->nextShot;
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

class LobbyRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    shelltest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.locationRoom = 9000;
    ann.SetFileName("user0.log");
    shelltest::WriteProfileFile(folders, ann);
    SetHooks(&hooks);
    hooks.log.backend = &headless.Backend();
  }
  void TearDown() override { shelltest::ResetShellGlobals(); }

  void WriteShots() const {
    const char* folder = std::getenv("VARDEK_TEST_SHOTS");
    if (!folder) return;
    for (int32_t i = 0; i < kShots; ++i)
      plat::WritePng(std::string(folder) + "/lobby-" + kShotNames[i] + ".png", hooks.log.shots[i]);
  }

  TestFolders folders;
  HeadlessScope headless;
  LobbyRunHooks hooks;
};

int32_t R(uint32_t c) { return (c >> 16) & 0xFF; }
int32_t G(uint32_t c) { return (c >> 8) & 0xFF; }
int32_t B(uint32_t c) { return c & 0xFF; }

bool IsGold(uint32_t c) { return R(c) > 170 && G(c) > 120 && B(c) < 130 && R(c) > B(c) + 60; }
bool IsGreen(uint32_t c) { return G(c) > R(c) + 20 && G(c) > B(c); }
bool IsRed(uint32_t c) { return R(c) > G(c) + 25 && R(c) > B(c) + 15; }
bool IsNightBlue(uint32_t c) { return B(c) > R(c) + 30 && B(c) > G(c) + 20; }
bool IsDialogGrey(uint32_t c) {
  return R(c) > 200 && R(c) < 235 && G(c) > 200 && G(c) < 235 && B(c) > 200 && B(c) < 235;
}
bool IsDark(uint32_t c) { return R(c) < 70 && G(c) < 70 && B(c) < 70; }

TEST_F(LobbyRunTest, FromTheLobbyToTheGameList) {
  plat::HeadlessBackend& b = headless.Backend();
  b.QueueMouseMove(1900, 188, 279);
  b.QueueClick(2500, 188, 279);  // the card games
  b.QueueMouseMove(3000, 129, 257);
  b.QueueClick(3500, 129, 257);  // one deck
  b.QueueClick(4600, 320, 402);  // Cancel
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  b.QueueAt(5000, close);
  b.QueueKey(5300, plat::VK_RETURN, 13);  // yes, quit
  EXPECT_EQ(WinMain("-relogin"), 0);
  WriteShots();
  const RunLog& log = hooks.log;
  // Signed in again, the lobby once more, the solitaire lobby, the end.
  EXPECT_EQ(log.rooms, (std::vector<int32_t>{9000, 9000, 9014, 9004}));
  ASSERT_EQ(log.nextShot, kShots);

  const plat::PngPicture& lobby = log.shots[kMainLobbyShot];
  EXPECT_EQ(log.shotRooms[kMainLobbyShot], 9000);
  EXPECT_GT(Count(lobby, 150, 20, 490, 100, &IsGold), 1500);    // the title
  EXPECT_GT(Count(lobby, 100, 190, 280, 260, &IsGreen), 2000);  // the card games panel
  EXPECT_GT(Count(lobby, 364, 330, 550, 390, &IsRed), 2000);    // the Mahjong panel
  EXPECT_GT(Count(lobby, 0, 420, 640, 480, &IsNightBlue), 20000);

  const plat::PngPicture& solitaire = log.shots[kSolitaireLobbyShot];
  EXPECT_EQ(log.shotRooms[kSolitaireLobbyShot], 9014);
  EXPECT_FALSE(log.listOpen[kSolitaireLobbyShot]);
  EXPECT_GT(Count(solitaire, 220, 380, 600, 470, &IsGreen), 20000);  // the felt
  for (int32_t x : {60, 250, 440})                                   // the three panels
    EXPECT_GT(Count(solitaire, x, 300, x + 140, 340, &IsDark), 2500) << x;

  const plat::PngPicture& list = log.shots[kGameListShot];
  EXPECT_TRUE(log.listOpen[kGameListShot]);
  EXPECT_GT(Count(list, 72, 392, 568, 424, &IsDialogGrey), 8000);  // the dialog's foot
  EXPECT_GT(Count(list, 0, 440, 640, 480, &IsGreen), 15000);       // the felt below it
}

}  // namespace
