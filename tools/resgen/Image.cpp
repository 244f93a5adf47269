/*
 * Holds straight-alpha pixels in one row-major vector and moves them by cutting, source-over
 * layering and whole-factor enlargement. Pixels stay unpremultiplied until ToSurface, which
 * converts them for cairo; WritePng and PngBytes both go through that surface and destroy it
 * afterwards. Rectangles may hang over the edges, because Crop and Composite test each coordinate
 * before calling the unchecked At.
 */
#include "tools/resgen/Image.h"

#include <algorithm>

namespace resgen {

// Negative sizes become zero, giving an empty picture. The pixel count uses the clamped members,
// so width_ and height_ must stay declared before pixels_.
Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Image Image::Crop(int x, int y, int w, int h) const {
  // Pixels with no source keep the default transparent fill, so a negative x or y shifts the
  // picture right or down.
  Image out(w, h);
  for (int row = 0; row < out.height_; ++row) {
    int sy = y + row;
    if (sy < 0 || sy >= height_) continue;
    for (int col = 0; col < out.width_; ++col) {
      int sx = x + col;
      if (sx >= 0 && sx < width_) out.At(col, row) = At(sx, sy);
    }
  }
  return out;
}

namespace {

// The rounded-down outAlpha can push the quotient past 255, hence the clamp: white over white with
// both alphas 1 gives 509.
uint8_t Mix(int over, int under, int overAlpha, int underWeight, int outAlpha) {
  // Straight-colour source-over: (co * ao + cu * au * (1 - ao)) / aOut.
  int v = (over * overAlpha * 255 + under * underWeight) / (outAlpha * 255);
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

void Image::Composite(const Image& over, int x, int y) {
  for (int row = 0; row < over.height_; ++row) {
    int dy = y + row;
    if (dy < 0 || dy >= height_) continue;
    for (int col = 0; col < over.width_; ++col) {
      int dx = x + col;
      if (dx < 0 || dx >= width_) continue;
      const Rgba& s = over.At(col, row);
      Rgba& d = At(dx, dy);
      if (s.a == 0) continue;
      if (s.a == 255 || d.a == 0) {
        d = s;
        continue;
      }
      // A source of alpha 128 over an opaque pixel gives 255 * 127 = 32385 and outAlpha 128 + 127
      // = 255; red 200 over red 100 then mixes to 150.
      int underWeight = d.a * (255 - s.a);  // scaled by 255 * 255
      int outAlpha = s.a + underWeight / 255;
      if (outAlpha <= 0) continue;
      d = Rgba{Mix(s.r, d.r, s.a, underWeight, outAlpha), Mix(s.g, d.g, s.a, underWeight, outAlpha),
               Mix(s.b, d.b, s.a, underWeight, outAlpha), static_cast<uint8_t>(outAlpha)};
    }
  }
}

Image Image::Scaled(int factor) const {
  if (factor <= 1) return *this;
  Image out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.At(x, y) = At(x / factor, y / factor);
  return out;
}

cairo_surface_t* Image::ToSurface() const {
  if (Empty()) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* base = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height_; ++y) {
    // Rows are found through cairo's stride, which may be wider than the pixels; each pixel is one
    // native-endian 32-bit word with alpha on top.
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      // Premultiplies with rounding: 200 at alpha 128 becomes 100.
      uint32_t r = (p.r * p.a + 127) / 255, g = (p.g * p.a + 127) / 255,
               b = (p.b * p.a + 127) / 255;
      row[x] = (static_cast<uint32_t>(p.a) << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Cairo must be told that the pixels were written behind its back, just as the flush has to come
  // before the direct access.
  cairo_surface_mark_dirty(surface);
  return surface;
}

bool Image::WritePng(const std::string& path) const {
  cairo_surface_t* surface = ToSurface();
  if (!surface) return false;
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

std::vector<uint8_t> Image::PngBytes() const {
  std::vector<uint8_t> bytes;
  cairo_surface_t* surface = ToSurface();
  if (!surface) return bytes;
  // Cairo takes a plain function pointer, so the lambda captures nothing and reaches the vector
  // through closure.
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS)
    bytes.clear();
  cairo_surface_destroy(surface);
  return bytes;
}

}  // namespace resgen
