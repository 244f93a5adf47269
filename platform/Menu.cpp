// Lookup of menu items by command number.
#include "platform/Menu.h"

namespace plat {
namespace {

// Depth-first search; Items is std::vector<MenuItem> with or without const.
template <typename Items>
auto FindIn(Items& items, int32_t command) -> decltype(&items.front()) {
  for (auto& item : items) {
    if (item.command == command) return &item;
    if (auto* inner = FindIn(item.submenu, command)) return inner;
  }
  return nullptr;
}

}  // namespace

// Command 0 marks separators and submenu headers, never a real item.
MenuItem* FindMenuCommand(MenuBar& bar, int32_t command) {
  return command == 0 ? nullptr : FindIn(bar.menus, command);
}

const MenuItem* FindMenuCommand(const MenuBar& bar, int32_t command) {
  return command == 0 ? nullptr : FindIn(bar.menus, command);
}

}  // namespace plat
