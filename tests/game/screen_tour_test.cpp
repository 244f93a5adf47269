// A tour of the rooms and dialogs a player reaches from the menus, through
// the whole program: from the lobby every dialog of the Game and Options
// menus, both other lobbies, the solitaire room with a sample of games, the
// card tables and the tile games (each first behind its Getting Started
// dialog), the layout maker, the network game dialog and the credits. At
// every stop the room the command leads to is the current one, a dialog
// the command opens is up, Escape takes it down again, and every text shown
// has room for all of its wrapped lines (a text draws only inside its box,
// so a line below the box is lost).
//
// Set VARDEK_SHOTS to a folder to keep a picture of every stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "tests/game/GameRun.h"

namespace {

constexpr int32_t kSame = -1;  // the stop stays in the room it starts in

struct Stop {
  const char* name;
  int32_t command;  // 0: none, only the wait
  int32_t room;     // the room at the picture
  bool dialog;      // a modal dialog is up at the picture; Escape closes it
  uint32_t waitMs;
};

// Ann starts in the main lobby; each Getting Started dialog opens once.
constexpr Stop kTour[] = {
    {"main_lobby", 0, kRoomMainLobby, false, 1500},
    {"players_dialog", 40160, kSame, true, 800},
    {"customize_dialog", 40161, kSame, true, 800},
    {"controls_dialog", 40162, kSame, true, 800},
    {"backgrounds_dialog", 40167, kSame, true, 800},
    {"cards_dialog", 40154, kSame, true, 800},
    {"seasons_dialog", 40156, kSame, true, 800},
    {"statistics_dialog", 40182, kSame, true, 800},
    {"space_lobby", 40159, kRoomSpaceLobby, false, 3000},
    {"space_lobby_left", 40159, kRoomMainLobby, false, 2500},
    {"cabin_lobby", 40158, kRoomCabinLobby, false, 3000},
    {"solitaire_getting_started", 40070, kRoomSolitaire, true, 4000},
    {"klondike_in_the_cabin", 0, kRoomSolitaire, false, 2500},
    {"cabin_left", 40158, kRoomMainLobby, false, 2500},
    {"solitaire_again", 40070, kRoomSolitaire, true, 4000},
    {"klondike", 0, kRoomSolitaire, false, 2500},
    {"klondike_settings", 40165, kSame, true, 800},
    {"klondike_standings", 40185, kSame, true, 800},
    {"spider", 40198, kRoomSolitaire, false, 2500},
    {"four_free", 40145, kRoomSolitaire, false, 2500},
    {"pyramid", 40136, kRoomSolitaire, false, 2500},
    {"golf", 40130, kRoomSolitaire, false, 2500},
    {"bowling", 40119, kRoomSolitaire, false, 2500},
    {"pick_two", 40221, kRoomSolitaire, false, 2500},
    {"hearts_getting_started", 40069, kRoomHearts, true, 5000},
    {"hearts_table", 0, kRoomHearts, false, 3000},
    {"hearts_settings", 40165, kSame, true, 800},
    {"spades_getting_started", 40056, kRoomSpades, true, 5000},
    {"spades_table", 0, kRoomSpades, false, 3000},
    {"spades_settings", 40165, kSame, true, 800},
    {"euchre_getting_started", 40067, kRoomEuchre, true, 5000},
    {"euchre_table", 0, kRoomEuchre, false, 3000},
    {"euchre_settings", 40165, kSame, true, 800},
    {"mahjong_selection", 50000, kRoomMahjongSelection, false, 2500},
    {"zivode_getting_started", 40236, kRoomZivodeRazir, true, 4000},
    {"zivode_table", 0, kRoomZivodeRazir, false, 2500},
    {"gravity_getting_started", 40237, kRoomGravityTiles, true, 4000},
    {"gravity_table", 0, kRoomGravityTiles, false, 2500},
    {"credits", 40092, kRoomCredits, false, 3000},
    {"network_game_dialog", 40157, kRoomNetworkWaiting, true, 2500},
};

struct Seen {
  int32_t room = -1;
  bool dialogUp = false;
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

// The shown texts of every shown plane whose wrapped lines need more
// height than their box has.
std::vector<std::string> CutTexts() {
  std::vector<std::string> cut;
  kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
  for (int32_t p = 0; room != nullptr && p < room->PlaneCount(); ++p) {
    kivPlane* plane = room->GetPlane(p);
    if (plane == nullptr || !plane->IsShown()) continue;
    const kivList& features = plane->Features();
    for (int32_t f = 0; f < features.Size(); ++f) {
      auto* text = dynamic_cast<kivText*>(features.At(f));
      if (text == nullptr || !text->IsShown() || *text->GetText() == '\0') continue;
      if (text->GetWrappedHeight() > text->GetBoxHeight())
        cut.push_back(std::string(text->GetText()) + " (" + std::to_string(text->GetLineCount()) +
                      " lines in " + std::to_string(text->GetBoxHeight()) + " pixels)");
    }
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
        if (s.command != 0) gametest::QueueCommand(*gBackend, now + 50, s.command);
        Wait(Phase::kLook, now + s.waitMs);
        break;
      case Phase::kLook: {
        Seen& seen = gSeen[stop];
        seen.room = GetRoomNumber();
        seen.dialogUp = ModalUp();
        seen.cutTexts = CutTexts();
        if (const char* folder = std::getenv("VARDEK_SHOTS"))
          gBackend->WritePng(std::string(folder) + "/tour_" + s.name + ".png");
        if (s.dialog) {
          gBackend->QueueKey(now + 50, plat::VK_ESCAPE, 27);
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
  int32_t room = kRoomMainLobby;
  for (size_t i = 0; i < std::size(kTour); ++i) {
    const Stop& s = kTour[i];
    SCOPED_TRACE(s.name);
    if (s.room != kSame) room = s.room;
    EXPECT_EQ(gSeen[i].room, room);
    EXPECT_EQ(gSeen[i].dialogUp, s.dialog);
    for (const std::string& text : gSeen[i].cutTexts) ADD_FAILURE() << "cut: " << text;
    if (s.dialog) {
      EXPECT_TRUE(gSeen[i].dialogClosed);
    }
  }
}

}  // namespace
