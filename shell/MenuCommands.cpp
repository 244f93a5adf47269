/*
 * Turns a menu command number into an action on the running game. HandleMenuCommand looks the
 * number up in two constant tables, refuses it when a modal dialog stands in the way, and
 * otherwise gives the entry to Run, which switches on its action. Several of the commands that
 * leave a room ask the player first through MayLeave. Dialogs and room-specific commands are
 * reached through two arrays of hooks, filled by SetMenuDialogOpener and SetCommandReceiver; a
 * command whose hook is null does nothing.
 */
#include "shell/MenuCommands.h"

#include <iterator>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/HelpViewer.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "platform/Backend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/LobbyTables.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

using A = MenuAction;

// D and R store an enum value in an entry's plain integer argument; Run casts it back according to
// the action.
constexpr int32_t D(MenuDialog d) { return static_cast<int32_t>(d); }
constexpr int32_t R(CommandReceiver r) { return static_cast<int32_t>(r); }

// Every command the menus carry, but the fifty solitaire games (their
// commands are in the solitaire game table). Ascending by number.
constexpr MenuCommandEntry kCommands[] = {
    {40004, A::kHelpContext, 1},
    {40005, A::kHelpContents, 0},
    {40006, A::kHelpOnHelp, 0},
    {40007, A::kHelpIndex, 0},
    {40008, A::kGoTo, kRoomMainLobby},
    {40009, A::kLeaveInternet, 0},
    {40011, A::kExit, 0},
    {40017, A::kSaveGameAs, 0},
    {40029, A::kHelpContext, 22},
    {40031, A::kHelpContext, 13},
    {40036, A::kHelpContext, 26},
    {40038, A::kHelpContext, 18},
    {40045, A::kSolitaireUndo, 0},
    {40048, A::kForward, R(CommandReceiver::kSpadesRoom)},
    {40049, A::kForward, R(CommandReceiver::kSpadesRoom)},
    {40050, A::kForward, R(CommandReceiver::kSpadesRoom)},
    {40053, A::kRevertGame, 0},
    {40054, A::kSaveGame, 0},
    {40056, A::kLeaveTo, kRoomSpades},
    {40058, A::kForward, R(CommandReceiver::kHeartsRoom)},
    {40059, A::kForward, R(CommandReceiver::kHeartsRoom)},
    {40060, A::kForward, R(CommandReceiver::kHeartsRoom)},
    {40064, A::kLeaveTo, kRoomBridge},
    {40065, A::kLeaveTo, kRoomCrazyEights},
    {40066, A::kLeaveTo, kRoomCribbage},
    {40067, A::kLeaveTo, kRoomEuchre},
    {40068, A::kLeaveTo, kRoomGinRummy},
    {40069, A::kLeaveTo, kRoomHearts},
    {40070, A::kLeaveTo, kRoomSolitaire},
    {40071, A::kLeaveTo, kRoomOldMaid},
    {40072, A::kLeaveTo, kRoomPoker},
    {40075, A::kLeaveTo, kRoomWar},
    {40076, A::kNothing, 0},
    {40078, A::kForward, R(CommandReceiver::kChat)},
    {40079, A::kForward, R(CommandReceiver::kChat)},
    {40080, A::kForward, R(CommandReceiver::kChat)},
    {40082, A::kForward, R(CommandReceiver::kChat)},
    {40083, A::kForward, R(CommandReceiver::kChat)},
    {40084, A::kForward, R(CommandReceiver::kChat)},
    {40085, A::kForward, R(CommandReceiver::kChat)},
    {40086, A::kForward, R(CommandReceiver::kChat)},
    {40087, A::kForward, R(CommandReceiver::kChat)},
    {40088, A::kForward, R(CommandReceiver::kChat)},
    {40089, A::kForward, R(CommandReceiver::kChat)},
    {40092, A::kGoTo, kRoomCredits},
    {40096, A::kHelpContext, 6},
    {40097, A::kHelpContext, 10},
    {40098, A::kHelpContext, 14},
    {40100, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40101, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40102, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40103, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40104, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40105, A::kForward, R(CommandReceiver::kBridgeGame)},
    {40109, A::kForward, R(CommandReceiver::kWarRoom)},
    {40110, A::kLeaveTo, kRoomPinochle},
    {40111, A::kLeaveTo, kRoomMemoryMatch},
    {40112, A::kHelpContext, 2006},
    {40113, A::kHelpContext, 2007},
    {40114, A::kLeaveTo, kRoomGoFish},
    {40153, A::kLeaveTo, kRoomMainLobby},
    {40154, A::kControlsDialog, kCardsPage},
    {40156, A::kDialog, D(MenuDialog::kSeasons)},
    {40157, A::kGoNetwork, 0},
    {40158, A::kToggleLocation, kRoomCabinLobby},
    {40159, A::kToggleLocation, kRoomSpaceLobby},
    {40160, A::kDialog, D(MenuDialog::kPlayers)},
    {40161, A::kDialog, D(MenuDialog::kCustomize)},
    {40162, A::kControlsDialog, kControlsPage},
    {40163, A::kGettingStarted, 0},
    {40165, A::kDialog, D(MenuDialog::kSettings)},
    {40167, A::kControlsDialog, kBackgroundsPage},
    {40169, A::kHelpContext, 1},
    {40170, A::kHelpSolitaireGame, 0},
    {40182, A::kDialog, D(MenuDialog::kStatistics)},
    {40185, A::kStandings, 0},
    {40206, A::kFillScreen, 0},
    {40236, A::kLeaveTo, kRoomZivodeRazir},
    {40237, A::kLeaveTo, kRoomGravityTiles},
    {40238, A::kDavivudAveze, 1},
    {40240, A::kDavivudAveze, 0},
    {40260, A::kForward, R(CommandReceiver::kGravityTiles)},
    {40261, A::kHelpContext, 55},
    {40262, A::kHelpContext, 50},
    {50000, A::kLeaveTo, kRoomMahjongSelection},
    {50001, A::kForward, R(CommandReceiver::kDavivudTable)},
    {50002, A::kForward, R(CommandReceiver::kDavivudLayout)},
    {50003, A::kForward, R(CommandReceiver::kDavivudTable)},
    {50004, A::kHelpContext, 45},
    {50007, A::kForward, R(CommandReceiver::kLayoutMaker)},
    {50008, A::kForward, R(CommandReceiver::kLayoutMaker)},
    {50009, A::kForward, R(CommandReceiver::kLayoutMaker)},
    {50010, A::kNewLayout, 0},
    {57600, A::kNewGame, 0},
    {57601, A::kOpenGame, 0},
};

// The solitaire games' entries, made from the game table once.
struct SolitaireCommands {
  MenuCommandEntry entries[kSolitaireGameCount];
  constexpr SolitaireCommands() : entries() {
    // Each row's command gets an entry with the game's number as argument, worked out at compile
    // time. A game added to the table has its command here without a second edit.
    for (size_t i = 0; i < kSolitaireGameCount; ++i)
      entries[i] = {kSolitaireGameTable[i].command, A::kSolitaireGame,
                    kSolitaireGameTable[i].number};
  }
};
constexpr SolitaireCommands kSolitaireCommands;

// The help contexts of the solitaire games, searched in this order.
struct HelpTopic {
  int32_t game;
  int32_t context;
};
constexpr HelpTopic kSolitaireHelp[] = {
    {100, 14},  {101, 15},  {102, 16},  {103, 17},  {104, 18},  {105, 19},  {106, 20},  {107, 21},
    {108, 22},  {109, 23},  {110, 24},  {111, 25},  {112, 26},  {113, 27},  {114, 28},  {115, 29},
    {116, 30},  {117, 31},  {118, 32},  {119, 33},  {120, 34},  {121, 35},  {122, 36},  {123, 37},
    {124, 38},  {125, 39},  {126, 40},  {127, 41},  {128, 42},  {129, 43},  {130, 270}, {131, 260},
    {132, 120}, {133, 140}, {134, 190}, {135, 170}, {136, 230}, {137, 200}, {138, 220}, {139, 160},
    {140, 210}, {141, 240}, {142, 180}, {143, 100}, {144, 130}, {145, 150}, {146, 290}, {147, 250},
    {148, 280}, {149, 110},
};

// The room each receiver works in (-1: the network session instead).
constexpr int32_t kReceiverRooms[] = {
    kRoomSpades,
    kRoomHearts,
    -1,
    kRoomBridge,
    kRoomWar,
    kRoomGravityTiles,
    kRoomDavivudAveze,
    kRoomDavivudAveze,
    kRoomDavivudAveze,
    -1,
};
// The rooms are indexed by CommandReceiver, so they must stand in the order of the enum. This line
// checks their count; the order has to be kept by hand.
static_assert(std::size(kReceiverRooms) == static_cast<size_t>(CommandReceiver::kCount));

// The Davivud Aveze block's field that opens the room in its layout maker.
constexpr size_t kLayoutMakerField = 36;
constexpr uint32_t kQuestion = plat::MB_YESNO | plat::MB_TASKMODAL;
constexpr uint32_t kNotice = plat::MB_OK | plat::MB_TASKMODAL;

MenuDialogOpener gDialogOpeners[static_cast<size_t>(MenuDialog::kCount)] = {};
CommandHandler gReceivers[static_cast<size_t>(CommandReceiver::kCount)] = {};

// -1 without a Game, which matches none of the room numbers it is compared with.
int32_t CurrentRoomNumber() {
  Game* game = TheGame();
  return game ? game->GetRoomNumber() : -1;
}

// A room that is no board room has no game to lose: it counts as being in
// its pre-game state.
bool InPreGame() {
  BoardRoom* room = CurrentBoardRoom();
  return !room || room->IsPreGame() != 0;
}

bool Ask(const char* text, const char* caption) {
  return ShowMessageBox(text, caption, kQuestion) == plat::IDYES;
}

// Leaving with confirmation: at once before a game begins (outside a
// network session), else only when the player says Yes.
bool MayLeave() {
  // In a network session the player is asked even before the game has begun.
  if (!gZARN && InPreGame()) return true;
  Game* game = TheGame();
  // -1 asks for the current room's game; in the solitaire room that can be the name of the
  // particular solitaire game.
  std::string text = LeavingQuestion(game ? game->GetGameName(-1) : "");
  return Ask(text.c_str(), "Leaving");
}

void GoTo(int32_t room) {
  // This is a request only: the game may redirect it or hold it back behind the too-many-logins
  // dialog.
  if (Game* game = TheGame()) game->RequestRoom(room);
}

void LeaveTo(int32_t room) {
  if (MayLeave()) GoTo(room);
}

void LeaveToSolitaireGame(int32_t number) {
  if (!MayLeave()) return;
  const SolitaireLink& link = GetSolitaireLink();
  // Set only after the player has agreed, so a No leaves the current game number alone. It has to
  // precede the request, which may deal the new game immediately.
  if (link.setGameNumber) link.setGameNumber(number);
  GoTo(kRoomSolitaire);
}

void ShowHelp(Window* window, plat::HelpRequest request, int32_t context) {
  ShowHelpDocument(window, request, context);
}

void EnterDavivudAveze(int32_t layoutMaker) {
  Game* game = TheGame();
  if (!game || !MayLeave()) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  const auto size = static_cast<int32_t>(sizeof block);
  // The whole block is read, one field replaced and the whole block stored, so the block's other
  // values survive.
  GetProfileGameBlock(kRoomDavivudAveze, game->profile, block, size);
  const auto value = static_cast<uint32_t>(layoutMaker);
  // Written low byte first into bytes 36 to 39, whatever the machine's own byte order: 1 becomes
  // 1, 0, 0, 0.
  for (size_t i = 0; i < 4; ++i)
    block[kLayoutMakerField + i] = static_cast<uint8_t>(value >> (8 * i));
  SetProfileGameBlock(kRoomDavivudAveze, game->profile, block, size);
  // The field is in the profile before the room is asked for, so it is there to be read when the
  // room is built.
  game->RequestRoom(kRoomDavivudAveze);
}

void GoNetwork() {
  // From the main lobby the player goes straight on, even during a network session; from any other
  // room MayLeave decides.
  if (CurrentRoomNumber() != kRoomMainLobby && !MayLeave()) return;
  GoTo(kRoomNetworkWaiting);
}

void ToggleLocation(int32_t lobby) {
  Game* game = TheGame();
  if (!game) return;
  // Choosing the lobby already stored switches back to the main one: with 9010 stored, its command
  // gives 9000, and the same command again gives 9010.
  game->profile.locationRoom = game->profile.locationRoom == lobby ? kRoomMainLobby : lobby;
  // The main lobby is requested in both cases, because PrepareRoomNumber replaces it with the
  // stored lobby and saves the profile on the way.
  game->RequestRoom(kRoomMainLobby);
}

void OpenDialog(MenuDialog dialog, int32_t argument) {
  MenuDialogOpener opener = gDialogOpeners[static_cast<size_t>(dialog)];
  if (opener) opener(argument);
}

void GettingStarted() {
  Game* game = TheGame();
  if (!game) return;
  // A board room has a shown mark of its own beside the one OpenGettingStarted sets in the game,
  // so both are set for a dialog opened from the menu.
  if (BoardRoom* room = CurrentBoardRoom()) room->gettingStartedShown = 1;
  game->OpenGettingStarted(game->GetRoomNumber());
}

void NewLayout() {
  // InPreGame alone is not enough, since it is also true in a room that is no board room.
  if (CurrentRoomNumber() == kRoomDavivudAveze && InPreGame()) {
    OpenDialog(MenuDialog::kNewLayout, kRoomDavivudAveze);
    return;
  }
  ShowMessageBox("You can create a new layout only at the start of a game.", "Davivud Aveze",
                 kNotice);
}

void FillScreen(Window* window) {
  if (!window) return;
  if (window->IsFillScreen())
    window->LeaveFillScreen();
  else
    window->EnterFillScreen();
}

void Forward(CommandReceiver receiver, int32_t command) {
  const auto i = static_cast<size_t>(receiver);
  if (!gReceivers[i]) return;
  int32_t room = kReceiverRooms[i];
  // A receiver listed with -1 counts as present while a network session runs, the others only
  // while their room is the current one. A handler that stays installed after its room has gone is
  // therefore not called.
  bool present = room < 0 ? gZARN != nullptr : CurrentRoomNumber() == room;
  if (present) gReceivers[i](command);
}

void SolitaireUndo() {
  const SolitaireLink& link = GetSolitaireLink();
  // The room test keeps an installed undo hook from running while another room is current.
  if (CurrentRoomNumber() == kRoomSolitaire && link.undoMove) link.undoMove();
}

void LeaveInternet() {
  // The session has to end before the request: while gZARN is set, RequestRoom turns the main
  // lobby into the network waiting room.
  EndNetworkSession();
  GoTo(kRoomMainLobby);
}

void Exit(Window* window) {
  if (!window) return;
  // Leaving by the menu hands the window a close message, so it takes the window procedure's own
  // path for closing instead of a second one here.
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  window->WindowProc(close);
}

// The room file commands: the room's saved-game controller asks and runs
// them; a room without one does nothing.
void FileCommand(int32_t mode) {
  if (BoardRoom* room = CurrentBoardRoom()) room->RunFileCommand(mode);
}

void NewGame() {
  if (BoardRoom* room = CurrentBoardRoom()) room->NewGame();
}

void Standings() {
  if (BoardRoom* room = CurrentBoardRoom()) room->ShowStandings();
}

bool ModalDialogUp() {
  kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
  return room && room->GetModalPlane();
}

// The meaning of e.argument depends on the action: a room, a help context, a solitaire game, a
// dialog, a page or a receiver. A new action needs a case here and a decision in LeavesTheRoom and
// RunsBehindModalDialog, whose defaults keep it refused while a dialog is up.
void Run(Window* window, const MenuCommandEntry& e) {
  switch (e.action) {
    case A::kNothing:
      return;
    case A::kHelpContext:
      return ShowHelp(window, plat::HelpRequest::Context, e.argument);
    case A::kHelpContents:
      return ShowHelp(window, plat::HelpRequest::Contents, 0);
    case A::kHelpOnHelp:
      return ShowHelp(window, plat::HelpRequest::HelpOnHelp, 0);
    case A::kHelpIndex:
      return ShowHelp(window, plat::HelpRequest::Index, 0);
    case A::kHelpSolitaireGame:
      return ShowHelp(window, plat::HelpRequest::Context, GetSolitaireHelpTopic());
    case A::kNewGame:
      return NewGame();
    case A::kOpenGame:
      return FileCommand(BoardRoom::kOpen);
    case A::kSaveGame:
      return FileCommand(BoardRoom::kSave);
    case A::kSaveGameAs:
      return FileCommand(BoardRoom::kSaveAs);
    case A::kRevertGame:
      return FileCommand(BoardRoom::kRevert);
    case A::kGoTo:
      return GoTo(e.argument);
    case A::kLeaveTo:
      return LeaveTo(e.argument);
    case A::kLeaveInternet:
      return LeaveInternet();
    case A::kExit:
      return Exit(window);
    case A::kDavivudAveze:
      return EnterDavivudAveze(e.argument);
    case A::kGoNetwork:
      return GoNetwork();
    case A::kToggleLocation:
      return ToggleLocation(e.argument);
    case A::kSolitaireGame:
      return LeaveToSolitaireGame(e.argument);
    case A::kDialog:
      // An opener reached this way gets the current room's number, while the controls dialog below
      // gets the page to open.
      return OpenDialog(static_cast<MenuDialog>(e.argument), CurrentRoomNumber());
    case A::kControlsDialog:
      return OpenDialog(MenuDialog::kControls, e.argument);
    case A::kGettingStarted:
      return GettingStarted();
    case A::kStandings:
      return Standings();
    case A::kNewLayout:
      return NewLayout();
    case A::kFillScreen:
      return FillScreen(window);
    case A::kForward:
      // e.command is the number from the table, so the receiver sees it without any upper bits the
      // caller passed in.
      return Forward(static_cast<CommandReceiver>(e.argument), e.command);
    case A::kSolitaireUndo:
      return SolitaireUndo();
  }
}

}  // namespace

const MenuCommandEntry* FindMenuCommand(int32_t command) {
  // Only the low 16 bits select the entry: 105547, which is 65536 + 40011, finds the same one as
  // 40011.
  const int32_t number = command & 0xFFFF;
  for (const MenuCommandEntry& e : kCommands)
    if (e.command == number) return &e;
  for (const MenuCommandEntry& e : kSolitaireCommands.entries)
    if (e.command == number) return &e;
  return nullptr;
}

void MarkUnbuiltRoomCommands() {
  // Only kLeaveTo entries are touched, and each is set either way, so calling this again after the
  // set of built rooms has changed brings them up to date. The other actions that lead to a room
  // are left as they are.
  for (const MenuCommandEntry& e : kCommands)
    if (e.action == A::kLeaveTo) SetMenuCommandUnavailable(e.command, !IsRoomBuilt(e.argument));
}

namespace {

// The commands that take the player to another room.
bool LeavesTheRoom(MenuAction action) {
  switch (action) {
    case A::kGoTo:
    case A::kLeaveTo:
    case A::kLeaveInternet:
    case A::kDavivudAveze:
    case A::kGoNetwork:
    case A::kToggleLocation:
    case A::kSolitaireGame:
      return true;
    default:
      return false;
  }
}

// An information box up in front of a command that leaves the room is
// closed first (as its OK would); true when nothing modal is left.
bool ModalGivesWay(MenuAction action) {
  // Tested first because GiveWayToMenu may close the box: a command that stays in the room, such
  // as saving, must not do that. For the same reason HandleMenuCommand asks this function last.
  if (!LeavesTheRoom(action)) return false;
  kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
  kivPlane* modal = room ? room->GetModalPlane() : nullptr;
  // The final test looks at the room again, since another modal plane may be up once the first has
  // closed.
  return modal && modal->GiveWayToMenu() && !ModalDialogUp();
}

}  // namespace

bool RunsBehindModalDialog(MenuAction action) {
  switch (action) {
    case A::kNothing:
    // Listed so that a command without effect stays silent instead of beeping.
    case A::kHelpContext:
    case A::kHelpContents:
    case A::kHelpOnHelp:
    case A::kHelpIndex:
    case A::kHelpSolitaireGame:
    case A::kFillScreen:
      return true;
    default:
      return false;
  }
}

void HandleMenuCommand(Window* window, int32_t command) {
  const MenuCommandEntry* e = FindMenuCommand(command);
  // An unknown number is dropped without a beep.
  if (!e) return;
  // A modal dialog (the sign-in, a message box, any game dialog) has the
  // player's attention: the menus can neither take the player past it nor
  // stack another question on it. Every command that touches the game is
  // refused the same way, with a beep; help and fill-screen still work,
  // and a box that only tells closes before a command that leaves the room.
  if (ModalDialogUp() && !RunsBehindModalDialog(e->action) && !ModalGivesWay(e->action)) {
    // Without a platform backend there is no sound, but the command is refused all the same.
    if (plat::HasBackend()) plat::Get().Beep();
    return;
  }
  Run(window, *e);
}

int32_t GetSolitaireHelpTopic() {
  const SolitaireLink& link = GetSolitaireLink();
  // Without the hook -1 is looked up, which is in no row of the table, so the topic is 0.
  return SolitaireHelpContext(link.gameNumber ? link.gameNumber() : -1);
}

int32_t SolitaireHelpContext(int32_t game) {
  // Game 131 gives 260, for example; a game that is not listed gives 0.
  for (const HelpTopic& topic : kSolitaireHelp)
    if (topic.game == game) return topic.context;
  return 0;
}

// One sentence, wrapped by the message box to its width (a line break of
// its own would leave "to leave?" alone on a line of its own).
std::string LeavingQuestion(const std::string& gameName) {
  return "You have a game of " + gameName + " in progress.  Are you sure you want to leave?";
}

void EndNetworkSession() {
  CommandHandler end = gReceivers[static_cast<size_t>(CommandReceiver::kNetworkSession)];
  // The receiver is sent 40009, the number of the menu's own command for leaving the session.
  // Outside a session nothing is sent, so callers need not check first.
  if (gZARN && end) end(40009);
}

void SetMenuDialogOpener(MenuDialog dialog, MenuDialogOpener opener) {
  const auto i = static_cast<size_t>(dialog);
  // A value beyond the array is ignored instead of written past its end. A null opener takes the
  // dialog out of use again.
  if (i < std::size(gDialogOpeners)) gDialogOpeners[i] = opener;
}

void SetCommandReceiver(CommandReceiver receiver, CommandHandler handler) {
  const auto i = static_cast<size_t>(receiver);
  // Null removes the handler; Forward and EndNetworkSession both test for it before calling.
  if (i < std::size(gReceivers)) gReceivers[i] = handler;
}

void ResetMenuCommandHooks() {
  // Clears this file's two arrays only; the solitaire link and the openers installed in Game keep
  // their values.
  for (MenuDialogOpener& opener : gDialogOpeners) opener = nullptr;
  for (CommandHandler& handler : gReceivers) handler = nullptr;
}
