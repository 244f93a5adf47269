// The desktop sound output on SDL's dummy device: the device runs only
// while something sounds and a quiet second after, even while the sound
// player still holds the driver, and a sound that starts while it is
// closed opens it again and is heard from its first sample.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Mixer.h"
#include "platform/desktop/DesktopAudio.h"

namespace {

using plat::desktop::DesktopAudio;

class DesktopAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(mixer.InitDriver(plat::kDriverWave, plat::DriverRecord()), plat::MixerError::None);
    ASSERT_EQ(mixer.AcquireDriver(), plat::MixerError::None);
  }

  void Poll(uint32_t now) {
    audio.Poll(now, [this](const plat::Message&) { ++notices; });
  }

  uint16_t StartTone() {
    plat::SampleRequest r;
    r.data = reinterpret_cast<const uint8_t*>(tone.data());
    r.bytes = static_cast<uint32_t>(tone.size() * sizeof(int16_t));
    r.rate = 22050;
    return mixer.StartSample(r);
  }

  plat::Mixer mixer{DesktopAudio::kRate};
  DesktopAudio audio{mixer};
  std::vector<int16_t> tone = std::vector<int16_t>(2205, 1000);  // a tenth of a second
  int notices = 0;
};

TEST_F(DesktopAudioTest, TheDeviceClosesAQuietSecondAfterTheLastSoundWhileTheDriverIsHeld) {
  // The driver is held and nothing sounds: no device.
  Poll(0);
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_EQ(audio.MsUntilPoll(0), UINT32_MAX);

  // A sound opens it; until the device has taken any of it, it waits at its
  // first sample.
  uint16_t handle = StartTone();
  ASSERT_NE(handle, 0);
  EXPECT_EQ(mixer.SourceBytesPlayed(handle), 0);
  Poll(10);
  if (!audio.DeviceOpen()) GTEST_SKIP() << "no dummy audio device in this SDL";
  // The device plays it to its end; the last poll that found it sounding
  // starts the quiet second.
  uint32_t now = 10, lastSounding = 10;
  while (now < 3000 && mixer.Busy()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lastSounding = now += 10;
    Poll(now);
  }
  ASSERT_FALSE(mixer.Busy());
  EXPECT_TRUE(mixer.DriverAcquired());
  Poll(lastSounding + 1);
  EXPECT_TRUE(audio.DeviceOpen());
  EXPECT_GT(audio.MsUntilPoll(lastSounding + 1), DesktopAudio::kQuietMs - 20);
  EXPECT_LT(audio.MsUntilPoll(lastSounding + 1), DesktopAudio::kQuietMs);
  const uint32_t quiet = lastSounding + DesktopAudio::kQuietMs;
  Poll(quiet);
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_EQ(audio.MsUntilPoll(quiet), UINT32_MAX);
  EXPECT_GE(notices, 1);  // the tone's end

  // The next sound opens it again, from its first sample.
  handle = StartTone();
  ASSERT_NE(handle, 0);
  EXPECT_EQ(mixer.SourceBytesPlayed(handle), 0);
  Poll(quiet + 10);
  EXPECT_TRUE(audio.DeviceOpen());
  audio.Close();
}

}  // namespace
