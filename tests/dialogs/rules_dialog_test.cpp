// The Settings dialog with the solitaire page (and the Euchre and Gin Rummy
// pages): the option boxes of the
// current solitaire game, their bits in the profile, locking during a game,
// the frame-only page of the Mahjong selection room and the games without
// settings.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/EuchrePage.h"
#include "dialogs/GinPage.h"
#include "dialogs/PokerPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;
using dialogtest::RecordingRoom;

// Drives the Settings dialog through its solitaire, Euchre, Gin Rummy and Poker pages, and checks
// what the controls show against what OK writes. A test puts bytes into the running profile,
// chooses the room state, enters the room and opens the dialog; it then clicks or hovers, presses
// a button and reads the result back. The page fixtures build on the solitaire one and install a
// recording room for their own game. Room makers, the pre-game flag and gZARN are shared by the
// whole program, so they have to be set before the room is entered and put back afterwards.
int32_t gSolitaireGame = 116;
const char* gSolitaireName = "Klondike";

class RulesDialogTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    SolitaireLink link;
    // The link's functions capture nothing and read the globals at each call, so a test changes
    // the current game by assigning the globals, without setting the link again.
    link.gameNumber = [] { return gSolitaireGame; };
    link.gameName = [] { return gSolitaireName; };
    SetSolitaireLink(link);
  }
  // The number and the name are set before the room is entered, so both already describe the new
  // game when the room comes up.
  void PlaySolitaire(int32_t number, const char* name) {
    gSolitaireGame = number;
    gSolitaireName = name;
    Enter(0);
  }
  RulesDialog* Open() {
    RulesDialog* d = OpenRulesDialog();
    EXPECT_NE(d, nullptr);
    return d;
  }
  // Block 0 holds one 32-bit word per solitaire game, counted from game 100. Klondike, 116, has
  // its word at byte 4 * 16 = 64. A number below 100 would turn into a huge offset, because the
  // difference is cast to an unsigned type.
  static uint32_t OptionWord(const UserProfile& p, int32_t game) {
    return static_cast<uint32_t>(GameBlockI32(p, 0, 4 * static_cast<size_t>(game - 100)));
  }
};

TEST_F(RulesDialogTest, KlondikeBoxSetsItsBitInTheProfile) {
  PlaySolitaire(116, "Klondike");
  RulesDialog* d = Open();
  EXPECT_STREQ(d->GetTitle()->GetText(), "Klondike Settings -- Pre-Game");
  ASSERT_NE(d->solitaireOptions[0], nullptr);
  EXPECT_EQ(d->solitaireOptions[1], nullptr);
  EXPECT_STREQ(d->solitaireOptions[0]->GetLabel()->GetText(), "Flip one card, no resets");
  EXPECT_EQ(d->solitaireOptions[0]->IsChecked(), 0);
  Click(d, d->solitaireOptions[0]);
  EXPECT_EQ(d->solitaireOptions[0]->IsChecked(), 1);
  d->okButton->DoClick(0);
  EXPECT_EQ(gRulesDialog, nullptr);
  // The first box is bit 24. OK has to change both the saved profile and the one in use, and the
  // room hears of it once.
  EXPECT_EQ(OptionWord(*StoredProfile(), 116), 1u << 24);
  EXPECT_EQ(OptionWord(game->profile, 116), 1u << 24);
  EXPECT_EQ(Room()->settingsChanged, 1);
}

TEST_F(RulesDialogTest, BristolSecondBoxSetsBit25AndClearsTheLowBits) {
  uint8_t* block = game->profile.GameBlock(0);
  // Bristol is game 104, so its word starts at byte 4 * 4 = 16. Byte 16 holds bits 0 to 7 and byte
  // 19 holds bits 24 to 31, which makes the 0x01 there bit 24.
  block[16] = 0x34;  // stray low bits in Bristol's word
  block[19] = 0x01;  // the first variation on
  PlaySolitaire(104, "Bristol");
  RulesDialog* d = Open();
  EXPECT_EQ(d->solitaireOptions[0]->IsChecked(), 1);
  EXPECT_EQ(d->solitaireOptions[1]->IsChecked(), 0);
  d->solitaireOptions[1]->Check();
  d->okButton->DoClick(0);
  // Only the two option bits are left: the word is rebuilt as 0x03000000 and the 0x34 is gone.
  EXPECT_EQ(OptionWord(*StoredProfile(), 104), (1u << 24) | (1u << 25));
}

TEST_F(RulesDialogTest, PyramidShowsFourBoxes) {
  PlaySolitaire(121, "Pyramid");
  RulesDialog* d = Open();
  EXPECT_EQ(RulesDialog::GetSolitaireOptionCount(), 4);
  EXPECT_EQ(d->solitaireBox->GetHeight(), 120);
  // The boxes stand 25 pixels apart, starting at 73.
  const int32_t ys[] = {73, 98, 123, 148};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(d->solitaireOptions[i]->GetY(), ys[i]);
  EXPECT_EQ(RulesDialog::GetSolitaireOptionName(3), "No waste pile");
  // An index one past the last option gives an empty name instead of reading beyond the list.
  EXPECT_EQ(RulesDialog::GetSolitaireOptionName(4), "");
}

TEST_F(RulesDialogTest, DuringAGameTheBoxesAreLockedAndKeepTheirBits) {
  // Byte 4 * 16 + 3 = 67 is the top byte of Klondike's word, so 0x01 sets bit 24 and the box comes
  // up checked.
  game->profile.GameBlock(0)[4 * 16 + 3] = 0x01;
  RecordingRoom::preGame = 0;
  PlaySolitaire(116, "Klondike");
  RulesDialog* d = Open();
  EXPECT_STREQ(d->GetTitle()->GetText(), "Klondike Settings -- Game In Progress");
  kivCheckBox* box = d->solitaireOptions[0];
  EXPECT_EQ(box->IsEnabled(), 0);
  EXPECT_EQ(box->GetLabel()->GetFont(), 7);
  // A click on the disabled box must change nothing, neither the check mark now nor the stored bit
  // after OK.
  Click(d, box);
  EXPECT_EQ(box->IsChecked(), 1);
  Hover(d, box->GetX() + 3, box->GetY() + 3);
  EXPECT_STREQ(d->helpText->GetText(),
               "This setting can only be changed at the start of a new game.");
  d->okButton->DoClick(0);
  EXPECT_EQ(OptionWord(*StoredProfile(), 116), 1u << 24);
}

TEST_F(RulesDialogTest, HelpExplainsTheVariationBeforeAGame) {
  PlaySolitaire(100, "Aces Up");
  RulesDialog* d = Open();
  kivCheckBox* box = d->solitaireOptions[0];
  Hover(d, box->GetX() + 3, box->GetY() + 3);
  EXPECT_STREQ(d->helpText->GetText(),
               "You can use the waste pile to discard up to five cards from the tops of the "
               "columns.  When this box is checked, the waste pile is not included, making it "
               "more difficult to win.");
  Hover(d, d->okButton->GetX() + 5, d->okButton->GetY() + 5);
  EXPECT_STREQ(d->helpText->GetText(),
               "Click on this button to save all changes and close this dialog box.");
  // This point lies on no control that has help, so the line must go blank and not keep the OK
  // button's text.
  Hover(d, 5, 200);
  EXPECT_STREQ(d->helpText->GetText(), "");
}

TEST_F(RulesDialogTest, CancelStoresNothingAndTellsNoOne) {
  PlaySolitaire(116, "Klondike");
  RulesDialog* d = Open();
  // The box is changed first, so that Cancel has something to discard. The running profile is
  // checked as well, since a change written there early would outlast the dialog.
  d->solitaireOptions[0]->Check();
  d->cancelButton->DoClick(0);
  EXPECT_EQ(gRulesDialog, nullptr);
  EXPECT_EQ(OptionWord(game->profile, 116), 0u);
  EXPECT_EQ(Room()->settingsChanged, 0);
}

TEST_F(RulesDialogTest, MahjongSelectionRoomShowsTheFrameOnly) {
  SetRoomMaker(14, &dialogtest::MakeRecordingRoom);
  Enter(14);
  // A marker byte in the room's own block: a dialog without a page has nothing to store there, so
  // OK must leave the 9 alone.
  game->profile.GameBlock(14)[7] = 9;
  RulesDialog* d = Open();
  EXPECT_EQ(d->helpBox, nullptr);
  EXPECT_EQ(d->solitaireBox, nullptr);
  d->okButton->DoClick(0);
  EXPECT_EQ(StoredProfile()->GameBlock(14)[7], 9);
  // The base fixture knows nothing of this room, so the test removes its maker itself.
  SetRoomMaker(14, nullptr);
}

TEST_F(RulesDialogTest, GamesWithoutVariationsShowTheMessageInstead) {
  PlaySolitaire(148, "Pick 2");
  EXPECT_TRUE(SolitaireGameHasNoSettings());
  // The Return key is queued before the call, so that it is already waiting when the message comes
  // up and can close it.
  Backend().QueueKey(Now() + 5, plat::VK_RETURN, 13);
  EXPECT_EQ(OpenRulesDialogUnlessNoSettings(), nullptr);
  EXPECT_EQ(gRulesDialog, nullptr);
  PlaySolitaire(116, "Klondike");
  EXPECT_FALSE(SolitaireGameHasNoSettings());
}

TEST_F(RulesDialogTest, Screenshot) {
  PlaySolitaire(121, "Pyramid");
  RulesDialog* d = Open();
  Hover(d, d->solitaireOptions[1]->GetX() + 3, d->solitaireOptions[1]->GetY() + 3);
  plat::PngPicture shot = Screenshot("rules_dialog_pyramid");
  // Control positions count from the dialog's corner but the picture shows the whole screen, hence
  // the added left and top. The limits ask only that some text was drawn, not for an exact shape.
  EXPECT_GT(DarkPixels(shot, d->left + 7, d->top + 5, 120, 16), 40);      // the title
  EXPECT_GT(DarkPixels(shot, d->left + 62, d->top + 73, 80, 13), 30);     // first label
  EXPECT_GT(DarkPixels(shot, d->left + 272, d->top + 199, 150, 13), 30);  // the help
}

// --- The Euchre page -----------------------------------------------------------------

class EuchrePageTest : public RulesDialogTest {
 protected:
  void SetUp() override {
    RulesDialogTest::SetUp();
    SetRoomMaker(kRoomEuchre, &dialogtest::MakeRecordingRoom);
  }
  // Byte 0 is the index of the winning score (2 means 10 points), byte 1 the order and byte 2 the
  // stick box.
  void SetBlock(uint8_t points, uint8_t order, uint8_t stick) {
    uint8_t* block = game->profile.GameBlock(kRoomEuchre);
    block[0] = points, block[1] = order, block[2] = stick;
  }
  // The pointer leads into the profile kept in `stored`, so it is good only until the next call
  // replaces that profile.
  const uint8_t* Stored() {
    stored = StoredProfile();
    return stored->GameBlock(kRoomEuchre);
  }
  // The room maker is removed before the base class takes the world down, and gZARN is cleared
  // even when a failed assertion left a test early.
  void TearDown() override {
    gZARN = nullptr;
    SetRoomMaker(kRoomEuchre, nullptr);
    RulesDialogTest::TearDown();
  }
  std::unique_ptr<UserProfile> stored;
};

TEST_F(EuchrePageTest, TheBlockIsShownAndStoredBeforeAGame) {
  SetBlock(1, 2, 1);
  Enter(kRoomEuchre);
  RulesDialog* d = Open();
  ASSERT_NE(d->euchrePage, nullptr);
  EuchrePage& p = *d->euchrePage;
  EXPECT_EQ(p.orderGroup->GetSelectedId(), 2);
  EXPECT_EQ(p.winningGroup->GetSelectedId(), 1);
  EXPECT_STREQ(p.winning[2]->GetLabel()->GetText(), "10 points");
  EXPECT_EQ(p.stick->IsChecked(), 1);
  EXPECT_EQ(p.winning[0]->IsEnabled(), 1);
  Hover(d, p.stick->GetX() + 3, p.stick->GetY() + 3);
  EXPECT_NE(std::string(d->helpText->GetText()).find("the dealer must name a suit"),
            std::string::npos);
  // Here button index, group id and stored byte are the same number: order[0] stores 0 and
  // winning[2] stores 2.
  Click(d, p.order[0]);
  Click(d, p.winning[2]);
  Click(d, p.stick);
  d->okButton->DoClick(0);
  const uint8_t* b = Stored();
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(b[2], 0);
}

// During a game the page shows the player's own rules, locked. In a network session it shows fixed
// ones instead: the block says 1 and 0, the page 0 and 1. In both cases OK must leave the stored
// rules as they were and save only the order, which is never locked.
TEST_F(EuchrePageTest, TheRulesAreLockedDuringAGameAndInANetworkSession) {
  struct Row {
    const char* what;
    bool network;
    const char* lock;
    uint8_t points, stick;  // what the page shows
  } rows[] = {{"during a game", false,
               "This setting can only be changed at the start of a new game.", 1, 0},
              {"in a network session", true, "This setting is fixed for network play.", 0, 1}};
  for (const Row& row : rows) {
    SetBlock(1, 1, 0);
    // The network row counts as before a game, so that gZARN alone causes the lock.
    RecordingRoom::preGame = row.network ? 1 : 0;
    gZARN = row.network ? reinterpret_cast<ZARN*>(this) : nullptr;
    Enter(kRoomEuchre);
    RulesDialog* d = Open();
    EuchrePage& p = *d->euchrePage;
    EXPECT_EQ(p.winningGroup->GetSelectedId(), row.points) << row.what;
    EXPECT_EQ(p.stick->IsChecked(), row.stick) << row.what;
    EXPECT_EQ(p.winning[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.stick->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.order[0]->IsEnabled(), 1) << row.what;
    Hover(d, p.winning[1]->GetX() + 3, p.winning[1]->GetY() + 3);
    EXPECT_STREQ(d->helpText->GetText(), row.lock);
    Click(d, p.order[2]);
    d->okButton->DoClick(0);
    const uint8_t* b = Stored();
    EXPECT_EQ(b[0], 1) << row.what;
    EXPECT_EQ(b[1], 2) << row.what;
    EXPECT_EQ(b[2], 0) << row.what;
    gZARN = nullptr;
  }
}

TEST_F(EuchrePageTest, APointsByteOutOfRangeSelectsNoButton) {
  // The last button's id is 2, so a 3 matches none.
  SetBlock(3, 1, 0);
  Enter(kRoomEuchre);
  RulesDialog* d = Open();
  EXPECT_EQ(d->euchrePage->winningGroup->GetSelectedId(), -1);
  Screenshot("rules_dialog_euchre");
}

// --- The Gin Rummy page --------------------------------------------------------------

class GinPageTest : public RulesDialogTest {
 protected:
  void SetUp() override {
    RulesDialogTest::SetUp();
    SetRoomMaker(kRoomGinRummy, &dialogtest::MakeRecordingRoom);
  }
  // Byte 2 tells a match by games (1) from one by points (2), and bytes 3 and 4 to 7 keep both
  // totals side by side. The points go in lowest byte first: 750 is 0x2EE, stored as EE 02 00 00.
  void SetBlock(uint8_t kind, uint8_t sort, uint8_t matchKind, uint8_t games, int32_t points) {
    uint8_t* block = game->profile.GameBlock(kRoomGinRummy);
    block[0] = kind, block[1] = sort, block[2] = matchKind, block[3] = games;
    for (int32_t i = 0; i < 4; ++i) block[4 + i] = static_cast<uint8_t>(points >> (8 * i));
  }
  const uint8_t* Stored() {
    stored = StoredProfile();
    return stored->GameBlock(kRoomGinRummy);
  }
  // Puts the total together in the order SetBlock wrote it, whatever the machine's byte order.
  static int32_t Points(const uint8_t* b) { return b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24; }
  void TearDown() override {
    gZARN = nullptr;
    SetRoomMaker(kRoomGinRummy, nullptr);
    RulesDialogTest::TearDown();
  }
  std::unique_ptr<UserProfile> stored;
};

TEST_F(GinPageTest, TheMatchButtonsShowAndStoreTheBlock) {
  struct Row {
    const char* what;
    uint8_t matchKind, games;
    int32_t points;
    // Ids and button indexes agree: 0 to 2 are 300, 500 and 1000 points, 4 is 5 games and 5 is 7
    // games. A stored 4 games therefore shows button 4 and is saved as 5 games.
    int32_t shown;   // the Match button selected
    int32_t click;   // then clicked (-1 none)
    uint8_t storedKind, storedGames;
    int32_t storedPoints;
  } rows[] = {
      // A total no button carries shows 500 points, and OK stores 500.
      {"750 points", 2, 5, 750, 1, -1, 2, 5, 500},
      {"4 games", 1, 4, 500, 4, -1, 1, 5, 500},
      // 7 games keeps the points total for a later points match.
      {"7 games chosen", 2, 3, 1000, 2, 5, 1, 7, 1000},
      {"300 points chosen", 1, 7, 1000, 5, 0, 2, 7, 300},
  };
  for (const Row& row : rows) {
    SetBlock(1, 0, row.matchKind, row.games, row.points);
    RecordingRoom::preGame = 1;
    Enter(kRoomGinRummy);
    RulesDialog* d = Open();
    ASSERT_NE(d->ginPage, nullptr);
    GinPage& p = *d->ginPage;
    EXPECT_EQ(p.matchGroup->GetSelectedId(), row.shown) << row.what;
    EXPECT_EQ(p.kindGroup->GetSelectedId(), 1) << row.what;
    if (row.click >= 0) Click(d, p.matches[row.click]);
    // `row` is a reference, so its address picks out the first row; with a copy the comparison
    // would never hold.
    if (&row == &rows[0]) Screenshot("rules_dialog_gin");
    d->okButton->DoClick(0);
    const uint8_t* b = Stored();
    EXPECT_EQ(b[2], row.storedKind) << row.what;
    EXPECT_EQ(b[3], row.storedGames) << row.what;
    EXPECT_EQ(Points(b), row.storedPoints) << row.what;
  }
}

// The stored block asks for kind 2 and 500 points, which is match button 1. The network row must
// show kind 1 and match button 3 instead, yet OK may not write these over the player's own choice.
// Manual sorting stays open in both rows and is the one byte that changes, from 0 to 1.
TEST_F(GinPageTest, TheRulesAreLockedDuringAGameAndInANetworkSessionButSortingIsNot) {
  struct Row {
    const char* what;
    bool network;
    const char* lock;
    int32_t kind, match;  // what the page shows
  } rows[] = {{"during a game", false, "This setting can only be changed at the start of a new game.", 2, 1},
              {"in a network session", true, "This setting is fixed for network play.", 1, 3}};
  for (const Row& row : rows) {
    SetBlock(2, 0, 2, 5, 500);
    RecordingRoom::preGame = row.network ? 1 : 0;
    gZARN = row.network ? reinterpret_cast<ZARN*>(this) : nullptr;
    Enter(kRoomGinRummy);
    RulesDialog* d = Open();
    GinPage& p = *d->ginPage;
    EXPECT_EQ(p.kindGroup->GetSelectedId(), row.kind) << row.what;
    EXPECT_EQ(p.matchGroup->GetSelectedId(), row.match) << row.what;
    EXPECT_EQ(p.kinds[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.matches[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.manualSort->IsEnabled(), 1) << row.what;
    Hover(d, p.kinds[1]->GetX() + 3, p.kinds[1]->GetY() + 3);
    EXPECT_STREQ(d->helpText->GetText(), row.lock);
    Hover(d, p.manualSort->GetX() + 3, p.manualSort->GetY() + 3);
    EXPECT_NE(std::string(d->helpText->GetText()).find("SHIFT key"), std::string::npos) << row.what;
    Click(d, p.manualSort);
    d->okButton->DoClick(0);
    const uint8_t* b = Stored();
    EXPECT_EQ(b[0], 2) << row.what;
    EXPECT_EQ(b[1], 1) << row.what;
    EXPECT_EQ(b[2], 2) << row.what;
    gZARN = nullptr;
  }
}

// --- The Poker page ------------------------------------------------------------------

class PokerPageTest : public RulesDialogTest {
 protected:
  void SetUp() override {
    RulesDialogTest::SetUp();
    SetRoomMaker(kRoomPoker, &dialogtest::MakeRecordingRoom);
  }
  void TearDown() override {
    SetRoomMaker(kRoomPoker, nullptr);
    RulesDialogTest::TearDown();
  }
};

// "Ante automatically" shows and stores the program setting "AutoAnte"
// (on when it was never written) and stays open to change during a game,
// when the winning choice is locked.
TEST_F(PokerPageTest, AnteAutomaticallyIsTheAutoAnteSetting) {
  // The order of the rows matters: the first needs a setting that was never written, and its own
  // OK writes it. Each row clicks the box once, so `stored` is the opposite of `shown`.
  struct Row {
    const char* what;
    int32_t preGame;
    int32_t written;  // -1: never written
    bool shown;
    bool stored;
  } rows[] = {
      {"never written, before a game", 1, -1, true, false},
      {"off, during a game", 0, 0, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // This value belongs to the program's settings and not to the profile's Poker block, so it is
    // set and read back through app->settings.
    if (row.written >= 0) app->settings->WriteInt("AutoAnte", row.written);
    RecordingRoom::preGame = row.preGame;
    Enter(kRoomPoker);
    RulesDialog* d = Open();
    ASSERT_NE(d->pokerPage, nullptr);
    PokerPage& p = *d->pokerPage;
    ASSERT_NE(p.autoAnte, nullptr);
    EXPECT_EQ(p.autoAnte->IsChecked() != 0, row.shown);
    EXPECT_TRUE(p.autoAnte->IsEnabled());
    // The winning choice follows preGame while the ante box stays enabled in both rows, so the
    // lock must not cover the whole page.
    EXPECT_EQ(p.radios[0]->IsEnabled() != 0, row.preGame != 0);
    if (&row == &rows[0]) Screenshot("rules_dialog_poker");
    Click(d, p.autoAnte);
    d->okButton->DoClick(0);
    // The default of 7 counts as on. The first row expects off, so it passes only if OK really
    // wrote a zero.
    EXPECT_EQ(app->settings->GetInt("AutoAnte", 7) != 0, row.stored);
  }
}

}  // namespace
