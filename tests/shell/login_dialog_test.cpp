// The sign-in dialog: its name rules, pages and titles, the computer page's
// favourites and skills as they reach the profile file, and deleting.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "platform/Files.h"
#include "shell/login/MultiPlayerBox.h"
#include "shell/players/AICharPreview.h"
#include "shell/players/UserScroll.h"
#include "tests/shell/login_dialog_world.h"

namespace {

using logintest::Messages;
using logintest::TestSeat;

// Opens the sign-in dialog over the lobby or from the Players dialog and reads the results from
// the profile files. Both dialogs are reached through globals that become null when they close, so
// a null check tells whether a click was accepted. Message boxes are collected in Messages().
// Answers() holds the replies to give, and once it is used up a question is answered with Yes. A
// failed ASSERT in the opening helper does not stop the test that called it.
class LoginDialogTest : public logintest::World {
 protected:
  // The lobby's first sign-in with Ann (user0) registered.
  void OpenFirstSignIn() {
    WritePlayer(0, "Ann", 5);
    Enter(kRoomMainLobby);
    Frames(1);
    ASSERT_NE(gLoginDialog, nullptr);
    ASSERT_TRUE(gLoginDialog->IsFirstSignIn());
  }
  // The label tells what OK would do: "New" creates a player, "OK" takes the listed one.
  std::string OkLabel() const { return gLoginDialog->GetOkButton()->GetLabel()->GetText(); }
};

// An empty name, a leading space and a leading underscore are refused, and the dialog stays open
// each time. Ann holds number 0, so a player created by mistake would appear as user1.log.
TEST_F(LoginDialogTest, NameRulesOnTheFirstSignIn) {
  OpenFirstSignIn();
  struct Case {
    const char* typed;
    const char* caption;  // the message shown, "" none
    bool created;
  };
  const Case cases[] = {
      {"", "Invalid name!", false},
      {" Bob", "Invalid name!", false},
      {"_x", "Invalid name!", false},
  };
  for (const Case& c : cases) {
    Messages().clear();
    // With no entry selected in the list, the text in the box alone decides. SetText puts it there
    // directly; TypeName is used further down, where the reaction to typing is tested.
    gLoginDialog->GetNamesList()->ClearSelection();
    gLoginDialog->GetNameBox()->SetText(c.typed);
    gLoginDialog->OkayClicked();
    ASSERT_EQ(Messages().size(), 1u) << c.typed;
    EXPECT_EQ(Messages()[0].caption, c.caption) << c.typed;
    EXPECT_EQ(Messages()[0].text, LoginDialog::kInvalidName);
    EXPECT_NE(gLoginDialog, nullptr);
    EXPECT_FALSE(UserFileExists("user1.log")) << c.typed;
  }

  // The box takes 14 characters; a name that differs only in case selects
  // the listed player.
  gLoginDialog->GetNameBox()->SetText("");
  TypeName("Abcdefghijklmnopqrst");
  // Twenty letters were typed and the first fourteen, A to n, were kept.
  EXPECT_STREQ(gLoginDialog->GetNameBox()->GetText(), "Abcdefghijklmn");
  EXPECT_EQ(OkLabel(), "New");
  EXPECT_FALSE(gLoginDialog->GetDeleteButton()->IsEnabled());
  gLoginDialog->GetNameBox()->SetText("");
  TypeName("aNN");
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Ann");
  EXPECT_EQ(OkLabel(), "OK");
  EXPECT_TRUE(gLoginDialog->GetDeleteButton()->IsEnabled());
  // Selecting Ann also moves the portrait scroller to her stored picture, which OpenFirstSignIn
  // wrote as 5.
  EXPECT_EQ(gLoginDialog->GetScroller()->GetPosition(), 5);
  Messages().clear();
  gLoginDialog->OkayClicked();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(game->GetUserName(), "Ann");
  EXPECT_EQ(game->GetUserFileName(), "user0.log");
  EXPECT_FALSE(UserFileExists("user1.log"));
}

TEST_F(LoginDialogTest, ANewNameIsCreatedOnlyAfterYes) {
  OpenFirstSignIn();
  TypeName("Bob");
  // One No is queued, so the first OK creates nothing and keeps the dialog open. The second OK
  // finds no reply left and gets Yes.
  logintest::Answers() = {plat::IDNO};
  gLoginDialog->OkayClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Create this new player?");
  EXPECT_EQ(Messages()[0].caption, "New Player!");
  EXPECT_FALSE(UserFileExists("user1.log"));
  ASSERT_NE(gLoginDialog, nullptr);
  gLoginDialog->OkayClicked();  // Yes
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_TRUE(UserFileExists("user1.log"));
  // A new player gets a folder as well as a profile file, both under the same number.
  EXPECT_TRUE(UserFileExists("user1"));
  EXPECT_EQ(game->GetUserName(), "Bob");
  EXPECT_EQ(players::ReadLastLogin(app->settings), "Bob");
  // The file and folder names come from the number alone.
  EXPECT_FALSE(UserFileExists("Bob"));
}

// None of the names is longer than fourteen characters, so each reaches the profile uncut. They
// are accepted as names, while the files are called after the next free number.
TEST_F(LoginDialogTest, TypedNamesNeverBecomePartOfAPath) {
  WritePlayer(0, "Ann");
  Enter(kRoomMainLobby);
  Frames(1);
  const char* names[] = {"a/../../evil", "b\\..\\evil", "c:*?<>|.log"};
  for (const char* name : names) {
    ASSERT_NE(gLoginDialog, nullptr);
    gLoginDialog->GetNamesList()->ClearSelection();
    gLoginDialog->GetNameBox()->SetText("");
    TypeName(name);
    gLoginDialog->OkayClicked();
    EXPECT_EQ(gLoginDialog, nullptr) << name;
    EXPECT_EQ(game->GetUserName(), name);
    // The player must be signed out and slot 0 emptied, or the lobby would show its buttons and
    // not open the dialog for the next name.
    game->SignOutProfile();
    game->players[0].Empty(0);
    Enter(kRoomMainLobby);
    Frames(1);
  }
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(folders.User()))
    entries.push_back(e.path().filename().string());
  // The directory is read in no fixed order, so the names are sorted before they are compared. Ann
  // has no folder here, because WritePlayer wrote just her profile.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"VARDEK.INI", "user0.log", "user1", "user1.log",
                                               "user2", "user2.log", "user3", "user3.log"}));
  // Joined to the user folder, a/../../evil would end up beside that folder, so the place above it
  // is checked too.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(folders.User()).parent_path() / "evil"));
}

TEST_F(LoginDialogTest, AHundredListedPlayersLeaveNoRoomForAnother) {
  // Fills every number from 0 to 99, so no number is left for a newcomer.
  for (int32_t n = 0; n < players::kMaxPlayers; ++n) WritePlayer(n, "P" + std::to_string(n));
  Enter(kRoomMainLobby);
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetListedPlayers(), 100);
  gLoginDialog->GetNamesList()->ClearSelection();
  gLoginDialog->GetNameBox()->SetText("Newcomer");
  gLoginDialog->OkayClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, "New Player");
  // The refusal is a plain message. Its caption lacks the exclamation mark of the question that is
  // asked before a player is created.
  EXPECT_EQ(Messages()[0].text, LoginDialog::kTooManyPlayers);
}

TEST_F(LoginDialogTest, DeletingAnUnknownNameIsRefusedAndTheLastDeletionDisablesDelete) {
  OpenFirstSignIn();
  gLoginDialog->GetNamesList()->ClearSelection();
  gLoginDialog->GetNameBox()->SetText("Nobody");
  gLoginDialog->DeleteClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, "Cannot Delete!");
  EXPECT_TRUE(UserFileExists("user0.log"));

  Messages().clear();
  gLoginDialog->GetNameBox()->SetText("");
  TypeName("ann");
  // A saved game in the player's folder makes sure that deleting also removes a folder that is not
  // empty.
  folders.WriteUserFile("user0/game.sav", shelltest::SavedGameSeating("Ann"));
  players::WriteLastLogin(app->settings, "Ann");
  gLoginDialog->DeleteClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, LoginDialog::kDeleteQuestion);
  EXPECT_FALSE(UserFileExists("user0.log"));
  EXPECT_FALSE(UserFileExists("user0"));
  // The remembered name has to go as well, or the next start would look for a player who no longer
  // exists.
  EXPECT_EQ(players::ReadLastLogin(app->settings), "");
  EXPECT_EQ(gLoginDialog->GetNamesList()->GetCount(), 0);
  EXPECT_FALSE(gLoginDialog->GetDeleteButton()->IsEnabled());
  EXPECT_EQ(OkLabel(), "New");
  // With the list and the box both empty there is nothing to sign in or create. Typing a name
  // enables the button again.
  EXPECT_FALSE(gLoginDialog->GetOkButton()->IsEnabled());
  TypeName("Cy");
  EXPECT_EQ(OkLabel(), "New");
  EXPECT_TRUE(gLoginDialog->GetOkButton()->IsEnabled());
}

TEST_F(LoginDialogTest, ShortOrDamagedProfilesAreNotListed) {
  WritePlayer(0, "Ann");
  folders.WriteUserFile("user1.log", std::string(100, 'x'));
  UserProfile bad;
  game->InitUserProfile(bad);
  bad.SetUserName("Bad");
  bad.picture = 77;  // no such portrait
  std::vector<uint8_t> bytes = bad.ToBytes();
  folders.WriteUserFile("user2.log", std::string(bytes.begin(), bytes.end()));
  Enter(kRoomMainLobby);
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  ASSERT_EQ(gLoginDialog->GetNamesList()->GetCount(), 1);
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetItemText(0), "Ann");
  EXPECT_EQ(gLoginDialog->GetListedPlayers(), 1);
}

TEST_F(LoginDialogTest, DamagedProfilesAreToldOnceAndTheirNameIsNeverTakenSilently) {
  WritePlayer(0, "Ann");
  // Bea's profile cut short: her name still stands in its first bytes.
  UserProfile bea;
  game->InitUserProfile(bea);
  bea.SetUserName("Bea");
  const std::vector<uint8_t> whole = bea.ToBytes();
  // The record starts with the name, so the first 3000 bytes still give "Bea" although the rest of
  // the profile is lost.
  const std::string cut(whole.begin(), whole.begin() + 3000);
  folders.WriteUserFile("user1.log", cut);
  folders.WriteUserFile("user2.log", std::string(100, 'x'));  // no name at all
  Enter(kRoomMainLobby);
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetNamesList()->GetCount(), 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, LoginDialog::kUnusableCaption);
  // Both files stand in one message in order of number, the name in brackets where it could still
  // be read.
  EXPECT_NE(Messages()[0].text.find("user1.log (Bea)\nuser2.log\n"), std::string::npos)
      << Messages()[0].text;

  // Typing her name again: the question names the damaged file, and No
  // makes nothing.
  Messages().clear();
  // The name is typed in lower case, yet the question shows it as the damaged file spells it, so
  // letter case does not hide the match.
  TypeName("bea");
  logintest::Answers() = {plat::IDNO};
  gLoginDialog->OkayClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "The profile of Bea (user1.log) is damaged and cannot be read.  Create a new player "
            "of that name anyway?");
  EXPECT_FALSE(UserFileExists("user3.log"));
  // Yes makes her anew under a free number; the damaged file stays as it was.
  gLoginDialog->OkayClicked();
  // Numbers 1 and 2 count as taken although their profiles cannot be read. Ann has 0, so 3 is the
  // first free one and no damaged file is overwritten.
  EXPECT_TRUE(UserFileExists("user3.log"));
  EXPECT_EQ(folders.ReadUserFile("user1.log"), cut);
  EXPECT_EQ(folders.ReadUserFile("user2.log"), std::string(100, 'x'));

  // Opened again in this run, the dialog does not tell the same files again.
  game->SignOutProfile();
  game->players[0].Empty(0);
  Messages().clear();
  Enter(kRoomMainLobby);
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  // The damaged files are still there, so the silence comes from having told them before and not
  // from their being gone.
  EXPECT_TRUE(Messages().empty());
}

// --- Pages reached from the Players dialog -------------------------------------------

TEST_F(LoginDialogTest, FavouritesAndSkillsReachTheProfileAtTheirOffsets) {
  WritePlayer(0, "Ann");
  SignIn(0);
  // Each seat is given as kind, name and picture. For a computer player the kind is the
  // character's number, which also finds that character in the profile's favourites and skills.
  EnterGame(kRoomHearts,
            {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}, {2, "Zibbo", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  ASSERT_NE(players, nullptr);
  EXPECT_STREQ(players->GetLine(1)->GetName()->GetText(), "Barnaby");
  players->SelectLine(1);
  players->SettingsClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Computer Player's Settings");
  EXPECT_FALSE(gLoginDialog->IsPersonPage());
  EXPECT_EQ(gLoginDialog->GetNamesList()->GetCount(), 10);
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Barnaby");
  EXPECT_STREQ(gLoginDialog->GetPlateText()->GetText(), "Barnaby");
  EXPECT_EQ(gLoginDialog->GetTextB()->GetText(), AICharPreview::Biography(0));
  EXPECT_STREQ(gLoginDialog->GetFavoriteBox()->GetLabel()->GetText(), "Barnaby is a favorite");
  EXPECT_TRUE(gLoginDialog->GetSkillGroup()->IsShown());
  // The room is told which seat the page is about when it opens. The numbers in these calls are
  // seats, not characters.
  EXPECT_EQ(logintest::RoomCalls(), (std::vector<std::string>{"show 1"}));
  Shot("signin_computer_page.png");

  ClickOn(gLoginDialog->GetSkillButton(2));
  EXPECT_EQ(gLoginDialog->GetSelectedSkill(), 2);
  ClickOn(gLoginDialog->GetFavoriteBox());
  EXPECT_TRUE(gLoginDialog->GetFavoriteBox()->IsChecked());
  // The list entry changes as soon as the box is ticked, before OK is pressed.
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Barnaby (favorite)");
  ClickOn(gLoginDialog->GetOkButton());
  EXPECT_EQ(gLoginDialog, nullptr);
  // OK has the room apply the change before the page is removed. Cancel, in the next test, leaves
  // the apply step out.
  EXPECT_EQ(logintest::RoomCalls(), (std::vector<std::string>{"show 1", "apply 1", "remove 1"}));
  SignedInPlayer* seat = players->GetRecord(1);
  EXPECT_EQ(seat->Name(), "Barnaby");
  EXPECT_EQ(seat->skill, 2);
  EXPECT_EQ(seat->picture, 254);

  ClickOn(players->GetOkButton());
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("user0.log", bytes));
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  // The favourites start at byte 564, one byte for each character: Barnaby is 0 and Odile is 1.
  EXPECT_EQ(bytes[564 + 0], 1);  // Barnaby is a favourite
  EXPECT_EQ(bytes[564 + 1], 0);
  // The skills start at byte 81 with 20 bytes for each game, chosen by room number, and one byte
  // for each character within them. A game with room number 2 would have Barnaby's skill at 81 +
  // 40 + 0 = 121. Only his byte for Hearts may change; Odile's and the one for Spades stay at 1.
  EXPECT_EQ(bytes[81 + 20 * kRoomHearts + 0], 2);  // expert in Hearts
  EXPECT_EQ(bytes[81 + 20 * kRoomHearts + 1], 1);
  EXPECT_EQ(bytes[81 + 20 * kRoomSpades + 0], 1);  // other games keep theirs
}

TEST_F(LoginDialogTest, CancelOnTheComputerPageDropsTheFavourite) {
  WritePlayer(0, "Ann");
  SignIn(0);
  EnterGame(kRoomHearts,
            {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}, {2, "Zibbo", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(2);
  players->SettingsClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  ClickOn(gLoginDialog->GetFavoriteBox());
  ClickOn(gLoginDialog->GetQuitButton());
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(game->profile.favoriteComputer[1], 0);
  EXPECT_EQ(logintest::RoomCalls(), (std::vector<std::string>{"show 2", "remove 2"}));
}

TEST_F(LoginDialogTest, ReplacingPicksAFreeFavouriteFirst) {
  WritePlayer(0, "Ann");
  SignIn(0);
  // Characters 0 to 2 are seated and 3 to 5 are free but no favourites. Choosing number 6
  // therefore shows that a favourite goes before the lower numbers.
  game->profile.favoriteComputer[6] = 1;  // Winifred
  EnterGame(kRoomHearts,
            {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}, {2, "Zibbo", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(3);
  players->AddReplaceClicked();  // one local person: straight to the computer page
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(gLoginDialog->GetTitle(), "Replacing Zibbo");
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Winifred (favorite)");
  EXPECT_TRUE(gLoginDialog->GetFavoriteBox()->IsChecked());
  ClickOn(gLoginDialog->GetOkButton());
  EXPECT_EQ(players->GetRecord(3)->Name(), "Winifred");
  // The new record's kind is Winifred's character number.
  EXPECT_EQ(players->GetRecord(3)->kind, 6);
}

TEST_F(LoginDialogTest, PersonSettingsPagesAndTitles) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bea", 7);
  SignIn(0);
  // In a lobby: the lobby settings backdrop, the player's picture.
  Enter(kRoomMainLobby);
  Frames(1);
  // SignIn(0) brought in Ann alone, so Bea's slot is filled by hand to give the Players dialog a
  // second person.
  game->players[1].SetName("Bea");
  game->players[1].picture = 7;
  game->players[1].kind = SignedInPlayer::kPerson;
  MultiPlayerDialog* players = OpenPlayers();
  ASSERT_NE(players, nullptr);
  players->SelectLine(1);
  players->SettingsClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Bea's Settings");
  EXPECT_EQ(gLoginDialog->GetPicture(), LoginDialog::kLobbySettingsView);
  EXPECT_EQ(gLoginDialog->GetScroller()->GetPosition(), 7);
  Shot("signin_lobby_settings.png");
  gLoginDialog->GetScroller()->ScrollTo(11);
  ClickOn(gLoginDialog->GetOkButton());
  EXPECT_EQ(players->GetRecord(1)->picture, 11);
  UserProfile bea;
  // The search returns the number in the file's name, here 1 for user1.log, and fills the record.
  // It is read while the Players dialog is still open, so the picture was stored by OK on the
  // settings page.
  ASSERT_EQ(players::FindPlayerFile("Bea", &bea), 1);
  EXPECT_EQ(bea.picture, 11);
  ClickOn(players->GetCancelButton());
  // Cancel leaves the signed-in slots as they were.
  EXPECT_EQ(game->players[1].picture, 11);  // the picture itself is stored at once

  // In Cribbage during a game: the piece note and the game-in-progress title.
  logintest::RoomPreGame() = 0;
  EnterGame(kRoomCribbage, {{'d', "Ann", 3}, {'d', "Bea", 11}});
  players = OpenPlayers();
  players->SelectLine(1);
  players->SettingsClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Bea's Settings -- Game In Progress");
  EXPECT_EQ(gLoginDialog->GetPicture(), LoginDialog::kGameSettingsView);
  EXPECT_TRUE(gLoginDialog->GetPieceNote()->IsShown());
  Shot("signin_game_settings.png");
  ClickOn(gLoginDialog->GetQuitButton());
  logintest::RoomPreGame() = 1;
  // The settings page was closed with its quit button, so the line is selected and the page opened
  // again to pick up the changed answer.
  players->SelectLine(1);
  players->SettingsClicked();
  EXPECT_EQ(gLoginDialog->GetTitle(), "Bea's Settings -- Pre-Game");
  EXPECT_FALSE(gLoginDialog->GetPieceNote()->IsShown());
}

TEST_F(LoginDialogTest, APersonAlreadySeatedIsNotListedAndTypingTheNameDisablesOk) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bea");
  WritePlayer(2, "Cid");
  SignIn(0);
  Enter(kRoomMainLobby);
  Frames(1);
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(1);
  players->AddReplaceClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Signing In Another Player");
  // Three profiles exist, but Ann is already seated. That leaves Bea and Cid, and the first of
  // them is selected from the start.
  ASSERT_EQ(gLoginDialog->GetNamesList()->GetCount(), 2);
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetItemText(0), "Bea");
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Bea");
  TypeName("Ann");
  // Typing the name would get round the shortened list, so OK is disabled and Ann cannot take a
  // second seat.
  EXPECT_FALSE(gLoginDialog->GetOkButton()->IsEnabled());
}

}  // namespace
