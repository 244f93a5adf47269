// The world of the sign-in and Players dialog tests: the shell test world
// with the dialogs installed, every message box recorded and answered from
// a queue, players written as profile files, and a game room whose seats
// and pre-game state a test sets.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivPlane.h"
#include "shell/BoardRoom.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginHooks.h"
#include "shell/login/LoginMessage.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/PlayerFiles.h"
#include "tests/shell/ShellWorld.h"

namespace logintest {

struct Message {
  std::string text, caption;
};

inline std::vector<Message>& Messages() {
  static std::vector<Message> messages;
  return messages;
}
// Answers of the coming questions; a question with none left is answered Yes.
inline std::deque<int32_t>& Answers() {
  static std::deque<int32_t> answers;
  return answers;
}
inline int32_t RecordMessage(const char* text, const char* caption, uint32_t flags) {
  Messages().push_back({text ? text : "", caption ? caption : ""});
  if (!(flags & plat::MB_YESNO)) return plat::IDOK;
  if (Answers().empty()) return plat::IDYES;
  int32_t a = Answers().front();
  Answers().pop_front();
  return a;
}

// A game room with seats set by the test: filled seats first, each a
// person ('d') or a computer character number.
struct TestSeat {
  uint8_t kind;
  const char* name;
  uint8_t picture;
};
inline std::vector<TestSeat>& RoomSeats() {
  static std::vector<TestSeat> seats;
  return seats;
}
inline int32_t& RoomPreGame() {
  static int32_t preGame = 1;
  return preGame;
}
inline std::vector<std::string>& RoomCalls() {
  static std::vector<std::string> calls;
  return calls;
}

class TestGameRoom : public BoardRoom {
 public:
  void LoadSeats() override {
    for (int32_t i = 0; i < kSeats; ++i) EmptySeat(i);
    for (size_t i = 0; i < RoomSeats().size() && i < kSeats; ++i) {
      seats[i].kind = RoomSeats()[i].kind;
      seats[i].SetName(RoomSeats()[i].name);
      seats[i].picture = RoomSeats()[i].picture;
    }
  }
  int32_t IsPreGame() override { return RoomPreGame(); }
  void ShowSeatSettings(int32_t seat) override { Note("show", seat); }
  void ApplySeatSettings(int32_t seat) override { Note("apply", seat); }
  void RemoveSeatSettings(int32_t seat) override { Note("remove", seat); }
  void ApplySeats() override { RoomCalls().push_back("seats"); }

 private:
  static void Note(const char* what, int32_t seat) {
    RoomCalls().push_back(std::string(what) + " " + std::to_string(seat));
  }
};

inline kivRoom* MakeTestGameRoom(int32_t, int32_t) { return new TestGameRoom(); }

class World : public shelltest::ShellWorld {
 protected:
  static constexpr int32_t kGameRooms[] = {kRoomCribbage, kRoomHearts, kRoomCrazyEights};

  void SetUp() override {
    ShellWorld::SetUp();
    InstallLoginDialogs();
    SetLoginMessageFunction(RecordMessage);
    Messages().clear();
    Answers().clear();
    RoomSeats().clear();
    RoomCalls().clear();
    RoomPreGame() = 1;
    for (int32_t room : kGameRooms) SetRoomMaker(room, MakeTestGameRoom);
  }
  void TearDown() override {
    // The rooms (and the dialogs on them) go before the seams are taken out.
    game->StartRoom(-1);
    for (int32_t room : kGameRooms) SetRoomMaker(room, nullptr);
    SetLoginMessageFunction(nullptr);
    Game::SetSignInOpener(nullptr);
    BoardCharacterChanger::SetPlayersDialogOpener(nullptr);
    BoardRoom::SetPlayersLinesSource(nullptr);
    SetMenuDialogOpener(MenuDialog::kPlayers, nullptr);
    ShellWorld::TearDown();
  }

  // Writes a complete profile as user<n>.log.
  void WritePlayer(int32_t n, const std::string& name, int32_t picture = 3) {
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName(name);
    record.picture = static_cast<uint8_t>(picture);
    ASSERT_TRUE(players::WritePlayerFile(n, record));
  }
  // Profile n becomes the signed-in user in slot 0.
  void SignIn(int32_t n) {
    UserProfile record;
    ASSERT_TRUE(players::ReadPlayerFile(n, record));
    ASSERT_TRUE(game->SignInProfile(record, ProfileFileName(n)));
    game->players[0].SetName(record.UserName());
    game->players[0].picture = record.picture;
    game->players[0].kind = SignedInPlayer::kPerson;
  }
  bool UserFileExists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(folders.User()) / relative);
  }
  // Enters a test game room with these seats.
  void EnterGame(int32_t room, const std::vector<TestSeat>& seats) {
    RoomSeats() = seats;
    Enter(room);
    Frames(1);
  }
  MultiPlayerDialog* OpenPlayers() {
    OpenPlayersDialog();
    Frames(1);
    return gMultiPlayerDialog;
  }
  // A left click on a feature, through its plane's event handling.
  void ClickOn(kivFeature* f) {
    ASSERT_NE(f, nullptr);
    plat::Rect r = f->GetRect();
    kivEvent e;
    e.plane = f->GetPlane();
    e.x = (r.left + r.right) / 2;
    e.y = (r.top + r.bottom) / 2;
    e.type = kivEvent::kMouseMove;
    f->GetPlane()->HandleEvent(e);
    e.claimed = 0;
    e.type = kivEvent::kMouseDown;
    e.modifiers = kivEvent::kLeftButton;
    f->GetPlane()->HandleEvent(e);
    e.claimed = 0;
    e.type = kivEvent::kMouseUp;  // carries the button released
    f->GetPlane()->HandleEvent(e);
  }
  void TypeName(const std::string& text) {
    ASSERT_NE(gLoginDialog, nullptr);
    for (char c : text) {
      kivEvent e;
      e.plane = gLoginDialog;
      e.type = kivEvent::kKeyChar;
      e.key = static_cast<uint8_t>(c);
      gLoginDialog->GetNameBox()->HandleEvent(e);
    }
  }
  void Shot(const char* name) {
    const char* folder = std::getenv("VARDEK_TEST_SHOTS");
    if (!folder) return;
    Frames(2);
    Backend().WritePng((std::filesystem::path(folder) / name).string());
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const Message& m : Messages()) out.push_back(m.caption);
    return out;
  }
};

}  // namespace logintest
