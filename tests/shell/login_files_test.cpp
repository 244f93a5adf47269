// The registered players' files, the name rules, "LastLogin" and the
// computer characters' list entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "platform/Files.h"
#include "shell/players/PlayerFiles.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using namespace players;

// Checks the player file functions against profile files written into the test world's user
// folder, comparing return values with what is then on disk. The file fixture gives each test
// helpers to write profiles and probe paths; profiles are numbered, and the number ties
// user<n>.log to the folder user<n>. The sign-in and picture tests also enter a room first,
// because the room decides how much of a sign-in takes effect. The computer character tests touch
// no files: they build a list of entries over two arrays indexed by character number and follow
// changes between list and arrays.
class LoginFilesTest : public shelltest::ShellWorld {
 protected:
  // Writes a complete profile as user<n>.log.
  void WritePlayer(int32_t n, const std::string& name, int32_t picture = 3) {
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName(name);
    record.picture = static_cast<uint8_t>(picture);
    // ASSERT_TRUE returns from this helper alone, so after a failed write the calling test is
    // marked failed but runs on.
    ASSERT_TRUE(WritePlayerFile(n, record));
  }
  // Answers for folders as well as files, since exists() accepts both; tests pass paths such as
  // "user1" or "user0/g.sav".
  bool UserFileExists(const std::string& relative) const {
    return fs::exists(fs::path(folders.User()) / relative);
  }
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    for (const ListedPlayer& p : ListPlayerFiles({})) names.push_back(p.name);
    return names;
  }
};

TEST_F(LoginFilesTest, CreateTakesTheFirstFreeNumberWithItsFolder) {
  WritePlayer(0, "Ann");
  WritePlayer(2, "Cid");
  UserProfile record;
  game->InitUserProfile(record);
  record.SetUserName("Bea");
  // Numbers 0 and 2 are taken, so the gap at 1 is filled before 3 is considered.
  EXPECT_EQ(CreatePlayerFile(record), 1);
  EXPECT_TRUE(UserFileExists("user1.log"));
  EXPECT_TRUE(fs::is_directory(fs::path(folders.User()) / "user1"));
  // Creation also stores the new file name in the caller's record, not just on disk.
  EXPECT_EQ(record.FileName(), "user1.log");
  UserProfile read;
  ASSERT_EQ(FindPlayerFile("Bea", &read), 1);
  EXPECT_EQ(read.FileName(), "user1.log");
  // The same record again gets 3, as 0, 1 and 2 now exist. Creation does not refuse a duplicate
  // name, so a caller that wants unique names has to check beforehand.
  EXPECT_EQ(CreatePlayerFile(record), 3);
}

TEST_F(LoginFilesTest, CreateFailsWhenAllHundredNumbersAreTaken) {
  // One byte is no valid profile, but a number counts as taken once something stands under its
  // file name, whatever the content.
  for (int32_t n = 0; n < kMaxPlayers; ++n) folders.WriteUserFile(ProfileFileName(n), "x");
  UserProfile record;
  record.SetUserName("Late");
  EXPECT_EQ(FirstFreePlayerNumber(), -1);
  EXPECT_EQ(CreatePlayerFile(record), -1);
  // A search running one past the end would have produced this file, since the numbers stop at
  // kMaxPlayers - 1.
  EXPECT_FALSE(UserFileExists("user100.log"));
}

TEST_F(LoginFilesTest, ListingIsSortedInByteOrderAndSkipsSeatedShortAndDamagedFiles) {
  WritePlayer(0, "bob", 4);
  WritePlayer(1, "Zed");
  WritePlayer(2, "Amy");
  WritePlayer(3, "Seated");
  folders.WriteUserFile("user4.log", std::string(100, 'A'));  // short
  UserProfile noName;
  ASSERT_TRUE(WritePlayerFile(5, noName));  // whole, but names nobody
  StartDebugCapture();
  // The argument names players to leave out, here the one already seated.
  std::vector<ListedPlayer> list = ListPlayerFiles({"Seated"});
  std::vector<std::string> trace = StopDebugCapture();
  ASSERT_EQ(list.size(), 3u);
  // Byte order puts capitals before small letters: 'A' is 0x41, 'Z' 0x5A and 'b' 0x62, so "bob"
  // comes after "Zed".
  EXPECT_EQ(list[0].name, "Amy");
  EXPECT_EQ(list[1].name, "Zed");
  EXPECT_EQ(list[2].name, "bob");
  EXPECT_EQ(list[2].picture, 4);
  // Two lines for six files: the seated player is left out silently, while the short and the
  // nameless file are each reported, in number order.
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_NE(trace[0].find("user4.log is short"), std::string::npos) << trace[0];
  EXPECT_NE(trace[1].find("user5.log is damaged"), std::string::npos) << trace[1];
  // A damaged file still holds its number: a new player never overwrites it.
  EXPECT_EQ(FirstFreePlayerNumber(), 6);
}

// Whatever stands under a profile's name keeps its number: a folder of that
// name (it made every creation fail) and a file the game may not read (it
// was taken for a free number, overwritten, and the new file kept its mode
// 000). The permission case runs as an unprivileged user.
TEST_F(LoginFilesTest, NothingStandingUnderAProfileNameIsTakenForAFreeNumber) {
  const fs::path user = folders.User();
  fs::create_directories(user / "user0.log");
  WritePlayer(1, "Ann");
  // Read before the permissions are removed, as the reference for the check that the file was left
  // untouched.
  const std::string ann = folders.ReadUserFile("user1.log");
  fs::permissions(user / "user1.log", fs::perms::none);
  // The checks inside collect their failures in a string that is handed back, so an empty result
  // means that every one of them held.
  std::string failures = testsupport::RunUnprivileged(folders.User(), [&] {
    std::string f;
    UserProfile read;
    testsupport::Expect(ReadPlayerFileState(0, read) == PlayerFileState::kUnreadable,
                        "the folder user0.log reads as unreadable", f);
    testsupport::Expect(ReadPlayerFileState(1, read) == PlayerFileState::kUnreadable,
                        "the file user1.log reads as unreadable", f);
    // The folder holds 0 and the unreadable file holds 1, which leaves 2.
    testsupport::Expect(FirstFreePlayerNumber() == 2, "2 is the first free number", f);
    UserProfile bea;
    game->InitUserProfile(bea);
    bea.SetUserName("Bea");
    testsupport::Expect(CreatePlayerFile(bea) == 2, "Bea becomes user2", f);
    testsupport::Expect(ReadPlayerFile(2, read) && read.UserName() == "Bea",
                        "Bea's new file reads back", f);
    std::vector<UnusablePlayerFile> unusable;
    // The optional second argument receives the entries that could not be used, in number order;
    // the listing itself is not needed here.
    ListPlayerFiles({}, &unusable);
    testsupport::Expect(unusable.size() == 2 && unusable[0].file == "user0.log" &&
                            unusable[1].file == "user1.log",
                        "both unusable entries are reported", f);
    return f;
  });
  EXPECT_EQ(failures, "");
  EXPECT_TRUE(fs::is_directory(user / "user0.log"));
  EXPECT_EQ(folders.ReadUserFile("user1.log"), ann);
  // A new file gets the usual mode, not the mode of a file it replaced.
  const fs::perms mode = fs::status(user / "user2.log").permissions();
  EXPECT_NE(mode & fs::perms::owner_read, fs::perms::none);
  EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none);
}

// A player folder left by an earlier player of the same number: the new
// player's deletion takes only the new player's saved games with it.
TEST_F(LoginFilesTest, DeletingAPlayerLeavesAnEarlierPlayersSavedGames) {
  // The folder exists before the player does, so creation has to accept it and still hand out
  // number 0.
  fs::create_directories(fs::path(folders.User()) / "user0");
  folders.WriteUserFile("user0/hearts0.sav", shelltest::SavedGameSeating("Old"));
  // A saved game whose owner cannot be made out is treated like someone else's and kept.
  folders.WriteUserFile("user0/hearts1.sav", "cannot tell whose");
  UserProfile bea;
  game->InitUserProfile(bea);
  bea.SetUserName("Bea");
  ASSERT_EQ(CreatePlayerFile(bea), 0);
  folders.WriteUserFile("user0/hearts2.sav", shelltest::SavedGameSeating("Bea"));
  // Success means the player is gone. The folder stays because hearts0.sav and hearts1.sav are
  // still in it.
  EXPECT_TRUE(DeletePlayerFiles("Bea", app->settings));
  EXPECT_FALSE(UserFileExists("user0.log"));
  EXPECT_FALSE(UserFileExists("user0/hearts2.sav"));
  EXPECT_TRUE(UserFileExists("user0/hearts0.sav"));
  EXPECT_TRUE(UserFileExists("user0/hearts1.sav"));
}

TEST_F(LoginFilesTest, ProfileNamesAreMatchedExactlyWhenFilesAreScanned) {
  WritePlayer(0, "Ann");
  // A null second argument asks for the number alone; -1 means no profile has that name.
  EXPECT_EQ(FindPlayerFile("Ann", nullptr), 0);
  EXPECT_EQ(FindPlayerFile("ann", nullptr), -1);
  EXPECT_FALSE(DeletePlayerFiles("ANN", app->settings));
  EXPECT_TRUE(UserFileExists("user0.log"));
}

TEST_F(LoginFilesTest, DeleteRemovesTheFileTheSavedGamesTheFolderAndLastLogin) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bea");
  fs::create_directories(fs::path(folders.User()) / "user1");
  folders.WriteUserFile("user1/hearts.sav", shelltest::SavedGameSeating("Bea"));
  // The capital extension matters: if only ".sav" were recognised, this file would remain and keep
  // the folder user1 from being removed.
  folders.WriteUserFile("user1/bridge.SAV", shelltest::SavedGameSeating("Bea"));
  WriteLastLogin(app->settings, "Bea");
  EXPECT_TRUE(DeletePlayerFiles("Bea", app->settings));
  EXPECT_FALSE(UserFileExists("user1.log"));
  EXPECT_FALSE(UserFileExists("user1"));
  // "LastLogin" named the deleted player, so it is emptied along with the files.
  EXPECT_EQ(ReadLastLogin(app->settings), "");
  EXPECT_TRUE(UserFileExists("user0.log"));
  // Another player's deletion leaves "LastLogin" alone.
  WriteLastLogin(app->settings, "Bea");
  EXPECT_TRUE(DeletePlayerFiles("Ann", app->settings));
  EXPECT_EQ(ReadLastLogin(app->settings), "Bea");
  // The first call removed Ann's profile, so the second finds nobody and reports false.
  EXPECT_FALSE(DeletePlayerFiles("Ann", app->settings));
}

TEST_F(LoginFilesTest, AFolderHoldingOtherFilesIsKeptButThePlayerIsGone) {
  WritePlayer(0, "Ann");
  fs::create_directories(fs::path(folders.User()) / "user0");
  folders.WriteUserFile("user0/g.sav", shelltest::SavedGameSeating("Ann"));
  folders.WriteUserFile("user0/notes.txt", "keep");
  StartDebugCapture();
  EXPECT_TRUE(DeletePlayerFiles("Ann", app->settings));
  std::vector<std::string> trace = StopDebugCapture();
  EXPECT_FALSE(UserFileExists("user0.log"));
  EXPECT_FALSE(UserFileExists("user0/g.sav"));
  EXPECT_TRUE(UserFileExists("user0/notes.txt"));
  // The one trace line is about the folder that could not be removed; the deletion still counts as
  // done.
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_NE(trace[0].find("user0"), std::string::npos);
}

TEST_F(LoginFilesTest, PictureIsStoredInTheFileOnlyWhenItChanges) {
  WritePlayer(0, "Ann", 3);
  UserProfile changed;
  EXPECT_TRUE(SetPlayerFilePicture("Ann", 9, &changed));
  EXPECT_EQ(changed.picture, 9);
  UserProfile read;
  ASSERT_EQ(FindPlayerFile("Ann", &read), 0);
  EXPECT_EQ(read.picture, 9);
  // Unchanged: the file is not rewritten (a rewrite would drop the tail).
  fs::path file = fs::path(folders.User()) / "user0.log";
  // Four extra bytes mark the file: it still reads as Ann's profile, but a rewrite cuts it back to
  // kSize.
  folders.WriteUserFile("user0.log", folders.ReadUserFile("user0.log") + "TAIL");
  // An unchanged picture is a success too, not a failure to store.
  EXPECT_TRUE(SetPlayerFilePicture("Ann", 9, nullptr));
  EXPECT_EQ(fs::file_size(file), UserProfile::kSize + 4);
  EXPECT_TRUE(SetPlayerFilePicture("Ann", 2, nullptr));
  EXPECT_EQ(fs::file_size(file), UserProfile::kSize);
  // Values outside the range are refused, 15 being the lowest refused number above it.
  for (int32_t bad : {-1, 15, 255}) EXPECT_FALSE(SetPlayerFilePicture("Ann", bad, nullptr)) << bad;
  EXPECT_FALSE(SetPlayerFilePicture("Nobody", 2, nullptr));
}

TEST_F(LoginFilesTest, APictureGoesToTheUsersProfileOrToTheOtherPlayersFile) {
  // A lobby is needed here: in a game room the sign-in would fill slot 0 without making Ann the
  // game's user.
  Enter(kRoomMainLobby);
  WritePlayer(0, "Ann", 1);
  WritePlayer(1, "Bea", 1);
  UserProfile ann;
  ASSERT_EQ(FindPlayerFile("Ann", &ann), 0);
  InstallFirstSignIn(*game, ann, 0, 1, app->settings, false);
  // Bea is seated by hand in slot 1, so she is a present player but not the user.
  game->players[1].SetName("Bea");
  game->players[1].picture = 1;
  game->players[1].kind = SignedInPlayer::kPerson;
  // The user: the game's profile, saved to the user's file.
  EXPECT_TRUE(StorePlayerPicture(*game, "Ann", 6, false, nullptr));
  EXPECT_EQ(game->GetUserPicture(), 6);
  EXPECT_EQ(game->players[0].picture, 6);
  UserProfile read;
  ASSERT_TRUE(ReadPlayerFile(0, read));
  EXPECT_EQ(read.picture, 6);
  // Another player: that player's file and slot; the user is untouched.
  UserProfile changed;
  EXPECT_TRUE(StorePlayerPicture(*game, "Bea", 11, false, &changed));
  EXPECT_EQ(changed.picture, 11);
  EXPECT_EQ(game->players[1].picture, 11);
  EXPECT_EQ(game->GetUserPicture(), 6);
  ASSERT_TRUE(ReadPlayerFile(1, read));
  EXPECT_EQ(read.picture, 11);
  EXPECT_FALSE(StorePlayerPicture(*game, "Nobody", 3, false, nullptr));
  // A refused picture must leave the slot as it was, hence the check for 11 afterwards.
  EXPECT_FALSE(StorePlayerPicture(*game, "Bea", 15, false, nullptr));
  EXPECT_EQ(game->players[1].picture, 11);
}

TEST(LoginNameRules, NewNamesAndCaseInsensitiveMatches) {
  struct Case {
    const char* name;
    bool valid;
  };
  // The length limit lies between the last two names: 15 characters pass, 16 fail. A digit may
  // come first, but a space or a dash may not. In "\xe9t\xe9" the 't' ends the first hex escape,
  // as it is no hex digit.
  for (const Case& c : {Case{"Ann", true}, Case{"7up", true}, Case{"", false}, Case{" Ann", false},
                        Case{"-x", false}, Case{"\xe9t\xe9", false}, Case{"ABCDEFGHIJKLMNO", true},
                        Case{"ABCDEFGHIJKLMNOP", false}})
    EXPECT_EQ(IsValidNewPlayerName(c.name), c.valid) << c.name;
  EXPECT_TRUE(SameNameIgnoringCase("Ann", "aNN"));
  EXPECT_FALSE(SameNameIgnoringCase("Ann", "Anne"));
  // Only case is ignored; a trailing space still makes a different name.
  EXPECT_FALSE(SameNameIgnoringCase("Ann", "Ann "));
}

TEST_F(LoginFilesTest, LastLoginHoldsAtMostFifteenCharacters) {
  // 19 characters go in and the first 15, A to O, come back.
  WriteLastLogin(app->settings, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(ReadLastLogin(app->settings), "ABCDEFGHIJKLMNO");
  // Storing the string directly goes round WriteLastLogin, so this shows that reading cuts to 15
  // characters as well.
  app->settings->WriteString(kLastLoginKey, "0123456789abcdefXYZ");  // written by hand
  EXPECT_EQ(ReadLastLogin(app->settings), "0123456789abcde");
  EXPECT_EQ(ReadLastLogin(nullptr), "");
}

TEST_F(LoginFilesTest, FirstSignInInstallsAndSavesTheProfileInEveryLobby) {
  for (int32_t room : {kRoomMainLobby, kRoomSpaceLobby, kRoomCabinLobby, kRoomSolitaireLobby}) {
    Enter(room);
    ASSERT_EQ(game->GetRoomNumber(), room);
    // Each pass starts signed out, so the user installed in the previous lobby cannot satisfy the
    // checks for this one.
    game->SignOutProfile();
    WritePlayer(4, "Ann", 2);
    UserProfile record;
    ASSERT_EQ(FindPlayerFile("Ann", &record), 4);
    // Changed in memory only. The file written above does not have this change, so finding it
    // there later proves that the sign-in saved the profile.
    record.musicOn = 0;
    // 4 is the file number and 7 the chosen picture, which wins over the 2 stored in the profile.
    InstallFirstSignIn(*game, record, 4, 7, app->settings, true);
    EXPECT_EQ(game->players[0].Name(), "Ann") << room;
    EXPECT_EQ(game->players[0].picture, 7);
    EXPECT_EQ(game->players[0].kind, 100);
    EXPECT_EQ(game->GetUserFileName(), "user4.log") << room;
    EXPECT_EQ(ReadLastLogin(app->settings), "Ann");
    UserProfile saved;
    ASSERT_TRUE(ReadPlayerFile(4, saved));
    EXPECT_EQ(saved.musicOn, 0) << "saved in room " << room;
  }
}

TEST_F(LoginFilesTest, FirstSignInOutsideTheLobbiesOnlyFillsTheFirstSlot) {
  Enter(kRoomHearts);
  WritePlayer(0, "Ann");
  UserProfile record;
  ASSERT_EQ(FindPlayerFile("Ann", &record), 0);
  InstallFirstSignIn(*game, record, 0, 1, app->settings, true);
  EXPECT_EQ(game->players[0].Name(), "Ann");
  // Slot 0 shows Ann, yet no profile file is attached to the game and "LastLogin" stays empty,
  // although the call is made as in the lobbies.
  EXPECT_EQ(game->GetUserFileName(), "");
  EXPECT_EQ(ReadLastLogin(app->settings), "");
}

// --- Computer characters -------------------------------------------------------

class LoginComputerTest : public ::testing::Test {
 protected:
  // A profile whose favourite flags come from the file bytes.
  UserProfile WithFavoritesInFile(std::initializer_list<int32_t> characters) {
    std::vector<uint8_t> bytes = UserProfile().ToBytes();
    // The flags are one byte per character starting at offset 564, so character 9 is at 573. A
    // change to the profile layout has to be followed here.
    for (int32_t c : characters) bytes[564 + c] = 1;
    UserProfile record;
    // EXPECT rather than ASSERT, because ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(record.FromBytes(bytes.data(), bytes.size()));
    return record;
  }
  // Both arrays are indexed by character number, not by list position, and start afresh for each
  // test.
  std::array<uint8_t, kComputerCount> favorites{};
  std::array<uint8_t, kComputerCount> skills{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

TEST_F(LoginComputerTest, EntriesAreAlphabeticalWithFavouritesMarked) {
  skills[2] = 2;
  std::vector<ComputerEntry> list =
      ListComputerEntries(WithFavoritesInFile({1, 9}), favorites, skills);
  ASSERT_EQ(list.size(), 10u);
  // Strictly rising text also rules out an entry appearing twice.
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].text, list[i].text);
  for (const ComputerEntry& e : list) {
    bool favourite = e.character == 1 || e.character == 9;
    EXPECT_EQ(e.text, Game::GetComputerName(e.character) + (favourite ? " (favorite)" : ""));
    EXPECT_EQ(e.skill, e.character == 2 ? 2 : 1);
    EXPECT_EQ(PlainComputerName(e.text), Game::GetComputerName(e.character));
  }
  // Building the list also fills the favorites array from the profile's flags; it is an output
  // here, while skills is read.
  EXPECT_EQ(favorites[1], 1);
  EXPECT_EQ(favorites[9], 1);
  EXPECT_EQ(favorites[0], 0);
}

TEST_F(LoginComputerTest, AFreeFavouriteIsPickedFirstThenAnyFreeCharacter) {
  std::vector<ComputerEntry> list =
      ListComputerEntries(WithFavoritesInFile({4}), favorites, skills);
  // Turns a character number into its list position; the two differ because the list is sorted by
  // name.
  auto indexOf = [&](int32_t c) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].character == c) return static_cast<int32_t>(i);
    return -1;
  };
  EXPECT_EQ(PickFreeComputerEntry(list, favorites, {}), indexOf(4));
  // With the favourite taken, the first free entry is next: position 0, or 1 if character 4 itself
  // sorts first.
  EXPECT_EQ(PickFreeComputerEntry(list, favorites, {4}), list[0].character == 4 ? 1 : 0);
  std::vector<int32_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(PickFreeComputerEntry(list, favorites, all), -1);
}

TEST_F(LoginComputerTest, SkillsAreStoredOneByOneOrAppliedToAll) {
  std::vector<ComputerEntry> list =
      ListComputerEntries(WithFavoritesInFile({3}), favorites, skills);
  // Gives the characters differing skills from 0 to 2, for example 2 for character 5, so a value
  // stored under the list position would show up.
  for (ComputerEntry& e : list) e.skill = e.character % 3;
  // With false the entries' own skills are stored and the common skill 0 is ignored.
  ApplyComputerSkills(list, false, 0, skills);
  for (int32_t c = 0; c < kComputerCount; ++c) EXPECT_EQ(skills[c], c % 3) << c;
  ApplyComputerSkills(list, true, 2, skills);
  for (uint8_t s : skills) EXPECT_EQ(s, 2);
  ApplyComputerSkills(list, true, 7, skills);  // no such skill: nothing changes
  for (uint8_t s : skills) EXPECT_EQ(s, 2);
}

TEST_F(LoginComputerTest, FavouriteFlagFollowsTheEntryText) {
  std::vector<ComputerEntry> list = ListComputerEntries(UserProfile(), favorites, skills);
  ComputerEntry& e = list[0];
  SetComputerFavorite(e, true, favorites);
  EXPECT_EQ(e.text, Game::GetComputerName(e.character) + " (favorite)");
  EXPECT_EQ(favorites[e.character], 1);
  // Marking twice must not add the suffix a second time.
  SetComputerFavorite(e, true, favorites);
  EXPECT_EQ(e.text, Game::GetComputerName(e.character) + " (favorite)");
  SetComputerFavorite(e, false, favorites);
  EXPECT_EQ(e.text, Game::GetComputerName(e.character));
  EXPECT_EQ(favorites[e.character], 0);
}

}  // namespace
