// Helpers of the whole-program runs through WinMain: a player's profile file
// in the user folder, so the run signs in again at start, and counting the
// pixels of a kind in a picture taken from the headless backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Png.h"
#include "shell/UserProfile.h"
#include "tests/support/TestEnvironment.h"

namespace shelltest {

// Writes `profile` into the user folder under its own file name.
inline void WriteProfileFile(const TestFolders& folders, const UserProfile& profile) {
  std::vector<uint8_t> bytes = profile.ToBytes();
  folders.WriteUserFile(profile.FileName(), std::string(bytes.begin(), bytes.end()));
}

// A pixel of the 640 x 480 game area (the picture may hold the menu bar
// above it).
inline uint32_t GameAreaPixel(const plat::PngPicture& p, int32_t x, int32_t y) {
  int32_t top = p.height - 480;
  return p.pixels[static_cast<size_t>(y + top) * p.width + x];
}

// How many game-area pixels in (l, t)-(r, b) pass `test`.
inline int32_t CountPixels(const plat::PngPicture& p, int32_t l, int32_t t, int32_t r, int32_t b,
                           bool (*test)(uint32_t)) {
  int32_t n = 0;
  for (int32_t y = t; y < b; ++y)
    for (int32_t x = l; x < r; ++x) n += test(GameAreaPixel(p, x, y)) ? 1 : 0;
  return n;
}

}  // namespace shelltest
