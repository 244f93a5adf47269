/*
 * Paints each tile on a fresh Canvas with cairo and returns the finished Image. For a tile with a
 * body, Body first lays down the side and the face's frame, then the motif goes on top in
 * coordinates counted from the face's corner. The side colours sit in the shared gSides, which the
 * Egyptian functions swap before drawing and put back afterwards, so tiles have to be drawn one at
 * a time. Cairo keeps its path and line cap between calls, so the motif helpers use up their paths
 * and restore a cap they changed.
 */
#include "tools/resgen/MahjongTiles.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mahjong/MahjongArt.h"
#include "tools/resgen/Canvas.h"

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kW = mjart::kTileWidth, kH = mjart::kTileHeight;
constexpr int kDepth = mjart::kLevelShift;
// The face: its top-left corner and size within the picture.
constexpr double kFx = kDepth, kFy = 0, kFw = mjart::kFaceWidth, kFh = mjart::kFaceHeight;

const Color kBlue = Hex(0x1D4B96);
const Color kGreen = Hex(0x217A3C);
const Color kRed = Hex(0xB3202A);
const Color kInk = Hex(0x1A1A2A);

// The two layers of a tile's side: the upper one under the face, then the
// base (ivory over green for the Chinese set, sandstone over lapis for the
// Egyptian one).
struct SideColors {
  Color upper, base;
};
const SideColors kChineseSides{Hex(0xD9CCA6), Hex(0x2C7A50)};
const SideColors kEgyptianSides{Hex(0xD8B878), Hex(0x1F4E8C)};
// Read by Body and IvoryBody. It holds the Egyptian colours only while an Egyptian tile is being
// drawn, since the other functions rely on the Chinese ones without setting them.
SideColors gSides = kChineseSides;

// The tile's body: its side in two layers, then the face's frame. `face`
// is the face's colour gradient.
void Body(Canvas& c, Color faceTop, Color faceBottom) {
  // The farthest copy goes first and each nearer one, a pixel further up and right, covers all but
  // its edge.
  for (int k = kDepth; k >= 1; --k) {
    c.RoundedRectPath(kFx - k + 0.5, kFy + k - 0.5, kFw - 0.5, kFh, 3);
    // Steps 1 to 3 take the upper colour, later ones the base, darkening with distance: step 3 is
    // the upper colour at -0.15, step 4 the base at -0.08.
    c.SetColor(k > 3 ? Shade(gSides.base, -0.08 * (k - 3)) : Shade(gSides.upper, -0.05 * k));
    cairo_fill(c.Cr());
  }
  c.RoundedRectPath(kFx - kDepth + 0.5, kFy + 0.5, kFw + kDepth - 1, kFh + kDepth - 1, 3.5);
  c.Stroke(Hex(0x3A3424, 0.55), 0.8);
  c.RoundedRectPath(kFx + 0.5, kFy + 0.5, kFw - 1, kFh - 1, 3);
  // The final true keeps the path after the fill, so the frame's stroke below can follow the same
  // outline.
  c.FillLinear(kFx, kFy, kFx + kFw, kFy + kFh, {{0, faceTop}, {1, faceBottom}}, true);
  c.Stroke(Hex(0x6E6248), 0.9);
  // A soft light along the face's top and left edges.
  c.RoundedRectPath(kFx + 1.5, kFy + 1.5, kFw - 3, kFh - 3, 2.5);
  c.Stroke(Hex(0xFFFFFF, 0.55), 0.8);
}

void IvoryBody(Canvas& c) {
  // The set is told by its base colour: lapis has more blue (0x8C) than green (0x4E), the Chinese
  // green less (0x50 against 0x7A). New base colours have to keep that relation, or the face gets
  // the other set's ground.
  if (gSides.base.b > gSides.base.g)
    Body(c, Hex(0xFBF0D2), Hex(0xE6CF98));  // sandstone
  else
    Body(c, Hex(0xFFFDF3), Hex(0xECE2C6));
}

// Coordinates inside the face.
double X(double x) { return kFx + x; }
double Y(double y) { return kFy + y; }

// Three discs, each covering the middle of the one before: full radius in colour, 0.62 of it in
// ivory, 0.36 in colour again. Each fill clears the path, so the next arc starts afresh instead of
// being joined to the last.
void Dot(Canvas& c, double x, double y, double r, Color color) {
  cairo_t* cr = c.Cr();
  cairo_arc(cr, X(x), Y(y), r, 0, 2 * kPi);
  c.SetColor(color);
  cairo_fill(cr);
  cairo_arc(cr, X(x), Y(y), r * 0.62, 0, 2 * kPi);
  c.SetColor(Hex(0xFFFDF3));
  cairo_fill(cr);
  cairo_arc(cr, X(x), Y(y), r * 0.36, 0, 2 * kPi);
  c.SetColor(color);
  cairo_fill(cr);
}

// The cases gather centres and one shared radius, and the loop at the end draws them. Nine has no
// case of its own and falls to the default.
void Dots(Canvas& c, int n) {
  struct P {
    double x, y;
    Color c;
  };
  std::vector<P> p;
  double r = 4.2;
  switch (n) {
    case 1:
      Dot(c, 13, 18, 9.5, kBlue);
      // Drawn second, the red dot hides the blue core (9.5 x 0.36, about 3.4) but stays inside the
      // ivory ring, which ends at about 5.9.
      Dot(c, 13, 18, 4.5, kRed);
      return;
    case 2:
      p = {{13, 9.5, kGreen}, {13, 26.5, kBlue}};
      r = 5.6;
      break;
    case 3:
      p = {{6.2, 7, kBlue}, {13, 18, kRed}, {19.8, 29, kGreen}};
      r = 4.6;
      break;
    case 4:
      p = {{7, 9.5, kBlue}, {19, 9.5, kGreen}, {7, 26.5, kGreen}, {19, 26.5, kBlue}};
      r = 4.9;
      break;
    case 5:
      p = {{6.6, 7.5, kBlue},
           {19.4, 7.5, kGreen},
           {13, 18, kRed},
           {6.6, 28.5, kGreen},
           {19.4, 28.5, kBlue}};
      r = 4.3;
      break;
    case 6:
      p = {{7, 7, kGreen}, {19, 7, kGreen}, {7, 19, kRed},
           {19, 19, kRed}, {7, 29, kRed},   {19, 29, kRed}};
      r = 4.2;
      break;
    case 7:
      p = {{5, 4.6, kGreen},   {13, 8.6, kGreen}, {21, 12.6, kGreen}, {7.5, 21.5, kRed},
           {18.5, 21.5, kRed}, {7.5, 30.5, kRed}, {18.5, 30.5, kRed}};
      r = 3.5;
      break;
    case 8:
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) p.push_back({7.5 + 11.0 * col, 5 + 8.7 * row, kBlue});
      r = 3.6;
      break;
    default:
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          p.push_back({5 + 8.0 * col, 7 + 11.0 * row, row == 0 ? kBlue : row == 1 ? kRed : kGreen});
      r = 3.6;
      break;
  }
  for (const P& d : p) Dot(c, d.x, d.y, r, d.c);
}

// One bamboo stick centred at (x, y), `length` long.
void Stick(Canvas& c, double x, double y, double length, Color color) {
  cairo_t* cr = c.Cr();
  const double w = 3.4;
  c.RoundedRectPath(X(x - w / 2), Y(y - length / 2), w, length, 1.5);
  // Both gradient ends share one y, so the shade varies only across the stick and makes it look
  // round. The fill uses up the outline, so the stroke below draws the nodes alone.
  c.FillLinear(X(x - w / 2), 0, X(x + w / 2), 0,
               {{0, Shade(color, -0.25)}, {0.45, Shade(color, 0.35)}, {1, Shade(color, -0.3)}});
  // Nodes sit at the middle and 0.8 inside either end: a length of 14 puts them at -6.2, 0 and
  // 6.2.
  for (double node : {-length / 2 + 0.8, 0.0, length / 2 - 0.8}) {
    cairo_move_to(cr, X(x - w / 2 - 0.5), Y(y + node));
    cairo_line_to(cr, X(x + w / 2 + 0.5), Y(y + node));
  }
  c.Stroke(Shade(color, -0.5), 0.9);
}

// The one of bamboo: a small bird on a stem.
void Bird(Canvas& c) {
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, X(5), Y(31));
  cairo_curve_to(cr, X(8), Y(18), X(16), Y(14), X(21), Y(10));
  cairo_curve_to(cr, X(22), Y(18), X(17), Y(27), X(5), Y(31));
  c.FillLinear(X(5), Y(10), X(21), Y(31), {{0, Hex(0x2F9A4A)}, {1, Hex(0x145A2A)}});
  cairo_move_to(cr, X(9), Y(25));
  cairo_curve_to(cr, X(12), Y(20), X(17), Y(19), X(18), Y(15));
  cairo_curve_to(cr, X(18), Y(22), X(14), Y(26), X(9), Y(25));
  c.SetColor(kRed);
  cairo_fill(cr);
  cairo_arc(cr, X(20), Y(8), 3.4, 0, 2 * kPi);
  c.SetColor(Hex(0x1F6E8A));
  cairo_fill(cr);
  cairo_arc(cr, X(20.8), Y(7.3), 0.9, 0, 2 * kPi);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill(cr);
  // Only two sides of the beak are drawn; cairo closes an open shape when it fills it.
  cairo_move_to(cr, X(23), Y(7));
  cairo_line_to(cr, X(26), Y(8.5));
  cairo_line_to(cr, X(23), Y(9.6));
  c.SetColor(Hex(0xE0A020));
  cairo_fill(cr);
}

// Works like Dots, with one stick length per case in place of the radius. The length has to suit
// the row spacing, or sticks of neighbouring rows run into each other.
void Bamboo(Canvas& c, int n) {
  struct S {
    double x, y;
    bool red;
  };
  std::vector<S> s;
  double length = 10;
  switch (n) {
    case 1:
      Bird(c);
      return;
    case 2:
      s = {{13, 10, false}, {13, 26, false}};
      length = 14;
      break;
    case 3:
      s = {{13, 10, false}, {7.5, 26, false}, {18.5, 26, false}};
      length = 14;
      break;
    case 4:
      s = {{7.5, 10, false}, {18.5, 10, false}, {7.5, 26, false}, {18.5, 26, false}};
      length = 14;
      break;
    case 5:
      s = {{6, 10, false}, {20, 10, false}, {13, 18, true}, {6, 26, false}, {20, 26, false}};
      length = 13;
      break;
    case 6:
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) s.push_back({6 + 7.0 * col, 10 + 16.0 * row, false});
      length = 14;
      break;
    case 7:
      // At length 10 this stick spans y 1 to 11 and the rows below 12.5 to 22.5 and 24 to 34,
      // leaving gaps of 1.5.
      s = {{13, 6, true}};
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) s.push_back({6 + 7.0 * col, 17.5 + 11.5 * row, false});
      length = 10;
      break;
    case 8:
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
          s.push_back({4.5 + 5.7 * col, 10 + 16.0 * row, col % 3 != 0});
      length = 14;
      break;
    default:
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) s.push_back({6 + 7.0 * col, 6.5 + 11.5 * row, col == 1});
      length = 10;
      break;
  }
  for (const S& st : s) Stick(c, st.x, st.y, length, st.red ? kRed : kGreen);
}

// Strokes in a box of the face: points given in 0-1 units of the box.
struct Pt {
  double x, y;
};
using Stroke = std::vector<Pt>;

// Maps the unit box onto the face: in a box at (5, 3.5) of 16 x 13, the point (0.08, 0.52) lands
// at (6.28, 10.26). All strokes gather in one path and share a colour and a width, which is in
// pixels and does not scale with the box.
void Strokes(Canvas& c, const std::vector<Stroke>& strokes, double bx, double by, double bw,
             double bh, Color color, double width) {
  cairo_t* cr = c.Cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Stroke& s : strokes) {
    for (size_t i = 0; i < s.size(); ++i) {
      const double x = X(bx + s[i].x * bw), y = Y(by + s[i].y * bh);
      // Opening each stroke with a move keeps it from being joined to the end of the previous one.
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
  }
  c.Stroke(color, width);
  // The cap is cairo state that outlasts this call, so it goes back to the default for whatever is
  // drawn next.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The numerals one to nine in brush-like strokes.
std::vector<Stroke> Numeral(int n) {
  switch (n) {
    case 1:
      return {{{0.08, 0.52}, {0.92, 0.48}}};
    case 2:
      return {{{0.24, 0.28}, {0.76, 0.26}}, {{0.08, 0.76}, {0.92, 0.72}}};
    case 3:
      return {
          {{0.2, 0.16}, {0.8, 0.14}}, {{0.28, 0.48}, {0.72, 0.47}}, {{0.06, 0.84}, {0.94, 0.8}}};
    case 4:
      // The first stroke returns to its starting point to close the box, as Strokes does not close
      // paths.
      return {{{0.1, 0.16}, {0.1, 0.88}, {0.9, 0.88}, {0.9, 0.16}, {0.1, 0.16}},
              {{0.4, 0.18}, {0.38, 0.46}, {0.26, 0.66}},
              {{0.6, 0.18}, {0.6, 0.56}, {0.76, 0.64}}};
    case 5:
      return {{{0.14, 0.1}, {0.86, 0.1}},
              {{0.48, 0.1}, {0.38, 0.86}},
              {{0.2, 0.46}, {0.76, 0.46}, {0.72, 0.86}},
              {{0.04, 0.88}, {0.96, 0.86}}};
    case 6:
      return {{{0.46, 0.02}, {0.56, 0.16}},
              {{0.08, 0.32}, {0.92, 0.32}},
              {{0.38, 0.52}, {0.16, 0.9}},
              {{0.6, 0.52}, {0.88, 0.86}}};
    case 7:
      return {{{0.06, 0.5}, {0.94, 0.36}}, {{0.42, 0.06}, {0.42, 0.82}, {0.52, 0.9}, {0.94, 0.9}}};
    case 8:
      return {{{0.38, 0.14}, {0.3, 0.56}, {0.08, 0.9}}, {{0.6, 0.1}, {0.64, 0.5}, {0.94, 0.88}}};
    default:
      return {{{0.42, 0.04}, {0.4, 0.46}, {0.1, 0.92}},
              {{0.12, 0.36}, {0.7, 0.36}, {0.66, 0.82}, {0.94, 0.88}, {0.96, 0.72}}};
  }
}

// The myriad sign under the numeral of a character tile.
std::vector<Stroke> Myriad() {
  return {{{0.06, 0.12}, {0.94, 0.12}},
          {{0.44, 0.12}, {0.36, 0.56}, {0.08, 0.94}},
          {{0.38, 0.44}, {0.84, 0.44}, {0.78, 0.9}, {0.6, 0.84}}};
}

// Callers draw the index last, so that it lies over the motif.
void SmallIndex(Canvas& c, const std::string& text, Color color) {
  TextStyle s{"DejaVu Sans", 7.5, true, false, color, TextAlign::Left};
  c.Text(s, X(1.6), Y(0.4), text);
}

void Character(Canvas& c, int n) {
  Strokes(c, Numeral(n), 5, 3.5, 16, 13, kInk, 2.3);
  Strokes(c, Myriad(), 5, 19.5, 16, 14, kRed, 2.3);
  SmallIndex(c, std::to_string(n), kBlue);
}

// `which` is 0-3 and indexes both tables, so the letters and the angles have to keep the same
// order.
void Wind(Canvas& c, int which) {
  static const char* const kLetters[4] = {"E", "S", "W", "N"};
  TextStyle s{"DejaVu Serif", 23, true, false, kInk, TextAlign::Center};
  c.Text(s, X(13), Y(3.5), kLetters[which]);
  // A small compass mark under the letter, its point towards the wind.
  cairo_t* cr = c.Cr();
  // With y growing downwards, a positive angle turns clockwise on screen, so south is kPi / 2 and
  // north its negative.
  static const double kAngles[4] = {0, kPi / 2, kPi, -kPi / 2};
  const double a = kAngles[which];
  const double cx = X(13), cy = Y(31);
  cairo_move_to(cr, cx + 5 * std::cos(a), cy + 5 * std::sin(a));
  cairo_line_to(cr, cx + 2 * std::cos(a + 2.2), cy + 2 * std::sin(a + 2.2));
  cairo_line_to(cr, cx + 2 * std::cos(a - 2.2), cy + 2 * std::sin(a - 2.2));
  cairo_close_path(cr);
  c.SetColor(kRed);
  cairo_fill(cr);
}

void RedDragon(Canvas& c) {
  Strokes(c, {{{0.12, 0.3}, {0.12, 0.66}, {0.88, 0.66}, {0.88, 0.3}, {0.12, 0.3}}}, 3, 4, 20, 28,
          kRed, 2.6);
  // A call of its own, because the bar is wider than the frame and Strokes takes one width.
  Strokes(c, {{{0.5, 0.04}, {0.5, 0.98}}}, 3, 4, 20, 28, kRed, 2.8);
}

void GreenDragon(Canvas& c) {
  cairo_t* cr = c.Cr();
  // A coiled dragon: an S of body with spines, head at the top.
  cairo_move_to(cr, X(18), Y(8));
  cairo_curve_to(cr, X(6), Y(6), X(4), Y(16), X(13), Y(18));
  cairo_curve_to(cr, X(23), Y(20), X(21), Y(32), X(7), Y(31));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Here true keeps the path, so the thin light line runs along the middle of the thick one.
  c.Stroke(kGreen, 4.2, true);
  c.Stroke(Hex(0x7CCB6A), 1.4);
  for (int i = 0; i < 5; ++i) {
    const double t = 0.15 + i * 0.17;
    const double x = 6 + 12 * std::sin(t * kPi * 2 + 0.6), y = 8 + 23 * t;
    cairo_move_to(cr, X(x), Y(y));
    cairo_line_to(cr, X(x + 2.5), Y(y - 2.2));
  }
  c.Stroke(Hex(0x145A2A), 1.1);
  cairo_arc(cr, X(19.5), Y(7.5), 3.2, 0, 2 * kPi);
  c.SetColor(kGreen);
  cairo_fill(cr);
  cairo_arc(cr, X(20.4), Y(6.8), 0.9, 0, 2 * kPi);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void WhiteDragon(Canvas& c) {
  // Both frames are centred on (13, 18), with 3.5 between them on all sides.
  c.RoundedRectPath(X(4), Y(4), 18, 28, 1.5);
  c.Stroke(kBlue, 2.0);
  c.RoundedRectPath(X(7.5), Y(7.5), 11, 21, 1);
  c.Stroke(kBlue, 1.0);
}

// A blossom of `petals` petals at (x, y).
void Blossom(Canvas& c, double x, double y, double r, int petals, Color color) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < petals; ++i) {
    // Taking off kPi / 2 points the first petal straight up. Petal centres lie at 0.75 r and reach
    // 0.55 r further, so a blossom of r = 7 extends 9.1 pixels from its centre.
    const double a = 2 * kPi * i / petals - kPi / 2;
    cairo_arc(cr, X(x + r * 0.75 * std::cos(a)), Y(y + r * 0.75 * std::sin(a)), r * 0.55, 0,
              2 * kPi);
    c.SetColor(color);
    cairo_fill(cr);
  }
  cairo_arc(cr, X(x), Y(y), r * 0.35, 0, 2 * kPi);
  c.SetColor(Hex(0xF2C230));
  cairo_fill(cr);
}

void Stem(Canvas& c, double x0, double y0, double x1, double y1) {
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, X(x0), Y(y0));
  // The control points sit at half height, 3 left of the start and 3 right of the end, so even a
  // stem with equal x0 and x1 bends into a slight S.
  cairo_curve_to(cr, X(x0 - 3), Y((y0 + y1) / 2), X(x1 + 3), Y((y0 + y1) / 2), X(x1), Y(y1));
  c.Stroke(Hex(0x3C6A28), 1.6);
  cairo_move_to(cr, X((x0 + x1) / 2), Y((y0 + y1) / 2 + 2));
  cairo_curve_to(cr, X((x0 + x1) / 2 + 4), Y((y0 + y1) / 2 - 2), X((x0 + x1) / 2 + 7),
                 Y((y0 + y1) / 2), X((x0 + x1) / 2 + 8), Y((y0 + y1) / 2 + 3));
  c.SetColor(Hex(0x4C8A2E));
  cairo_fill(cr);
}

// `which` is 0-3 and indexes the colours; the number shown is one higher. The stem goes first so
// that the motif covers its upper end.
void Flower(Canvas& c, int which) {
  static const uint32_t kColors[4] = {0xE26A8C, 0x8A52B8, 0xE8A21C, 0x3C9A4C};
  Stem(c, 13, 33, 13, 16);
  if (which == 3) {  // bamboo: leaves instead of a blossom
    Stick(c, 13, 14, 16, kGreen);
    Blossom(c, 13, 8, 4, 3, Hex(kColors[which]));
  } else {
    Blossom(c, 13, 12, 7, which == 2 ? 8 : 5, Hex(kColors[which]));
  }
  SmallIndex(c, std::to_string(which + 1), kRed);
}

void Season(Canvas& c, int which) {
  cairo_t* cr = c.Cr();
  switch (which) {
    case 0:  // spring: a sprout with a bud
      Stem(c, 13, 33, 13, 14);
      Blossom(c, 13, 11, 5, 5, Hex(0xF08AA8));
      break;
    case 1:  // summer: the sun
      // Rays run from 7 to 11 pixels out, 30 degrees apart. They are stroked before the disc's arc
      // begins, which would otherwise be joined to the last ray.
      for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        cairo_move_to(cr, X(13 + 7 * std::cos(a)), Y(18 + 7 * std::sin(a)));
        cairo_line_to(cr, X(13 + 11 * std::cos(a)), Y(18 + 11 * std::sin(a)));
      }
      c.Stroke(Hex(0xE07A10), 1.6);
      cairo_arc(cr, X(13), Y(18), 6, 0, 2 * kPi);
      c.FillRadial(X(12), Y(17), 1, 7, {{0, Hex(0xFFE070)}, {1, Hex(0xF08A10)}});
      break;
    case 2:  // autumn: a falling leaf
      cairo_move_to(cr, X(13), Y(5));
      cairo_curve_to(cr, X(25), Y(12), X(22), Y(27), X(13), Y(30));
      cairo_curve_to(cr, X(4), Y(27), X(1), Y(12), X(13), Y(5));
      c.FillLinear(X(4), Y(5), X(22), Y(30), {{0, Hex(0xE8A020)}, {1, Hex(0xB8401A)}});
      // The vein runs on to y 34, past the leaf's foot at 30, and so forms the stalk too.
      cairo_move_to(cr, X(13), Y(8));
      cairo_line_to(cr, X(13), Y(34));
      c.Stroke(Hex(0x7A3010), 1.1);
      break;
    default:  // winter: a snowflake
      // Six arms 60 degrees apart, each with two twigs of 3 pixels that leave it 6 pixels out. The
      // moves keep the pieces separate while one stroke draws them all.
      for (int i = 0; i < 6; ++i) {
        const double a = kPi * i / 3;
        cairo_move_to(cr, X(13), Y(18));
        cairo_line_to(cr, X(13 + 10 * std::cos(a)), Y(18 + 10 * std::sin(a)));
        const double bx = 13 + 6 * std::cos(a), by = 18 + 6 * std::sin(a);
        cairo_move_to(cr, X(bx), Y(by));
        cairo_line_to(cr, X(bx + 3 * std::cos(a + 0.8)), Y(by + 3 * std::sin(a + 0.8)));
        cairo_move_to(cr, X(bx), Y(by));
        cairo_line_to(cr, X(bx + 3 * std::cos(a - 0.8)), Y(by + 3 * std::sin(a - 0.8)));
      }
      c.Stroke(Hex(0x2A6AB8), 1.6);
      break;
  }
  SmallIndex(c, std::to_string(which + 1), kBlue);
}

Image Finish(Canvas& c) { return c.ToImage(); }

// The Egyptian set's mark: a thin gold band with small lapis squares.
void FillBand(Canvas& c) {
  c.RoundedRectPath(X(2), Y(kFh - 4.5), kFw - 4, 2.6, 1);
  c.SetColor(Hex(0xC89A2A));
  cairo_fill(c.Cr());
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(c.Cr(), X(4.5 + 4.2 * i), Y(kFh - 4.1), 1.6, 1.6);
    c.SetColor(Hex(0x1F4E8C));
    cairo_fill(c.Cr());
  }
}

}  // namespace

// The order of the tests matters: each assumes those above have failed, and the subtraction turns
// `cel` into the group's own number. Cel 20 draws the character 3, and cel 36 calls Flower with 2,
// which shows a 3. Expects 0-41; the body takes the side colours gSides holds at the time.
Image MahjongTileFace(int cel) {
  Canvas c(kW, kH);
  IvoryBody(c);
  if (cel < 9)
    Dots(c, cel + 1);
  else if (cel < 18)
    Bamboo(c, cel - 8);
  else if (cel < 27)
    Character(c, cel - 17);
  else if (cel < 31)
    Wind(c, cel - 27);
  else if (cel == 31)
    RedDragon(c);
  else if (cel == 32)
    GreenDragon(c);
  else if (cel == 33)
    WhiteDragon(c);
  else if (cel < 38)
    Flower(c, cel - 34);
  else
    Season(c, cel - 38);
  return Finish(c);
}

// Draws the ordinary face while gSides holds the Egyptian colours, which also turns the ground to
// sandstone through IvoryBody. The result is a finished Image, so it is copied to a second canvas
// to take the band.
Image MahjongTileFaceEgyptian(int cel) {
  gSides = kEgyptianSides;
  Image image = MahjongTileFace(cel);
  // A gold band of the Egyptian set along the face's foot.
  Canvas c(kW, kH);
  c.DrawImage(image, 0, 0);
  FillBand(c);
  // Without this, tiles drawn later would get the Egyptian side and ground.
  gSides = kChineseSides;
  return c.ToImage();
}

// Calls Body directly, since the back has face colours of its own; gSides decides only the side
// here.
Image MahjongTileBackEgyptian() {
  gSides = kEgyptianSides;
  Canvas c(kW, kH);
  Body(c, Hex(0x3A6AB0), Hex(0x1A3A78));
  FillBand(c);
  gSides = kChineseSides;
  return c.ToImage();
}

Image MahjongTileBack() {
  Canvas c(kW, kH);
  Body(c, Hex(0x3E9A68), Hex(0x1F6A44));
  cairo_t* cr = c.Cr();
  // A fine lattice on the back.
  for (double d = -kFh; d < kFw + kFh; d += 5) {
    cairo_move_to(cr, X(d), Y(0));
    cairo_line_to(cr, X(d + kFh), Y(kFh));
    cairo_move_to(cr, X(d + kFh), Y(0));
    cairo_line_to(cr, X(d), Y(kFh));
  }
  cairo_save(cr);
  c.RoundedRectPath(kFx + 2, kFy + 2, kFw - 4, kFh - 4, 2);
  cairo_clip(cr);
  c.Stroke(Hex(0xFFFFFF, 0.18), 0.8);
  cairo_restore(cr);
  return Finish(c);
}

Image MahjongTilePlaceholder() {
  Canvas c(kW, kH);
  Body(c, Hex(0xF4F1E6), Hex(0xD8D2BE));
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, X(13), Y(10));
  cairo_line_to(cr, X(13), Y(26));
  cairo_move_to(cr, X(5), Y(18));
  cairo_line_to(cr, X(21), Y(18));
  c.Stroke(Hex(0x9A9070), 1.2);
  return Finish(c);
}

// Uses the same rectangle as the face in Body, so the overlay fits a tile's face exactly. The fill
// is partly transparent to let the face show through, and its path is kept for the border.
Image MahjongTileHighlight() {
  Canvas c(kW, kH);
  c.RoundedRectPath(kFx + 0.5, kFy + 0.5, kFw - 1, kFh - 1, 3);
  c.SetColor(Hex(0xFFC820, 0.38));
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0xE05A00), 2.0);
  return Finish(c);
}

// A Gravity Tiles tile, 40 x 48 with its side at the right and bottom (the
// board overlaps the tiles by 8 and 10 pixels): 0 a peacock, 1 a circle,
// 2-4 the green, blue and red dragons.
Image GravityTile(int kind) {
  // These hide the Mahjong sizes of the same names. The face starts at the picture's corner here,
  // so X and Y are not used.
  constexpr int kW = 40, kH = 48;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  // Indexed by `kind`, which has to be 0-4.
  static const uint32_t kBodies[5] = {0x2A8A8A, 0xD8A020, 0x2E8A3E, 0x2A5AB8, 0xC0302A};
  const Color body = Hex(kBodies[kind]);
  // The dark side goes first and reaches (39.5, 47.5). The face ends at (32.5, 38.5), leaving 7
  // pixels of side at the right and 9 at the bottom.
  c.RoundedRectPath(3.5, 4.5, kW - 4, kH - 5, 4);
  c.SetColor(Shade(body, -0.45));
  cairo_fill(cr);
  c.RoundedRectPath(0.5, 0.5, kW - 8, kH - 10, 4);
  c.FillLinear(0, 0, kW, kH, {{0, Shade(body, 0.45)}, {1, Shade(body, -0.1)}}, true);
  c.Stroke(Shade(body, -0.55), 1);
  // The middle of the face, not of the picture: (16.5, 19.5).
  const double cx = (kW - 8) / 2.0 + 0.5, cy = (kH - 10) / 2.0 + 0.5;
  if (kind == 0) {  // a peacock's eye feather
    cairo_arc(cr, cx, cy, 11, 0, 2 * kPi);
    c.SetColor(Hex(0x1E5A6A));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 7, 0, 2 * kPi);
    c.SetColor(Hex(0xE8C040));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 3.5, 0, 2 * kPi);
    c.SetColor(Hex(0x1A2A6A));
    cairo_fill(cr);
  } else if (kind == 1) {  // a circle
    cairo_arc(cr, cx, cy, 10, 0, 2 * kPi);
    c.Stroke(Hex(0xFFF4D0), 3.5);
    cairo_arc(cr, cx, cy, 4, 0, 2 * kPi);
    c.SetColor(Hex(0xFFF4D0));
    cairo_fill(cr);
  } else {  // a dragon's coil
    // Kinds 2 to 4 share this coil and differ only in body colour. The disc drawn last covers the
    // start of the curve.
    cairo_move_to(cr, cx + 8, cy - 10);
    cairo_curve_to(cr, cx - 12, cy - 12, cx - 12, cy, cx, cy);
    cairo_curve_to(cr, cx + 12, cy, cx + 10, cy + 12, cx - 8, cy + 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.Stroke(Hex(0xFFF4D0), 4);
    cairo_arc(cr, cx + 9, cy - 10, 3, 0, 2 * kPi);
    c.SetColor(Hex(0xFFF4D0));
    cairo_fill(cr);
  }
  return c.ToImage();
}

}  // namespace resgen
