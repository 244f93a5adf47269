// The scenery lobbies in a whole run on the headless backend: the last
// player is signed in again at start, the lobby number builds the player's
// location (the cabin in winter, or the space station), the scene shows,
// and a click on a game object (or on a console key and then "go") enters
// that game's room. The screen is checked at each step (and written as PNG
// files into the folder named by VARDEK_TEST_SHOTS, when set, to be looked
// at).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Startup.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/SceneryTables.h"
#include "shell/ShellHooks.h"
#include "shell/UserProfile.h"
#include "tests/shell/ScenarioRun.h"
#include "tests/shell/ShellWorld.h"

namespace {

constexpr auto& Count = shelltest::CountPixels;

constexpr int32_t kShots = 4;

struct RunLog {
  plat::HeadlessBackend* backend = nullptr;
  std::vector<int32_t> rooms;
  uint64_t shotTimes[kShots] = {};
  plat::PngPicture shots[kShots];
  int32_t shotRooms[kShots] = {};
  int32_t nextShot = 0;
};

class SceneryRunGame : public Game {
 public:
  explicit SceneryRunGame(RunLog* log) : log(log) {}
  void StartRoom(int32_t number) override {
    Game::StartRoom(number);
    log->rooms.push_back(GetRoomNumber());
  }
  bool DoFrame() override {
    bool ran = Game::DoFrame();
    while (ran && log->nextShot < kShots &&
           log->backend->Clock() >= log->shotTimes[log->nextShot]) {
      log->shots[log->nextShot] = log->backend->Picture();
      log->shotRooms[log->nextShot] = GetRoomNumber();
      ++log->nextShot;
    }
    return ran;
  }
  RunLog* log;
};

class SceneryRunHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new SceneryRunGame(&log); }
  RunLog log;
};

int32_t R(uint32_t c) { return (c >> 16) & 0xFF; }
int32_t G(uint32_t c) { return (c >> 8) & 0xFF; }
int32_t B(uint32_t c) { return c & 0xFF; }

bool IsLogBrown(uint32_t c) { return R(c) > 70 && R(c) > G(c) + 15 && G(c) > B(c); }
bool IsWinterSky(uint32_t c) { return B(c) > R(c) + 20 && B(c) > 150; }
bool IsFlame(uint32_t c) { return R(c) > 200 && G(c) > 50 && G(c) < 210 && B(c) < 110; }
bool IsSnow(uint32_t c) { return R(c) > 205 && G(c) > 205 && B(c) > 205; }
bool IsCream(uint32_t c) { return R(c) > 225 && G(c) > 190 && B(c) > 110 && B(c) < 225; }
bool IsKeyBlue(uint32_t c) { return B(c) > 150 && B(c) > R(c) + 60; }
bool IsGoGreen(uint32_t c) { return G(c) > 130 && G(c) > R(c) + 50 && G(c) > B(c) + 40; }
bool IsFelt(uint32_t c) { return G(c) > R(c) + 25 && G(c) > B(c) + 10; }
bool IsPlanetBlue(uint32_t c) { return B(c) > 110 && B(c) > R(c) + 50; }

class SceneryRunTest : public ::testing::Test {
 protected:
  void Start(int32_t location, const uint64_t (&times)[kShots]) {
    Startup() = StartupValues();
    shelltest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI",
                          "[Settings]\r\nMaximizeWindow=0\r\nRoom=9000\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.locationRoom = location;
    ann.cabinSeason = 2;  // always winter
    ann.SetFileName("user0.log");
    shelltest::WriteProfileFile(folders, ann);
    SetHooks(&hooks);
    shelltest::MarkCardGamesBuilt(true);
    hooks.log.backend = &headless.Backend();
    for (int32_t i = 0; i < kShots; ++i) hooks.log.shotTimes[i] = times[i];
  }
  void TearDown() override {
    shelltest::ResetShellGlobals();
    shelltest::MarkCardGamesBuilt(false);
  }

  void Quit(uint64_t at) {
    plat::Message close;
    close.kind = plat::MsgKind::Close;
    headless.Backend().QueueAt(at, close);
    headless.Backend().QueueKey(at + 300, plat::VK_RETURN, 13);  // yes, quit
  }

  void WriteShots(const char* prefix) const {
    const char* folder = std::getenv("VARDEK_TEST_SHOTS");
    if (!folder) return;
    for (int32_t i = 0; i < kShots; ++i)
      plat::WritePng(std::string(folder) + "/" + prefix + "-" + std::to_string(i) + ".png",
                     hooks.log.shots[i]);
  }

  TestFolders folders;
  HeadlessScope headless;
  SceneryRunHooks hooks;
};

TEST_F(SceneryRunTest, TheCabinInWinterLeadsToHearts) {
  Start(kRoomCabinLobby, {2400, 2800, 3300, 4200});
  plat::HeadlessBackend& b = headless.Backend();
  const SceneryQuad& hearts = kCabinHotSpotTable[kCabinFirstGameSpot + 2];
  int32_t hx = (hearts.corners[0].x + hearts.corners[2].x) / 2;
  int32_t hy = (hearts.corners[1].y + hearts.corners[3].y) / 2;
  b.QueueMouseMove(2500, hx, hy);
  b.QueueClick(3000, 30, 240);   // turn left: the side view
  b.QueueClick(3500, 600, 240);  // turn right: the main view again
  b.QueueClick(3800, hx, hy);
  Quit(4500);
  EXPECT_EQ(WinMain("-relogin"), 0);
  WriteShots("cabin");
  const RunLog& log = hooks.log;
  // The plain lobby first (nobody signed in yet), then the cabin, Hearts, the end.
  EXPECT_EQ(log.rooms, (std::vector<int32_t>{9000, 9012, 2, 9004}));
  ASSERT_EQ(log.nextShot, kShots);

  const plat::PngPicture& cabin = log.shots[0];
  EXPECT_EQ(log.shotRooms[0], kRoomCabinLobby);
  EXPECT_GT(Count(cabin, 190, 20, 290, 200, &IsLogBrown), 12000);  // the log wall
  EXPECT_GT(Count(cabin, 322, 44, 432, 128, &IsWinterSky), 4000);  // the sky through the window
  EXPECT_GT(Count(cabin, 56, 324, 146, 404, &IsFlame), 300);       // the fire burns in winter
  EXPECT_LT(Count(cabin, 380, 296, 490, 340, &IsCream), 100);      // no label yet

  const plat::PngPicture& hover = log.shots[1];
  EXPECT_EQ(log.shotRooms[1], kRoomCabinLobby);
  EXPECT_GT(Count(hover, 380, 296, 490, 340, &IsCream), 1000);  // "Hearts" above the cards

  const plat::PngPicture& side = log.shots[2];
  EXPECT_EQ(log.shotRooms[2], kRoomCabinLobby);
  EXPECT_GT(Count(side, 110, 330, 240, 390, &IsSnow), 3000);  // the snow outside the tall window
  EXPECT_LT(Count(side, 56, 324, 146, 404, &IsFlame), 20);    // no fireplace on this side

  EXPECT_EQ(log.shotRooms[3], kRoomHearts);
}

TEST_F(SceneryRunTest, TheSpaceStationGoesToSpades) {
  Start(kRoomSpaceLobby, {2400, 3000, 3400, 5500});
  plat::HeadlessBackend& b = headless.Backend();
  const SpaceButtonEntry& spades = kSpaceButtonTable[2];
  b.QueueClick(2500, spades.x + kSpaceUpperKeyW / 2, spades.y + kSpaceUpperKeyH / 2);
  b.QueueClick(3100, kSpaceGoToAt.x + 39, kSpaceGoToAt.y + 20);
  Quit(6000);
  EXPECT_EQ(WinMain("-relogin"), 0);
  WriteShots("space");
  const RunLog& log = hooks.log;
  EXPECT_EQ(log.rooms, (std::vector<int32_t>{9000, 9010, 3, 9004}));
  ASSERT_EQ(log.nextShot, kShots);

  const plat::PngPicture& bridge = log.shots[0];
  EXPECT_EQ(log.shotRooms[0], kRoomSpaceLobby);
  EXPECT_GT(Count(bridge, 140, 337, 240, 375, &IsKeyBlue), 800);   // the upper keys
  EXPECT_GT(Count(bridge, 283, 386, 357, 422, &IsGoGreen), 1500);  // the go key
  EXPECT_LT(Count(bridge, 240, 150, 400, 260, &IsFelt), 200);      // the screen is dark

  const plat::PngPicture& preview = log.shots[1];
  EXPECT_GT(Count(preview, 240, 150, 400, 260, &IsFelt), 6000);  // Spades plays on the screen

  const plat::PngPicture& deck = log.shots[2];
  EXPECT_EQ(log.shotRooms[2], kRoomSpaceLobby);
  EXPECT_GT(Count(deck, 100, 250, 600, 370, &IsPlanetBlue), 20000);  // the observation deck

  EXPECT_EQ(log.shotRooms[3], kRoomSpades);
}

}  // namespace
