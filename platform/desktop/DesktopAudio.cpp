#include "platform/desktop/DesktopAudio.h"

#include <SDL.h>

#include <algorithm>

namespace plat::desktop {
namespace {

constexpr int kChannels = 2;
constexpr Uint16 kFramesPerCallback = 1024;

}  // namespace

bool DesktopAudio::Open() {
  if (device) return true;
  if (failed) return false;
  if (!subsystem) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failed = true;
      return false;
    }
    subsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(mixer.OutputRate());
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kFramesPerCallback;
  want.callback = Fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  // SDL converts to whatever the device takes.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem = false;
    failed = true;
    return false;
  }
  return true;
}

void DesktopAudio::Fill(void* self, uint8_t* stream, int bytes) {
  auto* audio = static_cast<DesktopAudio*>(self);
  size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * kChannels);
  audio->mixer.Render(reinterpret_cast<int16_t*>(stream), frames);
}

void DesktopAudio::Poll(uint32_t nowMs, const std::function<void(const Message&)>& post) {
  MixerNotice notice;
  while (mixer.TakeNotice(notice)) post(ToMessage(notice));
  // The sound player holds the driver for seconds after its last sound;
  // the device runs only while something sounds (a sound that starts
  // while it is closed waits for it from its first sample).
  bool wanted = mixer.Busy();
  if (wanted) {
    quietSince = nowMs;
    if (!running && Open()) {
      SDL_PauseAudioDevice(device, 0);
      running = true;
    }
    if (!device) {
      RenderSilently(nowMs);
      while (mixer.TakeNotice(notice)) post(ToMessage(notice));
    }
    return;
  }
  silentClock = false;
  if (running && nowMs - quietSince >= kQuietMs) CloseDevice();
}

// Frames up to now since the clock started; after a stall of more than
// kMaxSilentMs the clock starts afresh instead of catching up.
void DesktopAudio::RenderSilently(uint32_t nowMs) {
  if (!silentClock || nowMs - silentLast > kMaxSilentMs) {
    silentClock = true;
    silentSince = silentLast = nowMs;
    silentFrames = 0;
    return;
  }
  silentLast = nowMs;
  uint64_t due = uint64_t{nowMs - silentSince} * mixer.OutputRate() / 1000;
  size_t frames = static_cast<size_t>(due - silentFrames);
  if (frames == 0) return;
  mixer.Advance(frames);
  silentFrames = due;
}

uint32_t DesktopAudio::MsUntilPoll(uint32_t nowMs) const {
  if (silentClock) {
    // Polled often enough that the clock never starts afresh.
    uint64_t wait = kMaxSilentMs / 2;
    uint64_t frames = mixer.FramesUntilNotice();
    if (frames != Mixer::kNoNotice) {
      uint64_t at = uint64_t{silentSince} + (silentFrames + frames) * 1000 / mixer.OutputRate();
      uint64_t from = uint64_t{silentSince} + uint32_t(nowMs - silentSince);
      wait = std::min(wait, at > from ? at - from : 0);
    }
    return static_cast<uint32_t>(wait);
  }
  if (!running) return UINT32_MAX;
  uint32_t since = nowMs - quietSince;
  return since >= kQuietMs ? 0 : kQuietMs - since;
}

void DesktopAudio::CloseDevice() {
  if (device) SDL_CloseAudioDevice(device);  // waits for the callback to finish
  device = 0;
  running = false;
}

void DesktopAudio::Close() {
  CloseDevice();
  if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem = false;
}

}  // namespace plat::desktop
