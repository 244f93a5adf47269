/*
 * Draws the mahjong tiles in layers, later paint covering earlier: both face functions first lay
 * down a blank tile body, then place their marks as fractions or offsets of the fixed face size.
 * Nothing is kept between calls except the canvas.
 */
#include "tools/resgen/TileArt.h"

#include <algorithm>

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Paints back to front: shadow, green back, then face. At depth 8 the back is shifted by (4, 8)
// and the shadow by (10, 11), so both reach outside the w x h face.
void TileBody(Canvas& c, double x, double y, double w, double h, double depth) {
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(x + depth + 2, y + depth + 3, w, h, 6);
  c.SetColor(Hex(0x000000, 0.3));
  cairo_fill(cr);
  c.RoundedRectPath(x + depth * 0.5, y + depth, w, h, 6);
  c.FillLinear(0, y, 0, y + h + depth, {{0, Hex(0x3F9A6A)}, {1, Hex(0x1F6040)}});
  c.RoundedRectPath(x, y, w, h, 6);
  c.FillLinear(x, y, x + w, y + h, {{0, Hex(0xFFFDF4)}, {1, Hex(0xE9E0C8)}}, true);
  c.Stroke(Hex(0x8C8470), 1);
}

void DotsTile(Canvas& c, double x, double y, int count) {
  constexpr double w = kTileFaceWidth, h = kTileFaceHeight;
  TileBody(c, x, y, w, h, 8);
  cairo_t* cr = c.Cr();
  // Dot places for one to five dots.
  static const double kPlaces[5][5][2] = {
      {{0.5, 0.5}},
      {{0.5, 0.28}, {0.5, 0.72}},
      {{0.28, 0.25}, {0.5, 0.5}, {0.72, 0.75}},
      {{0.3, 0.28}, {0.7, 0.28}, {0.3, 0.72}, {0.7, 0.72}},
      {{0.28, 0.24}, {0.72, 0.24}, {0.5, 0.5}, {0.28, 0.76}, {0.72, 0.76}},
  };
  // The closest centres, in the four-dot row, are 0.4 * 62 = 24.8 apart, so dots 21 wide don't
  // touch.
  double r = count == 1 ? 19 : 10.5;
  for (int i = 0; i < count; ++i) {
    // The count picks the table row, so it must be 1 to 5.
    double px = x + kPlaces[count - 1][i][0] * w, py = y + kPlaces[count - 1][i][1] * h;
    Color outer = (i % 2 == 0) ? Hex(0x1D4E9E) : Hex(0xB3202A);
    cairo_arc(cr, px, py, r, 0, 2 * kPi);
    c.SetColor(outer);
    cairo_fill(cr);
    cairo_arc(cr, px, py, r * 0.62, 0, 2 * kPi);
    c.SetColor(Hex(0xFFFDF4));
    cairo_fill(cr);
    cairo_arc(cr, px, py, r * 0.34, 0, 2 * kPi);
    c.SetColor(outer);
    cairo_fill(cr);
  }
}

void BambooTile(Canvas& c, double x, double y, int count) {
  constexpr double w = kTileFaceWidth, h = kTileFaceHeight;
  TileBody(c, x, y, w, h, 8);
  cairo_t* cr = c.Cr();
  // Five sticks stand 10.3 apart, leaving about 3 pixels between their 7-pixel strokes.
  double spacing = w / (count + 1);
  for (int i = 0; i < count; ++i) {
    double px = x + spacing * (i + 1);
    cairo_move_to(cr, px, y + 14);
    cairo_line_to(cr, px, y + h - 14);
    c.Stroke(i == count / 2 ? Hex(0xB3202A) : Hex(0x1E7A3E), 7);
    for (double ny : {y + 30.0, y + h - 30.0}) {
      cairo_move_to(cr, px - 4.5, ny);
      cairo_line_to(cr, px + 4.5, ny);
      c.Stroke(Hex(0xFFFDF4), 1.6);
    }
  }
}

}  // namespace resgen
