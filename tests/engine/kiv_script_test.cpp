// Scripts on the game's frame tick: timers, wake-ups, parent and child
// scripts, the quit flag, and links to callers deleted in awkward orders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kiv/kivScript.h"
#include "tests/engine/kiv_test_world.h"

namespace {

// Records the frame tick of every state it enters; state 0 arms `wait`.
class TimedScript : public kivScript {
 public:
  explicit TimedScript(kivScript* caller = nullptr, int32_t wait = 30)
      : kivScript(caller), wait(wait) {}
  void ChangeState(int32_t s) override {
    kivScript::ChangeState(s);
    entered.push_back({s, kivFrameTick()});
    if (s == 0) SetTicks(wait);
  }
  struct Entry {
    int32_t state, tick;
    bool operator==(const Entry& o) const { return state == o.state && tick == o.tick; }
  };
  int32_t wait;
  std::vector<Entry> entered;
};

using ScriptTest = kivtest::World;

TEST_F(ScriptTest, SetTicksThirtyAtTickThousandFiresAtTenThirty) {
  TimedScript s;
  s.Init(nullptr);
  s.DoFrame();  // state 0 at 1000, arms 30 ticks
  struct Step {
    int32_t tick;
    size_t states;
  } steps[] = {{1001, 1}, {1029, 1}, {1030, 2}, {1031, 2}};
  for (const Step& st : steps) {
    Tick(st.tick);
    s.DoFrame();
    EXPECT_EQ(s.entered.size(), st.states) << st.tick;
  }
  EXPECT_EQ(s.entered, (std::vector<TimedScript::Entry>{{0, 1000}, {1, 1030}}));
  EXPECT_EQ(s.GetDeadline(), 0);
}

TEST_F(ScriptTest, ALateStepStillRunsTheDueState) {
  TimedScript s;
  s.Init(nullptr);
  s.DoFrame();
  Tick(1100);
  s.DoFrame();
  EXPECT_EQ(s.entered.back().state, 1);
  EXPECT_EQ(s.entered.back().tick, 1100);
}

TEST_F(ScriptTest, WakeUpRunsInTheSamePass) {
  TimedScript s;
  s.Init(nullptr);
  EXPECT_EQ(s.GetState(), -1);
  EXPECT_EQ(s.GetDeadline(), 1000);
  s.DoFrame();
  EXPECT_EQ(s.GetState(), 0);
  s.SetNextState(10);
  s.SetTicks(0);
  s.DoFrame();
  EXPECT_EQ(s.GetState(), 10);
}

TEST_F(ScriptTest, AWakeDueAtTickZeroIsNotLost) {
  Tick(0);
  TimedScript s;
  s.Init(nullptr);
  EXPECT_NE(s.GetDeadline(), 0);
  Tick(1);
  s.DoFrame();
  EXPECT_EQ(s.GetState(), 0);
}

TEST_F(ScriptTest, ClearTicksLeavesNothingPending) {
  TimedScript s;
  s.Init(nullptr);
  s.ClearTicks();
  s.DoFrame();
  EXPECT_EQ(s.GetState(), -1);
}

TEST_F(ScriptTest, WhileQuittingDueTimersAreClearedAndNoStateRuns) {
  TimedScript s;
  s.Init(nullptr);
  game->SetQuit(1);
  s.DoFrame();
  EXPECT_EQ(s.GetState(), -1);
  EXPECT_EQ(s.GetDeadline(), 0);
  game->SetQuit(0);
}

TEST_F(ScriptTest, OnlyTheDeepestChildRunsAndItsDeletionWakesTheParent) {
  TimedScript parent(nullptr, 100);
  parent.Init(nullptr);
  parent.DoFrame();  // state 0, the parent waits 100 ticks
  auto* child = new TimedScript(&parent, 5);
  parent.SetChild(child);
  EXPECT_EQ(child->GetClient(), &parent);
  EXPECT_EQ(parent.GetCallee(), child);
  parent.DoFrame();  // the child's state 0
  EXPECT_EQ(child->GetState(), 0);
  Tick(1100);  // the parent's deadline is ignored while the child exists
  parent.DoFrame();
  EXPECT_EQ(parent.GetState(), 0);
  EXPECT_EQ(child->GetState(), 1);
  Tick(1101);
  parent.SetChild(nullptr);  // wakes the parent
  EXPECT_EQ(parent.GetCallee(), nullptr);
  EXPECT_EQ(parent.GetDeadline(), 1101);
  parent.DoFrame();
  EXPECT_EQ(parent.GetState(), 1);
}

TEST_F(ScriptTest, CallersDeletedBeforeTheirCalleesAreForgotten) {
  // Two scripts made with the same caller; the caller goes first.
  auto* caller = new TimedScript();
  auto* first = new TimedScript(caller);
  auto* second = new TimedScript(caller);
  EXPECT_EQ(caller->GetCallee(), second);
  delete caller;
  EXPECT_EQ(first->GetCaller(), nullptr);
  EXPECT_EQ(second->GetCaller(), nullptr);
  delete first;  // under AddressSanitizer: no wake-up of the deleted caller
  delete second;

  // A callee deleted first wakes its caller and leaves it no callee.
  TimedScript waiting;
  waiting.ClearTicks();
  {
    TimedScript worker(&waiting);
    EXPECT_EQ(waiting.GetCallee(), &worker);
  }
  EXPECT_EQ(waiting.GetCallee(), nullptr);
  EXPECT_EQ(waiting.GetDeadline(), 1000);
}

TEST_F(ScriptTest, ALinkClearsWhenItsScriptGoes) {
  auto* s = new TimedScript();
  kivScriptLink a(s), b(s);
  kivScriptLink c;
  c.Set(s);
  c.Set(nullptr);
  s->ClearTicks();
  a.Wake();
  EXPECT_EQ(s->GetDeadline(), 1000);
  delete s;
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_EQ(b.Get(), nullptr);
  a.Wake();  // nothing to wake
}

TEST_F(ScriptTest, AScriptDeletedInsideItsOwnStateIsNotTouchedAgain) {
  class Quitter : public kivScript {
   public:
    explicit Quitter(kivScript** slot) : slot(slot) {}
    void ChangeState(int32_t s) override {
      kivScript::ChangeState(s);
      kivScript** owner = slot;
      delete *owner;  // its owner lets it go from inside its own state
      *owner = nullptr;
    }
    kivScript** slot;
  };
  kivScript* owned = nullptr;
  owned = new Quitter(&owned);
  owned->Init(nullptr);
  owned->DoFrame();
  EXPECT_EQ(owned, nullptr);
}

}  // namespace
