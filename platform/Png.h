// PNG pictures of 0x00RRGGBB pixels (rows top to bottom, no padding), for
// screenshots and for tests that look at what was drawn. Paths are host
// paths, not game paths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct PngPicture {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;  // width * height entries, 0x00RRGGBB
};

// Writes an 8-bit RGB PNG; the top byte of each pixel is ignored. False
// when the size is not positive, pixels is null or the file cannot be written.
bool WritePng(const std::string& hostPath, int32_t width, int32_t height, const uint32_t* pixels);
bool WritePng(const std::string& hostPath, const PngPicture& picture);

// Reads any PNG (palette, grey, alpha and 16-bit ones included; alpha is
// laid over black). False for a missing, damaged or oversized file
// (more than kMaxPngSide pixels a side).
constexpr int32_t kMaxPngSide = 16384;
bool ReadPng(const std::string& hostPath, PngPicture& out);

}  // namespace plat
