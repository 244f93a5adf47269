/*
 * Allocates a 16-bit picture and copies parts of it into a pixel buffer. Draw clips both
 * rectangles and passes the rest to CopyRows, which clips nothing: it checks the whole request,
 * then copies every row or none. A refused or failed construction leaves `pixels` null, which the
 * reading and copying methods test first.
 */
#include "engine/Bitmap.h"

#include <cstring>
#include <limits>

#include "engine/Object.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"

Bitmap::Bitmap(int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return;
  // Width 3 needs 6 bytes, and (6 + 3) / 4 * 4 gives a stride of 8.
  int64_t rowBytes = (int64_t{w} * 2 + 3) / 4 * 4;
  if (rowBytes * h > std::numeric_limits<int32_t>::max()) return;
  pixels = static_cast<uint8_t*>(AccountedCalloc(static_cast<size_t>(rowBytes * h)));
  if (!pixels) return;
  width = w;
  height = h;
  stride = static_cast<int32_t>(rowBytes);
  bytesPerPixel = 2;
}

Bitmap::~Bitmap() { AccountedFree(pixels); }

// The stride limits x, so row padding is readable: bytes 6 and 7 at width 3.
uint8_t Bitmap::GetByte(int32_t x, int32_t y) const {
  if (!pixels || x < 0 || x >= stride || y < 0 || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * stride + x];
}

void Bitmap::CopyRows(PixelBuffer& buffer, int32_t destX, int32_t destY, int32_t sourceX,
                      int32_t sourceY, int32_t count, int32_t rows, int32_t sourceStride) const {
  if (rows == 0 || !pixels || buffer.bytesPerPixel != 2) return;
  if (rows < 0 || count < 0 || sourceX < 0 || sourceY < 0 || destX < 0 || destY < 0) return;
  if (int64_t{destX} + count > buffer.width || int64_t{destY} + rows > buffer.height) return;
  // The last byte read must lie inside the bitmap's own block.
  int64_t lastRowStart = (int64_t{sourceY} + rows - 1) * sourceStride + int64_t{sourceX} * 2;
  // With no negative stride, the last row reaches furthest, so one test covers them all.
  if (sourceStride < 0 || lastRowStart + int64_t{count} * 2 > int64_t{height} * stride) return;
  for (int32_t i = 0; i < rows; ++i) {
    const uint8_t* from = pixels + (int64_t{sourceY} + i) * sourceStride + int64_t{sourceX} * 2;
    std::memcpy(buffer.RowAddress(destY + i) + int64_t{destX} * 2, from,
                static_cast<size_t>(count) * 2);
  }
}

void Bitmap::Draw(PixelBuffer& buffer, plat::Rect d, plat::Rect s) const {
  if (!pixels) return;
  if (!ClipBlitRects(d, {0, 0, buffer.width, buffer.height}, s, {0, 0, width, height})) return;
  CopyRows(buffer, d.left, d.top, s.left, s.top, s.Width(), s.Height(), stride);
}
