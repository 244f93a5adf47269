// The sound player's music: one song streamed through eight 64 KB buffers,
// each refilled with the next part of the song as soon as the mixer is
// done with it, round and round until the music stops.
#include <sys/types.h>

#include <algorithm>
#include <cstdio>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/Object.h"
#include "engine/Sounder.h"
#include "engine/kivSong.h"
#include "platform/Mixer.h"

namespace {

constexpr uint32_t kMusicVolumeUnderSpeech = 0x2FFF2FFF;
constexpr uint32_t kMusicVolume = 0x6FFF6FFF;

}  // namespace

void Sounder::PlayMusic(int32_t number) {
  if (waveOutput) return;
  if (number == -1) {
    int32_t pick = GetRandom(kRandomSongCount);
    number = kRandomSongs[std::clamp(pick, 0, kRandomSongCount - 1)];
  }
  if (number == 0) {
    StopMusic();
    return;
  }
  ResourceManager* manager = gApplication ? gApplication->resourceManager : nullptr;
  StartMusicStream(new kivSong(number, manager));
}

void Sounder::StartMusicStream(kivSong* newSong) {
  StopMusic();
  bool playable = newSong && newSong->HasStream() && !waveOutput && alive && mixer;
  if (!playable || !AcquireDriver()) {
    delete newSong;
    return;
  }
  plat::StreamRequest request;
  request.rate = 22050;
  request.bits = 8;
  request.channels = 1;
  request.sampleOffset = 0x8000;
  request.pan = 0x8000;
  request.volume = Hooks().CharacterSpeechOn() ? kMusicVolumeUnderSpeech : kMusicVolume;
  request.notifyWindow = true;
  plat::MixerError error = mixer->StreamAcquire(request);
  if (error != plat::MixerError::None) {
    TraceSoundError(plat::MixerErrorText(error));
    delete newSong;
    return;
  }
  song = newSong;
  streamPosition = 0;
  for (int32_t b = 0; b < kStreamBuffers; ++b) {
    streamBuffers[b] = static_cast<uint8_t*>(AccountedAlloc(kStreamBufferBytes));
    if (!streamBuffers[b]) continue;
    int32_t length = FillStreamBuffer(b, false);
    if (length <= 0) continue;
    error = mixer->StreamAddBuffer(b, streamBuffers[b], static_cast<uint32_t>(length));
    if (error != plat::MixerError::None) TraceSoundError(plat::MixerErrorText(error));
  }
  error = mixer->StreamStart();
  if (error != plat::MixerError::None) TraceSoundError(plat::MixerErrorText(error));
}

// Reads up to 64 KB from streamPosition, never past the song's end; the
// next read starts 64 KB further on, or at the song's start once this one
// has reached its end. A song shorter than the eight buffers thus fills
// them round and round from the start.
int32_t Sounder::FillStreamBuffer(int32_t buffer, bool traceLoop) {
  int32_t length = song->GetStreamLength();
  if (streamPosition >= length) streamPosition = 0;
  int32_t count = std::min(kStreamBufferBytes, length - streamPosition);
  std::FILE* file = song->GetStreamFile();
  size_t got = 0;
  if (fseeko(file, static_cast<off_t>(song->GetStreamOffset() + streamPosition), SEEK_SET) == 0)
    got = std::fread(streamBuffers[buffer], 1, static_cast<size_t>(count), file);
  if (int64_t{streamPosition} + kStreamBufferBytes >= length) {
    streamPosition = 0;
    if (traceLoop) DebugPrint("Starting next song loop.\n");
  } else {
    streamPosition += kStreamBufferBytes;
  }
  return static_cast<int32_t>(got);
}

void Sounder::RefillMusicBuffer(int32_t buffer) {
  if (!song || !mixer || buffer < 0 || buffer >= kStreamBuffers || !streamBuffers[buffer]) return;
  // A notice from before the current stream may name a buffer that is
  // queued again already: its bytes are the mixer's until it is done.
  if (mixer->StreamBufferQueued(buffer)) return;
  int32_t length = FillStreamBuffer(buffer, true);
  if (length <= 0) return;
  plat::MixerError error =
      mixer->StreamAddBuffer(buffer, streamBuffers[buffer], static_cast<uint32_t>(length));
  if (error != plat::MixerError::None) TraceSoundError(plat::MixerErrorText(error));
}

void Sounder::StopMusic() {
  if (song && mixer) {
    mixer->StreamStop();
    mixer->StreamRelease();
  }
  FreeStreamBuffers();
  delete song;
  song = nullptr;
  streamPosition = 0;
}

void Sounder::FreeStreamBuffers() {
  for (uint8_t*& buffer : streamBuffers) {
    AccountedFree(buffer);
    buffer = nullptr;
  }
}
