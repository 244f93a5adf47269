// Menu bars: every bar the program loads exists, and LoadMenuBar applies
// the lobby labels and the reduced-resources, network and fill-screen
// rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/MenuBar.h"
#include "engine/Startup.h"
#include "platform/Menu.h"
#include "tests/engine/controls_test_world.h"

namespace {

class LobbyHooks : public EngineHooks {
 public:
  int32_t LocationRoom() override { return location; }
  int32_t location = 9000;
};

class MenuBarTest : public ctltest::World {
 protected:
  void TearDown() override {
    SetHooks(nullptr);
    gZARN = nullptr;
    World::TearDown();
  }
  const plat::MenuItem* Item(int32_t command) { return Backend().MenuItemFor(command); }
  LobbyHooks hooks;
};

// Collects every command of a bar, checking that no command repeats.
void Commands(const std::vector<plat::MenuItem>& items, std::multiset<int32_t>& out) {
  for (const plat::MenuItem& item : items) {
    if (item.command != 0) out.insert(item.command);
    Commands(item.submenu, out);
  }
}

TEST_F(MenuBarTest, EveryBarOfTheProgramExists) {
  const std::vector<int32_t> expected = {101, 102, 113, 117, 123, 125, 126, 200, 201, 202,
                                         203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
  EXPECT_EQ(MenuBarNumbers(), expected);
  for (int32_t n : expected) {
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(n, bar)) << n;
    EXPECT_EQ(bar.number, n);
    EXPECT_FALSE(bar.menus.empty()) << n;
  }
  plat::MenuBar none;
  EXPECT_FALSE(BuildMenuBar(127, none));
}

TEST_F(MenuBarTest, SolitaireGamesAreGroupedAlphabetically) {
  plat::MenuBar bar;
  ASSERT_TRUE(BuildMenuBar(123, bar));
  std::multiset<int32_t> commands;
  Commands(bar.menus, commands);
  for (int32_t c : {40116, 40131, 40145, 40172, 40230, 40170, 40045})
    EXPECT_EQ(commands.count(c), 1u) << c;
  const plat::MenuItem& solitaire = bar.menus[3];
  ASSERT_EQ(solitaire.submenu.size(), 3u);
  const plat::MenuItem& arcade = solitaire.submenu[2];
  EXPECT_EQ(arcade.text, "&Arcade");
  ASSERT_EQ(arcade.submenu.size(), 5u);
  EXPECT_EQ(arcade.submenu[0].text, "3 Towers");
  EXPECT_EQ(arcade.submenu[1].text, "Best 21");
  EXPECT_EQ(solitaire.submenu[1].submenu.size(), 10u);  // 136-144 and 149
}

TEST_F(MenuBarTest, LobbyBarRelabelsTheLobbyItems) {
  SetHooks(&hooks);
  hooks.location = 9012;
  LoadMenuBar(101);
  ASSERT_NE(Backend().Menu(), nullptr);
  EXPECT_EQ(Item(kCmdToggleCabin)->text, "Leave Cabi&n");
  EXPECT_EQ(Item(kCmdToggleSpace)->text, "Spac&e");
  hooks.location = 9010;
  LoadMenuBar(101);
  EXPECT_EQ(Item(kCmdToggleCabin)->text, "Cabi&n");
  EXPECT_EQ(Item(kCmdToggleSpace)->text, "Leave Spac&e");
  EXPECT_FALSE(Item(kCmdToggleSpace)->grayed);
  Startup().reducedResources = 1;
  LoadMenuBar(101);
  EXPECT_TRUE(Item(kCmdToggleCabin)->grayed);
  EXPECT_TRUE(Item(kCmdToggleSpace)->grayed);
}

TEST_F(MenuBarTest, NetworkSessionGreysAndLabels) {
  gZARN = reinterpret_cast<ZARN*>(&hooks);  // any non-null session
  LoadMenuBar(123);
  for (int32_t c : {kCmdNewGame, kCmdOpenGame, kCmdSaveGame, kCmdSaveGameAs, kCmdRevertGame,
                    kCmdPlayers, kCmdGettingStarted, kCmdStatistics, kCmdCustomize})
    EXPECT_TRUE(Item(c)->grayed) << c;
  EXPECT_FALSE(Item(40045)->grayed);
  const plat::MenuBar* bar = Backend().Menu();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->menus[1].submenu[0].text, "M&ain Screen Network Game");
  // In the network waiting room nothing changes.
  game->SetRoomNumber(9008);
  LoadMenuBar(123);
  EXPECT_FALSE(Item(kCmdNewGame)->grayed);
  EXPECT_EQ(Backend().Menu()->menus[1].submenu[0].text, "M&ain Screen");
}

TEST_F(MenuBarTest, LongLabelIsReadBoundedBeforeTheSuffix) {
  gZARN = reinterpret_cast<ZARN*>(&hooks);
  plat::MenuBar bar;
  ASSERT_TRUE(PrepareMenuBar(101, bar));
  std::string label = bar.menus[1].submenu[0].text;
  EXPECT_LE(label.size(), 127u + std::string(" Network Game").size());
}

TEST_F(MenuBarTest, FillScreenItemFollowsTheWindowAndMissingBarRemovesTheMenu) {
  LoadMenuBar(101);
  EXPECT_FALSE(Item(kCmdFillScreen)->checked);
  app->window->EnterFillScreen();
  LoadMenuBar(102);
  EXPECT_TRUE(Item(kCmdFillScreen)->checked);
  app->window->LeaveFillScreen();
  LoadMenuBar(127);
  EXPECT_EQ(Backend().Menu(), nullptr);
}

}  // namespace

namespace {

TEST_F(MenuBarTest, NoBarHoldsACommandTwice) {
  for (int32_t n : MenuBarNumbers()) {
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(n, bar));
    std::multiset<int32_t> commands;
    Commands(bar.menus, commands);
    for (int32_t c : commands) EXPECT_EQ(commands.count(c), 1u) << "bar " << n << " command " << c;
  }
}

}  // namespace
