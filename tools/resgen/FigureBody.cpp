// A figure's body: the torso in its outfit, the arms, and the things the
// hands hold.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/FigureStrokes.h"

namespace resgen::cast::figure {

namespace {

// Half the shoulder width, 27 units at width 1 and 32.4 at 1.2. The torso, its stripes and the arm
// roots all take it from here, so they widen together.
double ShoulderHalf(const Look& look) { return 27 * look.width; }

// Only the upper points move with dy; the two bottom corners stay at y 90, so a bobbing body
// stretches instead of lifting off its base.
void TorsoPath(cairo_t* cr, const Look& look, double dy) {
  double w = ShoulderHalf(look);
  cairo_move_to(cr, kNeckX - w - 5, 90);
  cairo_line_to(cr, kNeckX - w - 1, 70 + dy);
  cairo_curve_to(cr, kNeckX - w, 62 + dy, kNeckX - 14, 58 + dy, kNeckX - 8, 57.5 + dy);
  cairo_line_to(cr, kNeckX + 8, 57.5 + dy);
  cairo_curve_to(cr, kNeckX + 14, 58 + dy, kNeckX + w, 62 + dy, kNeckX + w + 1, 70 + dy);
  cairo_line_to(cr, kNeckX + w + 5, 90);
  cairo_close_path(cr);
}

// Pinafore sleeves match the trim colour DrawTorso gives the torso under the bib; the chef's are a
// fixed off-white whatever the look's outfit colour.
Color SleeveOf(const Look& look) {
  switch (look.outfitStyle) {
    case Outfit::Pinafore:
    case Outfit::Apron:
      return look.trim;
    case Outfit::ChefJacket:
      return Hex(0xF6F6F4);
    default:
      return look.outfit;
  }
}

void Button(cairo_t* cr, double x, double y, double r, Color c) {
  Ellipse(cr, x, y, r, r);
  FillInk(cr, c, 0.6);
}

// Relies on the clip DrawTorso sets: shapes here may run past the shoulders, below the hem or
// above the neckline and are trimmed to the torso. Everything hangs from top, the neckline, so it
// moves with dy.
void DrawOutfitDetails(cairo_t* cr, const Look& look, double dy) {
  double w = ShoulderHalf(look);
  double top = 57.5 + dy;
  switch (look.outfitStyle) {
    case Outfit::Coat:
      cairo_move_to(cr, kNeckX - 8, top);
      cairo_line_to(cr, kNeckX, top + 12);
      cairo_line_to(cr, kNeckX + 8, top);
      cairo_close_path(cr);
      FillInk(cr, look.trim);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kNeckX + side * 8, top);
        cairo_line_to(cr, kNeckX + side * 1, top + 13);
        cairo_line_to(cr, kNeckX + side * 11, top + 8);
        cairo_close_path(cr);
        FillInk(cr, Shade(look.outfit, 0.15));
        for (int i = 0; i < 2; ++i)
          Button(cr, kNeckX + side * 6, top + 17 + i * 7, 1.5, Hex(0xE8B830));
      }
      break;
    case Outfit::Apron:
      cairo_rectangle(cr, kNeckX - 12, top + 9, 24, 30);
      FillInk(cr, Hex(0xFAF6EE));
      for (int side : {-1, 1}) {
        Line(cr, kNeckX + side * 10, top + 10, kNeckX + side * 7, top - 0.5, Hex(0xE8E0D0), 2.2);
      }
      if (look.flour)
        for (int i = 0; i < 7; ++i) {
          // The remainders scatter the specks without a random source: x offsets run 0, 9, 18, 27,
          // 8, 17, 26 and y offsets 0, 13, 6, 19, 12, 5, 18. The spots are the same in every cel,
          // so the flour doesn't flicker.
          double x = kNeckX - 14 + (i * 37 % 28), y = top + 6 + (i * 13 % 20);
          Ellipse(cr, x, y, 1.6 - (i % 3) * 0.3, 1.0);
          FillOnly(cr, Hex(0xFFFFFF, 0.8));
        }
      break;
    case Outfit::Stripes:
      for (int i = 0; i < 6; ++i) {
        // Stripes 3 high at every 6 units, 8 units wider than the shoulders on each side so that
        // the clip, not the rectangle, forms their ends.
        cairo_rectangle(cr, kNeckX - w - 8, top + 2 + i * 6, 2 * w + 16, 3);
        FillOnly(cr, look.trim);
      }
      Ellipse(cr, kNeckX, top, 8, 3);
      FillInk(cr, Shade(look.outfit, -0.2));
      break;
    case Outfit::Pinafore:
      for (int side : {-1, 1}) {
        Ellipse(cr, kNeckX + side * 5, top + 1.5, 6, 3.2);
        FillInk(cr, Hex(0xFFFFFF));
      }
      cairo_rectangle(cr, kNeckX - 14, top + 10, 28, 30);
      FillLit(cr, look.outfit, 0, top + 10, 0, top + 30);
      for (int side : {-1, 1})
        Line(cr, kNeckX + side * 12, top + 11, kNeckX + side * 13, top + 0.5, look.outfit, 3);
      Ellipse(cr, kNeckX, top + 18, 3, 2.4);
      FillInk(cr, look.scarf, 0.6);
      break;
    case Outfit::Cardigan:
      cairo_move_to(cr, kNeckX - 9, top);
      cairo_line_to(cr, kNeckX, top + 18);
      cairo_line_to(cr, kNeckX + 9, top);
      cairo_close_path(cr);
      FillInk(cr, look.trim);
      // The tie lies over the shirt's V and takes the scarf colour, whether or not scarfOn is set.
      cairo_move_to(cr, kNeckX - 1.8, top + 2);
      cairo_line_to(cr, kNeckX + 1.8, top + 2);
      cairo_line_to(cr, kNeckX + 2.4, top + 14);
      cairo_line_to(cr, kNeckX, top + 17);
      cairo_line_to(cr, kNeckX - 2.4, top + 14);
      cairo_close_path(cr);
      FillInk(cr, look.scarf, 0.6);
      for (int i = 0; i < 3; ++i)
        Button(cr, kNeckX + 5.5, top + 20 + i * 6, 1.2, Shade(look.outfit, 0.35));
      break;
    case Outfit::Smock:
      for (int i = 0; i < 6; ++i) {
        // Steps x by 5 from kNeckX - 18 to kNeckX + 7, while y goes 10, 27, 26, 25, 24, 23 below
        // top. Four paints serve six spots, so the last two repeat the first two.
        double x = kNeckX - 18 + (i * 41 % 36), y = top + 10 + (i * 17 % 18);
        Ellipse(cr, x, y, 1.4, 1.1);
        static constexpr std::array<uint32_t, 4> paints{0xE04030, 0x3070D0, 0xF0C020, 0x40A050};
        FillOnly(cr, Hex(paints[static_cast<size_t>(i) % paints.size()]));
      }
      break;
    case Outfit::Blouse:
      Ellipse(cr, kNeckX, top + 1, 9, 4.5);
      FillInk(cr, Shade(look.outfit, 0.2));
      break;
    case Outfit::ChefJacket:
      for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
          Button(cr, kNeckX + side * 6, top + 12 + i * 7, 1.4, Hex(0xD8D8D8));
      cairo_rectangle(cr, kNeckX - 9, top - 1, 18, 4);
      FillInk(cr, Hex(0xFFFFFF));
      break;
    case Outfit::Ranger:
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kNeckX, top + 3);
        cairo_line_to(cr, kNeckX + side * 9, top - 0.5);
        cairo_line_to(cr, kNeckX + side * 7, top + 7);
        cairo_close_path(cr);
        FillInk(cr, Shade(look.outfit, 0.12));
        cairo_rectangle(cr, kNeckX + side * 10 - 4, top + 12, 8, 7);
        FillInk(cr, Shade(look.outfit, 0.06));
      }
      {
        // A gold star badge.
        double bx = kNeckX - 10, by = top + 9;
        // Starts at the top tip and turns 36 degrees a step: odd points are the inner corners at
        // 1.3, even ones the tips at 3. The loop stops at 9 because closing the path draws the
        // tenth edge. The star ends just above the left pocket.
        cairo_move_to(cr, bx, by - 3);
        for (int i = 1; i < 10; ++i) {
          double a = -kPi / 2 + i * kPi / 5, r = (i % 2) ? 1.3 : 3.0;
          cairo_line_to(cr, bx + std::cos(a) * r, by + std::sin(a) * r);
        }
        cairo_close_path(cr);
        FillInk(cr, Hex(0xE8C040), 0.5);
      }
      break;
    case Outfit::Suit:
      Ellipse(cr, kNeckX, top + 1, 10, 4);
      FillInk(cr, Shade(look.outfit, -0.15));
      Ellipse(cr, kNeckX, top + 15, 4.5, 4.5);
      FillInk(cr, look.trim);
      Ellipse(cr, kNeckX, top + 15, 2, 2);
      FillOnly(cr, Hex(0xFFFFFF, 0.8));
      break;
    case Outfit::Sweater:
      cairo_rectangle(cr, kNeckX - w - 8, top + 14, 2 * w + 16, 5);
      FillOnly(cr, look.trim);
      for (int i = 0; i < 9; ++i) {
        // Nine dots from kNeckX - 24 to kNeckX + 24, the fifth at the centre; 16.5 is the middle
        // of the band, which spans 14 to 19.
        Ellipse(cr, kNeckX - 24 + i * 6, top + 16.5, 1.2, 1.2);
        FillOnly(cr, Shade(look.outfit, -0.2));
      }
      Ellipse(cr, kNeckX, top + 0.5, 8, 3);
      FillInk(cr, Shade(look.outfit, -0.1));
      break;
    case Outfit::Shirt:
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kNeckX, top + 4);
        cairo_line_to(cr, kNeckX + side * 9, top - 0.5);
        cairo_line_to(cr, kNeckX + side * 7.5, top + 6);
        cairo_close_path(cr);
        FillInk(cr, look.trim);
      }
      break;
    case Outfit::Jacket:
      cairo_move_to(cr, kNeckX - 9, top);
      cairo_line_to(cr, kNeckX, top + 22);
      cairo_line_to(cr, kNeckX + 9, top);
      cairo_close_path(cr);
      FillInk(cr, look.trim);
      // The lapels come after the V so that they cover its slanted sides; all three shapes meet
      // near its tip at top + 22.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kNeckX + side * 9, top);
        cairo_line_to(cr, kNeckX + side * 1, top + 22);
        cairo_line_to(cr, kNeckX + side * 13, top + 10);
        cairo_close_path(cr);
        FillInk(cr, Shade(look.outfit, -0.15));
      }
      break;
  }
  // Scarf and pearls are flags apart from the outfit, drawn after the switch so that they lie over
  // any of its styles; pearls go on top when both are set.
  if (look.scarfOn) {
    Ellipse(cr, kNeckX, top + 1, 10.5, 4.2);
    FillLit(cr, look.scarf, kNeckX - 10, top, kNeckX + 10, top + 4);
    cairo_move_to(cr, kNeckX + 3, top + 3);
    cairo_curve_to(cr, kNeckX + 7, top + 10, kNeckX + 5, top + 16, kNeckX + 8, top + 21);
    cairo_line_to(cr, kNeckX + 12, top + 19);
    cairo_curve_to(cr, kNeckX + 9, top + 14, kNeckX + 10, top + 8, kNeckX + 7, top + 2);
    cairo_close_path(cr);
    FillLit(cr, look.scarf, kNeckX, top, kNeckX + 12, top + 20);
  }
  if (look.pearls) {
    for (int i = 0; i < 11; ++i) {
      // Eleven pearls spread from 0.12 to 0.88 of a half turn. The middle one, i = 5, hangs lowest
      // at top + 6.5; the ends sit about 8.8 units to either side at top + 3.
      double a = kPi * (0.12 + 0.76 * i / 10.0);
      Ellipse(cr, kNeckX - std::cos(a) * 9.5, top + 1 + std::sin(a) * 5.5, 1.25, 1.25);
      FillInk(cr, Hex(0xF8F4EC), 0.4);
    }
  }
}

void DrawTorso(cairo_t* cr, const Look& look, double dy) {
  TorsoPath(cr, look, dy);
  Color base = look.outfitStyle == Outfit::Apron || look.outfitStyle == Outfit::Pinafore
                   ? look.trim
                   : look.outfit;
  if (look.outfitStyle == Outfit::Apron) base = look.outfit;
  FillLit(cr, base, kNeckX - 20, 58, kNeckX + 25, 86);
  // cairo_clip takes the current path, so the torso is built again after its fill. The restore
  // lifts the clip; without it the arms and juggling balls would be cut to the torso too.
  cairo_save(cr);
  TorsoPath(cr, look, dy);
  cairo_clip(cr);
  DrawOutfitDetails(cr, look, dy);
  cairo_restore(cr);
}

// Items are drawn with the hand at the origin and mostly upwards, towards negative y. Translating
// before rotating makes angle, in radians, turn the item about the hand; the other order would
// swing it about the drawing's origin.
void DrawItem(cairo_t* cr, Item item, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  switch (item) {
    case Item::None:
      break;
    case Item::Cards:
      for (int i = 0; i < 4; ++i) {
        // Each card gets its own save and restore, otherwise the turns would add up. The angles
        // are -0.5, -0.18, 0.14 and 0.46, and each card overlaps the one before it.
        cairo_save(cr);
        cairo_rotate(cr, -0.5 + i * 0.32);
        cairo_rectangle(cr, -3.2, -13, 6.4, 10);
        FillInk(cr, Hex(0xFFFFFF), 0.6);
        Ellipse(cr, -1.4, -11.2, 0.9, 0.9);
        FillOnly(cr, i % 2 ? Hex(0xD02020) : Hex(0x202020));
        cairo_restore(cr);
      }
      break;
    case Item::Mug:
      cairo_rectangle(cr, -3.5, -8, 7.5, 9);
      FillLit(cr, Hex(0xD05030), -3, -8, 4, 1);
      Ellipse(cr, 0.2, -8, 3.75, 1.2);
      FillInk(cr, Hex(0x5A3018), 0.5);
      cairo_arc(cr, 4.5, -3.5, 2.4, -kPi / 2, kPi / 2);
      SetColor(cr, Hex(0x9A3018));
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      break;
    case Item::Teacup:
      cairo_move_to(cr, -4.5, -6);
      cairo_curve_to(cr, -4.5, -1, 4.5, -1, 4.5, -6);
      cairo_close_path(cr);
      FillInk(cr, Hex(0xF4F0FA));
      Ellipse(cr, 0, -6, 4.5, 1.1);
      FillInk(cr, Hex(0xB07A4A), 0.5);
      Ellipse(cr, 0, -1.5, 6, 1.2);
      FillInk(cr, Hex(0xF4F0FA), 0.6);
      break;
    case Item::Ball:
      Ellipse(cr, 0, -4, 3.4, 3.4);
      FillLit(cr, Hex(0xE03A3A), -3, -7, 3, -1);
      break;
    case Item::Brush:
      Line(cr, 0, 2, 0, -14, Hex(0x8A5A2A), 1.6);
      cairo_move_to(cr, -1.3, -14);
      cairo_line_to(cr, 1.3, -14);
      cairo_line_to(cr, 0, -19);
      cairo_close_path(cr);
      FillInk(cr, Hex(0x3070D0), 0.5);
      break;
    case Item::Palette: {
      Ellipse(cr, 0, -3, 9, 6);
      FillLit(cr, Hex(0xD8B070), -8, -8, 8, 3);
      static constexpr std::array<uint32_t, 5> paints{0xE04030, 0x3070D0, 0xF0C020, 0x40A050,
                                                      0xFFFFFF};
      for (size_t i = 0; i < paints.size(); ++i) {
        // Five dabs from x -6 to 6 in steps of 3, alternating between y -5 and -3.
        Ellipse(cr, -6 + static_cast<double>(i) * 3, -5 + (i % 2) * 2.0, 1.3, 1.1);
        FillOnly(cr, Hex(paints[i]));
      }
      break;
    }
    case Item::Book:
      cairo_rectangle(cr, -7, -11, 14, 10);
      FillInk(cr, Hex(0x7A2A2A));
      cairo_rectangle(cr, -6, -10.4, 12, 8.8);
      FillOnly(cr, Hex(0xF8F2E0));
      Line(cr, 0, -10.5, 0, -1.5, Hex(0x9A8A6A), 0.6);
      for (int i = 0; i < 3; ++i) {
        Line(cr, -5, -8.5 + i * 2.2, -1, -8.5 + i * 2.2, Hex(0x8A8A8A), 0.4);
        Line(cr, 1, -8.5 + i * 2.2, 5, -8.5 + i * 2.2, Hex(0x8A8A8A), 0.4);
      }
      break;
    case Item::Spoon:
      Line(cr, 0, 2, 0, -12, Hex(0xA87A40), 1.5);
      Ellipse(cr, 0, -14, 2.4, 3.2);
      FillInk(cr, Hex(0xC09050), 0.6);
      break;
    case Item::Binoculars:
      for (int side : {-1, 1}) {
        cairo_rectangle(cr, side * 3.2 - 2.4, -9, 4.8, 9);
        FillLit(cr, Hex(0x2E3A2E), -3, -9, 3, 0);
        Ellipse(cr, side * 3.2, -9, 2.4, 1);
        FillOnly(cr, Hex(0x8AB0C8));
      }
      break;
    case Item::Fan:
      // The starting point at the pivot makes cairo_arc draw a line out to the arc, so closing the
      // path gives a wedge; without it only the cap beyond the chord would be filled.
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 11, -kPi * 0.85, -kPi * 0.15);
      cairo_close_path(cr);
      FillLit(cr, Hex(0xB05A8A), -8, -10, 8, 0);
      for (int i = 0; i <= 6; ++i) {
        // Seven ribs cover the same angles as the wedge: i = 0 lies on its left edge at -0.85 pi
        // and i = 6 on its right edge at -0.15 pi.
        double a = -kPi * (0.85 - 0.7 * i / 6.0);
        Line(cr, 0, 0, std::cos(a) * 11, std::sin(a) * 11, Hex(0x5A2A40), 0.45);
      }
      break;
    case Item::Spyglass:
      cairo_rectangle(cr, -1.8, -16, 3.6, 16);
      FillLit(cr, Hex(0xC8A040), -2, -16, 2, 0);
      cairo_rectangle(cr, -2.4, -18, 4.8, 4);
      FillInk(cr, Hex(0x6A4A20));
      break;
    case Item::Rolling:
      cairo_rectangle(cr, -9, -3, 18, 5);
      FillLit(cr, Hex(0xD8A868), -9, -3, 9, 2);
      break;
    case Item::Lollipop:
      Line(cr, 0, 1, 0, -9, Hex(0xF4F4F4), 1.2);
      Ellipse(cr, 0, -12, 4, 4);
      FillLit(cr, Hex(0xF05A9A), -4, -16, 4, -8);
      cairo_arc(cr, 0, -12, 2.2, 0, 4.5);
      SetColor(cr, Hex(0xFFFFFF, 0.8));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Item::Star:
      cairo_move_to(cr, 0, -12);
      for (int i = 1; i < 10; ++i) {
        // As with the ranger's badge, tips and inner corners alternate every 36 degrees. The
        // centre is at -6.5 and the tips reach 5.5, which puts the top one at the starting point,
        // -12.
        double a = -kPi / 2 + i * kPi / 5, r = (i % 2) ? 2.4 : 5.5;
        cairo_line_to(cr, std::cos(a) * r, -6.5 + std::sin(a) * r);
      }
      cairo_close_path(cr);
      FillLit(cr, Hex(0xF8E060), -5, -12, 5, -1);
      break;
  }
  cairo_restore(cr);
}

// Strokes one shoulder-elbow-hand path twice, wide in the ink colour and then narrower in the
// sleeve colour, which leaves a rim of 1 unit on each side. The elbow and hand are absolute
// positions from the pose; only the shoulder is passed in.
void DrawArm(cairo_t* cr, const Look& look, const Arm& arm, double sx, double sy) {
  Color sleeve = SleeveOf(look);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, arm.elbowX, arm.elbowY);
  cairo_line_to(cr, arm.handX, arm.handY);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Round joins keep a sharply bent elbow from growing a spike.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Ink(sleeve));
  cairo_set_line_width(cr, 10.2);
  // Keeps the path for the second, narrower stroke; a plain cairo_stroke would clear it.
  cairo_stroke_preserve(cr);
  SetColor(cr, sleeve);
  cairo_set_line_width(cr, 8.2);
  cairo_stroke(cr);
  // A cuff at the wrist.
  double dx = arm.handX - arm.elbowX, dy = arm.handY - arm.elbowY;
  // The floor avoids dividing by zero when hand and elbow coincide; the cuff then shrinks to a
  // point at the hand.
  double len = std::max(std::hypot(dx, dy), 0.01);
  // The cuff crosses the forearm 3.2 units before the hand and reaches 4 to either side. For an
  // elbow at (0, 0) and a hand at (0, 10) it runs from (-4, 6.8) to (4, 6.8).
  double cx = arm.handX - dx / len * 3.2, cy = arm.handY - dy / len * 3.2;
  Line(cr, cx - dy / len * 4, cy + dx / len * 4, cx + dy / len * 4, cy - dx / len * 4,
       Shade(sleeve, -0.25), 1.0);
  DrawItem(cr, arm.item, arm.handX, arm.handY, arm.itemAngle);
  // The hand comes after the item so that it covers the grip.
  Ellipse(cr, arm.handX, arm.handY, 3.5, 3.3);
  FillLit(cr, look.skin, arm.handX - 3, arm.handY - 3, arm.handX + 3, arm.handY + 3);
}

// Three balls a third of a cycle apart share one closed loop. At t = 0 a ball is at (76, 46 + dy),
// at 0.25 near the top at x 50, y about 27 + dy, and at 0.5 at (24, 36 + dy). Both sine terms are
// back at 0 at t = 1, so phases 0 and 1 draw the same picture and a cycle repeats without a jump.
void DrawJuggling(cairo_t* cr, double phase, double dy) {
  static constexpr std::array<uint32_t, 3> colors{0xE03A3A, 0x3A8AE0, 0xF0C030};
  for (size_t i = 0; i < colors.size(); ++i) {
    double t = std::fmod(phase + static_cast<double>(i) / 3.0, 1.0);
    double x = 50 + std::cos(t * 2 * kPi) * 26;
    double y = 46 + dy - std::sin(t * 2 * kPi) * 12 - std::sin(t * kPi) * 10;
    Ellipse(cr, x, y, 3.4, 3.4);
    FillLit(cr, Hex(colors[i]), x - 3, y - 3, x + 3, y + 3);
  }
}

}  // namespace

// Paints back to front: torso, left arm, right arm, then the balls over everything. bodyDy moves
// the torso, the shoulders and the balls but not elbows or hands, so a pose whose hands should bob
// along must move them itself.
void DrawBody(cairo_t* cr, const Look& look, const Pose& pose) {
  double w = ShoulderHalf(look);
  double dy = pose.bodyDy;
  DrawTorso(cr, look, dy);
  // The arm starts 4 units inside the shoulder, so its round end overlaps the torso and leaves no
  // gap.
  DrawArm(cr, look, pose.left, kNeckX - w + 4, 64 + dy);
  DrawArm(cr, look, pose.right, kNeckX + w - 4, 64 + dy);
  // A negative phase means no juggling; 0 is a valid phase and draws the balls.
  if (pose.juggle >= 0) DrawJuggling(cr, pose.juggle, dy);
}

}  // namespace resgen::cast::figure
