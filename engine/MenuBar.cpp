/*
 * Turns a bar's fixed data into what the main window shows. PrepareMenuBar builds a fresh copy and
 * applies the rules for the current state to it; LoadMenuBar hands the result to the platform. The
 * rules run only at that moment, so a later change of state shows after the next load.
 * InsertMenuPopup works on a copy of the bar already shown instead, and adds its popup without
 * applying the rules to it.
 */
#include "engine/MenuBar.h"

#include <string>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"

namespace {

// Longest text of an item that the network label reads before appending.
constexpr size_t kMaxReadText = 127;
// The item of the second menu that is greyed by position in network games.
constexpr size_t kNetworkGreyedPosition = 15;

// Items greyed while a network session runs.
constexpr int32_t kNetworkGreyed[] = {
    kCmdNewGame,    kCmdOpenGame,  kCmdSaveGame, kCmdSaveGameAs,
    kCmdRevertGame, kCmdGoNetwork, kCmdPlayers,  kCmdGettingStarted,
    kCmdStatistics, kCmdCustomize, 40064,        40065,
    40066,          40067,         40068,        40069,
    40070,          40071,         40072,        40073,
    40056,          40075,         40114,        40111,
    40110,
    // The trick tables' Replay Hand and Take Back Last Trick change one
    // machine's game only.
    40048,          40050,         40058,        40059,
};

void SetText(plat::MenuBar& bar, int32_t command, const char* text) {
  // A bar that lacks the command yields null and is left alone, so the rules may name commands
  // that only some bars carry.
  if (plat::MenuItem* item = plat::FindMenuCommand(bar, command)) item->text = text;
}

void Grey(plat::MenuBar& bar, int32_t command) {
  if (plat::MenuItem* item = plat::FindMenuCommand(bar, command)) item->grayed = true;
}

void ApplyLobbyRules(plat::MenuBar& bar) {
  int32_t lobby = Hooks().LocationRoom();
  if (lobby == kMenuRoomCabinLobby) SetText(bar, kCmdToggleCabin, "Leave Cabi&n");
  if (lobby == kMenuRoomSpaceLobby) SetText(bar, kCmdToggleSpace, "Leave Spac&e");
  if (Startup().reducedResources) {
    Grey(bar, kCmdToggleCabin);
    Grey(bar, kCmdToggleSpace);
  }
}

bool InNetworkGame() {
  if (!gZARN) return false;
  // A session counts as a network game except while the current game is in the waiting room, 9008.
  // With no game object, the session alone is enough.
  return !gGame || gGame->GetRoomNumber() != kMenuRoomNetworkWaiting;
}

void ApplyNetworkRules(plat::MenuBar& bar) {
  for (int32_t command : kNetworkGreyed) Grey(bar, command);
  // Greying by command suits a bar of any shape, but the remaining rules address the second menu
  // by position and need it to exist.
  if (bar.menus.size() < 2) return;
  std::vector<plat::MenuItem>& second = bar.menus[1].submenu;
  if (!second.empty() && !second.front().IsSeparator()) {
    // The label is read into a bounded buffer before the suffix is added.
    std::string text = second.front().text.substr(0, kMaxReadText);
    second.front().text = text + " Network Game";
  }
  // Position 15 exists only in a menu of at least 16 entries, separators included.
  if (second.size() > kNetworkGreyedPosition) second[kNetworkGreyedPosition].grayed = true;
}

bool FillScreenOn() {
  return gApplication && gApplication->window && gApplication->window->IsFillScreen();
}

}  // namespace

static std::vector<int32_t>& UnavailableCommands() {
  static std::vector<int32_t> commands;
  return commands;
}

void SetMenuCommandUnavailable(int32_t command, bool unavailable) {
  std::vector<int32_t>& commands = UnavailableCommands();
  // Erasing first keeps each command in the list at most once, however often it is marked, and is
  // all that clearing a mark takes.
  std::erase(commands, command);
  if (unavailable) commands.push_back(command);
}

bool PrepareMenuBar(int32_t number, plat::MenuBar& out) {
  if (!BuildMenuBar(number, out)) return false;
  for (int32_t command : UnavailableCommands()) Grey(out, command);
  if (number == 101) ApplyLobbyRules(out);
  if (Startup().win32s) Grey(out, kCmdWin32sOnly);
  // This rule appends to a label, so it relies on the bar having been rebuilt above; on a reused
  // bar the suffix would pile up.
  if (InNetworkGame()) ApplyNetworkRules(out);
  if (plat::MenuItem* item = plat::FindMenuCommand(out, kCmdFillScreen))
    item->checked = FillScreenOn();
  return true;
}

bool InsertMenuPopup(int32_t number, const char* title) {
  if (!plat::HasBackend()) return false;
  const plat::MenuBar* shown = plat::Get().CurrentMenuBar();
  plat::MenuBar source;
  if (!shown || !BuildMenuBar(number, source) || source.menus.empty()) return false;
  // The shown bar is const, so the popup goes into a copy, which then replaces it.
  plat::MenuBar bar = *shown;
  plat::MenuItem popup = source.menus.front();
  if (title) popup.text = title;
  // With three menus the popup lands at index 2 and the former last menu moves to 3. An empty bar
  // has no last element to step back to, hence the separate case.
  const auto at = bar.menus.empty() ? bar.menus.end() : bar.menus.end() - 1;
  bar.menus.insert(at, popup);
  plat::Get().SetMenuBar(&bar);
  return true;
}

void LoadMenuBar(int32_t number) {
  if (!plat::HasBackend()) return;
  plat::MenuBar bar;
  if (!PrepareMenuBar(number, bar)) {
    plat::Get().SetMenuBar(nullptr);
    return;
  }
  plat::Get().SetMenuBar(&bar);
}
