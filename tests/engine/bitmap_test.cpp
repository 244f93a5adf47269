/*
 * Tests a 16-bit Bitmap alone and then as the source of copies into a PixelBuffer. The first two
 * tests read its size, stride and bytes directly; the fixture's tests fill a 200 x 200 picture
 * with values that depend on position, copy part of it with Draw or CopyRows, and read the 640 x
 * 480 buffer back with GetPixel. An untouched buffer pixel reads 0 and the pattern holds no 0, so
 * a 0 means nothing was copied there.
 */
#include "engine/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/PixelBuffer.h"

namespace {

// Values repeat from column 100 on: (100, 0) and (0, 1) both give 101. The largest in a 200 x 200
// picture, 1 + 199 + 19900 = 20100, fits 16 bits.
uint16_t Pattern(int32_t x, int32_t y) { return static_cast<uint16_t>(1 + x + 100 * y); }

// A bitmap whose pixel (x, y) holds Pattern(x, y).
void FillPattern(Bitmap& b) {
  for (int32_t y = 0; y < b.GetHeight(); ++y) {
    for (int32_t x = 0; x < b.GetWidth(); ++x) {
      uint16_t p = Pattern(x, y);
      std::memcpy(b.GetPixels() + y * b.GetStride() + 2 * x, &p, 2);
    }
  }
}

TEST(Bitmap, EmptyWhenASizeIsNotPositive) {
  const int32_t sizes[][2] = {{0, 100}, {100, 0}, {0, 0}, {-5, 10}, {10, -5}};
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.Init(4, 4, 2));
  for (const auto& s : sizes) {
    Bitmap b(s[0], s[1]);
    EXPECT_EQ(b.GetPixels(), nullptr);
    EXPECT_EQ(b.GetWidth(), 0);
    EXPECT_EQ(b.GetHeight(), 0);
    EXPECT_EQ(b.GetStride(), 0);
    EXPECT_EQ(b.GetByte(0, 0), 0);
    b.Draw(buffer, {0, 0, 4, 4}, {0, 0, 4, 4});
  }
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(buffer.GetPixel(x, y), 0);
  }
}

TEST(Bitmap, ZeroFilledRowsWithPaddedStride) {
  // Three pixels of 2 bytes take 6 bytes, so a stride of 8 leaves 2 padding bytes in a row, and
  // those must be zero too.
  Bitmap b(3, 2);
  ASSERT_NE(b.GetPixels(), nullptr);
  EXPECT_EQ(b.GetStride(), 8);
  EXPECT_EQ(b.GetBytesPerPixel(), 2);
  EXPECT_EQ(b.SpareQueryA(), 0);
  EXPECT_EQ(b.SpareQueryB(), 0);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(b.GetByte(x, y), 0);
  }
  b.GetPixels()[1 * 8 + 5] = 0xAB;
  EXPECT_EQ(b.GetByte(5, 1), 0xAB);  // y x stride + x, x in bytes
  EXPECT_EQ(b.GetByte(8, 0), 0);
  EXPECT_EQ(b.GetByte(0, 2), 0);
  EXPECT_EQ(b.GetByte(-1, 0), 0);
}

class BitmapDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen.Init(640, 480, 2));
    FillPattern(picture);
  }
  PixelBuffer screen;
  Bitmap picture{200, 200};
};

// The top-down bitmap lands upright in the bottom-up buffer.
TEST_F(BitmapDrawTest, CopiesTheSourceRectangle) {
  // Right and bottom are exclusive: both rectangles are 4 x 3, and (10, 20) receives source pixel
  // (5, 6), hence x - 5 and y - 14 below.
  picture.Draw(screen, {10, 20, 14, 23}, {5, 6, 9, 9});
  for (int32_t y = 0; y < 480; y += 1) {
    for (int32_t x = 0; x < 20; ++x) {
      bool inside = x >= 10 && x < 14 && y >= 20 && y < 23;
      ASSERT_EQ(screen.GetPixel(x, y), inside ? Pattern(x - 5, y - 14) : 0) << x << "," << y;
    }
  }
}

TEST_F(BitmapDrawTest, ClipsAtTheBufferEdge) {
  picture.Draw(screen, {600, 0, 700, 10}, {0, 0, 100, 10});
  EXPECT_EQ(screen.GetPixel(600, 0), Pattern(0, 0));
  EXPECT_EQ(screen.GetPixel(639, 9), Pattern(39, 9));
  EXPECT_EQ(screen.GetPixel(639, 10), 0);
  EXPECT_EQ(screen.GetPixel(599, 0), 0);
}

TEST_F(BitmapDrawTest, NothingForMismatchedOrOutsideRectangles) {
  picture.Draw(screen, {0, 0, 101, 10}, {0, 0, 100, 10});   // d wider than s
  picture.Draw(screen, {0, 0, 10, 10}, {300, 0, 310, 10});  // s outside the bitmap
  picture.Draw(screen, {-50, 0, -40, 10}, {0, 0, 10, 10});  // d outside the buffer
  for (int32_t y = 0; y < 20; ++y) {
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(screen.GetPixel(x, y), 0);
  }
}

TEST_F(BitmapDrawTest, CopyRowsRejectsCopiesOutOfRange) {
  struct {
    const char* name;
    int32_t dx, dy, sx, sy, w, h, stride;
  } cases[] = {
      {"no rows", 0, 0, 0, 0, 5, 0, 400},
      {"past the bitmap's last row", 0, 0, 0, 195, 5, 6, 400},
      {"past the bitmap's last byte", 0, 0, 198, 199, 5, 1, 400},
      {"stride larger than the bitmap's", 0, 0, 0, 100, 5, 2, 800},
      {"negative stride", 0, 0, 0, 5, 5, 2, -400},
      {"past the buffer's right edge", 636, 0, 0, 0, 5, 1, 400},
      {"past the buffer's last row", 0, 479, 0, 0, 5, 2, 400},
      {"negative position", -1, 0, 0, 0, 5, 1, 400},
  };
  // Width counts pixels and stride counts bytes. For the last-byte case the row would end at 199 x
  // 400 + 198 x 2 + 5 x 2 = 80006, past the bitmap's 80000 bytes.
  for (const auto& c : cases) {
    picture.CopyRows(screen, c.dx, c.dy, c.sx, c.sy, c.w, c.h, c.stride);
    // Targets such as (636, 0) and (0, 479) are themselves inside the buffer, so a copy that was
    // clipped instead of refused would show there.
    EXPECT_EQ(screen.GetPixel(c.dx < 0 ? 0 : c.dx, c.dy), 0) << c.name;
  }
  picture.CopyRows(screen, 635, 478, 195, 198, 5, 2, 400);  // exactly at both edges
  EXPECT_EQ(screen.GetPixel(639, 479), Pattern(199, 199));
}

}  // namespace
