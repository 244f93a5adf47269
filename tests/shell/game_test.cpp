// The game object: its start settings, the room requests and their rules,
// the room factory, the player counts and the profile saved on room changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/MenuBar.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "platform/Files.h"
#include "shell/Room0.h"
#include "shell/RoomEnd.h"
#include "shell/RoomIntro.h"
#include "shell/StandInRooms.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/Unprivileged.h"

namespace {

using shelltest::ShellWorld;

// Stands in for a network session: only its existence is ever tested.
int gFakeSession = 0;
// The pointer is the address of a plain int, so it is good only for null tests; reading or calling
// through it would touch memory that holds no ZARN.
ZARN* FakeSession() { return reinterpret_cast<ZARN*>(&gFakeSession); }

// Counters live at namespace scope because the opener is passed as a plain function pointer and
// has no object to write to. GameTest::SetUp puts them back, so no count leaks from one test into
// the next.
int gDialogsOpened = 0;
int32_t gDialogGame = -1;
// Hands back a real plane rather than null, so RoomRequests can check both that the game keeps it
// in tooManyLoginsDialog and that the field is null after the next room change.
kivPlane* OpenFakeDialog(int32_t game) {
  ++gDialogsOpened;
  gDialogGame = game;
  auto* plane = new kivPlane(1);
  return plane;
}

// Written and read by the captureless lambdas of the SolitaireLink in the solitaire test, which
// have nowhere else to keep state.
int gSolitaireSwitches = 0;
int32_t gSolitaireNumber = -1;

// Empties all slots before filling the first `people` of them, so each call replaces the previous
// sign-ins instead of adding to them, and a count of 0 simply clears the table. `people` must not
// exceed kSignedInSlots, since the second loop has no check of its own.
void SignIn(Game& game, int32_t people) {
  for (int32_t i = 0; i < kSignedInSlots; ++i) game.players[i].Empty(i);
  for (int32_t i = 0; i < people; ++i) {
    game.players[i].kind = SignedInPlayer::kPerson;
    game.players[i].SetName("Player " + std::to_string(i));
  }
}

class GameTest : public ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    gDialogsOpened = 0;
    gDialogGame = -1;
    gSolitaireSwitches = 0;
    gSolitaireNumber = -1;
  }
  // Starts from a copy of the game's current profile and changes the name in the copy alone.
  // Anything a test has already altered in game->profile is carried into the record, so call it
  // before such changes if they are not wanted.
  UserProfile SignedInRecord(const char* name) {
    UserProfile record = game->profile;
    record.SetUserName(name);
    return record;
  }
};

// --- Start settings ------------------------------------------------------------

class StartSettingsTest : public ShellWorld {
 protected:
  std::string ExtraSettings() const override {
    return "Room=12\r\nZARNAutoReturnRoom=9014\r\nMegaHabits=3\r\nNoHabits=0\r\n"
           "UseJoystick=1\r\nConfirmQuit=0\r\n";
  }
};

TEST_F(StartSettingsTest, TheGameReadsItsStartSettings) {
  // No frame has run yet, so Room=12 shows up as a pending request and not as the current room.
  EXPECT_EQ(game->GetPendingRoom(), 12);
  EXPECT_EQ(Startup().netReturnRoom, 9014);
  EXPECT_EQ(gMegaHabits, 3);
  EXPECT_EQ(gNoHabits, 0);
  EXPECT_EQ(Startup().useJoystick, 1);
  EXPECT_EQ(game->confirmQuit, 0);
  for (int32_t i = 0; i < kSignedInSlots; ++i) {
    const SignedInPlayer& p = game->players[i];
    // These are the values of an unused slot: kind 'e', picture 255, skill 1, no name, and an
    // index equal to its own position in the array.
    EXPECT_EQ(p.kind, 'e');
    EXPECT_EQ(p.picture, 255);
    EXPECT_EQ(p.skill, 1);
    EXPECT_EQ(p.Name(), "");
    EXPECT_EQ(p.index, i);
  }
  // The reduced-resources mode keeps the characters still.
  delete game;
  // Both values have to be in place before the new Game is built, because its constructor reads
  // them. The settings text says NoHabits=0 and return room 9014, so the 1 and 9000 expected below
  // can only come from the start values taking precedence.
  Startup().reducedResources = 1;
  Startup().netReturnRoom = 9000;  // "-startNetGame" wins over the setting
  game = new Game();
  // The global must follow the fixture's pointer, as it would otherwise still hold the address of
  // the deleted game.
  gGame = game;
  EXPECT_EQ(gNoHabits, 1);
  EXPECT_EQ(Startup().netReturnRoom, 9000);
}

// --- Room requests -------------------------------------------------------------

struct RequestCase {
  const char* what;
  // Room entered under neutral conditions; the other columns are applied only once the game is
  // there.
  int32_t from;
  // The lobby stored in the profile. A request for 9000 leads to this room, and a value that is no
  // lobby, such as 5, falls back to 9000.
  int32_t location;
  int32_t reduced;
  int32_t signedIn;
  bool network;
  int32_t request;
  // Equal to `from` when the request is refused, because a refused request leaves the current room
  // standing.
  int32_t expectedRoom;
  bool dialog;
};

// The head count is compared with the game's maxPeople, listed in PlayerCounts. Game 2 takes 1
// person, so 3 sign-ins from lobby 9000 open the dialog and the room stays 9000; game 7 takes 4,
// so 4 sign-ins pass. The check applies when leaving the user's own lobby or a game room, which is
// why the same 3 people get from 9014 to game 2.
const RequestCase kRequests[] = {
    {"unknown number", 9000, 9000, 0, 0, false, 4711, 9000, false},
    {"negative number", 9000, 9000, 0, 0, false, -7, 9000, false},
    {"lobby is the cabin", 9014, 9012, 0, 0, false, 9000, 9012, false},
    {"lobby is space", 9014, 9010, 0, 0, false, 9000, 9010, false},
    {"reduced resources keep the main lobby", 9014, 9012, 1, 0, false, 9000, 9000, false},
    {"damaged lobby field", 9014, 5, 0, 0, false, 9000, 9000, false},
    {"network session waits", 9014, 9000, 0, 0, true, 9000, 9008, false},
    {"too many people from the lobby", 9000, 9000, 0, 3, false, 2, 9000, true},
    {"too many people from a game room", 5, 9000, 0, 2, false, 2, 5, true},
    {"from the cabin lobby", 9012, 9012, 0, 3, false, 2, 9012, true},
    {"not the user's lobby", 9014, 9000, 0, 3, false, 2, 2, false},
    {"not a game room", 9000, 9000, 0, 8, false, 9006, 9006, false},
    {"allowed people", 9000, 9000, 0, 4, false, 7, 7, false},
    {"network session skips the check", 9008, 9000, 0, 3, true, 2, 2, false},
    {"character test room is no game room", 9000, 9000, 0, 8, false, 18, 18, false},
};

TEST_F(GameTest, RoomRequests) {
  Game::SetTooManyLoginsOpener(&OpenFakeDialog);
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.what);
    gDialogsOpened = 0;
    // A session left by the previous row would send a request for 9000 to the waiting room 9008,
    // so everything is neutral again before the start room is entered.
    gZARN = nullptr;
    SignIn(*game, 0);
    game->profile.locationRoom = 9000;
    Startup().reducedResources = 0;
    Enter(c.from);
    ASSERT_EQ(game->GetRoomNumber(), c.from);
    // The row's conditions come after Enter, so they act on the tested request alone and cannot
    // divert the way to the start room.
    game->profile.locationRoom = c.location;
    Startup().reducedResources = c.reduced;
    SignIn(*game, c.signedIn);
    if (c.network) gZARN = FakeSession();
    game->RequestRoom(c.request);
    // RequestRoom only notes the number; the frame pass carries out the change or refuses it.
    Frame();
    EXPECT_EQ(game->GetRoomNumber(), c.expectedRoom);
    EXPECT_EQ(gDialogsOpened, c.dialog ? 1 : 0);
    if (c.dialog) {
      // The opener receives the game that was asked for, not the room the player is still in.
      EXPECT_EQ(gDialogGame, c.request);
      EXPECT_NE(game->tooManyLoginsDialog, nullptr);
      // The dialog goes with the room; the field never outlives it.
      Enter(9014);
      EXPECT_EQ(game->tooManyLoginsDialog, nullptr);
    }
  }
}

// Three people are too many for game 2, yet with no opener installed there is nothing to show, and
// the change goes through. The test depends on no opener being set by anything before it.
TEST_F(GameTest, WithoutTheDialogTheChangeIsNotHeldUp) {
  Enter(9000);
  SignIn(*game, 3);
  Enter(2);
  EXPECT_EQ(game->GetRoomNumber(), 2);
}

TEST_F(GameTest, OnlyTheLastRequestOfAPassIsEntered) {
  game->RequestRoom(3);
  game->RequestRoom(9006);
  // One pass handles one pending number: the second request overwrites 3, which is dropped and not
  // queued.
  Frame();
  EXPECT_EQ(game->GetRoomNumber(), 9006);
}

TEST_F(GameTest, SolitaireChosenInTheSolitaireRoomStaysInTheRoom) {
  SolitaireLink link;
  link.gameNumber = [] { return gSolitaireNumber; };
  link.gameName = [] { return "Klondike"; };
  link.switchGame = [] { ++gSolitaireSwitches; };
  SetSolitaireLink(link);
  Enter(0);
  kivRoom* room = game->GetRoom();
  game->RequestRoom(0);
  Frame();
  // The same pointer shows that the room was neither torn down nor built again; the request was
  // consumed by calling switchGame, and -1 means nothing is pending.
  EXPECT_EQ(game->GetRoom(), room);
  EXPECT_EQ(game->GetPendingRoom(), -1);
  EXPECT_EQ(gSolitaireSwitches, 1);
  EXPECT_EQ(game->GetGameName(-1), "Klondike");
  // Outside the solitaire room a solitaire request is an ordinary one.
  Enter(9000);
  EXPECT_EQ(game->GetGameName(-1), "???");
  EXPECT_EQ(game->GetGameName(0), "Solitaire");
  Enter(0);
  // Coming from the lobby builds the room in the ordinary way without calling switchGame, so the
  // count stays at 1.
  EXPECT_EQ(gSolitaireSwitches, 1);
}

TEST_F(GameTest, PlayerCounts) {
  struct Case {
    int32_t game, seats, minPlayers, maxPeople;
  };
  // The last row shows the fallback: a number that is no game, such as 9000, gets 2 seats, at
  // least 1 player and at most 2 people. Game 0 is checked here before a link is set, since a link
  // changes its answer.
  const Case cases[] = {{0, 1, 1, 1},  {1, 2, 2, 2},  {2, 4, 4, 1},  {3, 4, 4, 1},
                        {4, 4, 4, 1},  {5, 2, 2, 1},  {6, 4, 4, 1},  {7, 4, 2, 4},
                        {8, 2, 2, 2},  {9, 8, 2, 1},  {10, 4, 4, 1}, {11, 4, 4, 1},
                        {12, 2, 1, 2}, {13, 4, 2, 1}, {14, 2, 1, 2}, {15, 2, 1, 2},
                        {16, 2, 1, 2}, {17, 1, 1, 1}, {18, 2, 1, 2}, {9000, 2, 1, 2}};
  for (const Case& c : cases) {
    int32_t seats = 0, minPlayers = 0, maxPeople = 0;
    game->GetPlayerCounts(c.game, seats, minPlayers, maxPeople);
    EXPECT_EQ(seats, c.seats) << c.game;
    EXPECT_EQ(minPlayers, c.minPlayers) << c.game;
    EXPECT_EQ(maxPeople, c.maxPeople) << c.game;
  }
  int32_t seats = 0, minPlayers = 0, maxPeople = 0;
  SolitaireLink link;
  link.gameNumber = [] { return 103; };  // Bowling
  SetSolitaireLink(link);
  game->GetPlayerCounts(0, seats, minPlayers, maxPeople);
  // The three counts are joined as digits to compare them at once: 414 means 4 seats, a minimum of
  // 1 and at most 4 people, where the table has 1, 1, 1 for game 0 without a link.
  EXPECT_EQ(seats * 100 + minPlayers * 10 + maxPeople, 414);
  // This entry of the saved game block alone turns game 11 from 4, 4, 1 into 2, 2, 1.
  game->profile.gameBlocks[11][4] = 5;  // two-hand Pinochle
  game->GetPlayerCounts(11, seats, minPlayers, maxPeople);
  EXPECT_EQ(seats * 100 + minPlayers * 10 + maxPeople, 221);
}

TEST_F(GameTest, SlotCountsAndEmptySeats) {
  SignIn(*game, 2);
  // Slot 5 leaves slots 2 to 4 empty, so a count that stopped at the first gap would miss it. The
  // character counts as signed in but not as a person, hence 3 against 2.
  game->players[5].kind = 3;  // a computer character from the Players dialog
  game->players[5].SetName("Dusty");
  EXPECT_EQ(game->CountSignedInPlayers(), 3);
  EXPECT_EQ(game->CountPeopleSlots(), 2);
  std::vector<int32_t> allowing;
  // Runs one step past the game numbers at both ends, to show that -1 and 19 are turned down too.
  for (int32_t g = -1; g <= 19; ++g)
    if (Game::AllowsEmptySeats(g)) allowing.push_back(g);
  EXPECT_EQ(allowing, (std::vector<int32_t>{0, 12, 14, 15, 16, 17}));
}

// --- The factory -----------------------------------------------------------------

std::vector<std::string> MenuTitles(const plat::MenuBar* bar) {
  // A missing bar gives an empty list, so "no bar expected" and "no bar set" compare equal without
  // a case of their own.
  std::vector<std::string> titles;
  if (bar)
    for (const plat::MenuItem& menu : bar->menus) titles.push_back(menu.text);
  return titles;
}

TEST_F(GameTest, EveryRoomNumberBuildsItsRoomWithItsTitleAndMenuBar) {
  for (const RoomInfo& info : kRoomTable) {
    if (info.number == kRoomEnd) continue;  // the end room ends the run
    SCOPED_TRACE(info.name);
    Enter(9014);
    // With the bar cleared after the stop in 9014, a bar found later must have been set by the
    // room under test and cannot be left over from the one before.
    Backend().SetMenuBar(nullptr);
    Enter(info.number);
    ASSERT_NE(game->GetRoom(), nullptr);
    EXPECT_EQ(game->GetRoomNumber(), info.number);
    plat::MenuBar expected;
    bool hasBar = info.menuBar != kNoMenuBar && PrepareMenuBar(info.menuBar, expected);
    EXPECT_EQ(MenuTitles(Backend().Menu()), MenuTitles(hasBar ? &expected : nullptr));
    // The intro and the character test room keep the window title as it is.
    if (info.number == kRoomIntro || info.number == kRoomCharacterTest) continue;
    // The lobbies are rooms of their own that show the product title alone.
    if (info.number == kRoomMainLobby || info.number == kRoomSolitaireLobby ||
        info.number == kRoomSpaceLobby || info.number == kRoomCabinLobby) {
      EXPECT_EQ(Backend().Title(), kProductDisplayTitle);
      EXPECT_EQ(dynamic_cast<StandInRoom*>(game->GetRoom()), nullptr);
      continue;
    }
    std::string title = std::string(kProductDisplayTitle) + " - " + info.name;
    if (info.number == kRoomNetworkWaiting)
      title = std::string(kProductDisplayTitle) + " - Network " + Startup().patchVersion;
    EXPECT_EQ(Backend().Title(), title);
    if (info.number == kRoomCredits) continue;  // a room of its own, not a stand-in
    auto* standIn = dynamic_cast<StandInRoom*>(game->GetRoom());
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(standIn->GetPlaque(), nullptr);
    // The plaque's cel is the room's position in kRoomTable, so the table and the cels must keep
    // the same order; moving a row would put another room's plaque on the wall.
    EXPECT_EQ(standIn->GetPlaque()->GetCel(), RoomTableIndex(info.number));
    EXPECT_NE(standIn->GetPlaque()->GetSprite(), nullptr);
  }
  // Leaving a stand-in puts the product title back.
  Enter(9002);
  EXPECT_EQ(Backend().Title(), kProductDisplayTitle);
}

TEST_F(GameTest, TheMahjongSelectionNumbersShareOneRoomButOnlyTheGameRoomIsAGame) {
  game->profile.lastGame = 3;
  Enter(9016);
  // Number 9016 opens the selection without counting as a game, so the earlier 3 survives; only
  // entering 14 records a new last game.
  EXPECT_EQ(game->GetLastGame(), 3);
  EXPECT_EQ(Backend().Title(), std::string(kProductDisplayTitle) + " - Mahjong Selection");
  Enter(14);
  EXPECT_EQ(game->GetLastGame(), 14);
  EXPECT_EQ(game->InGameRoom(), 1);
}

TEST_F(GameTest, TheNetworkWaitingRoomTakesTheReturnRoom) {
  Startup().netReturnRoom = 9000;
  app->window->EnterFillScreen();
  Enter(9008);
  auto* room = dynamic_cast<NetworkWaitingStandIn*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetReturnRoom(), 9000);
  // The room takes the value over and clears it, so a return room serves for one visit only.
  EXPECT_EQ(Startup().netReturnRoom, 0);
  EXPECT_FALSE(app->window->IsFillScreen());
}

kivRoom* FailingMaker(int32_t, int32_t) { return nullptr; }

TEST_F(GameTest, ARoomThatCannotBeMadeLeavesThePlayerInTheLobby) {
  SetRoomMaker(kRoomHearts, &FailingMaker);
  Enter(2);
  // The maker is put back before the checks, because a failing ASSERT leaves the test at once and
  // would keep FailingMaker in place for later tests.
  SetRoomMaker(kRoomHearts, nullptr);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  ASSERT_NE(dynamic_cast<Room0*>(game->GetRoom()), nullptr);
}

TEST_F(GameTest, TheCharacterTestRoomSwitchesTheMusicOff) {
  game->profile.musicOn = 1;
  Enter(18);
  EXPECT_EQ(game->GetMusicOn(), 0);
  // Room 18 is remembered as the last game, although RoomRequests shows that it is exempt from the
  // limit on people.
  EXPECT_EQ(game->GetLastGame(), 18);
}

TEST_F(GameTest, ProfileAccessorsFollowTheCurrentRoom) {
  game->profile.computerSkill[6][4] = 2;
  game->profile.sameSkillForAll[6] = 0;
  Enter(6);
  EXPECT_EQ(game->GetComputerSkill(4), 2);
  EXPECT_EQ(game->GetComputerSkill(25), 1);
  EXPECT_EQ(game->GetGameSeatFlag(), 0);
  Enter(9006);
  EXPECT_EQ(game->GetGameSeatFlag(), 0);
  // Skills are looked up by the current room: character 4 has the stored 2 in room 6, but in the
  // credits, which are no game, the answer is the default 1.
  EXPECT_EQ(game->GetComputerSkill(4), 1);
  game->profile.locationRoom = 9010;
  EXPECT_EQ(game->GetLocationRoom(), 9010);
  EXPECT_EQ(hooks.LocationRoom(), 9010);
  Startup().reducedResources = 1;
  // Reduced resources override the lobby without changing the profile, which still holds 9010.
  EXPECT_EQ(game->GetLocationRoom(), 9000);
  game->profile.soundEffects = 0;
  EXPECT_FALSE(hooks.SoundEffectsOn());
}

int gGettingStartedOpened = 0;
// Returns null on purpose of counting alone: the second call in room 2 opens nothing even so,
// which shows that the once-per-room rule does not rest on the returned plane.
kivPlane* OpenGettingStarted(int32_t) {
  ++gGettingStartedOpened;
  return nullptr;
}

TEST_F(GameTest, GettingStartedOpensOncePerRoom) {
  gGettingStartedOpened = 0;
  Game::SetGettingStartedOpener(&OpenGettingStarted);
  Enter(2);
  game->ShowGettingStarted(2);
  game->ShowGettingStarted(2);
  EXPECT_EQ(gGettingStartedOpened, 1);
  Enter(3);
  // From here on each call is blocked for a different reason: the profile's flag for game 3 is
  // off, 40 is no game, and in room 4 a network session exists. The count therefore stays at 1.
  game->profile.showGettingStarted[3] = 0;
  game->ShowGettingStarted(3);
  game->ShowGettingStarted(40);
  EXPECT_EQ(gGettingStartedOpened, 1);
  Enter(4);
  gZARN = FakeSession();
  game->ShowGettingStarted(4);
  EXPECT_EQ(gGettingStartedOpened, 1);
}

// --- Saving and loading profiles ------------------------------------------------

std::string RecordBytes(const UserProfile& p) {
  // Building the string from iterators keeps the zero bytes of the record, which a C string
  // conversion would cut at.
  std::vector<uint8_t> b = p.ToBytes();
  return std::string(b.begin(), b.end());
}

TEST_F(GameTest, EnteringTheLobbyOrAGameRoomSavesTheProfile) {
  ASSERT_TRUE(game->SignInProfile(SignedInRecord("Ann"), "user3.log"));
  Enter(9006);  // credits: not saved
  EXPECT_FALSE(plat::FileExists("user3.log"));
  Enter(5);
  UserProfile saved;
  std::string bytes = folders.ReadUserFile("user3.log");
  ASSERT_TRUE(saved.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // The file already holds 5, so the last game is updated before the profile is written.
  EXPECT_EQ(saved.lastGame, 5);
  EXPECT_EQ(saved.UserName(), "Ann");
  EXPECT_EQ(saved.FileName(), "user3.log");
  game->profile.gameSpeed = 9;
  Enter(9000);
  bytes = folders.ReadUserFile("user3.log");
  ASSERT_TRUE(saved.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(saved.gameSpeed, 9);
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(GameTest, LoadProfileByNameFindsTheFirstWholeRecordWithThatName) {
  UserProfile bob = SignedInRecord("Bob");
  bob.SetFileName("user1.log");
  // The files are searched by rising number. user0.log has the right name but is one byte or more
  // too short and is skipped, user2.log belongs to Ann, and user4.log wins over user7.log. The
  // result is the file actually read, not the user1.log named inside the record.
  folders.WriteUserFile("user0.log", RecordBytes(bob).substr(0, 10239));  // cut short
  folders.WriteUserFile("user2.log", RecordBytes(SignedInRecord("Ann")));
  folders.WriteUserFile("user4.log", RecordBytes(bob));
  folders.WriteUserFile("user7.log", RecordBytes(bob));
  std::string file;
  std::unique_ptr<UserProfile> found = game->LoadProfileByName("Bob", &file);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(file, "user4.log");
  EXPECT_EQ(found->UserName(), "Bob");
  // Names are matched with case, and the next line shows that the file name output may be null.
  EXPECT_EQ(game->LoadProfileByName("bob", &file), nullptr);
  EXPECT_NE(game->LoadProfileByName("Ann", nullptr), nullptr);
}

TEST_F(GameTest, TheNameInsideARecordNeverChoosesWhereItIsSaved) {
  UserProfile record = SignedInRecord("Cleo");
  record.SetFileName("..\\..\\x.log");
  folders.WriteUserFile("user6.log", RecordBytes(record));
  record.SetFileName("user1.log");
  folders.WriteUserFile("user5.log", RecordBytes(record));
  std::string file;
  std::unique_ptr<UserProfile> found = game->LoadProfileByName("Cleo", &file);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(file, "user5.log");
  // Signing in with the file the record was found in replaces the name stored inside it, so later
  // saves go to user5.log and never create user1.log.
  ASSERT_TRUE(game->SignInProfile(*found, file));
  EXPECT_EQ(game->GetUserFileName(), "user5.log");
  EXPECT_EQ(game->profile.FileName(), "user5.log");
  EXPECT_EQ(game->SaveUserProfile(), 1);
  EXPECT_FALSE(plat::FileExists("user1.log"));
  EXPECT_FALSE(plat::FileExists("x.log"));
  std::string bytes = folders.ReadUserFile("user5.log");
  // The file name field starts at byte 17 of the record: nine characters and a closing zero make
  // the ten bytes compared. The zero is appended as a string of its own because a literal would
  // end at it.
  EXPECT_EQ(bytes.substr(17, 10), "user5.log" + std::string(1, '\0'));
  // Only the names of profile files can be signed in.
  EXPECT_FALSE(game->SignInProfile(*found, "..\\VARDEK.INI"));
  // A refused sign-in leaves the earlier one in force; after signing out there is no file, and
  // saving returns 0.
  EXPECT_EQ(game->GetUserFileName(), "user5.log");
  game->SignOutProfile();
  EXPECT_EQ(game->GetUserFileName(), "");
  EXPECT_EQ(game->GetUserName(), "");
  EXPECT_EQ(game->SaveUserProfile(), 0);
}

int gWriteAttempts = 0;
bool FailingWriter(const std::string&, const std::vector<uint8_t>&) {
  ++gWriteAttempts;
  return false;
}

TEST_F(GameTest, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  UserProfile old = SignedInRecord("Dora");
  old.gameSpeed = 2;
  const std::string oldBytes = RecordBytes(old);
  folders.WriteUserFile("user8.log", oldBytes);
  ASSERT_TRUE(game->SignInProfile(old, "user8.log"));
  game->profile.gameSpeed = 10;
  gWriteAttempts = 0;
  Game::SetProfileWriter(&FailingWriter);
  Enter(4);  // the room change goes on
  EXPECT_EQ(game->GetRoomNumber(), 4);
  // One room change tries the write three times before giving up, and the player sees one message
  // for all three.
  EXPECT_EQ(gWriteAttempts, 3);
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].text, "Unable to save settings.");
  EXPECT_EQ(Backend().MessageBoxes()[0].caption, "File Error");
  EXPECT_NE(Backend().MessageBoxes()[0].flags & plat::MB_TASKMODAL, 0u);
  EXPECT_TRUE(folders.ReadUserFile("user8.log") == oldBytes);
  EXPECT_EQ(game->profile.gameSpeed, 10);  // the record in memory is kept
  // With the file layer's own write the file is replaced whole.
  Game::SetProfileWriter(nullptr);
  EXPECT_EQ(game->SaveUserProfile(), 1);
  UserProfile saved;
  std::string bytes = folders.ReadUserFile("user8.log");
  ASSERT_TRUE(saved.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(saved.gameSpeed, 10);
}

// A folder that cannot be written (read-only, or full) fails every save: a
// sign-in saves more than once and every room change saves again, yet the
// player is told once, until a save works again. Run as an unprivileged
// user, so that the read-only folder means what it says.
TEST_F(GameTest, SavesThatKeepFailingAreToldOnceUntilOneWorks) {
  namespace fs = std::filesystem;
  folders.WriteUserFile("user8.log", RecordBytes(SignedInRecord("Dora")));
  std::string failures = testsupport::RunUnprivileged(folders.User(), [&] {
    std::string f;
    // Counts the messages since the test began, not since the last call, so the expected totals go
    // 1 and then 2.
    auto told = [this] {
      int32_t n = 0;
      for (const auto& box : Backend().MessageBoxes())
        if (box.text == "Unable to save settings.") ++n;
      return n;
    };
    const fs::path user = folders.User();
    // Owner-exec stays on because without it the files inside could not be reached at all. The
    // folder's missing write bit stops a new file from being created or renamed into place, and
    // the file's own stops writing over it.
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(user / "user8.log", fs::perms::owner_read);
    testsupport::Expect(game->SignInProfile(SignedInRecord("Dora"), "user8.log"), "signed in", f);
    testsupport::Expect(game->SaveUserProfile() == 0, "the first save fails", f);
    game->SaveUserProfile();
    Enter(4);
    Enter(kRoomMainLobby);
    testsupport::Expect(told() == 1, "told once, not " + std::to_string(told()), f);
    fs::permissions(user, fs::perms::owner_all);
    fs::permissions(user / "user8.log", fs::perms::owner_read | fs::perms::owner_write);
    // A save that works also rearms the message, which is why the next failures are reported once
    // more.
    testsupport::Expect(game->SaveUserProfile() == 1, "a save works again", f);
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec);
    Enter(4);
    Enter(5);
    testsupport::Expect(told() == 2, "a new failure is told once more", f);
    // Write access is given back so that the folder's contents can be removed afterwards.
    fs::permissions(user, fs::perms::owner_all);
    return f;
  });
  EXPECT_EQ(failures, "");
}

TEST_F(GameTest, StoreGameBlockForPlayer) {
  ASSERT_TRUE(game->SignInProfile(SignedInRecord("Eve"), "user0.log"));
  std::vector<uint8_t> block(512, 0x42);
  game->StoreGameBlockForPlayer("Eve", 9, block.data());
  // Offset 508 holds the last four bytes of the 512-byte block, so this value shows that the copy
  // reached the end.
  EXPECT_EQ(GameBlockI32(game->profile, 9, 508), 0x42424242);
  std::vector<uint8_t> before = game->profile.ToBytes();
  // None of these three calls may change a byte: 18 and 9000 have no block to store into, and
  // "Other" is not the signed-in user.
  game->StoreGameBlockForPlayer("Eve", 18, block.data());
  game->StoreGameBlockForPlayer("Eve", 9000, block.data());
  game->StoreGameBlockForPlayer("Other", 3, block.data());
  EXPECT_EQ(game->profile.ToBytes(), before);
}

}  // namespace
