#include "platform/desktop/DesktopAudio.h"

#include <SDL.h>

namespace plat::desktop {
namespace {

constexpr int kChannels = 2;
constexpr Uint16 kFramesPerCallback = 1024;

}  // namespace

bool DesktopAudio::Open() {
  if (device) return true;
  if (failed) return false;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed = true;
    return false;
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
  bool wanted = mixer.DriverAcquired() || mixer.Busy();
  if (wanted) {
    quietSince = nowMs;
    if (!running && Open()) {
      SDL_PauseAudioDevice(device, 0);
      running = true;
    }
    return;
  }
  if (running && nowMs - quietSince >= kQuietMs) {
    SDL_PauseAudioDevice(device, 1);
    running = false;
  }
}

void DesktopAudio::Close() {
  if (!device) return;
  SDL_CloseAudioDevice(device);  // waits for the callback to finish
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = 0;
  running = false;
}

}  // namespace plat::desktop
