// Signing in on the whole program (every part installed), driven through
// the headless backend's mouse and keys: the first sign-in from an empty
// user folder, "-relogin", a second person through the Players dialog, the
// Too-many-logins dialog, and deleting a player with its saved games.
//
// Set VARDEK_TEST_SHOTS to a folder to keep a picture of each dialog page.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/parts/InstallGame.h"
#include "engine/IniFile.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivRoom.h"
#include "dialogs/BoardSave.h"
#include "dialogs/GSDialog.h"
#include "dialogs/SaveRestoreDialog.h"
#include "engine/controls/EditBox.h"
#include "shell/Game.h"
#include "solitaire/RoomSol.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/games/Bowling.h"
#include "shell/MenuCommands.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/MultiPlayerBox.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/login/TooManyLoginsDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/PlayerFiles.h"
#include "shell/players/UserScroll.h"
#include "tests/shell/ShellWorld.h"

namespace {

namespace fs = std::filesystem;

class LoginScenarioTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    InstallGame();
    ShellWorld::SetUp();
  }

  // Runs frames until the clock has passed `ms`.
  void RunUntil(uint64_t ms) {
    while (Now() <= ms && !game->GetQuit()) Frame();
  }
  void Type(const std::string& text) {
    uint64_t t = Now() + 20;
    for (char c : text) {
      Backend().QueueKey(t, static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(c))),
                         static_cast<uint32_t>(c));
      t += 60;
    }
    RunUntil(t + 20);
  }
  // The centre of a feature on the screen.
  static void Centre(kivFeature* f, int32_t& x, int32_t& y) {
    plat::Rect r = f->GetRect();
    x = f->GetPlane()->left + (r.left + r.right) / 2;
    y = f->GetPlane()->top + (r.top + r.bottom) / 2;
  }
  // Clicks a feature; `answers` are the Return (Yes/OK) or Esc (No) keys
  // pressed at the message boxes the click opens.
  void Click(kivFeature* f, const std::string& answers = "") {
    ASSERT_NE(f, nullptr);
    int32_t x = 0, y = 0;
    Centre(f, x, y);
    uint64_t t = Now() + 20;
    Backend().QueueMouseMove(t, x, y);
    Backend().QueueClick(t + 20, x, y);
    uint64_t answerAt = t + 300;
    for (char a : answers) {
      bool yes = a == 'y';
      Backend().QueueKey(answerAt, yes ? plat::VK_RETURN : plat::VK_ESCAPE, yes ? 13 : 27);
      answerAt += 300;
    }
    RunUntil(answerAt + 40);
  }
  void MoveOnto(kivFeature* f) {
    int32_t x = 0, y = 0;
    Centre(f, x, y);
    Backend().QueueMouseMove(Now() + 20, x, y);
    RunUntil(Now() + 60);
  }
  void Shot(const char* name) {
    const char* folder = std::getenv("VARDEK_TEST_SHOTS");
    if (!folder) return;
    Frames(2);
    Backend().WritePng((fs::path(folder) / name).string());
  }
  bool UserFileExists(const std::string& relative) const {
    return fs::exists(fs::path(folders.User()) / relative);
  }
  std::string LastLogin() { return players::ReadLastLogin(app->settings); }

  // From an empty folder: the sign-in dialog, a new player, OK.
  void CreateFirstPlayer(const std::string& name) {
    Enter(kRoomMainLobby);
    Frames(2);
    ASSERT_NE(gLoginDialog, nullptr);
    Type(name);
    Click(gLoginDialog->GetOkButton(), "y");
    Frames(3);
  }
  // Adds a person on the Players dialog's first empty line.
  void AddPerson(const std::string& name) {
    OpenPlayersDialog();
    Frames(1);
    ASSERT_NE(gMultiPlayerDialog, nullptr);
    MultiPlayerBox* line = gMultiPlayerDialog->GetLine(gMultiPlayerDialog->FilledSeats());
    ASSERT_NE(line, nullptr);
    MoveOnto(line);
    Click(line->GetAddReplace());
    ASSERT_NE(gLoginDialog, nullptr);
    Type(name);
    Click(gLoginDialog->GetOkButton(), "y");
    ASSERT_EQ(gLoginDialog, nullptr);
    Click(gMultiPlayerDialog->GetOkButton());
    Frames(2);
  }
};

TEST_F(LoginScenarioTest, FirstSignInCreatesThePlayerFileFolderAndLastLogin) {
  Enter(kRoomMainLobby);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(game->signInDialog, gLoginDialog);
  EXPECT_TRUE(gLoginDialog->IsFirstSignIn());
  EXPECT_STREQ(gLoginDialog->GetTitle().c_str(), "Sign In");
  EXPECT_STREQ(gLoginDialog->GetQuitButton()->GetLabel()->GetText(), "Quit");
  EXPECT_STREQ(gLoginDialog->GetOkButton()->GetLabel()->GetText(), "New");
  Shot("signin_player_page.png");

  Type("Ann");
  EXPECT_STREQ(gLoginDialog->GetNameBox()->GetText(), "Ann");
  EXPECT_STREQ(gLoginDialog->GetOkButton()->GetLabel()->GetText(), "New");
  Click(gLoginDialog->GetOkButton(), "y");
  Frames(3);

  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_TRUE(UserFileExists("user0.log"));
  EXPECT_TRUE(fs::is_directory(fs::path(folders.User()) / "user0"));
  EXPECT_EQ(LastLogin(), "Ann");
  EXPECT_EQ(game->GetUserName(), "Ann");
  EXPECT_EQ(game->GetUserFileName(), "user0.log");
  EXPECT_EQ(game->players[0].Name(), "Ann");
  EXPECT_EQ(game->players[0].kind, SignedInPlayer::kPerson);
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
}

// Started straight into the solitaire room ("Room=0") from an empty user
// folder, the room asks for a player as the lobby does; once signed in the
// room comes back with the player's profile, and the game can be saved.
TEST_F(LoginScenarioTest, TheSolitaireRoomAsksForAPlayerAndThenSaves) {
  RoomSol::SetGameNumber(116);
  Enter(kRoomSolitaire);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_TRUE(gLoginDialog->IsFirstSignIn());
  Type("Ann");
  Click(gLoginDialog->GetOkButton(), "y");
  Frames(30);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(game->GetUserFileName(), "user0.log");
  EXPECT_EQ(game->GetRoomNumber(), kRoomSolitaire);
  ASSERT_NE(CurrentRoomSol(), nullptr);
  ASSERT_NE(CurrentSolGame(), nullptr);
  EXPECT_EQ(CurrentSolGame()->GetGameNumber(), 116);
  auto* save = dynamic_cast<BoardSave*>(CurrentRoomSol()->boardSave.get());
  ASSERT_NE(save, nullptr);
  CurrentRoomSol()->RunFileCommand(BoardSave::kSaveAs);
  ASSERT_NE(save->GetDialog(), nullptr);
  save->GetDialog()->fileNameBox->SetText("First");
  save->GetDialog()->OkClicked();
  Frames(2);
  EXPECT_TRUE(UserFileExists("user0/sol0.sav"));
  RoomSol::SetGameNumber(-1);
}

TEST_F(LoginScenarioTest, ReloginSignsTheLastPlayerInDirectly) {
  UserProfile record;
  game->InitUserProfile(record);
  record.SetUserName("Zed");
  record.picture = 4;
  ASSERT_TRUE(players::WritePlayerFile(5, record));
  players::WriteLastLogin(app->settings, "Zed");
  Startup().relogin = 1;
  Enter(kRoomMainLobby);
  Frames(3);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(game->GetUserName(), "Zed");
  EXPECT_EQ(game->GetUserFileName(), "user5.log");
  EXPECT_EQ(game->players[0].Name(), "Zed");
  EXPECT_EQ(Startup().relogin, 0);
}

TEST_F(LoginScenarioTest, ALastLoginThatNoLongerExistsStartsWithNew) {
  UserProfile record;
  game->InitUserProfile(record);
  record.SetUserName("Old");
  record.picture = 6;
  ASSERT_TRUE(players::WritePlayerFile(0, record));
  players::WriteLastLogin(app->settings, "Gone");
  Enter(kRoomMainLobby);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_STREQ(gLoginDialog->GetOkButton()->GetLabel()->GetText(), "New");
  EXPECT_FALSE(gLoginDialog->GetDeleteButton()->IsEnabled());
  // The known player is chosen by typing its name in another case.
  Type("old");
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Old");
  EXPECT_STREQ(gLoginDialog->GetOkButton()->GetLabel()->GetText(), "OK");
  EXPECT_EQ(gLoginDialog->GetScroller()->GetPosition(), 6);
  Click(gLoginDialog->GetOkButton());
  Frames(2);
  EXPECT_EQ(game->GetUserName(), "Old");
  EXPECT_EQ(LastLogin(), "Old");
}

TEST_F(LoginScenarioTest, SigningInFromTheSolitaireLobbyInstallsAndSavesTheProfile) {
  UserProfile record;
  game->InitUserProfile(record);
  record.SetUserName("Sol");
  record.picture = 2;
  ASSERT_TRUE(players::WritePlayerFile(3, record));
  players::WriteLastLogin(app->settings, "Sol");
  Enter(kRoomSolitaireLobby);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Sol");
  // Another picture is chosen before OK: the saved profile carries it.
  gLoginDialog->GetScroller()->ScrollTo(9);
  Click(gLoginDialog->GetOkButton());
  Frames(2);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(game->GetUserFileName(), "user3.log");
  EXPECT_EQ(game->GetUserName(), "Sol");
  UserProfile saved;
  ASSERT_EQ(players::FindPlayerFile("Sol", &saved), 3);
  EXPECT_EQ(saved.picture, 9);
  EXPECT_EQ(saved.FileName(), "user3.log");
  EXPECT_EQ(game->GetRoomNumber(), kRoomSolitaireLobby);
}

TEST_F(LoginScenarioTest, ASecondPersonTooManyLoginsAndDeletingThePlayer) {
  CreateFirstPlayer("Ann");
  ASSERT_EQ(game->GetUserName(), "Ann");

  // The Players dialog: the host's line and an empty one.
  OpenPlayersDialog();
  Frames(1);
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  EXPECT_STREQ(gMultiPlayerDialog->GetLine(0)->GetName()->GetText(), "Host: Ann");
  EXPECT_STREQ(gMultiPlayerDialog->GetLine(1)->GetName()->GetText(), "Empty");
  Shot("players_dialog.png");
  MultiPlayerBox* line = gMultiPlayerDialog->GetLine(1);
  MoveOnto(line);
  EXPECT_EQ(gMultiPlayerDialog->GetCurrentSeat(), 1);
  Click(line->GetAddReplace());
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Signing In Another Player");
  // The host is seated, so the list offers nobody.
  EXPECT_EQ(gLoginDialog->GetNamesList()->GetCount(), 0);
  Shot("signin_add_player.png");
  Type("Bea");
  Click(gLoginDialog->GetOkButton(), "y");
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_STREQ(gMultiPlayerDialog->GetLine(1)->GetName()->GetText(), "Bea");
  Shot("players_dialog_two.png");
  Click(gMultiPlayerDialog->GetOkButton());
  Frames(2);
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
  EXPECT_EQ(game->players[1].Name(), "Bea");
  EXPECT_EQ(game->CountSignedInPlayers(), 2);
  EXPECT_TRUE(UserFileExists("user1.log"));
  EXPECT_EQ(LastLogin(), "Ann");

  // Hearts seats one person: the dialog names who will play.
  game->RequestRoom(kRoomHearts);
  Frames(1);
  auto* tml = dynamic_cast<TooManyLoginsDialog*>(game->tooManyLoginsDialog);
  ASSERT_NE(tml, nullptr);
  EXPECT_STREQ(tml->GetMessage()->GetText(),
               "Only Ann will be able to play this game.  The rest will be signed out.  Is "
               "this OK?");
  Shot("too_many_logins.png");
  Click(tml->GetButton(TMLButton::kCancel));
  Frames(1);
  EXPECT_EQ(game->tooManyLoginsDialog, nullptr);
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
  EXPECT_EQ(game->CountSignedInPlayers(), 2);

  // Players opens the Players dialog instead; the room change is dropped.
  game->RequestRoom(kRoomHearts);
  Frames(1);
  tml = dynamic_cast<TooManyLoginsDialog*>(game->tooManyLoginsDialog);
  ASSERT_NE(tml, nullptr);
  Click(tml->GetButton(TMLButton::kPlayers));
  Frames(1);
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
  Click(gMultiPlayerDialog->GetCancelButton());
  Frames(1);
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
  EXPECT_EQ(game->players[1].Name(), "Bea");

  // OK signs the rest out and enters.
  game->RequestRoom(kRoomHearts);
  Frames(1);
  tml = dynamic_cast<TooManyLoginsDialog*>(game->tooManyLoginsDialog);
  ASSERT_NE(tml, nullptr);
  Click(tml->GetButton(TMLButton::kOk));
  Frames(2);
  EXPECT_EQ(game->GetRoomNumber(), kRoomHearts);
  EXPECT_EQ(game->CountSignedInPlayers(), 1);
  EXPECT_EQ(game->players[0].Name(), "Ann");
  EXPECT_EQ(game->players[1].picture, SignedInPlayer::kNoPicture);

  // Back in the lobby, Bea (with a saved game) is deleted.
  folders.WriteUserFile("user1/match.sav", shelltest::SavedGameSeating("Bea"));
  Enter(kRoomMainLobby);
  Frames(2);
  OpenPlayersDialog();
  Frames(1);
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  line = gMultiPlayerDialog->GetLine(1);
  MoveOnto(line);
  Click(line->GetAddReplace());
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_STREQ(gLoginDialog->GetNamesList()->GetSelectedText(), "Bea");
  Click(gLoginDialog->GetDeleteButton(), "y");
  EXPECT_FALSE(UserFileExists("user1.log"));
  EXPECT_FALSE(UserFileExists("user1/match.sav"));
  EXPECT_FALSE(UserFileExists("user1"));
  EXPECT_TRUE(UserFileExists("user0.log"));
  EXPECT_EQ(gLoginDialog->GetNamesList()->GetCount(), 0);
  EXPECT_FALSE(gLoginDialog->GetDeleteButton()->IsEnabled());
  EXPECT_STREQ(gLoginDialog->GetOkButton()->GetLabel()->GetText(), "New");
  Click(gLoginDialog->GetQuitButton());
  EXPECT_EQ(gLoginDialog, nullptr);
  Click(gMultiPlayerDialog->GetCancelButton());
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
}

TEST_F(LoginScenarioTest, TheMenusPlayersCommandOpensThePlayersDialog) {
  CreateFirstPlayer("Ann");
  HandleMenuCommand(app->window, 40160);
  Frames(1);
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  EXPECT_TRUE(gMultiPlayerDialog->IsShown());
  Click(gMultiPlayerDialog->GetCancelButton());
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
}

TEST_F(LoginScenarioTest, QuitDeclinedBringsTheSignInDialogBack) {
  Enter(kRoomMainLobby);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  Click(gLoginDialog->GetQuitButton(), "n");
  Frames(2);
  EXPECT_FALSE(game->GetQuit());
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_TRUE(gLoginDialog->IsFirstSignIn());
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
}

// Bowling seats everyone signed in: a press on a bowler's name opens the
// Players dialog, and a person added there bowls with a sheet of their own.
TEST_F(LoginScenarioTest, ABowlerAddedOnThePlayersDialogGetsASheet) {
  CreateFirstPlayer("Ann");
  RoomSol::SetGameNumber(103);
  Enter(kRoomSolitaire);
  Frames(30);
  // The Getting Started page comes first for a new player.
  if (gGSDialog != nullptr) Click(gGSDialog->playButton);
  ASSERT_EQ(gGSDialog, nullptr);
  auto* lane = dynamic_cast<Bowling*>(CurrentSolGame());
  ASSERT_NE(lane, nullptr);
  EXPECT_EQ(lane->GetBowlerCount(), 1);
  EXPECT_STREQ(lane->GetBowler(0)->sheet->GetName()->GetText(), "ANN");
  EXPECT_FALSE(lane->GetBowler(1)->sheet->IsShown());
  Click(lane->GetBowler(0)->sheet->GetName());
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  MultiPlayerBox* line = gMultiPlayerDialog->GetLine(1);
  MoveOnto(line);
  Click(line->GetAddReplace());
  ASSERT_NE(gLoginDialog, nullptr);
  Type("Bea");
  Click(gLoginDialog->GetOkButton(), "y");
  ASSERT_EQ(gLoginDialog, nullptr);
  Click(gMultiPlayerDialog->GetOkButton());
  Frames(2);
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
  EXPECT_EQ(lane->GetBowlerCount(), 2);
  EXPECT_TRUE(lane->GetBowler(1)->sheet->IsShown());
  EXPECT_STREQ(lane->GetBowler(1)->sheet->GetName()->GetText(), "BEA");
  EXPECT_TRUE(lane->GetPlayer(1)->IsPerson());
  EXPECT_FALSE(lane->GetPlayer(1)->IsFigureShown());
  EXPECT_FALSE(lane->GetBowler(2)->sheet->IsShown());
  Shot("bowling_two_bowlers.png");
  RoomSol::SetGameNumber(-1);
}

}  // namespace
