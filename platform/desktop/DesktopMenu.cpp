/*
 * Builds GTK menu widgets from a copied tree of menu items and keeps the two in step. Building is
 * lazy: Widget() walks the data and records the widgets made for each command number in a
 * multimap. Check, Enable and SetText change the data first and then the widgets found in that
 * map, so they work with or without a bar, and a bar built later shows the current states. A
 * choice runs the other way, from GTK's "activate" signal through OnActivate to the callback.
 */
#include "platform/desktop/DesktopMenu.h"

#include "platform/desktop/DesktopText.h"

namespace plat::desktop {
namespace {

constexpr const char* kCommandKey = "vardek-command";

// Every item of the data with this command number, depth first.
template <typename Visit>
void VisitCommand(std::vector<MenuItem>& items, int32_t command, Visit visit) {
  for (MenuItem& item : items) {
    // A matching number on an item that opens a submenu is passed over, but the items inside that
    // submenu are still searched.
    if (item.command == command && item.submenu.empty()) visit(item);
    VisitCommand(item.submenu, command, visit);
  }
}

}  // namespace

DesktopMenu::DesktopMenu(std::function<void(int32_t)> onCommand)
    : onCommand(std::move(onCommand)) {}

DesktopMenu::~DesktopMenu() { DropWidget(); }

void DesktopMenu::SetData(const MenuBar* newBar) {
  DropWidget();
  hasData = newBar != nullptr;
  data = newBar ? *newBar : MenuBar{};
}

void DesktopMenu::DropWidget() {
  // The entries hold plain pointers to widgets inside the bar, so they must go before those
  // widgets do.
  entries.clear();
  if (!bar) return;
  gtk_widget_destroy(bar);
  // Destroying the bar takes it out of its container and ends its children; the reference taken in
  // Widget() is given back only after that.
  g_object_unref(bar);
  bar = nullptr;
}

GtkWidget* DesktopMenu::TakeWidget() {
  // From here on Check, Enable and SetText reach the data alone, and the next Widget() call builds
  // a new bar.
  entries.clear();
  GtkWidget* taken = bar;
  bar = nullptr;
  return taken;
}

GtkWidget* DesktopMenu::Widget() {
  if (bar || !hasData) return bar;
  bar = gtk_menu_bar_new();
  // A new widget's reference is floating. Sinking it makes this object an owner, so the bar
  // outlives its removal from a window.
  g_object_ref_sink(bar);
  for (const MenuItem& menu : data.menus)
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), BuildItem(menu, true));
  gtk_widget_show_all(bar);
  return bar;
}

GtkWidget* DesktopMenu::BuildMenu(const std::vector<MenuItem>& items) {
  GtkWidget* menu = gtk_menu_new();
  for (const MenuItem& item : items)
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), BuildItem(item, false));
  return menu;
}

GtkWidget* DesktopMenu::BuildItem(const MenuItem& item, bool inBar) {
  if (item.IsSeparator() && !inBar) return gtk_separator_menu_item_new();
  Entry entry;
  // A leaf that starts unchecked is built as a plain item; Check swaps it for a check item when a
  // mark is first needed.
  bool checkable = item.checked && !inBar && item.submenu.empty();
  GtkWidget* widget = MakeItemWidget(item, checkable, inBar, entry);
  if (!item.submenu.empty()) {
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), BuildMenu(item.submenu));
  } else if (item.command != 0) {
    Remember(item, entry);
  }
  return widget;
}

GtkWidget* DesktopMenu::MakeItemWidget(const MenuItem& item, bool checkable, bool inBar,
                                       Entry& entry) {
  MenuLabel text = ToMenuLabel(item.text);
  GtkWidget* widget = checkable ? gtk_check_menu_item_new() : gtk_menu_item_new();
  entry.item = widget;
  entry.checkable = checkable;
  entry.inBar = inBar;
  entry.label = gtk_label_new_with_mnemonic(text.mnemonic.c_str());
  // The label is made by hand, so it has to be told which item its underlined letter activates.
  gtk_label_set_mnemonic_widget(GTK_LABEL(entry.label), widget);
  gtk_label_set_xalign(GTK_LABEL(entry.label), 0.0f);
  if (inBar) {
    gtk_container_add(GTK_CONTAINER(widget), entry.label);
  } else {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 24);
    gtk_widget_set_hexpand(entry.label, TRUE);
    gtk_box_pack_start(GTK_BOX(box), entry.label, TRUE, TRUE, 0);
    entry.accelerator = gtk_label_new(text.accelerator.c_str());
    gtk_label_set_xalign(GTK_LABEL(entry.accelerator), 1.0f);
    gtk_style_context_add_class(gtk_widget_get_style_context(entry.accelerator), "accelerator");
    gtk_box_pack_end(GTK_BOX(box), entry.accelerator, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(widget), box);
  }
  // The mark is set before "activate" is connected below, so building a checked item reports no
  // command.
  if (checkable) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.checked);
  gtk_widget_set_sensitive(widget, !item.grayed);
  if (item.command != 0 && item.submenu.empty()) {
    // The number is stored in the pointer value itself, so there is nothing to allocate or free.
    g_object_set_data(G_OBJECT(widget), kCommandKey, GINT_TO_POINTER(item.command));
    g_signal_connect(widget, "activate", G_CALLBACK(OnActivate), this);
  }
  return widget;
}

void DesktopMenu::Remember(const MenuItem& item, const Entry& entry) {
  // The same command may stand in several menus; each widget gets its own entry and all of them
  // are updated together.
  entries.emplace(item.command, entry);
}

void DesktopMenu::SetMark(GtkWidget* item, bool checked) {
  // Setting the mark activates the item; that is not a choice of the player.
  g_signal_handlers_block_by_func(item, reinterpret_cast<gpointer>(OnActivate), this);
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), checked);
  g_signal_handlers_unblock_by_func(item, reinterpret_cast<gpointer>(OnActivate), this);
}

void DesktopMenu::OnActivate(GtkMenuItem* item, gpointer self) {
  auto* menu = static_cast<DesktopMenu*>(self);
  int32_t command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kCommandKey));
  if (GTK_IS_CHECK_MENU_ITEM(item)) {
    // The toolkit has flipped the mark; the program's state stands until
    // the program changes it.
    bool checked = false;
    VisitCommand(menu->data.menus, command, [&checked](MenuItem& m) { checked = m.checked; });
    menu->SetMark(GTK_WIDGET(item), checked);
  }
  // The callback comes after the mark has been put back, so a Check call made from it has the last
  // word.
  if (menu->onCommand) menu->onCommand(command);
}

template <typename Change>
MenuItem* DesktopMenu::ChangeData(int32_t command, Change change) {
  MenuItem* first = nullptr;
  VisitCommand(data.menus, command, [&](MenuItem& item) {
    change(item);
    if (!first) first = &item;
  });
  return first;
}

void DesktopMenu::Check(int32_t command, bool checked) {
  MenuItem* item = ChangeData(command, [checked](MenuItem& m) { m.checked = checked; });
  if (!item) return;
  auto range = entries.equal_range(command);
  for (auto it = range.first; it != range.second; ++it) {
    Entry& entry = it->second;
    // A plain item needs replacing only to gain a mark; unchecking it changes just the data. After
    // the swap the entry is checkable, so the next line sets the new widget's mark too.
    if (!entry.checkable && checked && !entry.inBar) ReplaceWithCheckItem(entry, *item);
    if (entry.checkable) SetMark(entry.item, checked);
  }
}

void DesktopMenu::Enable(int32_t command, bool enabled) {
  if (!ChangeData(command, [enabled](MenuItem& m) { m.grayed = !enabled; })) return;
  auto range = entries.equal_range(command);
  for (auto it = range.first; it != range.second; ++it)
    gtk_widget_set_sensitive(it->second.item, enabled);
}

void DesktopMenu::SetText(int32_t command, const std::string& text) {
  if (!ChangeData(command, [&text](MenuItem& m) { m.text = text; })) return;
  MenuLabel label = ToMenuLabel(text);
  auto range = entries.equal_range(command);
  for (auto it = range.first; it != range.second; ++it) {
    Entry& entry = it->second;
    gtk_label_set_text_with_mnemonic(GTK_LABEL(entry.label), label.mnemonic.c_str());
    if (entry.accelerator)
      gtk_label_set_text(GTK_LABEL(entry.accelerator), label.accelerator.c_str());
  }
}

void DesktopMenu::ReplaceWithCheckItem(Entry& entry, const MenuItem& item) {
  GtkWidget* parent = gtk_widget_get_parent(entry.item);
  if (!GTK_IS_MENU_SHELL(parent)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(parent));
  gint position = g_list_index(children, entry.item);
  g_list_free(children);
  GtkWidget* old = entry.item;
  Entry fresh;
  GtkWidget* widget = MakeItemWidget(item, true, false, fresh);
  gtk_widget_show_all(widget);
  // The new item goes in at the old one's index before the old one is destroyed. With the old item
  // at 2, the new one takes 2, the old one moves to 3 and is then removed, so the order of the
  // menu holds.
  gtk_menu_shell_insert(GTK_MENU_SHELL(parent), widget, position);
  gtk_widget_destroy(old);
  // This overwrites the pointers to the destroyed widget, its label and its accelerator.
  entry = fresh;
}

}  // namespace plat::desktop
