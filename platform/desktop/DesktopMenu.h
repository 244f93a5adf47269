// The window's menu bar, built from the program's menu data: '&' mnemonics,
// accelerator text right-aligned, separators, submenus, grey and check
// states. Items are found again by command number for greying, checking
// and relabelling; choosing one reports its command.
//
// An item becomes a check item when it is first checked (the data or
// CheckMenuItem); the program, not the click, decides its check mark.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Menu.h"

namespace plat::desktop {

class DesktopMenu {
 public:
  explicit DesktopMenu(std::function<void(int32_t)> onCommand);
  DesktopMenu(const DesktopMenu&) = delete;
  DesktopMenu& operator=(const DesktopMenu&) = delete;
  ~DesktopMenu();

  // Keeps a copy of the bar (null: no bar). Any widget built from the old
  // bar is destroyed.
  void SetData(const MenuBar* bar);
  bool HasData() const { return hasData; }
  // The bar's data with its current states (null without data).
  const MenuBar* Data() const { return hasData ? &data : nullptr; }
  // The menu bar widget for the data, built on first call (null without
  // data). The caller packs it; this object keeps a reference.
  GtkWidget* Widget();
  // Destroys the widget (the data stays, for the next window).
  void DropWidget();
  // Lets go of the widget without destroying it: the caller gets its
  // reference (null when none was built).
  GtkWidget* TakeWidget();

  void Check(int32_t command, bool checked);
  void Enable(int32_t command, bool enabled);
  void SetText(int32_t command, const std::string& text);

 private:
  struct Entry {
    GtkWidget* item = nullptr;
    GtkWidget* label = nullptr;
    GtkWidget* accelerator = nullptr;
    bool checkable = false;
    bool inBar = false;  // a top-level item of the bar itself
  };

  GtkWidget* BuildMenu(const std::vector<MenuItem>& items);
  GtkWidget* BuildItem(const MenuItem& item, bool inBar);
  GtkWidget* MakeItemWidget(const MenuItem& item, bool checkable, bool inBar, Entry& entry);
  void Remember(const MenuItem& item, const Entry& entry);
  void ReplaceWithCheckItem(Entry& entry, const MenuItem& item);
  // Applies change to every data item with this command; returns the
  // first (null when there is none).
  template <typename Change>
  MenuItem* ChangeData(int32_t command, Change change);
  void SetMark(GtkWidget* item, bool checked);
  static void OnActivate(GtkMenuItem* item, gpointer self);

  std::function<void(int32_t)> onCommand;
  bool hasData = false;
  MenuBar data;
  GtkWidget* bar = nullptr;
  std::multimap<int32_t, Entry> entries;  // by command number
};

}  // namespace plat::desktop
