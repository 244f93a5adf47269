/*
 * Appends values to one growing buffer by shifting out their bytes, low byte first, so the result
 * does not depend on the machine's byte order. A caller can note Size() before writing a
 * placeholder and patch that field later.
 */
#include "tools/resgen/ByteWriter.h"

namespace resgen {

void ByteWriter::U8(uint8_t v) { bytes_.push_back(v); }

void ByteWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

// The cast keeps the bit pattern: -2 is written as FE FF.
void ByteWriter::I16(int16_t v) { U16(static_cast<uint16_t>(v)); }

void ByteWriter::U32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(v >> shift));
}

// The source must not lie inside this writer's own buffer, which the insert may move.
void ByteWriter::Bytes(const uint8_t* data, size_t size) {
  bytes_.insert(bytes_.end(), data, data + size);
}

void ByteWriter::Bytes(const std::vector<uint8_t>& data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::Chars(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

bool ByteWriter::PatchU16(size_t at, uint16_t v) {
  // Testing `at` first keeps the subtraction from wrapping. With 10 bytes written, offset 8 fits
  // and 9 is refused.
  if (at > bytes_.size() || bytes_.size() - at < 2) return false;
  bytes_[at] = static_cast<uint8_t>(v & 0xFF);
  bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
  return true;
}

bool ByteWriter::PatchU32(size_t at, uint32_t v) {
  if (at > bytes_.size() || bytes_.size() - at < 4) return false;
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  return true;
}

}  // namespace resgen
