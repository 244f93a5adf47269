#include "tools/resgen/SoundWriter.h"

#include <algorithm>

#include "tools/resgen/ByteReader.h"
#include "tools/resgen/ByteWriter.h"

namespace resgen {
namespace {

constexpr int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

constexpr size_t kCompressedHeader = 32;

struct Adpcm {
  int predictor = 0;
  int index = 0;

  // The game's decoding of one code; returns the new predictor.
  int Apply(int code) {
    int step = kStepTable[index];
    int diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    if (code & 8) diff = -diff;
    predictor = std::clamp(predictor + diff, -32767, 32767);
    index = std::clamp(index + kIndexTable[code & 15], 0, 88);
    return predictor;
  }

  int Encode(int sample) {
    int step = kStepTable[index];
    int diff = sample - predictor;
    int code = 0;
    if (diff < 0) {
      code = 8;
      diff = -diff;
    }
    if (diff >= step) {
      code |= 4;
      diff -= step;
    }
    if (diff >= step >> 1) {
      code |= 2;
      diff -= step >> 1;
    }
    if (diff >= step >> 2) code |= 1;
    Apply(code);
    return code;
  }
};

void WaveHeader(ByteWriter& w, uint32_t rate, uint16_t bits, uint16_t channels,
                uint32_t dataBytes) {
  uint16_t block = static_cast<uint16_t>(bits / 8 * channels);
  w.Chars("RIFF");
  w.U32(36 + dataBytes);
  w.Chars("WAVE");
  w.Chars("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(channels);
  w.U32(rate);
  w.U32(rate * block);
  w.U16(block);
  w.U16(bits);
  w.Chars("data");
  w.U32(dataBytes);
}

}  // namespace

std::vector<uint8_t> EncodeWave16(const std::vector<int16_t>& samples, uint32_t rate,
                                  uint16_t channels) {
  ByteWriter w;
  WaveHeader(w, rate, 16, channels, static_cast<uint32_t>(samples.size() * 2));
  for (int16_t s : samples) w.I16(s);
  return w.Take();
}

std::vector<uint8_t> EncodeWave8(const std::vector<uint8_t>& samples, uint32_t rate,
                                 uint16_t channels) {
  ByteWriter w;
  WaveHeader(w, rate, 8, channels, static_cast<uint32_t>(samples.size()));
  w.Bytes(samples);
  return w.Take();
}

std::vector<uint8_t> EncodeCompressed(const std::vector<int16_t>& samples) {
  ByteWriter w;
  w.Zeros(8);
  w.U32(static_cast<uint32_t>(samples.size() * 2));
  w.Zeros(20);
  Adpcm state;
  for (size_t i = 0; i < samples.size(); i += 2) {
    int low = state.Encode(samples[i]);
    int high = i + 1 < samples.size() ? state.Encode(samples[i + 1]) : 0;
    w.U8(static_cast<uint8_t>(low | (high << 4)));
  }
  return w.Take();
}

std::vector<int16_t> DecodeCompressed(const std::vector<uint8_t>& file) {
  ByteReader r(file);
  r.Skip(8);
  uint32_t count = r.U32() / 2;
  std::vector<int16_t> out;
  if (!r.Ok() || file.size() < kCompressedHeader ||
      (count + 1) / 2 > file.size() - kCompressedHeader)
    return out;
  Adpcm state;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t byte = file[kCompressedHeader + i / 2];
    out.push_back(static_cast<int16_t>(state.Apply((i & 1) ? byte >> 4 : byte & 15)));
  }
  return out;
}

std::vector<uint8_t> EncodeSong(const std::vector<uint8_t>& loop) {
  std::vector<uint8_t> data = loop;
  for (size_t i = 0; i < 2; ++i) data.push_back(loop.empty() ? 128 : loop[i % loop.size()]);
  return EncodeWave8(data);
}

std::vector<uint8_t> EncodeSync(const std::vector<SyncEntry>& entries) {
  ByteWriter w;
  w.U16(static_cast<uint16_t>(entries.size()));
  for (const SyncEntry& e : entries) {
    w.U16(e.sound);
    w.U16(e.restCel);
    w.U16(static_cast<uint16_t>(e.pairs.size()));
    for (const SyncPair& p : e.pairs) {
      w.U16(p.cel);
      w.U16(p.ticks);
    }
  }
  return w.Take();
}

}  // namespace resgen
