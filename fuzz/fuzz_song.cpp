// Background music: any bytes as a song (a WAVE resource streamed, never
// loaded whole), played through the sound player's eight-buffer stream on
// the headless backend's clock for a few seconds, long enough for buffers
// to finish and be refilled and for a short song to start over.
#include <cstdint>

#include "engine/kivSong.h"
#include "fuzz/FuzzApp.h"

namespace {

constexpr int32_t kSong = 3508;
constexpr uint64_t kPlayMilliseconds = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzApp fuzz(true, [] { return new kivGame(); });
  if (fuzz.app == nullptr || fuzz.app->sounder == nullptr) return 0;
  fuzz.WriteResource("3508.WAV", data, size);
  fuzz.app->resourceManager->Purge(0);
  {
    kivSong song(kSong, fuzz.app->resourceManager);
    const bool streams = size > static_cast<size_t>(kivSong::kTrimmedBytes);
    if (song.HasStream() != streams) __builtin_trap();
  }
  Sounder& player = *fuzz.app->sounder;
  player.PlayMusic(kSong);
  const uint64_t end = fuzz.Backend().Clock() + kPlayMilliseconds;
  while (fuzz.Backend().Clock() < end) fuzz.Frame();
  player.StopMusic();
  return 0;
}
