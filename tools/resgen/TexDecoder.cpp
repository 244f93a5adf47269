/*
 * Turns TEX bytes into a palette and loops of cels, and turns a decoded cel into an image. One
 * reader moves front to back through DecodeTex, DecodeCel and DecodeRow, while each row's runs
 * come from a second reader limited to that row. Readers remember a failed read, so one Ok() check
 * can cover several reads. When decoding fails, the output may already be partly filled.
 */
#include "tools/resgen/TexDecoder.h"

#include "tools/resgen/ByteReader.h"
#include "tools/resgen/TexEncoder.h"

namespace resgen {

namespace {

constexpr size_t kPaletteOffset = 8;
// The palette's 256 three-byte colours end here: 8 + 768 = 776.
constexpr size_t kLoopCountOffset = 776;

bool IsIndexRun(uint8_t type) {
  return type == kRunIndices || type == kRunAdditive || type == kRunShadow || type == kRunDarkenAdd;
}

// Fills `count` pixels from one run's payload; false for an unknown type.
bool DecodeRun(ByteReader& row, uint8_t type, int count, DecodedPixel* out) {
  // One stored index serves the whole run, so it is read once, ahead of the per-pixel loop.
  // DecodeRow checks afterwards whether the payload ran short.
  if (type == kRunRepeat) {
    uint8_t index = row.U8();
    for (int i = 0; i < count; ++i) out[i] = DecodedPixel{type, index, 255};
    return true;
  }
  for (int i = 0; i < count; ++i) {
    if (type == kRunTransparent) {
      out[i] = DecodedPixel{type, 0, 0};
    } else if (type == kRunIndicesAlpha) {
      uint8_t index = row.U8();
      out[i] = DecodedPixel{type, index, row.U8()};
    } else if (IsIndexRun(type)) {
      out[i] = DecodedPixel{type, row.U8(), 255};
    } else {
      return false;
    }
  }
  return true;
}

bool DecodeRow(ByteReader& r, DecodedCel& cel, int y, std::string& error) {
  uint16_t length = r.U16();
  if (!r.Ok() || r.Remaining() < length) {
    error = "row runs past the end of the data";
    return false;
  }
  ByteReader row(r.Here(), length);
  // Puts r at the next row whatever the runs hold; the runs are read through `row` alone.
  r.Skip(length);
  DecodedPixel* out = cel.pixels.data() + static_cast<size_t>(y) * cel.width;
  for (int x = 0;;) {
    uint8_t type = row.U8();
    uint16_t count = row.U16();
    if (!row.Ok()) {
      error = "row without an end marker";
      return false;
    }
    // A zero count ends the row whatever its type byte, and pixels not yet covered keep their
    // defaults.
    if (count == 0) return true;
    // Must precede DecodeRun, which writes without a bounds check: at width 10 and x 7, a count of
    // 4 exceeds the 3 pixels left.
    if (count > cel.width - x) {
      error = "run reaches past the cel's width";
      return false;
    }
    if (!DecodeRun(row, type, count, out + x)) {
      error = "unknown run type";
      return false;
    }
    if (!row.Ok()) {
      error = "run payload past the row's end";
      return false;
    }
    x += count;
  }
}

bool DecodeCel(ByteReader& r, DecodedCel& cel, std::string& error) {
  cel.width = r.I16();
  cel.height = r.I16();
  r.I16();
  r.I16();
  cel.offsetX = r.I16();
  cel.offsetY = r.I16();
  if (!r.Ok() || cel.width < 0 || cel.height < 0) {
    error = "damaged cel header";
    return false;
  }
  // Every row takes at least five bytes (its length and an end marker).
  if (static_cast<size_t>(cel.height) > r.Remaining() / 5) {
    error = "more rows than the data holds";
    return false;
  }
  // Allocated only after the row check: with 100 bytes left, a height above 20 has already been
  // refused.
  cel.pixels.assign(static_cast<size_t>(cel.width) * cel.height, DecodedPixel{});
  for (int y = 0; y < cel.height; ++y)
    if (!DecodeRow(r, cel, y, error)) return false;
  return true;
}

}  // namespace

bool DecodeTex(const std::vector<uint8_t>& bytes, DecodedSprite& out, std::string& error) {
  ByteReader r(bytes);
  r.Seek(kPaletteOffset);
  for (Rgb& c : out.palette) {
    c.r = r.U8();
    c.g = r.U8();
    c.b = r.U8();
  }
  if (!r.Ok() || r.Offset() != kLoopCountOffset) {
    error = "too short for the palette";
    return false;
  }
  uint16_t loopCount = r.U16();
  out.loops.assign(loopCount, {});
  for (auto& loop : out.loops) {
    uint16_t celCount = r.U16();
    if (!r.Ok()) break;
    loop.assign(celCount, DecodedCel{});
    for (DecodedCel& cel : loop)
      if (!DecodeCel(r, cel, error)) return false;
  }
  if (!r.Ok()) {
    error = "data ends inside the loops";
    return false;
  }
  if (r.Remaining() != 0) {
    error = "bytes left after the last loop";
    return false;
  }
  return true;
}

// Both indices must exist in `loops`.
Image DecodedSprite::CelImage(int loop, int cel) const {
  const DecodedCel& c = loops[loop][cel];
  Image image(c.width, c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const DecodedPixel& p = c.At(x, y);
      if (p.alpha == 0) continue;
      const Rgb& rgb = palette[p.index];
      // The shift keeps the top five bits, so 255 becomes 31 before Expand5.
      image.At(x, y) = Rgba{Expand5(rgb.r >> 3), Expand5(rgb.g >> 3), Expand5(rgb.b >> 3), p.alpha};
    }
  }
  return image;
}

}  // namespace resgen
