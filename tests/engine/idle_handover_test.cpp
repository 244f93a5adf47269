// A quiet scene wakes the frame loop only for what it shows: a script that
// hands a track to a prop that has already run in the pass, the track's
// end that wakes the script again, pairs that repeat the shown cel, and a
// track on a hidden prop cost no pass of their own. The oracle is the same
// scene with every tick passing: whatever it shows changes on the same
// ticks.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kiv/kivScript.h"
#include "tests/engine/controls_test_world.h"

namespace {

using ctltest::SyncEntry;

constexpr int32_t kFaceView = 30011;
constexpr int32_t kBodyView = 30012;
constexpr uint64_t kEnd = 12000;

// Plays `entry` on `target` (state 0), then waits `waitTicks` once the
// track has ended and woken it (state 1), and again from state 0.
class TrackScript : public kivScript {
 public:
  TrackScript(kivProp* target, std::string entry, int32_t waitTicks)
      : target(target), entry(std::move(entry)), waitTicks(waitTicks) {}
  void ChangeState(int32_t newState) override {
    kivScript::ChangeState(newState);
    if (newState == 0) {
      ++tracks;
      auto* rail = new kivRailCycle(this);
      target->SetCycle(rail);
      rail->QueueSync(reinterpret_cast<uint8_t*>(entry.data()), entry.size());
    } else {
      SetNextState(0);
      SetTicks(waitTicks);
    }
  }
  int32_t tracks = 0;

 private:
  kivProp* target;
  std::string entry;
  int32_t waitTicks;
};

// The face's cel, the body's script state and how many tracks each
// script started.
using Look = std::tuple<int32_t, int32_t, int32_t, int32_t>;

class Scene : public ctltest::World {
 public:
  Scene() { SetUp(); }
  ~Scene() override { TearDown(); }
  void TestBody() override {}

  void SetUp() override {
    World::SetUp();
    AddLooseFile("30011.TEX", ctltest::SolidSprite(10, 10, 5));
    AddLooseFile("30012.TEX", ctltest::SolidSprite(20, 20, 5));
  }

  kivProp* MakeProp(int32_t view, int32_t x) {
    auto* p = new kivProp();
    p->SetView(view);
    p->SetPlane(Plane0());
    p->Init();
    p->SetPosition(x, 300);
    return p;
  }

  void BuildScene() {
    // A prop joins the front of the cast: the face, made after the body,
    // runs before the body's script in every pass.
    body = MakeProp(kBodyView, 100);
    body->Show();
    face = MakeProp(kFaceView, 200);
    face->Show();
    // The body's script plays the face: its first cel at once, a pair that
    // repeats the cel shown, then the rest cel; two seconds between tracks.
    bodyScript =
        new TrackScript(face, SyncEntry(0, {{1, 20}, {1, 15}, {2, 10}, {2, 5}, {3, 30}}), 120);
    body->SetScript(bodyScript);
    // A hidden prop runs a long track of its own, twice.
    std::vector<std::pair<uint16_t, uint16_t>> blinks;
    for (int32_t i = 0; i < 40; ++i) blinks.emplace_back(static_cast<uint16_t>(1 + i % 4), 5);
    hidden = MakeProp(kBodyView, 400);
    hiddenScript = new TrackScript(hidden, SyncEntry(0, blinks), 150);
    hidden->SetScript(hiddenScript);
  }

  Look Looks() const {
    return {face->GetCel(), bodyScript->GetState(), bodyScript->tracks, hiddenScript->tracks};
  }

  // Runs to kEnd; every change of the look, by tick.
  std::map<int32_t, Look> Run(uint64_t limit) {
    return RunRecording(kEnd, limit, [this] { return Looks(); });
  }

  kivProp* body = nullptr;
  kivProp* face = nullptr;
  kivProp* hidden = nullptr;
  TrackScript* bodyScript = nullptr;
  TrackScript* hiddenScript = nullptr;
};

TEST(IdleHandoverTest, AQuietSceneWakesOnlyForWhatItShows) {
  std::map<int32_t, Look> idle, everyTick;
  int32_t idlePasses = 0;
  {
    Scene scene;
    scene.BuildScene();
    idle = scene.Run(UINT64_MAX);
    idlePasses = scene.passes;
    // The first pass draws the scene; what shows nothing new after it is
    // the hidden prop's work: each of its tracks starting (its script's
    // wait running out) and ending.
    const int32_t hiddenTracks = std::get<3>(scene.Looks());
    ASSERT_GE(hiddenTracks, 2);
    EXPECT_LE(scene.unseen, 1 + 2 * hiddenTracks) << scene.passes << " passes";
    ASSERT_GE(std::get<2>(scene.Looks()), 3);
  }
  {
    Scene scene;
    scene.BuildScene();
    everyTick = scene.Run(0);
    EXPECT_GT(scene.passes, idlePasses * 10);
  }
  EXPECT_EQ(idle, everyTick);
  // A track shows its first cel in the pass that queues it, and its end
  // (the rest cel) comes in the pass its script waits on from.
  Look last{};
  int32_t starts = 0, ends = 0;
  for (const auto& [tick, look] : everyTick) {
    if (std::get<2>(look) != std::get<2>(last)) {
      ++starts;
      EXPECT_EQ(std::get<0>(look), 1) << "tick " << tick;
    }
    // (Waiting, the script stands one before its next state: -1.)
    if (std::get<1>(look) == -1 && std::get<1>(last) == 0) {
      ++ends;
      EXPECT_EQ(std::get<0>(look), 0) << "tick " << tick;
    }
    last = look;
  }
  EXPECT_GE(starts, 3);
  EXPECT_GE(ends, 3);
}

}  // namespace
