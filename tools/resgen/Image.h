// Straight (not premultiplied) RGBA pictures: what the sprite encoder takes
// and what the builder's checks decode sprites back into.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// 0xRRGGBB with an alpha byte.
constexpr Rgba RgbaFromHex(uint32_t rgb, uint8_t alpha = 255) {
  return Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
              static_cast<uint8_t>(rgb), alpha};
}

class Image {
 public:
  Image() = default;
  // A picture of the given size, every pixel `fill` (transparent by default).
  Image(int width, int height, Rgba fill = Rgba{});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Pixel access; callers keep x and y inside the picture.
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<Rgba>& Pixels() const { return pixels_; }
  std::vector<Rgba>& Pixels() { return pixels_; }

  // The rectangle (x, y, w, h) cut out; parts outside the picture are transparent.
  Image Crop(int x, int y, int w, int h) const;
  // Draws `over` at (x, y) with source-over compositing.
  void Composite(const Image& over, int x, int y);
  // Nearest-neighbour enlargement by a whole factor (for previews).
  Image Scaled(int factor) const;

  // A new premultiplied cairo surface holding the picture (the caller
  // destroys it); null for an empty picture or when cairo fails.
  cairo_surface_t* ToSurface() const;
  // PNG through cairo; false when the file cannot be written.
  bool WritePng(const std::string& path) const;
  // The PNG file's bytes (empty when cairo fails).
  std::vector<uint8_t> PngBytes() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace resgen
