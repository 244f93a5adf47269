// Small effects on straight-RGBA pictures: blurred alpha and drop shadows.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"

namespace resgen {

// The alpha channel blurred with `passes` box blurs of the given radius.
std::vector<uint8_t> BlurredAlpha(const Image& image, int radius, int passes = 2);

// The picture over its own shadow: the shape's alpha moved by (dx, dy),
// blurred, in the given colour and opacity. Same size as the picture.
Image WithDropShadow(const Image& image, int dx, int dy, int radius, Color shadow);

// Rounds every channel to the 5-bit level the game shows, with a hashed
// per-pixel threshold instead of plain truncation, so smooth gradients come
// out as fine grain rather than visible bands. The result is stored in the
// expanded form (the level in the top five bits).
void DitherTo15Bit(Image& image, uint32_t seed);

// The canvas's picture, dithered to the game's colour depth.
Image DitheredPicture(Canvas& c, uint32_t seed);

}  // namespace resgen
