/*
 * Every read and skip goes through Take, which advances the position; Seek sets it directly after
 * a range check of its own. Both keep position at or below size. Failure is sticky: once it is
 * set, later reads, skips and seeks fail as well, and no method clears it.
 */
#include "engine/ByteReader.h"

ByteReader::ByteReader(const uint8_t* bytes, size_t size, Order order)
    : bytes(bytes), size(bytes ? size : 0), order(order) {}

bool ByteReader::Take(size_t count, const uint8_t*& at) {
  // Because position never exceeds size, this subtraction cannot wrap, while position + count
  // could for a huge count. With size 10 and position 8, a count of 3 fails and position stays 8.
  if (failed || count > size - position) {
    failed = true;
    at = nullptr;
    return false;
  }
  at = bytes + position;
  position += count;
  return true;
}

bool ByteReader::ReadU8(uint8_t& out) {
  const uint8_t* at = nullptr;
  out = Take(1, at) ? at[0] : 0;
  return at != nullptr;
}

bool ByteReader::ReadU16(uint16_t& out) {
  const uint8_t* at = nullptr;
  if (!Take(2, at)) {
    out = 0;
    return false;
  }
  out = order == Order::Little ? static_cast<uint16_t>(at[0] | (at[1] << 8))
                               : static_cast<uint16_t>((at[0] << 8) | at[1]);
  return true;
}

bool ByteReader::ReadI16(int16_t& out) {
  uint16_t raw = 0;
  bool ok = ReadU16(raw);
  out = static_cast<int16_t>(raw);
  return ok;
}

bool ByteReader::ReadU32(uint32_t& out) {
  const uint8_t* at = nullptr;
  if (!Take(4, at)) {
    out = 0;
    return false;
  }
  // Widening to 32 bits first keeps the shift by 24 out of an int's sign bit.
  uint32_t b0 = at[0], b1 = at[1], b2 = at[2], b3 = at[3];
  out = order == Order::Little ? b0 | (b1 << 8) | (b2 << 16) | (b3 << 24)
                               : (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
  return true;
}

bool ByteReader::ReadBytes(size_t count, const uint8_t*& out) { return Take(count, out); }

bool ByteReader::Skip(size_t count) {
  const uint8_t* at = nullptr;
  return Take(count, at);
}

bool ByteReader::Seek(size_t to) {
  if (failed || to > size) {
    failed = true;
    return false;
  }
  position = to;
  return true;
}
