// A tour of the rooms and dialogs a player reaches from the menus, through
// the whole program: from the lobby every dialog of the Game and Options
// menus, both other lobbies, the solitaire room with a sample of games, the
// card tables and the tile games (each first behind its Getting Started
// dialog), the layout maker, the network game dialog and the credits. At
// every stop the room the command leads to is the current one, a dialog
// the command opens is up, Escape takes it down again, and every text shown
// shows whole (tests/support/TextFit.h).
//
// Set VARDEK_SHOTS to a folder to keep a picture of every stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "tests/game/GameRun.h"
#include "tests/support/TextFit.h"

namespace {

constexpr int32_t kSame = -1;  // the stop stays in the room it starts in

// Whether a modal dialog is up at the picture, and how the stop leaves it.
enum class Dialog { kNone, kEscape, kEnter, kStaysUp };

struct Stop {
  const char* name;
  int32_t command;   // 0: none
  int32_t clickX;    // a click after the command (0: none), e.g. on a
  int32_t clickY;    // dialog's tab or choice
  int32_t room;      // the room at the picture
  Dialog dialog;
  uint32_t waitMs;
};

using D = Dialog;

// The Seasons dialog's choice "Winter".
constexpr int8_t kWinter = 2;

// Getting Started tabs: the second and the third.
constexpr int32_t kTab2X = 190, kTab3X = 288, kTabY = 24;

// Ann starts in the main lobby; each Getting Started dialog opens once
// per room start.
constexpr Stop kTour[] = {
    {"main_lobby", 0, 0, 0, kRoomMainLobby, D::kNone, 1500},
    {"players_dialog", 40160, 0, 0, kSame, D::kEscape, 800},
    {"customize_dialog", 40161, 0, 0, kSame, D::kEscape, 800},
    {"controls_dialog", 40162, 0, 0, kSame, D::kEscape, 800},
    {"backgrounds_dialog", 40167, 0, 0, kSame, D::kEscape, 800},
    {"cards_dialog", 40154, 0, 0, kSame, D::kEscape, 800},
    {"statistics_dialog", 40182, 0, 0, kSame, D::kEscape, 800},
    {"space_lobby", 40159, 0, 0, kRoomSpaceLobby, D::kNone, 3000},
    {"space_lobby_left", 40159, 0, 0, kRoomMainLobby, D::kNone, 2500},
    {"seasons_winter_chosen", 40156, 124, 208, kSame, D::kEnter, 800},
    {"cabin_lobby_winter", 40158, 0, 0, kRoomCabinLobby, D::kNone, 3000},
    {"solitaire_getting_started", 40070, 0, 0, kRoomSolitaire, D::kEscape, 4000},
    {"klondike_in_the_winter_cabin", 0, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"cabin_left", 40158, 0, 0, kRoomMainLobby, D::kNone, 2500},
    {"solitaire_again", 40070, 0, 0, kRoomSolitaire, D::kEscape, 4000},
    {"klondike", 0, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"klondike_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"klondike_standings", 40185, 0, 0, kSame, D::kEscape, 800},
    {"klondike_customize", 40161, 0, 0, kSame, D::kEscape, 800},
    {"spider", 40198, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"four_free", 40145, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"pyramid", 40136, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"golf", 40130, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"bowling", 40119, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"pick_two", 40221, 0, 0, kRoomSolitaire, D::kNone, 2500},
    {"hearts_getting_started", 40069, 0, 0, kRoomHearts, D::kStaysUp, 5000},
    {"hearts_rules", 0, kTab2X, kTabY, kSame, D::kEscape, 600},
    {"hearts_table", 0, 0, 0, kRoomHearts, D::kNone, 3000},
    {"hearts_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"spades_getting_started", 40056, 0, 0, kRoomSpades, D::kStaysUp, 5000},
    {"spades_rules", 0, kTab2X, kTabY, kSame, D::kStaysUp, 600},
    {"spades_scoring", 0, kTab3X, kTabY, kSame, D::kEscape, 600},
    {"spades_table", 0, 0, 0, kRoomSpades, D::kNone, 3000},
    {"spades_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"euchre_getting_started", 40067, 0, 0, kRoomEuchre, D::kStaysUp, 5000},
    {"euchre_trick_play", 0, kTab2X, kTabY, kSame, D::kStaysUp, 600},
    {"euchre_scoring", 0, kTab3X, kTabY, kSame, D::kEscape, 600},
    {"euchre_table", 0, 0, 0, kRoomEuchre, D::kNone, 3000},
    {"euchre_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"crazy_getting_started", 40065, 0, 0, kRoomCrazyEights, D::kStaysUp, 5000},
    {"crazy_very_crazy", 0, kTab2X, kTabY, kSame, D::kStaysUp, 600},
    {"crazy_head_to_head", 0, kTab3X, kTabY, kSame, D::kEscape, 600},
    {"crazy_table", 0, 0, 0, kRoomCrazyEights, D::kNone, 3000},
    {"crazy_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"crazy_standings", 40185, 0, 0, kSame, D::kEnter, 800},
    {"gofish_getting_started", 40114, 0, 0, kRoomGoFish, D::kEscape, 5000},
    {"gofish_table", 0, 0, 0, kRoomGoFish, D::kNone, 3000},
    {"gofish_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"oldmaid_getting_started", 40071, 0, 0, kRoomOldMaid, D::kEscape, 5000},
    {"oldmaid_table", 0, 0, 0, kRoomOldMaid, D::kNone, 3000},
    {"oldmaid_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"gin_getting_started", 40068, 0, 0, kRoomGinRummy, D::kStaysUp, 5000},
    {"gin_rules", 0, kTab2X, kTabY, kSame, D::kStaysUp, 600},
    {"gin_scoring", 0, kTab3X, kTabY, kSame, D::kEscape, 600},
    {"gin_table", 0, 0, 0, kRoomGinRummy, D::kNone, 3000},
    {"gin_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"gin_standings", 40185, 0, 0, kSame, D::kEnter, 800},
    {"memory_getting_started", 40111, 0, 0, kRoomMemoryMatch, D::kStaysUp, 5000},
    {"memory_scoring", 0, kTab2X, kTabY, kSame, D::kStaysUp, 600},
    {"memory_head_to_head", 0, kTab3X, kTabY, kSame, D::kEscape, 600},
    {"memory_table", 0, 0, 0, kRoomMemoryMatch, D::kNone, 2500},
    {"memory_settings", 40165, 0, 0, kSame, D::kEscape, 800},
    {"memory_standings", 40185, 0, 0, kSame, D::kEscape, 800},
    {"mahjong_selection", 50000, 0, 0, kRoomMahjongSelection, D::kNone, 2500},
    {"zivode_getting_started", 40236, 0, 0, kRoomZivodeRazir, D::kStaysUp, 4000},
    {"zivode_head_to_head", 0, kTab2X, kTabY, kSame, D::kEscape, 600},
    {"zivode_table", 0, 0, 0, kRoomZivodeRazir, D::kNone, 2500},
    {"gravity_getting_started", 40237, 0, 0, kRoomGravityTiles, D::kEscape, 4000},
    {"gravity_table", 0, 0, 0, kRoomGravityTiles, D::kNone, 2500},
    {"credits", 40092, 0, 0, kRoomCredits, D::kNone, 3000},
    {"network_game_dialog", 40157, 0, 0, kRoomNetworkWaiting, D::kEscape, 2500},
};

// The titles the dialogs show in their title strips, as the dialogs' own
// descriptions give them, by stop. A card table's settings say whether the
// game is still before its first move, which a computer's opening bid may
// decide (the deck is shuffled afresh every run): those are checked up to
// the state.
struct TitleAt {
  const char* stop;
  const char* title;
  bool whole;  // else the title's start
};
constexpr TitleAt kTitles[] = {
    {"players_dialog", "Player Setup", true},
    {"customize_dialog", "Customize", true},
    {"seasons_winter_chosen", "Seasons", true},
    {"klondike_settings", "Klondike Settings -- Pre-Game", true},
    {"klondike_standings", "Current Standings", true},
    {"klondike_customize", "Customize", true},
    {"hearts_settings", "Hearts Settings -- ", false},
    {"spades_settings", "Spades Settings -- ", false},
    {"euchre_settings", "Euchre Settings -- ", false},
    {"crazy_settings", "Crazy Eights Settings -- ", false},
    {"gofish_settings", "Go Fish Settings -- ", false},
    {"oldmaid_settings", "Old Maid Settings -- ", false},
    {"gin_settings", "Gin Rummy Settings -- ", false},
    {"memory_settings", "Memory Match Settings -- Pre-Game", true},
};

struct Seen {
  int32_t room = -1;
  bool dialogUp = false;
  std::string title;  // of the modal dialog, when it has one
  bool dialogClosed = false;
  std::vector<std::string> cutTexts;
};

plat::HeadlessBackend* gBackend = nullptr;
std::vector<Seen> gSeen;

bool ModalUp() {
  kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
  kivPlane* modal = room != nullptr ? room->GetModalPlane() : nullptr;
  return modal != nullptr && modal->IsShown();
}

// The title strip's text of the modal dialog, or "".
std::string ModalTitle() {
  kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
  auto* box = dynamic_cast<kivDialogBox*>(room != nullptr ? room->GetModalPlane() : nullptr);
  kivText* title = box != nullptr ? box->GetTitle() : nullptr;
  return title != nullptr && title->IsShown() && title->GetText() ? title->GetText() : "";
}

// The texts of every shown plane that do not show whole.
std::vector<std::string> CutTexts() {
  std::vector<std::string> cut;
  kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
  for (int32_t p = 0; room != nullptr && p < room->PlaneCount(); ++p) {
    kivPlane* plane = room->GetPlane(p);
    if (plane == nullptr || !plane->IsShown()) continue;
    for (std::string& fault : testsupport::TextsNotShownWhole(*plane)) cut.push_back(fault);
  }
  return cut;
}

class TourGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    if (!worked || gBackend == nullptr) return worked;
    const uint64_t now = gBackend->Clock();
    if (now < until) return worked;
    if (stop >= std::size(kTour)) {
      RequestQuit(1);
      return worked;
    }
    const Stop& s = kTour[stop];
    switch (phase) {
      case Phase::kCommand:
        if (s.command != 0) RunCommand(s.command, now);
        if (s.clickX != 0) gBackend->QueueClick(now + s.waitMs / 2, s.clickX, s.clickY);
        Wait(Phase::kLook, now + s.waitMs);
        break;
      case Phase::kLook: {
        Seen& seen = gSeen[stop];
        seen.room = GetRoomNumber();
        seen.dialogUp = ModalUp();
        seen.title = ModalTitle();
        seen.cutTexts = CutTexts();
        if (const char* folder = std::getenv("VARDEK_SHOTS"))
          gBackend->WritePng(std::string(folder) + "/tour_" + s.name + ".png");
        if (s.dialog == D::kEscape || s.dialog == D::kEnter) {
          if (s.dialog == D::kEscape) gBackend->QueueKey(now + 50, plat::VK_ESCAPE, 27);
          if (s.dialog == D::kEnter) gBackend->QueueKey(now + 50, plat::VK_RETURN, 13);
          Wait(Phase::kClosed, now + 600);
        } else {
          Next(now);
        }
        break;
      }
      case Phase::kClosed:
        gSeen[stop].dialogClosed = !ModalUp();
        Next(now);
        break;
    }
    return worked;
  }

 private:
  enum class Phase { kCommand, kLook, kClosed };
  void Wait(Phase p, uint64_t t) {
    phase = p;
    until = t;
  }
  void Next(uint64_t now) {
    ++stop;
    Wait(Phase::kCommand, now + 100);
  }
  // The command as the menu gives it. A card table's computers may begin
  // the game before Ann's first move (in Euchre a computer orders up
  // before Ann's bid in some deals, the deck being shuffled afresh every
  // run): leaving then asks first, and the question waits for an answer
  // in its own loop. So the command runs here, in the same frame as the
  // look at the room, and when the question will come its Yes (Enter) is
  // queued first for that loop to find.
  void RunCommand(int32_t command, uint64_t now) {
    BoardRoom* room = CurrentBoardRoom();
    const MenuCommandEntry* entry = FindMenuCommand(command);
    const bool leaves = entry != nullptr && entry->action == MenuAction::kLeaveTo;
    if (leaves && room != nullptr && room->IsPreGame() == 0)
      gBackend->QueueKey(now + 50, plat::VK_RETURN, 13);
    Hooks().HandleMenuCommand(command);
  }
  size_t stop = 0;
  Phase phase = Phase::kCommand;
  uint64_t until = 0;
};

class ScreenTour : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, -1, true,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    InitProfileDefaults(ann, kRoomMainLobby);
    for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(ann, g, -1);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.gameSpeed = 1;
    ann.SetFileName("user0.log");
    shelltest::WriteProfileFile(folders, ann);
    gametest::QueueQuit(Backend(), 600000);
    gBackend = &Backend();
    gSeen.assign(std::size(kTour), Seen());
  }
  void TearDown() override {
    GameRun::TearDown();
    gBackend = nullptr;
  }
  gametest::GameHooks<TourGame> hooks;
};

TEST_F(ScreenTour, EveryStopShowsItsRoomAndItsDialogsCloseWithEscape) {
  ASSERT_EQ(WinMain("-relogin"), 0);
  EXPECT_EQ(StoredProfile().cabinSeason, kWinter) << "Enter is OK in the Seasons dialog";
  int32_t room = kRoomMainLobby;
  for (size_t i = 0; i < std::size(kTour); ++i) {
    const Stop& s = kTour[i];
    SCOPED_TRACE(s.name);
    if (s.room != kSame) room = s.room;
    EXPECT_EQ(gSeen[i].room, room);
    EXPECT_EQ(gSeen[i].dialogUp, s.dialog != D::kNone);
    for (const std::string& text : gSeen[i].cutTexts) ADD_FAILURE() << "cut: " << text;
    if (s.dialog == D::kEscape || s.dialog == D::kEnter) {
      EXPECT_TRUE(gSeen[i].dialogClosed);
    }
  }
  for (const TitleAt& t : kTitles) {
    SCOPED_TRACE(t.stop);
    size_t i = 0;
    while (i < std::size(kTour) && std::string(kTour[i].name) != t.stop) ++i;
    ASSERT_LT(i, std::size(kTour)) << "no such stop";
    const std::string& seen = gSeen[i].title;
    if (t.whole) {
      EXPECT_EQ(seen, t.title);
    } else {
      EXPECT_EQ(seen.substr(0, std::strlen(t.title)), t.title);
      EXPECT_TRUE(seen.ends_with("Pre-Game") || seen.ends_with("Game In Progress")) << seen;
    }
  }
}

}  // namespace
