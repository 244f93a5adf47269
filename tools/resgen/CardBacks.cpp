// The 23 card backs, each drawn as its name in the Cards dialog says: the
// house designs (Pavix, Tarvel), pictures (airplanes, automobiles, a train,
// mice, cows, flowers, a cafe, dragon scales, stained glass, smoke, goo,
// camouflage) and patterns (ancient key, lattices, squares, diamonds). All
// share the white card edge and the framed panel; the panel holds the
// design, drawn over the card's 54 x 76 pixels at any scale.
#include "tools/resgen/CardBacks.h"

#include <cmath>
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = kCardWidth, kH = kCardHeight;
constexpr double kInset = 3.5;

// The framed area in card units: 47 x 69 from (3.5, 3.5), with its centre at (27, 38). Designs
// place everything relative to it.
struct Panel {
  double x = kInset, y = kInset, w = kW - 2 * kInset, h = kH - 2 * kInset;
  double Cx() const { return x + w / 2; }
  double Cy() const { return y + h / 2; }
};

// Maps the low 24 bits to 0-1 with both ends included: 0 gives 0, 0x800000 about 0.5 and 0xFFFFFF
// exactly 1. Higher bits are ignored.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

// The fill takes the whole current path, so shapes a caller has added but not yet painted would
// get this colour too. Callers paint their own path first.
void Dot(Canvas& c, double x, double y, double r, Color color) {
  cairo_new_sub_path(c.Cr());
  cairo_arc(c.Cr(), x, y, r, 0, 2 * kPi);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

// Only adds to the path; the caller fills or strokes it. The stretch is undone before returning,
// so a later stroke has an even width all round. Neither radius may be 0, since that scale cannot
// be inverted and puts the context into an error state. The angle is in radians and turns
// clockwise on screen.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A soft blob outline through `n` points round (cx, cy).
void BlobPath(cairo_t* cr, double cx, double cy, double r, int n, uint32_t seed) {
  // Holds at most 12 points, so n must be 1 to 12; the callers use 7 or 8.
  double px[12], py[12];
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    // Each point lies between 0.7 and 1.15 times r from the centre, so r = 10 gives 7 to 11.5. The
    // seed varies the outline from blob to blob.
    double k = r * (0.7 + 0.45 * Unit(HashPoint(i, 3, seed)));
    px[i] = cx + k * std::cos(a);
    py[i] = cy + k * std::sin(a);
  }
  // The curve runs from midpoint to midpoint of neighbouring points. Starting between the last and
  // the first point lets the final segment end exactly where the path began.
  cairo_move_to(cr, (px[0] + px[n - 1]) / 2, (py[0] + py[n - 1]) / 2);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Using the outline point for both control points pulls the curve towards it. Adjoining
    // segments share their direction at the midpoint, so no corner shows.
    cairo_curve_to(cr, px[i], py[i], px[i], py[i], (px[i] + px[j]) / 2, (py[i] + py[j]) / 2);
  }
  cairo_close_path(cr);
}

// A house emblem: an oval medallion with a letter, over a fine pattern.
void Emblem(Canvas& c, const Panel& p, Color ground, Color ink, const char* letter) {
  cairo_t* cr = c.Cr();
  Ellipse(cr, p.Cx(), p.Cy(), 14, 19);
  c.SetColor(ground);
  // Keeps the oval so the next stroke outlines the same shape. That stroke clears the path, ready
  // for the inner ring.
  cairo_fill_preserve(cr);
  c.Stroke(ink, 1.6);
  Ellipse(cr, p.Cx(), p.Cy(), 11, 16);
  c.Stroke(Shade(ink, -0.2), 0.7);
  // The values follow the field order of TextStyle: family, size, bold, italic, colour, alignment.
  // With no wrap width, Center makes x the middle of the letter.
  TextStyle style{"DejaVu Serif", 20, true, false, ink, TextAlign::Center};
  c.Text(style, p.Cx(), p.Cy() - 13, letter);
}

// --- The designs -------------------------------------------------------------

// Pavix: a fine diagonal lattice and the P medallion.
void Pavix(Canvas& c, const Panel& p, uint32_t ground) {
  cairo_t* cr = c.Cr();
  // Each step adds one line falling to the right and one falling to the left, both at 45 degrees
  // across the full panel height. Starting at -p.h covers the lower left corner; the parts outside
  // the panel are cut by the clip set in DrawNamedCardBack.
  for (double d = -p.h; d < p.w + p.h; d += 4) {
    cairo_move_to(cr, p.x + d, p.y);
    cairo_line_to(cr, p.x + d + p.h, p.y + p.h);
    cairo_move_to(cr, p.x + d + p.h, p.y);
    cairo_line_to(cr, p.x + d, p.y + p.h);
  }
  // The whole lattice is one stroke, so the translucent white does not get brighter where lines
  // cross.
  c.Stroke(Hex(0xFFFFFF, 0.28), 0.7);
  Emblem(c, p, Hex(ground), Hex(0xF4E6B8), "P");
}
// These wrappers give the signature that the design table stores. The colour repeats the table's
// ground so the medallion matches the panel behind it; change both together.
void PavixBlue(Canvas& c, const Panel& p) { Pavix(c, p, 0x1F4FA0); }
void PavixRed(Canvas& c, const Panel& p) { Pavix(c, p, 0xA31F2B); }

// Tarvel: concentric rings round the T medallion.
void Tarvel(Canvas& c, const Panel& p, uint32_t ground) {
  cairo_t* cr = c.Cr();
  // Radii run 22, 27 and so on to 57. The first clears the medallion, whose outline reaches about
  // 19.8 above and below the centre. The panel corners lie about 41.7 away, so the largest rings
  // fall outside the clip.
  for (double r = 22; r < 60; r += 5) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.Cx(), p.Cy(), r, 0, 2 * kPi);
  }
  c.Stroke(Hex(0xFFFFFF, 0.3), 1.2);
  Emblem(c, p, Hex(ground), Hex(0xFFFFFF), "T");
}
void TarvelGreen(Canvas& c, const Panel& p) { Tarvel(c, p, 0x1E6B3A); }
void TarvelRed(Canvas& c, const Panel& p) { Tarvel(c, p, 0x9E1B22); }

// Grey mice with round ears and curling tails on cheese yellow.
void NiceMice(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 2; ++col) {
      double x = p.x + 11 + col * 24 + (row % 2) * 8, y = p.y + 8 + row * 14.5;
      bool left = (row + col) % 2 == 0;
      // Every horizontal offset below is multiplied by s, so -1 mirrors the whole mouse to face
      // left. Neighbours in a row or column face opposite ways.
      double s = left ? -1 : 1;
      // The tail starts inside the body, which is painted next and hides the joint; ear, eye and
      // nose then go on top.
      cairo_move_to(cr, x - 6 * s, y + 2);
      cairo_curve_to(cr, x - 11 * s, y + 4, x - 12 * s, y - 3, x - 15 * s, y);
      c.Stroke(Hex(0x6A6A6A), 0.8);
      Ellipse(cr, x, y + 1, 6.5, 4);
      c.SetColor(Hex(0x8A8A90));
      cairo_fill(cr);
      Dot(c, x + 4 * s, y - 3, 2.4, Hex(0x9A9AA0));
      Dot(c, x + 4 * s, y - 3, 1.3, Hex(0xF0B0B8));
      Dot(c, x + 6.8 * s, y + 0.6, 0.8, Hex(0x202020));
      Dot(c, x + 8.2 * s, y + 1.6, 0.7, Hex(0xE07A8A));
    }
  }
}

// Teal ground with a grid of white-edged diamonds.
void TealDiamonds(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  // The limits run one cell past the panel so that diamonds cut by the right and bottom edges are
  // still drawn. Odd rows shift by half a diamond.
  for (int row = 0; row * 9 < p.h + 9; ++row) {
    for (int col = 0; col * 12 < p.w + 12; ++col) {
      double cx = p.x + col * 12 + (row % 2) * 6, cy = p.y + row * 9;
      cairo_move_to(cr, cx, cy - 4.5);
      cairo_line_to(cr, cx + 6, cy);
      cairo_line_to(cr, cx, cy + 4.5);
      cairo_line_to(cr, cx - 6, cy);
      cairo_close_path(cr);
    }
  }
  // All diamonds form one path, filled and then outlined, so no fill covers a neighbour's edge.
  c.SetColor(Hex(0x3FB5B0));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0xE6FFFA, 0.85), 0.7);
}

// Cubist shapes in cafe colours and a coffee cup with steam.
void CubistCafe(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  const uint32_t colours[] = {0xC8923A, 0x6A3A20, 0x2E6E6A, 0xE6D2A8, 0x8A2E2A, 0x3A3A4A};
  for (int i = 0; i < 14; ++i) {
    // Positions come from hashing the shape number with constants, so changing a constant
    // rearranges the picture.
    uint32_t h = HashPoint(i, 77, 7);
    double x = p.x + Unit(h) * p.w, y = p.y + Unit(h >> 5) * p.h;
    double a = Unit(h >> 11) * kPi, s = 8 + Unit(h >> 17) * 12;
    cairo_move_to(cr, x, y);
    // Two sides of length s leave the first point 2.1 radians, about 120 degrees, apart, which
    // makes a blunt triangle turned by a.
    cairo_line_to(cr, x + s * std::cos(a), y + s * std::sin(a));
    cairo_line_to(cr, x + s * std::cos(a + 2.1), y + s * std::sin(a + 2.1));
    cairo_close_path(cr);
    c.SetColor(Hex(colours[i % 6], 0.85));
    cairo_fill(cr);
  }
  // The cup.
  double cx = p.Cx(), cy = p.Cy() + 6;
  cairo_move_to(cr, cx - 10, cy - 7);
  cairo_line_to(cr, cx + 10, cy - 7);
  cairo_line_to(cr, cx + 7, cy + 8);
  cairo_line_to(cr, cx - 7, cy + 8);
  cairo_close_path(cr);
  c.SetColor(Hex(0xF6F0E4));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x3A2014), 1);
  cairo_new_sub_path(cr);
  // The right half of a circle, open towards the cup, serves as the handle.
  cairo_arc(cr, cx + 11, cy - 1, 3.5, -kPi / 2, kPi / 2);
  c.Stroke(Hex(0x3A2014), 1.4);
  // The saucer comes after the cup so that it covers the cup's foot: it starts at cy + 6.5, while
  // the cup ends at cy + 8.
  Ellipse(cr, cx, cy + 9, 14, 2.5);
  c.SetColor(Hex(0xE6DCC8));
  cairo_fill(cr);
  for (int s = -1; s <= 1; ++s) {
    cairo_move_to(cr, cx + s * 4, cy - 9);
    // One control point lies 3 to the left and the other 3 to the right, which bends each wisp
    // into an S.
    cairo_curve_to(cr, cx + s * 4 - 3, cy - 13, cx + s * 4 + 3, cy - 16, cx + s * 4, cy - 21);
  }
  c.Stroke(Hex(0xFFFFFF, 0.8), 1);
}

// White airliners climbing through a blue sky with clouds.
void Airplane(Canvas& c, double x, double y, double s, double angle) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  // The plane is drawn with its nose towards +x around its own origin. A negative angle therefore
  // lifts the nose, as y grows downwards.
  Ellipse(cr, 0, 0, 7, 1.3);  // fuselage
  cairo_move_to(cr, -1, 0);     // wings
  cairo_line_to(cr, -3.5, -6);
  cairo_line_to(cr, -1.8, -6);
  cairo_line_to(cr, 2.5, 0);
  cairo_line_to(cr, -1.8, 6);
  cairo_line_to(cr, -3.5, 6);
  cairo_close_path(cr);
  cairo_move_to(cr, -5.5, 0);  // tail
  cairo_line_to(cr, -7.5, -3);
  cairo_line_to(cr, -6.6, -3);
  cairo_line_to(cr, -4.5, 0);
  cairo_line_to(cr, -6.6, 3);
  cairo_line_to(cr, -7.5, 3);
  cairo_close_path(cr);
  // The path keeps its transformed shape after the restore, but the outline is then stroked in
  // card units and does not thicken with s.
  cairo_restore(cr);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x2A4A7A), 0.5);
}

void Airplanes(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 5; ++i) {
    uint32_t h = HashPoint(i, 5, 8);
    // Two offset ovals make a cloud. All clouds are filled at once, so the translucent white stays
    // even where they overlap.
    Ellipse(cr, p.x + Unit(h) * p.w, p.y + Unit(h >> 7) * p.h, 7, 3);
    Ellipse(cr, p.x + Unit(h) * p.w + 5, p.y + Unit(h >> 7) * p.h - 2, 5, 3);
  }
  c.SetColor(Hex(0xFFFFFF, 0.55));
  cairo_fill(cr);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col)
      Airplane(c, p.x + 13 + col * 22 + (row % 2) * 6, p.y + 10 + row * 17, 1.1, -0.45);
}

// Black cow patches on white, with a pink nose of a cow in the middle.
void Moo(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 9; ++i) {
    uint32_t h = HashPoint(i, 9, 27009);
    // The hash of each patch is also the seed of its outline, so patches differ in shape as well
    // as in place.
    BlobPath(cr, p.x + Unit(h) * p.w, p.y + Unit(h >> 6) * p.h, 6 + Unit(h >> 12) * 6, 7, h);
  }
  c.SetColor(Hex(0x161616));
  cairo_fill(cr);
  Ellipse(cr, p.Cx(), p.Cy() + 4, 12, 8);
  c.SetColor(Hex(0xF2A6B2));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x8A4A54), 0.8);
  Ellipse(cr, p.Cx() - 4.5, p.Cy() + 4, 2, 3);
  Ellipse(cr, p.Cx() + 4.5, p.Cy() + 4, 2, 3);
  c.SetColor(Hex(0x6A2A34));
  cairo_fill(cr);
}

void Flower(Canvas& c, double x, double y, double r, Color petal) {
  cairo_t* cr = c.Cr();
  for (int k = 0; k < 5; ++k) {
    // Petals stand 72 degrees apart, the first pointing up, each turned so its long axis points
    // outwards. With r = 3.6 a petal reaches 1.65 r, about 5.9, from the centre.
    double a = 2 * kPi * k / 5 - kPi / 2;
    Ellipse(cr, x + r * 0.9 * std::cos(a), y + r * 0.9 * std::sin(a), r * 0.75, r * 0.45, a);
  }
  c.SetColor(petal);
  cairo_fill(cr);
  // Painted last to cover the inner ends of the petals.
  Dot(c, x, y, r * 0.45, Hex(0xF4C430));
}

void Flowers(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  // Leaves first, then the blossoms over them.
  for (int i = 0; i < 14; ++i) {
    uint32_t h = HashPoint(i, 4, 27010);
    Ellipse(cr, p.x + Unit(h) * p.w, p.y + Unit(h >> 6) * p.h, 5, 2, Unit(h >> 12) * kPi);
  }
  c.SetColor(Hex(0x4A9A48));
  cairo_fill(cr);
  const uint32_t petals[] = {0xF08AB0, 0xFFFFFF, 0xE85A6A, 0xB08AE0};
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      Flower(c, p.x + 8 + col * 16 + (row % 2) * 7, p.y + 8 + row * 14.5, 3.6,
             Hex(petals[(row + col) % 4]));
}

// Overlapping scales, each a half disc with a light rim.
void DragonScales(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int row = 0; row * 5 < p.h + 10; ++row) {
    // Odd rows are shifted right by 4, so the extra column at -1 is what fills their left edge.
    // Scales are 9.2 wide but 8 apart, so each covers 1.2 of the one before it.
    for (int col = -1; col * 8 < p.w + 8; ++col) {
      double x = p.x + col * 8 + (row % 2) * 4, y = p.y + row * 5;
      cairo_new_path(cr);
      // With y growing downwards, 0 to pi traces the lower half of the circle, and closing the
      // path adds the flat top.
      cairo_arc(cr, x, y, 4.6, 0, kPi);
      cairo_close_path(cr);
      // The gradient is placed anew for each scale, and the path is kept for the rim.
      c.FillLinear(0, y, 0, y + 4.6, {{0, Hex(0x2E7A3A)}, {1, Hex(0x0E3A1A)}}, true);
      c.Stroke(Hex(0xD8C050, 0.9), 0.6);
    }
  }
}

// Glossy blue blobs of goo with highlights.
void BlueLiquidGoo(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 11; ++i) {
    uint32_t h = HashPoint(i, 12, 27012);
    double x = p.x + Unit(h) * p.w, y = p.y + Unit(h >> 6) * p.h, r = 5 + Unit(h >> 12) * 7;
    // Each blob is finished with its own shading and highlight before the next, so later blobs lie
    // over earlier ones.
    BlobPath(cr, x, y, r, 8, h);
    // The bright centre sits up and to the left, as if lit from there. Anything beyond 1.2 r takes
    // the last, darkest colour.
    c.FillRadial(x - r * 0.3, y - r * 0.3, 0, r * 1.2,
                 {{0, Hex(0x9AD8FF)}, {0.6, Hex(0x2A7AD8)}, {1, Hex(0x0A2A7A)}});
    Dot(c, x - r * 0.35, y - r * 0.4, r * 0.18, Hex(0xFFFFFF, 0.8));
  }
}

// Drifting smoke: wide translucent grey curls on charcoal.
void Smokey(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 9; ++i) {
    uint32_t h = HashPoint(i, 13, 27013);
    // Starts 4 below the panel so that the line's rounded end stays hidden. Four segments of 20
    // rise 80 in all, past the 73 needed to leave at the top.
    double x = p.x + Unit(h) * p.w, y = p.y + p.h + 4;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      // A sideways swing between -13 and 13; using it with both signs in the curve gives each
      // segment an S bend.
      double dx = (Unit(h >> (k + 3)) - 0.5) * 26;
      cairo_rel_curve_to(cr, dx, -6, -dx, -12, dx * 0.5, -20);
    }
    // Three kinds of curl take turns: opacity 0.22, 0.32 or 0.42 with width 3, 4.5 or 6. Each is
    // stroked alone, so overlapping smoke builds up.
    c.Stroke(Hex(0xC8C8CC, 0.22 + 0.1 * (i % 3)), 3 + (i % 3) * 1.5);
  }
}

// The key pattern of ancient friezes: a meander band top and bottom and a
// lozenge in the middle, black on terracotta.
void MeanderBand(Canvas& c, double x0, double y, double w) {
  cairo_t* cr = c.Cr();
  // One key every 8 units. The last may run past x0 + w: a width of 45 takes six keys and 48
  // units, and the panel clip trims the rest.
  for (double x = x0; x < x0 + w; x += 8) {
    cairo_move_to(cr, x, y + 6);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 6, y);
    cairo_line_to(cr, x + 6, y + 4);
    cairo_line_to(cr, x + 3, y + 4);
    cairo_line_to(cr, x + 3, y + 2);
    // The base line spans the full 8 units and so links each key to the next.
    cairo_move_to(cr, x, y + 6);
    cairo_line_to(cr, x + 8, y + 6);
  }
  c.Stroke(Hex(0x1A1410), 1);
}

void AncientPattern(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  MeanderBand(c, p.x + 1, p.y + 2, p.w - 2);
  MeanderBand(c, p.x + 1, p.y + p.h - 9, p.w - 2);
  for (int k = 0; k < 3; ++k) {
    // The nested lozenges have half-widths 16, 11 and 6, with heights 1.4 times as large.
    double r = 16 - k * 5;
    cairo_move_to(cr, p.Cx(), p.Cy() - r * 1.4);
    cairo_line_to(cr, p.Cx() + r, p.Cy());
    cairo_line_to(cr, p.Cx(), p.Cy() + r * 1.4);
    cairo_line_to(cr, p.Cx() - r, p.Cy());
    cairo_close_path(cr);
  }
  c.Stroke(Hex(0x1A1410), 1.2);
  Dot(c, p.Cx(), p.Cy(), 2.2, Hex(0x1A1410));
}

// Panes of jewel-coloured glass between dark leading, lit from behind.
void StainedGlass(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  const uint32_t glass[] = {0xC8202A, 0x2050C8, 0xE8B020, 0x20905A, 0x7A2A9A, 0x30A8D0};
  constexpr int kCols = 4, kRows = 6;
  // Panes share their corner points, one more than the panes in each direction, so moving a corner
  // leaves no gap.
  double gx[kCols + 1][kRows + 1], gy[kCols + 1][kRows + 1];
  for (int i = 0; i <= kCols; ++i)
    for (int j = 0; j <= kRows; ++j) {
      uint32_t h = HashPoint(i, j, 27015);
      bool edge = i == 0 || i == kCols || j == 0 || j == kRows;
      // Border corners stay fixed so the glass fills the panel. Inner ones move at most 3.5 each
      // way, and with panes about 11.5 across, two neighbours cannot pass each other.
      gx[i][j] = p.x + p.w * i / kCols + (edge ? 0 : (Unit(h) - 0.5) * 7);
      gy[i][j] = p.y + p.h * j / kRows + (edge ? 0 : (Unit(h >> 8) - 0.5) * 7);
    }
  for (int i = 0; i < kCols; ++i)
    for (int j = 0; j < kRows; ++j) {
      cairo_move_to(cr, gx[i][j], gy[i][j]);
      cairo_line_to(cr, gx[i + 1][j], gy[i + 1][j]);
      cairo_line_to(cr, gx[i + 1][j + 1], gy[i + 1][j + 1]);
      cairo_line_to(cr, gx[i][j + 1], gy[i][j + 1]);
      cairo_close_path(cr);
      // Mixes the two indices so colours do not run in plain stripes: i = 1, j = 1 gives 5 + 3 + 1
      // = 9, so entry 3.
      Color pane = Hex(glass[(i * 5 + j * 3 + (i * j) % 2) % 6]);
      double cx = (gx[i][j] + gx[i + 1][j + 1]) / 2, cy = (gy[i][j] + gy[i + 1][j + 1]) / 2;
      c.FillRadial(cx - 2, cy - 2, 0, 12, {{0, Shade(pane, 0.45)}, {1, pane}}, true);
      c.Stroke(Hex(0x1A1A1A), 1.3);
    }
  // A rose of glass in the middle.
  for (int k = 0; k < 8; ++k) {
    double a = 2 * kPi * k / 8;
    // Eight petals, 45 degrees apart and turned outwards, are painted as one shape; the red dot
    // then covers their inner ends.
    Ellipse(cr, p.Cx() + 6 * std::cos(a), p.Cy() + 6 * std::sin(a), 4, 2.4, a);
  }
  c.SetColor(Hex(0xF4D040));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x1A1A1A), 0.9);
  Dot(c, p.Cx(), p.Cy(), 3, Hex(0xC8202A));
}

// Silver-grey ground under a white lattice with rivets at the crossings.
void SilverLattice(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  // The same crossing lines as in Pavix, but 9 apart and almost opaque.
  for (double d = -p.h; d < p.w + p.h; d += 9) {
    cairo_move_to(cr, p.x + d, p.y);
    cairo_line_to(cr, p.x + d + p.h, p.y + p.h);
    cairo_move_to(cr, p.x + d + p.h, p.y);
    cairo_line_to(cr, p.x + d, p.y + p.h);
  }
  c.Stroke(Hex(0xF4F8FF, 0.95), 1.8);
  for (int row = 0; row * 4.5 < p.h; ++row)
    for (double x = (row % 2) * 4.5; x < p.w; x += 9)
      Dot(c, p.x + x, p.y + row * 4.5, 0.9, Hex(0x5A6068));
}

// A steam locomotive on its rails under a night sky, with smoke puffs.
void Train(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 14; ++i) {
    uint32_t h = HashPoint(i, 17, 27017);
    Dot(c, p.x + Unit(h) * p.w, p.y + Unit(h >> 6) * p.h * 0.45, 0.5 + Unit(h >> 12) * 0.6,
        Hex(0xFFF4C0, 0.9));
  }
  // The track level, about y = 53.2. The train, rails and smoke are all measured from it, so
  // changing the factor moves the whole scene except the stars.
  double base = p.y + p.h * 0.72;
  cairo_rectangle(cr, p.x, base + 6, p.w, 1.4);  // rails and sleepers
  c.SetColor(Hex(0xB0B0B8));
  cairo_fill(cr);
  for (double x = p.x + 1; x < p.x + p.w; x += 4) cairo_rectangle(cr, x, base + 7.4, 2, 1.6);
  c.SetColor(Hex(0x6A4A2A));
  cairo_fill(cr);
  // Boiler, cab, chimney, cow-catcher.
  double x0 = p.x + 6;
  // Boiler, cab, chimney and cow-catcher are collected into one path and filled together.
  cairo_rectangle(cr, x0 + 4, base - 8, 22, 9);
  cairo_rectangle(cr, x0 + 26, base - 15, 10, 16);
  cairo_rectangle(cr, x0 + 8, base - 14, 3.5, 6);
  cairo_move_to(cr, x0 + 4, base + 1);
  cairo_line_to(cr, x0, base + 5);
  cairo_line_to(cr, x0 + 4, base + 5);
  cairo_close_path(cr);
  c.SetColor(Hex(0xB8242A));
  cairo_fill(cr);
  cairo_rectangle(cr, x0 + 28, base - 13, 6, 5);  // cab window
  c.SetColor(Hex(0xFFE48A));
  cairo_fill(cr);
  // Wheel centres lie 3.5 below the base with radius 3, so the wheels reach base + 6.5 and overlap
  // the rail that starts at base + 6.
  for (double wx : {x0 + 8.0, x0 + 17.0, x0 + 30.0}) {
    Dot(c, wx, base + 3.5, 3, Hex(0x202020));
    Dot(c, wx, base + 3.5, 1, Hex(0xC8C8C8));
  }
  // The first puff ends just above the chimney. The following ones move up and left, grow from 2.5
  // to 4.9 and fade from 0.8 to 0.44.
  for (int k = 0; k < 4; ++k)
    Dot(c, x0 + 10 - k * 3.5, base - 17 - k * 4.5, 2.5 + k * 0.8, Hex(0xE8E8EC, 0.8 - k * 0.12));
}

// Little cars in rows along a road.
void Car(Canvas& c, double x, double y, Color body) {
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(x - 8, y - 3, 16, 5, 1.5);
  c.SetColor(body);
  cairo_fill(cr);
  // The cabin stands on the body's top edge, slightly lighter than the body; its pale outline
  // suggests the windows.
  cairo_move_to(cr, x - 4.5, y - 3);
  cairo_line_to(cr, x - 2.5, y - 6.5);
  cairo_line_to(cr, x + 3, y - 6.5);
  cairo_line_to(cr, x + 5.5, y - 3);
  cairo_close_path(cr);
  c.SetColor(Shade(body, 0.1));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0xCFE8FF), 0.6);
  Dot(c, x - 4.5, y + 2.2, 1.9, Hex(0x1A1A1A));
  Dot(c, x + 4.5, y + 2.2, 1.9, Hex(0x1A1A1A));
  Dot(c, x + 7.6, y - 1.5, 0.7, Hex(0xFFF080));
}

void Automobiles(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  const uint32_t bodies[] = {0xD02828, 0x2A6AD0, 0xE8B020, 0x2A9A4A, 0xF0F0F0};
  for (int row = 0; row < 5; ++row) {
    double y = p.y + 9 + row * 14;
    // The road line goes down before the cars. Their wheels end at y + 4.1, just above it.
    cairo_rectangle(cr, p.x, y + 4.5, p.w, 0.8);
    c.SetColor(Hex(0xF0E8C0, 0.5));
    cairo_fill(cr);
    // Cars take the five colours in turn: row 0 uses entries 0 and 1, row 1 uses 2 and 3, row 2
    // uses 4 and 0.
    for (int col = 0; col < 2; ++col)
      Car(c, p.x + 12 + col * 24 + (row % 2) * 7, y, Hex(bodies[(row * 2 + col) % 5]));
  }
}

// Red with a blue argyle and thin white crossing lines.
void RedAndBluePattern(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int row = 0; row * 14 < p.h + 14; ++row)
    for (int col = 0; col * 12 < p.w + 12; ++col) {
      // Leaves out every other cell like a chessboard, so the red ground shows between the blue
      // diamonds.
      if ((row + col) % 2) continue;
      double cx = p.x + col * 12, cy = p.y + row * 14;
      cairo_move_to(cr, cx, cy - 7);
      cairo_line_to(cr, cx + 6, cy);
      cairo_line_to(cr, cx, cy + 7);
      cairo_line_to(cr, cx - 6, cy);
      cairo_close_path(cr);
    }
  c.SetColor(Hex(0x1E3A8C));
  cairo_fill(cr);
  for (double d = -p.h; d < p.w + p.h; d += 12) {
    cairo_move_to(cr, p.x + d, p.y);
    // The lines move 6 sideways for every 7 down, the slope of the 12 x 14 diamonds, so they run
    // parallel to the diamonds' sides.
    cairo_line_to(cr, p.x + d + p.h * 6 / 7, p.y + p.h);
    cairo_move_to(cr, p.x + d + p.h * 6 / 7, p.y);
    cairo_line_to(cr, p.x + d, p.y + p.h);
  }
  c.Stroke(Hex(0xFFFFFF, 0.7), 0.5);
}

// The classic blue back: rosettes of rings in a field of fine dots.
void BluePattern(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int row = 0; row * 3 < p.h; ++row)
    for (double x = (row % 2) * 1.5; x < p.w; x += 3) Dot(c, p.x + x, p.y + row * 3, 0.45,
                                                         Hex(0xFFFFFF, 0.4));
  for (int row = 0; row * 17 < p.h + 17; ++row)
    for (int col = 0; col * 16 < p.w + 16; ++col) {
      double cx = p.x + col * 16 + (row % 2) * 8, cy = p.y + row * 17;
      // Six circles of radius 3.2 have their centres 3.2 from the middle, so all of them pass
      // through the middle and through the centres of their neighbours. The rosette reaches 6.4.
      for (int k = 0; k < 6; ++k) {
        double a = 2 * kPi * k / 6;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 3.2 * std::cos(a), cy + 3.2 * std::sin(a), 3.2, 0, 2 * kPi);
      }
    }
  c.Stroke(Hex(0xD8E6FF), 0.8);
}

// Brown leather tooled with a basket weave.
void BrownPattern(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  for (int row = 0; row * 8 < p.h; ++row)
    for (int col = 0; col * 8 < p.w; ++col) {
      double x = p.x + col * 8, y = p.y + row * 8;
      // Alternating the direction from tile to tile makes the straps seem to pass over and under
      // each other.
      bool across = (row + col) % 2 == 0;
      // Three straps, each 2 wide with a gap of 0.5, fill 0.5 to 7.5 of the 8-unit tile.
      for (int k = 0; k < 3; ++k) {
        if (across)
          c.RoundedRectPath(x + 0.5, y + 0.5 + k * 2.5, 7, 2, 0.8);
        else
          c.RoundedRectPath(x + 0.5 + k * 2.5, y + 0.5, 2, 7, 0.8);
      }
    }
  c.SetColor(Hex(0xA8763E));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x3A2210), 0.5);
}

// Nested squares, each turned a little from the last.
void Squares(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  const uint32_t inks[] = {0xF4D35E, 0xEE964B, 0xF95738, 0xFFFFFF};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      double cx = p.x + 8 + col * 16, cy = p.y + 9 + row * 17;
      for (int k = 0; k < 3; ++k) {
        // Half-sides of 6.5, 4.5 and 2.5, each square turned 0.3 radians further than the one
        // around it. The start angle also grows by 0.15 per row and column.
        double s = 6.5 - k * 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * 0.3 + (row + col) * 0.15);
        cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
        cairo_restore(cr);
        // Stroked inside the loop because each square has its own colour.
        c.Stroke(Hex(inks[(row + col + k) % 4]), 1.1);
      }
    }
}

// Camouflage: overlapping blotches of olive, brown, khaki and black.
void Camouflage(Canvas& c, const Panel& p) {
  cairo_t* cr = c.Cr();
  const uint32_t tones[] = {0x7A6A3A, 0x4A3A22, 0xB0A070, 0x1E2014};
  for (int layer = 0; layer < 4; ++layer)
    for (int i = 0; i < 9; ++i) {
      // The layer number goes into the hash, so each tone gets its own arrangement. The colours
      // are opaque, so the last tone lies on top.
      uint32_t h = HashPoint(i, layer, 27757);
      BlobPath(cr, p.x + Unit(h) * p.w, p.y + Unit(h >> 6) * p.h, 8 + Unit(h >> 12) * 7, 7, h);
      c.SetColor(Hex(tones[layer]));
      cairo_fill(cr);
    }
}

// One table entry: the panel's ground colour, the colour of the card edge, and the function that
// draws the design over the ground.
struct BackDesign {
  uint32_t ground, frame;
  // Runs with the context scaled to card units and clipped to the panel. It must leave the path
  // empty, since restoring the context does not clear it and leftovers would join the shapes drawn
  // next.
  void (*draw)(Canvas&, const Panel&);
  bool medallionSuit;  // a small suit in the corners of the frame
};

// By view number: 27001-27022, then the extra back 27757.
const BackDesign kDesigns[kCardBackCount] = {
    {0x1F4FA0, 0xFFFFFF, PavixBlue, false},         // Pavix Blue
    {0xA31F2B, 0xFFFFFF, PavixRed, false},          // Pavix Red
    {0x1E6B3A, 0xFFFFFF, TarvelGreen, false},       // Tarvel Green
    {0x9E1B22, 0xFFFFFF, TarvelRed, false},         // Tarvel Red
    {0xF6DE7A, 0xFFFFFF, NiceMice, false},          // Nice Mice
    {0x0F5C6B, 0xFFFFFF, TealDiamonds, false},      // Teal Diamonds
    {0x5A4A3A, 0xF4E8D0, CubistCafe, false},        // Cubist Cafe
    {0x5AA8E8, 0xFFFFFF, Airplanes, false},         // Airplanes
    {0xFFFFFF, 0xF0F0F0, Moo, false},               // Moo
    {0x2E6A34, 0xFFFFFF, Flowers, false},           // Flowers
    {0x0E3A1A, 0xF0E6C0, DragonScales, false},      // Dragon Scales
    {0x10306A, 0xFFFFFF, BlueLiquidGoo, false},     // Blue Liquid Goo
    {0x2A2A30, 0xE8E8EC, Smokey, false},            // Smokey
    {0xC0643A, 0xF4E4C8, AncientPattern, false},    // Ancient Pattern
    {0x1A1A1A, 0xFFFFFF, StainedGlass, false},      // Stained Glass
    {0x5E6772, 0xFFFFFF, SilverLattice, false},     // Silver Lattice
    {0x101830, 0xFFFFFF, Train, false},             // Train
    {0x5A5A60, 0xFFFFFF, Automobiles, false},       // Automobiles
    {0xB0202A, 0xFFFFFF, RedAndBluePattern, true},  // Red and Blue Pattern
    {0x24468C, 0xFFFFFF, BluePattern, true},        // Blue Pattern
    {0x5A3418, 0xF4E4C8, BrownPattern, true},       // Brown Pattern
    {0x2A2A5A, 0xFFFFFF, Squares, false},           // Squares
    {0x6A6A3A, 0xFFFFFF, Camouflage, false},        // Camouflage
};

}  // namespace

Image DrawNamedCardBack(int index, double scale) {
  if (index < 0 || index >= kCardBackCount) return Image();
  const BackDesign& d = kDesigns[index];
  // Rounding up keeps the last partial pixel: scale 1.25 turns 67.5 x 95 into 68 x 95.
  Canvas c(static_cast<int>(std::ceil(kW * scale)), static_cast<int>(std::ceil(kH * scale)));
  cairo_t* cr = c.Cr();
  // From here on everything is in card units, line widths included, so the design code does not
  // depend on the scale.
  cairo_scale(cr, scale, scale);
  // Half a unit of inset keeps the 1-unit edge line fully on the picture.
  c.RoundedRectPath(0.5, 0.5, kW - 1, kH - 1, 4);
  c.SetColor(Hex(d.frame));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x50504C), 1);
  Panel p;
  c.RoundedRectPath(p.x, p.y, p.w, p.h, 2.5);
  // Slightly lighter at the top than at the bottom. A white ground cannot get lighter, so it runs
  // from 1.0 to 0.9.
  c.FillLinear(0, p.y, 0, p.y + p.h,
               {{0, Shade(Hex(d.ground), 0.1)}, {1, Shade(Hex(d.ground), -0.1)}});
  cairo_save(cr);
  // The gradient fill used up the path, so it is built again for the clip.
  c.RoundedRectPath(p.x, p.y, p.w, p.h, 2.5);
  cairo_clip(cr);
  d.draw(c, p);
  // A clip can only be made smaller, so restoring is what lifts it. It also resets the colour and
  // line width that the design set.
  cairo_restore(cr);
  if (d.medallionSuit) {
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Each mark is placed 5 units in from both nearby panel edges, in the same order as the suits
    // above.
    const double at[4][2] = {{p.x + 5, p.y + 5}, {p.x + p.w - 5, p.y + 5},
                             {p.x + 5, p.y + p.h - 5}, {p.x + p.w - 5, p.y + p.h - 5}};
    for (int k = 0; k < 4; ++k) {
      SuitPath(cr, suits[k], at[k][0], at[k][1], 6);
      c.SetColor(Hex(d.frame));
      cairo_fill(cr);
    }
  }
  // The border comes last so that it covers the cut edge of the design.
  c.RoundedRectPath(p.x, p.y, p.w, p.h, 2.5);
  c.Stroke(Shade(Hex(d.ground), -0.35), 1);
  return c.ToImage();
}

}  // namespace resgen
