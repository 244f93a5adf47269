/*
 * Holds a picture as one tightly packed pixel array and changes it by resizing, block copies and
 * black fills. The block copies share Put, which clips the destination and finds the matching
 * source row, while a small row writer converts the pixel format. Writes are bounded by Clip, and
 * the rectangle actually touched is handed back to the caller.
 */
#include "platform/desktop/DesktopImage.h"

#include <algorithm>
#include <cstddef>

namespace plat::desktop {
namespace {

// Each byte of a 5-5-5 pixel widened on its own: green straddles the two
// bytes, but widening only shifts and ORs bits, so the widened pixel is the
// OR of what its low and its high byte give. Two small tables make the
// conversion of a presented block two look-ups a pixel.
struct ByteTables {
  // For green alone, 0x03E0, low[0xE0] is 0x003900 and high[0x03] is 0x00C600; ORed they give
  // 0x00FF00, the same as From555.
  uint32_t low[256];
  uint32_t high[256];
  ByteTables() {
    for (uint32_t b = 0; b < 256; ++b) {
      low[b] = DesktopImage::From555(static_cast<uint16_t>(b));
      high[b] = DesktopImage::From555(static_cast<uint16_t>(b << 8));
    }
  }
};

// The tables are built on the first call and shared by later ones.
const ByteTables& Tables555() {
  static const ByteTables tables;
  return tables;
}

}  // namespace

Rect OffsetRect(const Rect& r, int32_t dx, int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

uint32_t DesktopImage::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * width + x];
}

// Red sits in bits 10 to 14, green in 5 to 9 and blue in 0 to 4; bit 15 is ignored. A full channel
// of 31 widens to 255, so white stays pure white.
uint32_t DesktopImage::From555(uint16_t pixel) {
  uint32_t r = Widen5((pixel >> 10) & 31);
  uint32_t g = Widen5((pixel >> 5) & 31);
  uint32_t b = Widen5(pixel & 31);
  return (r << 16) | (g << 8) | b;
}

// Builds the new picture in a separate array, because a changed width moves the start of the rows.
// Pointers from Pixels or MutablePixels do not survive a successful call.
bool DesktopImage::Reshape(int32_t newWidth, int32_t newHeight, int32_t originX, int32_t originY) {
  if (newWidth < 0 || newHeight < 0 || newWidth > kMaxSide || newHeight > kMaxSide) return false;
  std::vector<uint32_t> fresh(static_cast<size_t>(newWidth) * newHeight, 0);
  // The old picture's rows land at originY + y, its columns at originX + x.
  int64_t x0 = std::max<int64_t>(0, originX);
  // Columns x0 to x1 are where old and new overlap. Width 10 reshaped to 5 with originX -2 gives 0
  // to 5, read from old column 2 on.
  int64_t x1 = std::min<int64_t>(newWidth, static_cast<int64_t>(originX) + width);
  int64_t y0 = std::max<int64_t>(0, originY);
  int64_t y1 = std::min<int64_t>(newHeight, static_cast<int64_t>(originY) + height);
  for (int64_t y = y0; y < y1 && x0 < x1; ++y) {
    const uint32_t* from = &pixels[static_cast<size_t>(y - originY) * width + (x0 - originX)];
    std::copy(from, from + (x1 - x0), &fresh[static_cast<size_t>(y) * newWidth + x0]);
  }
  pixels.swap(fresh);
  width = newWidth;
  height = newHeight;
  return true;
}

// Takes 64-bit edges so that callers can add a position and a size without overflow. No overlap
// gives the default rectangle, not one with crossed edges.
Rect DesktopImage::Clip(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
  left = std::max<int64_t>(0, left);
  top = std::max<int64_t>(0, top);
  right = std::min<int64_t>(width, right);
  bottom = std::min<int64_t>(height, bottom);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

// An empty block succeeds even without pixels, and so does one lying wholly outside the picture;
// changed then stays empty. The caller must supply readable source data for the part that remains
// after clipping.
template <typename RowWriter>
bool DesktopImage::Put(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
                       const uint8_t* firstRow, int32_t rowStep, Rect& changed, RowWriter write) {
  changed = {};
  if (blockWidth < 0 || blockHeight < 0) return false;
  if (blockWidth == 0 || blockHeight == 0) return true;
  if (!firstRow) return false;
  changed = Clip(dstX, dstY, static_cast<int64_t>(dstX) + blockWidth,
                 static_cast<int64_t>(dstY) + blockHeight);
  for (int32_t y = changed.top; y < changed.bottom; ++y) {
    // Rows clipped off the top are skipped here: with dstY -2, picture row 0 reads source row 2.
    // The signed offset lets a negative rowStep walk backwards through memory.
    const uint8_t* row = firstRow + static_cast<ptrdiff_t>(y - dstY) * rowStep;
    uint32_t* out = &pixels[static_cast<size_t>(y) * width + changed.left];
    write(row, changed.left - dstX, changed.Width(), out);
  }
  return true;
}

bool DesktopImage::Put555(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
                          const uint8_t* firstRow, int32_t rowStep, Rect& changed) {
  const ByteTables& t = Tables555();
  return Put(dstX, dstY, blockWidth, blockHeight, firstRow, rowStep, changed,
             [&t](const uint8_t* row, int32_t firstColumn, int32_t count, uint32_t* out) {
               const uint8_t* p = row + static_cast<ptrdiff_t>(firstColumn) * 2;
               for (int32_t i = 0; i < count; ++i, p += 2) out[i] = t.low[p[0]] | t.high[p[1]];
             });
}

bool DesktopImage::PutIndexed(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
                              const uint8_t* firstRow, int32_t rowStep, const uint32_t* palette,
                              Rect& changed) {
  // Cleared before the palette test, so a refused call does not leave an old rectangle behind.
  changed = {};
  if (!palette) return false;
  return Put(dstX, dstY, blockWidth, blockHeight, firstRow, rowStep, changed,
             [palette](const uint8_t* row, int32_t firstColumn, int32_t count, uint32_t* out) {
               const uint8_t* p = row + firstColumn;
               // The mask clears the palette entry's top byte, keeping stored pixels in 0x00RRGGBB
               // form.
               for (int32_t i = 0; i < count; ++i) out[i] = palette[p[i]] & 0xFFFFFFu;
             });
}

Rect DesktopImage::FillBlack(const Rect& r) {
  Rect clipped = Clip(r.left, r.top, r.right, r.bottom);
  for (int32_t y = clipped.top; y < clipped.bottom; ++y) {
    uint32_t* row = &pixels[static_cast<size_t>(y) * width];
    std::fill(row + clipped.left, row + clipped.right, 0u);
  }
  return clipped;
}

}  // namespace plat::desktop
