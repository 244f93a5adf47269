#include "tools/resgen/PalWriter.h"

#include "tools/resgen/ByteWriter.h"

namespace resgen {

std::vector<uint8_t> EncodePal(const std::array<Rgb, 256>& colors) {
  ByteWriter w;
  // Header: a tag, the writer version and the entry count, then zeros.
  w.Chars("PAL ");
  w.U32(1);
  w.U32(256);
  w.Zeros(kPalHeaderBytes - w.Size());
  for (const Rgb& c : colors) {
    w.U8(c.r);
    w.U8(c.g);
    w.U8(c.b);
    w.U8(0);
  }
  return w.Take();
}

}  // namespace resgen
