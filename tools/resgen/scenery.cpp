// Pictures of the two scenery lobbies.
//
// The cabin: a log cabin in four seasons, seen from three sides. The main
// view has the window with the weather (or, in summer, the ceiling fan),
// the fireplace and the table with the solitaire and Hearts games; the
// side view has the tall window onto the season's landscape and a small
// window with the weather; the after-game view is the games corner with
// shelves and a long table of games. Every game object stands on the hot
// spot the room tests clicks against, and the labels name them.
//
// The space station: the bridge with its console of game keys, the preview
// screen, the big go key and the window onto space (with the astronaut
// drifting past), the door to the main lobby, and the observation deck.
// Props and labels carry their place on the screen as cel offsets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "shell/RoomTable.h"
#include "shell/SceneryTables.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

constexpr int kSummerSeason = 2;
constexpr int kWeatherCels = 8;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

// An arc that starts a path of its own (text and earlier shapes leave a
// current point that a plain arc would join with a line).
void NewArc(cairo_t* cr, double x, double y, double r, double a0, double a1) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, a0, a1);
}

double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

Sprite OneLoop(std::vector<SpriteCel> cels) {
  Sprite sprite;
  sprite.loops.push_back(std::move(cels));
  return sprite;
}

const char* GameName(int game) { return kRoomTable[game].name; }

void QuadPath(cairo_t* cr, const SceneryQuad& q, double grow = 0) {
  double cx = 0, cy = 0;
  for (const SceneryPoint& p : q.corners) cx += p.x / 4.0, cy += p.y / 4.0;
  for (int i = 0; i < 4; ++i) {
    double x = q.corners[i].x, y = q.corners[i].y;
    double dx = x - cx, dy = y - cy, len = std::max(1.0, std::hypot(dx, dy));
    x += dx / len * grow, y += dy / len * grow;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

struct Box {
  double x, y, w, h;
};

Box Bounds(const SceneryQuad& q) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const SceneryPoint& p : q.corners) {
    x0 = std::min<double>(x0, p.x), y0 = std::min<double>(y0, p.y);
    x1 = std::max<double>(x1, p.x), y1 = std::max<double>(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A small playing card centred at (cx, cy), turned by `angle`.
void Card(Canvas& c, double cx, double cy, double w, double angle, Suit suit, bool back = false) {
  const double h = w * 1.4;
  cairo_t* cr = c.Cr();
  cairo_save(cr);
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

// A name tag above a game object: cel n names game n.
constexpr const char* kComingNote = "Opens in a coming version";

// A cabin label: the game's name, and under it, for a game not built yet,
// the note that it opens in a coming version.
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

// --- The space station ------------------------------------------------------------------

constexpr double kWinX = 96, kWinY = 8, kWinW = 448, kWinH = 76;
// The wall around the window that the frame view draws over the astronaut.
constexpr int kFrameH = 90;

void Stars(Canvas& c, Box b, int count, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < count; ++i) {
    uint32_t h = HashPoint(i, 77, seed);
    NewArc(cr, b.x + Unit(h) * b.w, b.y + Unit(h >> 8) * b.h, 0.5 + Unit(h >> 16) * 1.2, 0,
           2 * kPi);
    c.SetColor(Hex(0xFFFFFF, 0.4 + 0.6 * Unit(h >> 4)));
    cairo_fill(cr);
  }
}

// Brushed steel walls with panel seams.
void StationWalls(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(0x3A4658)}, {0.6, Hex(0x242C3A)}, {1, Hex(0x141820)}});
  for (int i = 0; i < 9; ++i) {
    double x = i * 80.0;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kHeight);
  }
  c.Stroke(Hex(0x0A0E14, 0.6), 1.5);
  for (int i = 0; i < 40; ++i) {
    uint32_t h = HashPoint(i, 5, seed);
    NewArc(cr, 6 + (h % 8) * 80 + (i % 2) * 68, 20 + Unit(h >> 8) * 440, 1.6, 0, 2 * kPi);
    c.SetColor(Hex(0x8A96A8, 0.6));
    cairo_fill(cr);
  }
}

Image DrawBridge() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4027);
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  c.SetColor(Hex(0x04060E));
  cairo_fill(cr);
  Stars(c, {kWinX, kWinY, kWinW, kWinH}, 120, 4027);
  // The preview screen's bezel.
  c.RoundedRectPath(186, 92, 268, 232, 12);
  c.FillLinear(0, 92, 0, 324, {{0, Hex(0x6A7486)}, {1, Hex(0x2A3240)}}, true);
  c.Stroke(Hex(0x0A0E14), 2);
  c.RoundedRectPath(198, 104, 244, 208, 6);
  c.FillRadial(320, 208, 10, 170, {{0, Hex(0x0E2A2E)}, {1, Hex(0x040A0E)}});
  // Side panels for the ambient screens and lights.
  for (int side = 0; side < 2; ++side) {
    double x = side ? 470 : 30;
    c.RoundedRectPath(x, 140, 140, 170, 8);
    c.FillLinear(0, 140, 0, 310, {{0, Hex(0x4A5466)}, {1, Hex(0x222A36)}}, true);
    c.Stroke(Hex(0x0A0E14), 1.5);
    c.RoundedRectPath(x + 14, 154, 112, 70, 4);
    c.SetColor(Hex(0x061014));
    cairo_fill(cr);
  }
  // The console: a curved desk with the keys' sockets and the go key's well.
  cairo_move_to(cr, 60, 480);
  cairo_curve_to(cr, 100, 360, 200, 320, 320, 320);
  cairo_curve_to(cr, 440, 320, 540, 360, 580, 480);
  cairo_close_path(cr);
  c.FillLinear(0, 320, 0, 480, {{0, Hex(0x5A6476)}, {0.3, Hex(0x3A4454)}, {1, Hex(0x1A202A)}},
               true);
  c.Stroke(Hex(0x9AA6BA, 0.8), 2);
  for (int i = 0; i < kSpaceButtons; ++i) {
    const SpaceButtonEntry& e = kSpaceButtonTable[i];
    bool upper = i < kSpaceUpperButtons;
    int w = upper ? kSpaceUpperKeyW : kSpaceLowerKeyW,
        h = upper ? kSpaceUpperKeyH : kSpaceLowerKeyH;
    c.RoundedRectPath(e.x - 2, e.y - 2, w + 4, h + 5, 4);
    c.SetColor(Hex(0x0A0E14, 0.8));
    cairo_fill(cr);
  }
  c.RoundedRectPath(kSpaceGoToAt.x - 4, kSpaceGoToAt.y - 4, 86, 50, 10);
  c.SetColor(Hex(0x0A0E14, 0.8));
  cairo_fill(cr);
  return DitheredPicture(c, 4027);
}

Image DrawDoorScene() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4030);
  // The corridor behind the door, lit warmly: the way to the lobby.
  cairo_rectangle(cr, 124, 2, 392, 420);
  c.FillRadial(320, 220, 20, 260, {{0, Hex(0xFFE6B0)}, {0.5, Hex(0xC89A5A)}, {1, Hex(0x4A3420)}});
  TextStyle t{"DejaVu Sans", 26, true, false, Hex(0x4A2A10, 0.7), TextAlign::Center};
  c.Text(t, 320, 200, "Main Lobby");
  c.RoundedRectPath(118, 0, 404, 428, 6);
  c.Stroke(Hex(0x9AA6BA), 6);
  cairo_rectangle(cr, 0, 428, kWidth, 52);
  c.FillLinear(0, 428, 0, 480, {{0, Hex(0x4A5466)}, {1, Hex(0x1A202A)}});
  return DitheredPicture(c, 4030);
}

// The observation deck: a wide window onto a planet.
Image DrawDeck() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4031);
  cairo_rectangle(cr, 40, 40, 560, 330);
  c.SetColor(Hex(0x02040A));
  cairo_fill(cr);
  Stars(c, {40, 40, 560, 330}, 220, 4031);
  cairo_save(cr);
  cairo_rectangle(cr, 40, 40, 560, 330);
  cairo_clip(cr);
  NewArc(cr, 360, 470, 300, 0, 2 * kPi);
  c.FillRadial(
      300, 300, 40, 320,
      {{0, Hex(0x6AB0F0)}, {0.55, Hex(0x2A6AB0)}, {0.9, Hex(0x123A70)}, {1, Hex(0x8AC8FF)}});
  cairo_restore(cr);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, 40 + i * 140, 40);
    cairo_line_to(cr, 40 + i * 140, 370);
  }
  cairo_rectangle(cr, 40, 40, 560, 330);
  c.Stroke(Hex(0x8A96A8), 8);
  cairo_rectangle(cr, 0, 390, kWidth, 90);
  c.FillLinear(0, 390, 0, 480, {{0, Hex(0x4A5466)}, {1, Hex(0x1A202A)}});
  return DitheredPicture(c, 4031);
}

// A console key in its four states.
Sprite DrawKeys(int w, int h, uint32_t colour) {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    Canvas c(w, h + 2);
    int dy = state == 1 ? 2 : 0;
    Color face = Hex(colour);
    if (state == 2) face = Hex(0x4A505A);
    if (state == 3) face = Shade(face, 0.35);
    c.RoundedRectPath(0, dy, w, h, 4);
    c.FillLinear(0, dy, 0, dy + h, {{0, Shade(face, 0.3)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x0A0E14), 1);
    c.RoundedRectPath(3, dy + 2, w - 6, h / 2.0 - 2, 3);
    c.SetColor(Hex(0xFFFFFF, state == 2 ? 0.1 : 0.3));
    cairo_fill(c.Cr());
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawGoKey() {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    Canvas c(78, 44);
    int dy = state == 1 ? 2 : 0;
    Color face = state == 3 ? Hex(0x5AE06A) : Hex(0x2AB040);
    if (state == 2) face = Hex(0x4A505A);
    c.RoundedRectPath(0, dy, 78, 40, 9);
    c.FillLinear(0, dy, 0, dy + 40, {{0, Shade(face, 0.35)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x0A1A0E), 1.5);
    TextStyle t{"DejaVu Sans", 18, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(t, 39, dy + 8, "GO");
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawDoorKey() {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    Canvas c(92, 36);
    int dy = state == 1 ? 2 : 0;
    Color face = state == 3 ? Hex(0xF06A5A) : Hex(0xC0302A);
    if (state == 2) face = Hex(0x4A505A);
    c.RoundedRectPath(0, dy, 92, 32, 6);
    c.FillLinear(0, dy, 0, dy + 32, {{0, Shade(face, 0.3)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x1A0A08), 1.5);
    TextStyle t{"DejaVu Sans", 15, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(t, 46, dy + 6, "OPEN");
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The sliding door: two halves opening in eight steps.
Sprite DrawDoor() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 8; ++i) {
    Canvas c(392, 426);
    cairo_t* cr = c.Cr();
    double open = i * 196.0 / 7;
    for (int side = 0; side < 2; ++side) {
      double x = side ? 196 + open : -open;
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, 392, 426);
      cairo_clip(cr);
      cairo_rectangle(cr, x, 0, 196, 426);
      c.FillLinear(x, 0, x + 196, 0, {{0, Hex(0x8A96A8)}, {0.5, Hex(0x5A6476)}, {1, Hex(0x3A4454)}},
                   true);
      c.Stroke(Hex(0x1A202A), 2);
      for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, x + 20, 330 + k * 14);
        cairo_line_to(cr, x + 176, 330 + k * 14);
      }
      c.Stroke(Hex(0xE0B020, 0.8), 5);
      cairo_restore(cr);
    }
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The view out of the bridge's window: seven variations of planets.
Sprite DrawOutside() {
  std::vector<SpriteCel> cels;
  const uint32_t colours[kSpaceOutsideCels] = {0xD07A3A, 0x5A9AE0, 0xB0B0B0, 0xE0C080,
                                               0x7A5AC0, 0x3AB08A, 0xC04A4A};
  for (int i = 0; i < kSpaceOutsideCels; ++i) {
    Canvas c(static_cast<int>(kWinW), static_cast<int>(kWinH) + 8);
    cairo_t* cr = c.Cr();
    uint32_t h = HashPoint(i, 18, 5018);
    double px = 60 + Unit(h) * 320, py = 24 + Unit(h >> 8) * 36, r = 12 + Unit(h >> 16) * 18;
    NewArc(cr, px, py, r, 0, 2 * kPi);
    c.FillRadial(px - r * 0.4, py - r * 0.4, 1, r * 1.3,
                 {{0, Shade(Hex(colours[i]), 0.4)},
                  {0.7, Hex(colours[i])},
                  {1, Shade(Hex(colours[i]), -0.6)}});
    if (i % 2 == 0) {
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, 1, 0.25);
      NewArc(cr, 0, 0, r * 1.7, 0, 2 * kPi);
      cairo_restore(cr);
      c.Stroke(Hex(0xF0E0C0, 0.6), 2);
    }
    cels.push_back(OffsetCel(c.ToImage(), 0, static_cast<int>(kWinY)));
  }
  return OneLoop(std::move(cels));
}

// The wall and struts around the window, over the astronaut.
Image DrawWindowFrame() {
  Canvas c(kWidth, kFrameH);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kFrameH);
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(0x3A4658)}, {0.6, Hex(0x242C3A)}, {1, Hex(0x141820)}});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, kWinX + i * kWinW / 4, kWinY);
    cairo_line_to(cr, kWinX + i * kWinW / 4, kWinY + kWinH);
  }
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  c.Stroke(Hex(0x8A96A8), 6);
  return c.ToImage();
}

Sprite DrawAstronaut() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kSpaceAstronautCels; ++i) {
    Canvas c(40, 44);
    cairo_t* cr = c.Cr();
    cairo_translate(cr, 20, 22);
    cairo_rotate(cr, (i - 2) * 0.35);
    c.RoundedRectPath(-8, -4, 16, 18, 5);
    c.FillLinear(-8, 0, 8, 0, {{0, Hex(0xFFFFFF)}, {1, Hex(0xB8C0CC)}});
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, s * 7, 0);
      cairo_line_to(cr, s * 15, -6 + i * 2);
      cairo_move_to(cr, s * 4, 13);
      cairo_line_to(cr, s * 7, 20);
    }
    c.Stroke(Hex(0xE8ECF2), 5);
    NewArc(cr, 0, -10, 8, 0, 2 * kPi);
    c.FillRadial(-2, -12, 1, 8, {{0, Hex(0xFFFFFF)}, {1, Hex(0xB8C0CC)}});
    NewArc(cr, 1, -10, 5, 0, 2 * kPi);
    c.FillLinear(-4, -15, 6, -5, {{0, Hex(0xF0C040)}, {1, Hex(0x7A4A10)}});
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The glass of the preview screen over the picture: scan lines and a sheen.
Image DrawScreenGlass() {
  Canvas c(244, 208);
  cairo_t* cr = c.Cr();
  for (int y = 0; y < 208; y += 3) {
    cairo_rectangle(cr, 0, y, 244, 1);
  }
  c.SetColor(Hex(0x000000, 0.18));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 120, 0);
  cairo_line_to(cr, 40, 208);
  cairo_line_to(cr, 0, 208);
  cairo_close_path(cr);
  c.SetColor(Hex(0xFFFFFF, 0.06));
  cairo_fill(cr);
  return c.ToImage();
}

constexpr int kPreviewCels = 6;
constexpr int kPreviewW = 170, kPreviewH = 150;

// A game's preview: cards dealt one by one onto a felt, with its name.
Sprite DrawPreview(int game, int offsetX, int offsetY) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kPreviewCels; ++i) {
    Canvas c(kPreviewW, kPreviewH);
    cairo_t* cr = c.Cr();
    c.RoundedRectPath(2, 2, kPreviewW - 4, kPreviewH - 4, 8);
    c.FillRadial(kPreviewW / 2.0, kPreviewH / 2.0, 10, 110,
                 {{0, Hex(0x2E8A4A)}, {1, Hex(0x114A24)}});
    for (int k = 0; k <= i; ++k) {
      double t = (k + 0.5) / kPreviewCels;
      Suit s = static_cast<Suit>((game + k) % 4);
      Card(c, 14 + t * (kPreviewW - 28), 70 + std::sin(t * kPi) * -12, 24, (t - 0.5) * 0.8, s,
           game == 8 && k % 2);
    }
    TextStyle name{"DejaVu Sans", 14, true, false, Hex(0xFFF4C0), TextAlign::Center};
    c.Text(name, kPreviewW / 2.0, 112, GameName(game));
    (void)cr;
    cels.push_back(OffsetCel(c.ToImage(), offsetX, offsetY));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawIdlePreview() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 2; ++i) {
    Canvas c(kPreviewW, kPreviewH);
    for (int k = 0; k < 300; ++k) {
      uint32_t h = HashPoint(k, i, 2332);
      cairo_rectangle(c.Cr(), Unit(h) * kPreviewW, Unit(h >> 8) * kPreviewH, 2, 2);
    }
    c.SetColor(Hex(0x8AE0D0, 0.5));
    cairo_fill(c.Cr());
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The game titles under the screen: cel k is the game whose key shows k.
// The game's name on the big screen; loop kSceneryComingLoop adds, for a
// game not built yet, the note that it opens in a coming version.
Sprite DrawTitles() {
  Sprite sprite;
  for (bool coming : {false, true}) {
    std::vector<SpriteCel> cels(kSpaceButtons);
    const int h = coming ? 38 : 22;
    for (const SpaceButtonEntry& e : kSpaceButtonTable) {
      Canvas c(170, h + 2);
      c.RoundedRectPath(0, 0, 170, h, 5);
      c.SetColor(Hex(0x061014, 0.9));
      cairo_fill(c.Cr());
      TextStyle t{"DejaVu Sans", 14, true, false, Hex(0x8AF0E0), TextAlign::Center};
      c.Text(t, 85, 2, GameName(e.game));
      if (coming) {
        TextStyle note{"DejaVu Sans", 11, false, true, Hex(0x8AB8B0), TextAlign::Center};
        c.Text(note, 85, 21, kComingNote);
      }
      // The taller strip grows upwards, clear of the keys below it.
      cels[e.titleCel] = OffsetCel(c.ToImage(), 235, 320 - (h - 22));
    }
    sprite.loops.push_back(std::move(cels));
  }
  return sprite;
}

// The ambient props, each a loop of cels placed by offsets.
Sprite DrawBlinkLights(int x, int y, int count, uint32_t seed) {
  std::vector<SpriteCel> cels;
  const uint32_t colours[] = {0xF04A3A, 0x4AF06A, 0xF0D03A, 0x3AB0F0};
  for (int i = 0; i < count; ++i) {
    Canvas c(112, 20);
    for (int k = 0; k < 8; ++k) {
      bool lit = (HashPoint(k, i, seed) & 3) != 0;
      NewArc(c.Cr(), 7 + k * 14, 10, 4.5, 0, 2 * kPi);
      Color col = Hex(colours[k % 4], lit ? 1.0 : 0.25);
      c.FillRadial(6 + k * 14, 9, 0.5, 5, {{0, Shade(col, 0.6)}, {1, col}});
    }
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawRadar(int x, int y) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 12; ++i) {
    Canvas c(112, 70);
    cairo_t* cr = c.Cr();
    for (int r = 1; r <= 3; ++r) {
      NewArc(cr, 56, 35, r * 10.0, 0, 2 * kPi);
      c.Stroke(Hex(0x3AF08A, 0.35), 1);
    }
    double a = i * 2 * kPi / 12;
    cairo_move_to(cr, 56, 35);
    cairo_arc(cr, 56, 35, 32, a - 0.6, a);
    cairo_close_path(cr);
    c.SetColor(Hex(0x3AF08A, 0.5));
    cairo_fill(cr);
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawWave(int x, int y, uint32_t colour, double frequency) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 8; ++i) {
    Canvas c(112, 70);
    cairo_t* cr = c.Cr();
    for (int px = 0; px <= 112; px += 2) {
      double v = 35 + std::sin(px * frequency + i * 0.8) * 20 * std::sin(px * 0.03 + i * 0.3);
      (px ? cairo_line_to : cairo_move_to)(cr, px, v);
    }
    c.Stroke(Hex(colour, 0.9), 1.6);
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

// A shuttle crossing the window (p8), then docking (p3).
Sprite DrawShuttle(bool docking) {
  std::vector<SpriteCel> cels;
  const int count = 12;
  for (int i = 0; i < count; ++i) {
    Canvas c(48, 22);
    cairo_t* cr = c.Cr();
    double scale = docking ? 1.0 - i * 0.06 : 0.5 + i * 0.04;
    cairo_translate(cr, 24, 11);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -20, -5);
    cairo_line_to(cr, 14, -5);
    cairo_line_to(cr, 22, 0);
    cairo_line_to(cr, 14, 5);
    cairo_line_to(cr, -20, 5);
    cairo_close_path(cr);
    c.FillLinear(0, -5, 0, 5, {{0, Hex(0xF0F0F4)}, {1, Hex(0x8A96A8)}});
    cairo_rectangle(cr, -24, -3, 4, 6);
    c.SetColor(Hex(0x5AC0FF));
    cairo_fill(cr);
    double x = docking ? 300 + i * 16 : 110 + i * 34;
    double y = docking ? 40 + i * 2 : 60 - i * 4;
    cels.push_back(OffsetCel(c.ToImage(), static_cast<int>(x), static_cast<int>(y)));
  }
  return OneLoop(std::move(cels));
}

// --- Recipes -------------------------------------------------------------------------------

// A sprite being drawn on a thread of its own; they are added in a fixed
// order, so the output stays the same.
struct Pending {
  uint32_t number;
  std::string name;
  std::future<Sprite> sprite;
};

template <typename F>
void Draw(std::vector<Pending>& out, int32_t number, std::string name, F draw) {
  out.push_back(
      {static_cast<uint32_t>(number), std::move(name), std::async(std::launch::async, draw)});
}

Sprite SingleOf(Image image) { return Sprite::Single(std::move(image)); }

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

void DrawSpaceSprites(std::vector<Pending>& out) {
  Draw(out, kSpaceGameRoomPicture, "space station bridge", [] { return SingleOf(DrawBridge()); });
  Draw(out, kSpaceDoorPicture, "space station door", [] { return SingleOf(DrawDoorScene()); });
  Draw(out, kSpaceViewPicture, "space station deck", [] { return SingleOf(DrawDeck()); });
  Draw(out, kSpaceUpperButtonView, "space keys (upper row)",
       [] { return DrawKeys(kSpaceUpperKeyW, kSpaceUpperKeyH, 0x3A7AD0); });
  Draw(out, kSpaceLowerButtonView, "space keys (lower row)",
       [] { return DrawKeys(kSpaceLowerKeyW, kSpaceLowerKeyH, 0xD08A2A); });
  Draw(out, kSpaceGoToView, "space go key", DrawGoKey);
  Draw(out, kSpaceDoorButtonView, "space door key", DrawDoorKey);
  Draw(out, kSpaceDoorView, "space door", DrawDoor);
  Draw(out, kSpaceOutsideView, "space window view", DrawOutside);
  Draw(out, kSpaceFrameView, "space window frame", [] { return SingleOf(DrawWindowFrame()); });
  Draw(out, kSpaceAstronautView, "space astronaut", DrawAstronaut);
  // The glass covers the whole screen, above the view's place as well.
  Draw(out, kSpaceScreenView, "space preview glass", [] {
    return Sprite::Single(DrawScreenGlass(), 198 - kSpaceScreenAt.x, 104 - kSpaceScreenAt.y);
  });
  Draw(out, kSpaceIdlePreviewView, "space preview idle", DrawIdlePreview);
  Draw(out, kSpaceTitleView, "space game titles", DrawTitles);
  for (int game = 0; game < kSpacePreviews; ++game) {
    const SpacePreviewEntry& e = kSpacePreviewTable[game];
    // The previews shown at (0, 0) carry the screen's place themselves.
    bool placed = e.x == 0 && e.y == 0;
    Draw(out, e.view, std::string("space preview: ") + GameName(game),
         [game, placed] { return DrawPreview(game, placed ? 232 : 0, placed ? 122 : 0); });
  }
  const char* names[kSpaceProps] = {"lights",        "radar",          "docking shuttle",
                                    "lights left",   "lights right",   "wave screen",
                                    "wave screen 2", "passing shuttle"};
  Sprite (*const props[kSpaceProps])() = {
      [] { return DrawBlinkLights(44, 236, 6, 5054); },
      [] { return DrawRadar(484, 154); },
      [] { return DrawShuttle(true); },
      [] { return DrawBlinkLights(44, 260, 4, 5057); },
      [] { return DrawBlinkLights(484, 236, 4, 5058); },
      [] { return DrawWave(44, 154, 0x3AF0D0, 0.18); },
      [] { return DrawWave(44, 154, 0xF0D03A, 0.35); },
      [] { return DrawShuttle(false); },
  };
  for (int i = 0; i < kSpaceProps; ++i)
    Draw(out, kSpacePropViews[i], std::string("space ambient prop: ") + names[i], props[i]);
}

}  // namespace

void AddSceneryResources(ResourceSet& set) {
  std::vector<Pending> sprites;
  DrawCabinSprites(sprites);
  DrawSpaceSprites(sprites);
  for (Pending& p : sprites) set.AddSprite(ArchiveId::Main, p.number, p.name, p.sprite.get());
}

}  // namespace resgen
