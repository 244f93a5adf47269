// The Customize dialog: which tiles each room shows, what every tile's
// button opens, the Create tile's question and profile field, the hover
// help and the slideshows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/ControlsDialog.h"
#include "dialogs/CustomizeDialog.h"
#include "dialogs/GSDialog.h"
#include "dialogs/RulesDialog.h"
#include "engine/SolitaireGameTable.h"
#include "engine/controls/EmbossedRect.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivTab.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "shell/MenuCommands.h"
#include "shell/login/MultiPlayerDialog.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;
using dialogtest::MakeRecordingRoom;

// The game number that the solitaire link reports to the dialog. It lives outside the fixture so
// that the link's lambdas can read it without a capture. A test that wants another game sets it
// before opening the dialog, and SetUp puts 116 back for the next test.
int32_t gSolitaireGame = 116;

// Gives each test a signed-in player, recording rooms, a solitaire link and the installed dialogs
// that the tiles lead to. A test opens the dialog in a chosen room, clicks or hovers, and then
// reads the global dialog pointers to see what closed and what opened. Several results appear only
// after frames have run, such as a change of room or of the modal plane.
class CustomizeDialogTest : public DialogWorld {
 protected:
  // The base must come first, as it builds the game and signs the player in. Installing a fresh
  // link here also undoes one that an earlier test replaced.
  void SetUp() override {
    DialogWorld::SetUp();
    SetRoomMaker(kRoomMahjongSelection, &MakeRecordingRoom);
    SolitaireLink link;
    link.gameNumber = [] { return gSolitaireGame; };
    link.gameName = [] { return gSolitaireGame == 113 ? "Four Free" : "Klondike"; };
    SetSolitaireLink(link);
    gSolitaireGame = 116;
    InstallControlsDialog();
    InstallRulesDialog();
    InstallGSDialog();
    InstallCustomizeDialog();
  }
  // Closes a dialog the test left open and runs a frame while the world still exists. The base is
  // torn down last for that reason.
  void TearDown() override {
    if (gCustomizeDialog) gCustomizeDialog->Close();
    Frames(1);
    SetRoomMaker(kRoomMahjongSelection, nullptr);
    DialogWorld::TearDown();
  }
  // The room has to be entered before the dialog opens, since the room decides which tiles are
  // made.
  CustomizeDialog* Open(int32_t room) {
    Enter(room);
    CustomizeDialog* d = OpenCustomizeDialog();
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(gCustomizeDialog, d);
    return d;
  }
  // Counts a null feature as not shown, because a tile that does not belong to the room may not
  // have been created at all.
  static bool Shown(kivFeature* f) { return f && f->IsShown(); }
  // Returns a string so that EXPECT_EQ compares the characters instead of two pointers, and so
  // that later moves of the pointer can't change the result.
  static std::string HelpText(CustomizeDialog* d) { return d->helpText->GetText(); }
};

struct TileCase {
  int32_t room;
  bool settings;        // the Settings tile with its Getting Started half
  bool settingsButton;  // its Settings half
  bool cards;
  bool create;
  bool players;
  // 149 where the room has no Settings tile and 249 where it has one, because the Players tile
  // moves up into the free place.
  int32_t playersTop;
};

class CustomizeTilesTest : public CustomizeDialogTest,
                           public ::testing::WithParamInterface<TileCase> {};

TEST_P(CustomizeTilesTest, RoomDecidesTheTiles) {
  const TileCase& c = GetParam();
  CustomizeDialog* d = Open(c.room);
  EXPECT_TRUE(Shown(d->controlsBox) && Shown(d->controlsButton) && Shown(d->controlsPicture));
  EXPECT_TRUE(Shown(d->backgroundBox) && Shown(d->backgroundButton) && Shown(d->backgroundFrame));
  EXPECT_EQ(Shown(d->settingsBox), c.settings);
  EXPECT_EQ(Shown(d->gettingStartedButton), c.settings);
  EXPECT_EQ(Shown(d->gamePicture), c.settings);
  EXPECT_EQ(Shown(d->settingsButton), c.settingsButton);
  EXPECT_EQ(Shown(d->settingsText), c.settingsButton);
  EXPECT_EQ(Shown(d->cardsBox), c.cards);
  EXPECT_EQ(Shown(d->cardsPictures[0]), c.cards);
  EXPECT_EQ(Shown(d->createBox), c.create);
  EXPECT_EQ(Shown(d->createButton), c.create);
  EXPECT_EQ(Shown(d->playersBox), c.players);
  EXPECT_EQ(Shown(d->playersButton), c.players);
  // Read even when the Players tile is not shown, so the box must exist in every room, merely
  // hidden where it isn't wanted.
  EXPECT_EQ(d->playersBox->GetRect().top, c.playersTop);
  // The button moves along with its box: 149 + 59 = 208 in the lobby, 249 + 59 = 308 in a game
  // room.
  EXPECT_EQ(d->playersButton->GetRect().top, c.playersTop + 59);
  EXPECT_TRUE(Shown(d->closeButton) && Shown(d->helpText));
}

// In these rows a room shows either the Cards tile or the Create tile, not both. Go Fish is the
// case with half a Settings tile: Getting Started without the Settings button. The gravity tiles
// room is the one without a Players tile.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CustomizeTilesTest,
    ::testing::Values(TileCase{kRoomMainLobby, false, false, true, false, true, 149},
                      TileCase{kRoomHearts, true, true, true, false, true, 249},
                      TileCase{kRoomSolitaire, true, true, true, false, true, 249},
                      TileCase{kRoomGoFish, true, false, true, false, true, 249},
                      TileCase{kRoomMahjongSelection, false, false, false, true, true, 149},
                      TileCase{kRoomDavivudAveze, true, true, false, true, true, 249},
                      TileCase{kRoomGravityTiles, true, true, false, true, false, 249}));

TEST_F(CustomizeDialogTest, SettingsTileNamesTheGameAndShowsItsPicture) {
  CustomizeDialog* d = Open(kRoomHearts);
  EXPECT_STREQ(d->gettingStartedText->GetText(), "For information on getting started with Hearts.");
  EXPECT_STREQ(d->settingsText->GetText(), "To change the game settings for Hearts.");
  EXPECT_EQ(d->gamePicture->GetView(), 25281);
  EXPECT_EQ(d->gamePicture->GetCel(), 4);
  EXPECT_STREQ(d->playersText->GetText(),
               "View and modify the list of players in the current game.");
  EXPECT_STREQ(d->GetTitle()->GetText(), "Customize");
}

TEST_F(CustomizeDialogTest, GamePictureTable) {
  // Indexed by room number, so it needs an entry for every room up to Go Fish. Each cel from 0 to
  // 13 occurs once, which means that two rooms swapped by mistake would fail.
  const int32_t cels[] = {3, 2, 4, 11, 10, 5, 6, 8, 9, 13, 1, 12, 0, 7};
  for (int32_t room = 0; room <= kRoomGoFish; ++room) {
    EXPECT_EQ(GamePictureForRoom(room).view, 25281) << room;
    EXPECT_EQ(GamePictureForRoom(room).cel, cels[room]) << room;
  }
  // These rooms share one cel of a second view, instead of having a cel each.
  for (int32_t room : {15, 16, 17}) {
    EXPECT_EQ(GamePictureForRoom(room).view, 25282);
    EXPECT_EQ(GamePictureForRoom(room).cel, 7);
  }
}

TEST_F(CustomizeDialogTest, OutsideAGameThePlayersTileTakesTheSettingsPlace) {
  CustomizeDialog* d = Open(kRoomMainLobby);
  // Null, not just hidden: without a game the Settings tile is not created.
  EXPECT_EQ(d->settingsBox, nullptr);
  EXPECT_STREQ(d->playersText->GetText(),
               "Add or remove a friend or family member from the list of signed-in players.");
  // The text sits 14 pixels below the top of its box, 149 + 14 = 163, so it has moved up with the
  // tile.
  EXPECT_EQ(d->playersText->GetRect().top, 163);
}

// Whatever the game is called, every tile's text shows whole above its
// button, its lines apart (the small font takes a text too long for the
// normal one), and every Click Here label keeps a margin inside its button.
TEST_F(CustomizeDialogTest, EveryTileTextEndsAboveItsButtonWithItsLinesApart) {
  // Static so that the lambda below can use it without a capture. The pointer from c_str() goes
  // stale when the name is assigned again, which happens only after the previous dialog was closed
  // and a frame has run.
  static std::string name;
  SolitaireLink link;
  link.gameNumber = [] { return gSolitaireGame; };
  link.gameName = [] { return name.c_str(); };
  SetSolitaireLink(link);
  for (const SolitaireGameEntry& g : kSolitaireGameTable) {
    SCOPED_TRACE(g.name);
    name = g.name;
    CustomizeDialog* d = Open(kRoomSolitaire);
    ASSERT_NE(d, nullptr);
    const std::pair<kivText*, kivButton*> tiles[] = {
        {d->controlsText, d->controlsButton},     {d->backgroundText, d->backgroundButton},
        {d->gettingStartedText, d->gettingStartedButton}, {d->settingsText, d->settingsButton},
        {d->cardsText, d->cardsButton},           {d->playersText, d->playersButton}};
    for (const auto& [text, button] : tiles) {
      ASSERT_NE(text, nullptr);
      ASSERT_NE(button, nullptr);
      SCOPED_TRACE(text->GetText());
      // Uses the height of the wrapped lines, so a long game name that adds a line is caught even
      // if the text's rectangle stays the same.
      EXPECT_LE(text->GetRect().top + text->GetWrappedHeight(), button->GetRect().top - 2);
      EXPECT_LE(text->GetWrappedWidth(), text->GetBoxWidth());
      // The least line height depends on the font the dialog settled on: 14 pixels for font 4, 12
      // for any other.
      EXPECT_GE(text->GetLineHeight(), text->GetFont() == 4 ? 14 : 12);
      kivText label;
      label.SetFont(3);  // the active label, in bold
      label.SetText("Click Here");
      // The 8 pixels are the spare width for both sides together.
      EXPECT_LE(label.GetTextWidth() + 8, button->GetRect().right - button->GetRect().left);
    }
    // The dialog has to be gone before the next round enters the room and opens a new one, which
    // Open compares with the global pointer.
    d->Close();
    Frames(1);
  }
}

struct TabCase {
  // Index into the test's button array. It starts at 1 and is one more than the tab it leads to.
  int16_t action;
  int32_t tab;
};

class CustomizeControlsTest : public CustomizeDialogTest,
                              public ::testing::WithParamInterface<TabCase> {};

TEST_P(CustomizeControlsTest, TileOpensTheControlsDialogOnItsTab) {
  CustomizeDialog* d = Open(kRoomHearts);
  // The null fills slot 0, which no case uses, so that an action number can serve as the index
  // directly.
  CustomizeButton* buttons[] = {nullptr, d->controlsButton, d->backgroundButton, d->cardsButton};
  buttons[GetParam().action]->DoClick(0);
  EXPECT_EQ(gCustomizeDialog, nullptr);
  ASSERT_NE(gControlsDialog, nullptr);
  EXPECT_TRUE(gControlsDialog->tabs[GetParam().tab]->IsChecked());
  Frames(2);
  // The modal plane is read after two frames, when the closed Customize dialog has been dealt
  // with. Its closing must not take the modal place away from the dialog that replaced it.
  EXPECT_EQ(game->GetRoom()->GetModalPlane(), gControlsDialog);
}

INSTANTIATE_TEST_SUITE_P(Tabs, CustomizeControlsTest,
                         ::testing::Values(TabCase{1, 0}, TabCase{2, 1}, TabCase{3, 2}));

TEST_F(CustomizeDialogTest, GettingStartedAndSettingsButtons) {
  CustomizeDialog* d = Open(kRoomHearts);
  d->gettingStartedButton->DoClick(0);
  ASSERT_NE(gGSDialog, nullptr);
  EXPECT_EQ(gGSDialog->game, kRoomHearts);
  EXPECT_EQ(gCustomizeDialog, nullptr);
  gGSDialog->Close();
  Frames(2);
  // The first click closed the old dialog, so its pointer is replaced here before the next button
  // is used.
  d = OpenCustomizeDialog();
  d->settingsButton->DoClick(0);
  EXPECT_NE(gRulesDialog, nullptr);
  EXPECT_EQ(gCustomizeDialog, nullptr);
}

// Game 113 has no settings to open. The click must end with a message and a closed Customize
// dialog, and without a Rules dialog.
TEST_F(CustomizeDialogTest, SolitaireGameWithoutSettingsGivesTheMessage) {
  gSolitaireGame = 113;
  CustomizeDialog* d = Open(kRoomSolitaire);
  // The in-game message box is answered with Enter.
  Backend().QueueKey(Now() + 5, plat::VK_RETURN, 13);
  // The Enter key is queued before the click because the message box is opened and answered within
  // it.
  d->settingsButton->DoClick(0);
  EXPECT_EQ(gRulesDialog, nullptr);
  EXPECT_EQ(gCustomizeDialog, nullptr);
}

TEST_F(CustomizeDialogTest, PlayersButtonOpensThePlayersDialog) {
  CustomizeDialog* d = Open(kRoomHearts);
  d->playersButton->DoClick(0);
  EXPECT_EQ(gCustomizeDialog, nullptr);
  EXPECT_NE(gMultiPlayerDialog, nullptr);
}

struct CreateCase {
  // 1 means that no game is under way, so Create goes ahead without a question. With 0 it asks
  // first.
  int32_t preGame;
  uint32_t key;  // the answer to the question: Enter Yes, Escape No; 0 none asked
  // Whether the player ends up in the layout maker's room.
  bool goes;
};

class CustomizeCreateTest : public CustomizeDialogTest,
                            public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CustomizeCreateTest, CreateAsksDuringAGameThenOpensTheLayoutMaker) {
  const CreateCase& c = GetParam();
  // The value is static, so it can be set before Enter creates the room. The base SetUp returns it
  // to 1 for the next test.
  dialogtest::RecordingRoom::preGame = c.preGame;
  CustomizeDialog* d = Open(kRoomGravityTiles);
  if (c.key) Backend().QueueKey(Now() + 5, c.key, c.key);
  d->createButton->DoClick(0);
  EXPECT_EQ(gCustomizeDialog, nullptr);
  // Checked straight after the click, so the question has been answered by then. A No leaves the
  // field at 0, yet the dialog closes in both cases.
  EXPECT_EQ(GameBlockI32(game->profile, kRoomDavivudAveze, 36), c.goes ? 1 : 0);
  // The change of room takes place in the frames, not in the click.
  Frames(2);
  EXPECT_EQ(game->GetRoomNumber(), c.goes ? kRoomDavivudAveze : kRoomGravityTiles);
  if (c.goes) {
    // Entering the game room saved the profile: the field is in the file.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::ReadWholeFile("user0.log", bytes));
    // An ASSERT, so that a file of the wrong size ends the test before the byte below is read.
    ASSERT_EQ(bytes.size(), UserProfile::kSize);
    // The game blocks start at byte 1024 and take 512 bytes each. Block 15 starts at 1024 + 7680 =
    // 8704, and field 36 is then byte 8740. The low byte of the number comes first, so the stored
    // 1 is found there.
    EXPECT_EQ(bytes[1024 + 15 * 512 + 36], 1);
  }
}

// One case without a question, then one with Yes and one with No.
INSTANTIATE_TEST_SUITE_P(Answers, CustomizeCreateTest,
                         ::testing::Values(CreateCase{1, 0, true},
                                           CreateCase{0, plat::VK_RETURN, true},
                                           CreateCase{0, plat::VK_ESCAPE, false}));

TEST_F(CustomizeDialogTest, CloseButtonClosesAndClearsTheDialog) {
  CustomizeDialog* d = Open(kRoomMainLobby);
  d->closeButton->DoClick(0);
  EXPECT_EQ(gCustomizeDialog, nullptr);
  // The closed dialog can still be read here because no frame has run since the click. After the
  // frames below the pointer is not used again.
  EXPECT_FALSE(d->IsShown());
  Frames(2);
  EXPECT_EQ(game->GetRoom()->GetModalPlane(), nullptr);
}

TEST_F(CustomizeDialogTest, MenuCommandOpensOneDialog) {
  Enter(kRoomHearts);
  HandleMenuCommand(nullptr, 40161);
  CustomizeDialog* first = gCustomizeDialog;
  ASSERT_NE(first, nullptr);
  // Sending the command a second time must leave the open dialog in place, which the unchanged
  // pointer shows.
  HandleMenuCommand(nullptr, 40161);
  EXPECT_EQ(gCustomizeDialog, first);
  EXPECT_EQ(first->GetPicture(), 25246);
}

TEST_F(CustomizeDialogTest, HoverHelp) {
  CustomizeDialog* d = Open(kRoomHearts);
  auto middle = [](kivFeature* f) {
    plat::Rect r = f->GetRect();
    return std::pair<int32_t, int32_t>{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  // Some entries use a tile's text and others its button, as the help belongs to both kinds of
  // feature.
  struct {
    kivFeature* feature;
    const char* text;
  } cases[] = {
      {d->closeButton,
       "This dialog can be re-opened by selecting the Customize item in the Preferences menu."},
      {d->controlsText,
       "The game controls can also be changed by selecting the Controls item in the Preferences "
       "menu."},
      {d->backgroundText,
       "The background picture can also be changed by selecting the Background item in the "
       "Preferences menu."},
      {d->gettingStartedButton,
       "You can also open the Getting Started dialog by selecting the Getting Started item in the "
       "Game menu."},
      {d->settingsButton,
       "You can also change the game rules by selecting the Settings item in the Game menu."},
      {d->cardsText,
       "You can also change the cards by selecting the Cards item in the Preferences menu."},
      {d->playersText,
       "You can also change the players by selecting the Players item in the Game menu."},
  };
  for (const auto& c : cases) {
    auto [x, y] = middle(c.feature);
    Hover(d, x, y);
    EXPECT_EQ(HelpText(d), c.text);
  }
  // A click on an empty place leaves the text; a move there clears it.
  kivEvent down = MouseAt(d, kivEvent::kMouseDown, 350, 340);
  // The text still standing here is the one of the last case above, so the check that it isn't
  // empty depends on that loop having run.
  d->HandleEvent(down);
  EXPECT_FALSE(HelpText(d).empty());
  Hover(d, 350, 340);
  EXPECT_EQ(HelpText(d), "");
}

TEST_F(CustomizeDialogTest, HoverOverTheCreateTile) {
  CustomizeDialog* d = Open(kRoomMahjongSelection);
  plat::Rect r = d->createText->GetRect();
  Hover(d, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_EQ(HelpText(d),
            "You can also create a Davivud Aveze layout by selecting the Mahjong Layout Maker item "
            "in the Go To menu.");
}

// Calls the fade directly with its own state and clock values. No frame runs in between, so the
// dialog's own slideshow can't change the two views meanwhile.
TEST_F(CustomizeDialogTest, CrossFadePhases) {
  CustomizeDialog* d = Open(kRoomMainLobby);
  kivView* a = d->playersPictures[0];
  kivView* b = d->playersPictures[1];
  int32_t last = a->GetLastCel();
  ASSERT_GT(last, 10);
  // Both pictures start on cel 10, and the cycle starts at time 10000. With 4 ms for each step of
  // opacity, a full fade takes 255 x 4 = 1020 ms, and the four phases take 4080 ms.
  CustomizeDialog::Slideshow s{{10, 10}, 10000};
  struct Step {
    uint32_t at;
    int32_t opacityA, opacityB, celA, celB;
  } steps[] = {
      {10000 + 500, 255, 0, 10, 11},           // A shows, B takes the next cel
      {10000 + 1020 + 400, 155, 100, 10, 11},  // A fades into B
      {10000 + 2040 + 10, 0, 255, 12, 11},     // B shows, A takes the next cel
      {10000 + 3060 + 200, 50, 205, 12, 11},   // B fades back into A
  };
  // The steps must run in order, because the state carries the cels from one phase to the next. At
  // 400 ms into the first fade B has 400 / 4 = 100 and A the remaining 155.
  for (const Step& step : steps) {
    CustomizeDialog::CrossFade(a, b, 10, 4, s, step.at);
    // A picture takes its next cel only while its opacity is 0, so the change of cel is not seen.
    EXPECT_EQ(a->GetOpacity(), step.opacityA) << step.at;
    EXPECT_EQ(b->GetOpacity(), step.opacityB) << step.at;
    EXPECT_EQ(a->GetCel(), step.celA) << step.at;
    EXPECT_EQ(b->GetCel(), step.celB) << step.at;
  }
  CustomizeDialog::CrossFade(a, b, 10, 4, s, 10000 + 4081);
  // At 4081 ms the cycle of 4080 is over, and the start moves to the current time, not to the
  // exact end of the cycle.
  EXPECT_EQ(s.start, 10000u + 4081);
  // Past the last cel the show wraps to the first.
  s = CustomizeDialog::Slideshow{{static_cast<int16_t>(last), static_cast<int16_t>(last)}, 0};
  CustomizeDialog::CrossFade(a, b, 10, 4, s, 5);
  // Wraps to cel 10, the first cel given to the call, not to cel 0 of the view.
  EXPECT_EQ(b->GetCel(), 10);
}

TEST_F(CustomizeDialogTest, SlideshowsRunWithTheFrames) {
  CustomizeDialog* d = Open(kRoomHearts);
  // The background show starts 1.5 s into its cycle: already fading.
  Frame();
  EXPECT_GT(d->backgroundPictures[1]->GetOpacity(), 0);
  EXPECT_LT(d->backgroundPictures[0]->GetOpacity(), 255);
  // The cards show starts at its first phase: B waits with the next cel.
  EXPECT_EQ(d->cardsPictures[1]->GetOpacity(), 0);
  EXPECT_EQ(d->cardsPictures[1]->GetCel(), 1);
  // Stops as soon as the second picture begins to show. The limit of 100 rounds, at least 3
  // seconds of the test clock, makes a show that stands still fail instead of looping forever.
  for (int32_t i = 0; i < 100 && d->cardsPictures[1]->GetOpacity() == 0; ++i) {
    Backend().AdvanceClock(30);
    Frame();
  }
  EXPECT_GT(d->cardsPictures[1]->GetOpacity(), 0);
}

TEST_F(CustomizeDialogTest, Screenshots) {
  Open(kRoomHearts);
  plat::PngPicture inGame = Screenshot("customize_dialog_hearts");
  // Text in the tiles and on the buttons.
  EXPECT_GT(DarkPixels(inGame, 60, 80, 500, 300), 1500);
  // Closes the first dialog before the next room is entered, so that the second picture shows only
  // the tiles of the new room.
  gCustomizeDialog->closeButton->DoClick(0);
  Open(kRoomMahjongSelection);
  plat::PngPicture mahjong = Screenshot("customize_dialog_mahjong");
  EXPECT_GT(DarkPixels(mahjong, 60, 80, 500, 200), 800);
}

}  // namespace
