/*
 * Tests the 15-bit pixel code from the bottom up: colour conversions, the blend table, the
 * single-pixel combiners, rectangle clipping, then PixelBuffer drawing and ScaleToBitmap. Expected
 * values come from independent arithmetic where possible, and later tests build on functions
 * checked earlier, as the fill test does with the combiners. Suites that blend call
 * BuildBlendTable first. Pixels hold red in bits 10 to 14, green in 5 to 9 and blue in 0 to 4,
 * while buffer rows lie bottom-up in memory.
 */
#include "engine/Pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/Bitmap.h"
#include "engine/PixelBuffer.h"

namespace {

// Packs 5-bit channels without masking, so each argument must be 0 to 31 or it spills into its
// neighbour.
uint16_t Px(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

class PixelsTest : public ::testing::Test {
 protected:
  // Fills the table once for the suite; the tests read it through BlendTable().
  static void SetUpTestSuite() { BuildBlendTable(); }
};

TEST_F(PixelsTest, ColourConversions) {
  EXPECT_EQ(ColorTo15Bit(0xFF0000FFu), Px(31, 0, 0));  // red in the low byte
  EXPECT_EQ(ColorTo15Bit(0x00FF0000u), Px(0, 0, 31));  // alpha ignored
  // Each channel loses its low three bits: red 0x10 gives 2, green 0x80 gives 16 and blue 0x48
  // gives 9.
  EXPECT_EQ(ColorTo15Bit(0x12488010u), Px(2, 16, 9));
  EXPECT_EQ(RgbTo15Bit(0x00FF0000u), Px(31, 0, 0));  // red in byte 2
  EXPECT_EQ(RgbTo15Bit(0xFF1080F8u), Px(2, 16, 31));
  // The top byte is carried over unchanged, whereas Pixel15ToColorRef sets it to 0xFF and puts red
  // in the low byte.
  EXPECT_EQ(Pixel15ToRgb(0xAB000000u | Px(31, 1, 2)), 0xABF80810u);
  EXPECT_EQ(Pixel15ToRgb(0x0000FFFFu), 0x00F8F8F8u);  // bit 15 dropped
  EXPECT_EQ(Pixel15ToColorRef(Px(31, 1, 2)), 0xFF1008F8u);
  // Widening multiplies by 8, so full intensity is 248 and not 255.
  Rgb8 c = ExpandPixel15(Px(31, 16, 1));
  EXPECT_EQ(c.red, 248);
  EXPECT_EQ(c.green, 128);
  EXPECT_EQ(c.blue, 8);
}

// Every entry against the rule written with real numbers.
TEST_F(PixelsTest, BlendTableMatchesRoundedMix) {
  const uint8_t* table = BlendTable();
  for (int n = 0; n < 32; ++n) {
    for (int o = 0; o < 32; ++o) {
      for (int k = 0; k < 32; ++k) {
        // Rounds half up: new 31 over old 0 at weight 16 is 15.5, which becomes 16 and is stored
        // as 16 * 8 = 128.
        double mix = std::floor(n * k / 32.0 + o * (32 - k) / 32.0 + 0.5);
        int want = static_cast<int>(std::fmin(std::fmax(mix, 0), 31)) * 8;
        ASSERT_EQ(table[(n << 10) | (o << 5) | k], want) << n << " " << o << " " << k;
      }
    }
  }
  EXPECT_EQ(table[(31 << 10) | (0 << 5) | 16], 128);
}

// BlendPixel works the table's mix out for all three channels at once:
// every weight and pair of channel values, in every channel.
TEST_F(PixelsTest, BlendPixelGivesTheTablesEntryInEveryChannel) {
  const uint8_t* table = BlendTable();
  // Table entries are multiples of 8; the shift brings them back to 5 bits.
  auto mix = [&](int n, int o, int k) { return table[(n << 10) | (o << 5) | k] >> 3; };
  for (int k = 0; k < 32; ++k)
    for (int n = 0; n < 32; ++n)
      for (int o = 0; o < 32; ++o) {
        // Eight alpha values share one weight, alpha / 8. The varying remainder shows that the low
        // three bits have no effect.
        const uint32_t alpha = static_cast<uint32_t>(k * 8 + (n + o) % 8);  // any of the weight's
        const uint16_t old = static_cast<uint16_t>(0x8000 | Px(o, n, o));   // bit 15 is not read
        // Green gets old and new the other way round from red and blue, so a carry or mix-up
        // between channels can't go unnoticed.
        const uint16_t want = Px(mix(n, o, k), mix(o, n, k), mix(n, o, k));
        ASSERT_EQ(BlendPixel(old, Px(n, o, n), alpha), want) << n << " " << o << " " << k;
      }
}

// The function pointer lets all three combiners run through one table of cases.
struct CombineCase {
  const char* name;
  uint16_t (*combine)(uint16_t, uint16_t, uint32_t);
  uint16_t old, color;
  uint32_t alpha;
  uint16_t want;
};

TEST_F(PixelsTest, Combiners) {
  const uint16_t white = Px(31, 31, 31), black = 0;
  // Blending has at most weight 31 of 32, so white over black reaches 30 and not 31. Adding scales
  // the tint by alpha first: 8 at 128 adds 4, and the sum stops at 31. Darkening rounds down, so
  // even at alpha 0 a channel of 20 drops to 19.
  const CombineCase cases[] = {
      {"blend half white over black", BlendPixel, black, white, 128, Px(16, 16, 16)},
      {"blend alpha 7 keeps old", BlendPixel, Px(3, 4, 5), white, 7, Px(3, 4, 5)},
      {"blend alpha above 255 counts as 255", BlendPixel, black, white, 1000, Px(30, 30, 30)},
      {"add white clamps", AddTintPixel, Px(20, 20, 20), white, 255, Px(31, 31, 31)},
      {"add at alpha 0 keeps old", AddTintPixel, Px(20, 1, 0), white, 0, Px(20, 1, 0)},
      {"add half", AddTintPixel, Px(10, 0, 31), Px(8, 8, 8), 128, Px(14, 4, 31)},
      {"darken by black", DarkenTintPixel, Px(31, 20, 5), black, 255, Px(0, 0, 0)},
      {"darken by white scales by 249/256", DarkenTintPixel, white, white, 255, Px(30, 30, 30)},
      {"darken at alpha 0 still scales by 255/256", DarkenTintPixel, Px(31, 20, 5), black, 0,
       Px(30, 19, 4)},
  };
  for (const CombineCase& c : cases) {
    EXPECT_EQ(c.combine(c.old, c.color, c.alpha), c.want) << c.name;
  }
}

// Holds both rectangles with their bounds; when ok is false, both results are expected to be
// emptied.
struct ClipCase {
  const char* name;
  plat::Rect d, dBounds, s, sBounds;
  bool ok;
  plat::Rect wantD, wantS;
};

bool SameRect(const plat::Rect& a, const plat::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ClipBlitRects, Cases) {
  const plat::Rect screen{0, 0, 640, 480};
  // What is cut from one rectangle must be cut from the other. A source starting at -20 loses 20
  // columns, so the destination's left edge moves from 10 to 30. A destination at -5, -3 moves the
  // source start to 5, 3. A destination wider than its source is refused.
  const ClipCase cases[] = {
      {"right edge",
       {600, 0, 700, 10},
       screen,
       {0, 0, 100, 10},
       {0, 0, 200, 200},
       true,
       {600, 0, 640, 10},
       {0, 0, 40, 10}},
      {"d wider than s", {0, 0, 101, 10}, screen, {0, 0, 100, 10}, {0, 0, 200, 200}, false, {}, {}},
      {"source clipped on the left",
       {10, 10, 60, 20},
       screen,
       {-20, 0, 30, 10},
       {0, 0, 200, 200},
       true,
       {30, 10, 60, 20},
       {0, 0, 30, 10}},
      {"destination above and left",
       {-5, -3, 15, 7},
       screen,
       {0, 0, 20, 10},
       {0, 0, 20, 10},
       true,
       {0, 0, 15, 7},
       {5, 3, 20, 10}},
      {"entirely off screen",
       {700, 0, 720, 10},
       screen,
       {0, 0, 20, 10},
       {0, 0, 20, 10},
       false,
       {},
       {}},
      {"source outside its bounds",
       {0, 0, 20, 10},
       screen,
       {300, 0, 320, 10},
       {0, 0, 200, 200},
       false,
       {},
       {}},
      {"edges moved past 32 bits",
       {INT32_MIN, 0, INT32_MIN + 20, 10},
       screen,
       {0, 0, 20, 10},
       {0, 0, 20, 10},
       false,
       {},
       {}},
  };
  for (const ClipCase& c : cases) {
    // The call rewrites both rectangles in place, so it works on copies of the case.
    plat::Rect d = c.d, s = c.s;
    EXPECT_EQ(ClipBlitRects(d, c.dBounds, s, c.sBounds), c.ok) << c.name;
    EXPECT_TRUE(SameRect(d, c.wantD)) << c.name;
    EXPECT_TRUE(SameRect(s, c.wantS)) << c.name;
  }
}

// ---------------------------------------------------------------------------
// PixelBuffer

TEST(PixelBufferInit, StrideRoundsUpToFourBytes) {
  struct {
    int32_t width, bytes, stride;
  } cases[] = {{641, 2, 1284}, {640, 2, 1280}, {1, 2, 4}, {3, 1, 4}, {5, 3, 16}};
  // A row of 641 two-byte pixels takes 1282 bytes and is padded to 1284; five three-byte pixels
  // take 15 and are padded to 16.
  for (const auto& c : cases) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(c.width, 2, c.bytes));
    EXPECT_EQ(b.stride, c.stride) << c.width;
    EXPECT_EQ(b.signedStride, -c.stride) << c.width;
  }
}

TEST(PixelBufferInit, RowsAreBottomUpAndStartBlack) {
  PixelBuffer b;
  ASSERT_TRUE(b.Init(641, 3, 2));
  EXPECT_EQ(b.GetHeight(), 3);
  // The top row is last in memory, so stepping down the picture adds the negative signedStride.
  EXPECT_EQ(b.RowAddress(0), b.pixels + 2 * 1284);
  EXPECT_EQ(b.RowAddress(2), b.pixels);
  EXPECT_EQ(b.RowAddress(1), b.RowAddress(0) + b.signedStride);
  EXPECT_EQ(b.RowAddress(3), nullptr);
  EXPECT_EQ(b.RowAddress(-1), nullptr);
  for (int32_t i = 0; i < 3 * 1284; ++i) ASSERT_EQ(b.pixels[i], 0) << i;
  b.PutPixel(1, 0, 0xFF0000FFu, kPixelBlend);
  // Pixel 1 starts at byte 2 of its row; the low byte comes first.
  EXPECT_EQ(b.RowAddress(0)[2] | (b.RowAddress(0)[3] << 8), Px(31, 0, 0));  // little-endian
}

TEST(PixelBufferInit, BadSizesLeaveItEmpty) {
  struct {
    // The last row has a byte count that doesn't fit in 32 bits, so Init must refuse it instead of
    // allocating a wrapped size.
    int32_t w, h, bytes;
  } cases[] = {{0, 10, 2},  {10, 0, 2},  {-4, 10, 2},
               {10, 10, 0}, {10, 10, 5}, {INT32_MAX, INT32_MAX, 2}};
  for (const auto& c : cases) {
    PixelBuffer b;
    EXPECT_FALSE(b.Init(c.w, c.h, c.bytes));
    EXPECT_EQ(b.pixels, nullptr);
    EXPECT_EQ(b.width, 0);
    b.FillRect(0, 0, 5, 5, 0xFFFFFFFFu, kPixelBlend);  // harmless
    EXPECT_EQ(b.RowAddress(0), nullptr);
  }
}

// Works on a small buffer of 8 by 6 pixels, renewed for each test and starting black.
class PixelBufferTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildBlendTable(); }
  void SetUp() override { ASSERT_TRUE(buffer.Init(8, 6, 2)); }
  void Paint(uint16_t p) {
    for (int32_t y = 0; y < buffer.height; ++y) {
      for (int32_t x = 0; x < buffer.width; ++x) SetRaw(x, y, p);
    }
  }
  // Stores a pixel without any combining. It checks no bounds, and RowAddress gives null for a bad
  // row, so x and y must lie inside the buffer.
  void SetRaw(int32_t x, int32_t y, uint16_t p) {
    std::memcpy(buffer.RowAddress(y) + 2 * x, &p, 2);
  }
  int32_t CountOf(uint16_t p) const {
    int32_t n = 0;
    for (int32_t y = 0; y < buffer.height; ++y) {
      for (int32_t x = 0; x < buffer.width; ++x) n += buffer.GetPixel(x, y) == p;
    }
    return n;
  }
  PixelBuffer buffer;
};

TEST_F(PixelBufferTest, PutPixelOutsideDoesNothing) {
  Paint(Px(1, 2, 3));
  // One step past each edge, then values where computing an address would overflow. All 48 pixels
  // must keep their colour.
  const int32_t xy[][2] = {{-1, 0}, {0, -1}, {8, 0}, {0, 6}, {INT32_MIN, INT32_MAX}};
  for (const auto& p : xy) buffer.PutPixel(p[0], p[1], 0xFFFFFFFFu, kPixelBlend);
  EXPECT_EQ(CountOf(Px(1, 2, 3)), 48);
}

TEST_F(PixelBufferTest, Modes) {
  // Colours have red in the low byte: 0xFF102030 gives red 6, green 4, blue 2. A mode that isn't
  // known leaves the pixel alone.
  struct {
    const char* name;
    uint16_t old;
    uint32_t color;
    int32_t mode;
    uint16_t want;
  } cases[] = {
      {"blend alpha 0 leaves the pixel", Px(5, 6, 7), 0x00FFFFFFu, kPixelBlend, Px(5, 6, 7)},
      {"blend alpha 255 writes exactly", Px(5, 6, 7), 0xFF102030u, kPixelBlend, Px(6, 4, 2)},
      {"blend alpha 128 white over black", 0, 0x80FFFFFFu, kPixelBlend, Px(16, 16, 16)},
      {"add white over 20", Px(20, 20, 20), 0xFFFFFFFFu, kPixelAddTint, Px(31, 31, 31)},
      {"darken by black", Px(31, 31, 31), 0xFF000000u, kPixelDarken, 0},
      {"darken by white", Px(31, 31, 31), 0xFFFFFFFFu, kPixelDarken, Px(30, 30, 30)},
      {"unknown mode", Px(5, 6, 7), 0xFFFFFFFFu, 8, Px(5, 6, 7)},
  };
  for (const auto& c : cases) {
    SetRaw(3, 2, c.old);
    buffer.PutPixel(3, 2, c.color, c.mode);
    EXPECT_EQ(buffer.GetPixel(3, 2), c.want) << c.name;
  }
}

TEST_F(PixelBufferTest, SpansIncludeBothEndsAndClip) {
  const uint16_t red = Px(31, 0, 0);
  buffer.FillRect(-3, 4, 2, 100, 0xFF0000FFu, kPixelBlend);  // x 0-2, y 4-5
  // Clipping leaves three columns by two rows.
  EXPECT_EQ(CountOf(red), 6);
  EXPECT_EQ(buffer.GetPixel(2, 5), red);
  EXPECT_EQ(buffer.GetPixel(3, 5), 0);
  buffer.HLine(5, 7, 0, 0xFF0000FFu, kPixelBlend);
  buffer.VLine(7, 1, 2, 0xFF0000FFu, kPixelBlend);
  // The horizontal line adds x 5 to 7 and the vertical one y 1 to 2, so 6 + 3 + 2 = 11. Both end
  // points are drawn.
  EXPECT_EQ(CountOf(red), 11);
  EXPECT_EQ(buffer.GetPixel(7, 2), red);
  buffer.HLine(4, 3, 3, 0xFF0000FFu, kPixelBlend);  // from after to: no pixels
  // Lies wholly above the buffer, with corners so extreme that subtracting them would overflow.
  buffer.FillRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, 0xFF0000FFu, kPixelBlend);
  EXPECT_EQ(CountOf(red), 11);
}

// Filling a small or a large area gives exactly what combining each pixel
// on its own gives, for every mode and opacity.
TEST(PixelBufferFill, MatchesPixelByPixelCombining) {
  BuildBlendTable();
  PixelBuffer b;
  ASSERT_TRUE(b.Init(40, 20, 2));
  // Gives neighbouring pixels different old values and can be called again later, so no copy of
  // the buffer is needed.
  auto oldAt = [](int32_t x, int32_t y) {
    return static_cast<uint16_t>((x + 40 * y) * 683 & 0x7FFF);
  };
  // Covers alpha 255, 128, 1, 192 and 0.
  const uint32_t colors[] = {0xFF336699u, 0x80FFFFFFu, 0x01102030u, 0xC0000000u, 0x00FFFFFFu};
  const int32_t modes[] = {kPixelBlend, kPixelAddTint, kPixelDarken};
  // 24 and 684 pixels. Both leave at least the outermost rows and columns free, so writing past
  // the area is noticed.
  const plat::Rect areas[] = {{1, 1, 6, 4}, {1, 1, 38, 18}};  // inclusive corners
  for (const plat::Rect& r : areas) {
    for (uint32_t color : colors) {
      for (int32_t mode : modes) {
        // Each fill destroys the pattern, so it is laid down again for every combination.
        for (int32_t y = 0; y < 20; ++y) {
          for (int32_t x = 0; x < 40; ++x) {
            uint16_t p = oldAt(x, y);
            std::memcpy(b.RowAddress(y) + 2 * x, &p, 2);
          }
        }
        b.FillRect(r.left, r.top, r.right, r.bottom, color, mode);
        uint16_t n = ColorTo15Bit(color);
        uint32_t a = color >> 24;
        for (int32_t y = 0; y < 20; ++y) {
          for (int32_t x = 0; x < 40; ++x) {
            uint16_t old = oldAt(x, y), want = old;
            bool inside = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
            // Full opacity has to be a plain store, because BlendPixel would keep a thirty-second
            // part of the old colour.
            if (inside && mode == kPixelBlend && a == 255) want = n;
            if (inside && mode == kPixelBlend && a > 0 && a < 255) want = BlendPixel(old, n, a);
            // Adding and darkening have no shortcut for alpha 0: darkening still lowers the pixel
            // slightly there.
            if (inside && mode == kPixelAddTint) want = AddTintPixel(old, n, a);
            if (inside && mode == kPixelDarken) want = DarkenTintPixel(old, n, a);
            ASSERT_EQ(b.GetPixel(x, y), want)
                << std::hex << color << std::dec << " mode " << mode << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// ScaleToBitmap

uint16_t Pattern(int32_t x, int32_t y) { return static_cast<uint16_t>((x * 7 + y * 131) & 0x7FFF); }

void FillPattern(PixelBuffer& b) {
  for (int32_t y = 0; y < b.height; ++y) {
    for (int32_t x = 0; x < b.width; ++x) {
      uint16_t p = Pattern(x, y);
      std::memcpy(b.RowAddress(y) + 2 * x, &p, 2);
    }
  }
}

// Joins two bytes, low one first, so x counts pixels while GetByte takes a byte column.
uint16_t BitmapPixel(const Bitmap& b, int32_t x, int32_t y) {
  return static_cast<uint16_t>(b.GetByte(2 * x, y) | (b.GetByte(2 * x + 1, y) << 8));
}

void FillBitmap(Bitmap& b, uint16_t p) {
  for (int32_t y = 0; y < b.GetHeight(); ++y) {
    for (int32_t x = 0; x < b.GetWidth(); ++x) {
      // Here row 0 comes first in memory, unlike in PixelBuffer.
      std::memcpy(b.GetPixels() + y * b.GetStride() + 2 * x, &p, 2);
    }
  }
}

TEST(ScaleToBitmap, OneThirdFillsTheTopLeftCorner) {
  PixelBuffer screen;
  ASSERT_TRUE(screen.Init(640, 480, 2));
  FillPattern(screen);
  Bitmap thumb(640, 480);
  const uint16_t untouched = 0x7FFF;
  FillBitmap(thumb, untouched);
  screen.ScaleToBitmap(thumb, 1.0 / 3, 1.0 / 3);
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      // 640 / 3 is 213.3, so columns 0 to 213 are filled, and 480 / 3 gives rows 0 to 159. Column
      // 213 reads source column 639, the last one.
      bool filled = x <= 213 && y <= 159;
      ASSERT_EQ(BitmapPixel(thumb, x, y), filled ? Pattern(3 * x, 3 * y) : untouched)
          << x << "," << y;
    }
  }
}

TEST(ScaleToBitmap, SourcesOutsideTheBufferAreSkipped) {
  PixelBuffer small;
  ASSERT_TRUE(small.Init(10, 6, 2));
  FillPattern(small);
  struct {
    // At scale 1 the source ends before the bitmap does. At 4 it covers the whole bitmap, at 0.25
    // a small corner, and the last pair scales each axis differently.
    double sx, sy;
  } scales[] = {{1, 1}, {4, 4}, {0.25, 0.25}, {0.7, 1.3}};
  for (const auto& s : scales) {
    Bitmap b(20, 12);
    // The pattern stays below 0x7FFF for a source this small, so this value marks untouched pixels
    // without doubt.
    FillBitmap(b, 0x7FFF);
    small.ScaleToBitmap(b, s.sx, s.sy);  // never reads or writes out of bounds
    EXPECT_EQ(BitmapPixel(b, 0, 0), Pattern(0, 0));
    for (int32_t y = 0; y < 12; ++y) {
      for (int32_t x = 0; x < 20; ++x) {
        // Works in byte offsets and halves the result: x = 5 at 0.7 gives 10 / 0.7 = 14, then
        // source pixel 7.
        int32_t srcX = static_cast<int32_t>(std::trunc(x * 2 / s.sx)) / 2;
        int32_t srcY = static_cast<int32_t>(std::trunc(y / s.sy));
        // A pixel is written when it lies inside the scaled area and its source lies inside the 10
        // by 6 buffer.
        bool inside = x < s.sx * 20 && y < s.sy * 12 && srcX < 10 && srcY < 6;
        ASSERT_EQ(BitmapPixel(b, x, y), inside ? Pattern(srcX, srcY) : 0x7FFF)
            << s.sx << " " << x << "," << y;
      }
    }
  }
  // A bitmap without width has no pixel memory, so scaling into it must return without writing.
  Bitmap empty(0, 5);
  small.ScaleToBitmap(empty, 1, 1);
  EXPECT_EQ(empty.GetPixels(), nullptr);
}

}  // namespace
