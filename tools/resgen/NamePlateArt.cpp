/*
 * Draws eight small plates in four looks, each look in a lit and a dim version, and adds them to
 * the main archive as single-picture sprites. One table ties a resource number to a look and a
 * state, and the public function walks it row by row. For each row a fresh canvas gets the shared
 * body first (glow, face, rim and bevel) and then the details of its look on top. The finished
 * picture is reduced in colour depth last.
 */
#include "tools/resgen/NamePlateArt.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"

namespace resgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 98;
constexpr int kHeight = 27;

enum class PlateLook { Brass, Wood, Steel, Glass };

// One row of the table below. The number serves both as the sprite's resource number and as the
// second argument of the dithering.
struct PlateKind {
  uint32_t number;
  const char* name;
  PlateLook look;
  bool lit;
};

// Views by location, style and state (the plate the seat shows is chosen
// by the room's style and the player's lobby).
constexpr std::array<PlateKind, 8> kPlates{{
    {25211, "name plate A, lit", PlateLook::Brass, true},
    {27657, "name plate A, dim", PlateLook::Brass, false},
    {2385, "name plate B, lit", PlateLook::Wood, true},
    {1038, "name plate B, dim", PlateLook::Wood, false},
    {25202, "space name plate A, lit", PlateLook::Steel, true},
    {25201, "space name plate A, dim", PlateLook::Steel, false},
    {25203, "space name plate B, lit", PlateLook::Glass, true},
    {1428, "space name plate B, dim", PlateLook::Glass, false},
}};

// Expects an empty path, since cairo_arc would draw a line to the circle from any current point
// left over. The highlight sits 0.6 up and left of the centre, and the slot rises to the right
// because y grows downwards.
void Screw(Canvas& c, double x, double y, Color metal) {
  cairo_t* cr = c.Cr();
  cairo_arc(cr, x, y, 2.1, 0, 2 * kPi);
  c.FillRadial(x - 0.6, y - 0.6, 0, 2.2, {{0, Shade(metal, 0.6)}, {1, Shade(metal, -0.45)}}, true);
  c.Stroke(Shade(metal, -0.6), 0.6);
  cairo_move_to(cr, x - 1.3, y + 0.9);
  cairo_line_to(cr, x + 1.3, y - 0.9);
  c.Stroke(Shade(metal, -0.55), 0.7);
}

// A rounded plate: a gradient face, a dark rim, an inner bevel line, and
// a glow round it when lit.
void Plate(Canvas& c, Color face, Color rim, bool lit, Color glow, double radius) {
  cairo_t* cr = c.Cr();
  if (lit) {
    // The glow is three outlines 0.7 apart sideways, each 1.4 thick, so they overlap and grow
    // denser towards the plate. The widest (i = 3) starts at x = -0.1 and is 98.2 wide, just
    // filling the canvas. They come before the face, which then covers their inner parts.
    for (int i = 3; i >= 1; --i) {
      c.RoundedRectPath(2 - i * 0.7, 1 - i * 0.3, kWidth - 4 + i * 1.4, kHeight - 2 + i * 0.6,
                        radius + i);
      c.Stroke(Color{glow.r, glow.g, glow.b, 0.22}, 1.4);
    }
  }
  c.RoundedRectPath(2, 1, kWidth - 4, kHeight - 2, radius);
  c.FillLinear(
      0, 1, 0, kHeight - 1,
      {{0, Shade(face, 0.35)}, {0.45, face}, {0.55, Shade(face, -0.04)}, {1, Shade(face, -0.22)}},
      true);
  c.Stroke(rim, 1.6);
  // The bevel lies 2 inside the rim, so its corners are 2 tighter, but never below 1: radius 9
  // gives 7 and radius 3 gives 1.
  c.RoundedRectPath(4, 3, kWidth - 8, kHeight - 6, std::max(radius - 2, 1.0));
  c.Stroke(Color{1, 1, 1, 0.45}, 0.8);
  // Leaves no path behind, so the caller's first arc or line starts clean.
  cairo_new_path(cr);
}

Image DrawPlate(const PlateKind& plate) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  switch (plate.look) {
    case PlateLook::Brass: {
      Color face = plate.lit ? Hex(0xF2CE62) : Hex(0xC8B282);
      Plate(c, face, Hex(0x6A4A14), plate.lit, Hex(0xFFE27A), 6);
      // The division by 2.0 keeps the half: the screws sit at y = 13.5, the true middle of 27
      // rows.
      Screw(c, 7.5, kHeight / 2.0, face);
      Screw(c, kWidth - 7.5, kHeight / 2.0, face);
      break;
    }
    case PlateLook::Wood: {
      Color face = plate.lit ? Hex(0xF0D4A0) : Hex(0xC8AC84);
      Plate(c, face, Hex(0x5A3A1C), plate.lit, Hex(0xFFD890), 4);
      // Grain lines kept faint so the name stays clear.
      for (int i = 0; i < 5; ++i) {
        // The lines start at y = 6, 10, 14, 18 and 22. Each cairo_move_to opens a new subpath, so
        // one stroke after the loop paints all five without joining them.
        double y = 6 + i * 4;
        cairo_move_to(cr, 6, y);
        cairo_curve_to(cr, 30, y - 1.5, 60, y + 1.5, kWidth - 6, y - 0.5);
      }
      c.Stroke(Color{0.45, 0.28, 0.12, 0.12}, 0.8);
      break;
    }
    case PlateLook::Steel: {
      Color face = plate.lit ? Hex(0xD8ECF8) : Hex(0xA8B0BA);
      Plate(c, face, Hex(0x3A4450), plate.lit, Hex(0x60D8FF), 3);
      for (double x : {6.0, kWidth - 6.0})
        for (double y : {6.0, kHeight - 6.0}) {
          cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
          c.FillRadial(x - 0.4, y - 0.4, 0, 1.4, {{0, Hex(0xFFFFFF)}, {1, Hex(0x5A6470)}});
        }
      break;
    }
    case PlateLook::Glass: {
      Color face = plate.lit ? Hex(0xB8F0FF) : Hex(0x9AB0C0);
      // Glass is the one look whose rim changes with the state as well as its face.
      Plate(c, face, plate.lit ? Hex(0x2A8ABA) : Hex(0x3A4A5A), plate.lit, Hex(0x40E0FF), 9);
      cairo_move_to(cr, 10, 4.5);
      cairo_line_to(cr, kWidth - 10, 4.5);
      c.Stroke(Color{1, 1, 1, plate.lit ? 0.7 : 0.4}, 1.2);
      break;
    }
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, plate.number);
  return image;
}

}  // namespace

void AddNamePlateResources(ResourceSet& set) {
  for (const PlateKind& plate : kPlates)
    set.AddSprite(ArchiveId::Main, plate.number, plate.name, Sprite::Single(DrawPlate(plate)));
}

}  // namespace resgen
