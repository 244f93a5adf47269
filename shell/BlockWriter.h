// A bounds-checked little-endian writer into a fixed block of bytes (a
// profile record, one game's block of options and statistics). Fields are
// written at the current position, which Seek moves; a write that would pass
// the end of the block writes nothing and marks the writer failed, so a
// serializer can write a group of fields and test once. Its counterpart for
// reading is the engine's ByteReader.
#pragma once
#include <cstddef>
#include <cstdint>

class BlockWriter {
 public:
  BlockWriter(uint8_t* bytes, size_t size);

  bool WriteU8(uint8_t value);
  bool WriteI8(int8_t value) { return WriteU8(static_cast<uint8_t>(value)); }
  bool WriteI16(int16_t value);
  bool WriteI32(int32_t value);
  bool WriteBytes(const void* data, size_t count);
  // `count` bytes of the text, cut or padded with NULs; the last byte is
  // always a NUL, so the field holds at most count - 1 characters.
  bool WriteText(const char* text, size_t count);
  bool WriteZeros(size_t count);
  // Moves to an absolute position; positions past the end fail.
  bool Seek(size_t position);

  size_t Position() const { return position; }
  bool Failed() const { return failed; }

 private:
  uint8_t* Take(size_t count);

  uint8_t* bytes;
  size_t size;
  size_t position = 0;
  bool failed = false;
};
