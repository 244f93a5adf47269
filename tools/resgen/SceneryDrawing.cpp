/*
 * Small helpers for the scenery pictures: cairo paths, the bounds of a hot spot, a hash turned
 * into a fraction, and a miniature playing card. NewArc and QuadPath only add to the current path
 * and leave filling or stroking to the caller, while Card paints at once and restores the cairo
 * state it changed.
 */
#include "tools/resgen/SceneryDrawing.h"

#include <algorithm>
#include <cmath>

#include "shell/RoomTable.h"
#include "tools/resgen/ImageEffects.h"

namespace resgen::scenery {

// An arc that starts a path of its own (text and earlier shapes leave a
// current point that a plain arc would join with a line).
void NewArc(cairo_t* cr, double x, double y, double r, double a0, double a1) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, a0, a1);
}

// The divisor is 0xFFFFFF, so both ends are reached: an index made as Unit(h) * n can come out as
// n itself.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

Sprite OneLoop(std::vector<SpriteCel> cels) {
  Sprite sprite;
  sprite.loops.push_back(std::move(cels));
  return sprite;
}

// There is no range check: game has to be a valid index into kRoomTable.
const char* GameName(int game) { return kRoomTable[game].name; }

void QuadPath(cairo_t* cr, const SceneryQuad& q, double grow) {
  double cx = 0, cy = 0;
  for (const SceneryPoint& p : q.corners) cx += p.x / 4.0, cy += p.y / 4.0;
  for (int i = 0; i < 4; ++i) {
    double x = q.corners[i].x, y = q.corners[i].y;
    // Each corner moves away from the centre along its own diagonal: one at (30, 40) from the
    // centre has length 50, and a grow of 5 moves it by (3, 4). The minimum of 1 avoids dividing
    // by zero when a corner lies on the centre.
    double dx = x - cx, dy = y - cy, len = std::max(1.0, std::hypot(dx, dy));
    x += dx / len * grow, y += dy / len * grow;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

Box Bounds(const SceneryQuad& q) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const SceneryPoint& p : q.corners) {
    x0 = std::min<double>(x0, p.x), y0 = std::min<double>(y0, p.y);
    x1 = std::max<double>(x1, p.x), y1 = std::max<double>(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A small playing card centred at (cx, cy), turned by `angle`.
void Card(Canvas& c, double cx, double cy, double w, double angle, Suit suit, bool back) {
  const double h = w * 1.4;
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  // Moving the origin before rotating makes the card turn about its own centre; the shadow's
  // offset turns with it.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  c.RoundedRectPath(-w / 2 + 1, -h / 2 + 1.5, w, h, w * 0.12);
  c.SetColor(Hex(0x000000, 0.3));
  cairo_fill(cr);
  c.RoundedRectPath(-w / 2, -h / 2, w, h, w * 0.12);
  if (back) {
    c.FillLinear(-w / 2, -h / 2, w / 2, h / 2, {{0, Hex(0xB8323A)}, {1, Hex(0x7A1A22)}}, true);
    c.Stroke(Hex(0xF4F0E6), std::max(1.0, w * 0.08));
  } else {
    c.FillLinear(0, -h / 2, 0, h / 2, {{0, Hex(0xFFFFFF)}, {1, Hex(0xECE6DA)}}, true);
    c.Stroke(Hex(0x5A5A5A), 0.8);
    c.SetColor(IsRedSuit(suit) ? Hex(0xC81E24) : Hex(0x161616));
    SuitPath(cr, suit, 0, 0, w * 0.55);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace resgen::scenery
