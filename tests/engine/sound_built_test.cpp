// The sounds the resource builder made, read back through the engine: every
// effect and song the engine and shell play exists in the form the player
// expects, and the lip-sync test track plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Sound.h"
#include "engine/SoundC.h"
#include "engine/Timer.h"
#include "engine/VSound.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSong.h"
#include "engine/kivSound.h"
#include "tests/engine/sound_test_world.h"
#include "tests/support/EngineApp.h"

namespace {

// Loads the effects, songs and lip-sync track from two built archives through the engine's own
// resource calls and checks their format, length and level. Effects are examined sample by sample
// through Get and Sample, songs as a stream and as a whole resource. The last two tests let the
// engine play: one measures captured audio, the other steps a prop tick by tick and compares its
// cels with a fixed list.
class BuiltSounds : public soundtest::SoundWorld {
 protected:
  void PrepareDisc() override {
    for (const char* name : {"VARDEK.PRF", "Optional.prf"})
      enginetest::PlaceBuiltArchive(folders, name);
  }
  VSound* Get(int32_t number) {
    // Null means either that nothing came back or that the resource is not a VSound, so a caller
    // must check before using it.
    return dynamic_cast<VSound*>(Resources().Get(kResourceWave, number));
  }
  // Reads one little-endian 16-bit sample, so it fits 16-bit mono data only. Bytes 0x00 0x80 give
  // 0x8000, which is -32768.
  static int16_t Sample(VSound* s, int32_t i) {
    const auto* at = static_cast<const uint8_t*>(s->GetData()) + 2 * i;
    return static_cast<int16_t>(at[0] | (at[1] << 8));
  }
};

TEST_F(BuiltSounds, EveryEffectIsAShortSixteenBitSound) {
  struct Case {
    int32_t number;
    bool compressed, loops;
  };
  for (const Case& c :
       {Case{3057, false, false}, Case{3065, true, true}, Case{3067, false, false},
        Case{3071, false, false}, Case{3507, true, true}, Case{3514, false, false},
        Case{3515, true, false}, Case{3517, true, false}, Case{3518, false, false}}) {
    VSound* s = Get(c.number);
    ASSERT_NE(s, nullptr) << c.number;
    ASSERT_NE(s->GetData(), nullptr) << c.number;
    EXPECT_EQ(dynamic_cast<SoundC*>(s) != nullptr, c.compressed) << c.number;
    EXPECT_EQ(s->GetFormat(), kSound16Mono) << c.number;
    EXPECT_EQ(s->GetRate(), 22050) << c.number;
    // 22050 / 20 is 1102 frames, so an effect lasts more than about 50 ms and at most 5 seconds.
    EXPECT_GT(s->GetFrames(), 22050 / 20) << c.number;
    EXPECT_LE(s->GetFrames(), 22050 * 5) << c.number;
    int peak = 0, step = 0;
    for (int32_t i = 0; i < s->GetFrames(); ++i) {
      peak = std::max(peak, std::abs(int{Sample(s, i)}));
      // The largest jump between neighbouring samples, kept as the yardstick for the loop seam
      // below. The first sample has no neighbour before it and is skipped.
      if (i > 0) step = std::max(step, std::abs(Sample(s, i) - Sample(s, i - 1)));
    }
    // Loud enough to hear, well short of clipping.
    EXPECT_GT(peak, 16000) << c.number;
    EXPECT_LT(peak, 25000) << c.number;
    if (c.loops) {
      // The loop point is no bigger a jump than the sound makes anyway.
      int seam = std::abs(Sample(s, s->GetFrames() - 1) - Sample(s, 0));
      EXPECT_LE(seam, step) << c.number;
    }
  }
}

TEST_F(BuiltSounds, EverySongStreamsAMinuteOfEightBitMono) {
  std::vector<int32_t> songs(std::begin(kRandomSongs), std::end(kRandomSongs));
  songs.push_back(4501);
  for (int32_t n : songs) {
    kivSong song(n);
    ASSERT_TRUE(song.HasStream()) << n;
    // One minute at 22,050 Hz is 1,323,000 frames; the whole resource read below holds two frames
    // more than the stream reports.
    EXPECT_EQ(song.GetStreamLength(), 22050 * 60) << n;
    VSound* whole = Get(n);
    EXPECT_EQ(whole->GetFormat(), kSound8Mono) << n;
    EXPECT_EQ(whole->GetRate(), 22050) << n;
    EXPECT_EQ(whole->GetFrames(), 22050 * 60 + 2) << n;
    whole->Release();
    Resources().Purge(0);
  }
}

TEST_F(BuiltSounds, TheMusicIsHeard) {
  Backend().SetAudioCapture(true);
  Player().PlayMusic(3503);
  RunFor(2000);
  const std::vector<int16_t>& audio = Backend().Audio();
  int64_t energy = 0;
  // Squares are summed in 64 bits because two loud samples could already overflow 32. The mean
  // must exceed 100 * 100, an RMS level above 100.
  for (int16_t v : audio) energy += int64_t{v} * v;
  ASSERT_FALSE(audio.empty());
  EXPECT_GT(energy / static_cast<int64_t>(audio.size()), 100 * 100);
}

TEST_F(BuiltSounds, TheTestTrackPlays) {
  kivRailCycle loose;
  EXPECT_EQ(loose.GetSyncCount(9990), 3);
  EXPECT_EQ(loose.GetSyncCount(9991), 1);
  RunFor(200);
  kivProp prop;
  kivScript caller;
  kivSound voice;
  auto* cycle = new kivRailCycle(&caller);
  prop.SetCycle(cycle);
  cycle->SetSound(&voice);
  for (int32_t i = 0; i < 3; ++i) cycle->LoadSync(9990, i);
  std::vector<int32_t> cels;
  // The prop loses its cycle when the last entry ends, which ends the loop; the limit of 100
  // frames stops a cycle that never finishes from hanging the test.
  while (prop.GetCycle() && cels.size() < 100) {
    prop.DoFrame();
    if (cels.empty()) {
      EXPECT_EQ(voice.GetNumber(), 3067);
    }
    cels.push_back(prop.GetCel());
    // Steps the clock by single units until the tick changes, so each DoFrame runs on a new tick
    // and the number of equal cels is their length in ticks.
    uint32_t t = EngineTicks();
    while (EngineTicks() == t) Backend().AdvanceClock(1);
  }
  std::vector<int32_t> expected(10, 3);
  expected.insert(expected.end(), 20, 5);
  expected.insert(expected.end(), 2, 2);
  expected.push_back(0);
  expected.push_back(4);
  EXPECT_EQ(cels, expected);
}

}  // namespace
