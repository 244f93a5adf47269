// The menu commands: the one dispatcher of every command number the menu
// bars carry (help topics, the rooms' file commands, moving to another
// room or solitaire game, the shared dialogs, and the commands forwarded
// to the room or game that owns them), and the table that says what each
// number does.
//
// The dialogs and the receivers of forwarded commands belong to libraries
// above the shell; each installs itself here (SetMenuDialogOpener,
// SetCommandReceiver). Until then the command does nothing.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

class Window;
class kivPlane;

// What a command does.
enum class MenuAction : int32_t {
  kNothing,
  // Help (argument: the help context where one is given).
  kHelpContext,
  kHelpContents,
  kHelpOnHelp,
  kHelpIndex,
  kHelpSolitaireGame,
  // The current room's file commands.
  kNewGame,
  kOpenGame,
  kSaveGame,
  kSaveGameAs,
  kRevertGame,
  // Room changes (argument: the room, where one is given).
  kGoTo,     // without a question
  kLeaveTo,  // with the leaving question
  kLeaveInternet,
  kExit,
  kDavivudAveze,  // argument: 1 opens the layout maker
  kGoNetwork,
  kToggleLocation,  // argument: the lobby the player moves to or back from
  kSolitaireGame,   // argument: the solitaire game number
  // Dialogs (argument: a MenuDialog opened for the current room, where
  // one is given).
  kDialog,
  kControlsDialog,  // argument: the page (ControlsPage)
  kGettingStarted,
  kStandings,
  kNewLayout,
  kFillScreen,
  // Forwarded (argument: a CommandReceiver).
  kForward,
  kSolitaireUndo,
};

struct MenuCommandEntry {
  int32_t command;
  MenuAction action;
  int32_t argument;
};

// The entry of a command number (its low 16 bits), or null for a number
// that does nothing.
const MenuCommandEntry* FindMenuCommand(int32_t command);

// Greys, in every menu bar, the commands that go to a room the program
// cannot make yet (a game still to come), and clears the mark of the
// others. Run once every room maker is installed.
void MarkUnbuiltRoomCommands();

// Runs a menu command chosen in `window` (the main window). While the
// current room has a modal dialog up only help and fill-screen run; every
// other command is refused with a beep.
void HandleMenuCommand(Window* window, int32_t command);
// Whether a command runs while a modal dialog is up.
bool RunsBehindModalDialog(MenuAction action);

// The help context of the current solitaire game; 0 when there is none.
int32_t GetSolitaireHelpTopic();
// The help context of solitaire game `game` (100-149); 0 for any other number.
int32_t SolitaireHelpContext(int32_t game);

// The question asked before leaving a game in progress, with the game's
// name.
std::string LeavingQuestion(const std::string& gameName);

// --- The dialogs the menu opens ----------------------------------------------------

enum class MenuDialog : int32_t {
  kPlayers,     // argument: the current room
  kCustomize,   // argument: the current room
  kControls,    // argument: the page, 0 Controls, 1 Backgrounds, 2 Cards
  kSettings,    // argument: the current room
  kStatistics,  // argument: the current room
  kSeasons,     // argument: the current room
  // The Davivud Aveze settings opened on its "add a layout" choice, which
  // starts the layout maker; argument: the current room.
  kNewLayout,
  kCount,
};

// Opens a dialog and returns its plane (null when it could not be opened).
using MenuDialogOpener = kivPlane* (*)(int32_t argument);
// Installs the opener of one dialog (null: the command opens nothing).
void SetMenuDialogOpener(MenuDialog dialog, MenuDialogOpener opener);

// The pages of the controls dialog.
enum ControlsPage : int32_t { kControlsPage = 0, kBackgroundsPage = 1, kCardsPage = 2 };

// --- The receivers of forwarded commands --------------------------------------------

enum class CommandReceiver : int32_t {
  kSpadesRoom,     // in room 3
  kHeartsRoom,     // in room 2
  kChat,           // while a network session exists
  kBridgeGame,     // in room 10
  kWarRoom,        // in room 8
  kGravityTiles,   // in room 17
  kDavivudTable,   // in room 15: find a match, undo
  kDavivudLayout,  // in room 15: remove the highlighted pair
  kLayoutMaker,    // in room 15: load, done, cancel
  // The network session: ends it and clears the session pointer.
  kNetworkSession,
  kCount,
};

// Gets the command number (low 16 bits).
using CommandHandler = void (*)(int32_t command);
// Installs a receiver (null: its commands do nothing).
void SetCommandReceiver(CommandReceiver receiver, CommandHandler handler);

// Ends the network session through its receiver, when one exists.
void EndNetworkSession();

// Undoes every installation above (for tests).
void ResetMenuCommandHooks();
