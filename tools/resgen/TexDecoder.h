// Reads TEX sprites back, written from the format description alone, so the
// builder can prove that what it encodes decodes to the pictures it was given.
// Every count and length is checked against the data; damage is reported,
// never read past.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/ColorQuantizer.h"
#include "tools/resgen/Image.h"

namespace resgen {

struct DecodedPixel {
  uint8_t run = 1;  // run type that covers the pixel; 1 for pixels past the row's end
  uint8_t index = 0;
  uint8_t alpha = 0;  // the stored alpha of type-4 runs, 255 for index runs, 0 otherwise
};

struct DecodedCel {
  int width = 0, height = 0, offsetX = 0, offsetY = 0;
  std::vector<DecodedPixel> pixels;  // row by row
  const DecodedPixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct DecodedSprite {
  std::array<Rgb, 256> palette{};
  std::vector<std::vector<DecodedCel>> loops;

  // The cel as straight RGBA, showing each palette colour in the 5-5-5 form
  // the game draws it in.
  Image CelImage(int loop, int cel) const;
};

// False with a reason when the bytes are not a well-formed sprite.
bool DecodeTex(const std::vector<uint8_t>& bytes, DecodedSprite& out, std::string& error);

}  // namespace resgen
