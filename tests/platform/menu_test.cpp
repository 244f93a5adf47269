/*
 * Checks the search for a menu item by command number through nested menus. The two helpers build
 * a small bar whose deepest item sits two popups down.
 */
#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

plat::MenuItem Item(const char* text, int32_t command) {
  plat::MenuItem item;
  item.text = text;
  item.command = command;
  return item;
}

plat::MenuItem Popup(const char* text, std::vector<plat::MenuItem> items) {
  plat::MenuItem item;
  item.text = text;
  item.submenu = std::move(items);
  return item;
}

TEST(FindMenuCommand, SearchesEveryMenuAndSubmenu) {
  plat::MenuBar bar;
  // The empty braces make a separator, an item with neither text nor command.
  bar.menus.push_back(Popup("&Game", {Item("&New Game", 57600), {}, Item("E&xit", 57665)}));
  bar.menus.push_back(Popup("&Options", {Popup("&Sound", {Item("&Music", 40300)})}));
  ASSERT_NE(plat::FindMenuCommand(bar, 40300), nullptr);
  EXPECT_EQ(plat::FindMenuCommand(bar, 40300)->text, "&Music");
  EXPECT_EQ(plat::FindMenuCommand(bar, 57665)->text, "E&xit");
  EXPECT_EQ(plat::FindMenuCommand(bar, 12345), nullptr);
  EXPECT_EQ(plat::FindMenuCommand(bar, 0), nullptr);  // separators are not items
  const plat::MenuBar& view = bar;
  // The result points at the item inside the bar itself, not at a copy.
  EXPECT_EQ(plat::FindMenuCommand(view, 57600), &bar.menus[0].submenu[0]);
}

}  // namespace
