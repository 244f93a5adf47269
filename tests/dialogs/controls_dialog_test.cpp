// The Controls dialog: what it shows from the profile, what OK, Apply and
// Cancel store, and what the room is told.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "dialogs/ControlsDialog.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivSlider.h"
#include "engine/controls/kivTab.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "shell/RoomNumbers.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;

// Drives a real Controls dialog inside the test world and checks three places after each action:
// the profile in memory, the profile read back from its file, and what the recording room was
// told. A test first sets profile fields, then enters a room, then opens the dialog, since both
// the room and the profile shape what the dialog shows. Controls are worked through their own
// methods, and the global dialog pointer tells whether a button closed the dialog or kept it.
class ControlsDialogTest : public DialogWorld {
 protected:
  // Needs a room entered beforehand, as each test does with Enter. Tab 0 is Controls, 1
  // backgrounds and 2 cards. The null check is an EXPECT because a gtest ASSERT can't be used in a
  // function that returns a value.
  ControlsDialog* Open(int32_t tab = 0) {
    ControlsDialog* d = OpenControlsDialog(tab);
    EXPECT_NE(d, nullptr);
    return d;
  }
  // Searches from the first line and gives the line's index, ready for Select, so tests can name
  // an entry without depending on its place in the list.
  static int32_t FindLine(kivListBox* list, const char* text) { return list->FindText(text, 0); }
};

// The two scales run in opposite directions: the further the slider, the lower the stored speed.
// The cases fit 10 - value / 17 in whole division, so 102 / 17 = 6 gives speed 4.
struct SpeedCase {
  int32_t sliderValue;
  int32_t storedSpeed;
};

class SpeedSliderTest : public ControlsDialogTest,
                        public ::testing::WithParamInterface<SpeedCase> {};

// Reads the speed twice, because a dialog that only changed the profile in memory would pass the
// first check and fail the one on the file.
TEST_P(SpeedSliderTest, SliderPositionStoresSpeed) {
  Enter(2);
  ControlsDialog* d = Open();
  d->speedSlider->SetValue(GetParam().sliderValue);
  d->okButton->DoClick(0);
  EXPECT_EQ(game->profile.gameSpeed, GetParam().storedSpeed);
  EXPECT_EQ(StoredProfile()->gameSpeed, GetParam().storedSpeed);
  EXPECT_EQ(gControlsDialog, nullptr);
}

// 16 and 17 sit on either side of a step: 16 / 17 is 0 and keeps speed 10, 17 / 17 is 1 and gives
// 9. The value 172 is past the last step at 170 and must still give 0, not a negative speed.
INSTANTIATE_TEST_SUITE_P(Positions, SpeedSliderTest,
                         ::testing::Values(SpeedCase{0, 10}, SpeedCase{102, 4}, SpeedCase{172, 0},
                                           SpeedCase{16, 10}, SpeedCase{17, 9}));

TEST_F(ControlsDialogTest, ShowsTheProfile) {
  game->profile.gameSpeed = 4;
  game->profile.animations = 0;
  game->profile.musicOn = 1;
  game->profile.musicSelection = 3509;
  game->profile.background = 4015;
  game->profile.cardBack = 27016;
  game->profile.cardFaceSet = 27075;
  Enter(2);
  ControlsDialog* d = Open();
  EXPECT_EQ(d->speedSlider->GetValue(), 102);
  // Button ids run against the flags: id 0 is On and id 1 is Off. Animations 0 therefore selects
  // id 1, and music 1 selects id 0.
  EXPECT_EQ(d->animationsGroup->GetSelectedId(), 1);
  EXPECT_EQ(d->musicGroup->GetSelectedId(), 0);
  EXPECT_STREQ(d->musicList->GetSelectedText(), "Eastern");
  EXPECT_STREQ(d->backgroundList->GetSelectedText(), "Red Felt");
  // The applied background is kept as a line index of the list, not as the picture number 4015
  // that the profile holds.
  EXPECT_EQ(d->appliedBackground, d->backgroundList->GetSelectedIndex());
  EXPECT_EQ(d->cardBackList->GetSelectedIndex(), 16);
  EXPECT_EQ(d->backPreview->GetView(), 27016);
  EXPECT_EQ(d->facePreview->GetView(), 27075);
  EXPECT_EQ(d->faceGroup->GetSelectedId(), 2);
  // The Controls tab's page shows, the others' do not.
  EXPECT_TRUE(d->tabs[0]->IsChecked());
  EXPECT_TRUE(d->musicList->IsShown());
  EXPECT_FALSE(d->backgroundPreview->IsShown());
  EXPECT_FALSE(d->facePreview->IsShown());
}

TEST_F(ControlsDialogTest, ListsAreSortedByName) {
  Enter(2);
  // Opens on the backgrounds tab, yet reads the music and card lists too: the pages of the other
  // tabs are built at once and merely hidden.
  ControlsDialog* d = Open(1);
  EXPECT_STREQ(d->musicList->GetItemText(0), "Anticipation");
  EXPECT_STREQ(d->musicList->GetItemText(11), "Winter");
  EXPECT_STREQ(d->backgroundList->GetItemText(0), "Blue Gravel");
  EXPECT_STREQ(d->backgroundList->GetItemText(27), "Zen");
  // Card backs keep the order of the profile's index table.
  EXPECT_STREQ(d->cardBackList->GetItemText(0), "Airplanes");
  EXPECT_STREQ(d->cardBackList->GetItemText(22), "Train");
  EXPECT_TRUE(d->tabs[1]->IsChecked());
}

TEST_F(ControlsDialogTest, BackgroundChangeInAGameRoomShowsAtOnce) {
  game->profile.background = 4004;
  Enter(2);
  ControlsDialog* d = Open(1);
  d->backgroundList->Select(FindLine(d->backgroundList, "Red Felt"));
  // The preview follows the selection before Apply is clicked. It has its own view number, 25035,
  // apart from the room picture 4015 that gets stored.
  EXPECT_EQ(d->backgroundPreview->GetView(), 25035);
  d->applyButton->DoClick(0);
  EXPECT_EQ(Room()->picture, 4015);
  EXPECT_EQ(game->profile.background, 4015);
  EXPECT_EQ(StoredProfile()->background, 4015);
  EXPECT_EQ(gControlsDialog, d);  // Apply keeps the dialog
  // The room is told the card choices too.
  ASSERT_FALSE(Room()->cardBacks.empty());
  EXPECT_EQ(Room()->cardBacks.back(), game->profile.cardBack);
}

// The room is given picture 4053 by hand as a marker. If Apply set the unchanged background again,
// the room would go back to 4015 and the marker would be lost.
TEST_F(ControlsDialogTest, ReapplyingTheSameBackgroundChangesNothing) {
  game->profile.background = 4015;
  game->profile.locationRoom = 9000;
  Enter(2);
  ControlsDialog* d = Open(1);
  Room()->SetPicture(4053);
  d->applyButton->DoClick(0);
  EXPECT_EQ(Room()->picture, 4053);
}

// The stored location 9012 takes a player who enters 9000 to the cabin. Choosing an ordinary
// background there has to reset the location as well, or the next visit to the lobby would lead
// back to the cabin.
TEST_F(ControlsDialogTest, BackgroundFromTheCabinInALobbyReturnsToTheMainLobby) {
  game->profile.locationRoom = 9012;
  game->profile.background = 4004;
  Enter(9000);
  ASSERT_EQ(game->GetRoomNumber(), 9012);
  ControlsDialog* d = Open(1);
  EXPECT_EQ(d->backgroundList->GetSelectedIndex(), -1);  // no entry stands for the cabin
  d->backgroundList->Select(FindLine(d->backgroundList, "Zen"));
  d->okButton->DoClick(0);
  EXPECT_EQ(game->profile.background, 4021);
  EXPECT_EQ(game->profile.locationRoom, 9000);
  // No frame runs after the click, so the room change is read as a pending one.
  EXPECT_EQ(game->GetPendingRoom(), 9000);
}

// Slider value 0 would store speed 10, so the 4 expected afterwards proves that the change was
// dropped. The empty card back list also shows that neither opening nor cancelling reports to the
// room.
TEST_F(ControlsDialogTest, CancelStoresNothing) {
  Enter(2);
  ControlsDialog* d = Open();
  d->speedSlider->SetValue(0);
  d->soundGroup->SelectId(1);
  d->cancelButton->DoClick(0);
  EXPECT_EQ(game->profile.gameSpeed, 4);
  EXPECT_EQ(game->profile.soundEffects, 1);
  EXPECT_EQ(StoredProfile()->gameSpeed, 4);
  EXPECT_EQ(gControlsDialog, nullptr);
  EXPECT_TRUE(Room()->cardBacks.empty());
}

// The profile gets view numbers for both choices, whether they come from a list line or from a
// button, and the room hears of the new faces when OK is clicked.
TEST_F(ControlsDialogTest, CardChoicesAreStoredAndShown) {
  Enter(2);
  ControlsDialog* d = Open(2);
  d->cardBackList->Select(FindLine(d->cardBackList, "Moo"));
  d->faceButtons[3]->DoClick(0);
  d->okButton->DoClick(0);
  EXPECT_EQ(game->profile.cardBack, 27009);
  EXPECT_EQ(game->profile.cardFaceSet, 27127);
  EXPECT_EQ(Room()->faceSets.back(), 27127);
}

TEST_F(ControlsDialogTest, MahjongRoomsHaveNoCardsTabButStillSave) {
  Enter(15);
  // Asks for the cards tab, which this room lacks, and must land on tab 0 instead.
  ControlsDialog* d = Open(2);
  EXPECT_EQ(d->tabs[2], nullptr);
  EXPECT_EQ(d->cardBackList, nullptr);
  EXPECT_TRUE(d->tabs[0]->IsChecked());
  d->speedSlider->SetValue(0);
  d->okButton->DoClick(0);
  EXPECT_EQ(StoredProfile()->gameSpeed, 10);
  // The room is told its card back exactly once even though there is no card list, so saving can't
  // depend on that list being there.
  EXPECT_EQ(Room()->cardBacks.size(), 1u);
}

TEST_F(ControlsDialogTest, MusicInTheLobbyStoresTheFlagWithoutPlaying) {
  Enter(9000);
  ControlsDialog* d = Open();
  // The lobby lists the pieces greyed and ignores the mouse on them.
  auto* line = d->musicList->GetItem(0);
  EXPECT_EQ(line->GetFont(), 9);
  d->musicGroup->SelectId(0);
  d->okButton->DoClick(0);
  EXPECT_EQ(game->profile.musicOn, 1);
}

// Each tab has its own help text, so the one read must belong to the open tab. Whole strings are
// compared: new wording in the dialog needs the same wording here.
TEST_F(ControlsDialogTest, HoverHelpFollowsThePointer) {
  Enter(13);  // Go Fish
  ControlsDialog* d = Open(1);
  kivText* help = d->helpTexts[1];
  plat::Rect list = d->backgroundList->GetFrameView()->GetRect();
  Hover(d, list.left + 10, list.top + 10);
  EXPECT_STREQ(help->GetText(), "Changes made here will not appy to Go Fish.");
  Hover(d, d->tabs[1]->GetRect().left + 5, d->tabs[1]->GetRect().top + 5);
  EXPECT_STREQ(help->GetText(), "You are at the backgrounds panel. Choose a background here.");
  Hover(d, 2, 340);
  EXPECT_STREQ(help->GetText(), "");
}

// Whatever the pointer rests on, on every tab and in the rooms with their
// own longer texts, the help fits inside its Help / Info box.
TEST_F(ControlsDialogTest, EveryHoverHelpFitsItsBox) {
  // The rooms chosen must have all three tabs, since the loop below selects each one and uses its
  // help text and box.
  for (int32_t room : {2, static_cast<int32_t>(kRoomWar), static_cast<int32_t>(kRoomGoFish)}) {
    Enter(room);
    ControlsDialog* d = Open();
    for (int32_t tab = 0; tab < 3; ++tab) {
      SCOPED_TRACE(testing::Message() << "room " << room << ", tab " << tab);
      d->tabGroup->SelectId(tab);
      kivText* help = d->helpTexts[tab];
      const int32_t bottom = d->helpBoxes[tab]->GetRect().bottom - 2;
      // Sets keep each text once, though the sweep makes 96 rows of 128 moves and meets the same
      // text many times.
      std::set<std::string> shown, overflowing;
      SweepPointer(d, [&] {
        std::string text = help->GetText();
        if (text.empty()) return;
        shown.insert(text);
        if (help->GetRect().top + help->GetWrappedHeight() > bottom) overflowing.insert(text);
      });
      // Guards the next check: a sweep that met no help at all would leave the overflowing set
      // empty and pass for nothing.
      EXPECT_GE(shown.size(), 5u);
      // The message is built only when the check fails, so begin() is not read from an empty set.
      EXPECT_TRUE(overflowing.empty()) << *overflowing.begin();
    }
    d->cancelButton->DoClick(0);
  }
}

// The labels of the General box stand clear of their On buttons, and the
// Off labels end inside the box.
TEST_F(ControlsDialogTest, TheGeneralRowsLeaveRoomBetweenLabelAndButton) {
  Enter(2);
  ControlsDialog* d = Open();
  struct Row {
    kivText* label;
    kivRadioButton* on;
    kivRadioButton* off;
  };
  for (const Row& row :
       {Row{d->animationsText, d->animationsOn, d->animationsOff},
        Row{d->musicText, d->musicOn, d->musicOff}, Row{d->soundText, d->soundOn, d->soundOff}}) {
    SCOPED_TRACE(row.label->GetText());
    // Measures to the end of the drawn text, not to the right edge of the label's rectangle, which
    // says nothing about where the words stop.
    EXPECT_GE(row.on->GetRect().left - (row.label->GetRect().left + row.label->GetTextWidth()), 8);
    EXPECT_LE(row.off->GetRect().right, d->generalBox->GetRect().right - 4);
  }
}

// Only this direction is exact. Several slider values share one speed, as 0 and 16 both give 10,
// so going from value to speed and back need not return the same value.
TEST_F(ControlsDialogTest, SpeedSliderValuesMatchTheProfileRule) {
  for (int32_t speed = 0; speed <= 10; ++speed)
    EXPECT_EQ(ControlsDialog::SpeedForSliderValue(ControlsDialog::SliderValueForSpeed(speed)),
              speed);
  EXPECT_EQ(ControlsDialog::SliderValueForSpeed(4), 102);
}

}  // namespace

namespace {

TEST_F(ControlsDialogTest, ScreenshotsOfTheThreeTabs) {
  Enter(2);
  ControlsDialog* d = Open(0);
  // Pixel positions in a screenshot are those of the screen, so the dialog's corner is added to
  // each offset within it.
  int32_t x = d->left, y = d->top;
  plat::PngPicture controls = Screenshot("controls_dialog_controls");
  // The dialog's name in the band at the top right.
  ASSERT_NE(d->nameText, nullptr);
  EXPECT_TRUE(d->nameText->IsShown());
  EXPECT_STREQ(d->nameText->GetText(), "Controls");
  // The limits are low on purpose of the check: 20 dark pixels out of 80 x 16 show that something
  // is written there, while the wording is checked on the control itself.
  EXPECT_GT(DarkPixels(controls, x + 400, y + 8, 80, 16), 20);
  // Labels of the General box and the OK button's label.
  EXPECT_GT(DarkPixels(controls, x + 41, y + 62, 70, 13), 30);
  EXPECT_GT(DarkPixels(controls, x + 250 + 25, y + 314 + 6, 25, 12), 10);
  d->tabGroup->SelectId(1);
  plat::PngPicture backgrounds = Screenshot("controls_dialog_backgrounds");
  // The preview shows a table picture (not the dialog grey).
  uint32_t p = backgrounds.pixels[static_cast<size_t>(y + 56 + 78) * 640 + x + 265 + 104];
  // The mask drops the top byte, so only the three colour channels are compared.
  EXPECT_NE(p & 0xFFFFFF, 0xDEDEDEu);
  d->tabGroup->SelectId(2);
  plat::PngPicture cards = Screenshot("controls_dialog_cards");
  EXPECT_GT(DarkPixels(cards, x + 30 + 7, y + 56 + 5, 60, 13), 20);
}

}  // namespace
