// The back buffer: a bottom-up 16-bit 5-5-5 picture that the window copies
// to the screen as it is.
//
// Row 0 is the last row in memory; row y starts at row0 + y x signedStride
// (signedStride = -stride), so the whole block is a bottom-up
// device-independent bitmap. Pixels are stored little-endian.
//
// Drawing colours are 0xAABBGGRR; modes are kPixelBlend (4), kPixelAddTint
// (16) and kPixelDarken (32) from engine/Pixels.h, any other mode draws
// nothing. Spans and rectangles include both ends and are clipped to the
// buffer. Main thread only.
#pragma once
#include <cstdint>

class Bitmap;

struct PixelBuffer {
  PixelBuffer() = default;
  ~PixelBuffer() { Free(); }
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  // Allocates height x stride bytes (accounted memory), cleared to black;
  // stride = width x bytesPerPixel rounded up to a multiple of 4. Frees
  // what the buffer held before. False, leaving the buffer empty, when a
  // size is not positive, bytes per pixel is outside 1-4, the size does
  // not fit in 32 bits or the memory cannot be had.
  bool Init(int32_t width, int32_t height, int32_t bytesPerPixel);
  // Frees the pixels; the buffer is empty afterwards. Safe to repeat.
  void Free();
  // The first byte of row y; null outside 0..height-1.
  uint8_t* RowAddress(int32_t y) const;
  int32_t GetHeight() const { return height; }

  // The pixel at (x, y), 0 outside the buffer.
  uint16_t GetPixel(int32_t x, int32_t y) const;
  // Combines `color` into the pixel at (x, y) by `mode`; nothing outside
  // the buffer. The drawing calls act only on 2-byte pixels.
  void PutPixel(int32_t x, int32_t y, uint32_t color, int32_t mode);
  void HLine(int32_t xFrom, int32_t xTo, int32_t y, uint32_t color, int32_t mode);
  void VLine(int32_t x, int32_t yFrom, int32_t yTo, uint32_t color, int32_t mode);
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color,
                int32_t mode);

  // Nearest-neighbour copy into the top-left corner of `b`: bitmap pixel
  // (x, y) takes the buffer pixel (trunc(x / sx), trunc(y / sy)) for
  // x < sx x b width and y < sy x b height. Bitmap pixels whose source lies
  // outside this buffer are left as they were.
  void ScaleToBitmap(Bitmap& b, double sx, double sy) const;

  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  int32_t signedStride = 0;
  int32_t bytesPerPixel = 0;
  uint8_t* pixels = nullptr;
  uint8_t* row0 = nullptr;

 private:
  bool Drawable() const { return pixels != nullptr && bytesPerPixel == 2; }
  // Draws the clipped, inclusive rectangle row by row.
  void FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t color,
                   int32_t mode);
};
