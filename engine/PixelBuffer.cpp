#include "engine/PixelBuffer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Bitmap.h"
#include "engine/Object.h"
#include "engine/Pixels.h"

// Pixels are written as native 16-bit words; the window and the file
// formats read them as little-endian byte pairs.
static_assert(std::endian::native == std::endian::little, "pixels are stored little-endian");

namespace {

constexpr int64_t kMaxBufferBytes = std::numeric_limits<int32_t>::max();

// The combined pixel for modes 16 and 32 and for partial blends.
uint16_t Combine(uint16_t old, uint16_t n, uint32_t alpha, int32_t mode) {
  switch (mode) {
    case kPixelBlend:
      return BlendPixel(old, n, alpha);
    case kPixelAddTint:
      return AddTintPixel(old, n, alpha);
    default:
      return DarkenTintPixel(old, n, alpha);
  }
}

// Areas of at least this many pixels combine through per-channel tables.
constexpr size_t kTableThreshold = 64;

struct ChannelTables {
  uint16_t red[32], green[32], blue[32];  // already shifted into place
  uint16_t Apply(uint16_t old) const {
    return static_cast<uint16_t>(red[(old >> 10) & 31] | green[(old >> 5) & 31] | blue[old & 31]);
  }
};

ChannelTables MakeChannelTables(uint16_t n, uint32_t alpha, int32_t mode) {
  ChannelTables t;
  for (uint16_t o = 0; o < 32; ++o) {
    uint16_t c = Combine(static_cast<uint16_t>((o << 10) | (o << 5) | o), n, alpha, mode);
    t.red[o] = c & (31 << 10);
    t.green[o] = c & (31 << 5);
    t.blue[o] = c & 31;
  }
  return t;
}

}  // namespace

bool PixelBuffer::Init(int32_t w, int32_t h, int32_t bpp) {
  Free();
  if (w <= 0 || h <= 0 || bpp < 1 || bpp > 4) return false;
  int64_t rowBytes = (int64_t{w} * bpp + 3) / 4 * 4;
  if (rowBytes * h > kMaxBufferBytes) return false;
  auto* block = static_cast<uint8_t*>(AccountedAlloc(static_cast<size_t>(rowBytes * h)));
  if (!block) return false;
  // A new back buffer starts black rather than with whatever the heap held.
  std::memset(block, 0, static_cast<size_t>(rowBytes * h));
  width = w;
  height = h;
  bytesPerPixel = bpp;
  stride = static_cast<int32_t>(rowBytes);
  signedStride = -stride;
  pixels = block;
  row0 = pixels + static_cast<size_t>(h - 1) * stride;
  return true;
}

void PixelBuffer::Free() {
  AccountedFree(pixels);
  pixels = nullptr;
  row0 = nullptr;
  width = height = stride = signedStride = bytesPerPixel = 0;
}

uint8_t* PixelBuffer::RowAddress(int32_t y) const {
  if (!pixels || y < 0 || y >= height) return nullptr;
  return row0 - static_cast<ptrdiff_t>(y) * stride;
}

uint16_t PixelBuffer::GetPixel(int32_t x, int32_t y) const {
  if (!Drawable() || x < 0 || x >= width || y < 0 || y >= height) return 0;
  return reinterpret_cast<const uint16_t*>(RowAddress(y))[x];
}

void PixelBuffer::PutPixel(int32_t x, int32_t y, uint32_t color, int32_t mode) {
  FillClipped(x, y, x, y, color, mode);
}

void PixelBuffer::HLine(int32_t xFrom, int32_t xTo, int32_t y, uint32_t color, int32_t mode) {
  FillClipped(xFrom, y, xTo, y, color, mode);
}

void PixelBuffer::VLine(int32_t x, int32_t yFrom, int32_t yTo, uint32_t color, int32_t mode) {
  FillClipped(x, yFrom, x, yTo, color, mode);
}

void PixelBuffer::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color,
                           int32_t mode) {
  FillClipped(left, top, right, bottom, color, mode);
}

// Every drawing call comes here: the same result as combining pixel by
// pixel, but clipped once, and opaque blends write whole rows directly.
void PixelBuffer::FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom,
                              uint32_t color, int32_t mode) {
  if (!Drawable()) return;
  if (mode != kPixelBlend && mode != kPixelAddTint && mode != kPixelDarken) return;
  uint32_t alpha = color >> 24;
  if (mode == kPixelBlend && alpha == 0) return;
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, width - 1);
  bottom = std::min<int64_t>(bottom, height - 1);
  if (left > right || top > bottom) return;
  uint16_t n = ColorTo15Bit(color);
  size_t count = static_cast<size_t>(right - left + 1);
  bool opaque = mode == kPixelBlend && alpha == 255;
  // Each channel of a combined pixel depends only on the same channel of
  // the old one, so larger areas look the results up in tables of the 32
  // possible old values, made once per call with Combine itself.
  ChannelTables tables;
  bool useTables = !opaque && count * static_cast<size_t>(bottom - top + 1) >= kTableThreshold;
  if (useTables) tables = MakeChannelTables(n, alpha, mode);
  for (int64_t y = top; y <= bottom; ++y) {
    uint16_t* row = reinterpret_cast<uint16_t*>(RowAddress(static_cast<int32_t>(y))) + left;
    if (opaque) {
      std::fill_n(row, count, n);
    } else if (useTables) {
      for (size_t i = 0; i < count; ++i) row[i] = tables.Apply(row[i]);
    } else {
      for (size_t i = 0; i < count; ++i) row[i] = Combine(row[i], n, alpha, mode);
    }
  }
}

void PixelBuffer::ScaleToBitmap(Bitmap& b, double sx, double sy) const {
  uint8_t* dest = b.GetPixels();
  if (!dest || !Drawable()) return;
  for (int32_t y = 0; y < b.GetHeight() && y < sy * b.GetHeight(); ++y) {
    double row = std::trunc(y / sy);
    if (!(row >= 0 && row < height)) continue;
    const uint8_t* src = RowAddress(static_cast<int32_t>(row));
    auto* out = reinterpret_cast<uint16_t*>(dest + static_cast<size_t>(y) * b.GetStride());
    for (int32_t x = 0; x < b.GetWidth() && x < sx * b.GetWidth(); ++x) {
      // The source byte offset is rounded down to a whole pixel, so an odd
      // offset never mixes the halves of two neighbouring pixels.
      double offset = std::trunc(x * 2 / sx);
      if (!(offset >= 0 && offset < 2.0 * width)) continue;
      out[x] = reinterpret_cast<const uint16_t*>(src)[static_cast<int32_t>(offset) / 2];
    }
  }
}
