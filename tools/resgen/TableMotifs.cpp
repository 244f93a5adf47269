/*
 * Paints the decoration of a 640 by 480 table as vector shapes, through a Canvas and its cairo
 * context. DrawTableMotif picks one scene by enum value; the scenes place their shapes by fixed
 * coordinates or by HashPoint values that UnitOf turns into fractions, so those layouts follow
 * from the seed. FromMiddle lets several scenes skip or fade shapes near the centre. They share
 * cairo's single current path, so a shape has to be filled or stroked before an unrelated one is
 * begun, and matrix changes are undone with cairo_save and cairo_restore.
 */
#include "tools/resgen/TableMotifs.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace resgen {

namespace {

constexpr double kW = 640, kH = 480;
// Width of the border used as an inset on each side: Skyline's buildings, for example, stand on y
// = 480 - 26 = 454.
constexpr double kRail = 26;
constexpr double kPi = 3.14159265358979323846;

// How far a point is from the table's middle: 0 there, 1 at the corners.
double FromMiddle(double x, double y) {
  // Each axis is scaled to -1..1 by its own half length, so the measure follows the table's shape
  // and not pixels. Halving the sum makes a corner sqrt((1 + 1) / 2) = 1, while the middle of an
  // edge gives sqrt(0.5) = 0.71. Points beyond the corners are cut to 1.
  const double dx = (x - kW / 2) / (kW / 2), dy = (y - kH / 2) / (kH / 2);
  return std::min(1.0, std::sqrt((dx * dx + dy * dy) / 2));
}

Color Ink(uint32_t rgb, double alpha) { return Hex(rgb, alpha); }

// --- The motifs that were the first ones ---------------------------------------

void Skyline(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  uint32_t h = seed;
  for (double x = 30; x < kW - 30;) {
    // The hash is chained: each building's value feeds the next, and its position x depends on all
    // widths before it. A width of at least 22 guarantees that the loop ends.
    h = HashPoint(static_cast<int32_t>(x), 5, h);
    double bw = 22 + UnitOf(h) * 30, bh = 30 + UnitOf(h >> 3) * 60;
    // The step is bw but the wall only bw - 3, which leaves a gap of 3 pixels between neighbours.
    cairo_rectangle(cr, x, kH - kRail - bh, bw - 3, bh);
    x += bw;
  }
  c.SetColor(Ink(0x101828, 0.6));
  cairo_fill(cr);
  // Lit windows.
  h = seed;
  for (double x = 30; x < kW - 30;) {
    h = HashPoint(static_cast<int32_t>(x), 5, h);
    double bw = 22 + UnitOf(h) * 30, bh = 30 + UnitOf(h >> 3) * 60;
    // Windows sit on a grid of 7 by 9 pixels that starts 6 below the roof and stops above the
    // ground. Whether one is lit comes from the plain seed and its pixel position, not from the
    // chained hash.
    for (double wy = kH - kRail - bh + 6; wy < kH - kRail - 8; wy += 9)
      for (double wx = x + 4; wx < x + bw - 8; wx += 7)
        if (HashPoint(static_cast<int32_t>(wx), static_cast<int32_t>(wy), seed) % 3 == 0)
          cairo_rectangle(cr, wx, wy, 3, 4);
    x += bw;
  }
  c.SetColor(Ink(0xF0D890, 0.55));
  cairo_fill(cr);
}

void FallenLeaves(Canvas& c, uint32_t seed) {
  // The `shade` handed to the callback picks a tone between the two leaf colours. Mix returns an
  // opaque colour, so these leaves hide what is under them.
  ScatterInCorners(seed, 26, kInsideRail, [&c](double x, double y, double turn, double shade) {
    Leaf(c, x, y, turn, 10, Mix(Hex(0xC8601A), Hex(0xE0B030), shade));
  });
}

// A violin lying at an angle, with its bow beside it.
void Violin(Canvas& c, double x, double y, double turn) {
  cairo_t* cr = c.Cr();
  const Color wood = Ink(0xC07A30, 0.55), dark = Ink(0x3A1A08, 0.6);
  cairo_save(cr);
  // All coordinates below are relative to the violin's waist region, with the neck towards
  // negative y, so body, strings and bow turn together.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // Body: upper and lower bouts joined at the waist.
  cairo_move_to(cr, 0, -34);
  cairo_curve_to(cr, 18, -34, 20, -20, 12, -10);
  cairo_curve_to(cr, 8, -6, 8, 2, 13, 6);
  cairo_curve_to(cr, 24, 16, 18, 36, 0, 36);
  cairo_curve_to(cr, -18, 36, -24, 16, -13, 6);
  cairo_curve_to(cr, -8, 2, -8, -6, -12, -10);
  cairo_curve_to(cr, -20, -20, -18, -34, 0, -34);
  cairo_close_path(cr);
  c.SetColor(wood);
  // Keeps the outline in the path so that the edge can be stroked without building it again.
  cairo_fill_preserve(cr);
  c.Stroke(dark, 1.2);
  // F-holes.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 7, -6);
    cairo_curve_to(cr, side * 4, 0, side * 10, 6, side * 7, 12);
  }
  c.Stroke(dark, 1.2);
  // Neck, scroll and strings.
  cairo_rectangle(cr, -2.5, -68, 5, 36);
  c.SetColor(Ink(0x2A1A10, 0.6));
  cairo_fill(cr);
  cairo_arc(cr, 0, -72, 4.5, 0, 2 * kPi);
  c.Stroke(dark, 1.6);
  for (double s : {-1.5, -0.5, 0.5, 1.5}) {
    cairo_move_to(cr, s, -66);
    // The strings fan out by a factor of 1.6 towards the bridge: the outer one starts at x = 1.5
    // and ends at 2.4.
    cairo_line_to(cr, s * 1.6, 26);
  }
  c.Stroke(Ink(0xF0E0C0, 0.5), 0.4);
  // The bow, alongside.
  cairo_move_to(cr, 30, -70);
  cairo_line_to(cr, 34, 44);
  c.Stroke(Ink(0x3A1A08, 0.55), 1.6);
  cairo_move_to(cr, 33, -66);
  cairo_line_to(cr, 36.5, 40);
  c.Stroke(Ink(0xF0E8D0, 0.45), 0.8);
  cairo_restore(cr);
}

void MusicStaves(Canvas& c) {
  cairo_t* cr = c.Cr();
  for (int s = 0; s < 2; ++s) {
    // The first staff starts at (40, 44) in the top left, the second at (420, 390) in the bottom
    // right; each is 180 long.
    double x0 = s == 0 ? 40 : kW - 220, y0 = s == 0 ? 44 : kH - 90;
    for (int l = 0; l < 5; ++l) {
      cairo_move_to(cr, x0, y0 + l * 7);
      cairo_line_to(cr, x0 + 180, y0 + l * 7);
    }
    c.Stroke(Ink(0xE8D8B0, 0.35), 1);
    for (int n = 0; n < 6; ++n) {
      // Note heads rise and fall in steps of one line distance: (n * 5) % 4 gives 0, 1, 2, 3, 0,
      // 1. The extra 4 pixels put each head into a space, about halfway between two lines that are
      // 7 apart.
      double nx = x0 + 20 + n * 28, ny = y0 + 4 + ((n * 5) % 4) * 7;
      cairo_save(cr);
      cairo_translate(cr, nx, ny);
      cairo_scale(cr, 1.3, 1);
      cairo_arc(cr, 0, 0, 3.2, 0, 2 * kPi);
      cairo_restore(cr);
      c.SetColor(Ink(0xE8D8B0, 0.45));
      cairo_fill(cr);
      // The head is 3.2 * 1.3 = 4.16 wide on each side, so a note stem at nx + 4 touches its right
      // edge.
      cairo_move_to(cr, nx + 4, ny);
      cairo_line_to(cr, nx + 4, ny - 18);
      c.Stroke(Ink(0xE8D8B0, 0.45), 1.2);
    }
  }
  Violin(c, 80, kH - 110, -0.5);
  Violin(c, kW - 80, 120, 2.6);
}

void SpaceCabin(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 60; ++i) {
    // Hashing the index gives each star its own value, independent of the other stars; the shifts
    // take x, y and size from different bits of it.
    uint32_t h = HashPoint(i, 25, seed);
    double x = 40 + UnitOf(h) * (kW - 80), y = 40 + UnitOf(h >> 7) * (kH - 80);
    double r = 1 + 2.5 * UnitOf(h >> 14);
    cairo_arc(cr, x, y, r * 2.5, 0, 2 * kPi);
    // The last stop has alpha 0 exactly at the circle's radius, so the halo fades out and shows no
    // rim.
    c.FillRadial(x, y, 0, r * 2.5,
                 {{0, Hex(0xFFFFFF, 0.9)}, {0.3, Hex(0xC8D8FF, 0.5)}, {1, Hex(0x8AA0FF, 0)}});
  }
  c.RoundedRectPath(34, 34, kW - 68, kH - 68, 22);
  c.Stroke(Hex(0x60C8FF, 0.35), 2);
  // Portholes of the spaceship's cabin along the near wall: the one strip
  // of the table where no solitaire game lays a pile or its outline, and
  // clear of the player's plaque in the middle.
  for (double x : {90.0, 190.0, kW - 190.0, kW - 90.0}) {
    // The lowest point of a porthole is 426 + 22 = 448, or 450 with half of the rim's width, which
    // stays above the rail at 454.
    const double y = kH - 54, r = 22;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // The highlight lies 5 pixels up and left of the centre. The rim's Stroke works on this same
    // circle, as no new one is added in between.
    c.FillRadial(x - 5, y - 5, 2, r, {{0, Hex(0x2A3A7A)}, {1, Hex(0x05060E)}}, true);
    c.Stroke(Hex(0x8A94A6), 4);
  }
}

// --- Cubist ---------------------------------------------------------------------

// Overlapping angular planes in the table's colours, bolder towards the
// edges, with dark outlines as in a cubist painting.
void Facets(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  const uint32_t tones[5] = {0xB07A4A, 0x4A3A6A, 0xD0B080, 0x7A6AA0, 0x3A2A2A};
  for (int i = 0; i < 70; ++i) {
    uint32_t h = HashPoint(i, 2, seed);
    double x = kRail + UnitOf(h) * (kW - 2 * kRail), y = kRail + UnitOf(h >> 6) * (kH - 2 * kRail);
    double edge = FromMiddle(x, y);
    // Skipping is harmless to the rest: positions and tones come from the index i, so leaving one
    // facet out moves no other.
    if (edge < 0.35) continue;  // the middle stays calm
    double size = 40 + 60 * UnitOf(h >> 12), turn = UnitOf(h >> 18) * kPi;
    // Three to five corners.
    int corners = 3 + static_cast<int>(h % 3);
    cairo_new_path(cr);
    for (int k = 0; k < corners; ++k) {
      // Corners are spread evenly round the circle and then shifted by at most 0.2 radians. Even
      // with five corners, 1.26 radians apart, they keep their order, so the outline does not
      // cross itself.
      double a = turn + k * 2 * kPi / corners + 0.4 * (UnitOf(HashPoint(i, k, seed)) - 0.5);
      // Swapping the arguments of HashPoint gives the radius a hash of its own. Each corner lies
      // between 0.6 and 1 times `size` from the centre.
      double r = size * (0.6 + 0.4 * UnitOf(HashPoint(k, i, seed)));
      if (k == 0)
        cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      else
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    // Stretches the remaining range 0.35..1 to 0..1. At edge = 0.675 the strength is 0.5, which
    // gives a fill alpha of 0.18 + 0.175 = 0.355.
    const double strength = (edge - 0.35) / 0.65;
    c.SetColor(Ink(tones[i % 5], 0.18 + 0.35 * strength));
    cairo_fill_preserve(cr);
    c.Stroke(Ink(0x1A1420, 0.15 + 0.35 * strength), 1.2);
  }
}

// --- Knots ----------------------------------------------------------------------

// Dark knots in the wood, each with the grain's rings bending round it;
// none lies in the middle.
void WoodKnots(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 18; ++i) {
    uint32_t h = HashPoint(i, 8, seed);
    double x = 50 + UnitOf(h) * (kW - 100), y = 45 + UnitOf(h >> 6) * (kH - 90);
    // The test looks at the knot's centre only; its rings may reach further in.
    if (FromMiddle(x, y) < 0.4) continue;
    double rx = 11 + 9 * UnitOf(h >> 12), ry = rx * (0.45 + 0.2 * UnitOf(h >> 16));
    // From the outermost ring inwards, with alpha rising from 0.25 to 0.49. The height grows
    // faster than the width (5.5 against 3.75 times the knot's at ring 5), so the rings get
    // rounder with distance.
    for (int ring = 5; ring >= 1; --ring) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, rx * (1 + ring * 0.55), ry * (1 + ring * 0.9));
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // The ellipse is a unit circle under a scaled matrix. The matrix has to be restored before
      // the stroke, because cairo shapes the pen with the matrix in force then: the line would
      // come out many times too thick and uneven. The path itself keeps its ellipse.
      cairo_restore(cr);
      c.Stroke(Ink(0x3A2210, 0.25 + 0.06 * (5 - ring)), 1.3);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The gradient is circular with radius rx, so it is cut by the flatter ellipse: where ry is
    // half of rx, the top edge shows the colour at 0.5 and only the two ends reach the pale last
    // stop.
    c.FillRadial(x, y, 0, rx,
                 {{0, Ink(0x1E1008, 0.85)}, {0.7, Ink(0x4A2A14, 0.8)}, {1, Ink(0x6A4020, 0.4)}});
  }
}

// --- Nouveau --------------------------------------------------------------------

// A lily: three long petals opening from a stem.
void Lily(Canvas& c, double x, double y, double turn, Color petal) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (double a : {-0.55, 0.0, 0.55}) {
    // The inner save undoes each petal's rotation, so the angles do not add up; the petals stay in
    // the path.
    cairo_save(cr);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -7, -10, -5, -22, 0, -28);
    cairo_curve_to(cr, 5, -22, 7, -10, 0, 0);
    cairo_restore(cr);
  }
  c.SetColor(petal);
  // One fill for all three petals: they run in the same direction, so their overlap near the base
  // is painted once and a translucent colour does not darken there.
  cairo_fill(cr);
  cairo_restore(cr);
}

// Whiplash tendrils curling out of each corner, lilies on them, and a thin
// gold frame with curled corners inside the rail.
void Nouveau(Canvas& c) {
  cairo_t* cr = c.Cr();
  const Color gold = Ink(0xE0C070, 0.55), leaf = Ink(0x9AC08A, 0.45);
  for (int corner = 0; corner < 4; ++corner) {
    cairo_save(cr);
    cairo_translate(cr, corner % 2 == 0 ? 0 : kW, corner < 2 ? 0 : kH);
    // One drawing serves all four corners: the origin moves to the corner and the axes are
    // mirrored to point inwards. In the bottom right corner (30, 30) lands at (610, 450). The
    // factors are 1 or -1, so line widths do not change.
    cairo_scale(cr, corner % 2 == 0 ? 1 : -1, corner < 2 ? 1 : -1);
    for (int t = 0; t < 3; ++t) {
      // Each further tendril is shorter, with s = 1, 0.78 and 0.56, and starts 18 pixels further
      // along the side.
      const double s = 1 - t * 0.22;
      cairo_move_to(cr, 30, 30 + t * 18);
      cairo_curve_to(cr, 90 * s, 40 + t * 10, 60 * s, 110 * s, 120 * s, 120 * s);
      cairo_curve_to(cr, 150 * s, 125 * s, 150 * s, 95 * s, 132 * s, 95 * s);
    }
    c.Stroke(gold, 1.6);
    // Placed where the longest tendril turns into its curl, at (120, 120).
    Lily(c, 120, 118, 0.8, Ink(0xF4E8D0, 0.55));
    Lily(c, 88, 88, 0.4, Ink(0xF4E8D0, 0.45));
    Leaf(c, 70, 60, 0.7, 14, leaf);
    Leaf(c, 52, 96, 1.2, 12, leaf);
    cairo_restore(cr);
  }
  c.RoundedRectPath(40, 40, kW - 80, kH - 80, 30);
  c.Stroke(Ink(0xE0C070, 0.3), 1);
}

// --- Wild Horses ----------------------------------------------------------------

// A galloping horse facing right, `size` about its height.
void Horse(Canvas& c, double x, double y, double size, double stride, Color color) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The figure is laid out with the ground at y = 0 and the head near -44. The scale stays on
  // while stroking, so the limbs thicken with the horse: at size 34 the 2.6 legs are 2.21 pixels
  // wide.
  cairo_scale(cr, size / 40, size / 40);
  // Body and neck.
  cairo_save(cr);
  cairo_translate(cr, 0, -22);
  cairo_scale(cr, 19, 8.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // A second subpath, begun inside the body's ellipse and running the same way round, so one fill
  // joins neck and body without a seam or a darker overlap.
  cairo_move_to(cr, 10, -28);
  cairo_curve_to(cr, 16, -40, 20, -44, 24, -44);
  cairo_line_to(cr, 32, -37);
  cairo_line_to(cr, 29, -34);
  cairo_line_to(cr, 23, -36);
  cairo_curve_to(cr, 22, -30, 20, -24, 14, -18);
  cairo_close_path(cr);
  // This source colour also serves the fill of the ear below, which sets none itself.
  c.SetColor(color);
  cairo_fill(cr);
  // Ears, mane and tail.
  cairo_move_to(cr, 22, -44);
  cairo_line_to(cr, 23, -49);
  cairo_line_to(cr, 25, -44);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 21, -43);
  cairo_curve_to(cr, 14, -42, 10, -36, 8, -30);
  cairo_move_to(cr, -18, -26);
  cairo_curve_to(cr, -28, -26, -32, -16, -36, -10);
  c.Stroke(color, 3);
  // Legs: stretched forward and back in the gallop.
  const double reach = 10 + 6 * stride;
  cairo_move_to(cr, 12, -18);
  cairo_line_to(cr, 12 + reach, -10);
  cairo_line_to(cr, 14 + reach, 0);
  cairo_move_to(cr, 7, -17);
  cairo_line_to(cr, 8 + reach * 0.6, -6);
  cairo_line_to(cr, 12 + reach * 0.6, 1);
  cairo_move_to(cr, -12, -18);
  cairo_line_to(cr, -12 - reach, -9);
  cairo_line_to(cr, -16 - reach, -2);
  cairo_move_to(cr, -8, -17);
  cairo_line_to(cr, -8 - reach * 0.5, -6);
  cairo_line_to(cr, -13 - reach * 0.5, 0);
  c.Stroke(color, 2.6);
  cairo_restore(cr);
}

// A herd galloping over the plain along the bottom, dust behind it, and a
// line of hills along the top.
void Horses(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, kRail, 70);
  for (double x = kRail; x <= kW - kRail; x += 20)
    cairo_line_to(cr, x, 62 + 10 * std::sin(x / 70.0) + 5 * std::sin(x / 23.0));
  cairo_line_to(cr, kW - kRail, kRail);
  cairo_line_to(cr, kRail, kRail);
  cairo_close_path(cr);
  c.SetColor(Ink(0x5A3A22, 0.35));
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    uint32_t h = HashPoint(i, 5, seed);
    // The herd is spaced by 80 with up to 20 of shift, so neighbours stay at least 60 apart.
    double x = 60 + i * 80 + 20 * UnitOf(h), y = kH - 32 - 14 * UnitOf(h >> 5);
    cairo_save(cr);
    // The dust lies 30 pixels to the left, behind a horse that faces right, and is painted first
    // so that the horse covers it.
    cairo_translate(cr, x - 30, y - 6);
    cairo_scale(cr, 28, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    c.FillRadial(x - 30, y - 6, 0, 28, {{0, Ink(0xD8B888, 0.35)}, {1, Ink(0xD8B888, 0)}});
    Horse(c, x, y, 34 + 10 * UnitOf(h >> 9), UnitOf(h >> 13),
          Ink(i % 3 == 0 ? 0x2A1A10 : 0x4A2A18, 0.75));
  }
}

// --- Sojourner ------------------------------------------------------------------

// A small six-wheeled rover with its solar panel, seen from the side,
// standing on (atX, atY), `scale` times 52 pixels long.
void Rover(Canvas& c, double atX, double atY, double scale) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, atX, atY);
  // The rover is drawn with its axles at y = 0, so the wheels reach 4.5 units lower, about 7.7
  // pixels at a scale of 1.7. Line widths are scaled as well.
  cairo_scale(cr, scale, scale);
  const double x = 0, y = 0;
  const Color body = Ink(0xC8C8C0, 0.85), dark = Ink(0x202024, 0.85);
  cairo_rectangle(cr, x - 26, y - 24, 52, 4);  // solar panel
  c.SetColor(Ink(0x2A3A6A, 0.9));
  cairo_fill_preserve(cr);
  c.Stroke(dark, 0.8);
  cairo_rectangle(cr, x - 18, y - 20, 36, 10);
  c.SetColor(body);
  cairo_fill_preserve(cr);
  c.Stroke(dark, 0.8);
  cairo_move_to(cr, x + 12, y - 24);
  cairo_line_to(cr, x + 14, y - 34);
  c.Stroke(dark, 1.2);
  cairo_rectangle(cr, x + 11, y - 38, 7, 4);  // camera
  c.SetColor(dark);
  cairo_fill(cr);
  // The suspension's zigzag touches the underside of the body at y = -10 and dips towards the
  // three wheels, which are painted later over its low points.
  cairo_move_to(cr, x - 20, y - 3);
  cairo_line_to(cr, x - 10, y - 10);
  cairo_line_to(cr, x, y - 3);
  cairo_line_to(cr, x + 10, y - 10);
  cairo_line_to(cr, x + 20, y - 3);
  c.Stroke(dark, 1.2);
  for (double wx : {-20.0, 0.0, 20.0}) {
    cairo_arc(cr, x + wx, y, 4.5, 0, 2 * kPi);
    c.SetColor(dark);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The rover in the bottom right corner and its tracks curving away along the
// bottom and up the left side, with a few stones.
void RoverTracks(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (double offset : {-6.0, 6.0}) {
    cairo_move_to(cr, kW - 110, kH - 48 + offset);
    // The offset goes to y on the flat run and to x where the track climbs, then back to y at the
    // end, which keeps the two tracks side by side through the bends.
    cairo_curve_to(cr, kW - 300, kH - 40 + offset, 120, kH - 30 + offset, 60 + offset, kH - 150);
    cairo_curve_to(cr, 40 + offset, kH - 230, 50 + offset, 120, 90, 50 + offset);
    const double dash[2] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    c.Stroke(Ink(0x3A1E10, 0.45), 4);
    // The dash pattern is part of cairo's state and outlives the stroke, so it has to be cleared
    // or later lines would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  for (int i = 0; i < 24; ++i) {
    uint32_t h = HashPoint(i, 54, seed);
    double x = 40 + UnitOf(h) * (kW - 80), y = 40 + UnitOf(h >> 7) * (kH - 80);
    if (FromMiddle(x, y) < 0.5) continue;
    double r = 2 + 4 * UnitOf(h >> 14);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r * 1.4, r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The gradient starts up and left of the stone's centre, which puts the light on that side.
    c.FillRadial(x - r * 0.4, y - r * 0.5, 0, r * 1.4,
                 {{0, Ink(0xC88A5A, 0.9)}, {1, Ink(0x5A2A14, 0.9)}});
  }
  // Painted last, so the rover covers any stone or track beneath it.
  Rover(c, kW - 90, kH - 46, 1.7);
}

// --- Zen ------------------------------------------------------------------------

// Three stones with the gravel raked in rings round them, and straight rake
// lines along the top and bottom.
void ZenGarden(Canvas& c) {
  cairo_t* cr = c.Cr();
  struct Stone {
    double x, y, r;
  };
  const Stone stones[3] = {{90, 95, 22}, {kW - 100, kH - 100, 26}, {kW - 130, 90, 14}};
  for (const Stone& s : stones) {
    for (int ring = 1; ring <= 6; ++ring) {
      cairo_save(cr);
      cairo_translate(cr, s.x, s.y);
      cairo_scale(cr, 1.25, 1);
      // Rings are 8 pixels apart and fade from alpha 0.49 to 0.19. With ring * 0.06 taken from
      // 0.55 there is room for nine rings before alpha falls to zero.
      cairo_arc(cr, 0, 0, s.r + ring * 8, 0, 2 * kPi);
      cairo_restore(cr);
      c.Stroke(Ink(0x6A6250, 0.55 - ring * 0.06), 1.6);
    }
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    // The same width factor as the rings but a smaller height, so the stone looks flatter than the
    // gravel round it.
    cairo_scale(cr, 1.25, 0.8);
    cairo_arc(cr, 0, 0, s.r, 0, 2 * kPi);
    cairo_restore(cr);
    c.FillRadial(s.x - s.r * 0.4, s.y - s.r * 0.5, 2, s.r * 1.3,
                 {{0, Ink(0x8A8A84, 1)}, {0.6, Ink(0x5A5A56, 1)}, {1, Ink(0x3A3A36, 1)}});
  }
  for (double y : {kRail + 8.0, kRail + 14.0, kH - kRail - 14.0, kH - kRail - 8.0}) {
    // The straight lines keep clear of the rings: the left stone's outermost ring ends at 90 + (22
    // + 48) * 1.25 = 177.5, and the lower right one's begins at 540 - (26 + 48) * 1.25 = 447.5.
    cairo_move_to(cr, 180, y);
    cairo_line_to(cr, kW - 200, y);
  }
  c.Stroke(Ink(0x6A6250, 0.45), 1.4);
}

// --- Harbour Dusk ---------------------------------------------------------------

// A sailing boat's silhouette: hull, mast and sail.
void Boat(Canvas& c, double x, double y, double size, Color color) {
  cairo_t* cr = c.Cr();
  // Here y is the bottom of the hull and `size` half its length: at size 12 the boat is 24 long at
  // the deck and its mast top is 19.2 above y.
  cairo_move_to(cr, x - size, y - size * 0.25);
  cairo_line_to(cr, x + size, y - size * 0.25);
  cairo_line_to(cr, x + size * 0.7, y);
  cairo_line_to(cr, x - size * 0.7, y);
  cairo_close_path(cr);
  cairo_move_to(cr, x, y - size * 0.3);
  cairo_line_to(cr, x, y - size * 1.6);
  cairo_line_to(cr, x + size * 0.8, y - size * 0.35);
  cairo_close_path(cr);
  c.SetColor(color);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - size * 1.6);
  cairo_line_to(cr, x, y - size * 0.25);
  c.Stroke(color, 1);
}

// The harbour at the bottom: the dusk's glow on the water, a quay with
// moored boats, a lighthouse on the left with its beam.
void Harbour(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  const double water = kH - 78;
  cairo_rectangle(cr, kRail, water, kW - 2 * kRail, kH - kRail - water);
  c.FillLinear(0, water, 0, kH - kRail, {{0, Ink(0x2A2A50, 0.75)}, {1, Ink(0x141430, 0.85)}});
  // The sun's glow and its broken reflection.
  cairo_rectangle(cr, kRail, water - 60, kW - 2 * kRail, 60);
  c.FillLinear(0, water - 60, 0, water, {{0, Ink(0xE08A50, 0)}, {1, Ink(0xF0A060, 0.35)}});
  for (int i = 0; i < 14; ++i) {
    uint32_t h = HashPoint(i, 7, seed);
    // The reflection narrows on the way down. The last line lies at 402 + 6 + 13 * 3.2 = 449.6,
    // still above the rail, and its half width is at least 40 - 28.6 = 11.4.
    double y = water + 6 + i * 3.2, half = 40 - i * 2.2 + 8 * UnitOf(h);
    cairo_move_to(cr, kW * 0.6 - half, y);
    cairo_line_to(cr, kW * 0.6 + half, y);
  }
  c.Stroke(Ink(0xF0B070, 0.45), 1);
  // The quay and its boats.
  cairo_rectangle(cr, kW - 250, water - 6, 200, 6);
  c.SetColor(Ink(0x0E0E1A, 0.85));
  cairo_fill(cr);
  // The boats come after the quay, alternate between two distances from it and repeat the sizes
  // 12, 15 and 18.
  for (int i = 0; i < 4; ++i)
    Boat(c, kW - 230 + i * 48, water + 14 + (i % 2) * 6, 12 + 3 * (i % 3), Ink(0x0E0E1A, 0.85));
  Boat(c, 210, water + 30, 16, Ink(0x0E0E1A, 0.8));
  // The lighthouse on its rock, and its beam.
  const double lx = 70;
  cairo_move_to(cr, lx - 30, kH - kRail);
  cairo_curve_to(cr, lx - 25, water - 2, lx + 25, water - 4, lx + 40, kH - kRail);
  cairo_close_path(cr);
  c.SetColor(Ink(0x0E0E1A, 0.9));
  cairo_fill(cr);
  cairo_move_to(cr, lx - 9, water + 2);
  cairo_line_to(cr, lx - 5, water - 70);
  cairo_line_to(cr, lx + 5, water - 70);
  cairo_line_to(cr, lx + 9, water + 2);
  cairo_close_path(cr);
  c.SetColor(Ink(0x1A1A2A, 0.9));
  cairo_fill(cr);
  for (double band : {water - 50, water - 25}) {
    cairo_rectangle(cr, lx - 8, band, 16, 7);
    c.SetColor(Ink(0x8A2A2A, 0.8));
    cairo_fill(cr);
  }
  // The beam widens from the lamp to the right and fades out along x. The lamp is drawn
  // afterwards, so it covers the beam's point.
  cairo_move_to(cr, lx, water - 78);
  cairo_line_to(cr, lx + 200, water - 120);
  cairo_line_to(cr, lx + 200, water - 90);
  cairo_close_path(cr);
  c.FillLinear(lx, 0, lx + 200, 0, {{0, Ink(0xFFF0B0, 0.35)}, {1, Ink(0xFFF0B0, 0)}});
  cairo_arc(cr, lx, water - 76, 5, 0, 2 * kPi);
  c.SetColor(Ink(0xFFF0B0, 0.95));
  cairo_fill(cr);
}

// --- Weird Rocks ----------------------------------------------------------------

void Rock(Canvas& c, double x, double y, double rx, double ry, double turn) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // The matrix is already restored here, so the highlight sits up and left on the table however
  // the stone is turned.
  c.FillRadial(x - rx * 0.3, y - ry * 0.5, 1, std::max(rx, ry) * 1.2,
               {{0, Ink(0xB0A088, 0.95)}, {0.6, Ink(0x7A6450, 0.95)}, {1, Ink(0x3A2C22, 0.95)}});
}

// Stacks of stones balanced on their points in the corners, and a stone
// arch along the bottom.
void WeirdRocks(Canvas& c) {
  cairo_t* cr = c.Cr();
  struct Stack {
    double x, y;
    bool up;  // growing upwards from the bottom edge
  };
  const Stack stacks[4] = {{70, kH - kRail - 6, true},
                           {kW - 70, kH - kRail - 6, true},
                           {80, 100, true},
                           {kW - 80, 105, true}};
  for (int s = 0; s < 4; ++s) {
    double y = stacks[s].y;
    for (int k = 0; k < 5; ++k) {
      // The stones shrink upwards but not evenly, as odd ones get 5 more: half widths 27, 28.5,
      // 20, 21.5 and 13.
      double rx = 27 - k * 3.5 + (k % 2) * 5, ry = 9.5 - k * 0.8;
      // Gives -0.25, 0 or 0.25 radians; adding s makes neighbouring stacks start with a different
      // lean. The sideways shift grows with k and is at most 8 pixels.
      double lean = ((s + k) % 3 - 1) * 0.25;
      y -= ry;
      Rock(c, stacks[s].x + lean * 8 * k, y, rx, ry, lean);
      // Moves to one pixel below the stone's top so that the next one overlaps it. From y = 448
      // the first centre is 438.5, then y becomes 430, which is the underside of the second stone.
      // Five stones make 79 - 4 = 75 pixels, so the stack based at 100 ends at 25.
      y -= ry - 1;
    }
  }
  // The arch.
  cairo_move_to(cr, kW / 2 - 90, kH - kRail);
  cairo_curve_to(cr, kW / 2 - 80, kH - 110, kW / 2 + 80, kH - 110, kW / 2 + 90, kH - kRail);
  cairo_line_to(cr, kW / 2 + 62, kH - kRail);
  // The inner edge runs back from right to left, which leaves only the band between the two
  // curves: 28 pixels wide at the feet and 22.5 at the crown.
  cairo_curve_to(cr, kW / 2 + 55, kH - 80, kW / 2 - 55, kH - 80, kW / 2 - 62, kH - kRail);
  cairo_close_path(cr);
  c.FillLinear(0, kH - 110, 0, kH - kRail, {{0, Ink(0x8A6A4A, 0.95)}, {1, Ink(0x3A2818, 0.95)}});
}

// --- Mars -----------------------------------------------------------------------

// Craters with a lit rim and a shadowed bowl, fewer and fainter towards the
// middle, and the two small moons in the sky of the top corners.
void Craters(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 40; ++i) {
    uint32_t h = HashPoint(i, 45, seed);
    double x = 40 + UnitOf(h) * (kW - 80), y = 40 + UnitOf(h >> 7) * (kH - 80);
    double edge = FromMiddle(x, y);
    if (edge < 0.3) continue;
    double r = 7 + 26 * UnitOf(h >> 14) * edge;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r, r * 0.75);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The gradient's centre is pushed down and right, so the upper left edge passes the pale last
    // stop and looks lit. The right edge is only about 0.71 of the way out and stays dark. All
    // three alphas shrink with `edge`.
    c.FillRadial(x + r * 0.25, y + r * 0.2, 0, r * 1.1,
                 {{0, Ink(0x4A160A, 0.7 * edge)},
                  {0.75, Ink(0x7A2E14, 0.45 * edge)},
                  {1, Ink(0xF0A06A, 0.85 * edge)}});
  }
  // The braced list needs elements of one type, so each value must be a double; an integer literal
  // in one tuple would not compile.
  for (const auto& [x, y, r] :
       {std::tuple{kW - 90.0, 70.0, 9.0}, std::tuple{kW - 140.0, 52.0, 5.0}}) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    c.FillRadial(x - r * 0.4, y - r * 0.4, 0, r * 1.2,
                 {{0, Ink(0xD8C8B0, 0.9)}, {1, Ink(0x6A5A4A, 0.9)}});
  }
}

// --- Rust, Steel Plate, Metal ---------------------------------------------------

void Rivet(Canvas& c, double x, double y, double r, Color light, Color dark) {
  cairo_arc(c.Cr(), x, y, r, 0, 2 * kPi);
  // The light starts up and left, and the lower right edge lies about 1.57 r from it, beyond the
  // dark stop.
  c.FillRadial(x - r * 0.4, y - r * 0.4, 0, r, {{0, light}, {1, dark}});
}

// Rusted iron plates: seams between them and rows of rivets along the seams,
// with rust running down from each rivet.
void RustedPlates(Canvas& c) {
  cairo_t* cr = c.Cr();
  const double seamsX[2] = {kW / 3, 2 * kW / 3}, seamY = kH / 2;
  for (double x : seamsX) {
    cairo_move_to(cr, x, kRail);
    cairo_line_to(cr, x, kH - kRail);
  }
  cairo_move_to(cr, kRail, seamY);
  cairo_line_to(cr, kW - kRail, seamY);
  c.Stroke(Ink(0x2A140A, 0.55), 2);
  for (double x : seamsX)
    for (double y = kRail + 18; y < kH - kRail; y += 40) {
      // The streak goes down before the rivets, so that the one at x + 8 covers its upper end.
      cairo_move_to(cr, x + 8, y + 3);
      cairo_line_to(cr, x + 8, y + 16);
      c.Stroke(Ink(0x6A2A0A, 0.35), 2.5);
      for (double side : {-8.0, 8.0})
        Rivet(c, x + side, y, 3, Ink(0xC07A4A, 0.9), Ink(0x3A1A0A, 0.9));
    }
  for (double x = kRail + 20; x < kW - kRail; x += 40)
    for (double side : {-8.0, 8.0})
      Rivet(c, x, seamY + side, 3, Ink(0xC07A4A, 0.9), Ink(0x3A1A0A, 0.9));
}

// Raised tread in pairs of crossing lozenges, fainter in the middle.
void TreadPlate(Canvas& c) {
  cairo_t* cr = c.Cr();
  for (double y = kRail + 12; y < kH - kRail; y += 24)
    for (double x = kRail + 12; x < kW - kRail; x += 24) {
      // Tells neighbours apart like the squares of a chessboard. At the first point (38 + 38) / 24
      // = 3.17 is cut to 3, which is odd; one step right or down gives 4.
      const bool odd = static_cast<int>((x + y) / 24) % 2 == 1;
      const double a = odd ? 0.6 : -0.6, strength = 0.35 + 0.5 * FromMiddle(x, y);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      c.RoundedRectPath(-8, -2, 16, 4, 2);
      cairo_restore(cr);
      // Filled after the restore, so the light falls from the top on both slants. The strength
      // runs from 0.35 in the middle to 0.85 at the corners.
      c.FillLinear(0, y - 3, 0, y + 3,
                   {{0, Ink(0xE8ECF0, 0.5 * strength)}, {1, Ink(0x30343A, 0.6 * strength)}});
    }
}

// Four countersunk screws holding the brushed sheet at its corners.
void Screws(Canvas& c) {
  cairo_t* cr = c.Cr();
  for (double x : {kRail + 24.0, kW - kRail - 24})
    for (double y : {kRail + 24.0, kH - kRail - 24}) {
      Rivet(c, x, y, 9, Ink(0xE0E4EA, 1), Ink(0x4A5058, 1));
      // The slot's ends are 6.3 pixels from the centre, inside the head's radius of 9.
      cairo_move_to(cr, x - 6, y - 2);
      cairo_line_to(cr, x + 6, y + 2);
      c.Stroke(Ink(0x2A2E34, 0.9), 2);
    }
}

}  // namespace

// Uses the low 24 bits and divides by the largest 24-bit value, so both ends are included: 0 gives
// 0 and 0xFFFFFF gives exactly 1. Higher bits are ignored unless the caller shifts them down.
double UnitOf(uint32_t hash) { return (hash & 0xFFFFFF) / 16777215.0; }

// A t of 0 gives a and 1 gives b; t is not clamped. The alphas of both colours are dropped and the
// result is opaque.
Color Mix(Color a, Color b, double t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The blade runs from -size to size along its own x axis, and the vein continues to -1.2 * size as
// a stalk. It builds on the caller's matrix, so Nouveau can mirror it, and it expects an empty
// path, as anything left there would be filled too.
void Leaf(Canvas& c, double x, double y, double turn, double size, Color color) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, -size, 0);
  cairo_curve_to(cr, -size * 0.4, -size * 0.7, size * 0.5, -size * 0.6, size, 0);
  cairo_curve_to(cr, size * 0.5, size * 0.6, -size * 0.4, size * 0.7, -size, 0);
  cairo_close_path(cr);
  c.SetColor(color);
  cairo_fill(cr);
  cairo_move_to(cr, -size * 1.2, 0);
  cairo_line_to(cr, size * 0.8, 0);
  c.Stroke(Shade(color, -0.35), 0.8);
  cairo_restore(cr);
}

void Flower(Canvas& c, double x, double y, double turn, double size, int petals, Color petal,
            Color middle) {
  cairo_t* cr = c.Cr();
  // Each petal is filled and outlined by itself, so later ones lie over earlier ones. They reach
  // from 0.13 to 0.97 of `size`, and the middle, with radius 0.3, hides their inner ends. With no
  // petals only the middle is drawn.
  for (int k = 0; k < petals; ++k) {
    double a = turn + k * 2 * kPi / petals;
    cairo_new_path(cr);
    cairo_arc(cr, x + std::cos(a) * size * 0.55, y + std::sin(a) * size * 0.55, size * 0.42, 0,
              2 * kPi);
    c.SetColor(petal);
    cairo_fill_preserve(cr);
    c.Stroke(Shade(petal, -0.25), 0.6);
  }
  cairo_new_path(cr);
  cairo_arc(cr, x, y, size * 0.3, 0, 2 * kPi);
  c.SetColor(middle);
  cairo_fill(cr);
}

void Snowflake(Canvas& c, double x, double y, double turn, double size) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int k = 0; k < 6; ++k) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size, 0);
    cairo_move_to(cr, size * 0.55, 0);
    cairo_line_to(cr, size * 0.8, -size * 0.22);
    cairo_move_to(cr, size * 0.55, 0);
    cairo_line_to(cr, size * 0.8, size * 0.22);
    // The rotation adds up over the loop, so one arm with its two twigs is repeated every 60
    // degrees.
    cairo_rotate(cr, kPi / 3);
  }
  cairo_restore(cr);
  // All six arms are stroked at once, so the translucent white does not build up where they meet
  // in the centre.
  c.Stroke(Hex(0xFFFFFF, 0.85), 1.3);
}

void DrawTableMotif(Canvas& c, Motif motif, uint32_t seed) {
  // A path left by the caller would otherwise become part of the first shape. The matching call at
  // the end leaves nothing behind for the next drawing, which holds even for Motif::None.
  cairo_new_path(c.Cr());
  switch (motif) {
    case Motif::None:
      break;
    case Motif::Skyline:
      Skyline(c, seed);
      break;
    case Motif::FallenLeaves:
      FallenLeaves(c, seed);
      break;
    case Motif::MusicStaves:
      MusicStaves(c);
      break;
    case Motif::SpaceCabin:
      SpaceCabin(c, seed);
      break;
    case Motif::Facets:
      Facets(c, seed);
      break;
    case Motif::WoodKnots:
      WoodKnots(c, seed);
      break;
    case Motif::Nouveau:
      Nouveau(c);
      break;
    case Motif::Horses:
      Horses(c, seed);
      break;
    case Motif::RoverTracks:
      RoverTracks(c, seed);
      break;
    case Motif::ZenGarden:
      ZenGarden(c);
      break;
    case Motif::Harbour:
      Harbour(c, seed);
      break;
    case Motif::WeirdRocks:
      WeirdRocks(c);
      break;
    case Motif::Craters:
      Craters(c, seed);
      break;
    case Motif::RustedPlates:
      RustedPlates(c);
      break;
    case Motif::TreadPlate:
      TreadPlate(c);
      break;
    case Motif::Screws:
      Screws(c);
      break;
  }
  cairo_new_path(c.Cr());
}

void DrawMakerLogo(Canvas& c, double cx, double cy, double radius) {
  cairo_t* cr = c.Cr();
  // Embossed: a dark line below and right, a light one above and left.
  for (int pass = 0; pass < 2; ++pass) {
    // Both coordinates get the same shift, so the light copy, painted second, ends up 2.4 pixels
    // up and left of the dark one.
    const double d = pass == 0 ? 1.2 : -1.2;
    const Color ink = pass == 0 ? Hex(0x000000, 0.22) : Hex(0xFFFFFF, 0.16);
    cairo_new_path(cr);
    cairo_arc(cr, cx + d, cy + d, radius, 0, 2 * kPi);
    c.Stroke(ink, 3);
    cairo_new_path(cr);
    // The inner ring needs a radius above 8 to exist.
    cairo_arc(cr, cx + d, cy + d, radius - 8, 0, 2 * kPi);
    c.Stroke(ink, 1.2);
    TextStyle name;
    name.family = "DejaVu Serif";
    // The lettering scales with the logo: a radius of 60 gives 30-pixel text placed 19.8 above the
    // centre.
    name.pixelSize = radius * 0.5;
    name.bold = true;
    name.color = ink;
    name.align = TextAlign::Center;
    c.Text(name, cx + d, cy + d - radius * 0.33, "Tarvel");
  }
}

}  // namespace resgen
