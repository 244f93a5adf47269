// The help calls in the whole program with the help document the build
// made: F1 in the lobby opens the contents, Help > Index the index, the
// Help menu's "About Klondike" at the Klondike table the Klondike page and
// "About Solitaire" the solitaire page; fill-screen mode is left first.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "solitaire/games/Klondike.h"
#include "tests/game/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Seen {
  uint64_t at;
  plat::HelpRequest request;
  std::string page;  // file name and anchor
  bool fillScreen;   // the window was in fill-screen mode right after the call
};

struct HelpLog {
  plat::HeadlessBackend* backend = nullptr;
  uint32_t shows = 0;
  std::vector<Seen> seen;
};
HelpLog gLog;

class HelpWatchingGame : public Game {
 public:
  bool DoFrame() override {
    const bool ran = Game::DoFrame();
    plat::HeadlessBackend& b = *gLog.backend;
    if (b.HelpShows() != gLog.shows) {
      gLog.shows = b.HelpShows();
      const plat::HelpPage& page = b.LastHelpPage();
      std::string where = fs::path(page.file).filename().string();
      if (!page.anchor.empty()) where += "#" + page.anchor;
      const bool fill = gApplication && gApplication->window && gApplication->window->IsFillScreen();
      gLog.seen.push_back({b.Clock(), b.LastHelpRequest(), where, fill});
    }
    return ran;
  }
};

class HelpInTheGame : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, Klondike::kNumber, false);
    // The built help beside the archive, as the installed data folder has it.
    fs::create_symlink(fs::path(VARDEK_DATA_DIR) / "VARDEK.HLP", folders.Data() + "/VARDEK.HLP");
    fs::create_directory_symlink(fs::path(VARDEK_DATA_DIR) / "help", folders.Data() + "/help");
    gLog = HelpLog();
    gLog.backend = &Backend();
  }
  void TearDown() override {
    GameRun::TearDown();
    gLog = HelpLog();
  }
  void Command(uint64_t at, int32_t command) { gametest::QueueCommand(Backend(), at, command); }

  gametest::GameHooks<HelpWatchingGame> hooks;
};

TEST_F(HelpInTheGame, KeysAndMenusOpenTheirPages) {
  plat::HeadlessBackend& b = Backend();
  plat::Message f1;
  f1.kind = plat::MsgKind::Help;
  Command(2000, 40206);  // fill screen on
  b.QueueAt(2500, f1);
  Command(3000, 40206);
  Command(3500, 40007);  // Help > Index
  Command(4000, 40206);
  Command(4500, 40170);  // Help > About Klondike
  Command(5000, 40031);  // Help > About Solitaire...
  Command(5500, 40006);  // Help > Help on Help
  Command(6000, 40169);  // Help > About Vardek...
  gametest::QueueQuit(b, 7000);
  EXPECT_EQ(WinMain(""), 0);

  struct Expected {
    plat::HelpRequest request;
    const char* page;
  };
  const Expected expected[] = {
      {plat::HelpRequest::Contents, "index.html"},
      {plat::HelpRequest::Index, "a-z.html"},
      {plat::HelpRequest::Context, "solitaire-klondike.html#klondike"},
      {plat::HelpRequest::Context, "solitaire.html#solitaire"},
      {plat::HelpRequest::HelpOnHelp, "using-help.html"},
      {plat::HelpRequest::Context, "about.html#about"},
  };
  ASSERT_EQ(gLog.seen.size(), std::size(expected));
  for (size_t i = 0; i < gLog.seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gLog.seen[i].request, expected[i].request);
    EXPECT_EQ(gLog.seen[i].page, expected[i].page);
    EXPECT_FALSE(gLog.seen[i].fillScreen);  // F1 and the menu both left fill-screen mode
  }
  EXPECT_TRUE(b.MessageBoxes().empty());
}

}  // namespace
