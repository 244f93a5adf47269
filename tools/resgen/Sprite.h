// A sprite as the recipes describe it before encoding: loops of cels, each
// cel a straight-RGBA picture placed relative to the view's origin.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/resgen/Image.h"

namespace resgen {

// How a cel's pixels combine with the picture under them. Normal cels use
// transparent, index, repeat and alpha runs. The tint modes put every
// visible pixel into runs of that kind, which carry no alpha: the encoder
// folds each pixel's alpha into its colour (additive and darken-then-add
// scale the colour by alpha, shadow moves it towards white, which darkens
// nothing).
enum class CelBlend { Normal, Additive, Shadow, DarkenAdd };

struct SpriteCel {
  Image image;
  // Top-left corner of the picture relative to the view's origin. For a
  // cursor the origin is the hot spot, so offsetX = -hotX, offsetY = -hotY.
  int offsetX = 0;
  int offsetY = 0;
  CelBlend blend = CelBlend::Normal;
};

// A cel of `image` with its top-left corner at (offsetX, offsetY).
SpriteCel OffsetCel(Image image, int offsetX, int offsetY);

struct Sprite {
  std::vector<std::vector<SpriteCel>> loops;

  // A sprite of one loop holding one cel.
  static Sprite Single(Image image, int offsetX = 0, int offsetY = 0);
  // A one-cel sprite whose origin is the given hot spot inside the picture.
  static Sprite WithHotSpot(Image image, int hotX, int hotY);
};

}  // namespace resgen
