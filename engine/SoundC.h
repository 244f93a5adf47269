// A compressed sound (resource type 6, "CMP "): 4-bit IMA ADPCM codes that
// decode to 16-bit mono samples at 22,050 Hz.
//
// Layout, little-endian: 8 reserved bytes, the length of the decoded
// samples in bytes (u32), 20 reserved bytes, then the codes, two per byte,
// low nibble first.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/VSound.h"

constexpr size_t kCompressedSoundHeader = 32;

// The decoder's running state: start with predictor 0 and step index 0.
struct ImaAdpcmState {
  int32_t predictor = 0;
  int32_t stepIndex = 0;
};

// Decodes one 4-bit code and returns the sample.
int16_t DecodeImaAdpcmCode(ImaAdpcmState& state, uint8_t code);

// The number of 16-bit samples a compressed sound holds: length / 2 from
// its header, when the file has the header and codes for all of them; -1
// for a damaged file (too short for its header or its length).
int64_t CompressedSoundSamples(const uint8_t* bytes, size_t size);

// Decodes `count` samples from the codes after the header into out (as
// 16-bit little-endian bytes, 2 x count of them). The caller has checked
// count with CompressedSoundSamples.
void DecodeCompressedSound(const uint8_t* bytes, size_t count, uint8_t* out);

class SoundC : public VSound {
 public:
  // Made by ResourceManager::Get (type 1): loads compressed sound (6,
  // number) and decodes it. Without such a resource, or when it is
  // damaged, the sound has no samples (and the manager makes a Sound).
  SoundC(int32_t number, ResourceManager* manager);
};
