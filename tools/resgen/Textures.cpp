/*
 * Builds table surfaces from repeatable noise. HashPoint gives fixed bits for a point and seed,
 * ValueNoise blends the hashes at four grid corners, and FractalNoise sums that at doubling
 * frequencies. FeltImage and WoodImage turn the noise into a brightness factor per pixel, then
 * dither the finished image; the remaining functions draw on a Canvas. The noise keeps no state,
 * so equal arguments give equal values.
 */
#include "tools/resgen/Textures.h"

#include <algorithm>
#include <cmath>

#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {

// x and y enter at different stages, so the hash depends on their order. The unsigned casts make
// negative coordinates and overflow wrap in a defined way.
uint32_t HashPoint(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 13)) * 0xC2B2AE35u;
  h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
  h = (h ^ (h >> 15)) * 0x165667B1u;
  return h ^ (h >> 16);
}

namespace {

double Unit(uint32_t h) { return (h & 0xFFFFFF) / double(0xFFFFFF); }

double Smooth(double t) { return t * t * (3 - 2 * t); }

double SmoothStep(double edge0, double edge1, double x) {
  return Smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
  // Rounding down keeps cells even below zero: -0.25 lies in cell -1 at fraction 0.75.
  // Neighbouring cells share corner hashes, so the noise has no jumps between them.
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  double tx = Smooth(x - fx), ty = Smooth(y - fy);
  double a = Unit(HashPoint(ix, iy, seed)), b = Unit(HashPoint(ix + 1, iy, seed));
  double c = Unit(HashPoint(ix, iy + 1, seed)), d = Unit(HashPoint(ix + 1, iy + 1, seed));
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double FractalNoise(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    total += amplitude;
    amplitude *= 0.5;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed weights keeps the result in 0-1; three octaves weigh 1 + 0.5 + 0.25 =
  // 1.75. Zero octaves give 0.
  return total > 0 ? sum / total : 0;
}

Image FeltImage(int width, int height, const FeltLook& look) {
  Image image(width, height);
  double cx = width / 2.0, cy = height / 2.0;
  double halfDiagonal = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Fibres: fine noise stretched a little along two crossing directions.
      double fibre = FractalNoise(x * 0.7 + y * 0.15, y * 0.45 - x * 0.1, 3, look.seed) - 0.5;
      double cross = FractalNoise(x * 0.2 - y * 0.6, x * 0.12 + y * 0.3, 2, look.seed + 13) - 0.5;
      double speck = Unit(HashPoint(x, y, look.seed + 7)) - 0.5;
      double patch = FractalNoise(x / 90.0, y / 90.0, 3, look.seed + 31) - 0.5;
      double dx = (x + 0.5 - cx) / halfDiagonal, dy = (y + 0.5 - cy) / halfDiagonal;
      // r is near 0 at the centre and near 1 in the corners, where the light term fades out and
      // the vignette is almost full.
      double r = std::sqrt(dx * dx + dy * dy);
      double f = 1 + look.grain * (1.6 * fibre + 1.0 * cross + 0.7 * speck) + look.mottle * patch;
      f += look.light * (1 - r * r);
      f *= 1 - look.vignette * SmoothStep(0.35, 1.05, r);
      auto channel = [f](double c) {
        // Clamped before the cast, since converting an out-of-range double to uint8_t is
        // undefined.
        return static_cast<uint8_t>(std::clamp(c * f * 255 + 0.5, 0.0, 255.0));
      };
      image.At(x, y) = Rgba{channel(look.base.r), channel(look.base.g), channel(look.base.b), 255};
    }
  }
  DitherTo15Bit(image, look.seed + 53);
  return image;
}

// Grain from stretched noise, darker seams between the planks.
Image WoodImage(int width, int height, Color base, int plankHeight, uint32_t seed) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    int plank = y / plankHeight;
    // plankHeight must not be 0. At 48, rows 0, 48 and 96 get 0.55 and the row after each gets
    // 0.8.
    double seam = (y % plankHeight == 0) ? 0.55 : (y % plankHeight == 1 ? 0.8 : 1.0);
    for (int x = 0; x < width; ++x) {
      // Dividing x far more than y stretches the grain along the plank; the shift and seed per
      // plank keep it from continuing across a seam.
      double grain = FractalNoise(x / 60.0 + plank * 7.3, y / 3.2, 3, seed + plank);
      double rings = std::sin((x / 23.0 + grain * 6.0) + plank * 1.7) * 0.5 + 0.5;
      double f = (0.82 + 0.22 * rings + 0.1 * (grain - 0.5)) * seam;
      auto channel = [f](double c) {
        return static_cast<uint8_t>(std::clamp(c * f * 255 + 0.5, 0.0, 255.0));
      };
      image.At(x, y) = Rgba{channel(base.r), channel(base.g), channel(base.b), 255};
    }
  }
  DitherTo15Bit(image, seed + 5);
  return image;
}


void StrewFaintSuits(Canvas& c, int count, uint32_t seed) {
  auto unit = [](uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; };
  cairo_t* cr = c.Cr();
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < count; ++i) {
    // The constants 3, 7, 11 and 13 give position, size and opacity separate hashes for the same
    // i.
    double x = unit(HashPoint(i, 3, seed)) * c.Width();
    double y = unit(HashPoint(i, 7, seed)) * c.Height();
    double size = 14 + 22 * unit(HashPoint(i, 11, seed));
    SuitPath(cr, suits[i % 4], x, y, size);
    c.SetColor(Hex(0xFFFFFF, 0.035 + 0.03 * unit(HashPoint(i, 13, seed))));
    // Filling also clears the path, so the next suit starts afresh.
    cairo_fill(cr);
  }
}

void DrawLitWood(Canvas& c, uint32_t seed) {
  // The opaque wood goes down first; the translucent gradient then warms the middle, fades out by
  // 0.6 and darkens towards the rim.
  c.DrawImage(WoodImage(c.Width(), c.Height(), Hex(0x8A5A32), 48, seed), 0, 0);
  cairo_rectangle(c.Cr(), 0, 0, c.Width(), c.Height());
  c.FillRadial(c.Width() / 2.0, 190, 40, 420,
               {{0, Hex(0xFFE8C0, 0.22)}, {0.6, Hex(0x000000, 0)}, {1, Hex(0x000000, 0.45)}});
}

}  // namespace resgen
