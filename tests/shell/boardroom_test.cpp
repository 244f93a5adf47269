// The board room of the real game on the headless backend: season and
// background, the turn marker and the nameplate blink, idle chatter, the
// seat records and the signed-in players, the save menu, and the default
// game-room operations with the hooks of the later subsystems.
#include "shell/BoardRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/MenuBar.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSong.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"
#include "shell/players/SeatRules.h"
#include "tests/engine/sound_test_world.h"
#include "tests/shell/ShellWorld.h"

namespace {

// A game room that waits on the user and blocks the characters it is told to.
class TestBoardRoom : public BoardRoom {
 public:
  // Tests set `waiting` to 0 to keep idle chatter out, as the chatter tests show that even 60
  // seconds pass in silence then.
  int32_t IsWaitingForUser() override { return waiting; }
  // Compares pointers against `blocked` and counts the calls, so a test can tell whether the room
  // asked at all. A free character is remembered in `lastFree`; a blocked one leaves it unchanged.
  int32_t IsChatterBlocked(BoardCharacter* character) override {
    ++blockedAsked;
    bool isBlocked = std::find(blocked.begin(), blocked.end(), character) != blocked.end();
    if (!isBlocked) lastFree = character;
    return isBlocked;
  }
  int32_t waiting = 1;
  int32_t blockedAsked = 0;
  BoardCharacter* lastFree = nullptr;  // the last character found free
  std::vector<BoardCharacter*> blocked;
};

// Ignores both arguments, so one class serves every number in `kTestRooms`. EnterRoom's cast
// depends on this maker being installed for the room it enters.
kivRoom* MakeTestRoom(int32_t, int32_t) { return new TestBoardRoom(); }

// July 1 lies between the June 21 and September 21 borders, so a room that takes its season from
// the date gets summer. The cabin row of the background test needs this.
LocalDate gToday{7, 1};
LocalDate TestToday() { return gToday; }

// Hearts is the game room of these tests. Credits and the main lobby are the contrast: they get
// the same class but must not behave as game rooms.
constexpr int32_t kTestRooms[] = {kRoomHearts, kRoomCredits, kRoomMainLobby};

class BoardRoomTest : public shelltest::ShellWorld {
 protected:
  // The base SetUp comes first because it creates the application and the game. The makers and the
  // date source are in place before a test enters its first room.
  void SetUp() override {
    ShellWorld::SetUp();
    for (int32_t n : kTestRooms) SetRoomMaker(n, &MakeTestRoom);
    BoardRoom::SetDateSource(&TestToday);
    gToday = LocalDate{7, 1};
  }
  // The seats go first, while the application and the game still exist; the base TearDown stops
  // both. The makers, hooks and sources are static and would otherwise carry over into the next
  // test, so each is put back to null.
  void TearDown() override {
    for (BoardCharacter* seat : seats) delete seat;
    seats.clear();
    ShellWorld::TearDown();
    for (int32_t n : kTestRooms) SetRoomMaker(n, nullptr);
    BoardRoom::SetDateSource(nullptr);
    BoardRoom::SetWinAnimationFactory(nullptr);
    BoardRoom::SetPlayersLinesSource(nullptr);
    BoardRoom::SetEjectPlayerHook(nullptr);
    Startup().reducedResources = 0;
  }
  // Reports a failure and returns null if the room built is of another class. It uses EXPECT
  // because a gtest ASSERT cannot stand in a function that returns a value.
  TestBoardRoom* EnterRoom(int32_t number) {
    Enter(number);
    auto* r = dynamic_cast<TestBoardRoom*>(game->GetRoom());
    EXPECT_NE(r, nullptr);
    return r;
  }
  // The fixture owns the character and deletes it in TearDown, so a test that deletes one itself
  // must first take it out of `seats`. The third constructor argument is the number of seats made
  // before this one, so the first gets 0, the second 1. All stand at y 100.
  BoardCharacter* Seat(int32_t x, int32_t number, int32_t flags = 0, const char* name = nullptr) {
    seats.push_back(
        new BoardCharacter(x, 100, static_cast<int32_t>(seats.size()), number, flags, true, name));
    return seats.back();
  }
  // Asks the shell's own rule for the current room and location, so the blink test compares plates
  // without fixed view numbers.
  int32_t LitView(bool lit) const {
    return PlaqueViewOf(game->GetRoomNumber(), game->GetLocationRoom(), lit);
  }
  // Idle chatter of one frame after `ms` without activity; the speech
  // trace lines it wrote.
  std::vector<std::string> ChatterAfter(BoardRoom& r, uint32_t ms) {
    // Activity is set to the present before the clock moves, so the idle time is exactly `ms`,
    // whatever the test did earlier. The capture starts after that and holds only what the
    // IdleChatter call writes.
    BoardRoom::SetLastActivityTime(static_cast<uint32_t>(Now()));
    Backend().AdvanceClock(ms);
    StartDebugCapture();
    r.IdleChatter(0);
    std::vector<std::string> lines = StopDebugCapture();
    // rfind with position 0 is a "starts with" test. Other trace lines are dropped, so the size of
    // the result can be read as the number of lines spoken.
    std::erase_if(lines, [](const std::string& l) { return l.rfind("DoLipSyncComplete", 0) != 0; });
    return lines;
  }
  // The characters made by Seat. These are not the room's `r->seats`, which are the records
  // describing who sits where; several tests use both side by side.
  std::vector<BoardCharacter*> seats;
};

TEST(BoardRoomSeason, ByDateAndSetting) {
  struct Case {
    int32_t setting, month, day, season;
  };
  // Setting 0 goes by the date, with the season changing on the 21st of March, June, September and
  // December. Setting 1 expects the opposite season: March 21 gives fall, July 1 winter. Settings
  // 2 to 5 fix winter, spring, summer and fall whatever the date. In the last row month 99 becomes
  // December and day -4 falls before the 21st, hence fall.
  const Case cases[] = {
      {0, 3, 21, BoardRoom::kSpring},  {0, 3, 20, BoardRoom::kWinter},
      {1, 3, 21, BoardRoom::kFall},    {0, 12, 20, BoardRoom::kFall},
      {0, 12, 21, BoardRoom::kWinter}, {0, 1, 1, BoardRoom::kWinter},
      {0, 6, 21, BoardRoom::kSummer},  {0, 9, 20, BoardRoom::kSummer},
      {0, 9, 21, BoardRoom::kFall},    {1, 7, 1, BoardRoom::kWinter},
      {2, 7, 1, BoardRoom::kWinter},   {3, 7, 1, BoardRoom::kSpring},
      {4, 1, 1, BoardRoom::kSummer},   {5, 1, 1, BoardRoom::kFall},
      {0, 99, -4, BoardRoom::kFall},  // a date out of range is clamped
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoardRoom::SeasonFor(c.setting, LocalDate{c.month, c.day}), c.season)
        << c.setting << " " << c.month << "/" << c.day;
}

TEST_F(BoardRoomTest, BackgroundByRoomLocationAndSeason) {
  struct Case {
    int32_t room, location, chosen, reduced, picture;
  };
  // In a game room the cabin and space lobbies override the chosen picture; Credits at the cabin
  // keeps its 4001. With reduced resources, the choices 4001 and -3 become 4053, while 4056 and
  // 1033 are kept.
  const Case cases[] = {
      {kRoomHearts, kRoomCabinLobby, 4001, 0, 4051},   // summer at the cabin
      {kRoomCredits, kRoomCabinLobby, 4001, 0, 4001},  // not a game room
      {kRoomHearts, kRoomSpaceLobby, 4001, 0, 4025},  {kRoomHearts, kRoomMainLobby, 4009, 0, 4009},
      {kRoomHearts, kRoomMainLobby, 4056, 1, 4056},   {kRoomHearts, kRoomMainLobby, -3, 1, 4053},
      {kRoomCredits, kRoomMainLobby, 4001, 1, 4053},  {kRoomCredits, kRoomMainLobby, 1033, 1, 1033},
  };
  for (const Case& c : cases) {
    // Profile and startup values are set before EnterRoom, because the picture is checked straight
    // after the pass that builds the room.
    game->profile.locationRoom = c.location;
    game->profile.background = c.chosen;
    Startup().reducedResources = c.reduced;
    BoardRoom* r = EnterRoom(c.room);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetPicture(), c.picture) << c.room << " " << c.location << " " << c.chosen;
    EXPECT_EQ(r->GetPlane(0) ? 1 : 0, 1);
    Enter(kRoomIntro);  // leave, so the next case builds its room anew
  }
}

TEST_F(BoardRoomTest, CabinSeasonsAndRandomTables) {
  game->profile.locationRoom = kRoomCabinLobby;
  // Indexed by season from winter to fall. The loop stores s + 2, the settings that ignore the
  // date: s = 2 stores 4, which is summer and picture 4051, the same as in the cabin row of the
  // test above.
  const int32_t expected[] = {4052, 4050, 4051, 4049};
  for (int32_t s = 0; s < 4; ++s) {
    game->profile.cabinSeason = static_cast<int8_t>(s + 2);
    BoardRoom* r = EnterRoom(kRoomHearts);
    EXPECT_EQ(r->season, s);
    EXPECT_EQ(r->GetPicture(), expected[s]);
    Enter(kRoomIntro);
  }
  game->profile.locationRoom = kRoomMainLobby;
  game->profile.background = BoardRoom::kRandomBackground;
  const std::vector<int32_t> tables = {4006, 4002, 4004, 4010, 4008, 4013, 4001, 4009, 4015,
                                       4011, 4003, 4019, 4005, 4021, 4007, 4012, 4014, 4016,
                                       4020, 4043, 4045, 4046, 4047, 4033, 4038, 4053, 4054};
  // Only membership in the list of 27 tables is checked, so the test does not depend on which
  // tables are drawn. Five rounds are a sample and do not cover the list.
  for (int32_t i = 0; i < 5; ++i) {
    BoardRoom* r = EnterRoom(kRoomCredits);
    EXPECT_NE(std::find(tables.begin(), tables.end(), r->GetPicture()), tables.end());
    Enter(kRoomIntro);
  }
}

TEST_F(BoardRoomTest, FreshRoomHasEmptySeatsAndTheMarkerOnlyInGameRooms) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  for (int32_t i = 0; i < BoardRoom::kSeats; ++i) {
    EXPECT_EQ(r->seats[i].kind, SignedInPlayer::kEmpty);
    EXPECT_EQ(r->seats[i].picture, 255);
    EXPECT_EQ(r->seats[i].skill, 1);
    EXPECT_EQ(r->seats[i].sameSkillForAll, 0);
    EXPECT_EQ(r->seats[i].index, i);
  }
  // Building the room makes it both the current roster and the current board room. After the move
  // to the intro room the roster is null, so code that asks for it has to allow for that.
  EXPECT_EQ(CurrentSeatRoster(), r);
  EXPECT_EQ(CurrentBoardRoom(), r);
  ASSERT_NE(r->turnMarker, nullptr);
  EXPECT_EQ(r->turnMarker->GetView(), BoardRoom::kTurnMarkerView);
  EXPECT_EQ(r->turnMarker->GetCel(), 0);
  EXPECT_EQ(r->turnMarker->GetPriority(), BoardRoom::kTurnMarkerPriority);
  EXPECT_FALSE(r->turnMarker->IsShown());
  EXPECT_EQ(r->IsPreGame(), 1);
  EXPECT_NE(r->sound, nullptr);
  EXPECT_NE(r->sound2, nullptr);
  BoardRoom* lobby = EnterRoom(kRoomMainLobby);
  EXPECT_EQ(lobby->turnMarker, nullptr);
  Enter(kRoomIntro);
  EXPECT_EQ(CurrentSeatRoster(), nullptr);
}

TEST_F(BoardRoomTest, TurnMarkerFollowsTheSeatSide) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  BoardCharacter* left = Seat(40, 1);
  BoardCharacter* right = Seat(500, 2, kLayoutMirrored);
  // The marker stands 70 below the seat's y: 100 + 70 = 170. Its x is 2 past the seat's for a
  // normal layout (40 + 2 = 42) and 84 past it for a mirrored one (500 + 84 = 584). A null
  // character hides it.
  r->PlaceTurnMarker(left);
  EXPECT_EQ(r->turnMarker->GetX(), 42);
  EXPECT_EQ(r->turnMarker->GetY(), 170);
  EXPECT_TRUE(r->turnMarker->IsShown());
  r->PlaceTurnMarker(right);
  EXPECT_EQ(r->turnMarker->GetX(), 584);
  r->PlaceTurnMarker(nullptr);
  EXPECT_FALSE(r->turnMarker->IsShown());
}

TEST_F(BoardRoomTest, TurnNameplateBlinksAndStops) {
  TestBoardRoom* r = EnterRoom(kRoomHearts);
  r->waiting = 0;
  BoardCharacter* a = Seat(40, 1);
  BoardCharacter* b = Seat(300, 2);
  r->SetTurnCharacter(a);
  EXPECT_EQ(a->GetPlaque()->GetView(), LitView(true));
  EXPECT_EQ(b->GetPlaque()->GetView(), LitView(false));
  EXPECT_EQ(r->blinkLit, 1);
  // 299 ms and then 1 more pin the step at exactly 300 ms. `blinkLit` runs ahead of the plate:
  // after the second step, at 600 ms, the plate is dark while `blinkLit` is already back at 1.
  Backend().AdvanceClock(299);
  r->DoFrame();
  EXPECT_EQ(a->GetPlaque()->GetView(), LitView(true)) << "no blink before 300 ms";
  Backend().AdvanceClock(1);
  r->DoFrame();
  EXPECT_EQ(r->blinkLit, 0);
  Backend().AdvanceClock(300);
  r->DoFrame();
  EXPECT_EQ(a->GetPlaque()->GetView(), LitView(false));
  EXPECT_EQ(r->blinkLit, 1);
  r->SetTurnCharacter(nullptr);
  EXPECT_EQ(a->GetPlaque()->GetView(), LitView(false));
  EXPECT_EQ(b->GetPlaque()->GetView(), LitView(false));
  Backend().AdvanceClock(1000);
  r->DoFrame();
  EXPECT_EQ(a->GetPlaque()->GetView(), LitView(false)) << "the blink has stopped";
  // The turn character's seat is deleted by its game: the blink ends with it.
  r->SetTurnCharacter(b);
  // Taken out of the fixture's list before the delete, or TearDown would delete it a second time.
  // The room is not told; its next DoFrame has to cope with the character being gone and clear
  // `turnCharacter`.
  std::erase(seats, b);
  delete b;
  Backend().AdvanceClock(1000);
  r->DoFrame();
  EXPECT_EQ(r->turnCharacter, nullptr);
}

TEST_F(BoardRoomTest, IdleChatterWaitsFifteenSecondsOnTheUser) {
  TestBoardRoom* r = EnterRoom(kRoomHearts);
  Seat(40, 1);
  // The limit is exclusive: exactly 15000 ms stays silent and 15001 speaks. Speaking counts as
  // activity, so the wait starts over from that moment.
  EXPECT_TRUE(ChatterAfter(*r, 15000).empty());
  std::vector<std::string> spoke = ChatterAfter(*r, 15001);
  ASSERT_EQ(spoke.size(), 1u);
  EXPECT_NE(spoke[0].find("gameSpecificSituation = -1, genericSituation = 37, chanceGeneric = "
                          "1.000000, importance = 1.000000"),
            std::string::npos);
  EXPECT_EQ(BoardRoom::LastActivityTime(), static_cast<uint32_t>(Now()));
  r->waiting = 0;
  EXPECT_TRUE(ChatterAfter(*r, 60000).empty());
  // A move restarts the clock.
  r->waiting = 1;
  // The two waits add up to at least 30 seconds, enough to speak if the move did not count.
  // IdleChatter(1) reports the move between them, which leaves only 10 seconds for the second
  // call.
  Backend().AdvanceClock(20000);
  r->IdleChatter(1);
  Backend().AdvanceClock(10000);
  StartDebugCapture();
  r->IdleChatter(0);
  EXPECT_TRUE(StopDebugCapture().empty());
}

TEST_F(BoardRoomTest, IdleChatterWithBlockedCharacters) {
  TestBoardRoom* r = EnterRoom(kRoomHearts);
  // With nobody to speak the activity time still moves to now, so the room waits a full period
  // again before its next attempt.
  EXPECT_TRUE(ChatterAfter(*r, 20000).empty()) << "nobody at the table";
  EXPECT_EQ(BoardRoom::LastActivityTime(), static_cast<uint32_t>(Now()));
  BoardCharacter* only = Seat(40, 1);
  // The only character speaks although it is on the blocked list, and `blockedAsked` staying 0
  // shows that the room did not even ask. Blocking matters from two characters on.
  r->blocked = {only};
  EXPECT_EQ(ChatterAfter(*r, 20000).size(), 1u) << "a single character is never re-picked";
  EXPECT_EQ(r->blockedAsked, 0);
  BoardCharacter* second = Seat(300, 2);
  BoardCharacter* third = Seat(500, 3);
  // A search that simply drew again until it found a free character would not end here. The room
  // has to give up, say nothing and still restart the wait.
  r->blocked = {only, second, third};
  EXPECT_TRUE(ChatterAfter(*r, 20000).empty()) << "everyone blocked: nobody speaks, and it ends";
  EXPECT_GT(r->blockedAsked, 0);
  EXPECT_EQ(BoardRoom::LastActivityTime(), static_cast<uint32_t>(Now()));
  // Only the third is free: whatever the draws, it is the one that speaks.
  r->blocked = {only, second};
  for (int32_t i = 0; i < 5; ++i) {
    // Cleared each round, so a pointer left from the round before cannot satisfy the check.
    r->lastFree = nullptr;
    EXPECT_EQ(ChatterAfter(*r, 20000).size(), 1u);
    EXPECT_EQ(r->lastFree, third);
  }
}

TEST_F(BoardRoomTest, SeatRecordsFromCharacters) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  // The skill table is indexed by room and then by character number, so the entry for character 3
  // must turn up in the record of the seat holding character 3.
  game->profile.computerSkill[kRoomHearts][3] = 2;
  game->profile.sameSkillForAll[kRoomHearts] = 1;
  r->SetSeatFromCharacter(0, Seat(40, 3));
  r->SetSeatFromCharacter(1, Seat(300, kEmptyCharacter));
  r->SetSeatFromCharacter(2, Seat(500, kPersonCharacter, 0, "Cleo"));
  // The picture is set after the record was filled, so the seat is written once more to bring the
  // 7 into it.
  seats.back()->SetPicture(7);
  r->SetSeatFromCharacter(2, seats.back());
  const SignedInPlayer& computer = r->seats[0];
  EXPECT_EQ(computer.kind, 3);
  // A computer character's record carries 254 where a person's has the chosen picture; 255 marks
  // an empty seat. The kind is the character's number, 'd' for a person or 'e' for nobody.
  EXPECT_EQ(computer.picture, 254);
  EXPECT_EQ(computer.skill, 2);
  EXPECT_EQ(computer.sameSkillForAll, 1);
  EXPECT_EQ(computer.Name(), seats[0]->GetName());
  EXPECT_EQ(r->seats[1].kind, 'e');
  EXPECT_EQ(r->seats[1].picture, 255);
  EXPECT_EQ(r->seats[2].kind, 'd');
  EXPECT_EQ(r->seats[2].picture, 7);
  EXPECT_EQ(r->seats[2].Name(), "Cleo");
  EXPECT_EQ(r->seats[2].index, 2);
  r->EmptySeat(0);
  EXPECT_EQ(r->seats[0].kind, 'e');
  EXPECT_EQ(r->seats[0].Name(), "");
  r->SetSeatFromCharacter(8, seats[0]);  // outside the table: nothing
  r->SetSeatFromCharacter(-1, seats[0]);
  r->EmptySeat(99);
}

TEST_F(BoardRoomTest, RemoveSeatMovesItPastTheOccupiedOnes) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  const char* names[] = {"A", "B", "C", "D"};
  for (int32_t i = 0; i < 4; ++i) {
    r->seats[i].SetName(names[i]);
    r->seats[i].kind = 'd';
    r->seats[i].index = static_cast<uint8_t>(i);
  }
  // A, B, C, D becomes A, C, D and an empty record. The later records move up and get new indexes,
  // C going from 2 to 1, so `index` keeps matching the position in the table.
  r->RemoveSeat(1);
  const char* left[] = {"A", "C", "D", ""};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r->seats[i].Name(), left[i]);
    EXPECT_EQ(r->seats[i].index, i);
  }
  EXPECT_EQ(r->seats[3].kind, 'e');
  EXPECT_EQ(r->seats[3].picture, 255);
  EXPECT_EQ(r->seats[4].kind, 'e');
  r->RemoveSeat(8);
  r->RemoveSeat(-1);
}

TEST_F(BoardRoomTest, StoreSeatSettingsWritesTheSkills) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  BoardCharacter* seat = Seat(40, 4);
  r->SetSeatFromCharacter(0, seat);
  r->seats[0].skill = 0;
  r->seats[0].sameSkillForAll = 0;
  // With `sameSkillForAll` at 0 only the entry of the seated character, 4, is written; its
  // neighbour 5 keeps the default 1. The second call below sets the flag, and skill 2 then goes to
  // all ten characters of this game alone.
  r->StoreSeatSettings(0, seat);
  EXPECT_EQ(game->profile.sameSkillForAll[kRoomHearts], 0);
  EXPECT_EQ(game->profile.computerSkill[kRoomHearts][4], 0);
  EXPECT_EQ(game->profile.computerSkill[kRoomHearts][5], 1);
  r->seats[0].skill = 2;
  r->seats[0].sameSkillForAll = 1;
  r->StoreSeatSettings(0, seat);
  EXPECT_EQ(game->profile.sameSkillForAll[kRoomHearts], 1);
  for (int32_t c = 0; c < 10; ++c) EXPECT_EQ(game->profile.computerSkill[kRoomHearts][c], 2);
  EXPECT_EQ(game->profile.computerSkill[kRoomCribbage][0], 1) << "other games untouched";
}

TEST_F(BoardRoomTest, StoreSeatSettingsChangesTheOccupant) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  BoardCharacter* seat = Seat(40, 4);
  seat->Show();
  // A person takes the computer character's seat: the first free slot.
  game->players[0].SetName("Ann");
  game->players[0].kind = 'd';
  r->seats[0].SetName("Dora");
  r->seats[0].kind = 'd';
  r->seats[0].picture = 9;
  r->StoreSeatSettings(0, seat);
  EXPECT_TRUE(seat->IsPerson());
  EXPECT_EQ(seat->GetName(), "Dora");
  EXPECT_EQ(seat->GetPicture(), 9);
  EXPECT_EQ(r->persons, std::vector<BoardCharacter*>{seat});
  EXPECT_EQ(game->players[1].Name(), "Dora");
  EXPECT_EQ(game->players[1].kind, 'd');
  EXPECT_EQ(game->players[1].picture, 9);
  // The person leaves: the seat empties and the slot goes, the rest moving up.
  game->players[2].SetName("Eve");
  r->EmptySeat(0);
  r->StoreSeatSettings(0, seat);
  EXPECT_EQ(seat->GetCharacterNumber(), kEmptyCharacter);
  EXPECT_FALSE(seat->GetPlaque()->IsShown());
  EXPECT_EQ(game->players[0].Name(), "Ann");
  EXPECT_EQ(game->players[1].Name(), "Eve");
  EXPECT_EQ(game->players[1].index, 1);
  EXPECT_EQ(game->players[7].Name(), "");
  EXPECT_EQ(game->players[7].index, 7);
  // A record of no known kind seats nobody.
  r->seats[0].kind = 50;
  r->seats[0].SetName("X");
  r->StoreSeatSettings(0, seat);
  EXPECT_EQ(seat->GetCharacterNumber(), kEmptyCharacter);
  // A computer character's record brings that character, shown.
  r->seats[0].kind = 6;
  r->seats[0].SetName("");
  r->StoreSeatSettings(0, seat);
  EXPECT_EQ(seat->GetCharacterNumber(), 6);
  EXPECT_EQ(r->FindComputer(6), seat);
}

TEST_F(BoardRoomTest, SyncSignedInPlayers) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  BoardCharacter* cleo = Seat(40, kPersonCharacter, 0, "Cleo");
  cleo->SetPicture(3);
  Seat(300, kPersonCharacter, 0, "Ann");
  Seat(500, kPersonCharacter, 0, "Far");
  // Gone and Lost have no seat and are removed; Ann moves up to slot 0. Cleo is seated without a
  // slot and takes the first free one, 1, with her picture. Far stays in slot 4, because moving up
  // stops at the empty slot 3.
  const char* before[] = {"Gone", "Ann", "Lost", "", "Far"};
  for (int32_t i = 0; i < 5; ++i) {
    game->players[i].SetName(before[i]);
    game->players[i].kind = 'd';
    game->players[i].index = static_cast<uint8_t>(i);
  }
  r->SyncSignedInPlayers();
  EXPECT_EQ(game->players[0].Name(), "Ann");
  EXPECT_EQ(game->players[0].index, 0);
  EXPECT_EQ(game->players[1].Name(), "Cleo");
  EXPECT_EQ(game->players[1].picture, 3);
  EXPECT_EQ(game->players[2].Name(), "");
  EXPECT_EQ(game->players[3].Name(), "");
  EXPECT_EQ(game->players[4].Name(), "Far") << "past an empty slot nothing moves up";
}

TEST_F(BoardRoomTest, SyncSignedInPlayersLeavesNetworkSessionsAlone) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  game->players[0].SetName("Gone");
  // The pointer only has to be non-null and does not point to a real session. It is cleared inside
  // the test because the base TearDown stops the application before it resets this global.
  gZARN = reinterpret_cast<ZARN*>(&hooks);  // any non-null session
  r->SyncSignedInPlayers();
  gZARN = nullptr;
  EXPECT_EQ(game->players[0].Name(), "Gone");
}

std::vector<int32_t> TwoLines() { return {5, 2}; }

TEST_F(BoardRoomTest, FindPlayersLine) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  EXPECT_EQ(r->FindPlayersLine(2), 2) << "no dialog open";
  BoardRoom::SetPlayersLinesSource(&TwoLines);
  EXPECT_EQ(r->FindPlayersLine(2), 1);
  EXPECT_EQ(r->FindPlayersLine(5), 0);
  EXPECT_EQ(r->FindPlayersLine(3), 3) << "no line matches";
}

TEST_F(BoardRoomTest, WinWord) {
  EnterRoom(kRoomHearts);
  struct Case {
    const char* name;
    bool capitalised;
    const char* word;
  };
  // The whole name must match and case counts: YOU and Your get the third-person form. The flag
  // sets only the capital of the result. A null seat is treated like any other name.
  const Case cases[] = {{"You", true, "Win"},
                        {"you", false, "win"},
                        {"YOU", true, "Wins"},
                        {"Ann", false, "wins"},
                        {"Your", true, "Wins"}};
  for (const Case& c : cases) {
    BoardCharacter* seat = Seat(40, kPersonCharacter, 0, c.name);
    EXPECT_STREQ(BoardRoom::WinWord(seat, c.capitalised), c.word) << c.name;
  }
  EXPECT_STREQ(BoardRoom::WinWord(nullptr, false), "wins");
}

TEST_F(BoardRoomTest, SaveMenuFollowsTheRoomAndTheSession) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  LoadMenuBar(109);  // the game room's bar
  ASSERT_NE(Backend().MenuItemFor(kCmdSaveGame), nullptr);
  struct Case {
    int32_t allowed;
    bool network, grayed;
  };
  // Fields are allowed, network and grayed. Saving needs both a room that allows it and no network
  // session; the last row shows the session winning over the room.
  for (const Case& c : {Case{1, false, false}, Case{0, false, true}, Case{1, true, true}}) {
    gZARN = c.network ? reinterpret_cast<ZARN*>(&hooks) : nullptr;
    r->EnableSaveMenu(c.allowed);
    EXPECT_EQ(Backend().MenuItemFor(kCmdSaveGame)->grayed, c.grayed);
    EXPECT_EQ(Backend().MenuItemFor(kCmdSaveGameAs)->grayed, c.grayed);
  }
  gZARN = nullptr;
}

class RecordingSave : public BoardSaveController {
 public:
  // The vector is borrowed and is indexed without a bounds check, so it must have an entry for
  // every player number passed in and outlive the calls.
  explicit RecordingSave(std::vector<int32_t>* kinds) : kinds(kinds) {}
  void SetPlayerKind(int32_t player, uint8_t kind) override {
    (*kinds)[static_cast<size_t>(player)] = kind;
  }
  std::vector<int32_t>* kinds;
};

TEST_F(BoardRoomTest, WriteSavePlayersClearsAllTenKinds) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  r->WriteSavePlayers();  // without a controller: nothing
  // Filled with 7, so a player the room skipped would still show it; all ten must have been set to
  // 0.
  std::vector<int32_t> kinds(10, 7);
  r->boardSave = std::make_unique<RecordingSave>(&kinds);
  r->WriteSavePlayers();
  EXPECT_EQ(kinds, std::vector<int32_t>(10, 0));
}

class FakeWin : public BoardWinAnimation {
 public:
  void Start(kivScript*, const std::string& t) override {
    running = true;
    text = t;
  }
  bool IsRunning() const override { return running; }
  void End() override {
    running = false;
    ++ends;
  }
  bool running = false;
  std::string text;
  int32_t ends = 0;
};

// Not an owner: the room holds the animation in `winAnimation`. The factory overwrites this
// pointer whenever it runs, which is why the test keeps `first` to prove that the second start
// reuses the same object.
FakeWin* gLastWin = nullptr;
BoardWinAnimation* MakeFakeWin(BoardRoom&) { return gLastWin = new FakeWin(); }

TEST_F(BoardRoomTest, WinAnimationIsMadeOnFirstUseAndEndsOnAPress) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  r->StartWinAnimation(nullptr, "Ann Wins!");  // no animation installed: nothing
  EXPECT_EQ(r->winAnimation, nullptr);
  BoardRoom::SetWinAnimationFactory(&MakeFakeWin);
  r->StartWinAnimation(nullptr, "Ann Wins!");
  ASSERT_EQ(r->winAnimation.get(), gLastWin);
  FakeWin* first = gLastWin;
  EXPECT_EQ(first->text, "Ann Wins!");
  r->StartWinAnimation(nullptr, "Again");
  EXPECT_EQ(r->winAnimation.get(), first) << "made once";
  // A mouse press on the room's own plane ends the animation. The same event sent again finds it
  // stopped, so End is not called twice.
  kivEvent press;
  press.type = kivEvent::kMouseDown;
  press.plane = r->GetPlane(0);
  r->HandleEvent(press);
  EXPECT_EQ(first->ends, 1);
  EXPECT_FALSE(first->running);
  r->HandleEvent(press);
  EXPECT_EQ(first->ends, 1) << "only a running animation is ended";
}

// Global because the hook is a plain function and cannot carry a test's state. It outlives a test,
// so the test using it clears it first.
std::vector<std::string> gEjected;
void RecordEject(const std::string& name) { gEjected.push_back(name); }

TEST_F(BoardRoomTest, RightClickEjectsOnlyNetworkPersons) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  BoardRoom::SetEjectPlayerHook(&RecordEject);
  gEjected.clear();
  BoardCharacter* person = Seat(40, kPersonCharacter, 0, "Cleo");
  BoardCharacter* computer = Seat(300, 2);
  // The same person is clicked without a session and then with one, so the session alone makes the
  // difference. The computer character and the null seat are clicked during the session and must
  // add nothing.
  r->SeatRightClick(person);
  EXPECT_TRUE(gEjected.empty()) << "no network session";
  gZARN = reinterpret_cast<ZARN*>(&hooks);
  r->SeatRightClick(computer);
  r->SeatRightClick(nullptr);
  r->SeatRightClick(person);
  gZARN = nullptr;
  EXPECT_EQ(gEjected, std::vector<std::string>{"Cleo"});
}

TEST_F(BoardRoomTest, PickRandomComputerAndSilence) {
  BoardRoom* r = EnterRoom(kRoomHearts);
  EXPECT_EQ(r->PickRandomComputer(), nullptr);
  r->SilenceCharacters();
  BoardCharacter* a = Seat(40, 1);
  BoardCharacter* b = Seat(300, 2);
  Seat(500, kPersonCharacter, 0, "Cleo");
  // Ten draws, since a single one could miss the person by chance. Cleo must not be picked, and
  // with no computer character at the table the result above is null.
  for (int32_t i = 0; i < 10; ++i) {
    BoardCharacter* pick = r->PickRandomComputer();
    EXPECT_TRUE(pick == a || pick == b);
  }
  a->Show();
  a->PlayLine(37, 0, nullptr);
  r->SilenceCharacters();
  EXPECT_FALSE(a->IsTalking());
}

}  // namespace

namespace {

TEST_F(BoardRoomTest, GameRoomsPlayTheChosenMusicAndEveryRoomStopsIt) {
  // Written before the room is entered, because the song is looked for right after that pass. The
  // samples are 0x80, the middle value of unsigned 8-bit sound, so the wave is silent.
  folders.WriteDataFile("resource/3511.WAV",
                        soundtest::Wave(22050, 8, 1, std::string(20000, '\x80')));
  game->profile.musicOn = 1;
  game->profile.musicSelection = 3511;
  EnterRoom(kRoomHearts);
  ASSERT_NE(app->sounder->GetSong(), nullptr);
  EXPECT_EQ(app->sounder->GetSong()->GetNumber(), 3511);
  EnterRoom(kRoomCredits);
  EXPECT_EQ(app->sounder->GetSong(), nullptr) << "not a game room; the last room's music stopped";
  // The selection stays at 3511, so the missing song in Hearts comes from the switch alone.
  game->profile.musicOn = 0;
  EnterRoom(kRoomHearts);
  EXPECT_EQ(app->sounder->GetSong(), nullptr);
}

}  // namespace
