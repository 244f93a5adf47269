/*
 * Builds small sprites byte by byte, loads them through the resource manager and checks what the
 * sprite code reports and draws. The tests describe loops, cels and rows of runs, turn them into
 * bytes with the shared builder, and write these as loose resource files that the fixture fetches
 * back as sprites. Drawing tests copy cels into a 16-bit pixel buffer and compare pixels; query
 * tests ask for counts, sizes, solidity and colours. Draw opacity and start-up values are shared
 * by the whole process, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Palette.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/TSprite.h"
#include "engine/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/engine/ResourceBytes.h"
#include "tests/support/TestEnvironment.h"

using resbytes::BuildSprite;
using resbytes::CelSpec;
using resbytes::RowBytes;
using resbytes::RunSpec;

namespace {

// In 5-5-5 these are the channels 4, 17 and 20, none of them 0 or 31, so a blend has room to move
// each channel up or down. The mask keeps the unused top bit clear.
constexpr uint16_t kBackground = 0x1234 & 0x7FFF;

// The test palette's colour of index i in 5-5-5.
uint16_t Colour(int i) {
  // Index 40 gives the bytes 40, 215 and 20. The formula has to match the palette BuildSprite
  // writes when it is given none; ParsesLoopsAndCels compares entry 7 of a loaded sprite with it.
  return RgbTo15Bit((uint32_t(i) << 16) | (uint32_t(255 - i) << 8) | uint32_t(i / 2));
}

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    BuildBlendTable();
    // The opacity is static, not part of a sprite. A value left behind by one test would change
    // the expected colours of the next.
    TSprite::SetDrawOpacity(255);
  }
  void TearDown() override {
    TSprite::SetDrawOpacity(255);
    Startup() = StartupValues();
  }
  // A sprite made of the given bytes, loaded as resource (8, number).
  TSprite* Load(const std::string& bytes) {
    // The counter runs on through all tests of the process, so no number is asked for twice; the
    // first sprite is 101. With a repeated number the manager could hand back a sprite loaded
    // earlier instead of reading the new file.
    static int32_t number = 100;
    ++number;
    folders.WriteDataFile("resource/" + std::to_string(number) + ".TEX", bytes);
    return static_cast<TSprite*>(manager.Get(kResourceTexture, number));
  }
  // One cel of one row.
  TSprite* LoadRow(const std::vector<RunSpec>& runs, int16_t width) {
    return Load(BuildSprite({{CelSpec{width, 1, 0, 0, {RowBytes(runs)}}}}));
  }
  // Draws row 0 of cel (0, 0) from cel pixel `skip` over `width` pixels
  // into a buffer of `size` pixels filled with kBackground, at x `at`.
  std::vector<uint16_t> Draw(TSprite* s, int32_t skip, int32_t width, int32_t size = 8,
                             int32_t at = 0) {
    PixelBuffer b;
    EXPECT_TRUE(b.Init(size, 1, 2));
    for (int32_t x = 0; x < size; ++x) b.PutPixel(x, 0, 0, 0);
    uint8_t* row = b.RowAddress(0);
    for (int32_t x = 0; x < size; ++x) {
      // The two bytes go straight into the row, low byte first (0x34, then 0x12), so the
      // background is exact and passes through no colour conversion.
      row[2 * x] = kBackground & 0xFF;
      row[2 * x + 1] = kBackground >> 8;
    }
    // Both rectangles exclude their right and bottom edges and have the same width, since DrawCel
    // draws nothing when the widths differ. Skip 6 and width 2 at x 0 copy cel pixels 6 and 7 to
    // buffer pixels 0 and 1.
    s->DrawCel(0, 0, b, {at, 0, at + width, 1}, {skip, 0, skip + width, 1});
    std::vector<uint16_t> pixels;
    for (int32_t x = 0; x < size; ++x) pixels.push_back(b.GetPixel(x, 0));
    return pixels;
  }

  TestFolders folders;
  HeadlessScope headless;
  ResourceManager manager;
};

// A run is its type, its pixel count and its payload. Type 1 leaves 5 pixels alone, type 2 sets 3
// pixels from one palette index each, and type 0 ends the row: 8 pixels in all.
const std::vector<RunSpec> kSkipThenThree = {{1, 5, {}}, {2, 3, {11, 12, 13}}, {0, 0, {}}};

// The middle loop has no cels but still takes its place, so the cel after it is found in loop 2
// and not in loop 1. The signed offsets -4 and -3 must survive the trip through the file bytes.
TEST_F(SpriteTest, ParsesLoopsAndCels) {
  TSprite* s = Load(BuildSprite({{CelSpec{3, 2, -4, 7, {"", ""}}, CelSpec{1, 0, 0, 0, {}}},
                                 {},
                                 {CelSpec{5, 1, 2, -3, {RowBytes(kSkipThenThree)}}}}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetLoopCount(), 3);
  EXPECT_EQ(s->GetCelCount(0), 2);
  EXPECT_EQ(s->GetCelCount(1), 0);
  EXPECT_EQ(s->GetCelCount(2), 1);
  EXPECT_EQ(s->GetCelWidth(0, 0), 3);
  EXPECT_EQ(s->GetCelHeight(0, 0), 2);
  EXPECT_EQ(s->GetCelOffsetX(0, 0), -4);
  EXPECT_EQ(s->GetCelOffsetY(0, 0), 7);
  EXPECT_EQ(s->GetCelOffsetY(2, 0), -3);
  // Outside the parsed loops and cels every query gives 0.
  EXPECT_EQ(s->GetCelCount(3), 0);
  EXPECT_EQ(s->GetCelCount(-1), 0);
  EXPECT_EQ(s->GetCelWidth(0, 2), 0);
  EXPECT_EQ(s->GetCelHeight(1, 0), 0);
  EXPECT_EQ(s->GetPalette15()[7], Colour(7));
}

// Each case draws part of one row and lists all 8 buffer pixels, so a pixel drawn too far shows up
// as well. In the alpha case, skipping one pixel must pass a whole index and alpha pair: drawing
// starts at (2, 255), and the pair (3, 0) then leaves the background. The last case skips seven
// one-pixel runs, whose payloads differ in size, and must land on index 44.
TEST_F(SpriteTest, RowDecoding) {
  const uint16_t bg = kBackground;
  struct Case {
    const char* what;
    std::vector<RunSpec> runs;
    int32_t skip, width;
    std::vector<uint16_t> expected;
  } cases[] = {
      {"skip five, set three",
       kSkipThenThree,
       0,
       8,
       {bg, bg, bg, bg, bg, Colour(11), Colour(12), Colour(13)}},
      {"skip 6 width 2", kSkipThenThree, 6, 2, {Colour(12), Colour(13), bg, bg, bg, bg, bg, bg}},
      {"repeat skipped by 2",
       {{8, 4, {7}}, {0, 0, {}}},
       2,
       2,
       {Colour(7), Colour(7), bg, bg, bg, bg, bg, bg}},
      {"row ends early",
       {{2, 2, {1, 2}}, {0, 0, {}}},
       0,
       4,
       {Colour(1), Colour(2), bg, bg, bg, bg, bg, bg}},
      {"row without terminator", {{2, 1, {9}}}, 0, 3, {Colour(9), bg, bg, bg, bg, bg, bg, bg}},
      {"alpha pairs skipped by one",
       {{4, 3, {1, 0, 2, 255, 3, 0}}},
       1,
       2,
       {BlendPixel(bg, Colour(2), 255), bg, bg, bg, bg, bg, bg, bg}},
      {"skip passes whole runs of every type",
       {{2, 1, {1}},
        {4, 1, {1, 9}},
        {8, 1, {1}},
        {16, 1, {1}},
        {32, 1, {1}},
        {64, 1, {1}},
        {1, 1, {}},
        {2, 1, {44}}},
       7,
       1,
       {Colour(44), bg, bg, bg, bg, bg, bg, bg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSprite* s = LoadRow(c.runs, 8);
    EXPECT_EQ(Draw(s, c.skip, c.width), c.expected);
  }
  // A row that ends before the requested width, with or without its terminator, is valid and must
  // not raise the decompression message.
  EXPECT_TRUE(headless.Backend().MessageBoxes().empty());
}

// One pixel is drawn for each run type and opacity. The alpha of a type 4 pixel is scaled by the
// draw opacity first: 200 at 128 gives 200 * 128 / 255 = 100, and the blend is made with that.
TEST_F(SpriteTest, CombiningRunsAtOpacities) {
  const uint16_t bg = kBackground;
  struct Case {
    const char* what;
    RunSpec run;
    uint8_t opacity;
    uint16_t expected;
  } cases[] = {
      {"indices opaque", {2, 1, {40}}, 255, Colour(40)},
      {"indices at 128 blend with k 16", {2, 1, {40}}, 128, BlendPixel(bg, Colour(40), 128)},
      {"repeat at 64", {8, 1, {40}}, 64, BlendPixel(bg, Colour(40), 64)},
      {"alpha 255 at 255 blends with k 31",
       {4, 1, {40, 255}},
       255,
       BlendPixel(bg, Colour(40), 31 * 8)},
      {"alpha 200 at 128", {4, 1, {40, 200}}, 128, BlendPixel(bg, Colour(40), 200 * 128 / 255)},
      {"alpha 0", {4, 1, {40, 0}}, 255, bg},
      {"additive", {16, 1, {40}}, 200, AddTintPixel(bg, Colour(40), 200)},
      {"shadow", {32, 1, {40}}, 255, DarkenTintPixel(bg, Colour(40), 255)},
      {"darken then add",
       {64, 1, {40}},
       150,
       AddTintPixel(bg, DarkenTintPixel(Colour(40), bg, 150), 255)},
  };
  // The k = 16 and k = 31 mixes of the blend table, channel by channel.
  EXPECT_EQ(BlendPixel(bg, Colour(40), 128), BlendPixel(bg, Colour(40), 16 * 8));
  // Even the strongest mix keeps a trace of the background. A pixel with alpha 255 therefore
  // differs from an opaque index pixel, which is copied unchanged.
  EXPECT_NE(BlendPixel(bg, Colour(40), 31 * 8), Colour(40));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSprite* s = LoadRow({c.run}, 1);
    // The opacity takes effect when the cel is drawn, so it can be set after the sprite is loaded.
    TSprite::SetDrawOpacity(c.opacity);
    EXPECT_EQ(Draw(s, 0, 1, 1)[0], c.expected);
  }
}

// Recomputes the result from plain integers instead of the engine's pixel functions. For the
// middle channel the background 17 gives o8 = 136 and the colour 26 gives c8 = 208. Then (119 *
// 100) >> 8 = 46, and 208 * 209 >> 8 = 169 for t8.
TEST_F(SpriteTest, DarkenThenAddFollowsItsFormula) {
  // t = each channel of c x (255 - ((255 - o8) x A >> 8)) >> 8; then o + t.
  TSprite* s = LoadRow({{64, 1, {40}}}, 1);
  TSprite::SetDrawOpacity(100);
  uint16_t o = kBackground, c = Colour(40);
  uint16_t got = Draw(s, 0, 1, 1)[0];
  for (int shift : {10, 5, 0}) {
    uint32_t o8 = ((o >> shift) & 31) * 8, c8 = ((c >> shift) & 31) * 8;
    uint32_t t8 = c8 * (255 - ((255 - o8) * 100 >> 8)) >> 8;
    // t8 is first cut to five bits, as a stored pixel would be, and the sum is capped at 255 so
    // that a channel stops at 31 and cannot carry into its neighbour. In the middle channel 169
    // becomes 168, then 167; 136 + 167 = 303 is capped and gives 31.
    uint32_t sum = std::min<uint32_t>(o8 + (((t8 >> 3) * 8 * 255) >> 8), 255) >> 3;
    EXPECT_EQ((got >> shift) & 31, sum) << shift;
  }
}

TEST_F(SpriteTest, ClipsToBufferAndCel) {
  std::vector<std::string> rows;
  for (int y = 0; y < 3; ++y)
    rows.push_back(RowBytes(
        {{2,
          4,
          {uint8_t(10 * y), uint8_t(10 * y + 1), uint8_t(10 * y + 2), uint8_t(10 * y + 3)}}}));
  // Row y holds the indices 10 * y to 10 * y + 3, so a drawn colour tells which cel row and column
  // it came from: 12 is row 1, column 2.
  TSprite* s = Load(BuildSprite({{CelSpec{4, 3, 0, 0, rows}}}));
  PixelBuffer b;
  ASSERT_TRUE(b.Init(3, 2, 2));
  // Hanging off the left and the bottom of the buffer.
  s->DrawCel(0, 0, b, {-1, 1, 3, 4}, {0, 0, 4, 3});
  // Cel column 0 falls off the left edge, so buffer x 0 shows column 1. Cel row 0 lands on y 1,
  // the last buffer row; the other two rows fall below it and y 0 stays untouched.
  EXPECT_EQ(b.GetPixel(0, 0), 0);
  EXPECT_EQ(b.GetPixel(0, 1), Colour(1));
  EXPECT_EQ(b.GetPixel(2, 1), Colour(3));
  // A source reaching past the cel is cut to it.
  PixelBuffer c;
  ASSERT_TRUE(c.Init(4, 4, 2));
  s->DrawCel(0, 0, c, {0, 0, 4, 4}, {2, 1, 6, 5});
  // The source shrinks to columns 2 to 3 and rows 1 to 2, and the target shrinks with it: only a 2
  // by 2 corner is drawn, and x 2 and y 2 keep their 0.
  EXPECT_EQ(c.GetPixel(0, 0), Colour(12));
  EXPECT_EQ(c.GetPixel(1, 1), Colour(23));
  EXPECT_EQ(c.GetPixel(2, 0), 0);
  EXPECT_EQ(c.GetPixel(0, 2), 0);
  // Different widths, unknown cels and empty buffers draw nothing.
  PixelBuffer d;
  ASSERT_TRUE(d.Init(4, 4, 2));
  // Cels are not scaled: 4 source columns for 3 target columns draw nothing at all, not even the
  // part that would fit.
  s->DrawCel(0, 0, d, {0, 0, 3, 3}, {0, 0, 4, 3});
  s->DrawCel(0, 1, d, {0, 0, 4, 3}, {0, 0, 4, 3});
  s->DrawCel(1, 0, d, {0, 0, 4, 3}, {0, 0, 4, 3});
  PixelBuffer none;
  s->DrawCel(0, 0, none, {0, 0, 4, 3}, {0, 0, 4, 3});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(d.GetPixel(x, y), 0);
  }
}

// The runs cover pixels 0 to 8 of a cel 10 wide, with the repeat run on pixels 4 and 5. Only plain
// indices (type 2) and repeats (type 8) count as solid; an alpha pixel does not, whatever its
// alpha. Skipped pixels, pixels past the runs and points outside the cel all read alike: type 1
// and palette entry 0 with a top byte of 0.
TEST_F(SpriteTest, SolidPixelsAndColours) {
  TSprite* s = LoadRow({{1, 2, {}},
                        {2, 1, {5}},
                        {4, 1, {6, 77}},
                        {8, 2, {7}},
                        {16, 1, {8}},
                        {32, 1, {9}},
                        {64, 1, {10}},
                        {0, 0, {}}},
                       10);
  struct Case {
    int32_t x, y;
    int32_t solid;
    int index;
    uint32_t top;
    int32_t type;
  } cases[] = {
      {0, 0, 0, 0, 0, 1},   {1, 0, 0, 0, 0, 1},   {2, 0, 1, 5, 255, 2},  {3, 0, 0, 6, 77, 4},
      {4, 0, 1, 7, 255, 8}, {5, 0, 1, 7, 255, 8}, {6, 0, 0, 8, 255, 16}, {7, 0, 0, 9, 255, 32},
      {8, 0, 0, 10, 0, 64}, {9, 0, 0, 0, 0, 1},  // past the runs
      {-1, 0, 0, 0, 0, 1},  {10, 0, 0, 0, 0, 1},  {0, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(s->IsPixelSolid(0, 0, c.x, c.y), c.solid);
    // Both outputs start with values that no case expects, so a query that leaves them unwritten
    // fails.
    uint32_t colour = 1;
    int32_t type = 0;
    s->GetPixelColor(0, 0, c.x, c.y, colour, type);
    EXPECT_EQ(type, c.type);
    // The expected colour is taken from the 15-bit palette, as the low bits of the original bytes
    // are already lost there. The top byte is cleared and then filled with the case's own value,
    // such as 77 for the alpha pixel.
    uint32_t rgb = Pixel15ToColorRef(s->GetPalette15()[c.index]) & 0x00FFFFFF;
    EXPECT_EQ(colour, rgb | (c.top << 24));
  }
  // Pixel 2 is solid in loop 0, but this sprite has no loop 1.
  EXPECT_EQ(s->IsPixelSolid(1, 0, 2, 0), 0);
}

TEST_F(SpriteTest, BadRunsStopTheRowAndShowOneMessage) {
  std::vector<std::string> rows = {
      RowBytes({{2, 1, {1}}, {3, 2, {2, 2}}, {2, 1, {3}}}),  // unknown type 3
      RowBytes({{2, 1, {1}}, {2, 5, {2, 2}}}),               // payload leaves the row
      RowBytes({{2, 1, {1}}}) + std::string("\x02\x01", 2),  // run head cut off
  };
  TSprite* s = Load(BuildSprite({{CelSpec{3, 3, 0, 0, rows}}}));
  // Three bad rows drawn three times make nine failures, and the queries below run into bad rows
  // too, yet a single message may appear.
  for (int pass = 0; pass < 3; ++pass) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(3, 3, 2));
    s->DrawCel(0, 0, b, {0, 0, 3, 3}, {0, 0, 3, 3});
    for (int y = 0; y < 3; ++y) {
      // Pixels decoded before the bad run stay drawn; the rest of that row is left alone, and the
      // following rows are still decoded. In row 0 the valid run after the unknown type is not
      // reached.
      EXPECT_EQ(b.GetPixel(0, y), Colour(1));
      EXPECT_EQ(b.GetPixel(1, y), 0);
      EXPECT_EQ(b.GetPixel(2, y), 0);
    }
    EXPECT_EQ(s->IsPixelSolid(0, 0, 2, 0), 0);
    uint32_t colour = 0;
    int32_t type = 0;
    s->GetPixelColor(0, 0, 2, 1, colour, type);
    EXPECT_EQ(type, 1);
  }
  const auto& boxes = headless.Backend().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Texture decompression failed!");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_TRUE(boxes[0].flags & plat::MB_TASKMODAL);
  EXPECT_TRUE(s->ReportedDecompressionFailure());
}

TEST_F(SpriteTest, DamagedSpritesReadAsEmpty) {
  std::string good = BuildSprite({{CelSpec{2, 2, 0, 0, {RowBytes({{2, 2, {1, 2}}}), ""}}}});
  // Overwrites one 16-bit field in a copy, low byte first, and leaves the good bytes as they are
  // for the next case.
  auto patched = [&](size_t at, uint16_t v) {
    std::string s = good;
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
    return s;
  };
  // Byte positions in the sprite built above; they shift if its layout changes. A cut at 777
  // leaves half of the loop count, and 786 leaves 6 of the 12 bytes between the width and the
  // first row's length. As signed 16-bit values 0xFFFF is -1 and 0x8000 is -32768.
  const size_t loops = 776, cels = 778, width = 780, height = 782, firstRow = 792;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"palette cut", good.substr(0, 500)},
      {"no loop count", good.substr(0, 777)},
      {"more loops than stored", patched(loops, 2)},
      {"more cels than stored", patched(cels, 300)},
      {"negative width", patched(width, 0xFFFF)},
      {"negative height", patched(height, 0x8000)},
      {"more rows than stored", patched(height, 3)},
      {"row longer than the data", patched(firstRow, 0xFFFF)},
      {"cel head cut", good.substr(0, 786)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSprite* s = Load(c.bytes);
    // Damage does not make the load fail: the caller still gets a sprite, but one without loops.
    // Nothing is kept of the parts that were readable, such as the first two rows when the height
    // claims three.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetLoopCount(), 0);
    EXPECT_EQ(s->GetCelCount(0), 0);
    EXPECT_EQ(s->GetCelWidth(0, 0), 0);
    EXPECT_EQ(s->IsPixelSolid(0, 0, 0, 0), 0);
    PixelBuffer b;
    ASSERT_TRUE(b.Init(2, 2, 2));
    s->DrawCel(0, 0, b, {0, 0, 2, 2}, {0, 0, 2, 2});
    EXPECT_EQ(b.GetPixel(0, 0), 0);
  }
  // The unpatched bytes must load, or the cases above could pass for a reason other than their
  // damage.
  TSprite* intact = Load(good);
  EXPECT_EQ(intact->GetLoopCount(), 1);
  // A sprite found nowhere has no loops either.
  TSprite missing(9999, &manager);
  EXPECT_EQ(missing.GetLoopCount(), 0);
  EXPECT_EQ(missing.GetData(), nullptr);
}

// Needs a real application with a window, as the gamma belongs to the window's palette. The other
// tests set no application, so their sprites show the plain colours that Colour computes.
TEST_F(SpriteTest, PaletteEntriesTenToTwoFortyFiveTakeTheWindowsGamma) {
  folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
  ASSERT_EQ(RunStartupChecks(), 1);
  auto* app = new Application();
  gApplication = app;
  app->window = new Window();
  ASSERT_TRUE(app->window->GetPalette()->SetGamma(2.0));
  // All 256 entries are the same grey, 0x404040, so a difference between two entries can only come
  // from the gamma.
  std::vector<uint8_t> palette(768, 64);
  TSprite* s = Load(BuildSprite({}, palette));
  const VPalette* gamma = app->window->GetPalette();
  uint16_t plain = RgbTo15Bit(0x404040);
  uint16_t corrected = RgbTo15Bit(gamma->GammaCorrectRgb(0x404040));
  // If the correction vanished in the rounding to five bits, the checks on both sides of 10 and
  // 245 would prove nothing.
  ASSERT_NE(plain, corrected);
  EXPECT_EQ(s->GetPalette15()[9], plain);
  EXPECT_EQ(s->GetPalette15()[10], corrected);
  EXPECT_EQ(s->GetPalette15()[245], corrected);
  EXPECT_EQ(s->GetPalette15()[246], plain);
  delete app->window;
  // The pointer is cleared before the application goes, so that it does not dangle during its
  // destruction; the global is cleared last for the tests that follow.
  app->window = nullptr;
  delete app;
  gApplication = nullptr;
}

}  // namespace
