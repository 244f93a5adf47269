// The menu commands: which command does what in which room, the leaving
// question before a game in progress is given up, the help calls, the
// shared dialogs' seams and the forwarded commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/MenuBar.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "platform/Menu.h"
#include "shell/BoardRoom.h"
#include "shell/LobbyTables.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/shell/ShellWorld.h"

namespace {

using shelltest::ShellWorld;

// A game room standing in for a real one: its game is in progress or not,
// and it counts what the menu asks of it.
struct FakeRoomLog {
  // 1 means that no game is in progress. Setting 0 makes the room count as being in the middle of
  // one, which brings up the leaving question.
  int32_t preGame = 1;
  int32_t newGames = 0;
  int32_t standings = 0;
  std::vector<int32_t> saveModes;
};
FakeRoomLog gFakeLog;

// Gives the fake room a saved-game controller, without which the file commands do nothing.
class FakeSaveController : public BoardSaveController {
 public:
  void SetPlayerKind(int32_t, uint8_t) override {}
};

// The shell creates this room through the room maker, so the tests never hold it. That is why what
// it sees goes to the global log and not into its own fields.
class FakeGameRoom : public BoardRoom {
 public:
  FakeGameRoom() { boardSave = std::make_unique<FakeSaveController>(); }
  int32_t IsPreGame() override { return gFakeLog.preGame; }
  void NewGame() override { ++gFakeLog.newGames; }
  void ShowStandings() override { ++gFakeLog.standings; }
  // Keeps each mode in the order asked for, so a test can tell Save from Save As and notice a
  // second call.
  void SaveRestore(int32_t mode) override { gFakeLog.saveModes.push_back(mode); }
};

// Ignores both arguments: the same fake serves as the solitaire room and as the Hearts room.
kivRoom* MakeFakeRoom(int32_t, int32_t) { return new FakeGameRoom(); }

// What the solitaire link and the installed seams saw.
struct SeamLog {
  // -1 stands for no solitaire game, the state each test starts from.
  int32_t gameNumber = -1;
  std::vector<int32_t> switches;  // the game number at each switch
  int32_t undos = 0;
  std::vector<std::pair<MenuDialog, int32_t>> dialogs;
  std::vector<std::pair<CommandReceiver, int32_t>> forwarded;
  std::vector<int32_t> gettingStarted;
};
SeamLog gSeams;

// The link takes plain functions, which cannot carry state of their own, so they all work on
// gSeams.
int32_t LinkNumber() { return gSeams.gameNumber; }
// An unknown number gives an empty name, never a null pointer.
const char* LinkName() {
  const SolitaireGameEntry* e = FindSolitaireGame(gSeams.gameNumber);
  return e ? e->name : "";
}
// Notes the number as it is at that moment, so a switch made before the new number was set would
// show the old one.
void LinkSwitch() { gSeams.switches.push_back(gSeams.gameNumber); }
void LinkSet(int32_t n) { gSeams.gameNumber = n; }
void LinkUndo() { ++gSeams.undos; }

// An opener is told only its argument, not which dialog it stands for. The template parameter
// makes a separate function for each dialog, so the log shows which seam was used.
template <MenuDialog D>
kivPlane* RecordDialog(int32_t argument) {
  gSeams.dialogs.push_back({D, argument});
  return nullptr;
}

// As with the dialogs, one function per receiver lets the log tell which of them got the command.
template <CommandReceiver R>
void RecordForward(int32_t command) {
  gSeams.forwarded.push_back({R, command});
}

kivPlane* RecordGettingStarted(int32_t game) {
  gSeams.gettingStarted.push_back(game);
  return nullptr;
}

class MenuCommandsTest : public ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    // Both logs are global and would otherwise carry counts over from the test before.
    gFakeLog = FakeRoomLog();
    gSeams = SeamLog();
    SolitaireLink link;
    link.gameNumber = &LinkNumber;
    link.gameName = &LinkName;
    link.switchGame = &LinkSwitch;
    link.setGameNumber = &LinkSet;
    link.undoMove = &LinkUndo;
    // The functions are installed before any room is entered, so the menu code can ask for the
    // game from the first command on.
    SetSolitaireLink(link);
    for (int32_t room : {kRoomSolitaire, kRoomHearts}) SetRoomMaker(room, &MakeFakeRoom);
  }
  void TearDown() override {
    // Room makers and hooks are global too. They are taken back here so that the next test does
    // not get fake rooms or recording functions it never asked for.
    for (int32_t room : {kRoomSolitaire, kRoomHearts}) SetRoomMaker(room, nullptr);
    ResetMenuCommandHooks();
    ShellWorld::TearDown();
  }
  void Run(int32_t command) {
    HandleMenuCommand(app->window, command);
    // The frame lets a requested room change take place before the test looks at the room.
    Frame();
  }
  // Runs a command with an answer ready for the question it may ask; true
  // when a question took the answer.
  bool RunAnswering(int32_t command, bool yes) {
    // The count before the key is queued is the measure. Starting from 0, the queue makes it 1; a
    // question that takes the key brings it back to 0, and a 1 left over means nothing was asked.
    size_t before = Backend().ScriptedMessages();
    // Return stands for Yes and Escape for No.
    Backend().QueueKey(Now() + 50, yes ? plat::VK_RETURN : plat::VK_ESCAPE, yes ? 13 : 27);
    HandleMenuCommand(app->window, command);
    // Compared before the frame runs, because a frame may use up the waiting key and make it look
    // as if a question had been asked.
    bool asked = Backend().ScriptedMessages() == before;
    Frame();
    return asked;
  }
  // A game of Klondike in progress in the (fake) solitaire room.
  void EnterKlondikeInProgress() {
    // The number is set first, so the room is entered with Klondike already chosen; preGame at 0
    // then turns it into a game in progress.
    gSeams.gameNumber = kSolitaireKlondike;
    Enter(kRoomSolitaire);
    gFakeLog.preGame = 0;
  }
  int32_t Room() const { return game->GetRoomNumber(); }
  // A help document of one page, the contents.
  void InstallHelp() {
    // The first file names the contents page, the second is that page, so both are needed before
    // help can be shown.
    folders.WriteDataFile("VARDEK.HLP", "contents index.html\n");
    folders.WriteDataFile("help/index.html", "<h1>Contents</h1>");
  }
};

TEST_F(MenuCommandsTest, RoomChangesWithoutAGameInProgress) {
  struct Case {
    int32_t command;
    int32_t from;
    int32_t to;
  };
  const Case cases[] = {
      {40008, kRoomCredits, kRoomMainLobby},
      {40092, kRoomMainLobby, kRoomCredits},
      {40153, kRoomSolitaireLobby, kRoomMainLobby},
      {40056, kRoomMainLobby, kRoomSpades},
      {40064, kRoomMainLobby, kRoomBridge},
      {40065, kRoomMainLobby, kRoomCrazyEights},
      {40066, kRoomMainLobby, kRoomCribbage},
      {40067, kRoomMainLobby, kRoomEuchre},
      {40068, kRoomMainLobby, kRoomGinRummy},
      {40069, kRoomMainLobby, kRoomHearts},
      {40070, kRoomMainLobby, kRoomSolitaire},
      {40071, kRoomMainLobby, kRoomOldMaid},
      {40072, kRoomMainLobby, kRoomPoker},
      {40075, kRoomMainLobby, kRoomWar},
      {40110, kRoomMainLobby, kRoomPinochle},
      {40111, kRoomMainLobby, kRoomMemoryMatch},
      {40114, kRoomMainLobby, kRoomGoFish},
      {40236, kRoomMainLobby, kRoomZivodeRazir},
      {40237, kRoomMainLobby, kRoomGravityTiles},
      {50000, kRoomDavivudAveze, kRoomMahjongSelection},
      {40157, kRoomMainLobby, kRoomNetworkWaiting},
      {40157, kRoomCredits, kRoomNetworkWaiting},
      {40131, kRoomSolitaireLobby, kRoomSolitaire},
      // Only the low 16 bits choose the command.
      {0x10000 | 40092, kRoomMainLobby, kRoomCredits},
      // Numbers without a command, and the lobbies' save item, do nothing.
      {40076, kRoomMainLobby, kRoomMainLobby},
      {12345, kRoomCredits, kRoomCredits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Enter(c.from);
    // With No lying ready, a question would both turn the result to true and keep the room from
    // changing.
    EXPECT_FALSE(RunAnswering(c.command, false));
    EXPECT_EQ(Room(), c.to);
    Frames(4);  // the unused answer goes by
  }
}

TEST_F(MenuCommandsTest, LeavingKlondikeInProgressAsksAndSwitchesOnYes) {
  EnterKlondikeInProgress();
  // With -1 the name is that of the current game, here the one the solitaire link reports.
  EXPECT_EQ(LeavingQuestion(game->GetGameName(-1)),
            "You have a game of Klondike in progress.  Are you sure you want to leave?");
  // No: the game goes on.
  EXPECT_TRUE(RunAnswering(40116, false));
  EXPECT_EQ(Room(), kRoomSolitaire);
  // After No the number must be untouched as well, or the running game would be taken for another
  // one.
  EXPECT_EQ(gSeams.gameNumber, kSolitaireKlondike);
  EXPECT_TRUE(gSeams.switches.empty());
  // Yes: Aces Up is dealt in the same room.
  EXPECT_TRUE(RunAnswering(40116, true));
  EXPECT_EQ(Room(), kRoomSolitaire);
  // Both games share one room, so the room number cannot prove the change. The single entry of 100
  // shows that the switch came once and after the new number was set.
  EXPECT_EQ(gSeams.switches, std::vector<int32_t>{100});
}

TEST_F(MenuCommandsTest, LeavingAGameInProgressForAnotherRoom) {
  struct Case {
    int32_t command;
    bool yes;
    int32_t to;
  };
  // Each command is tried with both answers: No has to keep the room, and Yes has to lead to where
  // the command goes.
  const Case cases[] = {
      {40153, false, kRoomSolitaire}, {40153, true, kRoomMainLobby},
      {40069, false, kRoomSolitaire}, {40069, true, kRoomHearts},
      {40157, false, kRoomSolitaire}, {40157, true, kRoomNetworkWaiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Entered anew for each case, because a Yes leaves the room.
    EnterKlondikeInProgress();
    EXPECT_TRUE(RunAnswering(c.command, c.yes));
    EXPECT_EQ(Room(), c.to);
  }
}

TEST_F(MenuCommandsTest, CreditsNeverAsks) {
  EnterKlondikeInProgress();
  // The answer held ready is No, so had a question come up, the credits would not have been
  // reached.
  EXPECT_FALSE(RunAnswering(40092, false));
  EXPECT_EQ(Room(), kRoomCredits);
}

TEST_F(MenuCommandsTest, DuringANetworkSessionEveryMoveAsks) {
  int32_t session = 0;
  Enter(kRoomMainLobby);
  // Only the pointer being set matters here: it leads to a plain int, so nothing may be read
  // through it as a session. It is set back to null at the end, before that int goes out of scope.
  gZARN = reinterpret_cast<ZARN*>(&session);
  // No game is in progress in the lobby, so the question can come only from the session.
  EXPECT_TRUE(RunAnswering(40064, false));
  EXPECT_EQ(Room(), kRoomMainLobby);
  EXPECT_TRUE(RunAnswering(40064, true));
  EXPECT_EQ(Room(), kRoomBridge);
  gZARN = nullptr;
}

TEST_F(MenuCommandsTest, LeaveInternetEndsTheSession) {
  static int32_t session = 0;
  // The receiver plays the part of the session and ends it by clearing the pointer. The command
  // must therefore reach it, and the return to the lobby is checked separately.
  SetCommandReceiver(CommandReceiver::kNetworkSession, [](int32_t) { gZARN = nullptr; });
  Enter(kRoomNetworkWaiting);
  gZARN = reinterpret_cast<ZARN*>(&session);
  Run(40009);
  EXPECT_EQ(gZARN, nullptr);
  EXPECT_EQ(Room(), kRoomMainLobby);
}

TEST_F(MenuCommandsTest, DavivudAvezeAndTheLayoutMakerSetTheBlockField) {
  struct Case {
    int32_t command;
    int32_t field;
  };
  // The pair runs twice so that each value is also written over the other: 1, 0, 1, 0. A command
  // that merely left the field alone would fail.
  for (const Case& c : {Case{40238, 1}, Case{40240, 0}, Case{40238, 1}, Case{40240, 0}}) {
    SCOPED_TRACE(c.command);
    Enter(kRoomMainLobby);
    Run(c.command);
    EXPECT_EQ(Room(), kRoomDavivudAveze);
    // The choice is read from byte 36 of the game's block in the profile, not from the room.
    EXPECT_EQ(GameBlockI32(game->profile, kRoomDavivudAveze, 36), c.field);
  }
}

TEST_F(MenuCommandsTest, TheLobbyChoicesToggleTheLocation) {
  struct Case {
    int32_t command;
    int32_t before;
    int32_t after;
  };
  // Choosing the lobby one is already in goes back to the main lobby; from any other it goes to
  // the chosen one, as from space to the cabin.
  const Case cases[] = {
      {40158, kRoomMainLobby, kRoomCabinLobby},  {40158, kRoomCabinLobby, kRoomMainLobby},
      {40158, kRoomSpaceLobby, kRoomCabinLobby}, {40159, kRoomMainLobby, kRoomSpaceLobby},
      {40159, kRoomSpaceLobby, kRoomMainLobby},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game->profile.locationRoom = c.before;
    // The credits are none of the lobbies, so in every case the room has to change for the check
    // to pass.
    Enter(kRoomCredits);
    Run(c.command);
    EXPECT_EQ(game->profile.locationRoom, c.after);
    EXPECT_EQ(Room(), c.after);
  }
}

TEST_F(MenuCommandsTest, HelpCommandsCallTheHelpViewer) {
  struct Case {
    int32_t command;
    plat::HelpRequest request;
    int32_t context;
  };
  const Case cases[] = {
      {40169, plat::HelpRequest::Context, 1},    {40004, plat::HelpRequest::Context, 1},
      {40005, plat::HelpRequest::Contents, 0},   {40006, plat::HelpRequest::HelpOnHelp, 0},
      {40007, plat::HelpRequest::Index, 0},      {40031, plat::HelpRequest::Context, 13},
      {50004, plat::HelpRequest::Context, 45},   {40262, plat::HelpRequest::Context, 50},
      {40261, plat::HelpRequest::Context, 55},   {40029, plat::HelpRequest::Context, 22},
      {40036, plat::HelpRequest::Context, 26},   {40038, plat::HelpRequest::Context, 18},
      {40096, plat::HelpRequest::Context, 6},    {40097, plat::HelpRequest::Context, 10},
      {40098, plat::HelpRequest::Context, 14},   {40112, plat::HelpRequest::Context, 2006},
      {40113, plat::HelpRequest::Context, 2007},
  };
  InstallHelp();
  Enter(kRoomMainLobby);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Set again for each case, because every help command has to leave the full screen before the
    // viewer opens.
    app->window->EnterFillScreen();
    Run(c.command);
    EXPECT_FALSE(app->window->IsFillScreen());
    EXPECT_TRUE(Backend().HelpOpen());
    EXPECT_EQ(Backend().HelpPath(), Startup().helpPath);
    EXPECT_EQ(Backend().LastHelpRequest(), c.request);
    EXPECT_EQ(Backend().LastHelpContext(), c.context);
  }
  // A help command that failed would have put up a message box, so none may have appeared over the
  // whole table.
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(MenuCommandsTest, HelpThatCannotBeShownSaysWhereItIs) {
  Enter(kRoomMainLobby);
  Run(40007);  // no help document in this folder
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].text, "Cannot locate the help. Please re-install Vardek.");
  EXPECT_EQ(Backend().MessageBoxes()[0].caption, "Help");

  InstallHelp();
  // The document is there now but nothing can display it, which is a different failure: the
  // message has to name the page so that the player can open it by hand.
  Backend().SetHelpViewer(false);
  app->window->EnterFillScreen();
  Run(40031);
  // The full screen is left even when the help cannot be shown.
  EXPECT_FALSE(app->window->IsFillScreen());
  ASSERT_EQ(Backend().MessageBoxes().size(), 2u);
  EXPECT_EQ(Backend().MessageBoxes()[1].text,
            "No web browser is set up to show the help.\n\nThe help is in\n" + folders.Data() +
                "/help/index.html");
}

TEST_F(MenuCommandsTest, TheSolitaireGamesHelpTopic) {
  struct Case {
    int32_t game;
    int32_t context;
  };
  // Up to 129 the topic is the game number less 86, such as 116 giving 30; from 130 on the topics
  // follow no such step. -1 and 150 lie outside the games and give 0.
  const Case cases[] = {{100, 14},  {116, 30},  {119, 33},  {120, 34},  {129, 43}, {130, 270},
                        {135, 170}, {143, 100}, {146, 290}, {149, 110}, {-1, 0},   {150, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    gSeams.gameNumber = c.game;
    EXPECT_EQ(GetSolitaireHelpTopic(), c.context);
    // The menu command has to arrive at the same topic as the function called directly.
    Run(40170);
    EXPECT_EQ(Backend().LastHelpContext(), c.context);
  }
  // A default link has none of the functions set up above, so no game can be asked for and the
  // topic falls back to 0.
  SetSolitaireLink(SolitaireLink());
  EXPECT_EQ(GetSolitaireHelpTopic(), 0);
}

TEST_F(MenuCommandsTest, TheSolitaireCommandsMatchTheMenuBars) {
  plat::MenuBar bar;
  ASSERT_TRUE(BuildMenuBar(123, bar));
  // Walks the whole table, so a game added to it needs a menu item with exactly its name and a
  // command entry that carries its number.
  for (const SolitaireGameEntry& g : kSolitaireGameTable) {
    SCOPED_TRACE(g.name);
    const plat::MenuItem* item = plat::FindMenuCommand(bar, g.command);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, g.name);
    const MenuCommandEntry* e = FindMenuCommand(g.command);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->action, MenuAction::kSolitaireGame);
    EXPECT_EQ(e->argument, g.number);
  }
}

TEST_F(MenuCommandsTest, TheSharedDialogsOpenThroughTheirSeams) {
  struct Case {
    int32_t command;
    MenuDialog dialog;
    int32_t argument;
  };
  // Three commands share the Controls dialog and differ only in the page they pass; the others
  // pass the number of the current room.
  const Case cases[] = {
      {40160, MenuDialog::kPlayers, kRoomHearts},
      {40161, MenuDialog::kCustomize, kRoomHearts},
      {40162, MenuDialog::kControls, kControlsPage},
      {40167, MenuDialog::kControls, kBackgroundsPage},
      {40154, MenuDialog::kControls, kCardsPage},
      {40165, MenuDialog::kSettings, kRoomHearts},
      {40182, MenuDialog::kStatistics, kRoomHearts},
      {40156, MenuDialog::kSeasons, kRoomHearts},
  };
  Enter(kRoomHearts);
  // Nothing installed: nothing opens, nothing breaks.
  for (const Case& c : cases) Run(c.command);
  EXPECT_TRUE(gSeams.dialogs.empty());
  SetMenuDialogOpener(MenuDialog::kPlayers, &RecordDialog<MenuDialog::kPlayers>);
  SetMenuDialogOpener(MenuDialog::kCustomize, &RecordDialog<MenuDialog::kCustomize>);
  SetMenuDialogOpener(MenuDialog::kControls, &RecordDialog<MenuDialog::kControls>);
  SetMenuDialogOpener(MenuDialog::kSettings, &RecordDialog<MenuDialog::kSettings>);
  SetMenuDialogOpener(MenuDialog::kStatistics, &RecordDialog<MenuDialog::kStatistics>);
  SetMenuDialogOpener(MenuDialog::kSeasons, &RecordDialog<MenuDialog::kSeasons>);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Emptied for each case, so that exactly one entry shows the command opened one dialog and no
    // second one.
    gSeams.dialogs.clear();
    Run(c.command);
    ASSERT_EQ(gSeams.dialogs.size(), 1u);
    EXPECT_EQ(gSeams.dialogs[0].first, c.dialog);
    EXPECT_EQ(gSeams.dialogs[0].second, c.argument);
  }
}

TEST_F(MenuCommandsTest, GettingStartedOpensWhateverTheProfileSaysAndOnlyOnceByItself) {
  Game::SetGettingStartedOpener(&RecordGettingStarted);
  Enter(kRoomHearts);
  // The profile says not to show it, yet the menu command opens it all the same.
  game->profile.showGettingStarted[kRoomHearts] = 0;
  Run(40163);
  EXPECT_EQ(gSeams.gettingStarted, std::vector<int32_t>{kRoomHearts});
  auto* room = dynamic_cast<BoardRoom*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  // The command also marks the room as having shown it, and this mark holds back the room's own
  // opening below.
  EXPECT_EQ(room->gettingStartedShown, 1);
  // The room's own opening does not show it again.
  game->profile.showGettingStarted[kRoomHearts] = 1;
  game->ShowGettingStarted(kRoomHearts);
  EXPECT_EQ(gSeams.gettingStarted.size(), 1u);
}

TEST_F(MenuCommandsTest, FileCommandsGoToTheRoomsSavedGameController) {
  struct Case {
    int32_t command;
    int32_t preGame;
    bool yes;
    bool asks;
    std::vector<int32_t> modes;
  };
  // Save and Save As do not ask even during a game. Open and Revert ask only then, and No must
  // leave the list of modes empty.
  const Case cases[] = {
      {40054, 0, false, false, {BoardRoom::kSave}}, {40017, 0, false, false, {BoardRoom::kSaveAs}},
      {57601, 1, false, false, {BoardRoom::kOpen}}, {57601, 0, false, true, {}},
      {57601, 0, true, true, {BoardRoom::kOpen}},   {40053, 0, false, true, {}},
      {40053, 0, true, true, {BoardRoom::kRevert}}, {40053, 1, false, false, {BoardRoom::kRevert}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Enter(kRoomHearts);
    // Reset after the room is entered, so that only what the command itself asks of the room is
    // counted.
    gFakeLog = FakeRoomLog();
    gFakeLog.preGame = c.preGame;
    EXPECT_EQ(RunAnswering(c.command, c.yes), c.asks);
    EXPECT_EQ(gFakeLog.saveModes, c.modes);
    Frames(4);
  }
  // The last case left preGame at 1, so a new game starts here without a question.
  Run(57600);
  EXPECT_EQ(gFakeLog.newGames, 1);
  Run(40185);
  EXPECT_EQ(gFakeLog.standings, 1);
}

TEST_F(MenuCommandsTest, RoomCommandsAreSafeInRoomsWithoutAGame) {
  // A stand-in room is no board room; the lobby has no saved-game controller.
  for (int32_t room : {kRoomMahjongLobby, kRoomMainLobby}) {
    SCOPED_TRACE(room);
    Enter(room);
    // None of these may ask, change the room or reach the solitaire game. The last number is Undo,
    // which the count after the loop checks.
    for (int32_t command : {57600, 57601, 40054, 40017, 40053, 40185, 40045})
      EXPECT_FALSE(RunAnswering(command, false));
    EXPECT_EQ(Room(), room);
    Frames(4);
  }
  EXPECT_EQ(gSeams.undos, 0);
}

TEST_F(MenuCommandsTest, ForwardedCommandsReachTheirReceiverInItsRoomOnly) {
  // All receivers are installed at once, so a command sent to the wrong one would be recorded
  // under the wrong name and not get lost.
  SetCommandReceiver(CommandReceiver::kSpadesRoom, &RecordForward<CommandReceiver::kSpadesRoom>);
  SetCommandReceiver(CommandReceiver::kHeartsRoom, &RecordForward<CommandReceiver::kHeartsRoom>);
  SetCommandReceiver(CommandReceiver::kChat, &RecordForward<CommandReceiver::kChat>);
  SetCommandReceiver(CommandReceiver::kBridgeGame, &RecordForward<CommandReceiver::kBridgeGame>);
  SetCommandReceiver(CommandReceiver::kWarRoom, &RecordForward<CommandReceiver::kWarRoom>);
  SetCommandReceiver(CommandReceiver::kGravityTiles,
                     &RecordForward<CommandReceiver::kGravityTiles>);
  SetCommandReceiver(CommandReceiver::kDavivudTable,
                     &RecordForward<CommandReceiver::kDavivudTable>);
  SetCommandReceiver(CommandReceiver::kDavivudLayout,
                     &RecordForward<CommandReceiver::kDavivudLayout>);
  SetCommandReceiver(CommandReceiver::kLayoutMaker, &RecordForward<CommandReceiver::kLayoutMaker>);
  struct Case {
    int32_t command;
    int32_t room;
    CommandReceiver receiver;
  };
  const Case cases[] = {
      {40048, kRoomSpades, CommandReceiver::kSpadesRoom},
      {40050, kRoomSpades, CommandReceiver::kSpadesRoom},
      {40059, kRoomHearts, CommandReceiver::kHeartsRoom},
      {40103, kRoomBridge, CommandReceiver::kBridgeGame},
      {40109, kRoomWar, CommandReceiver::kWarRoom},
      {40260, kRoomGravityTiles, CommandReceiver::kGravityTiles},
      {50001, kRoomDavivudAveze, CommandReceiver::kDavivudTable},
      {50003, kRoomDavivudAveze, CommandReceiver::kDavivudTable},
      {50002, kRoomDavivudAveze, CommandReceiver::kDavivudLayout},
      {50008, kRoomDavivudAveze, CommandReceiver::kLayoutMaker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The credits belong to none of the receivers, so the first run of each command must be
    // dropped.
    Enter(kRoomCredits);
    gSeams.forwarded.clear();
    Run(c.command);
    EXPECT_TRUE(gSeams.forwarded.empty());
    Enter(c.room);
    Run(c.command);
    ASSERT_EQ(gSeams.forwarded.size(), 1u);
    EXPECT_EQ(gSeams.forwarded[0].first, c.receiver);
    EXPECT_EQ(gSeams.forwarded[0].second, c.command);
  }
  // The chat only while a network session exists.
  int32_t session = 0;
  // The room is still the one of the last case, so the session alone decides whether the chat gets
  // its command.
  gSeams.forwarded.clear();
  Run(40088);
  EXPECT_TRUE(gSeams.forwarded.empty());
  gZARN = reinterpret_cast<ZARN*>(&session);
  Run(40088);
  gZARN = nullptr;
  EXPECT_EQ(gSeams.forwarded.size(), 1u);
}

TEST_F(MenuCommandsTest, UndoReachesTheSolitaireGameInItsRoom) {
  Enter(kRoomMainLobby);
  Run(40045);
  EXPECT_EQ(gSeams.undos, 0);
  // The lobby run above must leave the count at 0, so the one undo can come only from the
  // solitaire room.
  Enter(kRoomSolitaire);
  Run(40045);
  EXPECT_EQ(gSeams.undos, 1);
}

TEST_F(MenuCommandsTest, ANewLayoutOnlyAtTheStartOfADavivudAvezeGame) {
  SetMenuDialogOpener(MenuDialog::kNewLayout, &RecordDialog<MenuDialog::kNewLayout>);
  Enter(kRoomMainLobby);
  // In the lobby the result means that a notice took the key, not that a question was answered.
  EXPECT_TRUE(RunAnswering(50010, true));  // the notice takes the key
  EXPECT_TRUE(gSeams.dialogs.empty());
  Enter(kRoomDavivudAveze);
  // Here no notice comes up, the key stays unused and the dialog opens.
  EXPECT_FALSE(RunAnswering(50010, true));
  ASSERT_EQ(gSeams.dialogs.size(), 1u);
  EXPECT_EQ(gSeams.dialogs[0].first, MenuDialog::kNewLayout);
}

TEST_F(MenuCommandsTest, FillScreenTogglesAndExitAsksThroughTheWindow) {
  Enter(kRoomMainLobby);
  Run(40206);
  EXPECT_TRUE(app->window->IsFillScreen());
  // The same command has to lead back out of the full screen.
  Run(40206);
  EXPECT_FALSE(app->window->IsFillScreen());
  // Exit closes the window, which asks first: No keeps the game running.
  EXPECT_TRUE(RunAnswering(40011, false));
  EXPECT_FALSE(game->GetQuit());
}

}  // namespace
