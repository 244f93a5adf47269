// Little-endian byte writer for the formats the builder produces. Values are
// appended field by field; Patch* rewrites a field written earlier (a length
// that is known only once the data after it is written).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

class ByteWriter {
 public:
  void U8(uint8_t v);
  void U16(uint16_t v);
  void I16(int16_t v);
  void U32(uint32_t v);
  void Bytes(const uint8_t* data, size_t size);
  void Bytes(const std::vector<uint8_t>& data);
  // The characters of text without a terminator.
  void Chars(const std::string& text);
  void Zeros(size_t count);

  // Overwrites a field inside what is already written; false (and nothing
  // changed) when the field would reach past the end.
  bool PatchU16(size_t at, uint16_t v);
  bool PatchU32(size_t at, uint32_t v);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace resgen
