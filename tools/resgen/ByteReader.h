// Bounds-checked little-endian reader, used by the builder's own checks to
// read back what it wrote. A read past the end yields 0 and marks the reader
// failed; every later read fails too, so a caller tests Ok() once at the end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resgen {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

  uint8_t U8();
  uint16_t U16();
  int16_t I16();
  uint32_t U32();
  // Moves to an absolute offset; false (and failed) when beyond the end.
  bool Seek(size_t offset);
  bool Skip(size_t count);

  size_t Offset() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  const uint8_t* Here() const { return data_ + pos_; }
  bool Ok() const { return ok_; }

 private:
  bool Need(size_t count);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace resgen
