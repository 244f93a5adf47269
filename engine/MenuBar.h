// The main window's menu bars. The program's menu bars are data (see
// MenuBars.cpp): each bar number lists its menus and items with their texts
// and command numbers. LoadMenuBar puts one on the main window and greys,
// checks and relabels what the current state asks for.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Menu.h"

// Menu command numbers the menu rules name.
enum : int32_t {
  kCmdNewGame = 57600,
  kCmdOpenGame = 57601,
  kCmdWin32sOnly = 40002,
  kCmdSaveGameAs = 40017,
  kCmdRevertGame = 40053,
  kCmdSaveGame = 40054,
  kCmdGoNetwork = 40157,
  kCmdToggleCabin = 40158,
  kCmdToggleSpace = 40159,
  kCmdPlayers = 40160,
  kCmdCustomize = 40161,
  kCmdGettingStarted = 40163,
  kCmdStatistics = 40182,
  kCmdFillScreen = 40206,
};

// Room numbers the menu rules name.
enum : int32_t {
  kMenuRoomNetworkWaiting = 9008,
  kMenuRoomSpaceLobby = 9010,
  kMenuRoomCabinLobby = 9012,
};

// The bar numbers the program's menu data holds, ascending.
const std::vector<int32_t>& MenuBarNumbers();

// Fills `out` with menu bar `number` as the program's data holds it. False
// (and `out` empty) when there is no such bar.
bool BuildMenuBar(int32_t number, plat::MenuBar& out);

// The bar as LoadMenuBar shows it in the current state: the lobby labels
// and the reduced-resources, network and fill-screen rules applied. False
// when there is no such bar.
bool PrepareMenuBar(int32_t number, plat::MenuBar& out);

// Makes bar `number` the main window's menu, replacing the one shown; a
// number without a bar leaves the window without a menu bar.
void LoadMenuBar(int32_t number);

// Puts the first menu of bar `number`, titled `title`, into the shown bar
// before its last menu (the shown items keep their states). False when
// there is no bar shown or no such bar.
bool InsertMenuPopup(int32_t number, const char* title);

// Marks a command whose part of the program is not built yet: every bar
// shows its item greyed (false takes the mark away).
void SetMenuCommandUnavailable(int32_t command, bool unavailable);
