/*
 * Feeds platform messages to the window procedure and checks what reaches the room and what
 * happens to the window itself. A plane in the room logs the events it receives, so key and mouse
 * tests compare that log, while the fill-screen, help and drawing tests ask the headless backend
 * and the settings. Messages skip the queue and are handled before the call returns, so results
 * can be checked at once. The start needs the archive and settings files in place first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EngineApp.h"
#include "tests/support/TestEnvironment.h"

namespace {

// A copy of the event's fields, as the event itself need not outlive the handler. The expected
// lists below fill the members by position, so their order matters.
struct SeenEvent {
  int32_t type, x, y;
  uint8_t key;
  uint32_t modifiers;
  int32_t navigation;
};

// Logs every event and returns its claimed value unchanged, so recording does not claim anything.
// The log belongs to the fixture and has to outlive the plane.
class RecordingPlane : public kivPlane {
 public:
  explicit RecordingPlane(std::vector<SeenEvent>* log) : log(log) {}
  int32_t HandleEvent(kivEvent& e) override {
    log->push_back({e.type, e.x, e.y, e.key, e.modifiers, e.navigation});
    return e.claimed;
  }
  std::vector<SeenEvent>* log;
};

class TestGame : public kivGame {
 public:
  void UseRoom(kivRoom* r) { SetRoom(r); }
};

// The application with its window on the headless backend, and a room
// whose one plane records every event it gets.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n");
    app = enginetest::StartEngineApp({.resources = false});
    ASSERT_NE(app, nullptr);
    game = new TestGame();
    // The global is set before the room and plane are built. The plane's constructor is given no
    // room, so the plane is made only after the game has its room.
    gGame = game;
    room = new kivRoom();
    game->UseRoom(room);
    plane = new RecordingPlane(&events);
    plane->Show();
  }
  // The game deletes the room and its plane.
  void TearDown() override { enginetest::StopEngineApp(app, game); }
  void Send(plat::MsgKind kind, uint32_t key, uint32_t mods = 0) {
    plat::Message msg;
    msg.kind = kind;
    msg.key = key;
    msg.mods = mods;
    app->window->WindowProc(msg);
  }

  TestFolders folders;
  HeadlessScope headless;
  Application* app = nullptr;
  TestGame* game = nullptr;
  kivRoom* room = nullptr;
  RecordingPlane* plane = nullptr;
  std::vector<SeenEvent> events;
};

// An arrow key gives two events from one message: a character event with the navigation value 1,
// then a plain key-down. Letters and space give only the key-down, and their character comes with
// a separate Char message. A typed '%' has code 37, the same as the left arrow's key code, and
// must not be taken for navigation.
TEST_F(WindowTest, KeyTranslation) {
  struct Case {
    const char* name;
    plat::MsgKind kind;
    uint32_t key, mods;
    std::vector<SeenEvent> expected;
  } cases[] = {
      {"down arrow", plat::MsgKind::KeyDown, plat::VK_DOWN, 0,
       {{kivEvent::kKeyChar, 0, 0, 40, 0, 1}, {kivEvent::kKeyDown, 0, 0, 40, 0, 0}}},
      {"letter a down", plat::MsgKind::KeyDown, 'A', 0, {{kivEvent::kKeyDown, 0, 0, 65, 0, 0}}},
      {"letter a typed", plat::MsgKind::Char, 'a', 0, {{kivEvent::kKeyChar, 0, 0, 97, 0, 0}}},
      {"ctrl+c typed", plat::MsgKind::Char, 3, plat::kModControl,
       {{kivEvent::kKeyChar, 0, 0, 3, kivEvent::kCtrl, 0}}},
      {"space down", plat::MsgKind::KeyDown, plat::VK_SPACE, 0,
       {{kivEvent::kKeyDown, 0, 0, 32, 0, 0}}},
      {"typed percent is no navigation", plat::MsgKind::Char, '%', 0,
       {{kivEvent::kKeyChar, 0, 0, 37, 0, 0}}},
      {"key up", plat::MsgKind::KeyUp, plat::VK_RETURN, 0,
       {{kivEvent::kKeyUp, 0, 0, 13, kivEvent::kCtrl, 0}}},
  };
  for (const Case& c : cases) {
    // The log keeps growing otherwise, and each case compares it from its first entry.
    events.clear();
    Send(c.kind, c.key, c.mods);
    // Stops here on a different count, as the loop below indexes both lists by the log's size.
    ASSERT_EQ(events.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].type, c.expected[i].type) << c.name;
      EXPECT_EQ(events[i].key, c.expected[i].key) << c.name;
      EXPECT_EQ(events[i].modifiers, c.expected[i].modifiers) << c.name;
      EXPECT_EQ(events[i].navigation, c.expected[i].navigation) << c.name;
    }
  }
}

TEST_F(WindowTest, MouseEventsArePlaneLocalWithButtonBits) {
  plane->left = 100;
  plane->top = 50;
  plane->right = 300;
  plane->bottom = 250;
  // The game area need not start at the client's corner, so its offset is added to the message.
  // Inside the area, the point (150, 60) less the plane's corner (100, 50) gives the expected (50,
  // 10).
  const plat::Rect area = app->window->GetArea();
  plat::Message down;
  down.kind = plat::MsgKind::LButtonDown;
  down.x = area.left + 150;
  down.y = area.top + 60;
  down.mods = plat::kModShift;
  app->window->WindowProc(down);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, kivEvent::kMouseDown);
  EXPECT_EQ(events[0].x, 50);
  EXPECT_EQ(events[0].y, 10);
  // The message carries only Shift; the button bit comes from the kind of message.
  EXPECT_EQ(events[0].modifiers, kivEvent::kLeftButton | kivEvent::kShift);
  EXPECT_TRUE(headless.Backend().Captured());

  plat::Message up = down;
  up.kind = plat::MsgKind::RButtonUp;
  up.mods = 0;
  app->window->WindowProc(up);
  ASSERT_EQ(events.size(), 2u);
  // A release also names its button, although that button is no longer down.
  EXPECT_EQ(events[1].modifiers, kivEvent::kRightButton);
}

TEST_F(WindowTest, AltEnterTwiceGivesBackTheWindowThePlayerHad) {
  plat::HeadlessBackend& b = headless.Backend();
  // A place and size set by hand, so that coming back to some default window would fail the
  // comparison at the end.
  b.MoveWindow(30, 40, 1000, 780);  // the player's own place and size
  const plat::Rect before = b.WindowRect();
  Send(plat::MsgKind::SysKeyDown, plat::VK_RETURN, plat::kModAlt);
  EXPECT_TRUE(app->window->IsFillScreen());
  EXPECT_TRUE(b.FullScreen());
  // The default of -1 tells a missing entry from a stored 0, which matters for the second half,
  // where 0 is expected.
  EXPECT_EQ(app->settings->GetInt("UseDirectDraw", -1), 1);
  Send(plat::MsgKind::SysKeyDown, plat::VK_RETURN, plat::kModAlt);
  EXPECT_FALSE(app->window->IsFillScreen());
  EXPECT_FALSE(b.FullScreen());
  EXPECT_EQ(app->settings->GetInt("UseDirectDraw", -1), 0);
  const plat::Rect after = b.WindowRect();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.Width(), before.Width());
  EXPECT_EQ(after.Height(), before.Height());
}

// F1 opens the help's contents; the browser would be hidden behind the
// game in fill-screen mode, so that mode is left first.
TEST_F(WindowTest, HelpKeyLeavesFillScreenAndOpensTheContents) {
  plat::HeadlessBackend& b = headless.Backend();
  // The first line names the contents page, the second ties number 30 to a page that is not
  // written here. The contents must open without a message about it.
  folders.WriteDataFile("VARDEK.HLP", "contents index.html\n30 klondike.html\n");
  folders.WriteDataFile("help/index.html", "<h1>Contents</h1>");
  app->window->EnterFillScreen();
  // The key has to be sent in fill-screen mode, or the check that the mode was left would pass
  // without testing anything.
  ASSERT_TRUE(app->window->IsFillScreen());
  Send(plat::MsgKind::Help, 0);
  EXPECT_FALSE(app->window->IsFillScreen());
  EXPECT_EQ(b.HelpShows(), 1u);
  EXPECT_EQ(b.LastHelpRequest(), plat::HelpRequest::Contents);
  EXPECT_EQ(b.LastHelpPage().file, folders.Data() + "/help/index.html");
  EXPECT_TRUE(b.MessageBoxes().empty());
  EXPECT_TRUE(events.empty());  // the room never sees the key
}

// The mode is refused by the platform, so the window stays as it was and the setting records 0,
// not the mode that was asked for.
TEST_F(WindowTest, FailedFillScreenWritesZero) {
  headless.Backend().SetFullScreenAvailable(false);
  Send(plat::MsgKind::SysKeyDown, plat::VK_RETURN, plat::kModAlt);
  EXPECT_FALSE(app->window->IsFillScreen());
  EXPECT_EQ(app->settings->GetInt("UseDirectDraw", -1), 0);
}

TEST_F(WindowTest, SmallClientCutsTheArea) {
  plat::Message size;
  size.kind = plat::MsgKind::Size;
  size.x = 600;
  size.y = 440;
  app->window->WindowProc(size);
  const plat::Rect area = app->window->GetArea();
  // The client is smaller than the 640 wide area. Centring would put the left edge at (600 - 640)
  // / 2 = -20, but it stops at 0, and the width stays 640.
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.Width(), 640);
}

TEST_F(WindowTest, BlitShowsTheBackBuffer) {
  // FillRect includes its last row and column, 19, while the dirty rectangle excludes 20, so both
  // cover the same 10 by 10 pixels. The rectangle must be marked before Update for the fill to be
  // shown.
  app->window->GetBackBuffer()->FillRect(10, 10, 19, 19, 0xFF0000FFu, 4);  // red (0xAABBGGRR)
  app->window->AddDirtyRect({10, 10, 20, 20});
  app->window->Update();
  const plat::Rect area = app->window->GetArea();
  uint32_t pixel = headless.Backend().Pixel(area.left + 15, area.top + 15);
  // The mask drops the low three bits of each channel, which a five-bit channel cannot hold. The
  // backend gives red in the high byte of the three, unlike the fill colour, where it is the
  // lowest.
  EXPECT_EQ(pixel & 0xF8F8F8u, 0xF80000u);
  EXPECT_EQ(headless.Backend().Pixel(area.left + 25, area.top + 15), 0u);
}

}  // namespace
