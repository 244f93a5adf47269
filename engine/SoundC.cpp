/*
 * Decodes a compressed sound once, at construction, into 16-bit samples the sound then keeps.
 * CompressedSoundSamples checks the header's length against the file and yields the count that
 * DecodeCompressedSound relies on, since the decoding loop checks no bounds itself. A damaged or
 * absent file yields -1, and then nothing is decoded.
 */
#include "engine/SoundC.h"

#include "engine/ByteReader.h"
#include "engine/ImaAdpcmTables.h"
#include "engine/UniHandle.h"

namespace {

constexpr int32_t kCompressedRate = 22050;

}  // namespace

int16_t DecodeImaAdpcmCode(ImaAdpcmState& state, uint8_t code) {
  int32_t step = kImaStepTable[state.stepIndex];
  // With a step of 16, code 5 gives 2 + 16 + 4 = 22, and code 13, the same with the sign bit,
  // gives -22.
  int32_t diff = step >> 3;
  if (code & 4) diff += step;
  if (code & 2) diff += step >> 1;
  if (code & 1) diff += step >> 2;
  if (code & 8) diff = -diff;
  int32_t sum = state.predictor + diff;
  if (sum < -32766) sum = -32767;
  if (sum > 32766) sum = 32767;
  state.predictor = sum;
  // Moves the step for the next code; the index is clamped to 0..88, so it is valid for the lookup
  // at the next call.
  state.stepIndex += kImaIndexTable[code & 15];
  if (state.stepIndex < 0) state.stepIndex = 0;
  if (state.stepIndex > 88) state.stepIndex = 88;
  return static_cast<int16_t>(sum);
}

int64_t CompressedSoundSamples(const uint8_t* bytes, size_t size) {
  if (!bytes || size < kCompressedSoundHeader) return -1;
  ByteReader r(bytes, size);
  uint32_t length = 0;
  r.Skip(8);
  if (!r.ReadU32(length)) return -1;
  // A length of 7 gives 3 samples and 2 code bytes. The 64-bit type keeps the rounding up from
  // overflowing.
  uint64_t count = length / 2;
  uint64_t codeBytes = (count + 1) / 2;
  if (codeBytes > size - kCompressedSoundHeader) return -1;
  return static_cast<int64_t>(count);
}

void DecodeCompressedSound(const uint8_t* bytes, size_t count, uint8_t* out) {
  // Each sample builds on the one before, so decoding has to begin at the first code.
  ImaAdpcmState state;
  const uint8_t* codes = bytes + kCompressedSoundHeader;
  for (size_t i = 0; i < count; ++i) {
    uint8_t byte = codes[i / 2];
    uint8_t code = (i & 1) ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 15);
    auto sample = static_cast<uint16_t>(DecodeImaAdpcmCode(state, code));
    out[2 * i] = static_cast<uint8_t>(sample & 0xFF);
    out[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
  }
}

SoundC::SoundC(int32_t number, ResourceManager* manager)
    : VSound(kResourceCompressedSound, number, manager) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  int64_t count = CompressedSoundSamples(bytes, static_cast<size_t>(size));
  // The decoded samples must also fit the sizes a sound keeps.
  if (count > 0 && count <= INT32_MAX / 2) {
    auto* handle = new UniHandle(static_cast<int32_t>(count * 2));
    if (auto* to = handle ? static_cast<uint8_t*>(handle->Lock()) : nullptr) {
      DecodeCompressedSound(bytes, static_cast<size_t>(count), to);
      handle->Unlock();
      TakeSamples(handle, kSound16Mono, kCompressedRate, static_cast<int32_t>(count));
    } else {
      delete handle;
    }
  }
  // The codes were read straight from the file bytes, so these go only after decoding.
  DropFileBytes();
  // It stands for the sound of its number, a type-1 resource.
  type = kResourceWave;
  ConvertForDevice();
  size = GetSampleBytes();
}
