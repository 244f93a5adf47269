// The cabin: a log cabin in four seasons, seen from three sides. The main
// view has the window with the weather (or, in summer, the ceiling fan),
// the fireplace and the table with the solitaire and Hearts games; the
// side view has the tall window onto the season's landscape and a small
// window with the weather; the after-game view is the games corner with
// shelves and a long table of games. Every game object stands on the hot
// spot the room tests clicks against, and the labels name them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/RoomTable.h"
#include "shell/SceneryTables.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SceneryDrawing.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen::scenery {

namespace {

// --- Cabin: the seasons -----------------------------------------------------------------

struct SeasonLook {
  const char* name;
  uint32_t sky, skyLow, ground, trees, wall, accent;
  bool snow;
};

constexpr SeasonLook kSeasons[kCabinSeasons] = {
    {"winter", 0x7E96B8, 0xC8D4E4, 0xEEF2F8, 0x4A6458, 0x7A4E2C, 0xB02A2A, true},
    {"spring", 0x6AA8E0, 0xCCE6F8, 0x6AB04A, 0x8ACC6A, 0x8A5A32, 0xE070A0, false},
    {"summer", 0x3A88E0, 0xA8D8F8, 0x4A9A32, 0x2E7A26, 0x8E5E34, 0xF0C020, false},
    {"fall", 0xC08E60, 0xF0CE98, 0xA08A3A, 0xD0642A, 0x7E4E2A, 0xD86A1A, false},
};

// The landscape outside, drawn into the box (the caller clips).
void Landscape(Canvas& c, const SeasonLook& s, Box b, uint32_t seed) {
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  c.FillLinear(0, b.y, 0, b.y + b.h, {{0, Hex(s.sky)}, {1, Hex(s.skyLow)}});
  double hill = b.y + b.h * 0.62;
  cairo_move_to(cr, b.x, hill);
  cairo_curve_to(cr, b.x + b.w * 0.3, hill - b.h * 0.12, b.x + b.w * 0.6, hill + b.h * 0.1,
                 b.x + b.w, hill - b.h * 0.05);
  cairo_line_to(cr, b.x + b.w, b.y + b.h);
  cairo_line_to(cr, b.x, b.y + b.h);
  cairo_close_path(cr);
  c.FillLinear(0, hill - 20, 0, b.y + b.h,
               {{0, Shade(Hex(s.ground), 0.1)}, {1, Shade(Hex(s.ground), -0.25)}});
  int trees = std::max(3, static_cast<int>(b.w / 34));
  for (int i = 0; i < trees; ++i) {
    uint32_t h = HashPoint(i, 11, seed);
    double tx = b.x + (i + 0.3 + Unit(h) * 0.4) * b.w / trees;
    double ty = hill - 4 + Unit(h >> 5) * 10, size = 14 + Unit(h >> 10) * 10;
    if (s.snow) {  // evergreens with snow on them
      cairo_move_to(cr, tx, ty - size * 2.2);
      cairo_line_to(cr, tx + size * 0.8, ty);
      cairo_line_to(cr, tx - size * 0.8, ty);
      cairo_close_path(cr);
      c.FillLinear(tx - size, 0, tx + size, 0, {{0, Hex(0x2E4A3A)}, {1, Hex(s.trees)}});
      cairo_move_to(cr, tx, ty - size * 2.2);
      cairo_line_to(cr, tx + size * 0.3, ty - size * 1.4);
      cairo_line_to(cr, tx - size * 0.3, ty - size * 1.4);
      cairo_close_path(cr);
      c.SetColor(Hex(0xFFFFFF, 0.9));
      cairo_fill(cr);
    } else {
      cairo_move_to(cr, tx, ty + 4);
      cairo_line_to(cr, tx, ty - size * 0.8);
      c.Stroke(Hex(0x4A2E18), 3);
      NewArc(cr, tx, ty - size * 1.2, size * 0.75, 0, 2 * kPi);
      c.FillRadial(tx - size * 0.3, ty - size * 1.5, 2, size,
                   {{0, Shade(Hex(s.trees), 0.3)}, {1, Shade(Hex(s.trees), -0.25)}});
    }
  }
}

// Clears the current path: the pictures under the scene show through.
void Cut(Canvas& c) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A window: a frame with four panes, open onto the room's own picture (the
// season's landscape) and the weather prop in front of it.
void CabinWindow(Canvas& c, Box b) {
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, b.x - 10, b.y - 10, b.w + 20, b.h + 24);
  c.FillLinear(0, b.y, 0, b.y + b.h, {{0, Hex(0x5A3A1E)}, {1, Hex(0x3A2410)}});
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  Cut(c);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_move_to(cr, b.x + b.w / 2, b.y);
  cairo_line_to(cr, b.x + b.w / 2, b.y + b.h);
  cairo_move_to(cr, b.x, b.y + b.h / 2);
  cairo_line_to(cr, b.x + b.w, b.y + b.h / 2);
  c.Stroke(Hex(0xE8DCC4), 5, true);
  c.Stroke(Hex(0x2A1A0C, 0.5), 1);
  // The sill.
  cairo_rectangle(cr, b.x - 14, b.y + b.h + 8, b.w + 28, 8);
  c.FillLinear(0, b.y + b.h + 8, 0, b.y + b.h + 16, {{0, Hex(0xB07A48)}, {1, Hex(0x6A4424)}});
}

// The log walls: horizontal logs from top to `floorY`, planks below.
void LogWalls(Canvas& c, const SeasonLook& s, double floorY, uint32_t seed) {
  cairo_t* cr = c.Cr();
  Color wall = Hex(s.wall);
  for (double y = 0; y < floorY; y += 30) {
    cairo_rectangle(cr, 0, y, kWidth, 30);
    c.FillLinear(
        0, y, 0, y + 30,
        {{0, Shade(wall, -0.35)}, {0.25, Shade(wall, 0.12)}, {0.7, wall}, {1, Shade(wall, -0.45)}});
    for (int k = 0; k < 4; ++k) {  // knots
      uint32_t h = HashPoint(static_cast<int>(y), k, seed);
      cairo_save(cr);
      cairo_translate(cr, Unit(h) * kWidth, y + 10 + Unit(h >> 8) * 10);
      cairo_scale(cr, 1, 0.45);
      NewArc(cr, 0, 0, 3 + Unit(h >> 16) * 4, 0, 2 * kPi);
      cairo_restore(cr);
      c.SetColor(Shade(wall, -0.5));
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, 0, floorY, kWidth, kHeight - floorY);
  c.FillLinear(0, floorY, 0, kHeight, {{0, Hex(0x6A4222)}, {1, Hex(0x3E2612)}});
  for (int i = -8; i < 16; ++i) {
    cairo_move_to(cr, 320 + i * 20, floorY);
    cairo_line_to(cr, 320 + i * 70, kHeight);
  }
  c.Stroke(Hex(0x1E1006, 0.5), 1.5);
  cairo_rectangle(cr, 0, floorY - 6, kWidth, 8);
  c.SetColor(Hex(0x3A2210));
  cairo_fill(cr);
}

// A wooden surface (table top or shelf) as a polygon.
void WoodPoly(Canvas& c, const std::vector<SceneryPoint>& pts, uint32_t top, uint32_t bottom) {
  cairo_t* cr = c.Cr();
  for (size_t i = 0; i < pts.size(); ++i)
    (i ? cairo_line_to : cairo_move_to)(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
  double y0 = pts[0].y, y1 = pts[0].y;
  for (const SceneryPoint& p : pts) y0 = std::min<double>(y0, p.y), y1 = std::max<double>(y1, p.y);
  c.FillLinear(0, y0, 0, y1, {{0, Hex(top)}, {1, Hex(bottom)}}, true);
  c.Stroke(Hex(0x2A160A), 1.5);
}

// The mat under a game: the hot spot's own shape in felt, slightly larger.
void GameMat(Canvas& c, int game, uint32_t colour) {
  cairo_t* cr = c.Cr();
  const SceneryQuad& q = kCabinHotSpotTable[kCabinFirstGameSpot + game];
  QuadPath(cr, q, 3);
  c.SetColor(Hex(0x000000, 0.25));
  cairo_fill(cr);
  QuadPath(cr, q, 1);
  c.FillLinear(0, Bounds(q).y, 0, Bounds(q).y + Bounds(q).h,
               {{0, Shade(Hex(colour), 0.15)}, {1, Shade(Hex(colour), -0.2)}}, true);
  c.Stroke(Shade(Hex(colour), -0.5), 1.2);
}

// A spread of cards across a game's hot spot.
void CardSpread(Canvas& c, int game, int count, Suit suit, bool backs, double width) {
  Box b = Bounds(kCabinHotSpotTable[kCabinFirstGameSpot + game]);
  for (int i = 0; i < count; ++i) {
    double t = count == 1 ? 0.5 : (i + 0.5) / count;
    double angle = (t - 0.5) * 0.5;
    Suit s = static_cast<Suit>((static_cast<int>(suit) + i) % 4);
    Card(c, b.x + b.w * t, b.y + b.h * 0.5, width, angle, s, backs && i % 2 == 0);
  }
}

// A boxed game standing on a shelf: the box with its name and suit.
void GameBox(Canvas& c, int game, uint32_t colour, Suit suit) {
  cairo_t* cr = c.Cr();
  Box b = Bounds(kCabinHotSpotTable[kCabinFirstGameSpot + game]);
  c.RoundedRectPath(b.x + 3, b.y + 4, b.w, b.h, 3);
  c.SetColor(Hex(0x000000, 0.35));
  cairo_fill(cr);
  c.RoundedRectPath(b.x, b.y, b.w, b.h, 3);
  c.FillLinear(b.x, 0, b.x + b.w, 0, {{0, Shade(Hex(colour), 0.2)}, {1, Shade(Hex(colour), -0.3)}},
               true);
  c.Stroke(Hex(0x1A1008), 1.2);
  c.RoundedRectPath(b.x + 4, b.y + 4, b.w - 8, b.h - 8, 2);
  c.Stroke(Hex(0xF2D890, 0.8), 1);
  NewArc(cr, b.x + b.w / 2, b.y + b.h * 0.42, std::min(b.w, b.h) * 0.26, 0, 2 * kPi);
  c.SetColor(Hex(0xFBF4E2));
  cairo_fill(cr);
  c.SetColor(IsRedSuit(suit) ? Hex(0xC81E24) : Hex(0x161616));
  SuitPath(cr, suit, b.x + b.w / 2, b.y + b.h * 0.42, std::min(b.w, b.h) * 0.3);
  cairo_fill(cr);
  TextStyle t{"DejaVu Sans",    std::clamp(b.w / 6.5, 8.0, 11.0), true, false, Hex(0xFBF4E2),
              TextAlign::Center};
  c.Text(t, b.x + b.w / 2, b.y + b.h * 0.72, GameName(game));
}

// The solitaire game on the main view's table: a row of cards and a stock.
void SolitaireOnTable(Canvas& c) {
  GameMat(c, 0, 0x2E7A44);
  const SceneryQuad& q = kCabinHotSpotTable[kCabinFirstGameSpot + 0];
  for (int i = 0; i < 5; ++i) {
    double t = (i + 0.5) / 5;
    double x = q.corners[0].x + (q.corners[2].x - q.corners[0].x) * t;
    double y = q.corners[1].y + (q.corners[3].y - q.corners[1].y) * (0.35 + 0.2 * t);
    Card(c, x, y, 12, -0.35, static_cast<Suit>(i % 4), i == 0);
  }
}

// Everything that stands in the main view: window, fireplace, table, door.
void CabinMainView(Canvas& c, const SeasonLook& s, int season, uint32_t seed) {
  cairo_t* cr = c.Cr();
  LogWalls(c, s, 420, seed);
  CabinWindow(c, {312, 34, 130, 104});
  // The fireplace (its fire is the winter prop).
  cairo_rectangle(cr, 26, 230, 150, 190);
  c.FillLinear(26, 0, 176, 0, {{0, Hex(0x8A8078)}, {0.5, Hex(0xA89E94)}, {1, Hex(0x6E645C)}});
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 5; ++col) {
      double x = 26 + col * 30 + (row % 2) * 15, y = 230 + row * 19;
      c.RoundedRectPath(std::min(x, 146.0), y + 1, 28, 17, 4);
      c.Stroke(Hex(0x4A423C, 0.6), 1);
    }
  cairo_move_to(cr, 50, 420);
  cairo_line_to(cr, 50, 300);
  cairo_curve_to(cr, 50, 268, 152, 268, 152, 300);
  cairo_line_to(cr, 152, 420);
  cairo_close_path(cr);
  c.FillRadial(101, 380, 4, 90,
               {{0, season == 0 ? Hex(0x6A2A0A) : Hex(0x2A1A12)}, {1, Hex(0x0E0806)}});
  for (int i = 0; i < 3; ++i) {  // logs
    c.RoundedRectPath(62 + i * 4, 396 - i * 9, 78 - i * 8, 10, 5);
    c.FillLinear(0, 396 - i * 9, 0, 406 - i * 9, {{0, Hex(0x7A4A26)}, {1, Hex(0x3A2210)}});
  }
  cairo_rectangle(cr, 16, 220, 170, 14);
  c.FillLinear(0, 220, 0, 234, {{0, Hex(0x9A6A3A)}, {1, Hex(0x5A3A1C)}});
  // A seasonal thing on the mantel.
  NewArc(cr, 100, 206, 13, 0, 2 * kPi);
  c.FillRadial(96, 202, 2, 14, {{0, Shade(Hex(s.accent), 0.4)}, {1, Shade(Hex(s.accent), -0.3)}});
  // The door on the right, the way back to the lobby.
  c.RoundedRectPath(556, 150, 78, 272, 6);
  c.FillLinear(556, 0, 634, 0, {{0, Hex(0x6A4222)}, {1, Hex(0x4A2C14)}}, true);
  c.Stroke(Hex(0x22140A), 2);
  for (int i = 0; i < 3; ++i) {
    c.RoundedRectPath(566, 166 + i * 84, 58, 70, 4);
    c.Stroke(Hex(0x2A180A, 0.8), 1.5);
  }
  NewArc(cr, 570, 300, 5, 0, 2 * kPi);
  c.FillRadial(568, 298, 1, 5, {{0, Hex(0xFFE6A0)}, {1, Hex(0x9A6E22)}});
  // The table with the two games.
  WoodPoly(c, {{300, 338}, {548, 332}, {574, 420}, {288, 428}}, 0xA8723E, 0x6A4222);
  cairo_rectangle(cr, 296, 428, 12, 52);
  cairo_rectangle(cr, 556, 420, 12, 60);
  c.SetColor(Hex(0x4A2C14));
  cairo_fill(cr);
  SolitaireOnTable(c);
  GameMat(c, 2, 0x8A2A3A);
  CardSpread(c, 2, 4, Suit::Hearts, false, 13);
}

// The side view: the tall window, a small weather window, a bench.
void CabinSideView(Canvas& c, const SeasonLook& s, uint32_t seed) {
  cairo_t* cr = c.Cr();
  LogWalls(c, s, 430, seed + 7);
  // The tall window is drawn as the hot spot's quadrilateral.
  const SceneryQuad& w = kCabinHotSpotTable[kCabinWindow];
  QuadPath(cr, w, 12);
  c.FillLinear(0, 150, 0, 410, {{0, Hex(0x5A3A1E)}, {1, Hex(0x3A2410)}});
  QuadPath(cr, w);
  Cut(c);
  QuadPath(cr, w);
  double mx = (w.corners[0].x + w.corners[1].x) / 2.0,
         my0 = (w.corners[0].y + w.corners[1].y) / 2.0;
  double mx2 = (w.corners[2].x + w.corners[3].x) / 2.0,
         my1 = (w.corners[2].y + w.corners[3].y) / 2.0;
  cairo_move_to(cr, mx, my0);
  cairo_line_to(cr, mx2, my1);
  c.Stroke(Hex(0xE8DCC4), 6, true);
  c.Stroke(Hex(0x2A1A0C, 0.5), 1);
  // The frame of the small window the weather prop fills.
  cairo_rectangle(cr, kCabinPropSide.x - 8, kCabinPropSide.y - 8, 166, 136);
  c.FillLinear(0, kCabinPropSide.y, 0, kCabinPropSide.y + 130,
               {{0, Hex(0x5A3A1E)}, {1, Hex(0x3A2410)}});
  cairo_rectangle(cr, kCabinPropSide.x, kCabinPropSide.y, 150, 120);
  Cut(c);
  cairo_rectangle(cr, kCabinPropSide.x, kCabinPropSide.y, 150, 120);
  cairo_move_to(cr, kCabinPropSide.x + 75, kCabinPropSide.y);
  cairo_line_to(cr, kCabinPropSide.x + 75, kCabinPropSide.y + 120);
  c.Stroke(Hex(0xE8DCC4), 5);
  // A bench and a rug.
  WoodPoly(c, {{300, 330}, {520, 330}, {530, 350}, {292, 350}}, 0xA8723E, 0x6A4222);
  cairo_rectangle(cr, 304, 350, 10, 70);
  cairo_rectangle(cr, 508, 350, 10, 70);
  c.SetColor(Hex(0x4A2C14));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 400, 452);
  cairo_scale(cr, 1, 0.22);
  NewArc(cr, 0, 0, 190, 0, 2 * kPi);
  cairo_restore(cr);
  c.FillRadial(
      400, 452, 10, 190,
      {{0, Shade(Hex(s.accent), 0.2)}, {0.6, Hex(s.accent)}, {1, Shade(Hex(s.accent), -0.4)}});
}

// The games corner: a window onto the season, four boxed games on the
// shelf, a fishbowl and the memory tiles on the cabinet, the card games on
// the long table.
void CabinAfterGameView(Canvas& c, const SeasonLook& s, uint32_t seed) {
  cairo_t* cr = c.Cr();
  LogWalls(c, s, 440, seed + 13);
  CabinWindow(c, {250, 40, 140, 96});
  // Shelf, cabinet, table.
  WoodPoly(c, {{150, 258}, {500, 258}, {506, 270}, {144, 270}}, 0xB07A48, 0x6A4424);
  WoodPoly(c, {{160, 310}, {330, 310}, {330, 362}, {160, 362}}, 0x8A5A32, 0x5A3A1C);
  WoodPoly(c, {{92, 376}, {552, 370}, {560, 446}, {86, 452}}, 0xA8723E, 0x6A4222);
  cairo_rectangle(cr, 96, 452, 12, 28);
  cairo_rectangle(cr, 540, 446, 12, 34);
  c.SetColor(Hex(0x4A2C14));
  cairo_fill(cr);
  GameBox(c, 3, 0x22304A, Suit::Spades);
  GameBox(c, 5, 0x2E5A3A, Suit::Diamonds);
  GameBox(c, 10, 0x4A2A5A, Suit::Clubs);
  GameBox(c, 9, 0x1E5A5A, Suit::Hearts);
  // Go Fish: a round bowl with two fish.
  Box fish = Bounds(kCabinHotSpotTable[kCabinFirstGameSpot + 13]);
  double fx = fish.x + fish.w / 2, fy = fish.y + fish.h * 0.5, fr = fish.w * 0.48;
  NewArc(cr, fx, fy, fr, 0, 2 * kPi);
  c.FillRadial(fx - 10, fy - 12, 4, fr, {{0, Hex(0xD8F0FF, 0.85)}, {1, Hex(0x5A9AD0, 0.85)}}, true);
  c.Stroke(Hex(0xFFFFFF, 0.8), 1.5);
  for (int i = 0; i < 2; ++i) {
    double x = fx - 10 + i * 18, y = fy + 4 - i * 14;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    NewArc(cr, 0, 0, 9, 0, 2 * kPi);
    cairo_restore(cr);
    c.SetColor(Hex(0xF08A20));
    cairo_fill(cr);
    cairo_move_to(cr, x + 8, y);
    cairo_line_to(cr, x + 15, y - 5);
    cairo_line_to(cr, x + 15, y + 5);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Memory Match: a grid of tiles.
  Box mem = Bounds(kCabinHotSpotTable[kCabinFirstGameSpot + 12]);
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) {
      c.RoundedRectPath(mem.x + 2 + k * 10, mem.y + 2 + r * 12, 8, 10, 1.5);
      c.FillLinear(0, mem.y, 0, mem.y + mem.h,
                   {{0, (r + k) % 3 ? Hex(0x3A6AC0) : Hex(0xFBF4E2)}, {1, Hex(0x1A3A80)}}, true);
      c.Stroke(Hex(0x0E1A40), 0.8);
    }
  // Cribbage: a peg board with two rows of holes and pegs.
  const SceneryQuad& crib = kCabinHotSpotTable[kCabinFirstGameSpot + 1];
  QuadPath(cr, crib);
  c.FillLinear(0, 376, 0, 427, {{0, Hex(0xD0A060)}, {1, Hex(0x8A5A2A)}}, true);
  c.Stroke(Hex(0x3A2410), 1.2);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 12; ++k) {
      double t = (k + 0.5) / 12, v = 0.3 + row * 0.2;
      double x = crib.corners[0].x + (crib.corners[1].x - crib.corners[0].x) * t;
      double top = crib.corners[0].y + (crib.corners[1].y - crib.corners[0].y) * t;
      double bot = crib.corners[3].y + (crib.corners[2].y - crib.corners[3].y) * t;
      NewArc(cr, x, top + (bot - top) * v, k == 3 + row * 3 ? 2.2 : 1.1, 0, 2 * kPi);
      c.SetColor(k == 3 + row * 3 ? Hex(row ? 0x2A6AD0 : 0xD02A2A) : Hex(0x3A2410));
      cairo_fill(cr);
    }
  GameMat(c, 6, 0x2E5A7A);
  CardSpread(c, 6, 3, Suit::Clubs, false, 9);
  GameMat(c, 11, 0x6A4A1E);
  CardSpread(c, 11, 4, Suit::Diamonds, false, 11);
  GameMat(c, 4, 0x5A2A6A);
  CardSpread(c, 4, 2, Suit::Spades, true, 14);
  GameMat(c, 8, 0x7A2A22);
  CardSpread(c, 8, 2, Suit::Hearts, true, 13);
  GameMat(c, 7, 0x2A6A3A);
  CardSpread(c, 7, 4, Suit::Hearts, false, 12);
}

Image DrawCabinScene(int season, int view) {
  const SeasonLook& s = kSeasons[season];
  uint32_t seed = 3024u + static_cast<uint32_t>(season * 3 + view);
  Canvas c(kWidth, kHeight);
  if (view == 0) CabinMainView(c, s, season, seed);
  if (view == 1) CabinSideView(c, s, seed);
  if (view == 2) CabinAfterGameView(c, s, seed);
  return DitheredPicture(c, seed);
}

// The room's own picture under the scene: the season's landscape, seen
// through the windows, with a few clouds in the sky.
Image DrawCabinBackground(int season) {
  const SeasonLook& s = kSeasons[season];
  uint32_t seed = 4026u + static_cast<uint32_t>(season);
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  Landscape(c, s, {0, 0, kWidth, kHeight}, seed);
  for (int i = 0; i < 6; ++i) {
    uint32_t h = HashPoint(i, 3, seed);
    double x = Unit(h) * kWidth, y = 40 + Unit(h >> 8) * 110;
    for (int k = 0; k < 4; ++k) {
      NewArc(cr, x + k * 14 - 20, y + (k % 2) * -6, 12 + (k % 2) * 5, 0, 2 * kPi);
      c.SetColor(s.snow ? Hex(0xE4E8F0, 0.8) : Hex(0xFFFFFF, 0.8));
      cairo_fill(cr);
    }
  }
  return DitheredPicture(c, seed);
}

// Summer's main prop: birds crossing the window, in eight steps.
Sprite DrawBirds() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kWeatherCels; ++i) {
    Canvas c(130, 104);
    cairo_t* cr = c.Cr();
    for (int b = 0; b < 3; ++b) {
      double x = std::fmod(10 + b * 43 + i * 16, 130.0), y = 24 + b * 18 + (i % 2) * 3;
      double flap = (i + b) % 2 ? 5 : -2;
      cairo_move_to(cr, x - 8, y + flap * 0.4);
      cairo_curve_to(cr, x - 5, y - flap, x - 2, y - flap, x, y + 2);
      cairo_curve_to(cr, x + 2, y - flap, x + 5, y - flap, x + 8, y + flap * 0.4);
      c.Stroke(Hex(0x2A2A30), 1.8);
    }
    cels.push_back(OffsetCel(c.ToImage(), 312 - kCabinPropMainSummer.x, 34));
  }
  return OneLoop(std::move(cels));
}

// --- Cabin: the props -------------------------------------------------------------------

// The weather in a window of w x h: snow, rain, or falling leaves, moving
// down by one step per cel. Transparent where there is no weather.
Image Weather(int season, int cel, int w, int h, uint32_t seed) {
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  const SeasonLook& s = kSeasons[season];
  for (int i = 0; i < 40; ++i) {
    uint32_t hh = HashPoint(i, season, seed);
    double x = Unit(hh) * w, y0 = Unit(hh >> 8) * h;
    double y = std::fmod(y0 + cel * h / static_cast<double>(kWeatherCels), h);
    if (season == 0) {
      NewArc(cr, x + std::sin((y + i) * 0.08) * 3, y, 1.2 + Unit(hh >> 16) * 1.4, 0, 2 * kPi);
      c.SetColor(Hex(0xFFFFFF, 0.95));
      cairo_fill(cr);
    } else if (season == 1) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - 2, y + 7);
      c.Stroke(Hex(0xDCEBFF, 0.75), 1.2);
    } else {
      cairo_save(cr);
      cairo_translate(cr, x + std::sin((y + i * 7) * 0.06) * 6, y);
      cairo_rotate(cr, y * 0.1 + i);
      cairo_scale(cr, 1, 0.5);
      NewArc(cr, 0, 0, 3.5, 0, 2 * kPi);
      cairo_restore(cr);
      c.SetColor(Shade(Hex(s.accent), (i % 3 - 1) * 0.2));
      cairo_fill(cr);
    }
  }
  return c.ToImage();
}

// The weather of the main view's window, offsets from the prop's place.
Sprite DrawMainWeather(int season) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kWeatherCels; ++i)
    cels.push_back(OffsetCel(Weather(season, i, 130, 104, 302), 312 - kCabinPropMain.x, 34));
  return OneLoop(std::move(cels));
}

// The small window of the side view; in summer a butterfly sits still.
Sprite DrawSideWeather(int season) {
  std::vector<SpriteCel> cels;
  if (season == 2) {
    Canvas c(40, 30);
    cairo_t* cr = c.Cr();
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, 20 + side * 7, 14);
      cairo_scale(cr, 1, 1.3);
      NewArc(cr, 0, 0, 7, 0, 2 * kPi);
      cairo_restore(cr);
      c.FillRadial(20 + side * 7, 14, 1, 9, {{0, Hex(0xFFE060)}, {1, Hex(0xE06A10)}});
    }
    cairo_move_to(cr, 20, 6);
    cairo_line_to(cr, 20, 24);
    c.Stroke(Hex(0x2A1A0A), 2);
    cels.push_back(OffsetCel(c.ToImage(), 90, 70));
    return OneLoop(std::move(cels));
  }
  for (int i = 0; i < kWeatherCels; ++i)
    cels.push_back(OffsetCel(Weather(season, i, 150, 120, 310), 0, 0));
  return OneLoop(std::move(cels));
}

// The fire in the fireplace: six flickers.
Sprite DrawFire() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 6; ++i) {
    Canvas c(90, 80);
    cairo_t* cr = c.Cr();
    for (int f = 0; f < 7; ++f) {
      uint32_t h = HashPoint(f, i, 3004);
      double x = 12 + f * 11 + Unit(h) * 4, hgt = 34 + Unit(h >> 8) * 36;
      cairo_move_to(cr, x - 9, 80);
      cairo_curve_to(cr, x - 10, 80 - hgt * 0.5, x + (Unit(h >> 4) - 0.5) * 14, 80 - hgt * 0.8,
                     x + (Unit(h >> 12) - 0.5) * 10, 80 - hgt);
      cairo_curve_to(cr, x + 4, 80 - hgt * 0.6, x + 10, 80 - hgt * 0.4, x + 9, 80);
      cairo_close_path(cr);
      c.FillLinear(0, 80 - hgt, 0, 80,
                   {{0, Hex(0xFFE070, 0.2)}, {0.4, Hex(0xFFA020, 0.9)}, {1, Hex(0xD03A0A)}});
    }
    cels.push_back(
        OffsetCel(c.ToImage(), 101 - kCabinSecondProp.x - 45, 396 - kCabinSecondProp.y - 72));
  }
  return OneLoop(std::move(cels));
}

// A cabin label (a name tag above a game object: cel n names game n): the game's name, and under
// it, for a game not built yet, the note that it opens in a coming version.
Image Tag(const std::string& text, bool coming, double* w, double* h) {
  TextStyle t{"DejaVu Sans", 14, true, false, Hex(0x3A2410), TextAlign::Center};
  TextStyle note{"DejaVu Sans", 11, false, true, Hex(0x6A4424), TextAlign::Center};
  double tw = 0, th = 0, nw = 0, nh = 0;
  {
    Canvas probe(4, 4);
    probe.MeasureText(t, text, &tw, &th);
    if (coming) probe.MeasureText(note, kComingNote, &nw, &nh);
  }
  int cw = static_cast<int>(std::max(tw, nw)) + 24;
  int ch = static_cast<int>(th + (coming ? nh + 3 : 0)) + 12;
  Canvas c(cw + 4, ch + 4);
  c.RoundedRectPath(3, 3, cw, ch, 6);
  c.SetColor(Hex(0x000000, 0.35));
  cairo_fill(c.Cr());
  c.RoundedFrame(0, 0, cw, ch, 6, Hex(0xFFF4D0), Hex(0xE8C880), Hex(0x6A4424), 1.5);
  c.Text(t, cw / 2.0, 6, text);
  if (coming) c.Text(note, cw / 2.0, 6 + th + 3, kComingNote);
  *w = cw, *h = ch;
  return c.ToImage();
}

// Loop 0 names the games; loop kSceneryComingLoop adds the coming note.
Sprite DrawCabinLabels() {
  Sprite sprite;
  for (bool coming : {false, true}) {
    std::vector<SpriteCel> cels;
    for (int game = 0; game < kCabinGames; ++game) {
      Box b = Bounds(kCabinHotSpotTable[kCabinFirstGameSpot + game]);
      double w = 0, h = 0;
      Image tag = Tag(GameName(game), coming, &w, &h);
      int x = std::clamp(static_cast<int>(b.x + b.w / 2 - w / 2), 104, 536 - static_cast<int>(w));
      int y = static_cast<int>(b.y - h - 8);
      if (y < 4) y = static_cast<int>(b.y + b.h + 8);
      cels.push_back(OffsetCel(std::move(tag), x, y));
    }
    sprite.loops.push_back(std::move(cels));
  }
  static_assert(kSceneryComingLoop == 1);
  return sprite;
}

}  // namespace

void DrawCabinSprites(std::vector<Pending>& out) {
  const char* kinds[3] = {"main view", "side view", "games corner"};
  for (int season = 0; season < kCabinSeasons; ++season) {
    const CabinSeasonRow& row = kCabinSeasonTable[season];
    const int32_t views[3] = {row.mainView, row.sideView, row.afterGameView};
    std::string name = std::string("cabin ") + kSeasons[season].name;
    for (int view = 0; view < 3; ++view)
      Draw(out, views[view], name + " " + kinds[view],
           [season, view] { return SingleOf(DrawCabinScene(season, view)); });
    Draw(out, row.background, name + " landscape",
         [season] { return SingleOf(DrawCabinBackground(season)); });
    Draw(out, row.propMainView, name + " main prop",
         [season] { return season == kSummerSeason ? DrawBirds() : DrawMainWeather(season); });
    Draw(out, row.propSideView, name + " side prop", [season] { return DrawSideWeather(season); });
  }
  Draw(out, kCabinSeasonTable[0].secondPropView, "cabin fire", DrawFire);
  Draw(out, kCabinLabelView, "cabin game labels", DrawCabinLabels);
}

}  // namespace resgen::scenery
