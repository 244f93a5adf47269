// The credits room: the roll, the way out to the lobby, and a whole run
// that starts in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSong.h"
#include "platform/Png.h"
#include "shell/RoomCredits.h"
#include "tests/shell/ShellWorld.h"

namespace {

using shelltest::ShellWorld;

// The optional archive beside the main one: it holds the songs.
void CopyOptionalArchive(const TestFolders& folders) {
  shelltest::PlaceBuiltArchive(folders, "Optional.prf");
}

class CreditsTest : public ShellWorld {
 protected:
  void SetUp() override {
    CopyOptionalArchive(folders);
    ShellWorld::SetUp();
  }
  RoomCredits* Room() const { return dynamic_cast<RoomCredits*>(game->GetRoom()); }
  // Frame passes until the roll moves (at most `limit`); the passes run.
  int32_t UntilRollMoves(int32_t limit) {
    int32_t y = Room()->GetRoll()->GetY();
    for (int32_t passes = 1; passes <= limit; ++passes) {
      Frame();
      if (Room()->GetRoll()->GetY() != y) return passes;
    }
    return -1;
  }
};

TEST_F(CreditsTest, BuildsTheRollTheOverlayAndTheSong) {
  Enter(9006);
  RoomCredits* room = Room();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetPicture(), 1047);
  EXPECT_EQ(Backend().Title(), std::string(kProductDisplayTitle) + " - Credits");
  ASSERT_NE(room->GetRoll(), nullptr);
  ASSERT_NE(room->GetOverlay(), nullptr);
  EXPECT_EQ(room->GetRoll()->GetView(), 1027);
  EXPECT_EQ(room->GetRoll()->GetPriority(), 10);
  EXPECT_EQ(room->GetOverlay()->GetView(), 1046);
  EXPECT_EQ(room->GetOverlay()->GetPriority(), 50);
  EXPECT_TRUE(room->GetOverlay()->IsShown());
  EXPECT_GT(room->RollHeight(), 480);
  Frame();  // the script's first state
  EXPECT_TRUE(room->GetRoll()->IsShown());
  EXPECT_EQ(room->GetRoll()->GetY(), 430);
  EXPECT_EQ(room->GetRoll()->GetX(), 0);
  ASSERT_NE(app->sounder->GetSong(), nullptr);
  EXPECT_EQ(app->sounder->GetSong()->GetNumber(), 4501);
}

TEST_F(CreditsTest, TheRollClimbsTwoPixelsEverySixTicks) {
  Enter(9006);
  ASSERT_NE(Room(), nullptr);
  UntilRollMoves(10);
  std::vector<int32_t> ys;
  for (int32_t i = 0; i < 4; ++i) {
    int32_t passes = UntilRollMoves(20);
    EXPECT_GE(passes, 6);
    EXPECT_LE(passes, 7);
    ys.push_back(Room()->GetRoll()->GetY());
  }
  int32_t first = ys[0];
  EXPECT_LT(first, 430);
  EXPECT_EQ(ys, (std::vector<int32_t>{first, first - 2, first - 4, first - 6}));
}

TEST_F(CreditsTest, TheRollStartsAgainOnceFullyOffTheTop) {
  Enter(9006);
  RoomCredits* room = Room();
  ASSERT_NE(room, nullptr);
  UntilRollMoves(10);
  int32_t height = room->RollHeight();
  // The last places above the top before the roll comes back at the bottom.
  room->rollY = -height - 22;
  std::vector<int32_t> ys;
  for (int32_t i = 0; i < 4; ++i) {
    ASSERT_GT(UntilRollMoves(20), 0);
    ys.push_back(room->GetRoll()->GetY());
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{-height - 22, -height - 24, 430, 428}));
}

TEST_F(CreditsTest, AClickOrAKeyGoesOnToTheLobby) {
  struct Case {
    const char* name;
    int32_t type;
    bool claimed;
    bool onFirstPlane;
    bool leaves;
  };
  const Case cases[] = {
      {"click", kivEvent::kMouseDown, false, true, true},
      {"key", kivEvent::kKeyChar, false, true, true},
      {"claimed click", kivEvent::kMouseDown, true, true, false},
      {"click elsewhere", kivEvent::kMouseDown, false, false, false},
      {"mouse move", kivEvent::kMouseMove, false, true, false},
      {"key release", kivEvent::kKeyDown, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(9006);
    ASSERT_NE(Room(), nullptr);
    // A second plane of the room (the room owns it).
    kivPlane* otherPlane = new kivPlane();
    kivEvent e;
    e.type = c.type;
    e.claimed = c.claimed ? 1 : 0;
    e.plane = c.onFirstPlane ? Room()->GetPlane(0) : otherPlane;
    e.x = 300;
    e.y = 200;
    int32_t claimed = Room()->HandleEvent(e);
    EXPECT_EQ(claimed, c.leaves ? 1 : claimed);
    Frame();
    EXPECT_EQ(game->GetRoomNumber(), c.leaves ? game->GetLocationRoom() : 9006);
    Enter(9014);
  }
}

TEST_F(CreditsTest, LeavingPutsTheTitleBack) {
  Enter(9006);
  Frames(3);
  Enter(game->GetLocationRoom());
  EXPECT_EQ(dynamic_cast<RoomCredits*>(game->GetRoom()), nullptr);
  EXPECT_EQ(Backend().Title().find("Credits"), std::string::npos);
}

// --- A whole run ---------------------------------------------------------------------

// The shell's game, recording the rooms it enters, and the picture and the
// roll's place just before it leaves the credits.
class CreditsRunGame : public Game {
 public:
  struct Seen {
    plat::HeadlessBackend* backend = nullptr;
    std::vector<int32_t> rooms;
    plat::PngPicture picture;
    int32_t rollY = 0;
    int32_t rollHeight = 0;
  };
  explicit CreditsRunGame(Seen* seen) : seen(seen) {}
  void StartRoom(int32_t number) override {
    if (auto* credits = dynamic_cast<RoomCredits*>(GetRoom())) {
      if (seen->backend) seen->picture = seen->backend->Picture();
      seen->rollY = credits->GetRoll()->GetY();
      seen->rollHeight = credits->RollHeight();
    }
    Game::StartRoom(number);
    seen->rooms.push_back(GetRoomNumber());
  }
  Seen* seen;
};

class CreditsRunHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new CreditsRunGame(&seen); }
  CreditsRunGame::Seen seen;
};

class CreditsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    shelltest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\nRoom=9006\r\n");
    SetHooks(&hooks);
    hooks.seen.backend = &headless.Backend();
  }
  void TearDown() override { shelltest::ResetShellGlobals(); }

  TestFolders folders;
  HeadlessScope headless;
  CreditsRunHooks hooks;
};

// Light gold text of the roll's title: the backdrop is dark blue.
bool IsGold(uint32_t rgb) {
  int32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r > 170 && g > 120 && b < 130 && r > b + 60;
}

int32_t GoldPixels(const plat::PngPicture& picture, int32_t top, int32_t bottom) {
  int32_t count = 0;
  for (int32_t y = std::max(top, 0); y < std::min(bottom, picture.height); ++y)
    for (int32_t x = 0; x < picture.width; ++x)
      if (IsGold(picture.pixels[static_cast<size_t>(y) * picture.width + x])) ++count;
  return count;
}

TEST_F(CreditsRunTest, StartsInTheCreditsAndAClickReachesTheLobby) {
  plat::HeadlessBackend& b = headless.Backend();
  b.QueueClick(3000, 320, 240);
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  b.QueueAt(4000, close);
  b.QueueKey(4300, plat::VK_RETURN, 13);  // yes, quit
  EXPECT_EQ(WinMain(""), 0);
  const CreditsRunGame::Seen& seen = hooks.seen;
  ASSERT_EQ(seen.rooms.size(), 3u);
  EXPECT_EQ(seen.rooms[0], 9006);
  EXPECT_NE(seen.rooms[1], 9006);
  EXPECT_GE(seen.rooms[1], 9000);  // a lobby
  EXPECT_EQ(seen.rooms[2], 9004);
  // About three seconds in, the roll has climbed some 60 pixels: its title
  // shows where the roll is, and nothing gold lies between the top band and
  // the roll.
  EXPECT_LT(seen.rollY, 430);
  EXPECT_GT(seen.rollY, 300);
  const plat::PngPicture& picture = seen.picture;
  ASSERT_GT(picture.width, 0);
  int32_t top = seen.rollY + (picture.height - 480);  // below the menu bar, if any
  EXPECT_GT(GoldPixels(picture, top, top + 90), 200);
  EXPECT_EQ(GoldPixels(picture, picture.height - 480 + 110, top - 5), 0);
}

}  // namespace
