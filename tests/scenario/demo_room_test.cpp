// The demonstration room on the headless backend, run as the whole
// application: an actor walking under a room script and a dialog box
// dragged by queued mouse messages through the window procedure and the
// frame loop. The picture read back must show what the objects say.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/engine/kiv_test_sprites.h"
#include "tests/scenario/DemoRoom.h"
#include "tests/support/TestEnvironment.h"

namespace {

using kivtest::PaletteColor;

// What one frame pass left: the objects' state and the picture's pixels at
// the places that state names.
struct Snapshot {
  uint64_t ms = 0;
  int32_t tick = 0;
  plat::Rect actor, dialog;
  uint32_t actorPixel = 0, actorColor = 0;
  uint32_t dialogPixel = 0;
  uint32_t blinkPixel = 0, blinkColor = 0;
  uint32_t backdropPixel = 0;
  uint32_t oldDialogPixel = 0;  // where the dialog stood before the drag
  int32_t legsDone = 0;
  bool dragging = false;
};

class DemoHooks : public EngineHooks {
 public:
  kivGame* CreateGame() override {
    return new demo::DemoGame([this](demo::DemoGame& g) { Observe(g); });
  }

  void Observe(demo::DemoGame& game) {
    plat::HeadlessBackend* b = plat::Headless();
    if (!b || next >= marks.size() || b->Clock() < marks[next]) return;
    ++next;
    demo::DemoRoom* room = game.Demo();
    plat::Rect area = gApplication->window->GetArea();
    auto pixel = [&](int32_t x, int32_t y) { return b->Pixel(area.left + x, area.top + y); };
    Snapshot s;
    s.ms = b->Clock();
    s.tick = game.GetTick();
    s.actor = room->actor->GetDrawnRect();
    s.actorPixel = pixel(s.actor.left + 12, s.actor.top + 12);
    s.actorColor = PaletteColor(room->actor->GetCel() == 0 ? kivtest::kRed : kivtest::kYellow);
    kivDialogBox* d = room->dialog;
    s.dialog = d->GetRect();
    s.dialogPixel = pixel(d->left + 50, d->top + 60);
    s.blinkPixel = pixel(d->left + demo::kBlinkX + 8, d->top + demo::kBlinkY + 8);
    s.blinkColor = PaletteColor(room->blink->GetCel() == 0 ? kivtest::kWhite : kivtest::kYellow);
    s.backdropPixel = pixel(600, 20);
    s.oldDialogPixel = pixel(230, 170);
    s.legsDone = room->patrol->legsDone;
    s.dragging = d->IsDragging() != 0;
    shots.push_back(s);
  }

  std::vector<uint64_t> marks{450, 650, 1000, 1900};
  size_t next = 0;
  std::vector<Snapshot> shots;
};

class DemoRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n");
    demo::WriteSprites(folders);
    SetHooks(&hooks);
  }
  void TearDown() override { SetHooks(nullptr); }

  void Mouse(uint64_t ms, plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods = 0) {
    plat::Message m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.mods = mods;
    headless.Backend().QueueAt(ms, m);
  }

  TestFolders folders;
  HeadlessScope headless;
  DemoHooks hooks;
};

TEST_F(DemoRoomTest, ActorWalksAndTheDialogIsDraggedByItsTitleStrip) {
  // The dialog (200 x 120) is centred at (220, 160). A press in its title
  // strip, a move by (+100, +100) and a release drag it to (320, 260); a
  // press on the backdrop and one in the dialog's body drag nothing.
  Mouse(300, plat::MsgKind::LButtonDown, 600, 20, plat::kModLeftButton);
  Mouse(320, plat::MsgKind::LButtonUp, 600, 20);
  Mouse(500, plat::MsgKind::LButtonDown, 240, 165, plat::kModLeftButton);
  Mouse(600, plat::MsgKind::MouseMove, 340, 265, plat::kModLeftButton);
  Mouse(700, plat::MsgKind::LButtonUp, 340, 265);
  Mouse(800, plat::MsgKind::LButtonDown, 400, 330, plat::kModLeftButton);
  Mouse(820, plat::MsgKind::MouseMove, 10, 10, plat::kModLeftButton);
  Mouse(840, plat::MsgKind::LButtonUp, 10, 10);
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  headless.Backend().QueueAt(2000, quit);

  ASSERT_EQ(WinMain(""), 0);
  EXPECT_EQ(gGame, nullptr);
  ASSERT_EQ(hooks.shots.size(), 4u);
  const Snapshot& before = hooks.shots[0];
  const Snapshot& during = hooks.shots[1];
  const Snapshot& after = hooks.shots[2];
  const Snapshot& late = hooks.shots[3];

  // Every picture shows what the objects say.
  for (const Snapshot& s : hooks.shots) {
    EXPECT_EQ(s.actorPixel, s.actorColor) << s.ms;
    EXPECT_EQ(s.dialogPixel, PaletteColor(kivtest::kBlue)) << s.ms;
    EXPECT_EQ(s.blinkPixel, s.blinkColor) << s.ms;
    EXPECT_EQ(s.backdropPixel, PaletteColor(kivtest::kGreen)) << s.ms;
    EXPECT_EQ(s.actor.top, demo::kWalkY) << s.ms;
  }

  // Before the drag.
  EXPECT_EQ(before.dialog.left, 220);
  EXPECT_EQ(before.dialog.top, 160);
  EXPECT_FALSE(before.dragging);
  EXPECT_EQ(before.oldDialogPixel, PaletteColor(kivtest::kBlue));
  // During the drag: moved, still held.
  EXPECT_EQ(during.dialog.left, 320);
  EXPECT_EQ(during.dialog.top, 260);
  EXPECT_TRUE(during.dragging);
  // After the release: it stays, the backdrop shows where it was, and the
  // press in its body moved nothing.
  EXPECT_EQ(after.dialog.left, 320);
  EXPECT_EQ(after.dialog.top, 260);
  EXPECT_EQ(after.dialog.right - after.dialog.left, 200);
  EXPECT_FALSE(after.dragging);
  EXPECT_EQ(after.oldDialogPixel, PaletteColor(kivtest::kGreen));

  // The actor walks right in steps of 20 pixels every 4 ticks, started at
  // the room's first frame; the first leg ends after 26 steps.
  EXPECT_GT(before.actor.left, demo::kWalkLeft);
  EXPECT_GT(after.actor.left, during.actor.left);
  EXPECT_GT(during.actor.left, before.actor.left);
  EXPECT_EQ((after.actor.left - demo::kWalkLeft) % demo::kActorStep, 0);
  EXPECT_EQ(before.legsDone, 0);
  EXPECT_EQ(late.legsDone, 1);
  EXPECT_LT(late.actor.left, demo::kWalkRight);  // on its way back
}

}  // namespace
