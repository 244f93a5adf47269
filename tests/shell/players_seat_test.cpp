// Seat rules and the per-game data a seated person carries.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "shell/RoomNumbers.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/SeatData.h"
#include "shell/players/SeatRules.h"

namespace {

// Checks the rules for seats (voice pan, plaques, the choice of a computer character), the game
// data a seat loads and saves, and the reading of seat records. SeatDataTest replaces the profile
// store with two maps: loadByName searches one and write fills the other, so a test can inspect
// what would be saved without touching the disk. Ann is the current user and lives in memory,
// while Bob is found just by name, and that split decides which way loading and saving go.
TEST(SeatRules, VoicePanBySeatX) {
  struct Case {
    int32_t x, pan;
  };
  // The centre runs from 150 through 400 with both ends included; a negative position still counts
  // as left.
  for (const Case& c : {Case{149, kPanLeft}, Case{150, kPanCentre}, Case{400, kPanCentre},
                        Case{401, kPanRight}, Case{-20, kPanLeft}}) {
    EXPECT_EQ(VoicePanOf(c.x), c.pan) << c.x;
  }
}

TEST(SeatRules, PlaqueViewsByRoomAndLobby) {
  struct Case {
    int32_t room, location;
    bool lit;
    int32_t view;
  };
  // The rows mix rooms, lobbies and the lit flag, so a row pins one combination. A change to one
  // view should touch one row.
  for (const Case& c : {Case{kRoomHearts, kRoomSpaceLobby, true, 25202},
                        Case{kRoomCribbage, kRoomSpaceLobby, true, 25203},
                        Case{kRoomWar, kRoomSpaceLobby, false, 25201},
                        Case{kRoomSolitaire, kRoomSpaceLobby, false, 1428},
                        Case{kRoomZivodeRazir, kRoomCabinLobby, true, 25211},
                        Case{kRoomBridge, kRoomMainLobby, true, 2385},
                        Case{kRoomPoker, kRoomMainLobby, false, 27657},
                        Case{kRoomGinRummy, kRoomCabinLobby, false, 1038}}) {
    EXPECT_EQ(PlaqueViewOf(c.room, c.location, c.lit), c.view) << c.room;
  }
}

TEST(SeatRules, PlaqueAnchor) {
  PlaqueBox plate{true, 101, 184, 99};
  // Half of 99 rounds down to 49, so the anchor is 150. With the last argument true the box's own
  // x of 101 is used instead, and the seat's 100 plays no part in either case.
  EXPECT_EQ(PlaqueAnchorX(plate, 100, false), 101 + 49);
  EXPECT_EQ(PlaqueAnchorX(plate, 100, true), 101);
  EXPECT_EQ(PlaqueAnchorY(plate, 100), 184);
  // A default box counts as no plaque, so the seat's own coordinates come back unchanged.
  PlaqueBox none;
  EXPECT_EQ(PlaqueAnchorX(none, 300, true), 300);
  EXPECT_EQ(PlaqueAnchorY(none, 50), 50);
}

TEST(SeatRules, PickComputerCharacter) {
  Random random;
  random.Seed(12);
  std::array<uint8_t, 10> favourites{};
  favourites[2] = favourites[5] = 1;
  // Favourites come first while one is free.
  for (int32_t i = 0; i < 20; ++i) {
    // Character 2 is seated, which leaves 5 as the one favourite that can come out, whatever is
    // drawn.
    int32_t c = PickComputerCharacter(
        favourites, [](int32_t n) { return n == 2; }, random);
    EXPECT_EQ(c, 5);
  }
  // Every favourite seated: any free character.
  for (int32_t i = 0; i < 20; ++i) {
    int32_t c = PickComputerCharacter(
        favourites, [](int32_t n) { return n == 2 || n == 5; }, random);
    EXPECT_NE(c, 2);
    EXPECT_NE(c, 5);
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 10);
  }
  // All ten seated: the 10,001st draw (2 favourites, then 9,999 over ten).
  Random mirror;
  mirror.Seed(99);
  random.Seed(99);
  int32_t last = 0;
  mirror.Next(2);
  // After the first favourite turns out to be seated, one is left, so this draw has a bound of 1.
  // Its value is known, but it has to be repeated to keep both generators in step.
  mirror.Next(1);
  for (int32_t i = 0; i < kPickAttempts - 2; ++i) last = static_cast<int32_t>(mirror.Next(10));
  // When the attempts run out, the last number drawn is returned even though that character is
  // seated.
  EXPECT_EQ(PickComputerCharacter(
                favourites, [](int32_t) { return true; }, random),
            last);
}

// --- Seat data ------------------------------------------------------------

class SeatDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    user.SetUserName("Ann");
    user.GameBlock(kRoomHearts)[0] = 11;
    // Lies in the second half of the 512-byte block, so it is visible through the live block.
    user.GameBlock(kRoomHearts)[300] = 12;
    UserProfile bob;
    bob.SetUserName("Bob");
    // Filling the whole block with 7 makes the border visible when a save replaces part of it.
    std::memset(bob.GameBlock(kRoomHearts), 7, UserProfile::kGameBlockSize);
    files["user1.log"] = bob;
    profiles.user = &user;
    profiles.userFile = "user0.log";
    // Hands out a new copy, so changes to it reach the store just through write. The file name is
    // an optional output and may be null.
    profiles.loadByName = [this](const std::string& name,
                                 std::string* file) -> std::unique_ptr<UserProfile> {
      for (auto& [f, record] : files) {
        if (record.UserName() != name) continue;
        if (file) *file = f;
        return std::make_unique<UserProfile>(record);
      }
      return nullptr;
    };
    // Keeps the last bytes per file name and reports success.
    profiles.write = [this](const std::string& file, const std::vector<uint8_t>& bytes) {
      writes[file] = bytes;
      return true;
    };
  }
  UserProfile user;
  std::map<std::string, UserProfile> files;
  std::map<std::string, std::vector<uint8_t>> writes;
  SeatProfiles profiles;
  uint8_t block[kSeatBlockSize] = {};
};

TEST_F(SeatDataTest, LoadsFromTheUserOrTheNamedProfile) {
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomHearts, {true, "Ann"}, block), 1);
  EXPECT_EQ(block[0], 11);
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomHearts, {true, "Bob"}, block), 1);
  EXPECT_EQ(block[255], 7);
  // Marks the buffer, so the check at the end shows that failed loads leave it alone. The four
  // loads fail on an unknown name, a false seat flag and two rooms without a block.
  block[0] = 1;
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomHearts, {true, "Cy"}, block), 0);
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomHearts, {false, "Bob"}, block), 0);
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomCharacterTest, {true, "Ann"}, block), 0);
  EXPECT_EQ(LoadSeatBlock(profiles, kRoomMainLobby, {true, "Ann"}, block), 0);
  EXPECT_EQ(block[0], 1);
}

TEST_F(SeatDataTest, UsersSeatUsesTheLiveBlock) {
  // Ann's seat gets a pointer into her profile, so what a game writes there changes the profile at
  // once. Bob's seat and a lobby fall back to the buffer passed in.
  uint8_t* live = SeatGameBlock(profiles, kRoomHearts, {true, "Ann"}, block);
  EXPECT_EQ(live, user.GameBlock(kRoomHearts));
  EXPECT_EQ(live[300], 12);  // all 512 bytes
  EXPECT_EQ(SeatGameBlock(profiles, kRoomHearts, {true, "Bob"}, block), block);
  EXPECT_EQ(SeatGameBlock(profiles, kRoomMainLobby, {true, "Ann"}, block), block);
}

TEST_F(SeatDataTest, SavingTheUserWritesTheWholeProfile) {
  user.GameBlock(kRoomHearts)[1] = 42;
  SaveSeatBlock(profiles, kRoomHearts, false, {true, "Ann"}, block);
  // The block is an output here: the live data is copied into it as well as written with the
  // profile.
  EXPECT_EQ(block[1], 42);
  ASSERT_TRUE(writes.count("user0.log"));
  EXPECT_EQ(writes["user0.log"], user.ToBytes());
}

TEST_F(SeatDataTest, SavingAnotherPersonChangesOnlyTheFirstHalfOfItsBlock) {
  std::memset(block, 3, sizeof block);
  SaveSeatBlock(profiles, kRoomHearts, false, {true, "Bob"}, block);
  ASSERT_TRUE(writes.count("user1.log"));
  UserProfile written;
  ASSERT_TRUE(written.FromBytes(writes["user1.log"].data(), writes["user1.log"].size()));
  const uint8_t* b = written.GameBlock(kRoomHearts);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[255], 3);
  // The border lies at 256: bytes 0 to 255 come from the seat's block, and the rest keeps the 7s
  // from Bob's stored profile.
  EXPECT_EQ(b[256], 7);
  EXPECT_EQ(b[511], 7);
  EXPECT_EQ(written.GameBlock(kRoomSpades)[0], 0);
}

TEST_F(SeatDataTest, NothingIsWrittenInNetworkGamesOrForOthers) {
  // Each call has one reason to write nothing: a network game, a room without a block, a false
  // seat flag, and a name with no profile.
  SaveSeatBlock(profiles, kRoomHearts, true, {true, "Ann"}, block);
  SaveSeatBlock(profiles, kRoomMainLobby, false, {true, "Ann"}, block);
  SaveSeatBlock(profiles, kRoomHearts, false, {false, "Bob"}, block);
  SaveSeatBlock(profiles, kRoomHearts, false, {true, "Cy"}, block);
  EXPECT_TRUE(writes.empty());
}

TEST(SeatRecord, NumbersAreCheckedBeforeUse) {
  // The bytes are kind, character, picture and skill. Character 200 falls back to 0, picture 255
  // means none and becomes -1, and skill 9 falls back to 1.
  uint8_t bytes[kSeatRecordSize] = {2, 200, 255, 9};
  SeatRecord r;
  ASSERT_TRUE(ReadSeatRecord(bytes, sizeof bytes, r));
  EXPECT_EQ(r.kind, SeatRecord::kComputer);
  EXPECT_EQ(r.character, 0);
  EXPECT_EQ(r.picture, -1);
  EXPECT_EQ(r.skill, 1);
  uint8_t person[kSeatRecordSize] = {1, 0, 4, 0};
  std::memset(person + 4, 'x', 16);  // no terminator: cut at 15
  ASSERT_TRUE(ReadSeatRecord(person, sizeof person, r));
  EXPECT_EQ(r.picture, 4);
  EXPECT_EQ(r.name, std::string(15, 'x'));
  EXPECT_FALSE(ReadSeatRecord(person, kSeatRecordSize - 1, r));
  // An empty seat keeps its character.
  uint8_t empty[kSeatRecordSize] = {2, 101, 0, 0};
  ASSERT_TRUE(ReadSeatRecord(empty, sizeof empty, r));
  // Like 200 above, 101 is outside the ten characters, but it marks an empty seat and must not be
  // turned into 0.
  EXPECT_EQ(r.character, kEmptyCharacter);
}

TEST(SeatRecord, RestoredSkillStaysInsideTheTable) {
  UserProfile user;
  StoreRestoredSkill(user, kRoomHearts, 3, 2);
  EXPECT_EQ(user.computerSkill[kRoomHearts][3], 2);
  // Comparing the bytes of the whole profile also shows a stray write that landed outside the
  // skill table.
  UserProfile before = user;
  // Character 10, character -1 and room 20 each miss the table by their index and are dropped
  // silently.
  StoreRestoredSkill(user, kRoomHearts, 10, 2);
  StoreRestoredSkill(user, kRoomHearts, -1, 2);
  StoreRestoredSkill(user, 20, 0, 2);
  EXPECT_EQ(user.ToBytes(), before.ToBytes());
}

TEST(SeatRecord, Messages) {
  // The flag picks the ending: true for a game that goes on with a single player, false when a
  // computer player takes the seat.
  EXPECT_EQ(UnregisteredPlayerMessage("Bob", true),
            "Bob, who was a player in this saved game, is no longer registered.  The game will be "
            "opened as a single-player game.");
  EXPECT_EQ(
      UnregisteredPlayerMessage("Bob", false),
      "Bob, who was a player in this saved game, is no longer registered and will be replaced "
      "with a computer player.");
}

}  // namespace
