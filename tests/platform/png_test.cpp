/*
 * Writes pictures to PNG files in a test folder and reads them back to check that colours survive
 * the trip. Other checks expect plain false results for unusable arguments and for files that are
 * absent or cut short.
 */
#include "platform/Png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TestEnvironment.h"

namespace {

class PngTest : public ::testing::Test {
 protected:
  TestFolders folders;
  std::string Path(const char* name) const { return folders.User() + "/" + name; }
};

TEST_F(PngTest, RoundTripsEveryChannelValue) {
  plat::PngPicture picture;
  picture.width = 256;
  picture.height = 3;
  // Row y puts v into byte y, so each of the three low bytes runs from 0 to 255: v = 5 in row 1 is
  // 0xAB000500. The top byte must read back as 0.
  for (int32_t y = 0; y < 3; ++y) {
    for (uint32_t v = 0; v < 256; ++v) picture.pixels.push_back(v << (8 * y) | 0xAB000000u);
  }
  ASSERT_TRUE(plat::WritePng(Path("ramp.png"), picture));
  plat::PngPicture read;
  ASSERT_TRUE(plat::ReadPng(Path("ramp.png"), read));
  EXPECT_EQ(read.width, 256);
  EXPECT_EQ(read.height, 3);
  ASSERT_EQ(read.pixels.size(), picture.pixels.size());
  for (size_t i = 0; i < read.pixels.size(); ++i)
    ASSERT_EQ(read.pixels[i], picture.pixels[i] & 0xFFFFFF) << i;
}

TEST_F(PngTest, RefusesBadInput) {
  uint32_t pixel = 0;
  EXPECT_FALSE(plat::WritePng(Path("a.png"), 0, 1, &pixel));
  EXPECT_FALSE(plat::WritePng(Path("a.png"), 1, 1, nullptr));
  EXPECT_FALSE(plat::WritePng(folders.User() + "/no/such/folder/a.png", 1, 1, &pixel));
  plat::PngPicture tooShort;
  tooShort.width = 2;
  tooShort.height = 2;
  // A 2 x 2 picture needs four pixels.
  tooShort.pixels.resize(3);
  EXPECT_FALSE(plat::WritePng(Path("a.png"), tooShort));

  plat::PngPicture read;
  EXPECT_FALSE(plat::ReadPng(Path("missing.png"), read));
  ASSERT_TRUE(plat::WritePng(Path("good.png"), 4, 1, std::vector<uint32_t>(4, 0xFF).data()));
  std::ifstream in(Path("good.png"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cut in the header, in the middle, and inside the last data chunk.
  for (size_t cut : {size_t{8}, bytes.size() / 2, bytes.size() - 16}) {
    // The temporary stream closes at the end of this statement, so the cut file is complete on
    // disk before it is read.
    std::ofstream(Path("cut.png"), std::ios::binary) << bytes.substr(0, cut);
    EXPECT_FALSE(plat::ReadPng(Path("cut.png"), read)) << cut;
    EXPECT_EQ(read.width, 0);
  }
}

}  // namespace
