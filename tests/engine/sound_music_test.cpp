// Music: the song choice and the looping stream, heard through the
// headless backend's mix on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/Random.h"
#include "engine/kivSong.h"
#include "tests/engine/sound_test_world.h"

namespace {

// A song's data: a pattern that never repeats within a 64 KB buffer, so a
// misplaced byte anywhere shows.
std::string SongData(size_t length) {
  std::string d(length, '\0');
  for (size_t i = 0; i < length; ++i) d[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return d;
}

class SoundMusic : public soundtest::SoundWorld {
 protected:
  void TearDown() override {
    SetHooks(nullptr);
    StopDebugCapture();
    SoundWorld::TearDown();
  }
  void AddSong(int32_t number, const std::string& data) {
    AddWave(number, soundtest::Wave(22050, 8, 1, data));
  }
  // What the mixer makes of stream byte b at the music's volume (Q15 gain).
  static int16_t Expected(uint8_t b, int32_t gain) {
    return static_cast<int16_t>(((int32_t{b} * 256 - 32768) * gain) >> 15);
  }
};

TEST_F(SoundMusic, ARandomSongIsAlwaysOneOfTheEleven) {
  for (int32_t n : kRandomSongs) AddSong(n, SongData(3000));
  app->random->Seed(12345);
  std::set<int32_t> picked;
  for (int i = 0; i < 200; ++i) {
    Player().PlayMusic(-1);
    ASSERT_NE(Player().GetSong(), nullptr);
    int32_t n = Player().GetSong()->GetNumber();
    EXPECT_NE(std::find(std::begin(kRandomSongs), std::end(kRandomSongs), n),
              std::end(kRandomSongs))
        << n;
    picked.insert(n);
  }
  EXPECT_EQ(picked.size(), 11u);
}

// The stream repeats the song without a gap or a misplaced byte, for a song
// longer than the eight buffers (refilled as they finish) and for one that
// fits in a part of one. The stream plays the file from byte 44 and leaves
// its last 2 bytes out.
TEST_F(SoundMusic, TheSongLoopsSeamlessly) {
  for (size_t length : {size_t{1000}, size_t{600000}}) {
    std::string data = SongData(length);
    AddSong(3508, data);
    size_t played = length - 2;
    StartDebugCapture();
    Backend().ClearAudio();
    Backend().SetAudioCapture(true);
    Player().PlayMusic(3508);
    ASSERT_NE(Player().GetSong(), nullptr);
    // Past the end twice (27 s for the long song).
    RunFor(length > 100000 ? 57000 : 2000);
    Backend().SetAudioCapture(false);
    const std::vector<int16_t>& audio = Backend().Audio();
    size_t frames = audio.size() / 2;
    ASSERT_GT(frames, 2 * played);
    int32_t gain = 0x2FFF;  // characters speak: the music plays softly
    size_t wrong = 0;
    for (size_t k = plat::Mixer::kFadeFrames; k < frames; ++k) {
      int16_t want = Expected(static_cast<uint8_t>(data[k % played]), gain);
      if (audio[2 * k] != want || audio[2 * k + 1] != want) ++wrong;
    }
    EXPECT_EQ(wrong, 0u) << length;
    std::vector<std::string> lines = StopDebugCapture();
    EXPECT_GE(std::count(lines.begin(), lines.end(), "Starting next song loop.\n"), 2) << length;
    Player().StopMusic();
  }
}

class SilentCharacters : public EngineHooks {
 public:
  bool CharacterSpeechOn() override { return false; }
};

TEST_F(SoundMusic, WithoutSpeechTheMusicIsLouder) {
  SilentCharacters hooks;
  SetHooks(&hooks);
  std::string data = SongData(4000);
  AddSong(3509, data);
  Backend().SetAudioCapture(true);
  Player().PlayMusic(3509);
  Backend().AdvanceClock(100);
  const std::vector<int16_t>& audio = Backend().Audio();
  ASSERT_GT(audio.size(), 400u);
  EXPECT_EQ(audio[2 * 200], Expected(static_cast<uint8_t>(data[200]), 0x6FFF));
}

TEST_F(SoundMusic, StoppingAndReplacingTheSong) {
  AddSong(3510, SongData(200000));
  AddSong(3511, SongData(200000));
  Player().PlayMusic(3510);
  RunFor(4000);  // a buffer done, refilled
  Player().PlayMusic(3511);
  ASSERT_NE(Player().GetSong(), nullptr);
  EXPECT_EQ(Player().GetSong()->GetNumber(), 3511);
  EXPECT_EQ(Backend().GetMixer().StreamQueuedBuffers(), 8);
  // A buffer-done notice of the old stream names a buffer that is queued
  // again already: nothing is overwritten or queued twice.
  Player().RefillMusicBuffer(3);
  EXPECT_EQ(Backend().GetMixer().StreamQueuedBuffers(), 8);
  Player().RefillMusicBuffer(8);
  Player().RefillMusicBuffer(-1);
  Player().PlayMusic(0);
  EXPECT_EQ(Player().GetSong(), nullptr);
  EXPECT_FALSE(Backend().GetMixer().StreamAcquired());
  Player().RefillMusicBuffer(0);  // after the music: nothing
}

TEST_F(SoundMusic, ASongThatCannotStreamPlaysNothing) {
  AddWave(3512, std::string(30, 'x'));  // shorter than the header
  Player().PlayMusic(3512);
  EXPECT_EQ(Player().GetSong(), nullptr);
  Player().PlayMusic(3999);  // found nowhere
  EXPECT_EQ(Player().GetSong(), nullptr);
  Player().StartMusicStream(nullptr);
  EXPECT_FALSE(Backend().GetMixer().StreamAcquired());
}

}  // namespace
