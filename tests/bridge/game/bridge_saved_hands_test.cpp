// Saved hands: numbers, names, replacing, the hundred-hand limit, short
// and odd files, and the folder taken from the profile.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgeSavedHands.h"
#include "platform/Files.h"
#include "tests/support/TestEnvironment.h"

namespace {

using bridge::SaveHandResult;

// ASSERT_TRUE in a helper ends just the helper, so after a failed write the calling test runs on
// and fails again at its own checks.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(plat::WriteWholeFileSafely(path, bytes));
}

}  // namespace

TEST(BridgeSavedHands, FolderIsAPlainNameFromTheProfile) {
  EXPECT_EQ(bridge::SavedHandsFolder("user3.log"), "user3");
  EXPECT_EQ(bridge::SavedHandsFolder("user_3"), "user_3");
  // A separator of either kind, in front or in the middle, gives an empty folder name, so a
  // profile name cannot lead a save into another folder.
  EXPECT_EQ(bridge::SavedHandsFolder("..\\x.log"), "");
  EXPECT_EQ(bridge::SavedHandsFolder("/etc/x.log"), "");
  EXPECT_EQ(bridge::SavedHandsFolder("a\\b.log"), "");
  EXPECT_EQ(bridge::SavedHandsFolder(""), "");
  // Nothing is left once the ending is taken off, which counts the same as an empty profile name.
  EXPECT_EQ(bridge::SavedHandsFolder(".log"), "");
  EXPECT_EQ(bridge::SavedHandPath("user3", 7), "user3\\bhand7.sav");
}

// A saved hand is 36 bytes: 32 for the name, whose last byte is kept for the NUL, then four for
// the seed. That leaves 31 characters of name at most.
TEST(BridgeSavedHands, NamesEndAtByte31) {
  std::vector<uint8_t> bytes(36, 'x');  // no NUL anywhere in the name
  // The seed is stored low byte first: 5, 0, 0, 0 reads back as 5.
  bytes[32] = 5;
  bytes[33] = bytes[34] = bytes[35] = 0;
  BridgeSavedHand hand;
  ASSERT_TRUE(hand.FromBytes(bytes.data(), bytes.size()));
  EXPECT_EQ(hand.GetName(), std::string(31, 'x'));
  EXPECT_EQ(hand.seed, 5u);
  hand.SetName(std::string(40, 'y'));
  EXPECT_EQ(hand.GetName(), std::string(31, 'y'));
  uint8_t out[36];
  hand.ToBytes(out);
  // The terminator is written even when the name fills its field, so a reader that stops at NUL
  // does not run on into the seed.
  EXPECT_EQ(out[31], 0);
}

TEST(BridgeSavedHands, SavingReplacingAndNumbers) {
  TestFolders folders;
  plat::MakeFolder("user1");
  EXPECT_EQ(bridge::SaveHand("user1", "Slam", 11, false), SaveHandResult::kSaved);
  EXPECT_TRUE(plat::FileExists("user1\\bhand0.sav"));
  // Names are compared without regard to case, so SLAM meets Slam and is refused while the replace
  // flag is false.
  EXPECT_EQ(bridge::SaveHand("user1", "SLAM", 12, false), SaveHandResult::kExists);
  EXPECT_EQ(bridge::SaveHand("user1", "", 12, false), SaveHandResult::kEmptyName);
  // Hands 0, 1 and 3 present: the next is 2; replacing keeps the number.
  EXPECT_EQ(bridge::SaveHand("user1", "b", 1, false), SaveHandResult::kSaved);
  // A full-sized file made by hand at number 3 leaves a gap at 2, which the next save must fill
  // instead of going on to 4.
  WriteBytes("user1\\bhand3.sav", std::vector<uint8_t>(36, 'c'));
  EXPECT_EQ(bridge::SaveHand("user1", "d", 2, false), SaveHandResult::kSaved);
  EXPECT_TRUE(plat::FileExists("user1\\bhand2.sav"));
  plat::RemoveFile("user1\\bhand1.sav");
  EXPECT_EQ(bridge::SaveHand("user1", "SLAM", 12, true), SaveHandResult::kSaved);
  const std::vector<bridge::ListedHand> hands = bridge::ListSavedHands("user1");
  ASSERT_EQ(hands.size(), 3u);
  EXPECT_EQ(hands[0].name, std::string(31, 'c'));
  EXPECT_EQ(hands[1].name, "d");
  // The listing is neither by rising file number nor by plain byte order, which would put the
  // capital S ahead of c and d.
  EXPECT_EQ(hands[2].name, "SLAM");
  EXPECT_EQ(hands[2].number, 0);  // not the free number 1
  BridgeSavedHand read;
  ASSERT_TRUE(bridge::ReadSavedHand(hands[2].path, read));
  EXPECT_EQ(read.seed, 12u);
}

TEST(BridgeSavedHands, ShortFilesAreLeftOut) {
  TestFolders folders;
  plat::MakeFolder("user2");
  // One byte less than the full 36, the closest case to a good file.
  WriteBytes("user2\\bhand0.sav", std::vector<uint8_t>(35, 'a'));
  EXPECT_TRUE(bridge::ListSavedHands("user2").empty());
  // The number stays taken: the short file is not overwritten.
  EXPECT_EQ(bridge::SaveHand("user2", "new", 1, false), SaveHandResult::kSaved);
  EXPECT_TRUE(plat::FileExists("user2\\bhand1.sav"));
  std::vector<uint8_t> still;
  ASSERT_TRUE(plat::ReadWholeFile("user2\\bhand0.sav", still));
  // A save over this file would have made it 36 bytes long.
  EXPECT_EQ(still.size(), 35u);
}

TEST(BridgeSavedHands, AHundredHands) {
  TestFolders folders;
  for (int32_t n = 0; n < 100; ++n) {
    // Hands go into the lowest free number, so hand n lands in bhand<n>.sav with seed n. The
    // checks on bhand42.sav below rest on that.
    ASSERT_EQ(bridge::SaveHand("user4", "hand" + std::to_string(n), n, false),
              SaveHandResult::kSaved);
  }
  EXPECT_EQ(bridge::SaveHand("user4", "one more", 1, false), SaveHandResult::kTooMany);
  // Replacing needs no new number.
  EXPECT_EQ(bridge::SaveHand("user4", "HAND42", 4242, true), SaveHandResult::kSaved);
  BridgeSavedHand read;
  ASSERT_TRUE(bridge::ReadSavedHand("user4\\bhand42.sav", read));
  EXPECT_EQ(read.seed, 4242u);
  // Still 100, since the replacement went into the old file and added none.
  EXPECT_EQ(bridge::ListSavedHands("user4").size(), 100u);
  EXPECT_TRUE(bridge::DeleteSavedHand("user4\\bhand42.sav"));
  EXPECT_EQ(bridge::ListSavedHands("user4").size(), 99u);
}

// A saved hand keeps a name and a seed but no cards, so the same number must go on giving the same
// deal. These fixed strings fail if the dealing changes.
TEST(BridgeSavedHands, PreviewOfADeal) {
  bridge::SeedRandom(77);
  const bridge::BridgeDealPreview preview = bridge::PreviewDeal(0);
  EXPECT_EQ(bridge::GetRandomState(), 77u);  // the table's stream is left alone
  // Rows run South, West, North, East. Cards stand from high to low with a space between, and the
  // ten takes two characters.
  EXPECT_EQ(preview.rows[0][0], "K J 10 2");  // South's spades
  EXPECT_EQ(preview.rows[0][3], "J 10 3");
  EXPECT_EQ(preview.rows[1][1], "A K Q 10 9 7");  // West's hearts
  EXPECT_EQ(preview.rows[2][3], "A K Q 7 5");     // North's clubs
  EXPECT_EQ(preview.rows[3][1], "2");             // East's hearts
}
