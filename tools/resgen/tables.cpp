// Pictures of the board room: the table backgrounds a game is played on
// (the random choice, the space station's table and the cabin's table in
// each season), the Mahjong selection table the reduced-resources mode keeps
// (it also keeps War's desert terrain, made in war.cpp), and the
// turn marker that points at the player whose turn it is. Every table keeps
// its middle quiet, so the cards laid there read well.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <utility>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/TableMotifs.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

constexpr uint32_t kTurnMarkerView = 27634;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

// How the surface of a table is patterned.
enum class Pattern {
  Felt,
  Marble,
  Gravel,
  Metal,
  Sand,
  Squares,
  Thatch,
  Sky,
  Rust,
  Leaves,
  Stars,
  Wood
};
// What runs round the table's edge.
enum class Rail { Wood, Leather, Steel, None };

struct TableLook {
  uint32_t number;
  const char* name;
  Pattern pattern;
  uint32_t base;    // main colour of the surface
  uint32_t accent;  // second colour the pattern mixes in
  Rail rail;
  uint32_t railColor;
  uint32_t seed;
  Motif motif = Motif::None;  // what is drawn over the surface
};

// Resource numbers in ascending order.
constexpr TableLook kTables[] = {
    {1033, "tile selection table", Pattern::Felt, 0x285A7A, 0x1C4058, Rail::Wood, 0x6B3F1E, 61},
    {4001, "table nouveau", Pattern::Felt, 0x3E6E5A, 0xC9B37A, Rail::Wood, 0x5A3418, 1,
     Motif::Nouveau},
    {4002, "table cubist", Pattern::Felt, 0x6A5A8C, 0xB07A4A, Rail::Leather, 0x3A2630, 2,
     Motif::Facets},
    {4003, "table sandy beach", Pattern::Sand, 0xD2B886, 0xA88A5C, Rail::Wood, 0x8A6A44, 3},
    {4004, "table green felt", Pattern::Felt, 0x1F6E3B, 0x144A28, Rail::Wood, 0x6A3A1A, 4},
    {4005, "table wild horses", Pattern::Sand, 0x9A6C44, 0x6A4428, Rail::Leather, 0x3A2414, 5,
     Motif::Horses},
    {4006, "table cityscape", Pattern::Sky, 0x2A3A64, 0x7A5A8A, Rail::Steel, 0x5A6270, 6,
     Motif::Skyline},
    {4007, "table harbour dusk", Pattern::Sky, 0x3A4A7A, 0xC07A5A, Rail::Wood, 0x4A2C18, 7,
     Motif::Harbour},
    {4008, "table knots", Pattern::Wood, 0x9A6A3A, 0x5A3A1C, Rail::Leather, 0x2E1E12, 8,
     Motif::WoodKnots},
    {4009, "table pool of leaves", Pattern::Leaves, 0x2E4A3A, 0xB0702A, Rail::Wood, 0x4A3018, 9,
     Motif::FallenLeaves},
    {4010, "table green marbled paper", Pattern::Marble, 0x2E6A4A, 0x8ABF8A, Rail::Leather,
     0x1E3A26, 10},
    {4011, "table red marbled paper", Pattern::Marble, 0x8A2A2A, 0xD88A6A, Rail::Leather, 0x3A1414,
     11},
    {4012, "table blue marbled paper", Pattern::Marble, 0x2A4A8A, 0x8AAAD8, Rail::Leather, 0x14203A,
     12},
    {4013, "table metal", Pattern::Metal, 0x7A8088, 0x4A5058, Rail::Steel, 0x3A3E46, 13,
     Motif::Screws},
    {4014, "table music and violin", Pattern::Felt, 0x5A2A3A, 0x3A1A24, Rail::Wood, 0x7A4A1E, 14,
     Motif::MusicStaves},
    {4015, "table red felt", Pattern::Felt, 0x8A1E24, 0x5A1418, Rail::Wood, 0x4A2A14, 15},
    {4016, "table rust", Pattern::Rust, 0x8A4A22, 0x4A2A1A, Rail::Steel, 0x4A3A34, 16,
     Motif::RustedPlates},
    {4019, "table squares", Pattern::Squares, 0x2A5A6A, 0x3A7A7A, Rail::Wood, 0x5A3A1A, 19},
    {4020, "table thatch", Pattern::Thatch, 0xB89A5A, 0x7A6034, Rail::Wood, 0x4A3018, 20},
    {4021, "table zen", Pattern::Sand, 0xC8C0AA, 0x9A927C, Rail::Wood, 0x2E2A24, 21,
     Motif::ZenGarden},
    {4025, "space table", Pattern::Stars, 0x0A0E22, 0x2A3A7A, Rail::Steel, 0x6A7486, 25,
     Motif::SpaceCabin},
    {4033, "table blue gravel", Pattern::Gravel, 0x3A5A80, 0x1E3450, Rail::Leather, 0x1A222E, 33},
    {4038, "table sky", Pattern::Sky, 0x4A8AD0, 0xE8F0FA, Rail::Wood, 0x6A4A2A, 38},
    {4043, "table weird rocks", Pattern::Gravel, 0x7A6A5A, 0x4A3A30, Rail::Leather, 0x2A201A, 43,
     Motif::WeirdRocks},
    {4045, "table mars", Pattern::Rust, 0xB0502A, 0x6A2A18, Rail::Steel, 0x50403A, 45,
     Motif::Craters},
    {4046, "table steel plate", Pattern::Metal, 0x8A9098, 0x5A6068, Rail::Steel, 0x40444A, 46,
     Motif::TreadPlate},
    {4047, "table brown gravel", Pattern::Gravel, 0x7A5A3A, 0x4A3420, Rail::Wood, 0x3A2410, 47},
    {4054, "table sojourner", Pattern::Rust, 0xA86A44, 0x5A3A28, Rail::Steel, 0x5A5A60, 54,
     Motif::RoverTracks},
};

// The cabin's table, one per season: the light through the window beside
// it and the season's things in its corners.
enum class Season { Fall, Spring, Summer, Winter };

struct CabinLook {
  uint32_t number;
  const char* name;
  Season season;
  uint32_t light;  // the colour of the window's light on the planks
  uint32_t wood;
};

constexpr CabinLook kCabins[] = {
    {4049, "cabin table fall", Season::Fall, 0xFFB060, 0x7A4A24},
    {4050, "cabin table spring", Season::Spring, 0xE8FFC0, 0x8A5A30},
    {4051, "cabin table summer", Season::Summer, 0xFFF0A0, 0x8A5A30},
    {4052, "cabin table winter", Season::Winter, 0xC8DCFF, 0x6A4228},
};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double SmoothStep(double edge0, double edge1, double x) {
  double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// The pattern's mix between base (0) and accent (1) at a pixel, and a
// brightness factor around 1.
std::pair<double, double> PatternAt(Pattern p, int x, int y, uint32_t seed) {
  double n = FractalNoise(x / 70.0, y / 70.0, 3, seed);
  switch (p) {
    case Pattern::Felt: {
      double fibre = ValueNoise(x * 0.7 + y * 0.15, y * 0.45 - x * 0.1, seed + 3) - 0.5;
      return {n * 0.5, 1 + 0.1 * fibre};
    }
    case Pattern::Marble: {
      double v = std::sin(x * 0.012 + y * 0.006 + n * 6.0);
      double v2 = v * v;
      return {v2 * v2 * 0.85, 1};
    }
    case Pattern::Gravel: {
      double stone = ValueNoise(x / 5.0, y / 5.0, seed + 9);
      double edge = ValueNoise(x / 2.2, y / 2.2, seed + 11);
      return {Clamp01(stone * 0.9 + (n - 0.5) * 0.6), 0.88 + 0.24 * edge};
    }
    case Pattern::Metal: {
      double streak = ValueNoise(x / 160.0, y * 0.9, seed + 5);
      return {n * 0.6, 0.93 + 0.14 * streak};
    }
    case Pattern::Sand: {
      double ripple = std::sin(y * 0.09 + x * 0.012 + n * 7.0) * 0.5 + 0.5;
      double grain = UnitOf(HashPoint(x, y, seed + 7)) - 0.5;
      return {ripple * 0.7, 1 + 0.08 * grain};
    }
    case Pattern::Squares: {
      int cell = ((x / 48) + (y / 48)) & 1;
      return {cell * 0.45 + (n - 0.5) * 0.3, 1};
    }
    case Pattern::Thatch: {
      double straw = ValueNoise((x + y) * 0.6, (x - y) / 30.0, seed + 5);
      double cross = ValueNoise((x - y) * 0.6, (x + y) / 30.0, seed + 6);
      return {Clamp01(std::max(straw, cross) * 0.9), 0.9 + 0.2 * straw};
    }
    case Pattern::Sky: {
      double cloud = Clamp01((FractalNoise(x / 140.0, y / 60.0, 4, seed + 2) - 0.45) * 2.5);
      return {cloud, 1.08 - 0.2 * y / kHeight};
    }
    case Pattern::Rust: {
      double blot = Clamp01((n - 0.4) * 3.0);
      double pit = UnitOf(HashPoint(x, y, seed + 1)) - 0.5;
      return {blot, 1 + 0.1 * pit};
    }
    case Pattern::Leaves:
      return {Clamp01((n - 0.5) * 3.0 + 0.3), 1};
    case Pattern::Stars: {
      uint32_t h = HashPoint(x, y, seed);
      double star = (h % 331 == 0) ? 0.5 + UnitOf(h >> 8) : 0;
      double nebula = Clamp01((n - 0.5) * 2.0);
      return {nebula * 0.6, 1 + 4.0 * star};
    }
    case Pattern::Wood: {
      double grain = FractalNoise(x / 240.0, y / 14.0, 3, seed + 4);
      double rings = std::sin(y / 9.0 + grain * 10.0) * 0.5 + 0.5;
      return {rings * 0.45, 0.95 + 0.1 * ValueNoise(x / 30.0, y * 0.8, seed + 6)};
    }
  }
  return {0, 1};
}

// The surface, calmer towards the middle and darker in the corners.
Image Surface(const TableLook& look) {
  Image image(kWidth, kHeight);
  Color base = Hex(look.base), accent = Hex(look.accent);
  const double cx = kWidth / 2.0, cy = kHeight / 2.0, half = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double dx = (x + 0.5 - cx) / half, dy = (y + 0.5 - cy) / half;
      double r = std::sqrt(dx * dx + dy * dy);
      auto [t, f] = PatternAt(look.pattern, x, y, look.seed);
      double calm = 0.2 + 0.8 * SmoothStep(0.2, 0.85, r);
      t *= calm;
      f = 1 + (f - 1) * (look.pattern == Pattern::Stars ? 1.0 : calm);
      f *= 1 - 0.35 * SmoothStep(0.4, 1.05, r);
      Color c = Mix(base, accent, t);
      auto channel = [f](double v) {
        return static_cast<uint8_t>(std::clamp(v * f * 255 + 0.5, 0.0, 255.0));
      };
      image.At(x, y) = Rgba{channel(c.r), channel(c.g), channel(c.b), 255};
    }
  }
  DitherTo15Bit(image, look.seed + 77);
  return image;
}

// A padded rail round the edge of the table, with a soft shadow cast inwards.
void DrawRail(Canvas& c, Rail rail, Color color) {
  if (rail == Rail::None) return;
  cairo_t* cr = c.Cr();
  constexpr double w = 26;
  // Shadow on the surface just inside the rail.
  c.RoundedRectPath(w - 2, w - 2, kWidth - 2 * w + 4, kHeight - 2 * w + 4, 30);
  c.Stroke(Hex(0x000000, 0.35), 10);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.RoundedRectPath(w, w, kWidth - 2 * w, kHeight - 2 * w, 26);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Color light = Shade(color, rail == Rail::Steel ? 0.45 : 0.25);
  Color dark = Shade(color, -0.35);
  c.FillLinear(0, 0, 0, kHeight, {{0, light}, {0.5, color}, {1, dark}}, true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  // Highlight along the rail's crown and a dark lip at its inner edge.
  c.RoundedRectPath(w / 2, w / 2, kWidth - w, kHeight - w, 20);
  c.Stroke(Color{1, 1, 1, 0.18}, 3);
  c.RoundedRectPath(w, w, kWidth - 2 * w, kHeight - 2 * w, 26);
  c.Stroke(Shade(color, -0.6), 2);
  if (rail == Rail::Steel) {
    // Rivets on the metal rail.
    for (int i = 0; i < 12; ++i) {
      double x = 40 + i * (kWidth - 80) / 11.0;
      for (double y : {w / 2, kHeight - w / 2}) {
        cairo_arc(cr, x, y, 3, 0, 2 * kPi);
        c.FillRadial(x - 1, y - 1, 0, 3, {{0, Shade(color, 0.7)}, {1, Shade(color, -0.4)}});
      }
    }
  } else if (rail == Rail::Leather) {
    // Stitching along the padded leather.
    c.RoundedRectPath(6, 6, kWidth - 12, kHeight - 12, 24);
    cairo_set_dash(cr, std::array<double, 2>{5, 4}.data(), 2, 0);
    c.Stroke(Shade(color, 0.45), 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

Image DrawTable(const TableLook& look) {
  Canvas c(kWidth, kHeight);
  c.DrawImage(Surface(look), 0, 0);
  DrawTableMotif(c, look.motif, look.seed);
  DrawRail(c, look.rail, Hex(look.railColor));
  return c.ToImage();
}

// The season's things in the corners of the cabin's table.
void DrawSeasonCorners(Canvas& c, const CabinLook& look) {
  const uint32_t seed = look.number;
  switch (look.season) {
    case Season::Fall:
      ScatterInCorners(
          seed, 36, kTightCorners, [&c](double x, double y, double turn, double shade) {
            Leaf(c, x, y, turn, 11 + 5 * shade, Mix(Hex(0xB8401A), Hex(0xE8B030), shade));
          });
      break;
    case Season::Spring:
      ScatterInCorners(seed, 24, kTightCorners,
                       [&c](double x, double y, double turn, double shade) {
                         Flower(c, x, y, turn, 9 + 4 * shade, 5,
                                Mix(Hex(0xF8C8D8), Hex(0xFFFFFF), shade), Hex(0xF0C040));
                       });
      break;
    case Season::Summer:
      ScatterInCorners(seed, 20, kTightCorners,
                       [&c](double x, double y, double turn, double shade) {
                         if (shade < 0.35)
                           Leaf(c, x + 8, y + 6, turn, 11, Hex(0x3A8A2A));
                         else
                           Flower(c, x, y, turn, 11 + 4 * shade, 9, Hex(0xFFFFFF), Hex(0xF0B020));
                       });
      break;
    case Season::Winter: {
      // Frost creeping in from the corners, and snowflakes on it.
      cairo_t* cr = c.Cr();
      for (int corner = 0; corner < 4; ++corner) {
        double x = corner % 2 == 0 ? 0 : kWidth, y = corner < 2 ? 0 : kHeight;
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        c.FillRadial(x, y, 0, 110, {{0, Hex(0xF4F8FF, 0.5)}, {1, Hex(0xF4F8FF, 0)}});
      }
      ScatterInCorners(seed, 24, kTightCorners,
                       [&c](double x, double y, double turn, double shade) {
                         Snowflake(c, x, y, turn, 6 + 5 * shade);
                       });
      break;
    }
  }
}

// A wooden table seen from above. The window beside it stays out of the
// picture (piles lie everywhere on the table): only its light falls across
// the planks, in the colour of the season, whose things lie in the corners.
Image DrawCabin(const CabinLook& look) {
  TableLook wood{look.number, look.name, Pattern::Wood, look.wood, 0x3A2412,
                 Rail::None,  0,         look.number};
  Canvas c(kWidth, kHeight);
  c.DrawImage(Surface(wood), 0, 0);
  cairo_t* cr = c.Cr();
  // Plank seams.
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(cr, 0, 40 + i * 80);
    cairo_line_to(cr, kWidth, 40 + i * 80);
  }
  c.Stroke(Hex(0x1A0E06, 0.45), 2);
  // The light from the window at the top left, soft and even, so that no
  // edge of it runs behind a pile.
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillRadial(120, -80, 40, 620,
               {{0, Hex(look.light, 0.30)}, {0.6, Hex(look.light, 0.10)}, {1, Hex(look.light, 0)}});
  DrawSeasonCorners(c, look);
  Image image = c.ToImage();
  DitherTo15Bit(image, look.number + 7);  // the light's gradient without bands
  return image;
}

// A glowing golden arrow pointing down at the player whose turn it is.
Image DrawTurnMarker() {
  Canvas c(32, 32);
  cairo_t* cr = c.Cr();
  cairo_arc(cr, 16, 16, 15, 0, 2 * kPi);
  c.FillRadial(16, 16, 2, 15, {{0, Hex(0xFFF0A0, 0.55)}, {1, Hex(0xFFD040, 0)}});
  cairo_move_to(cr, 16, 27);
  cairo_line_to(cr, 5, 15);
  cairo_line_to(cr, 11, 15);
  cairo_line_to(cr, 11, 5);
  cairo_line_to(cr, 21, 5);
  cairo_line_to(cr, 21, 15);
  cairo_line_to(cr, 27, 15);
  cairo_close_path(cr);
  c.Stroke(Hex(0x4A2A00), 2.2, true);
  c.FillLinear(0, 5, 0, 27, {{0, Hex(0xFFF4A0)}, {0.5, Hex(0xFFC830)}, {1, Hex(0xE08A10)}});
  return c.ToImage();
}

}  // namespace

void AddTableResources(ResourceSet& set) {
  // The pictures are independent of each other, so they are drawn side by
  // side; they are added in table order, which keeps the output the same.
  std::vector<std::future<Image>> tables, cabins;
  for (const TableLook& look : kTables)
    tables.push_back(std::async(std::launch::async, [&look] { return DrawTable(look); }));
  for (const CabinLook& look : kCabins)
    cabins.push_back(std::async(std::launch::async, [&look] { return DrawCabin(look); }));
  for (size_t i = 0; i < tables.size(); ++i)
    set.AddSprite(ArchiveId::Main, kTables[i].number, kTables[i].name,
                  Sprite::Single(tables[i].get()));
  for (size_t i = 0; i < cabins.size(); ++i)
    set.AddSprite(ArchiveId::Main, kCabins[i].number, kCabins[i].name,
                  Sprite::Single(cabins[i].get()));
  set.AddSprite(ArchiveId::Main, kTurnMarkerView, "turn marker", Sprite::Single(DrawTurnMarker()));
}

}  // namespace resgen
