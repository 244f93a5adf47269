// A top-down 16-bit 5-5-5 picture kept off screen (saved-game and layout
// thumbnails). It stands on its own: no base class, and its pixels come
// zero-filled from the accounted allocator. Main thread only.
#pragma once
#include <cstdint>

#include "platform/Types.h"

struct PixelBuffer;

class Bitmap {
 public:
  // With both sizes positive: stride = width x 2 rounded up to a multiple
  // of 4 and zero-filled pixels. Otherwise, or when the memory cannot be
  // had, an empty bitmap (no pixels, all sizes 0).
  Bitmap(int32_t width, int32_t height);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  virtual ~Bitmap();

  // The byte at y x stride + x (x in bytes); 0 outside the pixels.
  virtual uint8_t GetByte(int32_t x, int32_t y) const;
  virtual int32_t SpareQueryA() const { return 0; }
  virtual int32_t SpareQueryB() const { return 0; }
  // Copies `rows` rows of `count` pixels, bitmap row (sourceY + i) from
  // pixel sourceX (rows `sourceStride` bytes apart) to buffer row
  // (destY + i) from pixel destX. Nothing for 0 rows, and nothing when any
  // part of the copy lies outside the bitmap or the buffer.
  virtual void CopyRows(PixelBuffer& buffer, int32_t destX, int32_t destY, int32_t sourceX,
                        int32_t sourceY, int32_t count, int32_t rows, int32_t sourceStride) const;

  // Copies the source rectangle s of the bitmap to the rectangle d of the
  // buffer (same width), both clipped to their pictures first.
  void Draw(PixelBuffer& buffer, plat::Rect d, plat::Rect s) const;

  int32_t GetWidth() const { return width; }
  int32_t GetHeight() const { return height; }
  int32_t GetStride() const { return stride; }
  uint8_t* GetPixels() const { return pixels; }
  int32_t GetBytesPerPixel() const { return bytesPerPixel; }

 private:
  uint8_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  int32_t bytesPerPixel = 0;
};
