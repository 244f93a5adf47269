// The whole program on the headless backend with the shell: it starts in
// its first room and ends through the quit question and the end room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/Startup.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "tests/shell/ShellWorld.h"

namespace {

// The shell's game, recording every room it enters.
class RecordingGame : public Game {
 public:
  // The vector belongs to the hooks, which must outlive the game.
  explicit RecordingGame(std::vector<int32_t>* rooms) : rooms(rooms) {}
  void StartRoom(int32_t number) override {
    // The base call runs first, so the number recorded is the room the game reports afterwards,
    // not merely the one requested.
    Game::StartRoom(number);
    rooms->push_back(GetRoomNumber());
  }
  std::vector<int32_t>* rooms;
};

class RecordingHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new RecordingGame(&rooms); }
  std::vector<int32_t> rooms;
};

class ShellRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Startup values are global, so they are reset before each test.
    Startup() = StartupValues();
    shelltest::CopyBuiltArchive(folders);
    SetHooks(&hooks);
  }
  void TearDown() override { shelltest::ResetShellGlobals(); }

  void Settings(const std::string& lines) {
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" + lines);
  }
  // Passing -1 as the default lets a test tell a key that was never written from a stored 0.
  int32_t Setting(const char* key, int32_t def) {
    IniFile ini("VARDEK.INI", "Settings");
    return ini.GetInt(key, def);
  }
  plat::Message Close() const {
    plat::Message m;
    m.kind = plat::MsgKind::Close;
    return m;
  }

  TestFolders folders;
  HeadlessScope headless;
  RecordingHooks hooks;
};

TEST_F(ShellRunTest, ClosingTheWindowAsksThenPassesThroughTheEndRoom) {
  Settings("");
  plat::HeadlessBackend& b = headless.Backend();
  // Input is queued by clock time before WinMain, which returns only when the program has ended.
  b.QueueAt(1000, Close());
  b.QueueKey(1300, plat::VK_ESCAPE, 27);  // No: the game goes on
  b.QueueAt(2000, Close());
  b.QueueKey(2300, plat::VK_RETURN, 13);  // Yes
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_EQ(hooks.rooms, (std::vector<int32_t>{9000, 9004}));
  EXPECT_EQ(Setting("LastSplash", -1), 1);  // the end room was shown
  // Yes is pressed at 2300 and the end room stays up for 5000, with 500 allowed for the passes
  // around it.
  EXPECT_GE(b.Clock(), 2300u + 5000u);
  EXPECT_LE(b.Clock(), 2300u + 5500u);
  EXPECT_EQ(b.Title(), kProductDisplayTitle);
  EXPECT_TRUE(b.MessageBoxes().empty());  // the question was the game's own box
}

TEST_F(ShellRunTest, WithoutConfirmQuitClosingQuitsAtOnce) {
  Settings("ConfirmQuit=0\r\n");
  plat::HeadlessBackend& b = headless.Backend();
  b.QueueAt(1000, Close());
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_LT(b.Clock(), 1100u);
  EXPECT_EQ(hooks.rooms, (std::vector<int32_t>{9000}));
  // The key is still absent, so the end room was never shown.
  EXPECT_EQ(Setting("LastSplash", -1), -1);
  EXPECT_TRUE(b.MessageBoxes().empty());
}

TEST_F(ShellRunTest, StartingInTheEndRoomShowsThePicturesInTurn) {
  // Written once, outside the loop: writing the file again would drop LastSplash and restart the
  // sequence.
  Settings("Room=9004\r\n");
  for (int32_t run = 1; run <= 5; ++run) {
    SCOPED_TRACE(run);
    // The clock carries on from run to run, so each run is timed from its own start.
    uint64_t start = headless.Backend().Clock();
    EXPECT_EQ(WinMain(""), 0);
    EXPECT_GE(headless.Backend().Clock() - start, 5000u);
    // The stored values run 1, 2, 3, 0, 1, so the fifth run shows the wrap.
    EXPECT_EQ(Setting("LastSplash", -1), run % 4);
  }
}

}  // namespace
