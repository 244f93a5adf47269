// The player profile record: its file layout and defaults, the game
// blocks, and the lookup tables beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/ProfileTables.h"
#include "shell/UserProfile.h"
#include "tests/shell/ShellWorld.h"

namespace {

// --- An independent picture of a new player's record ------------------------

class Bytes {
 public:
  Bytes() : b(UserProfile::kSize, 0) {}
  // Writes the low `width` bytes of the value, lowest byte first. Negative values go in as two's
  // complement: -3 in four bytes becomes FD FF FF FF. `at` throws when an offset runs past the
  // record.
  void Put(size_t offset, int width, int64_t value) {
    for (int i = 0; i < width; ++i) b.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
  }
  // The game blocks follow the 1024-byte header, 512 bytes each, so block 17 ends at 1024 + 512 *
  // 18 = 10240, the record's full size. The offset is not checked against 512; a larger one would
  // land in the next block.
  void Block(int game, size_t offset, int width, int64_t value) {
    Put(1024 + 512 * static_cast<size_t>(game) + offset, width, value);
  }
  std::vector<uint8_t> b;
};

// Builds the expected record from literal offsets rather than through UserProfile's fields, so a
// field that moves in the class shows up as a difference. Bytes not put here are expected to be
// zero.
std::vector<uint8_t> NewPlayerRecord(int32_t locationRoom) {
  Bytes e;
  e.Put(16, 1, 255);
  const int64_t header[][2] = {{32, 1},  {36, 0},     {40, 1},    {44, 1},
                               {48, 1},  {52, 4},     {56, 7},    {60, -1},
                               {64, -3}, {68, 27001}, {72, 2800}, {76, locationRoom}};
  for (const auto& f : header) e.Put(static_cast<size_t>(f[0]), 4, f[1]);
  // Twenty rows of 20 bytes, ending at 480. Bytes 481 to 483 stay zero, and the four-byte fields
  // start at 484.
  for (size_t i = 0; i < 400; ++i) e.Put(81 + i, 1, 1);
  for (size_t g = 0; g < 20; ++g) {
    e.Put(484 + 4 * g, 4, 1);
    e.Put(584 + g, 1, 1);
  }
  e.Put(608, 4, 1);
  e.Put(612, 4, 1);
  e.Put(616, 2, 30);
  e.Put(618, 2, 5);
  // Fifteen x/y pairs fill 620 to 739, and fifteen two-byte counts follow from 740 to 769. An x or
  // y of -1 marks a window that has not been placed.
  for (size_t i = 0; i < 15; ++i) {
    e.Put(620 + 8 * i, 4, -1);
    e.Put(624 + 8 * i, 4, -1);
    e.Put(740 + 2 * i, 2, 5);
  }
  // The last game played, which ClearProfileGameStats falls back on when it is given -1.
  e.Block(0, 400, 4, 116);
  e.Block(1, 2, 1, 1);
  e.Block(1, 4, 1, 1);
  for (size_t off : {0, 8, 12, 20}) e.Block(2, off, 4, 1);
  e.Block(2, 32, 4, 100);
  e.Block(3, 0, 4, 1);
  e.Block(4, 0, 4, 2);
  e.Block(4, 4, 4, 1);
  e.Block(5, 0, 1, 1);
  e.Block(5, 2, 1, 2);
  e.Block(5, 3, 1, 5);
  e.Block(5, 4, 4, 500);
  e.Block(6, 1, 1, 1);
  e.Block(7, 8, 2, 4);
  e.Block(7, 10, 2, 400);
  e.Block(8, 12, 4, 1);
  e.Block(9, 0, 2, 8);
  e.Block(10, 0, 4, 1);
  e.Block(11, 0, 4, 1);
  e.Block(11, 4, 2, 1);
  e.Block(12, 12, 4, 1);
  e.Block(13, 0, 2, 4);
  e.Block(13, 4, 4, 1);
  e.Block(13, 8, 4, 1);
  e.Block(15, 0, 2, 1);
  e.Block(15, 8, 2, 30);
  const char* layout = "Classic";
  // The terminator is not written; the zero already in the block after the last letter ends the
  // string.
  for (size_t i = 0; layout[i]; ++i) e.Block(15, 16 + i, 1, layout[i]);
  e.Block(16, 0, 2, 1);
  e.Block(16, 2, 2, 4);
  e.Block(16, 4, 2, 4);
  e.Block(16, 6, 2, 20);
  e.Block(17, 0, 2, 4);
  e.Block(17, 32, 4, 162);
  return e.b;
}

// The defaults go in before the blocks, because InitProfileGameBlock leaves the bytes it does not
// name as it finds them.
UserProfile FreshRecord(int32_t currentRoom) {
  UserProfile p;
  InitProfileDefaults(p, currentRoom);
  for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(p, g, -1);
  return p;
}

// Gives the offset of the first differing byte, which reads better in a failure than two
// 10240-byte dumps. SIZE_MAX means equal; when one vector is a prefix of the other, the shorter
// length is returned, so {1, 2} against {1, 2, 3} gives 2.
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? SIZE_MAX : std::min(a.size(), b.size());
}

TEST(UserProfileTest, NewPlayerMatchesTheDefaultsByteForByte) {
  std::vector<uint8_t> bytes = FreshRecord(9000).ToBytes();
  ASSERT_EQ(bytes.size(), 10240u);
  EXPECT_EQ(FirstDifference(bytes, NewPlayerRecord(9000)), SIZE_MAX);
}

TEST(UserProfileTest, LobbyFieldTakesTheSceneryRoomShowing) {
  // Each pair is the current room and the value stored. 9010 and 9012 are kept, while 2 and -1
  // fall back to 9000.
  const int32_t cases[][2] = {{9010, 9010}, {9012, 9012}, {9000, 9000}, {2, 9000}, {-1, 9000}};
  for (const auto& c : cases) EXPECT_EQ(FreshRecord(c[0]).locationRoom, c[1]) << "room " << c[0];
}

TEST(UserProfileTest, RecordsRoundTripThroughTheFileLayout) {
  UserProfile p = FreshRecord(9000);
  // The values differ from the defaults, so a field lost on the way would show. Several sit in the
  // last element of their array, where a wrong count or stride would be noticed.
  p.SetUserName("Marguerite");
  p.SetFileName("user42.log");
  p.picture = 7;
  p.cabinSeason = -2;
  p.computerSkill[17][9] = 2;
  p.sameSkillForAll[19] = 0;
  p.favoriteComputer[3] = 1;
  p.chatSettings.positions[14] = {120, -7};
  p.chatSettings.logLines[0] = 9;
  p.lastGame = 18;
  p.reserved[247] = 0x5A;
  p.gameBlocks[17][511] = 0xC3;
  std::vector<uint8_t> bytes = p.ToBytes();
  UserProfile q;
  ASSERT_TRUE(q.FromBytes(bytes.data(), bytes.size()));
  // Equal bytes alone would not reveal a field that both directions leave out, so single values
  // and file offsets are checked as well.
  EXPECT_EQ(q.ToBytes(), bytes);
  EXPECT_EQ(q.UserName(), "Marguerite");
  EXPECT_EQ(q.cabinSeason, -2);
  EXPECT_EQ(q.chatSettings.positions[14].y, -7);
  // Fields at their offsets in the file.
  EXPECT_EQ(bytes[16], 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[17])), "user42.log");
  // Row 17, column 9 of the skill table: 81 + 340 + 9 = 430.
  EXPECT_EQ(bytes[81 + 20 * 17 + 9], 2);
  EXPECT_EQ(bytes[772], 18);
  EXPECT_EQ(bytes[1023], 0x5A);
  EXPECT_EQ(bytes[10239], 0xC3);
}

TEST(UserProfileTest, ShortRecordIsRefusedAndNamesAreKeptInsideTheirFields) {
  // One byte short of a record. The refusal must leave the profile as it was, so the name set
  // before the call survives.
  std::vector<uint8_t> bytes(10239, 'A');
  UserProfile p;
  p.SetUserName("Kept");
  EXPECT_FALSE(p.FromBytes(bytes.data(), bytes.size()));
  EXPECT_EQ(p.UserName(), "Kept");
  bytes.resize(10240 + 100, 'A');  // a longer file: the first record counts
  ASSERT_TRUE(p.FromBytes(bytes.data(), bytes.size()));
  // Every byte is 'A', so neither field holds a terminator. The 16-byte user name must stop at 15
  // characters and the 15-byte file name at 14, instead of running on into the next field.
  EXPECT_EQ(p.UserName(), std::string(15, 'A'));
  EXPECT_EQ(p.FileName(), std::string(14, 'A'));
  p.SetUserName(std::string(40, 'z'));
  EXPECT_EQ(p.UserName().size(), 15u);
}

// A profile file with every header field at an extreme (the largest or the
// smallest value its width holds): the acceptance check brings each back
// into the range the record allows, and keeps what is already in range.
TEST(UserProfileTest, FieldsOutOfRangeComeBackWhenAFileIsRead) {
  // One case per row. Some fields go to the nearest limit (offset 52: INT32_MAX becomes 10, -5
  // becomes 0), others to a fixed value (offset 60: 3507 becomes -1). That value need not be the
  // new player's: offset 36 starts at 0 but is corrected to 1.
  struct Field {
    size_t offset;
    int width;
    int64_t stored;
    int64_t read;  // what the record holds afterwards
  } fields[] = {
      {32, 4, INT32_MAX, 1},     {36, 4, -1, 1},          {40, 4, INT32_MIN, 1},
      {44, 4, 0, 0},             {52, 4, INT32_MAX, 10},  {52, 4, -5, 0},
      {56, 4, 17, 16},           {56, 4, 16, 16},         {60, 4, 3507, -1},
      {60, 4, 3511, 3511},       {64, 4, 9999, -3},       {64, 4, 4045, 4045},
      {68, 4, 27023, 27001},     {68, 4, 27757, 27757},   {72, 4, 27024, 2800},
      {76, 4, 18, 9000},         {76, 4, 9012, 9012},     {80, 1, 0x7F, 0},
      {80, 1, 0xFF, 0},          {81 + 20 * 5 + 3, 1, 255, 1},
      {484 + 4 * 7, 4, INT32_MAX, 1}, {564 + 2, 1, 200, 1}, {584 + 3, 1, 255, 1},
      {604, 4, 9, 1},            {616, 2, -30, 30},       {620 + 8 * 4, 4, 900, -1},
      {772, 4, INT32_MAX, 0},    {772, 4, 18, 18},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(testing::Message() << "offset " << f.offset << " stored " << f.stored);
    Bytes b;
    b.b = NewPlayerRecord(9000);
    const char* name = "Max";
    // A record without a name is refused before its fields matter here, so each case gets one.
    for (size_t i = 0; name[i]; ++i) b.Put(i, 1, name[i]);
    b.Put(f.offset, f.width, f.stored);
    UserProfile read;
    // Starts at a value no case expects, so a call that never writes the count fails the check
    // below.
    int32_t clamped = -1;
    ASSERT_EQ(AcceptProfileBytes(b.b.data(), b.b.size(), read, &clamped), ProfileCheck::kAccepted);
    Bytes expected;
    expected.b = read.ToBytes();
    int64_t v = 0;
    for (int i = 0; i < f.width; ++i) v |= int64_t{expected.b[f.offset + i]} << (8 * i);
    // Sign-extends the value just assembled. FF FF FF FF reads as 4294967295, has its top bit set,
    // and becomes -1 after 4294967296 is subtracted. Width 8 is left out because shifting by 64
    // bits is undefined.
    if (f.width < 8 && (v >> (8 * f.width - 1)) & 1) v -= int64_t{1} << (8 * f.width);
    EXPECT_EQ(v, f.read);
    EXPECT_EQ(clamped, f.stored == f.read ? 0 : 1);
    // A chat window placed off the screen starts unplaced, both ways.
    if (f.offset == 620 + 8 * 4) {
      EXPECT_EQ(read.chatSettings.positions[4].y, -1);
    }
  }
  // Refused outright: no name, a picture no portrait has, a short file.
  Bytes nameless;
  nameless.b = NewPlayerRecord(9000);
  UserProfile out;
  EXPECT_EQ(AcceptProfileBytes(nameless.b.data(), nameless.b.size(), out), ProfileCheck::kNoName);
  nameless.Put(0, 1, 'A');
  nameless.Put(16, 1, 15);
  EXPECT_EQ(AcceptProfileBytes(nameless.b.data(), nameless.b.size(), out),
            ProfileCheck::kBadPicture);
  // The picture is still the bad one, so kShort here also shows that the length is checked before
  // the picture.
  EXPECT_EQ(AcceptProfileBytes(nameless.b.data(), 10239, out), ProfileCheck::kShort);
}

TEST(UserProfileTest, InitGameBlockKeepsTheFieldsTheDefaultsDoNotName) {
  UserProfile p;
  // A fill that is neither zero nor a default tells bytes that were written from bytes left alone.
  std::memset(p.gameBlocks[2], 0xAB, 512);
  InitProfileGameBlock(p, 2, -1);
  EXPECT_EQ(GameBlockI32(p, 2, 0), 1);
  EXPECT_EQ(GameBlockI32(p, 2, 16), 0);
  EXPECT_EQ(GameBlockI32(p, 2, 24), 0);  // statistics cleared
  EXPECT_EQ(GameBlockI32(p, 2, 32), 100);
  EXPECT_EQ(GameBlockI32(p, 2, 36), 0);
  EXPECT_EQ(p.gameBlocks[2][40], 0xAB);  // not named: kept
  EXPECT_EQ(p.gameBlocks[2][511], 0xAB);
}

TEST(UserProfileTest, SolitaireClearsOnlyOneGamesStatistics) {
  UserProfile p = FreshRecord(9000);
  for (int i = 0; i < 50; ++i) std::memset(p.gameBlocks[0] + 200 + 4 * i, 0x11, 4);
  uint8_t* block = p.GameBlock(0);
  // Game numbers start at 100 and each has a four-byte word from offset 200, so 120 clears word 20
  // at offset 280 and must leave word 19 intact.
  ClearProfileGameStats(0, block, 120);
  EXPECT_EQ(GameBlockI32(p, 0, 200 + 4 * 20), 0);
  EXPECT_EQ(GameBlockI32(p, 0, 200 + 4 * 19), 0x11111111);
  ClearProfileGameStats(0, block, -1);  // the last game at 400: 116
  EXPECT_EQ(GameBlockI32(p, 0, 200 + 4 * 16), 0);
  // A damaged last-game number names no word and touches nothing.
  std::vector<uint8_t> before(block, block + 512);
  // 99 would give word -1, and 150 gives word 50 at offset 400, the last-game field itself. 177
  // would reach the block's final word at 508, and 1 << 30 overflows 32 bits once multiplied by 4.
  for (int32_t bad : {99, 150, 177, -5, 1 << 30}) {
    std::memcpy(block + 400, &bad, 4);
    // Taken again after the bad number is stored, so the comparison sees only what the call
    // changes.
    before.assign(block, block + 512);
    ClearProfileGameStats(0, block, -1);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 512), before) << bad;
  }
}

TEST(UserProfileTest, GameBlockAccessStaysInsideTheRecord) {
  UserProfile p;
  std::vector<uint8_t> data(600, 0x77), out(600, 0);
  struct Case {
    int32_t game, length, getResult, setResult;
  };
  // Get returns the number of bytes copied, so 0 stands for both a refusal and an empty request.
  // Set tells them apart: length 0 gives 0, while a bad game or length gives -1.
  const Case cases[] = {{0, 512, 512, 0}, {17, 256, 256, 0}, {5, 0, 0, 0},  {18, 16, 0, -1},
                        {-1, 16, 0, -1},  {3, 513, 0, -1},   {3, -4, 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetProfileGameBlock(c.game, p, data.data(), c.length), c.setResult) << c.game;
    EXPECT_EQ(GetProfileGameBlock(c.game, p, out.data(), c.length), c.getResult) << c.game;
  }
  // Setting zeroes the rest of the block.
  std::memset(p.gameBlocks[9], 0xFF, 512);
  SetProfileGameBlock(9, p, data.data(), 4);
  EXPECT_EQ(GameBlockI32(p, 9, 0), 0x77777777);
  EXPECT_EQ(GameBlockI32(p, 9, 4), 0);
  EXPECT_EQ(GameBlockI32(p, 9, 510), 0);  // a field reaching past the block reads 0
}

TEST(UserProfileTest, ProfileFileNames) {
  EXPECT_EQ(ProfileFileName(0), "user0.log");
  EXPECT_EQ(ProfileFileName(99), "user99.log");
  for (const char* good : {"user0.log", "user57.log", "user99.log"})
    EXPECT_TRUE(IsProfileFileName(good));
  for (const char* bad :
       {"", "user100.log", "..\\user1.log", "USER1.LOG", "user1.log\\x", "user-1.log"})
    EXPECT_FALSE(IsProfileFileName(bad)) << bad;
}

// --- Tables ------------------------------------------------------------------------

TEST(ProfileTablesTest, NamesAndPortraits) {
  EXPECT_EQ(FindComputerName("Barnaby"), 0);
  EXPECT_EQ(FindComputerName("barnaby"), -1);
  EXPECT_EQ(FindComputerName("Quasar"), 9);
  EXPECT_STREQ(ComputerName(10), "");
  EXPECT_STREQ(GameDisplayName(15), "Davivud Aveze");
  EXPECT_STREQ(GameDisplayName(18), "???");
  // Each row holds the three arguments and the expected view; 0 means there is no such picture.
  const int32_t views[][4] = {{10, 0, 0, 25259}, {19, 1, 0, 1517}, {19, 1, 1, 1518},
                              {24, 2, 0, 1540},  {9, 1, 0, 0},     {25, 2, 0, 0},
                              {12, 3, 0, 0}};
  for (const auto& v : views)
    EXPECT_EQ(PortraitView(v[0], v[1], v[2]), v[3]) << v[0] << "/" << v[1];
  // With a second argument of 0 the portrait number picks the cel; with 1 the cel is 0 and the
  // view number tells portraits apart.
  EXPECT_EQ(PortraitCel(13, 0), 13);
  EXPECT_EQ(PortraitCel(13, 1), 0);
  EXPECT_EQ(CardBackIndex(27008), 0);
  EXPECT_EQ(CardBackIndex(27757), 6);
  EXPECT_EQ(CardBackIndex(27017), 22);
  EXPECT_EQ(CardBackIndex(12345), -1);
  EXPECT_EQ(CardFaceIndex(27127), 3);
  EXPECT_EQ(CardFaceIndex(27001), -1);
}

// --- The game's record ---------------------------------------------------------------

using GameProfileTest = shelltest::ShellWorld;

TEST_F(GameProfileTest, TheGameStartsWithTheDefaultsAndNobodySignedIn) {
  EXPECT_EQ(game->profile.ToBytes(), NewPlayerRecord(9000));
  EXPECT_EQ(gUserProfile, &game->profile);
  EXPECT_EQ(game->GetUserFileName(), "");
  // With no file name there is nothing to write to, and the call returns 0 without showing a
  // message.
  EXPECT_EQ(game->SaveUserProfile(), 0);
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(GameProfileTest, SpeedValues) {
  // Rows are speed, kind and result. Kind 0 separates speed 5 from 4, and the unknown kind 9 hands
  // back the speed unchanged.
  const int32_t cases[][3] = {{2, 2, 60}, {4, 2, 80}, {4, 1, 80}, {5, 0, 1}, {4, 0, 0}, {7, 9, 7}};
  for (const auto& c : cases) {
    game->profile.gameSpeed = c[0];
    EXPECT_EQ(game->GetSpeedValue(c[1]), c[2]) << "speed " << c[0] << " kind " << c[1];
  }
}

}  // namespace
