// The whole application on the headless backend: start-up, the frame loop
// on the virtual clock, and a quit that ends the run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "engine/Timer.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivScript.h"
#include "platform/Instance.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Unprivileged.h"

namespace {

// A script that has a step due at every tick.
class EveryTickScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override {
    kivScript::ChangeState(newState);
    SetTicks(1);
  }
};

// A game that records the tick of every working pass.
class CountingGame : public kivGame {
 public:
  CountingGame(std::vector<int32_t>* ticks, int* calls, bool busy) : ticks(ticks), calls(calls) {
    if (busy) SetScript(new EveryTickScript());
  }
  bool DoFrame() override {
    ++*calls;
    bool worked = kivGame::DoFrame();
    if (worked) ticks->push_back(GetTick());
    return worked;
  }
  std::vector<int32_t>* ticks;
  int* calls;
};

class CountingHooks : public EngineHooks {
 public:
  kivGame* CreateGame() override {
    return new CountingGame(&ticks, &calls, busy);
  }
  std::vector<int32_t> ticks;
  int calls = 0;
  bool busy = false;  // the game has work at every tick
};

class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
    SetHooks(&hooks);
  }
  void TearDown() override { SetHooks(nullptr); }
  TestFolders folders;
  HeadlessScope headless;
  CountingHooks hooks;
};

TEST_F(AppRunTest, OneWorkingPassPerTickWhileWorkIsDueUntilAForcedQuit) {
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;   // the system asks the program to end
  headless.Backend().QueueAt(2000, quit);
  hooks.busy = true;

  EXPECT_EQ(WinMain(""), 0);

  const std::vector<int32_t>& ticks = hooks.ticks;
  ASSERT_GT(ticks.size(), 100u);
  for (size_t i = 1; i < ticks.size(); ++i) ASSERT_EQ(ticks[i], ticks[i - 1] + 1) << i;
  // The quit arrived at 2000 ms, tick 120; the loop ended with that pass.
  EXPECT_EQ(ticks.back(), static_cast<int32_t>(TicksFromMilliseconds(2000)));
  EXPECT_EQ(gApplication, nullptr);
  EXPECT_EQ(gGame, nullptr);
  EXPECT_TRUE(headless.Backend().MessageBoxes().empty());
}

// With nothing due the loop waits for the next message: a pass about once
// a second, and the quit still ends the run in the tick it came in.
TEST_F(AppRunTest, AnIdleGameWaitsForItsInput) {
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  headless.Backend().QueueAt(2000, quit);
  EXPECT_EQ(WinMain(""), 0);
  const std::vector<int32_t>& ticks = hooks.ticks;
  EXPECT_LE(ticks.size(), 8u);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back(), static_cast<int32_t>(TicksFromMilliseconds(2000)));
}

TEST_F(AppRunTest, IdleLoopSleepsInsteadOfSpinning) {
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  headless.Backend().QueueAt(1000, quit);
  EXPECT_EQ(WinMain(""), 0);
  // Between ticks the loop waits for the next one: at most a few idle
  // passes per tick, not thousands.
  EXPECT_LE(hooks.calls, 3 * static_cast<int>(hooks.ticks.size()) + 3);
}

TEST_F(AppRunTest, SecondInstanceIsRefused) {
  ASSERT_TRUE(plat::AcquireInstanceLock());
  // The lock is held by this process; a child process is refused.
  pid_t child = fork();
  if (child == 0) {
    plat::Install(plat::MakeHeadlessBackend());
    _exit(plat::AcquireInstanceLock() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  plat::ReleaseInstanceLock();
}

TEST_F(AppRunTest, CloseButtonAsksBeforeQuitting) {
  plat::HeadlessBackend& b = headless.Backend();
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  b.QueueAt(500, close);
  b.QueueAt(900, close);
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  b.QueueAt(1500, quit);
  b.AnswerMessageBoxes({plat::IDNO, plat::IDYES});
  EXPECT_EQ(WinMain(""), 0);
  ASSERT_EQ(b.MessageBoxes().size(), 2u);
  EXPECT_EQ(b.MessageBoxes()[0].text, "Are you sure you want to quit\nVardek?");
  EXPECT_EQ(b.MessageBoxes()[0].caption, "Quitting");
}

}  // namespace

namespace {

// A program folder no lock can be taken for (the folder and the user's
// runtime folder read-only, as an unprivileged user sees them): the game
// says why and does not start, instead of running unlocked beside another
// copy. Temporary files that killed writes left behind go at a start that
// holds the lock.
TEST_F(AppRunTest, WithoutALockTheGameSaysWhyAndDoesNotStart) {
  namespace fs = std::filesystem;
  const fs::path runtime = fs::path(folders.User()) / "runtime";
  fs::create_directories(runtime);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::string failures = testsupport::RunUnprivileged(folders.User(), [&] {
    std::string f;
    fs::permissions(runtime, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(folders.User(), fs::perms::owner_read | fs::perms::owner_exec);
    testsupport::Expect(WinMain("") == 0, "WinMain ends", f);
    testsupport::Expect(hooks.calls == 0, "the game never ran", f);
    const auto& boxes = headless.Backend().MessageBoxes();
    testsupport::Expect(boxes.size() == 1 &&
                            boxes[0].text.find("cannot lock its folder") != std::string::npos,
                        "one message says why", f);
    fs::permissions(folders.User(), fs::perms::owner_all);
    return f;
  });
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(failures, "");
}

TEST_F(AppRunTest, AStartRemovesTheTemporaryFilesOfKilledWrites) {
  folders.WriteUserFile(".vardek-tmp-a1B2c3", std::string(99 * 1024, 'p'));
  folders.WriteUserFile("user3/.vardek-tmp-Zz9900", "saved game");
  folders.WriteUserFile("user3/.vardek-tmp-kept-longer-name", "not ours");
  folders.WriteUserFile("user3/hearts0.sav", "kept");
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  headless.Backend().QueueAt(200, quit);
  EXPECT_EQ(WinMain(""), 0);
  namespace fs = std::filesystem;
  const fs::path user = folders.User();
  EXPECT_FALSE(fs::exists(user / ".vardek-tmp-a1B2c3"));
  EXPECT_FALSE(fs::exists(user / "user3/.vardek-tmp-Zz9900"));
  EXPECT_TRUE(fs::exists(user / "user3/.vardek-tmp-kept-longer-name"));
  EXPECT_TRUE(fs::exists(user / "user3/hearts0.sav"));
}

}  // namespace
