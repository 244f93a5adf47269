// 16-bit 5-5-5 pixels: colour conversions, the blend table, the three
// pixel-combining modes and the rectangle clipping shared by every copy.
//
// A pixel holds red in bits 10-14, green in bits 5-9 and blue in bits 0-4;
// bit 15 is unused. Drawing colours are 0xAABBGGRR words (red in the low
// byte, opacity on top); palette and rectangle colours are 0x00RRGGBB.
#pragma once
#include <cstdint>

#include "platform/Types.h"

// Pixel-combining modes of PixelBuffer::PutPixel and the drawing calls.
enum : int32_t {
  kPixelBlend = 4,     // blend by the colour's alpha
  kPixelAddTint = 16,  // add the colour scaled by alpha
  kPixelDarken = 32,   // darken by the colour scaled by alpha
};

// 0xAABBGGRR -> 5-5-5 (alpha ignored).
uint16_t ColorTo15Bit(uint32_t color);
// 0x00RRGGBB -> 5-5-5 (the top byte ignored).
uint16_t RgbTo15Bit(uint32_t rgb);
// The low 15 bits of `value` as 0xTTRRGGBB, each channel x 8, with the top
// byte TT of `value` kept.
uint32_t Pixel15ToRgb(uint32_t value);
// A 5-5-5 pixel as 0xFFBBGGRR, each channel x 8.
uint32_t Pixel15ToColorRef(uint16_t pixel);

// A pixel's channels widened to 8 bits (x 8, low three bits 0), as the
// 8-bit display path uses them before looking up a palette index.
struct Rgb8 {
  uint8_t red = 0, green = 0, blue = 0;
};
Rgb8 ExpandPixel15(uint16_t pixel);

// The blend table: 32,768 bytes indexed by (N << 10) | (O << 5) | k with new
// channel N, old channel O and weight k in 0-31; each entry is the rounded
// mix N x k / 32 + O x (32 - k) / 32, clamped to 0-31, times 8. Built once
// at start (Application::Application); BlendPixel gives its entries. Main
// thread only.
void BuildBlendTable();
const uint8_t* BlendTable();
constexpr int32_t kBlendTableSize = 32768;

// The weight 0-31 BlendPixel gives `alpha`: alphas of one weight blend
// alike.
inline uint32_t BlendWeight(uint32_t alpha) { return (alpha > 255 ? 255 : alpha) >> 3; }

// Combine the old pixel `o` with the new pixel `n` at opacity `alpha`
// (0-255; larger values count as 255), channel by channel: the blend
// table's entry for each channel, (N k + O (32 - k) + 16) / 32 with the
// weight k, worked out for the three channels at once, each in a field of
// 10 bits (the sums stay below 1024). Inline: sprites blend every pixel.
inline uint16_t BlendPixel(uint16_t o, uint16_t n, uint32_t alpha) {
  const uint32_t k = BlendWeight(alpha);
  auto spread = [](uint32_t p) {
    return ((p & 0x7C00u) << 10) | ((p & 0x03E0u) << 5) | (p & 0x001Fu);
  };
  const uint32_t m = spread(n) * k + spread(o) * (32 - k) + ((16u << 20) | (16u << 10) | 16u);
  return static_cast<uint16_t>(((m >> 15) & 0x7C00u) | ((m >> 10) & 0x03E0u) | ((m >> 5) & 0x1Fu));
}
uint16_t AddTintPixel(uint16_t o, uint16_t n, uint32_t alpha);
uint16_t DarkenTintPixel(uint16_t o, uint16_t n, uint32_t alpha);

// Clips a copy of the source rectangle s to the destination rectangle d of
// the same width against the destination's and the source's bounds, moving
// the matching edges of the other rectangle by the same amount. Returns true
// with both clipped when something is left to copy; otherwise (different
// widths, or nothing left) empties both and returns false.
bool ClipBlitRects(plat::Rect& d, const plat::Rect& dBounds, plat::Rect& s,
                   const plat::Rect& sBounds);
