// The lip-sync cycle: cel traces on the virtual clock, rest cels, entries
// without pairs, sounds, stopping, and the SYNC tracks it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Timer.h"
#include "engine/VSound.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "tests/engine/sound_test_world.h"

namespace {

struct SyncEntry {
  uint16_t sound = 65535;
  uint16_t rest = 0;
  std::vector<std::pair<uint16_t, uint16_t>> pairs;  // cel, ticks
};

std::string Sync(const std::vector<SyncEntry>& entries, int32_t count = -1) {
  resbytes::Bytes b;
  b.U16(count >= 0 ? static_cast<uint32_t>(count) : static_cast<uint32_t>(entries.size()));
  for (const SyncEntry& e : entries) {
    b.U16(e.sound).U16(e.rest).U16(static_cast<uint32_t>(e.pairs.size()));
    for (auto [cel, ticks] : e.pairs) b.U16(cel).U16(ticks);
  }
  return b.out;
}

class LipSync : public soundtest::SoundWorld {
 protected:
  void SetUp() override {
    SoundWorld::SetUp();
    AddTone(6000, 22050);
    prop = new kivProp();
    prop->SetCel(9);
  }
  void TearDown() override {
    delete prop;
    StopDebugCapture();
    SoundWorld::TearDown();
  }
  // A new cycle on the prop, caller `script`, sounds through `voice`.
  kivRailCycle* Attach() {
    auto* cycle = new kivRailCycle(&script);
    prop->SetCycle(cycle);
    cycle->SetSound(&voice);
    return cycle;
  }
  // Moves the clock to the next live tick.
  void NextTick() {
    uint32_t t = EngineTicks();
    while (EngineTicks() == t) Backend().AdvanceClock(1);
  }
  // The prop's frame at every live tick until the cycle has gone: the cel
  // after each frame, with the tick it ran at (relative to the first).
  std::vector<std::pair<int32_t, int32_t>> Trace(int32_t maxTicks = 200) {
    std::vector<std::pair<int32_t, int32_t>> cels;
    int32_t first = Ticks();
    for (int32_t i = 0; i < maxTicks && prop->GetCycle(); ++i) {
      prop->DoFrame();
      cels.emplace_back(Ticks() - first, prop->GetCel());
      NextTick();
    }
    return cels;
  }
  // Runs of equal cels: (cel, ticks shown).
  static std::vector<std::pair<int32_t, int32_t>> RunsOf(
      const std::vector<std::pair<int32_t, int32_t>>& trace) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (auto [tick, cel] : trace) {
      if (!runs.empty() && runs.back().first == cel)
        ++runs.back().second;
      else
        runs.emplace_back(cel, 1);
    }
    return runs;
  }
  void Queue(kivRailCycle* cycle, std::string& track, int32_t index = 0) {
    size_t offset = 0;
    ASSERT_TRUE(SyncEntryOffset(reinterpret_cast<const uint8_t*>(track.data()), track.size(), index,
                                offset));
    cycle->QueueSync(reinterpret_cast<uint8_t*>(&track[offset]), track.size() - offset);
  }

  kivProp* prop = nullptr;
  kivScript script;
  kivSound voice;
};

using Runs = std::vector<std::pair<int32_t, int32_t>>;  // (cel, ticks shown)

TEST_F(LipSync, PairsShowForTheirTicksThenTheRestCel) {
  RunFor(200);
  std::string track = Sync({{6000, 0, {{3, 10}, {5, 20}}}});
  kivRailCycle* cycle = Attach();
  Queue(cycle, track);
  EXPECT_EQ(RunsOf(Trace()), (Runs{{3, 10}, {5, 20}, {0, 1}}));
  EXPECT_EQ(prop->GetCycle(), nullptr);  // ended and deleted
  EXPECT_NE(script.GetDeadline(), 0);    // the caller was woken
}

TEST_F(LipSync, EntriesPlayOneAfterAnother) {
  RunFor(200);
  std::string track = Sync({{65535, 7, {{1, 3}}}, {65535, 65535, {{2, 2}}}, {65535, 4, {{6, 1}}}});
  kivRailCycle* cycle = Attach();
  for (int32_t i = 0; i < 3; ++i) Queue(cycle, track, i);
  // The next entry starts in the frame the previous one ends, so each rest
  // cel shows only between frames; the second keeps the first's rest cel.
  EXPECT_EQ(RunsOf(Trace()), (Runs{{1, 3}, {2, 2}, {6, 1}, {4, 1}}));
}

TEST_F(LipSync, TheRestCelStaysWhenAnEntryKeepsIt) {
  RunFor(200);
  std::string first = Sync({{65535, 65535, {{2, 2}}}});  // first entry: rest 0
  kivRailCycle* cycle = Attach();
  Queue(cycle, first);
  EXPECT_EQ(RunsOf(Trace()), (Runs{{2, 2}, {0, 1}}));
}

TEST_F(LipSync, AnEntryWithoutPairsShowsCel0ForOneTickAndPlaysNothing) {
  RunFor(200);
  std::string track = Sync({{6000, 8, {}}});
  kivRailCycle* cycle = Attach();
  Queue(cycle, track);
  EXPECT_EQ(RunsOf(Trace()), (Runs{{0, 1}, {8, 1}}));
  EXPECT_EQ(voice.GetPlayId(), 0);
  EXPECT_EQ(Player().BusyChannels(), 0);
}

TEST_F(LipSync, SlowFramesSkipPairs) {
  RunFor(200);
  std::string track = Sync({{65535, 0, {{3, 10}, {5, 20}}}, {65535, 6, {{4, 50}}}});
  kivRailCycle* cycle = Attach();
  Queue(cycle, track, 0);
  Queue(cycle, track, 1);
  prop->DoFrame();
  EXPECT_EQ(prop->GetCel(), 3);
  Backend().AdvanceClock(45 * 1000 / 60);  // 45 ticks: past the whole first entry
  prop->DoFrame();
  EXPECT_EQ(prop->GetCel(), 4);
  EXPECT_EQ(cycle->GetQueued(), 1);
}

TEST_F(LipSync, EachEntryPlaysItsSound) {
  RunFor(200);
  voice.SetPan(54612);
  std::string track = Sync({{6000, 0, {{1, 5}}}, {40000, 0, {{1, 5}}}});
  kivRailCycle* cycle = Attach();
  Queue(cycle, track, 0);
  Queue(cycle, track, 1);
  prop->DoFrame();
  EXPECT_NE(voice.GetPlayId(), 0);
  ASSERT_NE(Player().GetChannelSound(0), nullptr);
  EXPECT_EQ(Player().GetChannelSound(0)->pan, 54612);
  for (int i = 0; i < 6; ++i) {
    NextTick();
    prop->DoFrame();
  }
  // Numbers from 32768 on are unsigned, not negative.
  EXPECT_EQ(voice.GetNumber(), 40000);
}

TEST_F(LipSync, StopEndsAtOnce) {
  RunFor(200);
  std::string track = Sync({{6000, 2, {{1, 100}}}, {65535, 3, {{1, 100}}}});
  kivRailCycle* cycle = Attach();
  Queue(cycle, track, 0);
  Queue(cycle, track, 1);
  prop->DoFrame();
  ASSERT_EQ(Player().BusyChannels(), 1);
  cycle->Stop();
  EXPECT_EQ(Player().BusyChannels(), 0);
  EXPECT_EQ(voice.GetPlayId(), 0);
  EXPECT_EQ(prop->GetCel(), 2);
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_NE(script.GetDeadline(), 0);
}

TEST_F(LipSync, AnIdleCycleIgnoresStopAndEndsAtItsFirstFrame) {
  kivRailCycle* cycle = Attach();
  cycle->Stop();
  EXPECT_EQ(prop->GetCycle(), cycle);
  prop->DoFrame();
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(prop->GetCel(), 9);
}

TEST_F(LipSync, LoadSyncTracesAndQueuesOneEntry) {
  AddSync(5000, Sync({{6000, 0, {{1, 1}}}, {6000, 0, {{2, 1}}}, {65535, 0, {{3, 4}, {4, 4}}}}));
  StartDebugCapture();
  kivRailCycle* cycle = Attach();
  cycle->LoadSync(5000, 2);
  cycle->LoadSync(5000, 3);  // no such entry
  cycle->LoadSync(5000, -1);
  cycle->LoadSync(5099, 0);  // no such track
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_EQ(lines, (std::vector<std::string>{"Loading sync 5002\n", "Loading sync 5003\n",
                                             "Loading sync 4999\n", "Loading sync 5099\n"}));
  EXPECT_EQ(cycle->GetQueued(), 1);
  RunFor(200);
  EXPECT_EQ(RunsOf(Trace()), (Runs{{3, 4}, {4, 4}, {0, 1}}));
}

TEST_F(LipSync, BadSoundNumbersAreTracedOncePerTrack) {
  AddSync(5010, Sync({{500, 0, {{1, 2}}}}));
  StartDebugCapture();
  kivRailCycle* cycle = Attach();
  cycle->LoadSync(5010, 0);
  cycle->LoadSync(5010, 0);
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bad Sound 500***\n"), 1);
  RunFor(200);
  Trace();
  EXPECT_EQ(voice.GetPlayId(), 0);  // played silently
}

TEST_F(LipSync, TheRingHoldsTenEntries) {
  std::string track = Sync({{65535, 0, {{1, 1}}}});
  kivRailCycle* cycle = Attach();
  for (int32_t i = 0; i < 12; ++i) Queue(cycle, track);
  EXPECT_EQ(cycle->GetQueued(), 10);
  RunFor(200);
  EXPECT_EQ(RunsOf(Trace()).size(), 2u);  // cel 1 throughout, then the rest cel
}

TEST_F(LipSync, RandomEntriesAndCounts) {
  AddSync(5020, Sync({{65535, 0, {{1, 1}}}, {65535, 0, {{2, 1}}}, {65535, 0, {{3, 1}}}}));
  // A count larger than the entries held: only the whole ones count.
  AddSync(5021, Sync({{65535, 0, {{1, 1}}}, {65535, 0, {{2, 1}, {3, 1}}}}, 9).substr(0, 22));
  AddSync(5022, "\x01");
  kivRailCycle loose;  // attached to nothing: the application's resources
  EXPECT_EQ(loose.GetSyncCount(5020), 3);
  EXPECT_EQ(loose.GetSyncCount(5021), 1);
  EXPECT_EQ(loose.GetSyncCount(5022), 0);
  EXPECT_EQ(loose.GetSyncCount(5029), 0);
  app->random->Seed(7);
  std::vector<int32_t> seen(4, 0);
  for (int i = 0; i < 60; ++i) {
    kivRailCycle* cycle = Attach();
    cycle->LoadRandomSync(5020);
    ASSERT_EQ(cycle->GetQueued(), 1);
    prop->DoFrame();
    ++seen[static_cast<size_t>(prop->GetCel())];
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
  kivRailCycle* cycle = Attach();
  cycle->LoadRandomSync(5022);
  cycle->LoadRandomSync(5029);
  EXPECT_EQ(cycle->GetQueued(), 0);
}

TEST_F(LipSync, EntriesThatDoNotFitTheirTrackAreRefused) {
  std::string track = Sync({{65535, 0, {{1, 1}, {2, 2}}}});
  kivRailCycle* cycle = Attach();
  cycle->QueueSync(reinterpret_cast<uint8_t*>(&track[2]), track.size() - 3);
  cycle->QueueSync(nullptr, 100);
  EXPECT_EQ(cycle->GetQueued(), 0);
}

}  // namespace
