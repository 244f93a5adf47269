// The mixer on its own: what it renders for samples at each rate, gains,
// loops, the fades at start and stop, positions, notices and the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Mixer.h"

namespace {

using plat::Mixer;
using plat::MixerError;
using plat::MixerNotice;
using plat::SampleRequest;

// Drives plat::Mixer directly, with no engine around it, and checks the samples, positions and
// notices it produces. Most tests make PCM bytes, wrap them in a request, start them on a mixer
// prepared by Ready and pull interleaved stereo out with Render. Mixer time moves only when a test
// calls Render or Advance, so results are exact to the frame. Requests point into byte vectors
// owned by the test, which must outlive the playing voice.
constexpr double kPi = 3.14159265358979323846;

// Writes each sample low byte first. The cast to unsigned keeps the shift free of sign bits: -2 is
// 0xFFFE and becomes FE FF.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& values) {
  std::vector<uint8_t> out;
  for (int16_t v : values) {
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
  }
  return out;
}

// The amplitude must stay within 32767, or the cast to 16 bits would not keep the value.
std::vector<int16_t> Sine(uint32_t rate, double hz, double seconds, double amplitude) {
  std::vector<int16_t> v(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * hz * i / rate)));
  return v;
}

// The request borrows the bytes without copying them, so the vector must not be resized or
// destroyed while the sample plays. Volume, pan and loops keep their defaults, which play once at
// full level on both sides.
SampleRequest Request16(const std::vector<uint8_t>& bytes, uint32_t rate) {
  SampleRequest r;
  r.data = bytes.data();
  r.bytes = static_cast<uint32_t>(bytes.size());
  r.rate = rate;
  r.bits = 16;
  r.channels = 1;
  return r;
}

// A mixer with its driver started and held.
Mixer& Ready(Mixer& m) {
  // Both steps are needed before StartSample: without the first it reports DriverNotReady, without
  // the second NotAcquired.
  plat::DriverRecord record;
  EXPECT_EQ(m.InitDriver(plat::kDriverWave, record), MixerError::None);
  EXPECT_EQ(m.AcquireDriver(), MixerError::None);
  return m;
}

// Output is stereo, left then right, so the buffer holds two values per frame and frame i starts
// at index 2 * i.
std::vector<int16_t> Render(Mixer& m, size_t frames) {
  std::vector<int16_t> out(frames * 2);
  m.Render(out.data(), frames);
  return out;
}

std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
  std::vector<int16_t> out;
  for (size_t i = 0; i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

TEST(SoundMixer, EqualRatesPassSamplesThroughAfterTheFadeIn) {
  Mixer m(22050);
  Ready(m);
  std::vector<int16_t> values = Sine(22050, 441, 0.1, 20000);
  std::vector<uint8_t> bytes = Pcm16(values);
  ASSERT_NE(m.StartSample(Request16(bytes, 22050)), 0);
  std::vector<int16_t> out = Render(m, values.size());
  // The first kFadeFrames frames are scaled by the fade, so the exact comparison begins after
  // them.
  for (size_t i = Mixer::kFadeFrames; i < values.size(); ++i) {
    ASSERT_EQ(out[2 * i], values[i]) << i;
    ASSERT_EQ(out[2 * i + 1], values[i]) << i;
  }
}

TEST(SoundMixer, StartsFadeInFromSilence) {
  Mixer m(22050);
  Ready(m);
  // A constant level makes any change in the output the work of the fade alone.
  std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(1000, 20000));
  m.StartSample(Request16(bytes, 22050));
  std::vector<int16_t> out = Left(Render(m, 100));
  int previous = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_GE(out[i], previous) << i;
    // A straight ramp rises by at most 20000 / kFadeFrames a frame; a larger step would be heard
    // as a click.
    EXPECT_LE(out[i] - previous, 20000 / int{Mixer::kFadeFrames}) << i;
    previous = out[i];
  }
  // The full level must be reached within the 100 frames rendered.
  EXPECT_EQ(previous, 20000);
}

// A 1 kHz tone at each source rate comes out as 1 kHz at full level: the
// same number of rising zero crossings per second and the same peak.
TEST(SoundMixer, ResamplesEverySourceRateToTheOutput) {
  for (uint32_t output : {22050u, 44100u}) {
    for (uint32_t source : {11025u, 22050u, 44100u}) {
      Mixer m(output);
      Ready(m);
      std::vector<uint8_t> bytes = Pcm16(Sine(source, 1000, 0.5, 16000));
      ASSERT_NE(m.StartSample(Request16(bytes, source)), 0);
      std::vector<int16_t> out = Left(Render(m, output / 2));
      int crossings = 0, peak = 0;
      // Skips 0.1 s at both ends to keep the fade and the end of the sample out of the count. At
      // 22,050 Hz this covers frames 2205 to 8819, which is 6615 frames or 0.3 s.
      for (size_t i = output / 10; i < out.size() - output / 10; ++i) {
        if (out[i - 1] < 0 && out[i] >= 0) ++crossings;
        peak = std::max(peak, std::abs(int{out[i]}));
      }
      // 0.3 s of 1 kHz.
      EXPECT_NEAR(crossings, 300, 2) << source << " -> " << output;
      // The wider tolerance allows for resampled points that miss the crest of the wave.
      EXPECT_NEAR(peak, 16000, 1200) << source << " -> " << output;
    }
  }
}

TEST(SoundMixer, SamplesPlayForTheirLengthTimesTheirPasses) {
  struct Case {
    uint32_t rate;
    int32_t loops;
    size_t frames;  // output frames at 22,050 Hz until the end
  };
  // 0.1 s of each rate, once or with loops.
  for (const Case& c :
       {Case{22050, 0, 2206}, Case{22050, 2, 6616}, Case{11025, 0, 2204}, Case{44100, 1, 4410}}) {
    Mixer m(22050);
    Ready(m);
    std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(c.rate / 10, 1000));
    SampleRequest r = Request16(bytes, c.rate);
    r.loops = c.loops;
    uint16_t handle = m.StartSample(r);
    ASSERT_NE(handle, 0);
    // Stops two frames short of the expected end, then goes two past it, so the end is pinned down
    // from both sides.
    Render(m, c.frames - 2);
    EXPECT_TRUE(m.SampleActive(handle)) << c.rate << " loops " << c.loops;
    Render(m, 4);
    EXPECT_FALSE(m.SampleActive(handle)) << c.rate << " loops " << c.loops;
    MixerNotice notice;
    ASSERT_TRUE(m.TakeNotice(notice));
    EXPECT_EQ(notice.kind, MixerNotice::Kind::SampleDone);
    EXPECT_EQ(notice.id, handle);
  }
}

// An idle program sleeps until the mixer may next report something: the
// count may fall short of the true one (the sleeper asks again) but never
// beyond it, and not by much.
TEST(SoundMixer, FramesUntilNoticeNeverOvershootsTheNotice) {
  struct Case {
    uint32_t rate;
    int32_t loops;
  };
  for (const Case& c : {Case{22050, 0}, Case{22050, 2}, Case{11025, 0}, Case{44100, 1},
                        Case{8000, 0}}) {
    Mixer m(22050);
    Ready(m);
    std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(c.rate / 10, 1000));
    SampleRequest r = Request16(bytes, c.rate);
    r.loops = c.loops;
    ASSERT_NE(m.StartSample(r), 0);
    // Starts the count in the middle of the sample, so the answer has to allow for what has
    // already played.
    Render(m, 100);
    uint64_t told = 0, rendered = 0;
    for (int round = 0; round < 100 && !m.HasNotice(); ++round) {
      // Asks again after each sleep, as an idle program would, until the notice is there. The
      // limit of 100 rounds keeps a count that never gets there from looping for ever.
      uint64_t frames = m.FramesUntilNotice();
      ASSERT_NE(frames, Mixer::kNoNotice);
      if (round == 0) told = frames;
      Render(m, frames);
      rendered += frames;
      // Zero means the notice may come with the very next frame. Rendering one frame makes sure
      // the loop moves on.
      if (frames == 0) {
        Render(m, 1);
        ++rendered;
      } else {
        EXPECT_FALSE(m.HasNotice()) << c.rate << " loops " << c.loops;
      }
    }
    EXPECT_TRUE(m.HasNotice()) << c.rate;
    EXPECT_LE(told, rendered) << c.rate;
    // The first answer may fall short of the real wait by at most 16 frames.
    EXPECT_LE(rendered - told, 16u) << c.rate << " loops " << c.loops;
    // The notice is still waiting to be taken, but nothing is left playing, so there is no further
    // one to wait for.
    EXPECT_EQ(m.FramesUntilNotice(), Mixer::kNoNotice);
  }
  // An endless loop and a stream with nothing queued report nothing.
  Mixer m(22050);
  Ready(m);
  std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(100, 500));
  SampleRequest endless = Request16(bytes, 22050);
  endless.loops = -1;
  m.StartSample(endless);
  EXPECT_EQ(m.FramesUntilNotice(), Mixer::kNoNotice);
  plat::StreamRequest request;
  ASSERT_EQ(m.StreamAcquire(request), MixerError::None);
  ASSERT_EQ(m.StreamStart(), MixerError::None);
  EXPECT_EQ(m.FramesUntilNotice(), Mixer::kNoNotice);
  // The endless voice is still playing and reports nothing, so the count now comes from the stream
  // alone. With the default request, 400 bytes last about 400 frames.
  std::vector<uint8_t> buffer(400, 128);
  ASSERT_EQ(m.StreamAddBuffer(0, buffer.data(), 400), MixerError::None);
  uint64_t frames = m.FramesUntilNotice();
  EXPECT_LE(frames, 400u);
  EXPECT_GE(frames, 390u);
}

TEST(SoundMixer, EndlessLoopsNeverEnd) {
  Mixer m(22050);
  Ready(m);
  std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(100, 500));
  SampleRequest r = Request16(bytes, 22050);
  r.loops = -1;
  uint16_t handle = m.StartSample(r);
  Render(m, 22050);
  EXPECT_TRUE(m.SampleActive(handle));
  // The position adds up over the passes instead of wrapping at the 200 bytes of the sample:
  // 22,050 frames of 2 bytes are 44,100.
  EXPECT_EQ(m.SourceBytesPlayed(handle), 22050 * 2);
}

TEST(SoundMixer, VolumeAndPanGainsPerSide) {
  struct Case {
    uint32_t volume, pan;
    int left, right;
  };
  // The low half of volume is the left gain and the high half the right, with 0x7FFF as full. Pan
  // 0x8000 leaves both sides full, and moving away from it lowers just the far side: 0x4000 is
  // half of 0x8000, so the right drops to 8000. Volume 0x3FFF gives 16000 * 16383 / 32767, about
  // 7999.
  for (const Case& c : {Case{0x7FFF7FFF, 0x8000, 16000, 16000}, Case{0x7FFF7FFF, 0, 16000, 0},
                        Case{0x7FFF7FFF, 0xFFFF, 0, 16000}, Case{0x7FFF7FFF, 0x4000, 16000, 8000},
                        Case{0x3FFF3FFF, 0x8000, 7999, 7999}, Case{0x00007FFF, 0x8000, 16000, 0}}) {
    Mixer m(22050);
    Ready(m);
    std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(1000, 16000));
    SampleRequest r = Request16(bytes, 22050);
    r.volume = c.volume;
    r.pan = c.pan;
    m.StartSample(r);
    std::vector<int16_t> out = Render(m, 500);
    // Frame 400 lies well past the fade-in, so the level read is the gain alone.
    EXPECT_NEAR(out[2 * 400], c.left, 2) << std::hex << c.volume << " " << c.pan;
    EXPECT_NEAR(out[2 * 400 + 1], c.right, 2) << std::hex << c.volume << " " << c.pan;
  }
}

TEST(SoundMixer, EightBitSamplesUseTheirOffset) {
  Mixer m(22050);
  Ready(m);
  std::vector<uint8_t> bytes(1000, 192);  // 64 above the middle
  SampleRequest r;
  r.data = bytes.data();
  r.bytes = 1000;
  r.bits = 8;
  // Unsigned 8-bit data rests at 128, and the offset moves that to zero: 192 * 256 - 0x8000 is
  // 16384, or 64 * 256. Index 800 below is the left side of frame 400.
  r.sampleOffset = 0x8000;
  m.StartSample(r);
  EXPECT_EQ(Render(m, 500)[800], 64 * 256);
}

TEST(SoundMixer, StoppingFadesFromTheLastLevelAndFreesTheMemory) {
  Mixer m(22050);
  Ready(m);
  std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(5000, 20000));
  uint16_t handle = m.StartSample(Request16(bytes, 22050));
  std::vector<int16_t> before = Left(Render(m, 1000));
  ASSERT_EQ(before.back(), 20000);
  EXPECT_TRUE(m.StopSample(handle));
  // The voice counts as inactive at once, although its fade is still to be heard in the next
  // frames.
  EXPECT_FALSE(m.SampleActive(handle));
  // The new bytes read as 0x7F7F, or 32639, which is louder than 20000. If the fade still used
  // them, the output would rise and the check that it never does would fail.
  bytes.assign(bytes.size(), 0x7F);  // the memory is no longer read
  std::vector<int16_t> after = Left(Render(m, 200));
  int previous = before.back();
  for (size_t i = 0; i < after.size(); ++i) {
    // The extra 2 leaves room for rounding in the ramp.
    EXPECT_LE(std::abs(after[i] - previous), 20000 / int{Mixer::kFadeFrames} + 2) << i;
    EXPECT_LE(after[i], previous);
    previous = after[i];
  }
  EXPECT_EQ(after.back(), 0);
  MixerNotice notice;
  EXPECT_FALSE(m.TakeNotice(notice));  // stopping is no end notice
}

TEST(SoundMixer, PositionsCountDriverBytes) {
  Mixer m(22050);
  Ready(m);  // 16-bit stereo at 22,050 Hz: 4 bytes a frame
  std::vector<uint8_t> bytes(22050, 128);
  SampleRequest r;
  r.data = bytes.data();
  r.bytes = 22050;
  r.bits = 8;
  r.sampleOffset = 0x8000;
  uint16_t handle = m.StartSample(r);
  EXPECT_EQ(m.BytesProcessed(handle), 0);
  // The division comes first and drops the remainder: 1470 / 4 is 367, times 10 is 3670 frames.
  Render(m, 1470 / 4 * 10);
  // 3670 frames of 4 output bytes are 14,680, which is 1470 * 10 - 20. The source position counts
  // the sample's own bytes, one per frame here, and so gives 3670.
  EXPECT_EQ(m.BytesProcessed(handle), 1470 * 10 - 20);
  EXPECT_EQ(m.SourceBytesPlayed(handle), 3670);
}

TEST(SoundMixer, RefusesWhatItCannotPlay) {
  Mixer m(22050);
  std::vector<uint8_t> bytes(100, 0);
  MixerError error = MixerError::None;
  // A refused start returns handle 0 and puts the reason in the optional error argument.
  EXPECT_EQ(m.StartSample(Request16(bytes, 22050), &error), 0);
  EXPECT_EQ(error, MixerError::DriverNotReady);
  Ready(m);
  m.ReleaseDriver();
  EXPECT_EQ(m.StartSample(Request16(bytes, 22050), &error), 0);
  EXPECT_EQ(error, MixerError::NotAcquired);
  EXPECT_EQ(m.AcquireDriver(), MixerError::None);
  for (SampleRequest r : {SampleRequest{}, Request16(bytes, 0), Request16(bytes, 22050)}) {
    if (r.data) r.bits = 24;
    EXPECT_EQ(m.StartSample(r, &error), 0);
    EXPECT_EQ(error, MixerError::BadSample);
  }
  // Nothing is rendered between these starts, so no voice finishes and frees its place, and the
  // next request finds none left.
  for (int i = 0; i < Mixer::kVoices; ++i) EXPECT_NE(m.StartSample(Request16(bytes, 22050)), 0);
  EXPECT_EQ(m.StartSample(Request16(bytes, 22050), &error), 0);
  EXPECT_EQ(error, MixerError::NoVoice);
  plat::DriverRecord record;
  record.formatRequest = 0x80;
  Mixer other(22050);
  EXPECT_EQ(other.InitDriver(plat::kDriverWave, record), MixerError::BadFormat);
  EXPECT_EQ(other.InitDriver(7, plat::DriverRecord{}), MixerError::NoDriver);
}

TEST(SoundMixer, WaveOutputHoldsItsPositionAtTheEnd) {
  Mixer m(22050);  // no driver: the plain device needs none
  std::vector<uint8_t> bytes = Pcm16(std::vector<int16_t>(2205, 100));
  SampleRequest r = Request16(bytes, 22050);
  r.notifyEnd = false;
  // The sample ends after 2205 frames, yet the voice stays active at byte 4410 until it is
  // stopped. A caller can therefore still read the final position long after the sound is over.
  r.holdAtEnd = true;
  uint16_t handle = m.PlayWave(r);
  ASSERT_NE(handle, 0);
  Render(m, 5000);
  EXPECT_TRUE(m.SampleActive(handle));
  EXPECT_EQ(m.SourceBytesPlayed(handle), 4410);
  MixerNotice notice;
  EXPECT_FALSE(m.TakeNotice(notice));
  EXPECT_TRUE(m.StopSample(handle));
}

TEST(SoundMixer, StreamPlaysBuffersInOrderAndGivesEachBack) {
  Mixer m(22050);
  Ready(m);
  plat::StreamRequest request;
  request.volume = 0x7FFF7FFF;
  ASSERT_EQ(m.StreamAcquire(request), MixerError::None);
  // With the middle at 128, these buffers play at 10 * 256 and 20 * 256, so the output shows which
  // one is sounding.
  std::vector<uint8_t> a(300, 128 + 10), b(200, 128 + 20);
  ASSERT_EQ(m.StreamAddBuffer(0, a.data(), 300), MixerError::None);
  ASSERT_EQ(m.StreamAddBuffer(1, b.data(), 200), MixerError::None);
  // Buffer 1 is still queued, and an index cannot be queued again before the mixer has given it
  // back.
  EXPECT_EQ(m.StreamAddBuffer(1, b.data(), 200), MixerError::BadBuffer);
  EXPECT_EQ(m.StreamAddBuffer(8, b.data(), 200), MixerError::BadBuffer);
  ASSERT_EQ(m.StreamStart(), MixerError::None);
  std::vector<int16_t> out = Left(Render(m, 600));
  // The first buffer fills frames 0 to 299 and the second 300 to 499, with no gap or fade where
  // they meet.
  EXPECT_EQ(out[299], 10 * 256);
  EXPECT_EQ(out[300], 20 * 256);
  EXPECT_EQ(out[499], 20 * 256);
  EXPECT_EQ(out[550], 0);  // nothing queued: silence, and the stream goes on
  std::vector<MixerNotice> notices;
  m.TakeNotices(notices);
  ASSERT_EQ(notices.size(), 2u);
  // The id of a buffer notice is the index it was queued under, so the owner knows which one to
  // refill.
  EXPECT_EQ(notices[0].id, 0u);
  EXPECT_EQ(notices[1].id, 1u);
  EXPECT_TRUE(m.StreamPlaying());
  m.StreamRelease();
  EXPECT_FALSE(m.StreamAcquired());
}

// Advancing (the clock without an output device) leaves the mixer as
// rendering would: the same notices in the same order after every step,
// the same positions, and afterwards the same sound, a stop's fade too.
TEST(SoundMixer, AdvancingMovesEverythingOnAsRenderingDoes) {
  struct Case {
    uint32_t rate, bits, channels, bufferBytes;
  };
  // Sizes are chosen to be awkward: 1001 bytes do not divide into 4-byte frames, and 2 bytes hold
  // a single 16-bit frame, so many buffers can end within one step.
  const Case cases[] = {{22050, 8, 1, 3000},    {11025, 16, 2, 1001}, {8000, 8, 2, 777},
                        {44100, 16, 1, 5000},  {48000, 8, 1, 4096},  {16000, 16, 1, 2}};
  // Single frames alternate with long runs, so that ends of buffers and samples fall at the edge
  // of a step as well as deep inside one.
  const size_t steps[] = {1, 63, 700, 4410, 1, 3000, 2, 9000, 5, 2500};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.bits << " bits, " << c.channels);
    std::vector<std::vector<uint8_t>> data(Mixer::kStreamBuffers);
    for (size_t b = 0; b < data.size(); ++b) {
      // Each buffer is one byte longer than the last and has its own pattern, so a wrong order or
      // a position off by a little changes the final sound.
      data[b].resize(c.bufferBytes + b);
      for (size_t i = 0; i < data[b].size(); ++i)
        data[b][i] = static_cast<uint8_t>((i * 37 + b * 101) ^ (i >> 3));
    }
    std::vector<uint8_t> voiceBytes = Pcm16(Sine(11025, 300, 0.4, 12000));
    Mixer rendered(22050), advanced(22050);
    for (Mixer* m : {&rendered, &advanced}) {
      Ready(*m);
      plat::StreamRequest request;
      request.rate = c.rate;
      request.bits = c.bits;
      request.channels = c.channels;
      request.sampleOffset = c.bits == 8 ? 0x8000 : 0;
      ASSERT_EQ(m->StreamAcquire(request), MixerError::None);
      for (int b = 0; b < 3; ++b)
        ASSERT_EQ(m->StreamAddBuffer(b, data[b].data(), static_cast<uint32_t>(data[b].size())),
                  MixerError::None);
      ASSERT_EQ(m->StreamStart(), MixerError::None);
    }
    // Handles stay 0 until step 2; before that the position checks ask both mixers about handle 0
    // and need the same answer.
    uint16_t voice[2] = {0, 0};
    std::vector<int> held;  // buffers given back while refilling pauses
    for (size_t step = 0; step < std::size(steps); ++step) {
      if (step == 2) {
        // The voice lasts 0.4 s, or 8820 output frames. Steps 2 to 6 use 8113 of them, so it ends
        // inside the 9000 frames of step 7 and its notice must be in the same place among the
        // buffer notices.
        SampleRequest r = Request16(voiceBytes, 11025);
        r.notifyEnd = true;
        voice[0] = rendered.StartSample(r);
        voice[1] = advanced.StartSample(r);
        ASSERT_NE(voice[0], 0);
      }
      Render(rendered, steps[step]);
      advanced.Advance(steps[step]);
      std::vector<MixerNotice> told[2];
      rendered.TakeNotices(told[0]);
      advanced.TakeNotices(told[1]);
      // The sizes must agree before the loop, which indexes both lists by the first one's length.
      ASSERT_EQ(told[0].size(), told[1].size()) << "step " << step;
      for (size_t i = 0; i < told[0].size(); ++i) {
        ASSERT_EQ(told[0][i].kind, told[1][i].kind) << "step " << step;
        ASSERT_EQ(told[0][i].id, told[1][i].id) << "step " << step;
        if (told[0][i].kind == MixerNotice::Kind::BufferDone)
          held.push_back(static_cast<int>(told[0][i].id));
      }
      // The stream runs dry for steps 4 to 6, then gets its buffers back.
      if (step < 4 || step > 6) {
        // Buffers return in the order they were given back, to both mixers alike, so the two
        // queues stay the same.
        for (int b : held)
          for (Mixer* m : {&rendered, &advanced})
            ASSERT_EQ(m->StreamAddBuffer(b, data[b].data(), static_cast<uint32_t>(data[b].size())),
                      MixerError::None);
        held.clear();
      }
      EXPECT_EQ(rendered.StreamQueuedBuffers(), advanced.StreamQueuedBuffers()) << "step " << step;
      EXPECT_EQ(rendered.BytesProcessed(voice[0]), advanced.BytesProcessed(voice[1]));
      EXPECT_EQ(rendered.SourceBytesPlayed(voice[0]), advanced.SourceBytesPlayed(voice[1]));
      EXPECT_EQ(rendered.Busy(), advanced.Busy());
    }
    // Equal positions could still hide a different inner state, so both mixers now render and must
    // give identical samples.
    EXPECT_EQ(Render(rendered, 3000), Render(advanced, 3000));
    rendered.StreamStop();
    advanced.StreamStop();
    // Stopping the stream leaves a fade from the last level, which the advanced mixer has to know
    // as well.
    EXPECT_EQ(Render(rendered, 200), Render(advanced, 200));
  }
}

TEST(SoundMixer, NoticesBecomeSoundMessages) {
  plat::Message done = plat::ToMessage({MixerNotice::Kind::SampleDone, 0x1234});
  EXPECT_EQ(done.kind, plat::MsgKind::SoundNotify);
  EXPECT_EQ(done.param1 & 0xFFFF, 0xA003u);
  // A finished sample carries its handle in the high half of param2: 0x1234 shifted up by 16 bits,
  // with 0x4000 in the low half. A finished buffer passes its plain index instead, and the low 16
  // bits of param1 tell the two apart.
  EXPECT_EQ(done.param2, 0x12344000u);
  plat::Message buffer = plat::ToMessage({MixerNotice::Kind::BufferDone, 5});
  EXPECT_EQ(buffer.param1 & 0xFFFF, 0xA000u);
  EXPECT_EQ(buffer.param2, 5u);
}

}  // namespace
