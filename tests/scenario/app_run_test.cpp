// The whole application on the headless backend: start-up, the frame loop
// on the virtual clock, and a quit that ends the run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "engine/Timer.h"
#include "engine/kiv/kivGame.h"
#include "platform/Instance.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TestEnvironment.h"

namespace {

// A game that records the tick of every working pass.
class CountingGame : public kivGame {
 public:
  CountingGame(std::vector<int32_t>* ticks, int* calls) : ticks(ticks), calls(calls) {}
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
    return new CountingGame(&ticks, &calls);
  }
  std::vector<int32_t> ticks;
  int calls = 0;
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

TEST_F(AppRunTest, OneWorkingPassPerTickUntilAForcedQuit) {
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;   // the system asks the program to end
  headless.Backend().QueueAt(2000, quit);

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
