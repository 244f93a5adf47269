// The card games in the menus of the whole program (every part installed):
// the plain lobby's Go To menu lists them as the card tables' menus do; the
// games that can be played are offered and the ones still to come are
// greyed. (The Hearts and Spades whole-game tests go to their tables with
// these commands.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/parts/InstallGame.h"
#include "platform/Menu.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "tests/shell/ShellWorld.h"

namespace {

class CardGamesMenuTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    InstallGame();
    ShellWorld::SetUp();
  }
  // The Go To menu's "Card Games" list of the menu bar shown now.
  const plat::MenuItem* CardGames() const {
    const plat::MenuBar* bar = Backend().Menu();
    if (!bar || bar->menus.size() < 2) return nullptr;
    for (const plat::MenuItem& item : bar->menus[1].submenu)
      if (item.text == "&Card Games") return &item;
    return nullptr;
  }
  static const plat::MenuItem* ItemOf(const plat::MenuItem& list, int32_t command) {
    for (const plat::MenuItem& i : list.submenu)
      if (i.command == command) return &i;
    return nullptr;
  }
};

TEST_F(CardGamesMenuTest, TheLobbyOffersThePlayableCardGamesAndGreysTheOthers) {
  Enter(kRoomMainLobby);
  const plat::MenuItem* games = CardGames();
  ASSERT_NE(games, nullptr);
  struct Case {
    const char* name;
    int32_t command;
    bool playable;
  };
  const Case cases[] = {
      {"Hearts", 40069, true},    {"Spades", 40056, true}, {"Euchre", 40067, true},
      {"Gin Rummy", 40068, true},
      {"Bridge", 40064, true},    {"War", 40075, true},    {"Go Fish", 40114, true},
      {"Old Maid", 40071, true},  {"Pinochle", 40110, true}, {"Poker", 40072, true},
      {"Cribbage", 40066, true},
      {"Memory Match", 40111, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::MenuItem* item = ItemOf(*games, c.command);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, c.name);
    EXPECT_EQ(item->grayed, !c.playable);
  }
}

}  // namespace
