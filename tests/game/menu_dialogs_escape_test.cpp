// Every dialog the menus open in Klondike, on the whole program: Escape
// closes each one, and opening any two in turn (the second over the first,
// where the menus allow it) and pressing Escape until they are gone leaves
// the room with no modal plane, no hidden plane holding the modal role, and
// a table that answers the mouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "engine/controls/EditBox.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "shell/login/LoginMessage.h"
#include "solitaire/Stock.h"
#include "tests/solitaire/klondike_world.h"

namespace {

constexpr int32_t kSaveAs = 40017;
constexpr int32_t kOpen = 57601;

struct MenuDialog {
  const char* name;
  int32_t command;
};

// The menu commands of the solitaire room that open a dialog.
constexpr MenuDialog kMenuDialogs[] = {
    {"Cards", 40154},        {"Seasons", 40156},  {"Players", 40160},    {"Customize", 40161},
    {"Controls", 40162},     {"Getting Started", 40163}, {"Settings", 40165},
    {"Backgrounds", 40167},  {"Statistics", 40182},      {"Standings", 40185},
    {"Save As", kSaveAs},    {"Open", kOpen},
};

int32_t AnswerNo(const char*, const char*, uint32_t) { return plat::IDNO; }

class MenuDialogsEscapeTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    InstallGame();
    KlondikeWorld::SetUp();
    BoardSave::SetMessageFunction(&AnswerNo);
    SetLoginMessageFunction(&AnswerNo);
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName("Ann");
    record.picture = 3;
    record.showGettingStarted[kRoomSolitaire] = 0;  // the table starts uncovered
    ASSERT_TRUE(game->SignInProfile(record, "user0.log"));
    ASSERT_EQ(game->SaveUserProfile(), 1);
    game->players[0].SetName("Ann");
    game->players[0].kind = SignedInPlayer::kPerson;
    EnterAndDeal();
    // One saved game, so that Open shows its dialog.
    Command(kSaveAs);
    SaveRestoreDialog* dialog = Controller() != nullptr ? Controller()->GetDialog() : nullptr;
    ASSERT_NE(dialog, nullptr);
    dialog->fileNameBox->SetText("First");
    dialog->OkClicked();
    Frames(4);
    ASSERT_NE(Controller()->HasCurrentFile(), 0);
  }
  void TearDown() override {
    KlondikeWorld::TearDown();
    BoardRoom::SetBoardSaveFactory(nullptr);
    BoardSave::SetMessageFunction(nullptr);
    SetLoginMessageFunction(nullptr);
  }
  BoardSave* Controller() const {
    RoomSol* room = CurrentRoomSol();
    return room != nullptr ? dynamic_cast<BoardSave*>(room->boardSave.get()) : nullptr;
  }
  // Sends a menu command. Open asks first once a game is under way; the
  // question is answered Yes.
  void Command(int32_t number) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(number);
    const uint64_t at = Now() + 20;
    Backend().QueueAt(at, m);
    const bool asks = number == kOpen && CurrentBoardRoom() != nullptr &&
                      CurrentBoardRoom()->IsPreGame() == 0;
    if (asks) Backend().QueueKey(at + 300, plat::VK_RETURN, 13);
    while (Now() <= at + (asks ? 400 : 100)) Frame();
  }
  void Escape() {
    Backend().QueueKey(Now() + 20, plat::VK_ESCAPE, 27);
    Frames(8);
  }
  // Shown planes above the table's own.
  int32_t ShownDialogs() const {
    kivRoom* room = game->GetRoom();
    int32_t shown = 0;
    for (int32_t i = 0; room != nullptr && i < room->PlaneCount(); ++i) {
      kivPlane* p = room->GetPlane(i);
      if (p != nullptr && p->IsShown() && p->IsModal()) ++shown;
    }
    return shown;
  }
  kivPlane* Modal() const { return game->GetRoom() ? game->GetRoom()->GetModalPlane() : nullptr; }
  // Escape until no dialog is up (at most `presses`).
  void EscapeAll(int32_t presses) {
    for (int32_t i = 0; i < presses && (Modal() != nullptr || ShownDialogs() > 0); ++i) Escape();
  }
};

TEST_F(MenuDialogsEscapeTest, EscapeClosesEveryMenuDialog) {
  for (const MenuDialog& d : kMenuDialogs) {
    SCOPED_TRACE(d.name);
    Command(d.command);
    Escape();
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_EQ(ShownDialogs(), 0);
    EscapeAll(4);
  }
}

TEST_F(MenuDialogsEscapeTest, EveryPairOpenedAndEscapedLeavesTheTableAnswering) {
  for (const MenuDialog& first : kMenuDialogs) {
    for (const MenuDialog& second : kMenuDialogs) {
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      Command(first.command);
      Command(second.command);
      EscapeAll(6);
      kivPlane* modal = Modal();
      EXPECT_EQ(modal, nullptr);
      if (modal != nullptr) {
        EXPECT_TRUE(modal->IsShown()) << "a hidden plane holds the modal role";
        EscapeAll(6);
      }
      EXPECT_EQ(ShownDialogs(), 0);
      EXPECT_EQ(game->GetRoom()->GetCapturePlane(), nullptr);
    }
    // The table still takes a click: the stock turns cards (or takes the
    // waste back once it is empty).
    auto piles = [this] { return std::make_pair(K()->stock->GetCount(), P(Klondike::kWaste)->Size()); };
    const auto before = piles();
    if (K()->stock->GetCount() > 0) {
      ClickStock();
    } else {
      kivButton* reset = K()->GetResetButton();
      ASSERT_NE(reset, nullptr);
      const int32_t x = reset->GetX() + reset->GetWidth() / 2;
      const int32_t y = reset->GetY() + reset->GetHeight() / 2;
      Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
      Send(plat::MsgKind::LButtonUp, x, y, 0);
      RunUntilIdle(600);
    }
    EXPECT_NE(piles(), before) << "after the pairs opened over " << first.name;
  }
  // File > Exit still ends the program.
  game->confirmQuit = 0;
  Command(40011);
  EXPECT_TRUE(game->GetQuit());
}

}  // namespace
