// The menus while a modal dialog is up, on the whole program (every part
// installed): no menu command takes the player past the first sign-in, and
// every command meets an open dialog the same way (refused with a beep, the
// room, the dialog and the message boxes as they were); help still opens.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "tests/shell/ShellWorld.h"

namespace {

class MenusDuringModalTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    InstallGame();
    ShellWorld::SetUp();
  }

  // Every command number the dispatcher knows, split by whether it runs
  // behind a modal dialog.
  static std::vector<int32_t> Commands(bool behindModal) {
    std::vector<int32_t> out;
    for (int32_t n = 1; n < 65536; ++n)
      if (const MenuCommandEntry* e = FindMenuCommand(n))
        if (RunsBehindModalDialog(e->action) == behindModal) out.push_back(n);
    return out;
  }
  void Send(int32_t command) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(command);
    Backend().PostMessage(m);
    Frames(3);
  }
  kivPlane* Modal() const { return game->GetRoom() ? game->GetRoom()->GetModalPlane() : nullptr; }
  void Type(const std::string& text) {
    for (char c : text)
      Backend().QueueKey(Now() + 20, static_cast<uint32_t>(std::toupper(c)),
                         static_cast<uint32_t>(c));
    Frames(60);
  }
  void SignInFirstPlayer(const std::string& name) {
    Type(name);
    ASSERT_NE(gLoginDialog, nullptr);
    // "Create this new player?" comes up at once; Return answers Yes.
    Backend().QueueKey(Now() + 300, plat::VK_RETURN, 13);
    gLoginDialog->GetOkButton()->DoClick(0);
    Frames(30);
  }

  // Sends every command that does not run behind a modal dialog and checks
  // that each meets `dialog` the same way.
  void ExpectEveryCommandRefused(kivPlane* dialog, int32_t room) {
    const size_t boxes = Backend().MessageBoxes().size();
    for (int32_t command : Commands(false)) {
      const uint32_t beeps = Backend().Beeps();
      Send(command);
      EXPECT_EQ(Backend().Beeps(), beeps + 1) << command;
      EXPECT_EQ(Modal(), dialog) << command;
      EXPECT_EQ(game->GetRoomNumber(), room) << command;
      EXPECT_EQ(game->GetPendingRoom(), -1) << command;
      EXPECT_EQ(Backend().MessageBoxes().size(), boxes) << command;
      EXPECT_FALSE(game->GetQuit()) << command;
    }
  }
};

TEST_F(MenusDuringModalTest, NoMenuCommandTakesThePlayerPastTheFirstSignIn) {
  Enter(kRoomMainLobby);
  Frames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  ASSERT_EQ(Modal(), gLoginDialog);
  ASSERT_GT(Commands(false).size(), 100u);
  ExpectEveryCommandRefused(gLoginDialog, kRoomMainLobby);
  EXPECT_EQ(game->profile.picture, SignedInPlayer::kNoPicture);
  // The window's close button waits for the dialog too, and says so.
  const uint32_t beeps = Backend().Beeps();
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  Backend().PostMessage(close);
  Frames(3);
  EXPECT_EQ(Backend().Beeps(), beeps + 1);
  EXPECT_TRUE(Backend().MessageBoxes().empty());
  // Help still opens behind the dialog.
  Send(40007);
  EXPECT_EQ(Backend().LastHelpRequest(), plat::HelpRequest::Index);
  // The dialog itself still works: the player signs in.
  SignInFirstPlayer("Ann");
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_NE(game->profile.picture, SignedInPlayer::kNoPicture);
  EXPECT_EQ(game->GetUserName(), "Ann");
}

TEST_F(MenusDuringModalTest, EveryCommandWaitsTheSameWayForAGameDialog) {
  Enter(kRoomMainLobby);
  Frames(2);
  SignInFirstPlayer("Bo");
  ASSERT_EQ(Modal(), nullptr);
  const int32_t lobby = game->GetRoomNumber();
  Send(40182);  // Statistics...
  kivPlane* stats = Modal();
  ASSERT_NE(stats, nullptr);
  ExpectEveryCommandRefused(stats, lobby);
  EXPECT_TRUE(stats->IsShown());
}

}  // namespace
