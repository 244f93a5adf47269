// A bounds-checked reader over a block of bytes, for every stored format
// the engine reads (archives, sprites and the other resources). Numbers are
// read field by field in the byte order given; a read that would pass the
// end of the block reads nothing, yields 0 and marks the reader failed, so
// a parser can read a group of fields and test once.
#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader {
 public:
  enum class Order : uint8_t { Little, Big };

  ByteReader(const uint8_t* bytes, size_t size, Order order = Order::Little);

  bool ReadU8(uint8_t& out);
  bool ReadU16(uint16_t& out);
  bool ReadI16(int16_t& out);
  bool ReadU32(uint32_t& out);
  // Points `out` at the next `count` bytes inside the block and moves past
  // them (null and failed when fewer remain).
  bool ReadBytes(size_t count, const uint8_t*& out);
  bool Skip(size_t count);
  // Moves to an absolute position; positions past the end fail.
  bool Seek(size_t position);

  size_t Position() const { return position; }
  size_t Size() const { return size; }
  size_t Remaining() const { return size - position; }
  bool Failed() const { return failed; }
  Order GetOrder() const { return order; }

 private:
  bool Take(size_t count, const uint8_t*& at);

  const uint8_t* bytes;
  size_t size;
  size_t position = 0;
  Order order;
  bool failed = false;
};
