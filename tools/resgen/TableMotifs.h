// What makes a table background look like its name, drawn over its surface:
// each motif keeps to the edges and corners inside the 26-pixel rail, or
// stays faint where it crosses the middle, so the cards laid there read well.
#pragma once
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Textures.h"

namespace resgen {

enum class Motif {
  None,
  Skyline,       // Cityscape: buildings along the bottom
  FallenLeaves,  // Pool of Leaves: leaves in the corners
  MusicStaves,   // Music and Violin: staves, notes and a violin with its bow
  SpaceCabin,    // the space table: stars and portholes
  Facets,        // Cubist: overlapping angular facets
  WoodKnots,     // Knots: knots in the wood's grain
  Nouveau,       // Nouveau: whiplash tendrils and lilies in the corners
  Horses,        // Wild Horses: a herd galloping along the bottom
  RoverTracks,   // Sojourner: a small rover and its tracks
  ZenGarden,     // Zen: raked rings round stones
  Harbour,       // Harbour Dusk: water, boats and a lighthouse at dusk
  WeirdRocks,    // Weird Rocks: balanced stones and an arch
  Craters,       // Mars: craters and two small moons
  RustedPlates,  // Rust: rusted plates with seams and rivets
  TreadPlate,    // Steel Plate: raised diamond tread
  Screws,        // Metal: brushed sheet held by four screws
};

// Where ScatterInCorners puts things: `inset` pixels from the edges at the
// least, `spreadX` and `spreadY` further in at the most.
struct CornerArea {
  double inset, spreadX, spreadY;
};
// Inside the rail, clear of the middle.
inline constexpr CornerArea kInsideRail{50, 90, 70};
// Tight in the corners of a table without a rail, where few piles lie.
inline constexpr CornerArea kTightCorners{8, 60, 38};

// A number in 0-1 from a hash.
double UnitOf(uint32_t hash);
// The colour `t` (0-1) of the way from a to b, opaque.
Color Mix(Color a, Color b, double t);

// Calls draw(x, y, turn, shade) for `count` things spread over the four
// corners of a 640 x 480 table: turn 0-2 pi, shade 0-1.
template <class Draw>
void ScatterInCorners(uint32_t seed, int count, CornerArea area, Draw draw);

// A pointed leaf with its middle vein, `size` pixels from its middle to its tip.
void Leaf(Canvas& c, double x, double y, double turn, double size, Color color);
// A flower seen from above: `petals` round petals about a centre.
void Flower(Canvas& c, double x, double y, double turn, double size, int petals, Color petal,
            Color middle);
// A six-armed snowflake with a pair of twigs on each arm.
void Snowflake(Canvas& c, double x, double y, double turn, double size);

// Draws `motif` on a 640 x 480 table; `seed` varies its details.
void DrawTableMotif(Canvas& c, Motif motif, uint32_t seed);

// The maker's logo, a ring with the name "Tarvel" in it, embossed faintly
// into the middle of a table.
void DrawMakerLogo(Canvas& c, double cx, double cy, double radius);

template <class Draw>
void ScatterInCorners(uint32_t seed, int count, CornerArea area, Draw draw) {
  constexpr double kPi = 3.14159265358979323846;
  for (int i = 0; i < count; ++i) {
    uint32_t h = HashPoint(i, 9, seed);
    int corner = i % 4;
    bool left = corner == 0 || corner == 2;
    double dx = area.inset + UnitOf(h) * area.spreadX;
    double dy = area.inset + UnitOf(h >> 5) * area.spreadY;
    double x = left ? dx : 640 - dx;
    double y = corner < 2 ? dy : 480 - dy;
    draw(x, y, UnitOf(h >> 9) * 2 * kPi, UnitOf(h >> 13));
  }
}

}  // namespace resgen
