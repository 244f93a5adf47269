// Encodes sprites in the game's TEX format (little-endian):
//   8-byte header (not read by the game), 768-byte palette (256 x red,
//   green, blue), u16 loop count; per loop a u16 cel count and the cels; per
//   cel six i16 (width, height, two reserved words, offsetX, offsetY) and
//   `height` rows; per row a u16 byte length and runs of (type byte, u16
//   pixel count, payload), ended by a run of count 0.
//
// Pixels are classed by alpha: below 8 they are transparent (the game's
// blend uses alpha >> 3, so such pixels draw nothing) and become
// transparent runs (type 1); 255 is opaque and becomes index runs (type 2)
// or repeat runs (type 8), chosen per span for the fewest bytes; anything
// between becomes index-and-alpha runs (type 4). Transparency at the end
// of a row is left to the row's end marker. Cels with a tint blend (see
// CelBlend) use runs of types 16, 32 or 64 for every visible pixel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Sprite.h"

namespace resgen {

// Run types of the format.
enum TexRun : uint8_t {
  kRunTransparent = 1,
  kRunIndices = 2,
  kRunIndicesAlpha = 4,
  kRunRepeat = 8,
  kRunAdditive = 16,
  kRunShadow = 32,
  kRunDarkenAdd = 64,
};

// Alpha values below this draw nothing in the game.
constexpr uint8_t kMinVisibleAlpha = 8;

// Encodes the sprite into out. False with a reason in error when the sprite
// cannot be stored (a size, count or row length beyond the format's fields).
bool EncodeTex(const Sprite& sprite, std::vector<uint8_t>& out, std::string& error);

}  // namespace resgen
