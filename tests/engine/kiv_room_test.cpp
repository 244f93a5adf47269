// Rooms: choosing the plane under the pointer, routing events (modal,
// capture, mouse-down to one plane, everything else to all planes with
// plane-local coordinates), the room frame, and tearing a room down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/engine/kiv_test_world.h"

namespace {

// Coordinates are kept exactly as the plane received them, so after routing they count from that
// plane's own left and top.
struct Seen {
  char plane;
  int32_t x, y;
};

// A plane that records each event it gets, named by one letter.
class LoggingPlane : public kivPlane {
 public:
  LoggingPlane(char n, int32_t isModal, std::vector<Seen>* log)
      : kivPlane(isModal), name(n), log(log) {}
  // Logs before the base class handles the event, so an entry appears whether or not the plane
  // then claims it. The base call stays because the plane's own state, such as the mouse position
  // behind GetMouseX, comes from it.
  int32_t HandleEvent(kivEvent& e) override {
    log->push_back({name, e.x, e.y});
    return kivPlane::HandleEvent(e);
  }
  char name;
  std::vector<Seen>* log;
};

// Counts its steps.
class CountingScript : public kivScript {
 public:
  // Arms one tick again after every state, so the script is due once the frame tick moves on. Two
  // frames at the same tick add one step, not two.
  void ChangeState(int32_t s) override {
    kivScript::ChangeState(s);
    ++steps;
    SetTicks(1);
  }
  int steps = 0;
};

class RoomTest : public kivtest::World {
 protected:
  // Makes a plane in the current room, hidden until a test calls Show. Right and bottom are left
  // plus width and top plus height, and hit tests include them: A at 100 with width 200 still
  // holds x = 300.
  LoggingPlane* Add(char name, int32_t l, int32_t t, int32_t w, int32_t h, int32_t modal = 0) {
    auto* p = new LoggingPlane(name, modal, &log);
    p->left = l;
    p->top = t;
    p->right = l + w;
    p->bottom = t + h;
    p->SetDragBarHeight(-1);  // presses never start a drag here
    return p;
  }
  // Routes an event as the window procedure does: plane by PlaneAt,
  // coordinates made local to it.
  int32_t Route(int32_t type, int32_t x, int32_t y) {
    // The plane is looked up first because the local coordinates are measured from it. Plane 0
    // lies under the whole screen, so a point that misses the others still yields a plane to
    // subtract from.
    kivEvent e;
    e.type = type;
    e.plane = room->PlaneAt(x, y);
    e.x = x - e.plane->left;
    e.y = y - e.plane->top;
    return room->HandleEvent(e);
  }
  std::string Names() const {
    std::string s;
    for (const Seen& seen : log) s += seen.plane;
    return s;
  }
  std::vector<Seen> log;
};

TEST_F(RoomTest, PlaneAtPicksTheTopShownPlaneWithEdgesIncluded) {
  LoggingPlane* a = Add('A', 100, 100, 200, 100);
  LoggingPlane* b = Add('B', 150, 150, 200, 100);
  LoggingPlane* hidden = Add('H', 0, 0, 640, 480);
  a->Show();
  b->Show();
  (void)hidden;
  // (160,160) and (300,200) lie in both planes, the latter on A's last corner, and B wins as the
  // upper one. (350,250) is B's own last corner, so x = 351 falls through to plane 0. H covers
  // every point but is never shown, so it is never the answer.
  struct Case {
    int32_t x, y;
    kivPlane* expected;
  } cases[] = {{160, 160, b},        {120, 120, a}, {300, 200, b},       {350, 250, b},
               {351, 250, Plane0()}, {100, 100, a}, {99, 100, Plane0()}, {5, 5, Plane0()}};
  for (const Case& c : cases) EXPECT_EQ(room->PlaneAt(c.x, c.y), c.expected) << c.x << "," << c.y;
  // Capture overrides geometry: (360,300) is outside both A and B, yet A is returned.
  room->SetCapturePlane(a);
  EXPECT_EQ(room->PlaneAt(360, 300), a);
}

TEST_F(RoomTest, MouseDownGoesOnlyToTheTopPlaneAndMovesToEveryPlane) {
  LoggingPlane* a = Add('A', 100, 100, 200, 100);
  LoggingPlane* b = Add('B', 150, 150, 200, 100);
  a->Show();
  b->Show();
  // The point lies in both planes, so A's absence from the log shows that a press stops at the top
  // plane. B sees 160 - 150 = 10 and 170 - 150 = 20.
  Route(kivEvent::kMouseDown, 160, 170);
  ASSERT_EQ(Names(), "B");
  EXPECT_EQ(log[0].x, 10);
  EXPECT_EQ(log[0].y, 20);

  log.clear();
  Route(kivEvent::kMouseMove, 160, 170);
  // Top first; plane 0 is not a logging plane.
  ASSERT_EQ(Names(), "BA");
  EXPECT_EQ(log[0].x, 10);
  EXPECT_EQ(log[0].y, 20);
  // The same move is converted again for each plane: A starts at 100,100, so it gets 60,70 where B
  // got 10,20.
  EXPECT_EQ(log[1].x, 60);
  EXPECT_EQ(log[1].y, 70);
  EXPECT_EQ(a->GetMouseX(), 60);
}

TEST_F(RoomTest, AModalPlaneClaimsEveryEventWithItsOwnCoordinates) {
  LoggingPlane* under = Add('U', 0, 0, 640, 480);
  under->Show();
  LoggingPlane* dialog = Add('D', 170, 120, 300, 200, 1);
  dialog->Show();
  EXPECT_EQ(room->GetModalPlane(), dialog);
  for (int32_t type : {kivEvent::kMouseDown, kivEvent::kMouseMove, kivEvent::kKeyChar}) {
    log.clear();
    // U holds the point (10,10) but gets nothing. The dialog receives it relative to its own
    // corner as (-160,-110), so handlers of a modal plane must accept negative coordinates.
    EXPECT_EQ(Route(type, 10, 10), 1) << type;  // far outside the dialog
    ASSERT_EQ(Names(), "D") << type;
    EXPECT_EQ(log[0].x, 10 - 170);
    EXPECT_EQ(log[0].y, 10 - 120);
  }
}

TEST_F(RoomTest, TheCapturePlaneTakesEverything) {
  LoggingPlane* a = Add('A', 0, 0, 100, 100);
  LoggingPlane* b = Add('B', 200, 200, 100, 100);
  a->Show();
  b->Show();
  room->SetCapturePlane(a);
  // The point is inside B, but the captured A gets it. A starts at 0,0, so its local x stays 250,
  // beyond its own width.
  EXPECT_EQ(Route(kivEvent::kMouseUp, 250, 250), 1);
  ASSERT_EQ(Names(), "A");
  EXPECT_EQ(log[0].x, 250);
  // A modal plane ends the capture.
  LoggingPlane* m = Add('M', 0, 0, 10, 10, 1);
  m->Show();
  EXPECT_EQ(room->GetCapturePlane(), nullptr);
}

TEST_F(RoomTest, AnEventWithoutAPlaneOrAlreadyClaimedIsNotRouted) {
  LoggingPlane* a = Add('A', 0, 0, 100, 100);
  a->Show();
  // An event with no plane returns 0, while a claimed one returns 1 without being delivered, even
  // though it names the shown plane A.
  kivEvent none;
  none.type = kivEvent::kMouseMove;
  EXPECT_EQ(room->HandleEvent(none), 0);
  kivEvent claimed;
  claimed.type = kivEvent::kMouseMove;
  claimed.plane = a;
  claimed.claimed = 1;
  EXPECT_EQ(room->HandleEvent(claimed), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoomTest, DisposedPlanesGoAtTheEndOfTheRoomFrame) {
  LoggingPlane* a = Add('A', 0, 0, 100, 100);
  LoggingPlane* b = Add('B', 0, 0, 100, 100);
  LoggingPlane* c = Add('C', 0, 0, 100, 100);
  a->Show();
  b->Show();
  c->Show();
  // Dispose only marks a plane: the count stays at 4, plane 0 included, until the frame ends.
  // Disposing A and C leaves B between two removed neighbours, so a removal that skips an entry
  // would show.
  a->Dispose();
  c->Dispose();
  EXPECT_EQ(room->PlaneCount(), 4);
  room->DoFrame();
  ASSERT_EQ(room->PlaneCount(), 2);
  EXPECT_EQ(room->GetPlane(1), b);
}

TEST_F(RoomTest, TheRoomFrameRunsItsScriptAndEveryCast) {
  auto* script = new CountingScript();
  room->SetScript(script);
  auto* prop = new kivProp();
  auto* propScript = new CountingScript();
  prop->Init();
  prop->SetScript(propScript);
  room->DoFrame();
  EXPECT_EQ(script->steps, 1);
  EXPECT_EQ(propScript->steps, 1);
  // Both scripts armed one tick at 1000, so 1001 is the first tick at which they are due again.
  Tick(1001);
  room->DoFrame();
  EXPECT_EQ(script->steps, 2);
  EXPECT_EQ(propScript->steps, 2);
}

TEST_F(RoomTest, WhileAModalPlaneIsUpOnlyItsPropsRun) {
  game->RequestRoom(-1);  // keep the fixture's room through the game's passes
  auto* roomScript = new CountingScript();
  room->SetScript(roomScript);
  auto* below = new kivProp();
  below->Init();
  auto* belowScript = new CountingScript();
  below->SetScript(belowScript);
  auto* dialog = new kivPlane(1);
  auto* inside = new kivProp();
  inside->SetPlane(dialog);
  inside->Init();
  auto* insideScript = new CountingScript();
  inside->SetScript(insideScript);
  dialog->Show();
  plat::HeadlessBackend& clock = headless.Backend();
  uint64_t ms = 17000;  // tick 1020, past the fixture's frame tick
  // Ticks run at 60 a second, so 20 ms is 1.2 ticks and each pass reaches a new whole tick: 17020
  // ms is tick 1021, 17040 ms is 1022. A script waiting one tick therefore steps exactly once per
  // pass.
  auto passes = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ms += 20;
      clock.SetClock(ms);
      game->DoFrame();
    }
  };
  passes(5);
  EXPECT_EQ(roomScript->steps, 0);
  EXPECT_EQ(belowScript->steps, 0);
  EXPECT_EQ(insideScript->steps, 5);
  dialog->Dispose();  // deleted by the next room frame
  passes(3);
  // Three steps in three passes mean that the room's script and the outer prop resume in the first
  // pass after Dispose, without losing one.
  EXPECT_EQ(roomScript->steps, 3);
  EXPECT_EQ(belowScript->steps, 3);
  EXPECT_EQ(room->PlaneCount(), 1);
}

// A room class whose modal notifications record into a log that outlives it.
class WatchedRoom : public kivRoom {
 public:
  explicit WatchedRoom(std::vector<std::string>* log) : log(log) {}
  // This body runs before kivRoom's destructor. From then on virtual calls no longer reach the
  // overrides here, so an "end" in the log could only come from a call made before destruction
  // began.
  ~WatchedRoom() override { log->push_back("destroyed"); }
  void OnModalStart() override { log->push_back("start"); }
  void OnModalEnd() override { log->push_back("end"); }
  std::vector<std::string>* log;
};

TEST_F(RoomTest, TearingDownARoomCallsNothingOnIt) {
  std::vector<std::string> notes;
  auto* watched = new WatchedRoom(&notes);
  game->StartRoom(-1);  // replaces the fixture's room
  // The new room has to be current before the planes are made, since they are constructed without
  // naming a room.
  game->UseRoom(watched);
  room = watched;
  watched->Init();
  auto* a = new kivPlane(1);
  auto* b = new kivPlane(1);
  a->Show();
  b->Show();
  auto* prop = new kivProp();
  prop->SetPlane(b);
  prop->Init();
  prop->SetScript(new CountingScript());
  // The cycle refers to the prop's script and the plane's focus to the prop, so teardown meets
  // objects that point at each other.
  prop->SetCycle(new kivEndLoop(prop->GetScript()));
  b->SetFocus(prop);
  // Never given Init, this feature is still on the pending list when the room goes; the last check
  // expects that list to be empty.
  auto* pending = new kivFeature();
  pending->SetPlane(a);
  (void)pending;
  EXPECT_EQ(notes, (std::vector<std::string>{"start", "start"}));

  game->StartRoom(-1);
  // The room is already deleted here, so the fixture's pointer is dropped. TearDown works from the
  // app and the game alone.
  room = nullptr;
  EXPECT_EQ(notes, (std::vector<std::string>{"start", "start", "destroyed"}));
  EXPECT_EQ(PendingFeatures().Size(), 0);
}

}  // namespace
