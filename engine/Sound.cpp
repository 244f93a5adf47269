/*
 * Turns a RIFF WAVE file into samples that the sound owns. The base class loads the file bytes,
 * ParseWaveFile points into them without copying, and the constructor copies out the sample data
 * and hands it to TakeSamples. Only then may the file bytes go, and conversion for the device
 * comes last. If the format or the data is unusable, no samples are handed over.
 */
#include "engine/Sound.h"

#include <cstring>

#include "engine/ByteReader.h"
#include "engine/UniHandle.h"

namespace {

bool IsTag(const uint8_t* at, const char* tag) { return std::memcmp(at, tag, 4) == 0; }

// Results go unchecked because the caller has made sure of 16 bytes, which is what these fields
// add up to: 2+2+4+4+2+2.
void ReadFormat(ByteReader& r, WaveFileInfo& out) {
  r.ReadU16(out.formatTag);
  r.ReadU16(out.channels);
  r.ReadU32(out.samplesPerSecond);
  r.ReadU32(out.bytesPerSecond);
  r.ReadU16(out.blockAlign);
  r.ReadU16(out.bitsPerSample);
}

}  // namespace

bool ParseWaveFile(const uint8_t* bytes, size_t size, WaveFileInfo& out) {
  out = WaveFileInfo();
  if (!bytes) return false;
  ByteReader r(bytes, size);
  const uint8_t* riff = nullptr;
  const uint8_t* form = nullptr;
  uint32_t riffSize = 0;
  if (!r.ReadBytes(4, riff) || !r.ReadU32(riffSize) || !r.ReadBytes(4, form)) return false;
  if (!IsTag(riff, "RIFF") || !IsTag(form, "WAVE")) return false;
  // The form ends where its size says, or at the end of the file if that
  // comes first.
  size_t end = riffSize >= 4 && riffSize - 4 <= r.Remaining() ? r.Position() + riffSize - 4 : size;
  // Eight bytes are needed for an id and a size, so the two reads below cannot fail. The position
  // never passes end, which keeps the unsigned subtraction from wrapping.
  while (end - r.Position() >= 8 && !(out.hasFormat && out.hasData)) {
    const uint8_t* id = nullptr;
    uint32_t chunkSize = 0;
    r.ReadBytes(4, id);
    r.ReadU32(chunkSize);
    if (chunkSize > end - r.Position()) break;  // damaged: the chunk passes the end
    size_t body = r.Position();
    if (IsTag(id, "fmt ") && !out.hasFormat && chunkSize >= 16) {
      ByteReader f(bytes + body, chunkSize);
      ReadFormat(f, out);
      out.hasFormat = true;
    } else if (IsTag(id, "data") && !out.hasData) {
      out.data = bytes + body;
      out.dataBytes = chunkSize;
      out.hasData = true;
    }
    // Chunks are padded to an even length.
    size_t next = body + chunkSize + (chunkSize & 1);
    // An odd chunk at the very end may lack its padding byte; its contents are already recorded by
    // then.
    if (next > end) break;
    r.Seek(next);
  }
  return out.hasFormat && out.hasData;
}

Sound::Sound(int32_t number, ResourceManager* manager) : VSound(kResourceWave, number, manager) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  WaveFileInfo info;
  if (bytes && ParseWaveFile(bytes, static_cast<size_t>(size), info) && info.formatTag == 1) {
    int32_t sampleFormat = SoundFormatFor(info.bitsPerSample, info.channels);
    int32_t frameBytes = info.bitsPerSample / 8 * info.channels;
    // Rounds down to whole frames: 16-bit stereo has 4 bytes a frame, so 1003 data bytes give 250
    // frames and 1000 copied bytes.
    int32_t sampleFrames = frameBytes > 0 ? static_cast<int32_t>(info.dataBytes / frameBytes) : 0;
    if (sampleFormat != kSoundNone && sampleFrames > 0) {
      int32_t sampleBytes = sampleFrames * frameBytes;
      auto* handle = new UniHandle(sampleBytes);
      if (void* to = handle ? handle->Lock() : nullptr) {
        std::memcpy(to, info.data, static_cast<size_t>(sampleBytes));
        handle->Unlock();
        TakeSamples(handle, sampleFormat, SnapSoundRate(info.samplesPerSecond & 0xFFFF),
                    sampleFrames);
      } else {
        delete handle;
      }
    }
  }
  DropFileBytes();
  size = GetSampleBytes();
  ConvertForDevice();
  size = GetSampleBytes();
}
