/*
 * Converts between 5-5-5 pixels and 32-bit colours, tints pixels and clips the rectangles of a
 * copy. A tint splits both pixels into 5-bit channels, works on each channel alone and packs the
 * results again. The blend table reads as zeros until BuildBlendTable has run.
 */
#include "engine/Pixels.h"

#include <algorithm>
#include <limits>

namespace {

// Zero until BuildBlendTable fills it.
uint8_t gBlendTable[kBlendTableSize];

uint32_t Top5(uint32_t channel8) { return (channel8 & 0xFF) >> 3; }

uint32_t Red5(uint16_t p) { return (p >> 10) & 31; }
uint32_t Green5(uint16_t p) { return (p >> 5) & 31; }
uint32_t Blue5(uint16_t p) { return p & 31; }

// Nothing is masked here: a channel above 31 would spill into its neighbour, so callers pass 0-31.
uint16_t Pack5(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

uint32_t ClampAlpha(uint32_t a) { return a > 255 ? 255 : a; }

// Adds at 8-bit scale and saturates before narrowing: o 10, n 16, a 128 gives 80 + 64 = 144, hence
// 18.
uint32_t AddTintChannel(uint32_t n, uint32_t o, uint32_t a) {
  uint32_t t = o * 8 + ((n * 8 * a) >> 8);
  return std::min<uint32_t>(t, 255) >> 3;
}

// f is the share of the old channel kept, out of 256: n 0 with a 128 gives f 128, so o 31 becomes
// 15. As f is at most 255, alpha 0 still turns 31 into 30.
uint32_t DarkenChannel(uint32_t n, uint32_t o, uint32_t a) {
  int32_t f = 255 - static_cast<int32_t>(((255 - n * 8) * a) >> 8);
  int32_t t = (f * static_cast<int32_t>(o) * 8) >> 8;
  return static_cast<uint32_t>(std::max(t, 0)) >> 3;
}

// Moves the edges of `other` by the amounts the edges of `from` moved on
// their way to `to`. Works in 64 bits; false when a result leaves 32 bits.
bool FollowEdges(const plat::Rect& from, const plat::Rect& to, plat::Rect& other) {
  int64_t e[4] = {int64_t{other.left} + to.left - from.left, int64_t{other.top} + to.top - from.top,
                  int64_t{other.right} + to.right - from.right,
                  int64_t{other.bottom} + to.bottom - from.bottom};
  // All four edges are checked before the first is stored, so on false `other` is unchanged.
  for (int64_t v : e) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      return false;
    }
  }
  other = {static_cast<int32_t>(e[0]), static_cast<int32_t>(e[1]), static_cast<int32_t>(e[2]),
           static_cast<int32_t>(e[3])};
  return true;
}

// The intersection without normalising: an empty result keeps its crossed
// edges, so the amount each edge moved stays known.
plat::Rect RawIntersection(const plat::Rect& a, const plat::Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool HasArea(const plat::Rect& r) {
  return int64_t{r.right} - r.left > 0 && int64_t{r.bottom} - r.top > 0;
}

}  // namespace

uint16_t ColorTo15Bit(uint32_t color) {
  return Pack5(Top5(color), Top5(color >> 8), Top5(color >> 16));
}

uint16_t RgbTo15Bit(uint32_t rgb) { return Pack5(Top5(rgb >> 16), Top5(rgb >> 8), Top5(rgb)); }

uint32_t Pixel15ToRgb(uint32_t value) {
  uint16_t p = static_cast<uint16_t>(value);
  return (value & 0xFF000000u) | (Red5(p) * 8 << 16) | (Green5(p) * 8 << 8) | (Blue5(p) * 8);
}

uint32_t Pixel15ToColorRef(uint16_t pixel) {
  return 0xFF000000u | (Blue5(pixel) * 8 << 16) | (Green5(pixel) * 8 << 8) | (Red5(pixel) * 8);
}

Rgb8 ExpandPixel15(uint16_t pixel) {
  return {static_cast<uint8_t>(Red5(pixel) * 8), static_cast<uint8_t>(Green5(pixel) * 8),
          static_cast<uint8_t>(Blue5(pixel) * 8)};
}

void BuildBlendTable() {
  // k stops at 31, so even the top weight keeps 1/32 of the old channel: N 31 over O 0 gives 977 /
  // 32 = 30, stored as 240.
  for (int32_t n = 0; n < 32; ++n) {
    for (int32_t o = 0; o < 32; ++o) {
      for (int32_t k = 0; k < 32; ++k) {
        // floor(N k / 32 + O (32 - k) / 32 + 0.5), exactly, in integers.
        int32_t mix = (n * k + o * (32 - k) + 16) / 32;
        gBlendTable[(n << 10) | (o << 5) | k] = static_cast<uint8_t>(std::clamp(mix, 0, 31) * 8);
      }
    }
  }
}

const uint8_t* BlendTable() { return gBlendTable; }

uint16_t AddTintPixel(uint16_t o, uint16_t n, uint32_t alpha) {
  uint32_t a = ClampAlpha(alpha);
  return Pack5(AddTintChannel(Red5(n), Red5(o), a), AddTintChannel(Green5(n), Green5(o), a),
               AddTintChannel(Blue5(n), Blue5(o), a));
}

uint16_t DarkenTintPixel(uint16_t o, uint16_t n, uint32_t alpha) {
  uint32_t a = ClampAlpha(alpha);
  return Pack5(DarkenChannel(Red5(n), Red5(o), a), DarkenChannel(Green5(n), Green5(o), a),
               DarkenChannel(Blue5(n), Blue5(o), a));
}

bool ClipBlitRects(plat::Rect& d, const plat::Rect& dBounds, plat::Rect& s,
                   const plat::Rect& sBounds) {
  // The source is clipped first and d follows; then d is clipped and s follows. The second step
  // only moves edges inwards, so s stays within its bounds. Horizontally, d 0 to 10 and s -2 to 8,
  // with both bounds starting at 0 and the destination ending at 6, become d 2 to 6 and s 0 to 4.
  if (int64_t{d.right} - d.left == int64_t{s.right} - s.left) {
    plat::Rect sClipped = RawIntersection(s, sBounds);
    if (FollowEdges(s, sClipped, d)) {
      s = sClipped;
      if (HasArea(d)) {
        plat::Rect dClipped = RawIntersection(d, dBounds);
        if (FollowEdges(d, dClipped, s)) {
          d = dClipped;
          if (HasArea(s)) return true;
        }
      }
    }
  }
  d = {};
  s = {};
  return false;
}
