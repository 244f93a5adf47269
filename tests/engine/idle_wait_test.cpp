// The idle frame loop: a pass that leaves nothing due at the next tick ends
// waiting for input or the earliest due time instead of sleeping one tick.
// The oracle is the same scene run with every tick passing (waits held at
// the clock): whatever the scene shows must change on the same ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Sounder.h"
#include "engine/Timer.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kiv/kivScript.h"
#include "tests/engine/controls_test_world.h"
#include "tests/engine/sound_test_world.h"

namespace {

using ctltest::SyncEntry;

constexpr int32_t kButtonView = 30001;
constexpr int32_t kPropView = 30002;
constexpr int32_t kTone = 30003;
constexpr uint64_t kEnd = 7000;

// Waits 90 ticks, plays a tone, waits 200 ticks, then nothing more.
class StepScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override {
    kivScript::ChangeState(newState);
    if (newState == 0) SetTicks(90);
    if (newState == 1) {
      int32_t playId = 0;
      if (gApplication->sounder)
        gApplication->sounder->PlaySound(kTone, nullptr, 0, playId, -1, -1, 0);
      SetTicks(200);
    }
  }
};

class ClickCounter : public kivButton {
 public:
  void DoClick(int32_t) override { ++clicks; }
  int32_t clicks = 0;
};

// What the scene shows; a change is recorded with the tick it shows in.
using Look = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

// One run of the scene in a world of its own (its own virtual clock).
class Scene : public ctltest::World {
 public:
  Scene() { SetUp(); }
  ~Scene() override { TearDown(); }
  void TestBody() override {}

  bool WithSounder() const override { return true; }
  void SetUp() override {
    World::SetUp();
    AddLooseFile("30001.TEX", ctltest::SolidSprite(60, 20, 4));
    AddLooseFile("30002.TEX", ctltest::SolidSprite(10, 10, 5));
    AddLooseFile(
        "30003.WAV",
        soundtest::Wave(22050, 16, 1, soundtest::Samples16(std::vector<int16_t>(9000, 500))));
  }

  void BuildScene() {
    script = new StepScript();
    room->SetScript(script);
    button = new ClickCounter();
    button->SetPlane(Plane0());
    button->SetButtonView(kButtonView);
    button->SetPosition(100, 100);
    button->SetPriority(5);
    button->InitWithSize(0, 0);
    button->Show();
    prop = new kivProp();
    prop->SetView(kPropView);
    prop->SetPlane(Plane0());
    prop->Init();
    prop->SetPosition(300, 300);
    prop->Show();
    prop->cycleTicks = 7;
    prop->SetCycle(new kivCycleForwardTo(4, nullptr));
    // A character's mouth: two entries of cels held for their ticks.
    mouth = new kivProp();
    mouth->SetView(kPropView);
    mouth->SetPlane(Plane0());
    mouth->Init();
    mouth->SetPosition(400, 300);
    mouth->Show();
    auto* rail = new kivRailCycle();
    mouth->SetCycle(rail);
    for (std::string entry :
         {SyncEntry(0, {{1, 11}, {2, 4}, {3, 25}}), SyncEntry(4, {{2, 1}, {1, 40}})})
      rail->QueueSync(reinterpret_cast<uint8_t*>(entry.data()), entry.size());
    edit = new EditBox();
    edit->SetPlane(Plane0());
    edit->SetPosition(100, 200);
    edit->SetWidth(200);
    edit->SetHeight(20);
    edit->Init();
    edit->Show();
    // A click in the middle of a tick, while the scene waits.
    QueueClick(2345, 120, 110);
  }

  Look Looks() const {
    return {script->GetState(),
            button->clicks,
            prop->GetCel(),
            edit->IsCaretVisible(),
            gApplication->sounder->BusyChannels(),
            mouth->GetCel()};
  }

  // Runs to kEnd; every change of the look, by tick.
  std::map<int32_t, Look> Run(uint64_t limit) {
    return RunRecording(kEnd, limit, [this] { return Looks(); });
  }

  StepScript* script = nullptr;
  ClickCounter* button = nullptr;
  kivProp* prop = nullptr;
  kivProp* mouth = nullptr;
  EditBox* edit = nullptr;
};

TEST(IdleWaitTest, EveryChangeComesOnItsTickWithOrWithoutIdleWaits) {
  std::map<int32_t, Look> idle, everyTick;
  const int32_t ticks = static_cast<int32_t>(TicksFromMilliseconds(kEnd));
  {
    Scene scene;
    scene.BuildScene();
    idle = scene.Run(UINT64_MAX);
    EXPECT_EQ(scene.button->clicks, 1);
    EXPECT_EQ(scene.script->GetState(), 2);
    EXPECT_EQ(gApplication->sounder->BusyChannels(), 0);
    EXPECT_EQ(scene.mouth->GetCel(), 4);  // the second entry's rest cel
    EXPECT_EQ(scene.mouth->GetCycle(), nullptr);
    // The caret, the cycles and the script wake the loop only when they
    // change something; most ticks pass without a pass.
    EXPECT_LT(scene.passes, ticks / 10);
  }
  {
    Scene scene;
    scene.BuildScene();
    everyTick = scene.Run(0);
    EXPECT_GT(scene.passes, ticks - 5);
  }
  EXPECT_EQ(idle, everyTick);
  // The tone played and ended, the script stepped on its deadlines.
  auto first = [&](int index, int32_t value) {
    for (const auto& [tick, look] : everyTick) {
      int32_t v = index == 0   ? std::get<0>(look)
                  : index == 1 ? std::get<1>(look)
                               : std::get<4>(look);
      if (v == value) return tick;
    }
    return -1;
  };
  int32_t state0 = first(0, 0), state1 = first(0, 1);
  ASSERT_GE(state0, 0);
  EXPECT_EQ(state1, state0 + 90);
  EXPECT_EQ(first(0, 2), state1 + 200);
  EXPECT_EQ(first(4, 1), state1);
  // The click (its button-up at 2385 ms) counts in a pass after it came.
  EXPECT_GT(first(1, 1), static_cast<int32_t>(TicksFromMilliseconds(2385)));
}

TEST(DueTest, TicksAndTimesBecomeTheFirstPassThatSeesThem) {
  // A pass of tick 60 that started at 1000 ms.
  struct Case {
    const char* name;
    void (*ask)(kivDue&);
    int64_t tick;  // the tick asked for; kivDue::kNever for none
  };
  const Case cases[] = {
      {"nothing", [](kivDue&) {}, kivDue::kNever},
      {"a script due now runs next pass", [](kivDue& d) { d.AtTick(60); }, 61},
      {"a deadline 90 ticks on", [](kivDue& d) { d.AtTick(150); }, 150},
      {"the earliest of two", [](kivDue& d) { d.AtTick(200), d.AtTick(70); }, 70},
      // 1017 ms lies in tick 61, which starts at 1017 ms.
      {"a pass start on a tick start", [](kivDue& d) { d.AtPassStart(1017); }, 61},
      // 1020 ms lies in tick 61; the first pass starting at or after it is 62's.
      {"a pass start inside a tick", [](kivDue& d) { d.AtPassStart(1020); }, 62},
      {"a live clock inside a tick", [](kivDue& d) { d.AtClock(1020); }, 61},
      {"a time already passed", [](kivDue& d) { d.AtPassStart(900); }, 61},
  };
  for (const Case& c : cases) {
    kivDue due(60, 1000);
    c.ask(due);
    EXPECT_EQ(due.Tick(), c.tick) << c.name;
    EXPECT_EQ(due.Idle(), c.tick > 61) << c.name;
  }
  EXPECT_EQ(MillisecondsUntilTick(61, 1000), 17u);
  EXPECT_EQ(MillisecondsUntilTick(150, 1000), 1500u);
  EXPECT_EQ(MillisecondsUntilTick(60, 1000), 0u);
}

}  // namespace
