// The main lobby, the solitaire lobby and the game-selection dialog: what
// each shows with and without a signed-in player, where their buttons go,
// and the sign-in of the last player from the profile files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/IniFile.h"
#include "engine/Startup.h"
#include "engine/kiv/kivView.h"
#include "shell/GameSelectionDialog.h"
#include "shell/LobbyTables.h"
#include "shell/Room0.h"
#include "shell/Room0Sol.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/players/PlayerFiles.h"
#include "tests/shell/ShellWorld.h"

namespace {

using shelltest::ShellWorld;

// The hooks below are plain functions without access to the fixture, so they leave their results
// in these globals. SetUp resets both; -1 means that no game was chosen.
int32_t gSignInsOpened = 0;
int32_t gChosenGame = -1;

// Counts the request and opens nothing, so the tests see the lobby itself as it stands when nobody
// is signed in.
kivPlane* CountSignIn(int32_t) {
  ++gSignInsOpened;
  return nullptr;
}
// With one playable game, the tests can tell enabled buttons from disabled ones in the same list.
bool OnlyKlondike(int32_t game) { return game == kSolitaireKlondike; }
void ChooseGame(int32_t game) { gChosenGame = game; }

class LobbyTest : public ShellWorld {
 protected:
  // The hooks are in place before a test enters its first lobby, because a lobby without a player
  // asks for the sign-in dialog on entry.
  void SetUp() override {
    ShellWorld::SetUp();
    gSignInsOpened = 0;
    gChosenGame = -1;
    Game::SetSignInOpener(&CountSignIn);
    SolitaireLink link;
    link.isPlayable = &OnlyKlondike;
    link.setGameNumber = &ChooseGame;
    SetSolitaireLink(link);
  }
  void TearDown() override {
    // The opener is a static of Game and would outlast this fixture, so it is taken out before the
    // world is torn down.
    Game::SetSignInOpener(nullptr);
    ShellWorld::TearDown();
  }

  // The cast gives null when the current room is of another class, so a null check on the result
  // also checks which room was entered.
  Room0* Lobby() const { return dynamic_cast<Room0*>(game->GetRoom()); }
  Room0Sol* SolitaireLobby() const { return dynamic_cast<Room0Sol*>(game->GetRoom()); }
  // A picture number other than 0 is enough for the lobbies to show their buttons. No name or
  // profile file is set, which lets a test look at the buttons without a real sign-in.
  void SignIn() { game->profile.picture = 4; }

  // A complete profile of a player, written as user<n>.log.
  void WritePlayer(int32_t n, const std::string& name, uint8_t picture) {
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName(name);
    record.picture = picture;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(players::WritePlayerFile(n, record));
  }
  void SetLastLogin(const std::string& name) { players::WriteLastLogin(app->settings, name); }
};

// --- The main lobby -----------------------------------------------------------------

TEST_F(LobbyTest, NobodySignedInOpensTheSignInDialogInstead) {
  // Without a player the room still has its backdrop and menu, but neither buttons nor title are
  // made.
  Enter(kRoomMainLobby);
  Room0* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->GetPicture(), kMainLobbyBackdrop);
  EXPECT_EQ(gSignInsOpened, 1);
  EXPECT_EQ(lobby->GetButton(0), nullptr);
  EXPECT_EQ(lobby->GetTitle(), nullptr);
  ASSERT_NE(Backend().Menu(), nullptr);
  EXPECT_EQ(Backend().Menu()->number, 101);
}

TEST_F(LobbyTest, ASignedInPlayerGetsTheTwoBigButtons) {
  SignIn();
  Enter(kRoomMainLobby);
  Room0* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(gSignInsOpened, 0);
  for (int32_t i = 0; i < Room0::kButtonCount; ++i) {
    SCOPED_TRACE(i);
    GameButton* button = lobby->GetButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTarget(), i == 0 ? 0 : 14);
    EXPECT_EQ(button->GetView(), kMainLobbyButtons);
    // Each button owns two neighbouring cels: 0 and 1 for the first, 2 and 3 for the second.
    // Pressed, disabled and highlighted all share the odd one.
    EXPECT_EQ(button->GetStateCel(kivButton::kNormal), 2 * i);
    for (int32_t s : {kivButton::kPressed, kivButton::kDisabled, kivButton::kHighlighted})
      EXPECT_EQ(button->GetStateCel(s), 2 * i + 1);
    EXPECT_EQ(button->GetCel(), 2 * i);
    EXPECT_EQ(button->GetPriority(), 1);
    EXPECT_TRUE(button->IsShown());
    EXPECT_GT(button->GetWidth(), 100);
  }
  // The two buttons stand side by side.
  EXPECT_LT(lobby->GetButton(0)->GetRect().right, lobby->GetButton(1)->GetRect().left);
  ASSERT_NE(lobby->GetTitle(), nullptr);
  EXPECT_EQ(lobby->GetTitle()->GetView(), kMainLobbyTitle);
  EXPECT_EQ(lobby->GetTitle()->GetPriority(), 100);
  // The title exists from the start but stays hidden on entry.
  EXPECT_FALSE(lobby->GetTitle()->IsShown());
}

TEST_F(LobbyTest, TheBigButtonsLeadToTheSolitaireLobbyAndTheMahjongRoom) {
  SignIn();
  for (int32_t i = 0; i < Room0::kButtonCount; ++i) {
    // The click of the pass before has left the lobby, and its buttons went with it, so the lobby
    // is entered again for each button.
    Enter(kRoomMainLobby);
    ASSERT_NE(Lobby(), nullptr);
    Lobby()->GetButton(i)->DoClick(0);
    // A click asks for the change of room, and the next pass carries it out.
    Frame();
    EXPECT_EQ(game->GetRoomNumber(), i == 0 ? kRoomSolitaireLobby : kRoomMahjongLobby);
  }
}

TEST_F(LobbyTest, SigningInTheLastPlayer) {
  struct Case {
    const char* name;
    const char* lastLogin;
    const char* fileBytes;  // user3.log replaced by these bytes; null keeps it whole
    int32_t result;
  };
  const Case cases[] = {
      {"the named player", "Beryl", nullptr, 1},
      {"names are compared exactly", "beryl", nullptr, 0},
      {"nobody named", "", nullptr, 0},
      {"a player without a file", "Nobody", nullptr, 0},
      {"a short file", "Beryl", "Beryl", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case really signs Beryl in, so the profile and the player slots are emptied before
    // each case. Otherwise a later case could pass or fail on her account.
    game->SignOutProfile();
    for (SignedInPlayer& slot : game->players) slot.Empty(slot.index);
    // Both files are written whole each time, before a case may replace user3.log. The order
    // matters, since the other way round the short file would be overwritten.
    WritePlayer(1, "Ann", 2);
    WritePlayer(3, "Beryl", 7);
    if (c.fileBytes) folders.WriteUserFile("user3.log", c.fileBytes);
    SetLastLogin(c.lastLogin);
    SignIn();  // the buttons, not the sign-in dialog
    Enter(kRoomMainLobby);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Lobby()->SignInLastUser(), c.result);
    if (!c.result) {
      // A failed sign-in must leave no trace, neither a file name nor a taken slot.
      EXPECT_EQ(game->GetUserFileName(), "");
      EXPECT_EQ(game->players[0].kind, SignedInPlayer::kEmpty);
      continue;
    }
    EXPECT_EQ(game->GetUserName(), "Beryl");
    // The file name carries the number the profile was written under, 3, while the player takes
    // slot 0.
    EXPECT_EQ(game->GetUserFileName(), "user3.log");
    EXPECT_EQ(game->players[0].kind, SignedInPlayer::kPerson);
    EXPECT_EQ(game->players[0].Name(), "Beryl");
    EXPECT_EQ(game->players[0].picture, 7);
    EXPECT_EQ(game->players[0].index, 0);
  }
}

TEST_F(LobbyTest, ADamagedProfileCountsAsNoPlayer) {
  // The whole record, but its name is gone.
  UserProfile record;
  game->InitUserProfile(record);
  record.SetUserName("Cleo");
  record.picture = 3;
  std::vector<uint8_t> bytes = record.ToBytes();
  // The name stands first in the record, so a zero in byte 0 makes it empty. The length stays
  // right, which means the file has to be turned down for its contents.
  bytes[0] = 0;
  folders.WriteUserFile("user0.log", std::string(bytes.begin(), bytes.end()));
  SetLastLogin("Cleo");
  Startup().relogin = 1;
  Enter(kRoomMainLobby);
  ASSERT_NE(Lobby(), nullptr);
  EXPECT_EQ(game->GetUserFileName(), "");
  EXPECT_EQ(gSignInsOpened, 1);
  // The request to sign in again is used up even when it fails, and the sign-in dialog opens
  // instead.
  EXPECT_EQ(Startup().relogin, 0);
}

TEST_F(LobbyTest, ReloginSignsTheLastPlayerInAndEntersTheLobbyAgain) {
  WritePlayer(5, "Dora", 9);
  SetLastLogin("Dora");
  Startup().relogin = 1;
  Enter(kRoomMainLobby);
  EXPECT_EQ(game->GetUserName(), "Dora");
  EXPECT_EQ(Startup().relogin, 0);
  // The lobby is entered twice: the first entry signs the player in and asks for the same room
  // again, the second finds a player and makes the buttons.
  EXPECT_EQ(game->GetPendingRoom(), kRoomMainLobby);
  Frame();
  ASSERT_NE(Lobby(), nullptr);
  EXPECT_NE(Lobby()->GetButton(0), nullptr);
  EXPECT_EQ(gSignInsOpened, 0);
}

// The return room is kept when the last player is found, and the waiting room follows. With an
// unknown name it is set back to 0 and the main lobby stays.
TEST_F(LobbyTest, StartingNetworkPlayNeedsAKnownLastPlayer) {
  WritePlayer(0, "Edda", 1);
  for (const char* last : {"Edda", "Nobody"}) {
    SCOPED_TRACE(last);
    // Without this, Edda from the first pass would still be signed in when Nobody is tried.
    game->SignOutProfile();
    SetLastLogin(last);
    Startup().netReturnRoom = kRoomMainLobby;
    Enter(kRoomMainLobby);
    bool known = std::string(last) == "Edda";
    EXPECT_EQ(Startup().netReturnRoom, known ? kRoomMainLobby : 0);
    Frame();
    EXPECT_EQ(game->GetRoomNumber(), known ? kRoomNetworkWaiting : kRoomMainLobby);
  }
}

// --- The solitaire lobby --------------------------------------------------------------

TEST_F(LobbyTest, TheSolitaireLobbyWithAndWithoutAPlayer) {
  Enter(kRoomSolitaireLobby);
  ASSERT_NE(SolitaireLobby(), nullptr);
  EXPECT_EQ(SolitaireLobby()->GetPicture(), kSolitaireLobbyBackdrop);
  EXPECT_EQ(gSignInsOpened, 1);
  EXPECT_EQ(SolitaireLobby()->GetButton(0), nullptr);
  ASSERT_NE(Backend().Menu(), nullptr);
  EXPECT_EQ(Backend().Menu()->number, 205);

  SignIn();
  Enter(kRoomSolitaireLobby);
  Room0Sol* lobby = SolitaireLobby();
  ASSERT_NE(lobby, nullptr);
  // The count still stands at 1 from the first half, so entering with a player asked for no second
  // dialog.
  EXPECT_EQ(gSignInsOpened, 1);
  const int32_t views[] = {1004, 1003, 1002, 1072};
  // The position in the table is also the button's id, which the lobby uses to tell the list
  // buttons from the way back.
  for (int32_t i = 0; i < kGameTypeButtons; ++i) {
    SCOPED_TRACE(i);
    GameTypeButton* button = lobby->GetButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetId(), i);
    EXPECT_EQ(button->GetView(), views[i]);
    EXPECT_EQ(button->GetPriority(), 1);
    EXPECT_TRUE(button->IsShown());
    EXPECT_GT(button->GetWidth(), 50);
  }
  lobby->GetButton(GameTypeButton::kBack)->DoClick(0);
  Frame();
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
}

// For each list the table gives its pictures, its length and the games on the first and last
// button. The games do not run in order of number: the second list starts at 143 and ends at 141.
TEST_F(LobbyTest, EachKindOpensItsListOnce) {
  struct Case {
    int32_t type;
    int32_t picture, buttonView, cancelView, count, first, last;
  };
  const Case cases[] = {
      {0, 1007, 1005, 1006, 35, 100, 129},
      {1, 1009, 1008, 1029, 10, 143, 141},
      {2, 1026, 1010, 1029, 5, 146, 147},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Enter(kRoomSolitaireLobby);
    ASSERT_NE(SolitaireLobby(), nullptr);
    SolitaireLobby()->GetButton(c.type)->DoClick(0);
    GameSelectionDialog* dialog = gGameSelectionDialog;
    ASSERT_NE(dialog, nullptr);
    SolitaireLobby()->GetButton(c.type)->DoClick(0);
    EXPECT_EQ(gGameSelectionDialog, dialog);  // not a second one
    EXPECT_EQ(dialog->GetType(), c.type);
    EXPECT_EQ(dialog->GetPicture(), c.picture);
    EXPECT_TRUE(dialog->IsShown());
    ASSERT_EQ(dialog->GetButtonCount(), c.count);
    EXPECT_EQ(dialog->GetButton(0)->GetGame(), c.first);
    EXPECT_EQ(dialog->GetButton(c.count - 1)->GetGame(), c.last);
    for (int32_t k = 0; k < c.count; ++k) {
      GotoGameButton* button = dialog->GetButton(k);
      EXPECT_EQ(button->GetView(), c.buttonView);
      // Every game has four cels in the list's view, in the order of the buttons. The third
      // button, k = 2, shows 8 normally and 11 when highlighted.
      EXPECT_EQ(button->GetStateCel(kivButton::kNormal), 4 * k);
      EXPECT_EQ(button->GetStateCel(kivButton::kHighlighted), 4 * k + 3);
      EXPECT_TRUE(button->IsShown());
      EXPECT_EQ(button->IsEnabled(), button->GetGame() == kSolitaireKlondike ? 1 : 0);
    }
    ASSERT_NE(dialog->GetCancelButton(), nullptr);
    EXPECT_EQ(dialog->GetCancelButton()->GetView(), c.cancelView);
    // The dialog stands on the screen, inside the game area.
    EXPECT_GE(dialog->GetRect().left, 0);
    EXPECT_LE(dialog->GetRect().right, 640);
    EXPECT_GE(dialog->GetRect().top, 0);
    EXPECT_LE(dialog->GetRect().bottom, 480);
    dialog->GetCancelButton()->DoClick(0);
    // Cancel clears the global at once but only marks the dialog as disposed, so the old pointer
    // can still be asked here. It must not be used after the next pass.
    EXPECT_EQ(gGameSelectionDialog, nullptr);
    EXPECT_TRUE(dialog->IsDisposed());
    Frame();
  }
}

TEST_F(LobbyTest, ChoosingKlondikeEntersTheSolitaireRoomWithIt) {
  SignIn();
  Enter(kRoomSolitaireLobby);
  SolitaireLobby()->GetButton(GameTypeButton::kOneDeck)->DoClick(0);
  ASSERT_NE(gGameSelectionDialog, nullptr);
  // A game whose rules are not there yet does nothing.
  gGameSelectionDialog->GetButton(0)->DoClick(0);
  // The pass gives a wrongly accepted click the chance to change the room before the room is
  // checked.
  Frame();
  EXPECT_EQ(game->GetRoomNumber(), kRoomSolitaireLobby);
  EXPECT_EQ(gChosenGame, -1);
  GotoGameButton* klondike = nullptr;
  // The button is searched for by its game, so the test does not depend on where Klondike stands
  // in the list.
  for (int32_t k = 0; k < gGameSelectionDialog->GetButtonCount(); ++k)
    if (gGameSelectionDialog->GetButton(k)->GetGame() == kSolitaireKlondike)
      klondike = gGameSelectionDialog->GetButton(k);
  ASSERT_NE(klondike, nullptr);
  klondike->DoClick(0);
  Frame();
  EXPECT_EQ(gChosenGame, kSolitaireKlondike);
  EXPECT_EQ(game->GetRoomNumber(), kRoomSolitaire);
  EXPECT_EQ(gGameSelectionDialog, nullptr);  // it went with the lobby
}

TEST_F(LobbyTest, WithoutTheSolitaireRoomNoGameCanBeChosen) {
  // An empty link replaces the one from SetUp. With no function to say what is playable, every
  // button in the list must be disabled.
  SetSolitaireLink(SolitaireLink());
  SignIn();
  Enter(kRoomSolitaireLobby);
  SolitaireLobby()->GetButton(GameTypeButton::kArcade)->DoClick(0);
  ASSERT_NE(gGameSelectionDialog, nullptr);
  for (int32_t k = 0; k < gGameSelectionDialog->GetButtonCount(); ++k)
    EXPECT_EQ(gGameSelectionDialog->GetButton(k)->IsEnabled(), 0);
  // A list number that does not exist shows the one-deck list.
  GameSelectionDialog odd(7, 0, 1);
  EXPECT_EQ(odd.GetType(), kOneDeckList);
  EXPECT_EQ(odd.GetPicture(), 1007);
}

}  // namespace
