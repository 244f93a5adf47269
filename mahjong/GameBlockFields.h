// The fields of a tile game's 512-byte profile block, read and written in
// place (little-endian, bounds-checked): the options and statistics each
// game keeps at its offsets.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/ByteReader.h"
#include "shell/BlockWriter.h"
#include "shell/UserProfile.h"

namespace mjblock {

inline int32_t I16(const uint8_t* block, size_t offset) {
  ByteReader r(block, UserProfile::kGameBlockSize);
  r.Seek(offset);
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

inline int32_t I32(const uint8_t* block, size_t offset) {
  ByteReader r(block, UserProfile::kGameBlockSize);
  r.Seek(offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

inline void SetI16(uint8_t* block, size_t offset, int32_t value) {
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(offset);
  w.WriteI16(static_cast<int16_t>(value));
}

inline void SetI32(uint8_t* block, size_t offset, int32_t value) {
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(offset);
  w.WriteI32(value);
}

// Adds `n` to a 32-bit count.
inline void AddI32(uint8_t* block, size_t offset, int32_t n) {
  SetI32(block, offset, I32(block, offset) + n);
}

}  // namespace mjblock
