/*
 * Works on alpha and colour depth pixel by pixel: a repeated box blur softens an alpha channel,
 * WithDropShadow turns that into a tinted layer beneath the picture, and the dither reduces
 * colours to 5-bit levels. The blur keeps its values as ints between passes and narrows them to
 * bytes at the end.
 */
#include "tools/resgen/ImageEffects.h"

#include <algorithm>

#include "tools/resgen/ColorQuantizer.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

// One box blur along rows (step 1) or columns (step width).
void BoxPass(std::vector<int>& values, int width, int height, int radius, bool rows) {
  // Results go to a second buffer because later windows still need the unblurred neighbours.
  std::vector<int> out(values.size());
  int lines = rows ? height : width, length = rows ? width : height;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> int& {
      return rows ? values[static_cast<size_t>(line) * width + i]
                  : values[static_cast<size_t>(i) * width + line];
    };
    for (int i = 0; i < length; ++i) {
      int sum = 0;
      for (int k = i - radius; k <= i + radius; ++k)
        if (k >= 0 && k < length) sum += at(k);
      size_t o =
          rows ? static_cast<size_t>(line) * width + i : static_cast<size_t>(i) * width + line;
      // The divisor is the full window even at the borders, so outside counts as transparent: at
      // radius 1, an edge pixel in a solid 255 row becomes 510 / 3 = 170.
      out[o] = sum / (2 * radius + 1);
    }
  }
  values.swap(out);
}

}  // namespace

std::vector<uint8_t> BlurredAlpha(const Image& image, int radius, int passes) {
  int w = image.Width(), h = image.Height();
  std::vector<int> values(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < values.size(); ++i) values[i] = image.Pixels()[i].a;
  // A radius or pass count of zero or less returns the alpha unchanged.
  for (int p = 0; p < passes && radius > 0; ++p) {
    BoxPass(values, w, h, radius, true);
    BoxPass(values, w, h, radius, false);
  }
  std::vector<uint8_t> out(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    out[i] = static_cast<uint8_t>(std::clamp(values[i], 0, 255));
  return out;
}

Image WithDropShadow(const Image& image, int dx, int dy, int radius, Color shadow) {
  // Cropping from (-dx, -dy) moves the shape by (dx, dy). Whatever crosses the edge is cut off, so
  // the picture needs a transparent margin wide enough for offset and blur.
  Image moved = image.Crop(-dx, -dy, image.Width(), image.Height());
  std::vector<uint8_t> alpha = BlurredAlpha(moved, radius);
  Image out(image.Width(), image.Height());
  auto c = [](double v) { return static_cast<uint8_t>(std::clamp(v * 255 + 0.5, 0.0, 255.0)); };
  for (size_t i = 0; i < alpha.size(); ++i)
    out.Pixels()[i] = Rgba{c(shadow.r), c(shadow.g), c(shadow.b), c(alpha[i] / 255.0 * shadow.a)};
  out.Composite(image, 0, 0);
  return out;
}

void DitherTo15Bit(Image& image, uint32_t seed) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Rgba& p = image.At(x, y);
      uint32_t h = HashPoint(x, y, seed);
      // The threshold of 0 to 7 decides whether a value rounds up: 100 is 12 * 8 + 4, so
      // thresholds 4 to 7 give level 13 and the others 12. Multiples of 8 keep their level, and
      // the min stops 255 from reaching 32.
      auto level = [](uint8_t v, uint32_t threshold) {
        return Expand5(std::min(31, (v + static_cast<int>(threshold % 8)) / 8));
      };
      // Each channel takes its threshold from different bits of the hash; alpha is left as it is.
      p.r = level(p.r, h);
      p.g = level(p.g, h >> 8);
      p.b = level(p.b, h >> 16);
    }
  }
}

Image DitheredPicture(Canvas& c, uint32_t seed) {
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return image;
}

}  // namespace resgen
