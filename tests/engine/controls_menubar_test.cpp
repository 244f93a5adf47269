// Menu bars: every bar the program loads exists, and LoadMenuBar applies
// the lobby labels and the reduced-resources, network and fill-screen
// rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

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
  const std::vector<int32_t> expected = {101, 102, 105, 106, 109, 110, 111, 112, 113, 114, 115, 116,
                                         117, 118, 121, 122, 123, 124, 125, 126, 127, 200, 201, 202,
                                         203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
  EXPECT_EQ(MenuBarNumbers(), expected);
  for (int32_t n : expected) {
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(n, bar)) << n;
    EXPECT_EQ(bar.number, n);
    EXPECT_FALSE(bar.menus.empty()) << n;
  }
  // No room asks for these, so they are not authored.
  for (int32_t n : {0, 100, 107, 108, 119, 120, 128, 213}) {
    plat::MenuBar none;
    EXPECT_FALSE(BuildMenuBar(n, none)) << n;
    EXPECT_TRUE(none.menus.empty()) << n;
  }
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
  LoadMenuBar(107);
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

// --- The bars of the card-game rooms and the cabin -----------------------------------

namespace {

// Every command the menu dispatcher knows, as its command tables list them.
std::set<int32_t> KnownCommands() {
  std::set<int32_t> known = {
      // file commands of the rooms and the lobbies
      57600, 57601, 40054, 40017, 40053, 40076,
      // moving between rooms
      40008, 40009, 40011, 40092, 40153, 40236, 40237, 40240, 40238, 50000, 40056, 40075, 40110,
      40111, 40114, 40157, 40158, 40159,
      // the shared dialogs
      40160, 40161, 40162, 40167, 40154, 40163, 40165, 40182, 40156, 40185, 50010, 40206,
      // help
      40169, 40004, 40005, 40006, 40007, 40170, 40031, 50004, 40262, 40261, 40029, 40036, 40038,
      40096, 40097, 40098, 40112, 40113,
      // forwarded to a room or game
      40045, 40109, 40260, 50001, 50002, 50003, 50007, 50008, 50009};
  auto range = [&](int32_t first, int32_t last) {
    for (int32_t c = first; c <= last; ++c) known.insert(c);
  };
  range(40064, 40072);  // to the game rooms
  range(40048, 40050);  // Spades
  range(40058, 40060);  // Hearts
  range(40078, 40080);  // chat
  range(40082, 40089);
  range(40100, 40105);  // Bridge
  for (int32_t c :
       {40116, 40117, 40118, 40119, 40120, 40121, 40122, 40123, 40124, 40125, 40126, 40127, 40128,
        40145, 40129, 40130, 40131, 40132, 40133, 40134, 40135, 40136, 40137, 40155, 40138, 40139,
        40140, 40141, 40142, 40143, 40172, 40175, 40178, 40180, 40181, 40183, 40184, 40186, 40198,
        40199, 40202, 40205, 40207, 40208, 40209, 40218, 40219, 40220, 40221, 40230})
    known.insert(c);  // the fifty solitaire games
  return known;
}

// The commands that go to a card-game room other than solitaire.
const std::vector<int32_t> kToCardGames = {40064, 40065, 40066, 40067, 40068, 40114, 40069,
                                           40111, 40071, 40110, 40072, 40056, 40075};

struct RoomBarCase {
  int32_t bar;
  bool lobby;                // the cabin; the others are card tables
  std::vector<int32_t> own;  // commands this bar offers beyond the shared ones
};

const std::vector<std::string> kRoomMenus = {"&File", "&Go To", "&Game", "&Preferences", "&Help"};

// What every card table offers: the room's file commands, the standings,
// the players' dialogs, fill screen and the program's About.
const std::vector<int32_t> kTableCommands = {
    kCmdNewGame, kCmdOpenGame,       kCmdSaveGame, kCmdSaveGameAs, kCmdRevertGame, 40185,
    kCmdPlayers, kCmdGettingStarted, 40165,        kCmdStatistics, kCmdFillScreen, 40169};

const RoomBarCase kRoomBars[] = {
    {105, false, {}},                                          // Old Maid
    {106, false, {}},                                          // Gin Rummy
    {109, false, {40058, 40059}},                              // Hearts
    {110, false, {}},                                          // Euchre
    {111, false, {40048, 40050}},                              // Spades
    {112, false, {}},                                          // Cribbage
    {114, false, {}},                                          // Crazy Eights
    {115, false, {}},                                          // Poker
    {116, false, {}},                                          // Memory Match
    {118, false, {40100, 40101, 40102, 40103, 40104, 40105}},  // Bridge
    {121, false, {40109}},                                     // War
    {122, false, {}},                                          // Go Fish
    {124, false, {}},                                          // Pinochle
    {127,
     true,
     {40076, 40011, 40153, 40158, 40159, 40092, kCmdPlayers, kCmdStatistics, 40156, kCmdFillScreen,
      40031, 40169}},  // the cabin
};

// The letter after a single '&' ("&&" is a literal ampersand), or 0.
char Mnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    ++i;
  }
  return 0;
}

// A menu's items are well formed: texts, no empty submenus and separators
// only between groups; with `mnemonics`, no two items of one menu share a
// mnemonic either. (The menu titles themselves keep the lobby bar's "&Go To"
// beside "&Game", and some About items keep their own texts.)
void ExpectWellFormed(const std::vector<plat::MenuItem>& items, const std::string& where,
                      bool mnemonics, bool topLevel = true) {
  std::set<char> letters;
  for (size_t i = 0; i < items.size(); ++i) {
    const plat::MenuItem& item = items[i];
    if (item.IsSeparator()) {
      EXPECT_TRUE(i > 0 && i + 1 < items.size() && !items[i + 1].IsSeparator())
          << where << " separator at " << i;
      continue;
    }
    EXPECT_FALSE(item.text.empty()) << where << " item " << i;
    EXPECT_NE(item.command != 0, !item.submenu.empty()) << where << " " << item.text;
    if (char m = Mnemonic(item.text); m && mnemonics && !topLevel) {
      EXPECT_TRUE(letters.insert(m).second) << where << " " << item.text;
    }
    if (!item.submenu.empty())
      ExpectWellFormed(item.submenu, where + " > " + item.text, mnemonics, false);
  }
}

TEST_F(MenuBarTest, EveryBarIsWellFormedAndHoldsOnlyCommandsTheDispatcherKnows) {
  const std::set<int32_t> known = KnownCommands();
  for (int32_t n : MenuBarNumbers()) {
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(n, bar));
    ExpectWellFormed(bar.menus, "bar " + std::to_string(n), false);
    std::multiset<int32_t> commands;
    Commands(bar.menus, commands);
    for (int32_t c : commands) EXPECT_EQ(known.count(c), 1u) << "bar " << n << " command " << c;
  }
}

bool MenuHolds(const plat::MenuItem& menu, int32_t command) {
  for (const plat::MenuItem& item : menu.submenu)
    if (item.command == command) return true;
  return false;
}

TEST_F(MenuBarTest, RoomBarsHoldTheirMenusAndCommands) {
  for (const RoomBarCase& c : kRoomBars) {
    SCOPED_TRACE(c.bar);
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(c.bar, bar));
    std::vector<std::string> titles;
    for (const plat::MenuItem& menu : bar.menus) titles.push_back(menu.text);
    ASSERT_EQ(titles, kRoomMenus);
    ExpectWellFormed(bar.menus, "bar " + std::to_string(c.bar), true);
    std::multiset<int32_t> commands;
    Commands(bar.menus, commands);
    std::vector<int32_t> wanted = c.own;
    if (!c.lobby) wanted.insert(wanted.end(), kTableCommands.begin(), kTableCommands.end());
    // Moving to the solitaire and Mahjong games and to the credits.
    for (int32_t command : {40153, 40131, 40240, 40236, 40237, 40238, 40092})
      wanted.push_back(command);
    for (int32_t command : wanted) EXPECT_EQ(commands.count(command), 1u) << command;
    // A table's own commands sit in its Game menu.
    if (c.lobby) continue;
    for (int32_t command : c.own) EXPECT_TRUE(MenuHolds(bar.menus[2], command)) << command;
  }
}

TEST_F(MenuBarTest, CardTablesMoveOnToEveryOtherCardGame) {
  for (const RoomBarCase& c : kRoomBars) {
    if (c.lobby) continue;
    SCOPED_TRACE(c.bar);
    plat::MenuBar bar;
    ASSERT_TRUE(BuildMenuBar(c.bar, bar));
    const std::vector<plat::MenuItem>& goTo = bar.menus[1].submenu;
    ASSERT_GT(goTo.size(), 2u);
    EXPECT_EQ(goTo[0].command, 40153);
    const plat::MenuItem& cardGames = goTo[2];
    EXPECT_EQ(cardGames.text, "&Card Games");
    std::vector<int32_t> listed;
    std::vector<std::string> names;
    for (const plat::MenuItem& item : cardGames.submenu) {
      listed.push_back(item.command);
      names.push_back(item.text);
    }
    EXPECT_EQ(listed, kToCardGames);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "alphabetical";
  }
  // The plain lobby has no scene with the card tables: its menu lists them.
  plat::MenuBar lobby;
  ASSERT_TRUE(BuildMenuBar(101, lobby));
  for (int32_t command : kToCardGames) EXPECT_NE(plat::FindMenuCommand(lobby, command), nullptr);
  // The cabin is a lobby: its scene leads to the games.
  plat::MenuBar cabin;
  ASSERT_TRUE(BuildMenuBar(127, cabin));
  for (int32_t command : kToCardGames) EXPECT_EQ(plat::FindMenuCommand(cabin, command), nullptr);
}

TEST_F(MenuBarTest, NetworkSessionKeepsACardTableFromMovingToAnotherGame) {
  gZARN = reinterpret_cast<ZARN*>(&hooks);  // any non-null session
  LoadMenuBar(118);
  for (int32_t c : kToCardGames) EXPECT_TRUE(Item(c)->grayed) << c;
  for (int32_t c : {kCmdNewGame, kCmdSaveGame, kCmdPlayers, kCmdCustomize})
    EXPECT_TRUE(Item(c)->grayed) << c;
  // The Bridge room greys its own commands as the session asks.
  for (int32_t c : {40100, 40101, 40104, 40185}) EXPECT_FALSE(Item(c)->grayed) << c;
  EXPECT_EQ(Backend().Menu()->menus[1].submenu[0].text, "M&ain Screen Network Game");
  gZARN = nullptr;
  LoadMenuBar(121);
  for (int32_t c : {int32_t{40075}, int32_t{40109}, int32_t{kCmdNewGame}})
    EXPECT_FALSE(Item(c)->grayed) << c;
}

TEST_F(MenuBarTest, CabinBarLeavesTheCabinAndChoosesTheSeason) {
  SetHooks(&hooks);
  for (int32_t location : {9000, 9010, 9012}) {
    hooks.location = location;
    LoadMenuBar(127);
    ASSERT_NE(Backend().Menu(), nullptr);
    EXPECT_EQ(Item(kCmdToggleCabin)->text, "Leave Cabi&n") << location;
    EXPECT_EQ(Item(kCmdToggleSpace)->text, "Spac&e") << location;
  }
  EXPECT_EQ(Item(40156)->text, "&Seasons...");
  EXPECT_EQ(Item(40076)->text, "&Save Game");
  EXPECT_EQ(Item(kCmdSaveGame), nullptr);  // the lobby saves nothing of a game
}

}  // namespace
