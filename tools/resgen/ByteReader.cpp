/*
 * Assembles values from single bytes, low byte first, once Need has found enough left; a failed
 * check leaves the position unchanged.
 */
#include "tools/resgen/ByteReader.h"

namespace resgen {

bool ByteReader::Need(size_t count) {
  // pos_ never passes size_, so this subtraction cannot wrap, as pos_ + count could.
  if (ok_ && size_ - pos_ >= count) return true;
  ok_ = false;
  return false;
}

uint8_t ByteReader::U8() { return Need(1) ? data_[pos_++] : 0; }

uint16_t ByteReader::U16() {
  if (!Need(2)) return 0;
  uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

int16_t ByteReader::I16() { return static_cast<int16_t>(U16()); }

uint32_t ByteReader::U32() {
  if (!Need(4)) return 0;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
  pos_ += 4;
  return v;
}

bool ByteReader::Seek(size_t offset) {
  // The end itself is a valid target; seeking does not revive a failed reader.
  if (!ok_ || offset > size_) return ok_ = false;
  pos_ = offset;
  return true;
}

bool ByteReader::Skip(size_t count) {
  if (!Need(count)) return false;
  pos_ += count;
  return true;
}

}  // namespace resgen
