// Sound resources: WAVE files, compressed sounds, the 8-bit conversion and
// songs, read as the resource manager hands them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Sound.h"
#include "engine/SoundC.h"
#include "engine/VSound.h"
#include "engine/kivSong.h"
#include "tests/engine/sound_test_world.h"

namespace {

using soundtest::Compressed;
using soundtest::Samples16;
using soundtest::Wave;

class SoundResources : public soundtest::SoundWorld {
 protected:
  void TearDown() override {
    StopDebugCapture();
    SoundWorld::TearDown();
  }
  // Gives null if the resource is not a VSound. Each call adds a use, which matters only to tests
  // that count uses.
  VSound* Get(int32_t number) {
    return dynamic_cast<VSound*>(Resources().Get(kResourceWave, number));
  }
  // Copies the samples out, and gives an empty vector for a sound whose data pointer is null, as
  // with damaged waves.
  std::vector<uint8_t> Bytes(VSound* s) {
    const auto* at = static_cast<const uint8_t*>(s->GetData());
    return at ? std::vector<uint8_t>(at, at + s->GetSampleBytes()) : std::vector<uint8_t>{};
  }
};

// Starts from a fresh state on each call and carries it from code to code, since every sample
// depends on the predictor and step index left by the one before.
std::vector<int16_t> Decode(const std::vector<uint8_t>& codes) {
  ImaAdpcmState state;
  std::vector<int16_t> out;
  for (uint8_t c : codes) out.push_back(DecodeImaAdpcmCode(state, c));
  return out;
}

// In the third case 15 is 7 with the sign bit, giving -11 and index 8 (step 16). Code 0 then adds
// 16 / 8 = 2, giving -9, and lowers the index to 7 (step 14). Code 4 adds 14 + 1, giving 6. In the
// last case a step of 7 adds 7 / 8 = 0, so the samples stay at 0 with either sign.
TEST(SoundAdpcm, KnownCodeSequences) {
  struct Case {
    std::vector<uint8_t> codes;
    std::vector<int16_t> samples;
  };
  // Worked by hand from the step table: 7 from the start gives step 7 ->
  // 11 and index 8 (step 16); 7 again adds 2 + 16 + 8 + 4.
  for (const Case& c : {Case{{7, 7}, {11, 41}}, Case{{7, 7, 7}, {11, 41, 104}},
                        Case{{15, 0, 4}, {-11, -9, 6}}, Case{{0, 0, 8}, {0, 0, 0}}}) {
    EXPECT_EQ(Decode(c.codes), c.samples);
  }
}

// The state runs on through all three loops, so the second starts from the top limit. Code 7
// raises the index by 8 and reaches 88 in 11 codes; code 0 lowers it by 1, so 200 codes are more
// than enough to come back to 0. The lower limit is -32767, not -32768.
TEST(SoundAdpcm, ThePredictorAndStepIndexStayInRange) {
  ImaAdpcmState state;
  for (int i = 0; i < 200; ++i) DecodeImaAdpcmCode(state, 7);
  EXPECT_EQ(state.predictor, 32767);
  EXPECT_EQ(state.stepIndex, 88);
  for (int i = 0; i < 200; ++i) DecodeImaAdpcmCode(state, 15);
  EXPECT_EQ(state.predictor, -32767);
  for (int i = 0; i < 200; ++i) DecodeImaAdpcmCode(state, 0);
  EXPECT_EQ(state.stepIndex, 0);
}

TEST_F(SoundResources, CompressedSoundDecodesToOneSecondAt22050) {
  // Codes 7, 7 in the first byte (low nibble first), silence-ish after.
  std::string codes(22050 / 2, '\0');
  codes[0] = 0x77;
  // The length is that of the decoded samples in bytes: 44100 bytes are 22050 samples of 16 bits,
  // from 11025 bytes with two codes each.
  AddCompressed(5100, Compressed(44100, codes));
  VSound* s = Get(5100);
  ASSERT_NE(dynamic_cast<SoundC*>(s), nullptr);
  // A compressed sound reports the wave type, so callers fetch both kinds in the same way.
  EXPECT_EQ(s->GetType(), kResourceWave);
  EXPECT_EQ(s->GetFormat(), kSound16Mono);
  EXPECT_EQ(s->GetRate(), 22050);
  EXPECT_EQ(s->GetFrames(), 22050);
  std::vector<uint8_t> bytes = Bytes(s);
  // Joins two bytes into a sample, low byte first; 11 and 41 are the values worked out for the
  // codes 7, 7.
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 11);
  EXPECT_EQ(bytes[2] | (bytes[3] << 8), 41);
}

TEST_F(SoundResources, ANumberWithOnlyAWaveIsASound) {
  AddWave(5101, Wave(22050, 8, 1, std::string(100, '\x80')));
  VSound* s = Get(5101);
  EXPECT_NE(dynamic_cast<Sound*>(s), nullptr);
  EXPECT_EQ(s->GetFrames(), 100);
}

TEST_F(SoundResources, DamagedCompressedSoundsFallBackToTheWave) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Both forms are stored under one number, and the 10 frames tell that the wave was used. A
  // length of 1000 bytes means 500 samples and needs 250 bytes of codes, one more than given; a
  // length of 1 byte does not make up a single 16-bit sample.
  for (const Case& c : {Case{"header cut short", std::string(31, '\0')},
                        Case{"length beyond the codes", Compressed(1000, std::string(249, 'x'))},
                        Case{"huge length", Compressed(0xFFFFFFFF, std::string(64, 'x'))},
                        Case{"no samples", Compressed(1, std::string(4, 'x'))}}) {
    // Gives each case a number of its own, so that no case can be handed a sound cached by an
    // earlier one.
    static int32_t number = 5200;
    ++number;
    AddCompressed(number, c.bytes);
    AddWave(number, Wave(22050, 8, 1, std::string(10, '\x90')));
    VSound* s = Get(number);
    EXPECT_NE(dynamic_cast<Sound*>(s), nullptr) << c.what;
    EXPECT_EQ(s->GetFrames(), 10) << c.what;
  }
}

TEST_F(SoundResources, WaveFormatsGiveFormatAndFrames) {
  struct Case {
    uint32_t bits, channels;
    int32_t format, frames;
  };
  int32_t number = 5300;
  // Frames are the 120 data bytes divided by the bytes per frame: 16 bits in stereo take 4, which
  // gives 30. The size stays 120 in each case.
  for (const Case& c : {Case{8, 1, kSound8Mono, 120}, Case{8, 2, kSound8Stereo, 60},
                        Case{16, 1, kSound16Mono, 60}, Case{16, 2, kSound16Stereo, 30}}) {
    AddWave(++number, Wave(22050, c.bits, c.channels, std::string(120, '\x10')));
    VSound* s = Get(number);
    EXPECT_EQ(s->GetFormat(), c.format) << c.bits << "/" << c.channels;
    EXPECT_EQ(s->GetFrames(), c.frames) << c.bits << "/" << c.channels;
    EXPECT_EQ(s->GetSize(), 120);
  }
}

TEST_F(SoundResources, RatesSnapToThePlayableOnes) {
  struct Case {
    uint32_t file;
    int32_t plays;
  };
  int32_t number = 5400;
  // A rate goes down to the nearest of 11025, 22050 and 44100, even when it misses the next one by
  // 1 Hz: 22049 plays at 11025. Only rates below 11025 go up.
  for (const Case& c : {Case{16000, 11025}, Case{32000, 22050}, Case{48000, 44100},
                        Case{11025, 11025}, Case{22050, 22050}, Case{44100, 44100},
                        Case{8000, 11025}, Case{22049, 11025}, Case{44099, 22050},
                        // Only the low 16 bits count: 96,000 reads as 30,464.
                        Case{96000, 22050}}) {
    AddWave(++number, Wave(c.file, 8, 1, std::string(16, '\x80')));
    EXPECT_EQ(Get(number)->GetRate(), c.plays) << c.file;
  }
}

TEST_F(SoundResources, DamagedWavesHaveNoSamples) {
  std::string good = Wave(22050, 16, 1, std::string(64, '\x01'));
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string longData = good;
  // Byte 40 is the low byte of the data size, so the chunk claims more than the 64 bytes that
  // follow it.
  longData[40] = static_cast<char>(0xFF);  // data size 255 + 64 * 256 + ...
  std::string shortFormat = good;
  shortFormat[16] = 12;  // "fmt " of 12 bytes
  std::string hugeChunk = good;
  // Byte 19 is the top byte of the format chunk's size, which becomes about 2 GB; adding it to an
  // offset must not wrap round to a place inside the file.
  hugeChunk[19] = static_cast<char>(0x7F);
  std::vector<Case> cases = {
      {"not RIFF", "RIFX" + good.substr(4)},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
      {"cut inside the header", good.substr(0, 10)},
      {"data chunk past the end", longData},
      {"format chunk too short", shortFormat},
      {"chunk size past the end", hugeChunk},
      {"no data chunk", good.substr(0, 36)},
      {"24-bit samples", Wave(22050, 24, 1, std::string(60, 'x'))},
      {"three channels", Wave(22050, 8, 3, std::string(60, 'x'))},
      {"not PCM", Wave(22050, 16, 1, std::string(60, 'x'), 2)},
      {"empty data", Wave(22050, 16, 1, "")},
  };
  int32_t number = 5500;
  for (const Case& c : cases) {
    AddWave(++number, c.bytes);
    VSound* s = Get(number);
    // A damaged wave still gives an object, with null data and 0 frames. Users have to check for
    // samples; a pointer that is not null proves nothing.
    ASSERT_NE(s, nullptr) << c.what;
    EXPECT_EQ(s->GetData(), nullptr) << c.what;
    EXPECT_EQ(s->GetFrames(), 0) << c.what;
  }
}

TEST_F(SoundResources, ChunksBeforeAndBetweenAreSkipped) {
  resbytes::Bytes b;
  b.Raw("RIFF").U32(0).Raw("WAVE");       // a RIFF size that lies is tolerated
  b.Raw("LIST").U32(3).Raw("abc").U8(0);  // odd size: one pad byte
  // A format chunk of 18 bytes: the usual 16 and a 16-bit extra size of 0. The reader has to go on
  // by the stated size, or it would look for the next chunk 2 bytes early.
  b.Raw("fmt ").U32(18).U16(1).U16(1).U32(11025).U32(11025).U16(1).U16(8).U16(0);
  b.Raw("fact").U32(4).U32(7);
  // Five samples and a pad byte, which must not turn up as a sixth sample.
  b.Raw("data").U32(5).Raw("\x81\x82\x83\x84\x85").U8(0);
  AddWave(5600, b.out);
  VSound* s = Get(5600);
  EXPECT_EQ(s->GetRate(), 11025);
  EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{0x81, 0x82, 0x83, 0x84, 0x85}));
}

TEST_F(SoundResources, AnEightBitDeviceGetsEightBitSamples) {
  // Set before the first fetch, because the conversion takes place while a sound is loaded.
  Startup().waveDeviceBits = 8;
  StartDebugCapture();
  AddWave(5700, Wave(22050, 16, 2, Samples16({0, -32768, 32767, 256, -1, 0x1234})));
  VSound* s = Get(5700);
  EXPECT_EQ(s->GetFormat(), kSound8Stereo);
  EXPECT_EQ(s->GetFrames(), 3);
  // Each sample keeps its high byte, moved up by 128: 256 gives 1 + 128 = 129. The shift rounds
  // down, so -1 gives -1 + 128 = 127, where a division that drops the fraction would give 128.
  EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{128, 0, 255, 129, 127, 0x92}));
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Converting 16bit sound to 8bit.\n"), 1);
  // Compressed sounds too; 8-bit files stay as they are.
  AddCompressed(5701, Compressed(4, "\x77"));
  EXPECT_EQ(Get(5701)->GetFormat(), kSound8Mono);
  // The decoded samples 11 and 41 both have a high byte of 0, so both become the midpoint, 128.
  EXPECT_EQ(Bytes(Get(5701)), (std::vector<uint8_t>{128, 128}));
  AddWave(5702, Wave(22050, 8, 1, "\x10\x20"));
  EXPECT_EQ(Bytes(Get(5702)), (std::vector<uint8_t>{0x10, 0x20}));
}

TEST_F(SoundResources, ReleaseGivesTheUseBack) {
  AddTone(5800, 10);
  VSound* s = Get(5800);
  EXPECT_EQ(Get(5800), s);
  EXPECT_EQ(Resources().UseCount(s), 2);
  s->Release();
  s->Release();
  EXPECT_EQ(Resources().UseCount(s), 0);
}

TEST_F(SoundResources, SongsStreamPastTheHeader) {
  std::string song = Wave(22050, 8, 1, std::string(1000, '\x70'));
  AddWave(3503, song);
  kivSong s(3503);
  ASSERT_TRUE(s.HasStream());
  EXPECT_EQ(s.GetStreamOffset(), 44);
  // The header's 44 bytes and the last 2 of the file are left out: 1044 - 46 = 998.
  EXPECT_EQ(s.GetStreamLength(), static_cast<int32_t>(song.size()) - 46);
  // Through the manager as type 7, too.
  auto* cached = dynamic_cast<kivSong*>(Resources().Get(kResourceSong, 3503));
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->GetStreamLength(), 998);
}

TEST_F(SoundResources, SongsTooShortForAHeaderStreamNothing) {
  // 46 is the edge: without the header and the last 2 bytes, nothing is left to stream. Shorter
  // files must give 0 as well, not a negative length.
  for (int32_t length : {0, 20, 46}) {
    AddWave(3504, std::string(static_cast<size_t>(length), 'x'));
    kivSong s(3504);
    EXPECT_FALSE(s.HasStream()) << length;
    EXPECT_EQ(s.GetStreamLength(), 0) << length;
  }
  kivSong missing(3999);
  EXPECT_FALSE(missing.HasStream());
}

}  // namespace
