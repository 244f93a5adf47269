// Seats in a game room of the real game: the user's seat and its live
// game block, other persons' profiles, seats for the next player, skills,
// and the character speech setting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/kiv/kivProp.h"
#include "platform/Files.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/SeatRoster.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Checks seats against a running game with real profile files. SetUp signs Ann in under user3.log,
// writes Bob's profile straight to user4.log, enters the Hearts room and installs a roster. The
// tests then build seats for Ann, Bob or a computer character, change profile fields, game blocks
// or the player table, and compare the seats with the live profile or with the file read back from
// disk. Seats go through Keep(), so that TearDown can delete them before the roster and the game
// go away.
class WakeCounter : public kivScript {
 public:
  void SetTicks(int32_t ticks) override {
    ++wakes;
    kivScript::SetTicks(ticks);
  }
  int32_t wakes = 0;
};

class SeatGameTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    UserProfile ann = game->profile;
    ann.SetUserName("Ann");
    ann.picture = 6;
    ASSERT_TRUE(game->SignInProfile(ann, "user3.log"));
    // Bob starts as a copy of the signed-in profile, but only his file is written. Ann therefore
    // stays the current user and Bob's seat has to find him on disk.
    UserProfile bob = game->profile;
    bob.SetUserName("Bob");
    // A filled block makes its bytes recognizable: a 9 read through a seat can only have come from
    // Bob's file.
    std::memset(bob.GameBlock(kRoomHearts), 9, UserProfile::kGameBlockSize);
    std::vector<uint8_t> bytes = bob.ToBytes();
    ASSERT_TRUE(plat::WriteWholeFileSafely("user4.log", bytes));
    Enter(kRoomHearts);
    // Installed last, after the room is entered, so this is the roster that the seats of the tests
    // join.
    SetCurrentSeatRoster(&roster);
  }
  void TearDown() override {
    for (BoardCharacter* seat : seats) delete seat;
    SetCurrentSeatRoster(nullptr);
    ShellWorld::TearDown();
  }
  // Takes ownership and returns the same pointer, so a seat can be created and registered in one
  // expression.
  BoardCharacter* Keep(BoardCharacter* seat) {
    seats.push_back(seat);
    return seat;
  }
  // Reads the file and not the game's memory, so it shows what was really saved. Bytes that don't
  // parse are reported as a failure, but the profile is returned all the same.
  UserProfile ReadProfile(const std::string& file) {
    std::string bytes = folders.ReadUserFile(file);
    UserProfile p;
    EXPECT_TRUE(p.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return p;
  }
  SeatRoster roster;
  std::vector<BoardCharacter*> seats;
};

TEST_F(SeatGameTest, TheUsersSeatWorksOnTheLiveProfile) {
  BoardCharacter* seat = Keep(new BoardCharacter(100, 100, 0, kPersonCharacter, 0, true, nullptr));
  EXPECT_EQ(seat->GetName(), "Ann");
  EXPECT_EQ(seat->GetPicture(), 6);
  EXPECT_TRUE(seat->IsLocalUser());
  EXPECT_EQ(seat->GetSkill(), 1);
  EXPECT_EQ(roster.persons, std::vector<BoardCharacter*>{seat});
  uint8_t* block = seat->GetGameBlock();
  // The same address, not equal bytes: a write through the seat's block changes the live profile
  // at once. SaveGameBlock is what carries it to the file, where byte 3 then reads 77.
  EXPECT_EQ(block, game->profile.GameBlock(kRoomHearts));
  block[3] = 77;
  seat->SaveGameBlock();
  EXPECT_EQ(ReadProfile("user3.log").GameBlock(kRoomHearts)[3], 77);
}

TEST_F(SeatGameTest, AnotherPersonsSeatWritesOnlyTheFirstHalfOfItsBlock) {
  BoardCharacter* seat = Keep(new BoardCharacter(100, 100, 1, kPersonCharacter, 0, true, nullptr));
  seat->SetCharacter(kPersonCharacter, true);
  seat->RestoreSeat(0, true);  // the room has no saved records: nothing happens
  BoardCharacter* bob = Keep(new BoardCharacter(300, 100, 2, kPersonCharacter, 0, true, "Bob"));
  EXPECT_FALSE(bob->IsLocalUser());
  // Bob's block is loaded here before it is used, and 1 is the result for success.
  ASSERT_EQ(bob->LoadGameBlock(), 1);
  uint8_t* block = bob->GetGameBlock();
  EXPECT_EQ(block[0], 9);
  block[0] = 1;
  bob->SaveGameBlock();
  UserProfile written = ReadProfile("user4.log");
  EXPECT_EQ(written.GameBlock(kRoomHearts)[0], 1);
  EXPECT_EQ(written.GameBlock(kRoomHearts)[256], 9);
}

TEST_F(SeatGameTest, SeatsForTheNextPlayers) {
  game->players[0].kind = SignedInPlayer::kPerson;
  game->players[0].SetName("Ann");
  game->players[0].picture = 6;
  game->players[2].kind = SignedInPlayer::kPerson;
  game->players[2].SetName("Bob");
  game->players[2].picture = 3;
  // The order of these calls matters, as each takes the next person in the table. The first gets
  // entry 0, the second passes over entry 1 and gets entry 2, and the third finds no person left.
  BoardCharacter* first = Keep(BoardCharacter::CreateForNextPlayer(100, 100, 0, nullptr));
  BoardCharacter* second = Keep(BoardCharacter::CreateForNextPlayer(300, 100, 0, nullptr));
  BoardCharacter* third = Keep(BoardCharacter::CreateForNextPlayer(500, 100, 0, nullptr));
  EXPECT_EQ(first->GetPersonName(), "Ann");
  EXPECT_EQ(second->GetPersonName(), "Bob");
  EXPECT_EQ(second->GetPicture(), 3);
  // The name and picture come from the table entry, the game block from the profile saved under
  // that name.
  EXPECT_EQ(second->GetGameBlock()[5], 9);
  // Hearts has no empty seats: a computer character.
  EXPECT_GE(third->GetCharacterNumber(), 0);
  EXPECT_LT(third->GetCharacterNumber(), 10);
  EXPECT_EQ(roster.persons.size(), 2u);
  EXPECT_EQ(roster.computers.size(), 1u);
}

TEST_F(SeatGameTest, ComputerSkillComesFromTheProfile) {
  // Indexed by room and then by character, so only character 4 in Hearts gets skill 2. It is set
  // before the seat is built.
  game->profile.computerSkill[kRoomHearts][4] = 2;
  BoardCharacter* seat = Keep(new BoardCharacter(100, 100, 0, 4, 0, true, nullptr));
  EXPECT_EQ(seat->GetSkill(), 2);
  EXPECT_FALSE(seat->IsPerson());
}

// With speech off the talk must still end and wake its caller exactly once, or a game waiting for
// the line would never go on.
TEST_F(SeatGameTest, SpeechOffStillWakesTheCaller) {
  game->profile.characterSpeech = 0;
  game->profile.chatterLevel = 16;
  BoardCharacter* seat = Keep(new BoardCharacter(100, 100, 0, 4, 0, true, nullptr));
  seat->Show();
  WakeCounter caller;
  seat->PlayLine(37, 0, &caller);  // lines of the built resources, or none
  Frames(10);
  EXPECT_EQ(caller.wakes, 1);
  EXPECT_FALSE(seat->IsTalking());
}

}  // namespace
