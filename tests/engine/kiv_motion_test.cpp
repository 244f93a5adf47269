// Motions on the virtual frame tick: steps, arrival, wake-ups, and actors
// or callers that go while a motion runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivScript.h"
#include "tests/engine/kiv_test_world.h"

namespace {

class WakeCounter : public kivScript {
 public:
  void SetTicks(int32_t ticks) override {
    // A wake arrives as a wait of zero ticks; longer waits are passed on uncounted.
    if (ticks == 0) ++wakes;
    kivScript::SetTicks(ticks);
  }
  int wakes = 0;
};

class MotionTest : public kivtest::World {
 protected:
  kivActor* MakeActor(int32_t x, int32_t y) {
    auto* a = new kivActor();
    a->Init();
    a->SetPosition(x, y);
    a->Show();
    return a;
  }
};

TEST_F(MotionTest, ZeroToHundredInFourStepsOfTwentyFive) {
  WakeCounter caller;
  kivActor* actor = MakeActor(0, 0);
  actor->SetMotion(new kivMoveTo(&caller, 100, 0));
  // A hundred pixels at 25 a step are due at 1004, 1008, 1012 and 1016. The rows at 1003 and 1007
  // check that nothing moves between steps, and the one at 1020 that arrival wakes the caller once
  // and the actor stays put.
  struct Step {
    int32_t tick, x, wakes;
    bool moving;
  } steps[] = {{1001, 0, 0, true},    {1003, 0, 0, true},   {1004, 25, 0, true},
               {1007, 25, 0, true},   {1008, 50, 0, true},  {1012, 75, 0, true},
               {1016, 100, 1, false}, {1020, 100, 1, false}};
  for (const Step& s : steps) {
    Tick(s.tick);
    actor->DoFrame();
    EXPECT_EQ(actor->GetX(), s.x) << s.tick;
    EXPECT_EQ(actor->GetY(), 0) << s.tick;
    EXPECT_EQ(caller.wakes, s.wakes) << s.tick;
    EXPECT_EQ(actor->GetMotion() != nullptr, s.moving) << s.tick;
  }
}

// The longer axis sets the number of steps: for (-60, 90) at size 30 that is 90 / 30 = 3, so each
// step moves (-20, 30). A step that would stop within four pixels lands on the target: at size 1
// the sixth step would reach 6, four short of 10, and goes to 10.
TEST_F(MotionTest, StepCountsFromDistanceAndStepSize) {
  struct Case {
    const char* name;
    int32_t stepSize, moveTicks, fromX, fromY, toX, toY;
    std::vector<std::pair<int32_t, int32_t>> positions;  // after each due step
  } cases[] = {
      {"three pixels away arrives at once", 25, 4, 10, 10, 13, 10, {{13, 10}}},
      {"move ticks 0 jumps", 25, 0, 0, 0, 300, 200, {{300, 200}}},
      {"negative step size is its size", -30, 4, 0, 0, -60, 90, {{-20, 30}, {-40, 60}, {-60, 90}}},
      {"step size 0 means 25", 0, 4, 0, 0, 0, 50, {{0, 25}, {0, 50}}},
      {"within four pixels arrives early",
       1,
       4,
       0,
       0,
       10,
       0,
       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {10, 0}}},
  };
  for (const Case& c : cases) {
    // Back to the tick from which the due times below are counted; the row before has moved the
    // clock on.
    Tick(1000);
    kivActor* actor = MakeActor(c.fromX, c.fromY);
    // Both fields are set before SetMotion so that they are in place when the motion starts.
    actor->stepSize = c.stepSize;
    actor->moveTicks = c.moveTicks;
    actor->SetMotion(new kivMoveTo(nullptr, c.toX, c.toY));
    std::vector<std::pair<int32_t, int32_t>> seen;
    // The limit of 20 frames keeps a motion that never arrives from hanging the test; the check
    // for a null motion then fails instead.
    for (int step = 0; step < 20 && actor->GetMotion(); ++step) {
      // With move ticks 0 the clock stays at 1000, and the first frame must make the whole jump.
      Tick(1000 + c.moveTicks * (step + 1));
      actor->DoFrame();
      seen.emplace_back(actor->GetX(), actor->GetY());
    }
    EXPECT_EQ(seen, c.positions) << c.name;
    EXPECT_EQ(actor->GetMotion(), nullptr) << c.name;
    delete actor;
  }
}

TEST_F(MotionTest, ANewTargetTakesEffectAtTheNextInit) {
  kivActor* actor = MakeActor(0, 0);
  auto* motion = new kivMoveTo(nullptr, 50, 0);
  // Changes the target before the actor gets the motion. Two steps of 25 then lead to (0, 50), and
  // x staying 0 shows that the first target was dropped.
  motion->SetTarget(0, 50);
  actor->SetMotion(motion);
  Tick(1004);
  actor->DoFrame();
  Tick(1008);
  actor->DoFrame();
  EXPECT_EQ(actor->GetX(), 0);
  EXPECT_EQ(actor->GetY(), 50);
}

TEST_F(MotionTest, ACallerDeletedBeforeArrivalIsNotWoken) {
  auto* caller = new WakeCounter();
  kivActor* actor = MakeActor(0, 0);
  actor->SetMotion(new kivMoveTo(caller, 50, 0));
  delete caller;
  // Deleting the caller must clear the link at once, not just when the motion arrives.
  EXPECT_EQ(actor->GetMotion()->GetCaller(), nullptr);
  for (int32_t t = 1004; t <= 1008; t += 4) {
    Tick(t);
    actor->DoFrame();  // under AddressSanitizer: the arrival wakes nobody
  }
  EXPECT_EQ(actor->GetX(), 50);
  EXPECT_EQ(actor->GetMotion(), nullptr);
}

TEST_F(MotionTest, ReplacingAMotionDoesNotWakeTheOldCaller) {
  WakeCounter first, second;
  kivActor* actor = MakeActor(0, 0);
  actor->SetMotion(new kivMoveTo(&first, 100, 0));
  // Just 25 pixels away, so this motion arrives in the first step, at 1004, and one frame shows
  // which of the two callers is woken.
  actor->SetMotion(new kivMoveTo(&second, 0, 25));
  Tick(1004);
  actor->DoFrame();
  EXPECT_EQ(first.wakes, 0);
  EXPECT_EQ(second.wakes, 1);
  delete actor;
}

// A script that deletes its own actor when the motion wakes it.
class DeletesItsActor : public kivScript {
 public:
  // In state 1 the delete must stay the last statement, because the script goes with its actor and
  // nothing here may touch a member afterwards.
  void ChangeState(int32_t s) override {
    kivScript::ChangeState(s);
    auto* actor = static_cast<kivActor*>(GetClient());
    if (s == 0) actor->SetMotion(new kivMoveTo(this, 25, 0));
    if (s == 1) delete actor;  // takes this script with it
  }
};

TEST_F(MotionTest, AnActorDeletedByItsOwnScriptEndsItsFrame) {
  kivActor* actor = MakeActor(0, 0);
  actor->SetScript(new DeletesItsActor());
  actor->DoFrame();  // state 0 starts the motion
  Tick(1004);
  actor->DoFrame();  // arrives, wakes the script
  EXPECT_EQ(actor->GetX(), 25);
  // Arrival wakes the script but does not run its next state, so the actor is still in the cast
  // after this frame. State 1 comes with the next DoFrame, which needs no further tick.
  EXPECT_EQ(Plane0()->Cast().Contains(actor), 1);
  actor->DoFrame();  // state 1 deletes the actor inside its own frame
  // The actor pointer is dangling by now, so the check looks at the size of the cast and leaves
  // the pointer alone.
  EXPECT_EQ(Plane0()->Cast().Size(), 0);
}

}  // namespace
