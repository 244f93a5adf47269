// Cycles on the virtual frame tick: every kind of the family, their ends,
// and links that must not outlive what they point at.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"
#include "tests/engine/kiv_test_world.h"

namespace {

constexpr int32_t kFourCels = 7201;
constexpr int32_t kThreeCels = 7202;
constexpr int32_t kTwoLoops = 7203;

// Counts its wake-ups.
class WakeCounter : public kivScript {
 public:
  void SetTicks(int32_t ticks) override {
    // Zero ticks is what counts as a wake; a script that asks for a real wait, such as
    // SetTicks(4), leaves the count alone. The call goes on to the base either way, so the script
    // still behaves as one.
    if (ticks == 0) ++wakes;
    kivScript::SetTicks(ticks);
  }
  int wakes = 0;
};

class CycleTest : public kivtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    AddSprite(kFourCels, kivtest::MakeStrip(8, 8, {1, 2, 3, 4}));
    AddSprite(kThreeCels, kivtest::MakeStrip(8, 8, {1, 2, 3}));
    // The two loops differ in length, so a cycle that keeps the cel count of loop 0 shows itself
    // when the prop moves to loop 1.
    std::vector<kivtest::CelSpec> two(2), five(5);
    AddSprite(kTwoLoops, kivtest::MakeSprite({two, five}));
  }
  kivProp* MakeProp(int32_t view, int32_t cel) {
    auto* p = new kivProp();
    p->SetView(view);
    p->Init();
    p->SetCel(cel);
    p->Show();
    return p;
  }
};

// The case table names a kind instead of holding a cycle, because each cycle needs the caller that
// is made for its own row.
enum Kind {
  kForward,
  kEndLoop,
  kBegLoop,
  kForwardTo,
  kForwardToZero,
  kReverseTo,
  kOscillate,
  kReverseWithCue,
  kToggle,
  kPlain
};

// The target is read for kForwardTo and kReverseTo alone; other rows put 0 there. The new cycle is
// meant to go straight to SetCycle, which hands it to a prop.
kivCycle* MakeCycle(Kind kind, int32_t target, kivScript* caller) {
  switch (kind) {
    case kForward:
      return new kivForward(caller);
    case kEndLoop:
      return new kivEndLoop(caller);
    case kBegLoop:
      return new kivBegLoop(caller);
    case kForwardTo:
      return new kivCycleForwardTo(target, caller);
    case kForwardToZero:
      return new kivCycleForwardTo(caller);
    case kReverseTo:
      return new kivCycleReverseTo(target, caller);
    case kOscillate:
      // Takes no caller, so its row must expect zero wakes.
      return new kivOscillate();
    case kReverseWithCue:
      return new kivReverseWithCue(caller);
    case kToggle:
      return new kivToggle(1, 3, caller);
    case kPlain:
      return new kivCycle(caller);
  }
  // Each enumerator returns above, so this is reached just for a value outside the enum.
  return nullptr;
}

TEST_F(CycleTest, TheFamilyStepsEveryCycleTicks) {
  struct Case {
    const char* name;
    Kind kind;
    int32_t target, view, startCel;
    std::vector<int32_t> cels;  // after each of 6 steps, 4 ticks apart
    // The first step after which GetCycle() is null. Ending and waking are separate: the reverse
    // with cue goes 0, 2, 1, 0, 2, 1 from cel 1, wraps from 0 to 2 twice, wakes twice and never
    // ends.
    int endsAtStep;             // 0 = never
    int wakes;
  };
  // clang-format off
  const Case cases[] = {
      {"forward wraps", kForward, 0, kFourCels, 0, {1, 2, 3, 0, 1, 2}, 0, 0},
      {"end loop from cel 0", kEndLoop, 0, kFourCels, 0, {1, 2, 3, 3, 3, 3}, 3, 1},
      {"end loop started on the last cel ends", kEndLoop, 0, kFourCels, 3, {3, 3, 3, 3, 3, 3}, 1, 1},
      {"beginning loop", kBegLoop, 0, kFourCels, 3, {2, 1, 0, 0, 0, 0}, 3, 1},
      {"beginning loop started on cel 0 ends", kBegLoop, 0, kFourCels, 0, {0, 0, 0, 0, 0, 0}, 1, 1},
      {"forward to 2", kForwardTo, 2, kFourCels, 0, {1, 2, 2, 2, 2, 2}, 2, 1},
      {"forward to outside the loop ends on the last", kForwardTo, 9, kFourCels, 0, {1, 2, 3, 3, 3, 3}, 3, 1},
      {"forward to a cel behind it ends there", kForwardTo, 1, kFourCels, 3, {1, 1, 1, 1, 1, 1}, 1, 1},
      {"forward to with the caller only aims at 0", kForwardToZero, 0, kFourCels, 2, {0, 0, 0, 0, 0, 0}, 1, 1},
      {"reverse to 1", kReverseTo, 1, kFourCels, 3, {2, 1, 1, 1, 1, 1}, 2, 1},
      {"reverse to below the loop ends on 0", kReverseTo, -5, kFourCels, 2, {1, 0, 0, 0, 0, 0}, 2, 1},
      {"oscillate pauses at the ends", kOscillate, 0, kThreeCels, 0, {1, 2, 2, 1, 0, 0}, 0, 0},
      {"reverse with cue wakes at each wrap", kReverseWithCue, 0, kThreeCels, 1, {0, 2, 1, 0, 2, 1}, 0, 2},
      {"toggle", kToggle, 0, kFourCels, 0, {1, 3, 1, 3, 1, 3}, 0, 0},
      {"the base cycle does nothing", kPlain, 0, kFourCels, 2, {2, 2, 2, 2, 2, 2}, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Sets the clock back for each row. The last row left it at 1024, while the first step of this
    // one is due at 1004.
    Tick(1000);
    // Made afresh in each pass so that the count starts at 0, and declared before the prop so that
    // it is still alive when the prop and any running cycle are deleted.
    WakeCounter caller;
    kivProp* prop = MakeProp(c.view, c.startCel);
    prop->SetCycle(MakeCycle(c.kind, c.target, &caller));
    std::vector<int32_t> seen;
    int endedAt = 0;
    for (int step = 1; step <= 6; ++step) {
      Tick(1000 + 4 * step);
      prop->DoFrame();
      seen.push_back(prop->GetCel());
      // Keeps the first step without a cycle; the later steps find none either and must not
      // overwrite it.
      if (!endedAt && !prop->GetCycle()) endedAt = step;
    }
    EXPECT_EQ(seen, c.cels) << c.name;
    EXPECT_EQ(endedAt, c.endsAtStep) << c.name;
    EXPECT_EQ(caller.wakes, c.wakes) << c.name;
    delete prop;
  }
}

TEST_F(CycleTest, NoStepBetweenIntervals) {
  kivProp* prop = MakeProp(kFourCels, 0);
  prop->SetCycle(new kivForward());
  // The frames before four ticks have passed must leave the cel alone; the one at 1004 steps.
  for (int32_t t : {1001, 1002, 1003}) {
    Tick(t);
    prop->DoFrame();
    EXPECT_EQ(prop->GetCel(), 0) << t;
  }
  Tick(1004);
  prop->DoFrame();
  EXPECT_EQ(prop->GetCel(), 1);
  // A new interval counts for a cycle that is already running: the last step was at 1004, so one
  // tick later is enough, where an interval of four would wait until 1008.
  prop->cycleTicks = 1;
  Tick(1005);
  prop->DoFrame();
  EXPECT_EQ(prop->GetCel(), 2);
}

TEST_F(CycleTest, ACycleFollowsALoopChangedWhileItRuns) {
  kivProp* prop = MakeProp(kTwoLoops, 0);
  prop->cycleTicks = 1;
  prop->SetCycle(new kivForward());
  // Must come after SetCycle, since the change under a running cycle is the point. A cycle that
  // had kept the count of two would show 1, 0, 1, 0, 1.
  prop->SetLoop(1);  // 5 cels instead of 2
  std::vector<int32_t> seen;
  for (int32_t t = 1001; t <= 1005; ++t) {
    Tick(t);
    prop->DoFrame();
    seen.push_back(prop->GetCel());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 0}));
}

// A prop script that starts an end loop with itself as the caller.
class StartsEndLoop : public kivScript {
 public:
  void ChangeState(int32_t s) override {
    kivScript::ChangeState(s);
    // The cycle belongs to the prop but names this script as its caller, so replacing the script
    // leaves the cycle running without the one it was to wake. The cast needs a prop as the
    // client.
    if (s == 0) static_cast<kivProp*>(GetClient())->SetCycle(new kivEndLoop(this));
  }
};

TEST_F(CycleTest, APropScriptReplacedWhileItsCycleRunsIsNotWoken) {
  kivProp* prop = MakeProp(kFourCels, 0);
  prop->SetScript(new StartsEndLoop());
  prop->DoFrame();  // state 0 starts the cycle
  // Asserted rather than expected, because the cycle is dereferenced below.
  ASSERT_NE(prop->GetCycle(), nullptr);
  auto* replacement = new WakeCounter();
  prop->SetScript(replacement);  // deletes the cycle's caller
  // The link must be empty, neither left on the deleted script nor passed on to the replacement.
  EXPECT_EQ(prop->GetCycle()->GetCaller(), nullptr);
  // Drops the wait of the replacement itself before the count is taken, so that a wake seen later
  // would have to come from the cycle.
  replacement->ClearTicks();
  const int wakesBefore = replacement->wakes;  // its own start
  // From cel 0 the end loop needs three steps and ends at 1012; the frame at 1016 would show a
  // late wake.
  for (int32_t t = 1004; t <= 1016; t += 4) {
    Tick(t);
    prop->DoFrame();  // under AddressSanitizer: the end wakes nobody
  }
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(prop->GetCel(), 3);
  EXPECT_EQ(replacement->wakes, wakesBefore);
}

// Replaces its prop's cycle in state 1.
class SwapsCycle : public kivScript {
 public:
  void ChangeState(int32_t s) override {
    kivScript::ChangeState(s);
    // The wait of four ticks puts state 1 into the frame at 1004.
    if (s == 0) SetTicks(4);
    if (s == 1) static_cast<kivProp*>(GetClient())->SetCycle(new kivCycleReverseTo(0, nullptr));
  }
};

TEST_F(CycleTest, ACycleReplacedFromTheScriptRunsInTheSameFrame) {
  kivProp* prop = MakeProp(kFourCels, 2);
  // With no interval a step is due in both frames, so the second cel tells which cycle made it:
  // from 3 the old forward would wrap to 0, a new cycle that waited a frame would leave 3, and the
  // reverse gives 2.
  prop->cycleTicks = 0;  // a step every frame
  prop->SetScript(new SwapsCycle());
  prop->SetCycle(new kivForward());
  prop->DoFrame();  // state 0; forward: 3
  EXPECT_EQ(prop->GetCel(), 3);
  Tick(1004);
  prop->DoFrame();  // state 1 swaps; the new cycle steps at once: 2
  EXPECT_EQ(prop->GetCel(), 2);
}

TEST_F(CycleTest, ACycleHandedToAnotherPropHasOneOwner) {
  kivProp* a = MakeProp(kFourCels, 0);
  kivProp* b = MakeProp(kFourCels, 0);
  auto* cycle = new kivForward();
  a->SetCycle(cycle);
  b->SetCycle(cycle);
  // The first prop must let go when the second takes the cycle, or both deletes below would free
  // it.
  EXPECT_EQ(a->GetCycle(), nullptr);
  EXPECT_EQ(b->GetCycle(), cycle);
  EXPECT_EQ(cycle->GetProp(), b);
  delete a;
  delete b;  // deletes the cycle once
}

TEST_F(CycleTest, DeletingThePropOrTheCallerMidCycleIsSafe) {
  auto* caller = new WakeCounter();
  kivProp* prop = MakeProp(kFourCels, 0);
  prop->SetCycle(new kivEndLoop(caller));
  delete caller;
  // Three steps take the prop from cel 0 to 3, so the cycle reaches its end with its caller
  // already gone.
  for (int32_t t = 1004; t <= 1012; t += 4) {
    Tick(t);
    prop->DoFrame();
  }
  EXPECT_EQ(prop->GetCycle(), nullptr);
  auto* caller2 = new WakeCounter();
  prop->SetCycle(new kivEndLoop(caller2));
  // The opposite order: the cycle goes with its prop first, and the caller deleted after it must
  // not reach back into the cycle.
  delete prop;
  delete caller2;
}

}  // namespace
