/*
 * Holds a sound's samples together with their format, rate and frame count, and turns 16-bit
 * samples into 8-bit ones. Samples come in through TakeSamples, which replaces whatever was held
 * and keeps the handle locked, so sampleData stays valid until the next TakeSamples or the
 * destructor. ConvertForDevice converts only for an 8-bit wave device, and the result goes back
 * through TakeSamples.
 */
#include "engine/VSound.h"

#include "engine/DebugLog.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/UniHandle.h"

int32_t SoundFormatBits(int32_t format) {
  switch (format) {
    case kSound8Mono:
    case kSound8Stereo:
      return 8;
    case kSound16Mono:
    case kSound16Stereo:
      return 16;
    default:
      return 0;
  }
}

int32_t SoundFormatChannels(int32_t format) {
  switch (format) {
    case kSound8Mono:
    case kSound16Mono:
      return 1;
    case kSound8Stereo:
    case kSound16Stereo:
      return 2;
    default:
      return 0;
  }
}

int32_t SoundFormatFor(int32_t bits, int32_t channels) {
  if (bits == 8 && channels == 1) return kSound8Mono;
  if (bits == 8 && channels == 2) return kSound8Stereo;
  if (bits == 16 && channels == 1) return kSound16Mono;
  if (bits == 16 && channels == 2) return kSound16Stereo;
  return kSoundNone;
}

int32_t SnapSoundRate(uint32_t r) {
  if (r == 11025 || r == 22050 || r == 44100) return static_cast<int32_t>(r);
  if (r < 22050) return 11025;
  if (r < 44100) return 22050;
  return 44100;
}

VSound::VSound(int32_t type, int32_t number, ResourceManager* manager)
    : Resource(type, number, manager, true) {}

VSound::~VSound() {
  delete samples;
  samples = nullptr;
  sampleData = nullptr;
}

void* VSound::GetData() { return sampleData; }

void VSound::Release() {
  if (manager) manager->Release(this);
}

// A format of none has 0 bits and so gives 0; 1000 frames of 16-bit stereo give 1000 * 2 * 2 =
// 4000.
int32_t VSound::GetSampleBytes() const { return frames * (GetBits() / 8) * GetChannels(); }

void VSound::TakeSamples(UniHandle* handle, int32_t sampleFormat, int32_t sampleRate,
                         int32_t sampleFrames) {
  // The old samples go first, so handle must not be the one already held. Rate and frames arrive
  // by value, which lets ConvertTo8Bit pass the members cleared here. A handle that is turned down
  // is deleted.
  delete samples;
  samples = nullptr;
  sampleData = nullptr;
  format = kSoundNone;
  rate = 0;
  frames = 0;
  if (!handle) return;
  void* bytes = handle->Lock();
  if (!bytes || sampleFrames <= 0 || SoundFormatBits(sampleFormat) == 0) {
    delete handle;
    return;
  }
  samples = handle;
  sampleData = bytes;
  format = sampleFormat;
  rate = sampleRate;
  frames = sampleFrames;
}

void VSound::DropFileBytes() {
  delete dataHandle;
  dataHandle = nullptr;
  data = nullptr;
}

void VSound::ConvertForDevice() {
  if (Startup().waveDeviceBits == 8 && (format == kSound16Mono || format == kSound16Stereo))
    ConvertTo8Bit();
}

void VSound::ConvertTo8Bit() {
  if (format != kSound16Mono && format != kSound16Stereo) return;
  DebugPrint("Converting 16bit sound to 8bit.\n");
  int32_t count = frames * GetChannels();
  auto* converted = new UniHandle(count);
  uint8_t* out = converted ? static_cast<uint8_t*>(converted->Lock()) : nullptr;
  if (!out) {
    // Without memory for the copy the sound cannot play as 8 bits at all.
    delete converted;
    TakeSamples(nullptr, kSoundNone, 0, 0);
    return;
  }
  const auto* in = static_cast<const uint8_t*>(sampleData);
  // The high byte of the little-endian sample moves from signed to unsigned: 0 becomes 128, -32768
  // becomes 0 and 32767 becomes 255.
  for (int32_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(in[2 * i + 1] - 128);
  // TakeSamples takes its own lock, so this one is given back to leave a count of 1.
  converted->Unlock();
  TakeSamples(converted, format == kSound16Mono ? kSound8Mono : kSound8Stereo, rate, frames);
}
