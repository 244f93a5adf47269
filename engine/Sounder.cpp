/*
 * Plays sounds on numbered channels through one of two outputs, chosen at construction: the
 * mixer's driver, or plain wave output, which plays one sound at a time. The waveOutput flag then
 * splits most operations in two. Starting expects the channel to hold its sound already, and
 * yields a play id by which callers ask for the position. Service has to be called regularly: it
 * ends finished wave sounds, passes on mixer notices and lets go of an idle driver. NoteDue tells
 * a waiting caller when Service will next have something to do.
 */
#include "engine/Sounder.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/Startup.h"
#include "engine/VSound.h"
#include "engine/Window.h"
#include "engine/kiv/kivDue.h"
#include "platform/Backend.h"
#include "platform/Mixer.h"

const int32_t kRandomSongs[kRandomSongCount] = {3503, 3504, 3505, 3508, 3509, 3510,
                                                3506, 3513, 3512, 3511, 3500};

namespace {

// Process-wide, as a loaded library is: how many players hold it, and
// whether it could not be had (wave output for the rest of the run).
int32_t gLibraryLoads = 0;
bool gLibraryFailed = false;

int32_t SettingInt(const char* key) {
  if (!gApplication || !gApplication->settings) return 0;
  return gApplication->settings->GetInt(key, 0);
}

// -1 stands for the middle, 0x8000; anything else is clamped, so -5 gives 0 and 70000 gives
// 0xFFFF.
uint32_t SamplePan(int32_t pan) {
  return pan == -1 ? 0x8000u : static_cast<uint32_t>(std::clamp(pan, 0, 0xFFFF));
}

plat::SampleRequest RequestFor(VSound* s) {
  plat::SampleRequest r;
  // The request points at the sound's own bytes, so the sound must outlive the sample; StopChannel
  // keeps that order.
  r.data = static_cast<const uint8_t*>(s->GetData());
  r.bytes = static_cast<uint32_t>(s->GetSampleBytes());
  r.rate = static_cast<uint32_t>(s->GetRate());
  r.bits = static_cast<uint32_t>(s->GetBits());
  r.channels = static_cast<uint32_t>(s->GetChannels());
  r.sampleOffset = r.bits == 8 ? 0x8000 : 0;
  r.loops = s->loops < 0 ? -1 : s->loops;
  return r;
}

}  // namespace

void TraceSoundError(const char* text) {
  DebugPrint("SOS Error: ");
  DebugPrint("%s", text);
  DebugPrint("\n");
}

Sounder::Sounder() {
  alive = 1;
  const StartupValues& v = Startup();
  // The whole "or" is the condition: an 8-bit device or Win32s asks for 8 bits, everything else
  // for 16.
  formatRequest = v.waveDeviceBits == 8 || v.win32s ? kFormatRequest8 : kFormatRequest16;
  waveOutput = v.win32s || SettingInt("UseWaveOut") != 0 || gLibraryFailed;
  if (!waveOutput && !LoadLibrary()) waveOutput = true;
  if (!waveOutput) {
    StartDigitalSystem(SettingInt("UseDirectSound") ? plat::kDriverDirect : plat::kDriverWave);
    // The driver is set up but not held: AcquireDriver takes it back when a sample starts.
    if (driver) mixer->ReleaseDriver();
    driverAcquired = 0;
  } else if (plat::HasBackend()) {
    // The plain wave-output device is the backend's output as well.
    mixer = &plat::Get().GetMixer();
  }
}

Sounder::~Sounder() {
  // Cleared first, so that nothing new can start while the channels are being stopped.
  alive = 0;
  StopChannel(-1, 1);
  StopMusic();
  if (waveOutput) {
    CloseWaveOut();
    return;
  }
  // A driver let go while idle is taken back before it is shut down.
  if (!driverAcquired && driver) AcquireDriver();
  StopDigitalSystem();
  UnloadLibrary();
}

// --- The library --------------------------------------------------------------

bool Sounder::LoadLibrary() {
  if (!plat::HasBackend()) {
    gLibraryFailed = true;
    return false;
  }
  mixer = &plat::Get().GetMixer();
  ++gLibraryLoads;
  libraryLoaded = true;
  return true;
}

void Sounder::UnloadLibrary() {
  if (!libraryLoaded) return;
  libraryLoaded = false;
  if (gLibraryLoads > 0) --gLibraryLoads;
}

void Sounder::StartDigitalSystem(uint32_t driverId) {
  uint32_t capabilities = 0;
  if (!mixer->DetectDriver(driverId, capabilities)) {
    TraceSoundError(plat::MixerErrorText(plat::MixerError::NoDriver));
    return;
  }
  if ((capabilities & formatRequest) != formatRequest) {
    TraceSoundError(plat::MixerErrorText(plat::MixerError::BadFormat));
    return;
  }
  plat::DriverRecord record;
  record.formatRequest = formatRequest;
  record.notifyWindow = true;
  record.serviceRate = 240;
  record.dmaKilobytes = 64;
  record.priority = 3;
  record.bufferFrames = 1024;
  plat::MixerError error = mixer->InitDriver(driverId, record);
  if (error != plat::MixerError::None) {
    TraceSoundError(plat::MixerErrorText(error));
    return;
  }
  mixer->SetNotify(true);
  // Set last, so a non-zero value means that every step above succeeded.
  driver = 1;
}

void Sounder::StopDigitalSystem() {
  if (!driver || !mixer) return;
  mixer->StopAllSamples();
  mixer->SetNotify(false);
  mixer->UninitDriver();
  driver = 0;
  driverAcquired = 0;
}

bool Sounder::AcquireDriver() {
  if (driverAcquired) return true;
  if (!mixer) return false;
  plat::MixerError error = mixer->AcquireDriver();
  if (error != plat::MixerError::None) {
    TraceSoundError(plat::MixerErrorText(error));
    return false;
  }
  driverAcquired = 1;
  return true;
}

// --- Channels ---------------------------------------------------------------

int32_t Sounder::StartChannel(int32_t channel, int32_t& playId) {
  if (!ValidChannel(channel) || !sounds[channel]) return 0;
  int32_t started = 0;
  if (alive) started = waveOutput ? StartWaveSample(channel) : StartLibrarySample(channel);
  if (!started) {
    ClearChannel(channel);
    return 0;
  }
  // A new id for each start means that an id kept from an earlier sound no longer matches once the
  // channel is reused.
  playIds[channel] = playId = nextPlayId++;
  SetEndTick(sounds[channel]);
  return 1;
}

void Sounder::SetEndTick(VSound* s) const {
  if (s->loops < 0 || s->GetRate() <= 0) {
    s->endTick = -1;
    return;
  }
  // 22050 frames at 22050 Hz take 60 ticks plus 15 spare, 75 a pass; with loops = 1 the end lies
  // 150 ticks ahead.
  int64_t once = 15 + int64_t{s->GetFrames()} * 60 / s->GetRate();
  int64_t end = SoundLiveTicks() + once * (int64_t{s->loops} + 1);
  s->endTick = static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX));
}

int32_t Sounder::StartLibrarySample(int32_t channel) {
  if (!AcquireDriver()) return 0;
  VSound* s = sounds[channel];
  if (!s->GetData() || s->GetFrames() <= 0) {
    DebugPrint("No Samples.\n");
    return 0;
  }
  plat::SampleRequest r = RequestFor(s);
  r.volume = 0x7FFF7FFF;
  r.pan = SamplePan(s->pan);
  plat::MixerError error = plat::MixerError::None;
  uint16_t handle = mixer->StartSample(r, &error);
  if (!handle) {
    TraceSoundError(plat::MixerErrorText(error));
    return 0;
  }
  // Zero is the mixer's failure value, so a non-zero entry marks a sample that StopChannel has to
  // deal with.
  sampleHandles[channel] = handle;
  return 1;
}

int32_t Sounder::StartWaveSample(int32_t channel) {
  VSound* s = sounds[channel];
  // An ordinary sound is refused while another channel holds an exclusive one; an exclusive sound
  // displaces whatever plays, another exclusive one included.
  if (!s->exclusive) {
    for (int32_t i = 0; i < kSoundChannels; ++i)
      if (i != channel && sounds[i] && sounds[i]->exclusive) return 0;
  }
  // One sound at a time: the others stop (the new one keeps its own use).
  for (int32_t i = 0; i < kSoundChannels; ++i)
    if (i != channel && sounds[i]) StopChannel(i, 1);
  // The others are stopped before this call because stopping any channel closes the one shared
  // device.
  if (!PlayThroughWaveOut(s)) return 0;
  sampleHandles[channel] = 0;
  return 1;
}

// The device plays the sound's own format; it loops as the library does
// (loops extra passes) and keeps its position at the end until closed.
bool Sounder::PlayThroughWaveOut(VSound* s) {
  CloseWaveOut();
  if (!mixer || s->GetBits() == 0 || s->GetRate() <= 0) {
    DebugPrint("waveOutOpen error.\n");
    return false;
  }
  if (!s->GetData() || s->GetSampleBytes() <= 0) {
    DebugPrint("waveOutPrepareHeader error.\n");
    return false;
  }
  plat::SampleRequest r = RequestFor(s);
  // No end notice is asked for, so Service finds the end through GetPlayPosition, which compares
  // endTick with the clock.
  r.notifyEnd = false;
  r.holdAtEnd = true;
  uint16_t handle = mixer->PlayWave(r);
  if (!handle) {
    DebugPrint("waveOutWrite error.\n");
    return false;
  }
  waveOut = handle;
  waveHeader = {r.data, r.bytes, r.loops};
  return true;
}

void Sounder::CloseWaveOut() {
  if (waveOut && mixer) mixer->StopSample(waveOut);
  waveOut = 0;
  waveHeader = WaveHeader();
}

// A sample the mixer still plays is always stopped before its channel is
// cleared: the channel's use of the sound goes back with it, and the sound
// may then be freed.
void Sounder::StopChannel(int32_t channel, int32_t stop) {
  DebugPrint("EndSound %d\n", channel);
  if (channel == -1) {
    for (int32_t i = 0; i < kSoundChannels; ++i) StopChannel(i, 1);
    return;
  }
  if (!ValidChannel(channel) || !sounds[channel]) return;
  if (waveOutput) {
    CloseWaveOut();
  } else if (mixer && sampleHandles[channel]) {
    auto handle = static_cast<uint16_t>(sampleHandles[channel]);
    // With stop 0 a sample that has already run out is left alone.
    if (stop || mixer->SampleActive(handle)) mixer->StopSample(handle);
  }
  ClearChannel(channel);
  // Restarts the idle period after which Service releases the driver.
  lastActivity = SoundFrameTick();
}

// Gives -1 for an unknown id or a wave sound past its end, -2 for one that has not produced bytes
// yet, and otherwise the bytes played in units of kPositionUnit, rounded down.
int32_t Sounder::GetPlayPosition(int32_t playId) {
  if (playId == 0) return -1;
  int32_t channel = 0;
  while (channel < kSoundChannels && !(sounds[channel] && playIds[channel] == playId)) ++channel;
  if (channel == kSoundChannels) return -1;
  int64_t bytes = 0;
  if (waveOutput) {
    VSound* s = sounds[channel];
    if (s->endTick != -1 && s->endTick < SoundLiveTicks()) return -1;
    if (mixer && waveOut) bytes = mixer->SourceBytesPlayed(waveOut);
  } else if (mixer) {
    bytes = mixer->BytesProcessed(static_cast<uint16_t>(sampleHandles[channel]));
  }
  if (bytes <= 0) return -2;
  return static_cast<int32_t>(std::min<int64_t>(bytes / kPositionUnit, INT32_MAX));
}

void Sounder::NoteDue(kivDue& due) const {
  if (!alive) return;
  if (waveOutput) {
    // Wave output sends no notices, so each pass must poll as long as a channel is filled.
    for (int32_t i = 0; i < kSoundChannels; ++i)
      if (sounds[i]) due.NextPass();
    return;
  }
  if (!mixer) return;
  if (mixer->HasNotice()) due.NextPass();
  bool sounding = BusyChannels() > 0 || song || mixer->Busy();
  if (sounding) {
    // Polling is needed only when the backend does not wake the wait by itself.
    if (!plat::HasBackend() || !plat::Get().SoundWakesWaits()) due.NextPass();
  } else if (driverAcquired && !Startup().win32s) {
    // The extra tick matches Service, which releases the driver only when the clock is strictly
    // past the idle period.
    due.AtTick(int64_t{lastActivity} + kDriverIdleTicks + 1);
  }
}

void Sounder::Service() {
  if (!alive) return;
  if (waveOutput) {
    // Only -1 ends a channel; -2 is a sound that has not got going yet.
    for (int32_t i = 0; i < kSoundChannels; ++i)
      if (sounds[i] && GetPlayPosition(playIds[i]) == -1) StopChannel(i, 1);
    return;
  }
  if (!mixer) return;
  // One notice that has not reached the message queue yet goes to the
  // window now (without a window it is left for the queue).
  Window* window = gApplication ? gApplication->window : nullptr;
  plat::MixerNotice notice;
  if (window && mixer->TakeNotice(notice)) window->WindowProc(plat::ToMessage(notice));
  if (!alive) return;
  // Under Win32s the driver is kept. A song also keeps it, even with no channel busy. The sum is
  // 64-bit so that it cannot overflow.
  bool idle = BusyChannels() == 0 && driverAcquired && !song && !Startup().win32s &&
              int64_t{SoundFrameTick()} > int64_t{lastActivity} + kDriverIdleTicks;
  if (idle) {
    mixer->ReleaseDriver();
    driverAcquired = 0;
  }
}
