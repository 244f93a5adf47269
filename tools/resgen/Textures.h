// Procedural textures computed straight into pictures (no per-pixel cairo
// calls): deterministic hash noise, smooth value noise, and the felt of the
// game tables.
#pragma once
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"

namespace resgen {

// A well-mixed 32-bit hash of a grid point and a seed.
uint32_t HashPoint(int32_t x, int32_t y, uint32_t seed);
// 0-1, smoothly interpolated between hashed grid values one unit apart.
double ValueNoise(double x, double y, uint32_t seed);
// Sum of `octaves` value noises, each twice as fine and half as strong; 0-1.
double FractalNoise(double x, double y, int octaves, uint32_t seed);

struct FeltLook {
  Color base = Hex(0x1F6E3B);
  double grain = 0.07;     // strength of the fine fibre texture
  double mottle = 0.05;    // strength of the large soft patches
  double vignette = 0.38;  // darkening reached in the corners
  double light = 0.06;     // brightening in the middle
  uint32_t seed = 1;
};

// An opaque felt table of the given size, dithered to the 5-5-5 colours
// the game shows.
Image FeltImage(int width, int height, const FeltLook& look);

// `count` card suits strewn over the canvas, white and faint (0.035-0.065
// opaque), 14-36 pixels tall, at places hashed from `seed`.
void StrewFaintSuits(Canvas& c, int count, uint32_t seed);

// The wooden table of the tile pictures (seeded planks) with a soft light
// over its middle, drawn over the whole canvas.
void DrawLitWood(Canvas& c, uint32_t seed);

// Wood planks `plankHeight` pixels high running across, in the base
// colour, dithered like the felt.
Image WoodImage(int width, int height, Color base, int plankHeight, uint32_t seed);

}  // namespace resgen
