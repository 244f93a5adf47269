// The picture behind the desktop window's client area: 0x00RRGGBB pixels,
// rows top to bottom without padding (the layout of a 24-bit image surface,
// so the window draws straight from it). The game's blits write into it,
// the window paints from it whenever the toolkit asks, and the screenshot
// is taken from it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace plat::desktop {

class DesktopImage {
 public:
  // Largest side accepted, in pixels.
  static constexpr int32_t kMaxSide = 16384;

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  const uint32_t* Pixels() const { return pixels.data(); }
  uint32_t* MutablePixels() { return pixels.data(); }
  uint32_t Pixel(int32_t x, int32_t y) const;  // 0 outside

  // New size; the old picture is kept with its top-left corner at
  // (originX, originY) of the new one, everything else black. False (and
  // nothing changed) for a negative or oversized size.
  bool Reshape(int32_t newWidth, int32_t newHeight, int32_t originX = 0, int32_t originY = 0);

  // Copies a block of 5-5-5 pixels (2 bytes each, low byte first) with its
  // top-left corner at (dstX, dstY), clipped to the picture. rowStep is the
  // byte distance between rows (negative for bottom-up data). changed gets
  // the rectangle written. False for a negative size or missing pixels.
  bool Put555(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
              const uint8_t* firstRow, int32_t rowStep, Rect& changed);
  // The same for 8-bit indices into 256 0x00RRGGBB colours.
  bool PutIndexed(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
                  const uint8_t* firstRow, int32_t rowStep, const uint32_t* palette, Rect& changed);
  // Paints the part of r inside the picture black; returns that part.
  Rect FillBlack(const Rect& r);

  // One 5-bit channel widened to 8 bits (the top bits repeated below).
  static uint32_t Widen5(uint32_t c5) { return (c5 << 3) | (c5 >> 2); }
  static uint32_t From555(uint16_t pixel);

 private:
  // The part of (left, top, right, bottom) inside the picture.
  Rect Clip(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
  template <typename RowWriter>
  bool Put(int32_t dstX, int32_t dstY, int32_t blockWidth, int32_t blockHeight,
           const uint8_t* firstRow, int32_t rowStep, Rect& changed, RowWriter write);

  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// r moved by (dx, dy).
Rect OffsetRect(const Rect& r, int32_t dx, int32_t dy);

}  // namespace plat::desktop
