// Pictures of Yukon, Spider, Forty Thieves and Clock beyond the framework's:
// Clock's face, a round dial the twelve hour piles stand on, with the hours
// written just inside the ring of piles so that each pile sits beside its
// number, and a small rosette in the middle under the stock and the
// middle card. Its second loop holds the mark laid over each hour's number:
// four slots under the number that fill as the hour's cards go home, and a
// gold ring round the number once all four are there.
#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

constexpr uint32_t kClockFace = 1020;
// The dial is placed at (115, 5) in the game area; its centre (205, 205)
// falls on the centre of the hour piles' ring.
constexpr int kSize = 410;
constexpr double kCentre = 205;
constexpr double kRadius = 202;
constexpr double kNumeralRadius = 104;
constexpr double kPi = 3.14159265358979323846;

void Disc(Canvas& c, double radius) {
  cairo_new_path(c.Cr());
  cairo_arc(c.Cr(), kCentre, kCentre, radius, 0, 2 * kPi);
}

void DrawRim(Canvas& c) {
  Disc(c, kRadius);
  c.FillRadial(kCentre, kCentre, kRadius - 14, kRadius,
               {{0, Hex(0x8A6A32)}, {0.5, Hex(0xD8B66A)}, {1, Hex(0x6A4E20)}});
  Disc(c, kRadius - 12);
  c.FillRadial(kCentre, kCentre - 40, 10, kRadius,
               {{0, Hex(0xFBF5E2)}, {0.7, Hex(0xEFE4C4)}, {1, Hex(0xD9CBA2)}});
  Disc(c, kRadius - 12);
  c.Stroke(Hex(0x5A4420), 2);
}

// Sixty minute ticks near the rim, longer at the hours.
void DrawTicks(Canvas& c) {
  for (int i = 0; i < 60; ++i) {
    const double a = i * kPi / 30;
    const bool hour = i % 5 == 0;
    const double outer = kRadius - 16, inner = outer - (hour ? 12 : 6);
    cairo_new_path(c.Cr());
    cairo_move_to(c.Cr(), kCentre + inner * std::sin(a), kCentre - inner * std::cos(a));
    cairo_line_to(c.Cr(), kCentre + outer * std::sin(a), kCentre - outer * std::cos(a));
    c.Stroke(Hex(0x4A3A1E, hour ? 1.0 : 0.6), hour ? 2.5 : 1);
  }
}

void DrawNumerals(Canvas& c) {
  TextStyle style{"DejaVu Serif", 22, true, false, Hex(0x3A2C12), TextAlign::Center};
  for (int hour = 1; hour <= 12; ++hour) {
    const double a = hour * kPi / 6;
    const double x = kCentre + kNumeralRadius * std::sin(a);
    const double y = kCentre - kNumeralRadius * std::cos(a);
    c.Text(style, x, y - 13, std::to_string(hour));
  }
}

// The mark of an hour with `home` of its four cards home, centred on the
// number.
constexpr int kMarkSize = 44;
constexpr double kMarkCentre = kMarkSize / 2.0;

Image HourMark(int home) {
  Canvas c(kMarkSize, kMarkSize);
  cairo_t* cr = c.Cr();
  if (home == 4) {
    cairo_arc(cr, kMarkCentre, kMarkCentre, 19, 0, 2 * kPi);
    c.FillRadial(kMarkCentre, kMarkCentre, 8, 19,
                 {{0, Hex(0xFFE89A, 0)}, {0.75, Hex(0xFFE08A, 0.35)}, {1, Hex(0xFFD060, 0.55)}});
    cairo_arc(cr, kMarkCentre, kMarkCentre, 19, 0, 2 * kPi);
    c.Stroke(Hex(0xB8860B), 2.5);
  }
  for (int slot = 0; slot < 4; ++slot) {
    const double x = kMarkCentre - 9 + slot * 6, y = kMarkCentre + 14;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 2.3, 0, 2 * kPi);
    if (slot < home) {
      c.FillRadial(x - 0.8, y - 0.8, 0, 2.5, {{0, Hex(0xFFF2B0)}, {1, Hex(0xC8901A)}}, true);
      c.Stroke(Hex(0x6A4A10), 0.8);
    } else {
      c.Stroke(Hex(0x8A7A5A, 0.7), 0.8);
    }
  }
  return c.ToImage();
}

void DrawRosette(Canvas& c) {
  Disc(c, 16);
  c.FillRadial(kCentre, kCentre, 2, 16, {{0, Hex(0xE8C870)}, {1, Hex(0x8A6A32)}});
  Disc(c, 16);
  c.Stroke(Hex(0x5A4420), 1.5);
}

Image ClockFace() {
  Canvas c(kSize, kSize);
  DrawRim(c);
  DrawTicks(c);
  DrawNumerals(c);
  DrawRosette(c);
  return c.ToImage();
}

}  // namespace

void AddSolGamesYukonSpiderResources(ResourceSet& set) {
  Image face = ClockFace();
  DitherTo15Bit(face, 145);
  Sprite sprite = Sprite::Single(face);
  sprite.loops.emplace_back();
  for (int home = 0; home <= 4; ++home)
    sprite.loops[1].push_back(SpriteCel{HourMark(home), -kMarkSize / 2, -kMarkSize / 2});
  set.AddSprite(ArchiveId::Main, kClockFace, "Clock solitaire clock face and hour marks", sprite);
}

}  // namespace resgen
