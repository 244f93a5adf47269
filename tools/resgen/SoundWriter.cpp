/*
 * Turns samples and lip-sync entries into the byte layouts the game reads. The WAVE writers share
 * one header routine, and a song is an 8-bit WAVE with two extra bytes. Compression and
 * decompression run the same Adpcm step, starting from the same zero state, so the encoder follows
 * exactly what a decoder will hold.
 */
#include "tools/resgen/SoundWriter.h"

#include <algorithm>

#include "engine/ImaAdpcmTables.h"
#include "tools/resgen/ByteReader.h"
#include "tools/resgen/ByteWriter.h"

namespace resgen {
namespace {

constexpr size_t kCompressedHeader = 32;

struct Adpcm {
  int predictor = 0;
  int index = 0;

  // The game's decoding of one code; returns the new predictor.
  int Apply(int code) {
    int step = kImaStepTable[index];
    // Starting from an eighth of the step puts the result near the middle of the range each code
    // stands for.
    int diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    if (code & 8) diff = -diff;
    predictor = std::clamp(predictor + diff, -32767, 32767);
    index = std::clamp(index + kImaIndexTable[code & 15], 0, 88);
    return predictor;
  }

  // Picks the code bit by bit against the step. For step 16 and difference 13, bits 2 and 1 are
  // set, code 3, which decodes to 2 + 8 + 4 = 14. Apply then updates the state, so the next
  // difference includes this rounding error and errors do not pile up.
  int Encode(int sample) {
    int step = kImaStepTable[index];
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
  // The RIFF size excludes its own 8 leading bytes: 44 - 8 = 36.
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
    // An odd count pads the last high nibble with 0; the stored length keeps decoders from playing
    // it.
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
  // Three samples need two bytes, hence the rounding up. The header size is tested first so the
  // subtraction cannot wrap.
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
  // The modulo lets a one-sample loop repeat itself; an empty loop gets two bytes of 8-bit
  // silence.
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
