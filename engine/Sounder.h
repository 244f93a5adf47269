// The sound player: 16 channels of sound effects and speech and one
// streamed background song, on one of two back ends:
//
// - the sound library (the normal case): our mixer (platform/Mixer.h)
//   through its driver, with every channel mixed at once, the driver held
//   while anything plays and released after 300 idle ticks, and music
//   streamed through eight 64 KB buffers that are refilled as the mixer
//   reports them done;
// - plain wave output, chosen by the "UseWaveOut" setting or when the
//   library cannot be had: one sound at a time (an exclusive sound is
//   never cut by an ordinary one) and no music.
//
// The mixer's notices arrive as SoundNotify messages, which the window
// hands back here (RefillMusicBuffer, VSounder::StopSample); Service runs
// every frame pass and at every resource fetch.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/VSounder.h"

namespace plat {
class Mixer;
}
class kivDue;
class kivSong;

// The songs PlayMusic(-1) picks from, in the order GetRandom(11) indexes.
constexpr int32_t kRandomSongCount = 11;
extern const int32_t kRandomSongs[kRandomSongCount];

class Sounder : public VSounder {
 public:
  static constexpr int32_t kStreamBuffers = 8;
  static constexpr int32_t kStreamBufferBytes = 65536;
  // Ticks without a sound after which the held driver is released.
  static constexpr int32_t kDriverIdleTicks = 300;
  // 1/60 s of 16-bit stereo at 22,050 Hz: the unit of GetPlayPosition.
  static constexpr int32_t kPositionUnit = 1470;
  // The library's format requests: 16-bit stereo at 22,050 Hz, or 8-bit
  // mono for a device that takes only 8 bits.
  static constexpr uint32_t kFormatRequest16 = 0x2A;
  static constexpr uint32_t kFormatRequest8 = 0x25;

  // Chooses the back end ("UseWaveOut"), and for the library starts its
  // digital system ("UseDirectSound" picks driver 4, else 1) and releases
  // the driver until the first play.
  Sounder();
  // Stops every channel and the music; with the library, stops the digital
  // system and lets the library go.
  ~Sounder() override;

  void StopChannel(int32_t channel, int32_t stop) override;
  int32_t GetPlayPosition(int32_t playId) override;
  int32_t StartChannel(int32_t channel, int32_t& playId) override;

  // Every frame pass: wave output stops the sounds that are over; the
  // library takes one pending notice and releases the idle driver.
  void Service();
  // When Service next has work: every pass while wave output plays, while
  // a notice waits, or while anything sounds on a backend whose sound does
  // not wake an idle wait; else the idle driver's release.
  void NoteDue(kivDue& due) const;

  // Song number, -1 a random one of kRandomSongs, 0 stops the music.
  // Nothing plays with wave output.
  void PlayMusic(int32_t number);
  // Streams the song (owned from now on; deleted when it cannot play).
  void StartMusicStream(kivSong* newSong);
  // A stream buffer (0-7) is done: fills it with the next 64 KB and queues
  // it again, going back to the song's start at its end.
  void RefillMusicBuffer(int32_t buffer);
  void StopMusic();

  bool UsesWaveOut() const { return waveOutput; }
  int32_t DriverAcquired() const { return driverAcquired; }
  int32_t GetLastActivity() const { return lastActivity; }
  kivSong* GetSong() const { return song; }
  int32_t GetStreamPosition() const { return streamPosition; }

 private:
  // The library: loading (once per process), the digital system.
  bool LoadLibrary();
  void UnloadLibrary();
  void StartDigitalSystem(uint32_t driverId);
  void StopDigitalSystem();
  bool AcquireDriver();
  int32_t StartLibrarySample(int32_t channel);
  // Wave output: one sound through the device.
  int32_t StartWaveSample(int32_t channel);
  bool PlayThroughWaveOut(VSound* s);
  void CloseWaveOut();
  void SetEndTick(VSound* s) const;
  // Music: reads the next part of the song into a buffer; its length (0
  // when nothing could be read).
  int32_t FillStreamBuffer(int32_t buffer, bool traceLoop);
  void FreeStreamBuffers();

  plat::Mixer* mixer = nullptr;
  bool waveOutput = false;
  bool libraryLoaded = false;
  uint32_t formatRequest = kFormatRequest16;
  // The wave-output device: the sample it plays (0 = closed) and the buffer
  // it was given.
  struct WaveHeader {
    const uint8_t* data = nullptr;
    uint32_t bytes = 0;
    int32_t loops = 0;
  };
  uint16_t waveOut = 0;
  WaveHeader waveHeader;
  int32_t alive = 0;
  uint16_t driver = 0;  // 1 once the digital system runs
  int32_t driverAcquired = 0;
  int32_t lastActivity = 0;
  kivSong* song = nullptr;
  int32_t streamPosition = 0;  // offset into the song of the next 64 KB
  uint8_t* streamBuffers[kStreamBuffers] = {};
};

// Writes a library error as the three trace lines "SOS Error: ", its text
// and "\n".
void TraceSoundError(const char* text);
