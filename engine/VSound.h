// Sound resources: raw samples ready for the sound player (engine/Sounder.h).
// A sound number is looked up first as a compressed sound (SoundC, type 6)
// and, when that has no samples, as a RIFF WAVE file (Sound, type 1); the
// resource manager makes one or the other for a type-1 request. Either
// way the result is a VSound.
//
// The samples are 8-bit unsigned or 16-bit signed little-endian, channels
// interleaved, kept in a UniHandle that stays locked for the sound's life.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/Resource.h"

class UniHandle;

// Sample formats.
enum : int32_t {
  kSoundNone = 0,
  kSound8Mono = 1,
  kSound8Stereo = 2,
  kSound16Mono = 3,
  kSound16Stereo = 4,
};

// Bits per sample and channels of a format (0 for none).
int32_t SoundFormatBits(int32_t format);
int32_t SoundFormatChannels(int32_t format);
// The format of a bit depth and channel count; kSoundNone for any other.
int32_t SoundFormatFor(int32_t bits, int32_t channels);
// The rate a sound plays at: 11025, 22050 or 44100 as given, else the
// nearest of them from below (under 22050: 11025; under 44100: 22050;
// else 44100).
int32_t SnapSoundRate(uint32_t rate);

class VSound : public Resource {
 public:
  ~VSound() override;

  // The locked samples; null without samples.
  void* GetData() override;
  // Gives the sound back to its manager (one user less).
  void Release();
  // 16-bit samples become 8-bit ones: each the sample's high byte less 128
  // as an unsigned byte (format 3 becomes 1, 4 becomes 2; frames stay).
  // Writes "Converting 16bit sound to 8bit.\n". Other formats: nothing.
  void ConvertTo8Bit();

  int32_t GetFormat() const { return format; }
  int32_t GetRate() const { return rate; }
  int32_t GetFrames() const { return frames; }
  int32_t GetBits() const { return SoundFormatBits(format); }
  int32_t GetChannels() const { return SoundFormatChannels(format); }
  // Bytes of all the samples (frames x bytes per frame).
  int32_t GetSampleBytes() const;

  // Set by the player for the current play.
  int32_t loops = 0;      // extra repetitions; -1 forever
  int32_t volume = -1;    // -1 default
  int32_t pan = -1;       // 0 left, 32768 centre, 65535 right; -1 centre
  int32_t exclusive = 0;  // the play may not be cut by an ordinary sound
  int32_t endTick = -1;   // tick at which the play ends; -1 for an endless loop

 protected:
  VSound(int32_t type, int32_t number, ResourceManager* manager);
  // Keeps samples (owned from now on) of a format, rate and frame count;
  // a null handle or no frames leaves the sound empty.
  void TakeSamples(UniHandle* handle, int32_t sampleFormat, int32_t sampleRate,
                   int32_t sampleFrames);
  // Frees the loaded file bytes once the samples are made.
  void DropFileBytes();
  // The conversion for a device that takes only 8 bits.
  void ConvertForDevice();

  int32_t format = kSoundNone;
  int32_t rate = 0;
  int32_t frames = 0;
  UniHandle* samples = nullptr;
  void* sampleData = nullptr;
};
