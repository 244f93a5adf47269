// The desktop window's client picture: 5-5-5 and palette blits, clipping,
// black fills and resizes that keep what was drawn.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/desktop/DesktopImage.h"

namespace plat::desktop {
namespace {

// Draws small blocks into a DesktopImage and reads single pixels back to check colour conversion,
// placement and clipping. Pack555 and Block make the source pixels, with values derived from x and
// y so that a misplaced pixel shows up. Reshape comes first in each test that draws, since it
// gives the picture its size. The Put calls return false for bad arguments and otherwise report
// the area written through their last parameter, which is empty when nothing was.
uint16_t Pack555(uint32_t r5, uint32_t g5, uint32_t b5) {
  return static_cast<uint16_t>((r5 << 10) | (g5 << 5) | b5);
}

// width x height 5-5-5 pixels, low byte first; pixel (x, y) = pick(x, y).
template <typename Pick>
std::vector<uint8_t> Block(int width, int height, Pick pick) {
  // The cast comes first so that the product is computed in size_t, not int. Rows are packed
  // without padding, so a block's stride is twice its width.
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint16_t p = pick(x, y);
      bytes[(static_cast<size_t>(y) * width + x) * 2] = static_cast<uint8_t>(p & 0xFF);
      bytes[(static_cast<size_t>(y) * width + x) * 2 + 1] = static_cast<uint8_t>(p >> 8);
    }
  return bytes;
}

TEST(DesktopImage, WidensEachChannelByRepeatingItsTopBits) {
  // The five bits move up by three and their top three fill the gap: 16 gives 128 + 4 = 132, and
  // 31 gives 248 + 7 = 255, so full intensity stays full.
  const std::pair<uint32_t, uint32_t> channels[] = {
      {0, 0}, {1, 8}, {16, 132}, {30, 247}, {31, 255}};
  for (auto [c5, c8] : channels) EXPECT_EQ(DesktopImage::Widen5(c5), c8);
  EXPECT_EQ(DesktopImage::From555(Pack555(31, 0, 0)), 0xFF0000u);
  EXPECT_EQ(DesktopImage::From555(Pack555(0, 31, 0)), 0x00FF00u);
  EXPECT_EQ(DesktopImage::From555(Pack555(0, 0, 31)), 0x0000FFu);
  EXPECT_EQ(DesktopImage::From555(0x8000 | Pack555(1, 16, 30)), 0x0884F7u);  // top bit ignored
}

TEST(DesktopImage, BlitOfEvery555ValueMatchesTheWidening) {
  // Every value, the top bit included, once.
  DesktopImage image;
  // 256 x 256 is 65536 pixels, one for each 16-bit value; the stride below is 256 * 2 = 512 bytes.
  ASSERT_TRUE(image.Reshape(256, 256));
  auto bytes = Block(256, 256, [](int x, int y) { return static_cast<uint16_t>(y * 256 + x); });
  Rect changed;
  ASSERT_TRUE(image.Put555(0, 0, 256, 256, bytes.data(), 512, changed));
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(image.Pixel(x, y), DesktopImage::From555(static_cast<uint16_t>(y * 256 + x)))
          << "pixel " << (y * 256 + x);
}

TEST(DesktopImage, BlitsTopDownAndBottomUpRows) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(4, 3));
  // Red holds the column and green the row, so a pixel's colour tells which source pixel it came
  // from.
  auto bytes = Block(2, 3, [](int x, int y) {
    return Pack555(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 0);
  });
  Rect changed;
  ASSERT_TRUE(image.Put555(1, 0, 2, 3, bytes.data(), 4, changed));
  EXPECT_EQ(changed.left, 1);
  // The right edge is exclusive: left 1 plus width 2.
  EXPECT_EQ(changed.right, 3);
  EXPECT_EQ(image.Pixel(2, 2), DesktopImage::From555(Pack555(1, 2, 0)));
  EXPECT_EQ(image.Pixel(0, 0), 0u);
  // Bottom-up: the block's top row is the last one in memory.
  ASSERT_TRUE(image.Put555(1, 0, 2, 3, bytes.data() + 2 * 4, -4, changed));
  // The pointer starts at byte 8, the row with green 2, and the stride of -4 steps back towards
  // the start of the buffer, so that row lands on top.
  EXPECT_EQ(image.Pixel(1, 0), DesktopImage::From555(Pack555(0, 2, 0)));
  EXPECT_EQ(image.Pixel(1, 2), DesktopImage::From555(Pack555(0, 0, 0)));
}

TEST(DesktopImage, ClipsBlocksAtEveryEdge) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(4, 4));
  // Counting from 1 keeps every source pixel from being black, the colour of untouched picture.
  auto bytes = Block(3, 3, [](int x, int y) {
    return Pack555(static_cast<uint32_t>(x + 1), static_cast<uint32_t>(y + 1), 1);
  });
  Rect changed;
  // Two columns and one row fall off the top left, leaving source column 2, rows 1 and 2: an area
  // 1 wide and 2 high.
  ASSERT_TRUE(image.Put555(-2, -1, 3, 3, bytes.data(), 6, changed));
  EXPECT_EQ(changed.left, 0);
  EXPECT_EQ(changed.top, 0);
  EXPECT_EQ(changed.right, 1);
  EXPECT_EQ(changed.bottom, 2);
  EXPECT_EQ(image.Pixel(0, 0), DesktopImage::From555(Pack555(3, 2, 1)));  // source (2, 1)
  EXPECT_EQ(image.Pixel(1, 0), 0u);
  ASSERT_TRUE(image.Put555(3, 3, 3, 3, bytes.data(), 6, changed));
  EXPECT_EQ(changed.Width(), 1);
  EXPECT_EQ(changed.Height(), 1);
  EXPECT_EQ(image.Pixel(3, 3), DesktopImage::From555(Pack555(1, 1, 1)));
  // Entirely outside, even at the ends of the number range: nothing written.
  ASSERT_TRUE(image.Put555(INT32_MAX, INT32_MIN, 3, 3, bytes.data(), 6, changed));
  // INT32_MAX plus the width 3 does not fit in 32 bits, so clipping must not wrap round into the
  // picture. The area from the previous call has to be cleared too.
  EXPECT_TRUE(changed.Empty());
}

TEST(DesktopImage, RefusesBadBlocks) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(4, 4));
  // One byte is enough, as both calls that get it are refused.
  uint8_t byte = 0;
  uint32_t palette[256] = {};
  Rect changed;
  EXPECT_FALSE(image.Put555(0, 0, -1, 2, &byte, 2, changed));
  EXPECT_FALSE(image.Put555(0, 0, 2, 2, nullptr, 4, changed));
  EXPECT_TRUE(image.Put555(0, 0, 0, 2, nullptr, 4, changed));  // empty: nothing to do
  EXPECT_TRUE(changed.Empty());
  // The pixel is valid here and only the palette is missing; the next call is the reverse.
  EXPECT_FALSE(image.PutIndexed(0, 0, 1, 1, &byte, 1, nullptr, changed));
  EXPECT_FALSE(image.PutIndexed(0, 0, 1, 1, nullptr, 1, palette, changed));
}

TEST(DesktopImage, PaletteBlitsLookUpEachIndex) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(3, 1));
  uint32_t palette[256] = {};
  palette[7] = 0x123456;
  palette[200] = 0xFFABCDEF;  // the top byte is not a colour
  const uint8_t indices[] = {7, 200, 0};
  Rect changed;
  ASSERT_TRUE(image.PutIndexed(0, 0, 3, 1, indices, 3, palette, changed));
  EXPECT_EQ(image.Pixel(0, 0), 0x123456u);
  EXPECT_EQ(image.Pixel(1, 0), 0xABCDEFu);
  EXPECT_EQ(image.Pixel(2, 0), 0u);
}

TEST(DesktopImage, ReshapeKeepsThePictureWhereItWas) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(3, 2));
  image.MutablePixels()[0] = 0x111111;  // (0, 0)
  // Pixels are stored row by row, so (2, 1) is at 1 * 3 + 2 = 5. After widening to 5 the same
  // pixel is at 7, which is why Reshape must move rows and not just extend the storage.
  image.MutablePixels()[5] = 0x222222;  // (2, 1)
  ASSERT_TRUE(image.Reshape(5, 4));
  EXPECT_EQ(image.Pixel(0, 0), 0x111111u);
  EXPECT_EQ(image.Pixel(2, 1), 0x222222u);
  EXPECT_EQ(image.Pixel(4, 3), 0u);
  // The last two arguments are added to each old position: (2, 1) becomes (0, 0), while the old
  // (0, 0) would go to (-2, -1) and is lost.
  ASSERT_TRUE(image.Reshape(3, 3, -2, -1));  // (2, 1) moves to (0, 0)
  EXPECT_EQ(image.Pixel(0, 0), 0x222222u);
  ASSERT_TRUE(image.Reshape(4, 4, 3, 3));  // (0, 0) moves to (3, 3)
  EXPECT_EQ(image.Pixel(3, 3), 0x222222u);
  // The place the pixel left is black, not a leftover copy.
  EXPECT_EQ(image.Pixel(0, 0), 0u);
  EXPECT_FALSE(image.Reshape(-1, 4));
  EXPECT_FALSE(image.Reshape(DesktopImage::kMaxSide + 1, 1));
  EXPECT_EQ(image.Width(), 4);  // a refused size changes nothing
  ASSERT_TRUE(image.Reshape(0, 0));
  // An empty picture is a valid size, and reading a pixel outside it gives black.
  EXPECT_EQ(image.Pixel(0, 0), 0u);
}

TEST(DesktopImage, FillBlackClipsToThePicture) {
  DesktopImage image;
  ASSERT_TRUE(image.Reshape(3, 3));
  for (int i = 0; i < 9; ++i) image.MutablePixels()[i] = 0xFFFFFF;
  // The rectangle is left, top, right, bottom; 10 is cut to the picture's edge at 3.
  Rect filled = image.FillBlack({1, 1, 10, 10});
  EXPECT_EQ(filled.left, 1);
  EXPECT_EQ(filled.right, 3);
  EXPECT_EQ(image.Pixel(2, 2), 0u);
  EXPECT_EQ(image.Pixel(0, 2), 0xFFFFFFu);
  EXPECT_TRUE(image.FillBlack({2, 2, 1, 1}).Empty());  // inverted
  // The width of this rectangle overflows 32 bits, so the edges have to be clipped before any
  // width is taken.
  filled = image.FillBlack({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  EXPECT_EQ(filled.Width(), 3);
  EXPECT_EQ(image.Pixel(0, 0), 0u);
}

}  // namespace
}  // namespace plat::desktop
