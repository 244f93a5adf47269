// Writers of the game's sound formats:
//   WAVE  a canonical RIFF WAVE file: 44-byte header ("fmt " of 16 bytes,
//         then "data"), PCM 8-bit unsigned or 16-bit signed little-endian;
//   CMP   a compressed sound: 8 reserved bytes, the decoded length in bytes
//         (u32), 20 reserved bytes, then 4-bit IMA ADPCM codes, two per
//         byte, low nibble first (decoded: 16-bit mono at 22,050 Hz);
//   song  a WAVE resource the game streams: 8-bit mono at 22,050 Hz from
//         byte 44 to 2 bytes short of the end, so the writer adds two
//         bytes after the loop (copies of its first two) that are never
//         streamed;
//   SYNC  a lip-sync track: u16 entry count, then each entry's sound
//         number, rest cel, pair count and {cel, ticks} pairs.
#pragma once
#include <cstdint>
#include <vector>

namespace resgen {

constexpr uint32_t kSoundRate = 22050;
constexpr uint16_t kSyncNone = 65535;

std::vector<uint8_t> EncodeWave16(const std::vector<int16_t>& samples, uint32_t rate = kSoundRate,
                                  uint16_t channels = 1);
std::vector<uint8_t> EncodeWave8(const std::vector<uint8_t>& samples, uint32_t rate = kSoundRate,
                                 uint16_t channels = 1);
// 16-bit mono samples at 22,050 Hz, compressed.
std::vector<uint8_t> EncodeCompressed(const std::vector<int16_t>& samples);
// The IMA ADPCM decoder the game uses, for checking what EncodeCompressed
// made: the samples it holds (none for a damaged file).
std::vector<int16_t> DecodeCompressed(const std::vector<uint8_t>& file);
// One loop of 8-bit mono samples as a streamed song.
std::vector<uint8_t> EncodeSong(const std::vector<uint8_t>& loop);

struct SyncPair {
  uint16_t cel = 0;
  uint16_t ticks = 0;
};
struct SyncEntry {
  uint16_t sound = kSyncNone;
  uint16_t restCel = 0;
  std::vector<SyncPair> pairs;
};
std::vector<uint8_t> EncodeSync(const std::vector<SyncEntry>& entries);

}  // namespace resgen
