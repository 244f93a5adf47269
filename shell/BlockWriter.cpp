/*
 * Each write reserves its bytes through one bounds check in Take and only then stores them, low
 * byte first whatever the machine's own order. A failure is final: later writes and seeks return
 * false too, so a caller may test once at the end.
 */
#include "shell/BlockWriter.h"

#include <cstring>

BlockWriter::BlockWriter(uint8_t* bytes, size_t size) : bytes(bytes), size(bytes ? size : 0) {}

uint8_t* BlockWriter::Take(size_t count) {
  // `position` never exceeds `size`, so this subtraction cannot wrap, while position + count
  // could. With 10 bytes and position 8, a count of 2 fits and 3 fails.
  if (failed || count > size - position) {
    failed = true;
    return nullptr;
  }
  uint8_t* at = bytes + position;
  position += count;
  return at;
}

bool BlockWriter::WriteU8(uint8_t value) {
  uint8_t* at = Take(1);
  if (!at) return false;
  at[0] = value;
  return true;
}

bool BlockWriter::WriteI16(int16_t value) {
  uint8_t* at = Take(2);
  if (!at) return false;
  auto v = static_cast<uint16_t>(value);
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
  return true;
}

bool BlockWriter::WriteI32(int32_t value) {
  uint8_t* at = Take(4);
  if (!at) return false;
  auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
  return true;
}

bool BlockWriter::WriteBytes(const void* data, size_t count) {
  uint8_t* at = Take(count);
  if (!at) return false;
  if (count) std::memcpy(at, data, count);
  return true;
}

bool BlockWriter::WriteText(const char* text, size_t count) {
  uint8_t* at = Take(count);
  if (!at) return false;
  if (count == 0) return true;
  std::memset(at, 0, count);
  // Searching only count - 1 bytes leaves the last zero in place: "Anna" in a field of 4 becomes
  // "Ann" and a NUL.
  size_t length = text ? strnlen(text, count - 1) : 0;
  if (length) std::memcpy(at, text, length);
  return true;
}

bool BlockWriter::WriteZeros(size_t count) {
  uint8_t* at = Take(count);
  if (!at) return false;
  if (count) std::memset(at, 0, count);
  return true;
}

bool BlockWriter::Seek(size_t to) {
  if (failed || to > size) {
    failed = true;
    return false;
  }
  position = to;
  return true;
}
