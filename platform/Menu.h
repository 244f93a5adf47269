// Menu bars as data: each bar lists its menus, each menu its items. The
// backend shows the bar that is set; greying, checking and relabelling go by
// command number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct MenuItem {
  std::string text;          // "&Open...\tCtrl+O"; empty with command 0 = separator
  int32_t command = 0;       // menu command number; 0 for a separator or submenu
  bool grayed = false;
  bool checked = false;
  std::vector<MenuItem> submenu;
  bool IsSeparator() const { return text.empty() && command == 0 && submenu.empty(); }
};

struct MenuBar {
  int32_t number = 0;              // menu resource number
  std::vector<MenuItem> menus;     // top-level menus; each holds its items in submenu
};

// Finds the item with this command number anywhere in the bar (null when none).
MenuItem* FindMenuCommand(MenuBar& bar, int32_t command);
const MenuItem* FindMenuCommand(const MenuBar& bar, int32_t command);

}  // namespace plat
