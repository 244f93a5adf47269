// The Seasons dialog: the choice it shows, what OK and Cancel store, and the
// season the cabin and a game room in the cabin show at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/SeasonsDialog.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "shell/MenuCommands.h"
#include "shell/RoomCabin.h"
#include "shell/SceneryTables.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;

// The byte of `cabinSeason` in the profile file.
constexpr size_t kSeasonOffset = 80;
// A game room's backgrounds in the cabin: winter, spring, summer, fall.
constexpr int32_t kCabinPictures[] = {4052, 4050, 4051, 4049};

// The date source installed in SetUp returns this variable's current value, so a test can change
// the date after SetUp by assigning here.
LocalDate gToday{7, 1};

class SeasonsDialogTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    // The variable outlives each test, and the cabin cases change it, so every test starts again
    // from July 1.
    gToday = LocalDate{7, 1};
    BoardRoom::SetDateSource([] { return gToday; });
    InstallSeasonsDialog();
    // Dialogs stand in a room.
    Enter(kRoomMainLobby);
  }
  void TearDown() override {
    // Several tests end with the dialog still open. It is closed here, and a frame run, while the
    // world and the date source still exist.
    if (gSeasonsDialog) gSeasonsDialog->Close();
    Frames(1);
    BoardRoom::SetDateSource(nullptr);
    DialogWorld::TearDown();
  }
  SeasonsDialog* Open() {
    SeasonsDialog* d = OpenSeasonsDialog();
    EXPECT_NE(d, nullptr);
    // The global points to the open dialog and is null once OK, Cancel or a key has closed it; the
    // tests use that as their sign of closing.
    EXPECT_EQ(gSeasonsDialog, d);
    return d;
  }
  // The stored byte, read from the file itself.
  int32_t StoredSeason() const {
    std::vector<uint8_t> bytes;
    // A missing file or one of the wrong size gives -1, which matches no choice (0 to 5), so the
    // caller's expectation fails.
    if (!plat::ReadWholeFile("user0.log", bytes) || bytes.size() != UserProfile::kSize) return -1;
    return static_cast<int8_t>(bytes[kSeasonOffset]);
  }
  // Only moves the selection; the profile stays as it was until OK is pressed.
  void Choose(SeasonsDialog* d, int32_t id) { d->group->SelectId(id); }
};

TEST_F(SeasonsDialogTest, ShowsTheStoredChoice) {
  for (int8_t season = 0; season < SeasonsDialog::kChoices; ++season) {
    // Set in memory without saving, so the dialog has to take its choice from the loaded profile,
    // not from the file.
    game->profile.cabinSeason = season;
    SeasonsDialog* d = Open();
    EXPECT_EQ(d->group->GetSelectedId(), season);
    EXPECT_STREQ(d->GetTitle()->GetText(), "Seasons");
    EXPECT_EQ(d->GetPicture(), 25052);
    d->cancelButton->DoClick(0);
    EXPECT_EQ(gSeasonsDialog, nullptr);
    Frames(1);
  }
}

TEST_F(SeasonsDialogTest, LabelsInIdOrder) {
  SeasonsDialog* d = Open();
  const char* labels[] = {"System clock (Northern Hemisphere)",
                          "System clock (Southern Hemisphere)",
                          "Winter",
                          "Spring",
                          "Summer",
                          "Fall"};
  // The rows are 22 pixels apart: 63 + 5 * 22 = 173 for the last.
  const int32_t ys[] = {63, 85, 107, 129, 151, 173};
  for (int32_t id = 0; id < SeasonsDialog::kChoices; ++id) {
    EXPECT_EQ(d->radios[id]->GetId(), id);
    EXPECT_STREQ(d->radios[id]->GetLabel()->GetText(), labels[id]);
    EXPECT_EQ(d->radios[id]->GetRect().top, ys[id]);
    EXPECT_EQ(d->radios[id]->GetRect().left, 42);
    EXPECT_TRUE(d->radios[id]->IsShown());
  }
}

TEST_F(SeasonsDialogTest, OkStoresAndSavesAChangedChoice) {
  SeasonsDialog* d = Open();
  Choose(d, 2);
  d->okButton->DoClick(0);
  EXPECT_EQ(gSeasonsDialog, nullptr);
  // The dialog is still read after OK has cleared the global, so the object must outlive its
  // closing; frames run only after these checks.
  EXPECT_FALSE(d->IsShown());
  EXPECT_EQ(game->profile.cabinSeason, 2);
  EXPECT_EQ(StoredSeason(), 2);
  Frames(2);
  // Reopened, it shows Winter.
  EXPECT_EQ(Open()->group->GetSelectedId(), 2);
}

TEST_F(SeasonsDialogTest, CancelStoresNothing) {
  SeasonsDialog* d = Open();
  Choose(d, 5);
  d->cancelButton->DoClick(0);
  EXPECT_EQ(gSeasonsDialog, nullptr);
  EXPECT_EQ(game->profile.cabinSeason, 0);
  EXPECT_EQ(StoredSeason(), 0);
}

TEST_F(SeasonsDialogTest, OkWithoutAChangeWritesNothing) {
  // A change only in memory shows whether the file was written again.
  game->profile.gameSpeed = 9;
  SeasonsDialog* d = Open();
  d->okButton->DoClick(0);
  EXPECT_EQ(gSeasonsDialog, nullptr);
  // A save would have carried the 9 into the file along with the season.
  EXPECT_NE(StoredProfile()->gameSpeed, 9);
}

TEST_F(SeasonsDialogTest, NobodySignedInKeepsTheChoiceInMemoryOnly) {
  game->SignOutProfile();
  // Cleared after signing out, so the check at the end covers only boxes raised by opening the
  // dialog and pressing OK.
  Backend().ClearMessageBoxes();
  SeasonsDialog* d = Open();
  Choose(d, 4);
  d->okButton->DoClick(0);
  EXPECT_EQ(game->profile.cabinSeason, 4);
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

// A choice and a season are numbered differently: choices 0 and 1 derive the season from `today`,
// while 2 to 5 name it outright. `season` is the expected result, an index into kCabinSeasonTable.
struct CabinCase {
  int32_t choice;
  LocalDate today;
  int32_t season;
};

class SeasonsCabinTest : public SeasonsDialogTest,
                         public ::testing::WithParamInterface<CabinCase> {};

TEST_P(SeasonsCabinTest, CabinShowsTheNewSeasonAtOnce) {
  const CabinCase& c = GetParam();
  gToday = c.today;
  // The starting choice must differ from the tested one, because OK writes nothing when the choice
  // is unchanged. Case 3 starts from 4 (Summer) and the others from 3 (Spring), so the expected
  // season also differs from the first one shown in each case.
  game->profile.cabinSeason = static_cast<int8_t>(c.choice == 3 ? 4 : 3);
  Enter(kRoomCabinLobby);
  auto* cabin = dynamic_cast<RoomCabin*>(game->GetRoom());
  ASSERT_NE(cabin, nullptr);
  SeasonsDialog* d = Open();
  Choose(d, c.choice);
  d->okButton->DoClick(0);
  // The room pointer was taken before the dialog opened, so this checks that the same room changes
  // in place, without being entered again.
  EXPECT_EQ(cabin->season, c.season);
  EXPECT_EQ(cabin->GetPicture(), kCabinSeasonTable[c.season].background);
  EXPECT_EQ(StoredSeason(), c.choice);
}

// The first three cases swap hemisphere or date to cover the clock choices. The fixed choices keep
// July 1, so Winter, Spring and Fall must win over a summer date.
INSTANTIATE_TEST_SUITE_P(
    Choices, SeasonsCabinTest,
    ::testing::Values(CabinCase{1, {7, 1}, BoardRoom::kWinter},   // south in July
                      CabinCase{0, {7, 1}, BoardRoom::kSummer},   // north in July
                      CabinCase{1, {1, 10}, BoardRoom::kSummer},  // south in January
                      CabinCase{2, {7, 1}, BoardRoom::kWinter},
                      CabinCase{3, {7, 1}, BoardRoom::kSpring},
                      CabinCase{5, {7, 1}, BoardRoom::kFall}));

TEST_F(SeasonsDialogTest, GameRoomInTheCabinTakesTheSeasonsBackground) {
  // A player located in the cabin makes the Hearts room use the cabin backgrounds, here going from
  // 4052 to 4051.
  game->profile.locationRoom = kRoomCabinLobby;
  game->profile.cabinSeason = 2;
  Enter(kRoomHearts);
  BoardRoom* room = CurrentBoardRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetPicture(), kCabinPictures[BoardRoom::kWinter]);
  SeasonsDialog* d = Open();
  Choose(d, 4);
  d->okButton->DoClick(0);
  EXPECT_EQ(room->season, BoardRoom::kSummer);
  EXPECT_EQ(room->GetPicture(), kCabinPictures[BoardRoom::kSummer]);
}

// No cabin is on screen when OK is pressed, so the choice reaches it through the profile when the
// room is entered.
TEST_F(SeasonsDialogTest, ChoiceMadeElsewhereShowsWhenTheCabinIsEntered) {
  Enter(kRoomMainLobby);
  SeasonsDialog* d = Open();
  Choose(d, 5);
  d->okButton->DoClick(0);
  EXPECT_EQ(StoredSeason(), 5);
  Frames(1);
  Enter(kRoomCabinLobby);
  auto* cabin = dynamic_cast<RoomCabin*>(game->GetRoom());
  ASSERT_NE(cabin, nullptr);
  EXPECT_EQ(cabin->season, BoardRoom::kFall);
}

TEST_F(SeasonsDialogTest, HoverHelp) {
  SeasonsDialog* d = Open();
  for (int32_t id = 0; id < SeasonsDialog::kChoices; ++id) {
    plat::Rect r = d->radios[id]->GetRect();
    // Five pixels in from the left edge, at mid height, is inside the button whatever its label's
    // length.
    Hover(d, r.left + 5, (r.top + r.bottom) / 2);
    EXPECT_STREQ(d->helpText->GetText(), kSeasonHelpTexts[id]) << id;
  }
  EXPECT_EQ(std::string(kSeasonHelpTexts[1]),
            "This button sets the cabin seasons to match the Southern Hemisphere. Seasons are "
            "displayed automatically based on your system clock.");
  // This point lies on none of the buttons, so the last help text must be cleared.
  Hover(d, 300, 230);
  EXPECT_STREQ(d->helpText->GetText(), "");
}

TEST_F(SeasonsDialogTest, MenuCommandAndKeys) {
  Enter(kRoomMainLobby);
  HandleMenuCommand(nullptr, 40156);
  ASSERT_NE(gSeasonsDialog, nullptr);
  gSeasonsDialog->group->SelectId(3);
  // The key is queued just ahead of the current time, and the frames that follow deliver it.
  // Escape acts as Cancel and Enter as OK. Both halves select 3, so the stored byte (0, then 3)
  // tells the two apart.
  Backend().QueueKey(Now() + 1, plat::VK_ESCAPE, 27);
  Frames(5);
  EXPECT_EQ(gSeasonsDialog, nullptr);
  EXPECT_EQ(StoredSeason(), 0);
  HandleMenuCommand(nullptr, 40156);
  ASSERT_NE(gSeasonsDialog, nullptr);
  gSeasonsDialog->group->SelectId(3);
  Backend().QueueKey(Now() + 1, plat::VK_RETURN, 13);
  Frames(5);
  EXPECT_EQ(gSeasonsDialog, nullptr);
  EXPECT_EQ(StoredSeason(), 3);
}

TEST_F(SeasonsDialogTest, Screenshot) {
  Enter(kRoomMainLobby);
  SeasonsDialog* d = Open();
  plat::Rect r = d->radios[4]->GetRect();
  // Hovering first puts the help text into the picture as well.
  Hover(d, r.left + 5, (r.top + r.bottom) / 2);
  plat::PngPicture shot = Screenshot("seasons_dialog");
  EXPECT_GT(DarkPixels(shot, 160, 150, 320, 200), 800);
}

}  // namespace
