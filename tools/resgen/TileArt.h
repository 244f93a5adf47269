// Mahjong tiles as the pictures outside the tile games draw them (the
// closing picture, the intro film): a tile standing on the table with its
// green back showing below, and the dots and bamboo faces of one to five.
// Faces are 62 x 84 pixels; (x, y) is the top-left of the face.
#pragma once
#include "tools/resgen/Canvas.h"

namespace resgen {

constexpr double kTileFaceWidth = 62;
constexpr double kTileFaceHeight = 84;

// A blank tile `depth` thick.
void TileBody(Canvas& c, double x, double y, double w, double h, double depth);
// Tiles with one to five dots or bamboo sticks.
void DotsTile(Canvas& c, double x, double y, int count);
void BambooTile(Canvas& c, double x, double y, int count);

}  // namespace resgen
