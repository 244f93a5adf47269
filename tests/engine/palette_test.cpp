/*
 * Tests Palette: default colours, loading from a resource, the inverse table that maps 15-bit
 * colours to indices, the logical palette and gamma. A fake resource reader supplies bytes from
 * globals, and the desktop depth in Startup() decides whether tables are built. The fixture saves
 * and restores reader and depth, since both are shared by the whole process. Debug output is
 * captured so that tests can count table builds by their trace lines.
 */
#include "engine/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Startup.h"

namespace {

// The bytes the test resource reader hands out, and whether it has any.
std::vector<uint8_t> gResourceBytes;
bool gResourcePresent = false;
// Last resource number requested, kept to show that LoadPalette passes its argument through.
int32_t gAskedFor = -1;

bool TestReader(int32_t number, std::vector<uint8_t>& bytes) {
  // Recorded before the presence check, so a failed load can be checked too.
  gAskedFor = number;
  if (!gResourcePresent) return false;
  bytes = gResourceBytes;
  return true;
}

// A palette resource: 24 header bytes, then entry i = (red, green, blue, x).
std::vector<uint8_t> ResourceOf(const std::vector<PaletteEntry>& colors) {
  // Header and fourth bytes are non-zero filler. If the loader took them for colour data, the
  // comparisons with entries whose last byte is 0 would fail.
  std::vector<uint8_t> bytes(24, 0x5A);
  for (const PaletteEntry& e : colors) {
    bytes.insert(bytes.end(), {e.red, e.green, e.blue, 0x77});
  }
  return bytes;
}

// The channels differ for nearly every index, so a swap of red and blue shows. Entry 10 is red 10,
// green 245, blue 5.
std::vector<PaletteEntry> Ramp() {
  std::vector<PaletteEntry> colors(256);
  for (int i = 0; i < 256; ++i) {
    colors[i] = {.blue = static_cast<uint8_t>(i / 2),
                 .green = static_cast<uint8_t>(255 - i),
                 .red = static_cast<uint8_t>(i)};
  }
  return colors;
}

// Counts finished builds by matching whole lines; the tick count may vary and may even be
// negative.
int CountInverseTraces(const std::vector<std::string>& lines) {
  static const std::regex line("Time to calculate inverse table: -?[0-9]+ ticks\\.\n");
  int n = 0;
  for (const std::string& l : lines) n += std::regex_match(l, line);
  return n;
}

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A palette takes the program's gamma value at creation; earlier tests
    // in this process may have read the "Gamma" setting into it.
    Startup().gamma = 1.0;
    savedBits = Startup().desktopBitsPerPixel;
    savedReader = gPaletteResourceReader;
    gPaletteResourceReader = TestReader;
    gResourcePresent = false;
    gResourceBytes.clear();
    // Starts capturing before a test creates its palette, so the first build is counted as well.
    StartDebugCapture();
  }
  void TearDown() override {
    // Runs even when a test has already stopped the capture to read its lines.
    StopDebugCapture();
    gPaletteResourceReader = savedReader;
    Startup().desktopBitsPerPixel = savedBits;
  }
  static void Provide(const std::vector<uint8_t>& bytes) {
    gResourceBytes = bytes;
    gResourcePresent = true;
  }
  int32_t savedBits = 16;
  bool (*savedReader)(int32_t, std::vector<uint8_t>&) = nullptr;
};

TEST_F(PaletteTest, DefaultColours) {
  Palette p;
  // A default index packs red in three bits, green in three and blue in two. For 4 * 32 + 5 * 4 +
  // 2 the channels are 4 * 255 / 7 = 145, 5 * 255 / 7 = 182 and 2 * 85 = 170, rounded down.
  struct {
    int index;
    uint8_t red, green, blue;
  } cases[] = {{0, 0, 0, 0},
               {1, 0, 0, 85},
               {3, 0, 0, 255},
               {43, 36, 72, 255},
               {4 * 32 + 5 * 4 + 2, 145, 182, 170},
               {255, 255, 255, 255}};
  for (const auto& c : cases) {
    for (const PaletteEntry* set : {p.GetColors(), p.GetSavedColors()}) {
      // PaletteEntry is initialised blue first, so the values are turned round here.
      EXPECT_EQ(set[c.index], (PaletteEntry{c.blue, c.green, c.red, 0})) << c.index;
    }
  }
  EXPECT_TRUE(p.IsEnabled());
  EXPECT_EQ(p.GetGamma(), 1.0);
}

TEST_F(PaletteTest, MissingOrShortResourceKeepsTheDefaults) {
  Palette reference;
  std::vector<uint8_t> whole = ResourceOf(Ramp());
  // An empty resource and one that is a single byte short, 1047 instead of 24 + 1024. Neither may
  // change part of the colours.
  std::vector<uint8_t> cases[] = {{}, std::vector<uint8_t>(whole.begin(), whole.end() - 1)};
  for (const auto& bytes : cases) {
    Palette p;
    Provide(bytes);
    EXPECT_EQ(p.LoadPalette(1002), 0);
    EXPECT_EQ(gAskedFor, 1002);
    EXPECT_EQ(std::memcmp(p.GetColors(), reference.GetColors(), 1024), 0);
    EXPECT_EQ(std::memcmp(p.GetSavedColors(), reference.GetSavedColors(), 1024), 0);
  }
  // With no reader at all the load reports 0 instead of calling through null.
  gPaletteResourceReader = nullptr;
  Palette noReader;
  EXPECT_EQ(noReader.LoadPalette(1002), 0);
}

TEST_F(PaletteTest, LoadSwapsToBlueGreenRedOrder) {
  Startup().desktopBitsPerPixel = 16;
  std::vector<PaletteEntry> ramp = Ramp();
  std::vector<uint8_t> bytes = ResourceOf(ramp);
  bytes.push_back(0xEE);  // trailing bytes are not read
  Provide(bytes);
  Palette p;
  EXPECT_EQ(p.LoadPalette(7), 1);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(p.GetSavedColors()[i], ramp[i]) << i;
    ASSERT_EQ(p.GetColors()[i], ramp[i]) << i;
  }
}

TEST_F(PaletteTest, SixteenBitDesktopBuildsNoInverseTableNorLogicalPalette) {
  Startup().desktopBitsPerPixel = 16;
  Provide(ResourceOf(Ramp()));
  Palette p;
  ASSERT_EQ(p.LoadPalette(1002), 1);
  EXPECT_FALSE(p.IsInverseBuilt());
  // Selecting must not create the logical palette at this depth either.
  p.SelectOnDC();
  EXPECT_EQ(p.GetLogicalPalette(), nullptr);
  EXPECT_EQ(CountInverseTraces(StopDebugCapture()), 0);
}

TEST_F(PaletteTest, EightBitDesktopBuildsTheInverseTable) {
  Startup().desktopBitsPerPixel = 8;
  // Grey filler leaves the three special entries as exact matches for the colours looked up below.
  std::vector<PaletteEntry> colors(256, PaletteEntry{200, 200, 200, 0});
  colors[17] = {0, 0, 248, 0};      // pure red
  colors[40] = {248, 248, 248, 0};  // white
  colors[41] = {8, 16, 24, 0};
  Provide(ResourceOf(colors));
  Palette p;
  ASSERT_EQ(p.LoadPalette(1002), 1);
  EXPECT_TRUE(p.IsInverseBuilt());
  // A 5-bit channel is widened by 8, so 31 becomes 248 and matches entry 17 exactly. In the same
  // way 3, 2, 1 become 24, 16, 8, which is entry 41.
  EXPECT_EQ(InverseColorIndex(31 << 10), 17);
  EXPECT_EQ(InverseColorIndex(0x8000 | (31 << 10)), 17);  // bit 15 ignored
  EXPECT_EQ(InverseColorIndex(0x7FFF), 40);
  EXPECT_EQ(InverseColorIndex((3 << 10) | (2 << 5) | 1), 41);
  // The shared table holds red in bits 16 to 23, green in 8 to 15 and blue in the low byte.
  EXPECT_EQ(SharedColorTable()[17], 0x00F80000u);
  EXPECT_EQ(SharedColorTable()[41], 0x00181008u);
  // Realising again with the same colours keeps the table.
  p.SelectOnDC();
  EXPECT_EQ(CountInverseTraces(StopDebugCapture()), 1);
}

TEST_F(PaletteTest, NearestColour) {
  struct {
    const char* name;
    std::vector<std::pair<int, PaletteEntry>> entries;  // over a far-away filler
    int red, green, blue;
    int want;
  } cases[] = {
      {"every entry too far in some channel", {{9, {0, 101, 255, 0}}}, 255, 0, 0, 0},
      {"within 100 in every channel", {{9, {100, 100, 155, 0}}}, 255, 0, 0, 9},
      {"tie keeps the lower index", {{30, {0, 0, 250, 0}}, {12, {0, 0, 250, 0}}}, 248, 0, 0, 12},
      {"tie across channels", {{30, {2, 0, 248, 0}}, {12, {0, 2, 248, 0}}}, 248, 0, 0, 12},
      {"closest wins", {{5, {0, 0, 200, 0}}, {6, {0, 0, 240, 0}}}, 248, 0, 0, 6},
      {"exact match",
       {{5, {0, 0, 240, 0}}, {6, {0, 0, 248, 0}}, {7, {0, 0, 248, 0}}},
       248,
       0,
       0,
       6},
  };
  for (const auto& c : cases) {
    // Each query has green 0, so the filler is 255 away in that channel, past the limit of 100. It
    // can't win, and a row without an acceptable entry gives index 0. The limit holds per channel:
    // a difference of 100 passes and 101 does not.
    std::vector<PaletteEntry> colors(256, PaletteEntry{0, 255, 0, 0});  // pure green
    for (const auto& [index, e] : c.entries) colors[index] = e;
    EXPECT_EQ(NearestColorIndex(colors.data(), c.red, c.green, c.blue), c.want) << c.name;
  }
}

TEST_F(PaletteTest, SelectOnDcAtEightBitsBuildsTheLogicalPalette) {
  Startup().desktopBitsPerPixel = 8;
  Provide(ResourceOf(Ramp()));
  Palette p;
  ASSERT_EQ(p.LoadPalette(1002), 1);
  p.SelectOnDC();
  const LogicalPalette* lp = p.GetLogicalPalette();
  ASSERT_NE(lp, nullptr);
  EXPECT_EQ(lp->version, 0x300);
  EXPECT_EQ(lp->count, 256);
  // The first ten and last ten entries carry no flag; 10 to 245 are marked.
  struct {
    int index;
    uint8_t flags;
  } cases[] = {{0, 0},
               {9, 0},
               {10, kPaletteNoCollapse},
               {128, kPaletteNoCollapse},
               {245, kPaletteNoCollapse},
               {246, 0},
               {255, 0}};
  for (const auto& c : cases) {
    const LogicalPaletteEntry& e = lp->entries[c.index];
    EXPECT_EQ(e.flags, c.flags) << c.index;
    // The logical palette must show the ramp with its channels in their proper places.
    EXPECT_EQ(e.red, c.index);
    EXPECT_EQ(e.green, 255 - c.index);
    EXPECT_EQ(e.blue, c.index / 2);
  }
  int32_t before = p.RealizeCount();
  // A disabled palette is not realised, so the count stays put.
  p.SetEnabled(false);
  p.SelectOnDC();
  EXPECT_EQ(p.RealizeCount(), before);
}

// With no palette resource at all an 8-bit desktop still gets a table for
// the default colours.
TEST_F(PaletteTest, MissingResourceOnEightBitsStillMapsTheDefaults) {
  Startup().desktopBitsPerPixel = 8;
  Palette p;
  EXPECT_EQ(p.LoadPalette(1002), 0);
  p.SelectOnDC();
  EXPECT_TRUE(p.IsInverseBuilt());
  // White looks up as 248, 248, 248, and the nearest default is 255, 255, 255. Pure blue is 248
  // and lands on index 3, whose blue is 255.
  EXPECT_EQ(InverseColorIndex(0x7FFF), 255);
  EXPECT_EQ(InverseColorIndex(0), 0);
  EXPECT_EQ(InverseColorIndex(31), 3);  // pure blue
}

TEST_F(PaletteTest, NewColoursRebuildTheTable) {
  Startup().desktopBitsPerPixel = 8;
  Palette p;
  p.SelectOnDC();
  // Red level 7 with no green or blue is index 7 * 32 = 224.
  ASSERT_EQ(InverseColorIndex(31 << 10), 7 * 32);  // default pure red
  std::vector<PaletteEntry> colors(256, PaletteEntry{0, 0, 0, 0});
  colors[99] = {0, 0, 255, 0};
  // Setting colours at 8 bits rebuilds the table at once, without another SelectOnDC.
  p.SetColors(colors.data());
  EXPECT_EQ(InverseColorIndex(31 << 10), 99);
  EXPECT_EQ(SharedColorTable()[99], 0x00FF0000u);
  // SetColors left the saved set alone, so the defaults can be put back from it.
  p.SetColors(p.GetSavedColors());
  EXPECT_EQ(InverseColorIndex(31 << 10), 7 * 32);
  Startup().desktopBitsPerPixel = 16;
  p.RebuildInverseTable();
  // One build each for SelectOnDC, the two SetColors calls and the explicit rebuild, which runs
  // although the depth is now 16.
  EXPECT_EQ(CountInverseTraces(StopDebugCapture()), 4);
}

TEST_F(PaletteTest, GammaCorrect) {
  Palette p;
  for (int c = 0; c < 256; ++c) {
    uint8_t bytes[3] = {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c), 7};
    p.GammaCorrect(bytes);
    ASSERT_EQ(bytes[0], c);  // exponent 1.0 changes nothing
    ASSERT_EQ(bytes[1], 255 - c);
  }
  // A channel becomes 255 * (in / 255) ^ (1 / gamma), rounded. Gamma 2.0 takes 64 to 127.7, so
  // 128; gamma 0.5 squares instead and takes 128 to 64. The ends 0 and 255 stay fixed.
  struct {
    double gamma;
    uint8_t in, out;
  } cases[] = {{2.0, 64, 128},  {2.0, 0, 0},     {2.0, 255, 255},
               {1.1, 255, 255}, {1.1, 128, 136}, {0.5, 128, 64}};
  for (const auto& c : cases) {
    ASSERT_TRUE(p.SetGamma(c.gamma));
    uint8_t bytes[3] = {c.in, c.in, c.in};
    p.GammaCorrect(bytes);
    EXPECT_EQ(bytes[0], c.out) << c.gamma << " " << int{c.in};
    EXPECT_EQ(bytes[2], c.out);
  }
  ASSERT_TRUE(p.SetGamma(2.0));
  // The top byte passes through; the three channels are corrected one by one.
  EXPECT_EQ(p.GammaCorrectRgb(0xAA400040u), 0xAA800080u);
  // Zero, negative, not-a-number and infinite values are refused, and the 2.0 set before stays in
  // force.
  const double bad[] = {0.0, -1.0, std::nan(""), HUGE_VAL};
  for (double value : bad) {
    EXPECT_FALSE(p.SetGamma(value));
    EXPECT_EQ(p.GetGamma(), 2.0);
  }
}

}  // namespace
