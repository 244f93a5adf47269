#include "tools/resgen/FigureDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/resgen/CharacterCast.h"

namespace resgen::cast {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 1.05;  // outline width in units
constexpr double kNeckX = 50, kNeckY = 54;
constexpr double kHeadRx = 17.5, kHeadRy = 19.5;
constexpr double kNeckGap = 1.5;  // from the chin to the neck's base
constexpr double kEyeSpread = 6.6;

Color Ink(Color c) { return Shade(c, -0.62); }

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillOnly(cairo_t* cr, Color c) {
  SetColor(cr, c);
  cairo_fill(cr);
}

// Fills the current path and outlines it in a darker shade of the fill.
void FillInk(cairo_t* cr, Color fill, double width = kLine) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, Ink(fill));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path with a soft light from the top left.
void FillLit(cairo_t* cr, Color fill, double x0, double y0, double x1, double y1,
             double width = kLine) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  Color light = Shade(fill, 0.22), dark = Shade(fill, -0.2);
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Ink(fill));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// --- The head ------------------------------------------------------------------

struct HeadGeometry {
  double cx, cy, rx, ry;
  double eyeY, eyeLX, eyeRX, eyeRx, eyeRy;
  double mouthX, mouthY, scale;
};

HeadGeometry HeadOf(const Look& look) {
  HeadGeometry g{};
  double s = look.headScale;
  g.scale = s;
  g.rx = kHeadRx * s;
  g.ry = kHeadRy * s;
  g.cx = kNeckX;
  g.cy = kNeckY - kNeckGap - g.ry;
  g.eyeY = g.cy + 0.8 * s;
  double f = look.facing;
  g.eyeLX = g.cx + f - kEyeSpread * s;
  g.eyeRX = g.cx + f + (kEyeSpread + 0.2) * s;
  g.eyeRx = (look.alien ? 4.6 : 3.6) * s;
  g.eyeRy = (look.alien ? 5.2 : 4.3) * s;
  g.mouthX = g.cx + f * 0.9;
  g.mouthY = g.eyeY + 12.2 * s;
  return g;
}

void HairShapeBack(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  Color hair = look.hair;
  switch (look.hairStyle) {
    case HairStyle::Long:
      cairo_move_to(cr, g.cx - g.rx - 2, g.cy - 2);
      cairo_curve_to(cr, g.cx - g.rx - 5, g.cy + 14, g.cx - g.rx - 6, g.cy + 24, g.cx - g.rx + 2,
                     g.cy + 27);
      cairo_line_to(cr, g.cx + g.rx - 2, g.cy + 27);
      cairo_curve_to(cr, g.cx + g.rx + 6, g.cy + 24, g.cx + g.rx + 5, g.cy + 14, g.cx + g.rx + 2,
                     g.cy - 2);
      cairo_close_path(cr);
      FillLit(cr, hair, g.cx - g.rx, g.cy, g.cx + g.rx, g.cy + 27);
      break;
    case HairStyle::Pigtails:
      for (int side : {-1, 1}) {
        double px = g.cx + side * (g.rx + 3.5), py = g.cy + 5;
        Ellipse(cr, px, py + 4, 4.2, 7.5);
        FillLit(cr, hair, px - 4, py, px + 4, py + 12);
        Ellipse(cr, px, py - 3.5, 2.6, 1.8);
        FillInk(cr, look.scarf);
      }
      break;
    case HairStyle::Bun:
      Ellipse(cr, g.cx - 1, g.cy - g.ry - 2.5, 6.5, 5.5);
      FillLit(cr, hair, g.cx - 7, g.cy - g.ry - 8, g.cx + 6, g.cy - g.ry + 3);
      break;
    case HairStyle::Curls:
      for (int i = 0; i < 7; ++i) {
        double a = kPi * (0.95 + i * 0.18);
        Ellipse(cr, g.cx + std::cos(a) * (g.rx + 1.5), g.cy + std::sin(a) * (g.ry + 0.5) + 2, 5,
                4.6);
        FillLit(cr, hair, g.cx - g.rx, g.cy - g.ry, g.cx + g.rx, g.cy);
      }
      break;
    default:
      break;
  }
}

// The hair over the top of the head, drawn after the face.
void HairShapeFront(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  Color hair = look.hair;
  double top = g.cy - g.ry;
  switch (look.hairStyle) {
    case HairStyle::None:
      return;
    case HairStyle::Crop:
      // Short hair round the sides and back of the head.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, g.cx + side * (g.rx - 1), g.cy - 8);
        cairo_curve_to(cr, g.cx + side * (g.rx + 1.5), g.cy - 2, g.cx + side * (g.rx + 1.2),
                       g.cy + 4, g.cx + side * (g.rx - 1.5), g.cy + 6);
        cairo_line_to(cr, g.cx + side * (g.rx - 4), g.cy - 6);
        cairo_close_path(cr);
        FillInk(cr, hair, 0.8);
      }
      return;
    case HairStyle::Spiky: {
      cairo_move_to(cr, g.cx - g.rx - 1, g.cy - 1);
      const int spikes = 7;
      for (int i = 0; i <= spikes; ++i) {
        double a = kPi * (1.0 + i / static_cast<double>(spikes));
        double r = (i % 2 == 0) ? 1.0 : 1.32;
        cairo_line_to(cr, g.cx + std::cos(a) * g.rx * r * 1.05,
                      g.cy - 2 + std::sin(a) * g.ry * r * 1.02);
      }
      cairo_line_to(cr, g.cx + g.rx + 1, g.cy - 1);
      cairo_curve_to(cr, g.cx + 6, g.cy - 10, g.cx - 6, g.cy - 8, g.cx - g.rx - 1, g.cy - 1);
      cairo_close_path(cr);
      FillLit(cr, hair, g.cx, top - 6, g.cx, g.cy);
      return;
    }
    default:
      break;
  }
  // A cap of hair with a fringe, the shape of which depends on the style.
  double fringe = look.hairStyle == HairStyle::Side ? 0.3 : 0.42;
  // Control points set so that the curve's crown lies just over the head.
  double crown = (4 * (top - 1.8) - (g.cy + 3)) / 3;
  cairo_move_to(cr, g.cx - g.rx - 1.2, g.cy + 3);
  cairo_curve_to(cr, g.cx - g.rx - 2.5, crown, g.cx + g.rx + 2.5, crown, g.cx + g.rx + 1.2,
                 g.cy + 3);
  double fy = g.cy - g.ry * fringe;
  if (look.hairStyle == HairStyle::Side) {
    cairo_curve_to(cr, g.cx + g.rx - 2, fy - 6, g.cx + 4, fy - 2, g.cx - 4, fy - 4);
    cairo_curve_to(cr, g.cx - 10, fy - 1, g.cx - g.rx, fy + 1, g.cx - g.rx - 1.2, g.cy + 3);
  } else if (look.hairStyle == HairStyle::Curls) {
    for (int i = 0; i < 5; ++i) {
      double x0 = g.cx + g.rx - i * (2 * g.rx / 5.0);
      cairo_curve_to(cr, x0 - 1, fy + 3, x0 - 5, fy + 3, x0 - 2 * g.rx / 5.0, fy - 1);
    }
    cairo_line_to(cr, g.cx - g.rx - 1.2, g.cy + 3);
  } else {
    cairo_curve_to(cr, g.cx + g.rx - 1, fy - 4, g.cx + g.rx * 0.4, fy + 1, g.cx, fy - 1);
    cairo_curve_to(cr, g.cx - g.rx * 0.4, fy + 2, g.cx - g.rx + 1, fy - 3, g.cx - g.rx - 1.2,
                   g.cy + 3);
  }
  cairo_close_path(cr);
  FillLit(cr, hair, g.cx - g.rx, top, g.cx + g.rx, g.cy);
  // A shine on the hair.
  cairo_move_to(cr, g.cx - 7, top + 3.5);
  cairo_curve_to(cr, g.cx - 3, top + 1.6, g.cx + 2, top + 1.6, g.cx + 5, top + 3);
  SetColor(cr, Shade(hair, 0.45));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// The upper half of an ellipse round (cx, baseY), filled and outlined.
void Dome(cairo_t* cr, double cx, double baseY, double rx, double ry, Color color) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillLit(cr, color, cx, baseY - ry, cx, baseY);
}

void DrawHat(cairo_t* cr, const Look& look, const Pose& pose, const HeadGeometry& g) {
  Color hat = look.hat;
  double top = g.cy - g.ry;
  switch (look.hatStyle) {
    case HatStyle::None:
      return;
    case HatStyle::Captain: {
      // White crown, dark band, black visor with a gold badge.
      Ellipse(cr, g.cx, top + 1, g.rx + 3.5, 5.5);
      FillLit(cr, Hex(0xF4F4F0), g.cx, top - 4, g.cx, top + 6);
      cairo_rectangle(cr, g.cx - g.rx - 1, top + 1, 2 * g.rx + 2, 5);
      FillInk(cr, hat);
      cairo_move_to(cr, g.cx - g.rx + 2, top + 6);
      cairo_curve_to(cr, g.cx, top + 9, g.cx + g.rx, top + 10, g.cx + g.rx + 5, top + 7);
      cairo_line_to(cr, g.cx + g.rx + 1, top + 5.5);
      cairo_close_path(cr);
      FillInk(cr, Hex(0x1A1A1E));
      Ellipse(cr, g.cx + 2, top + 3.4, 2.6, 2.0);
      FillInk(cr, Hex(0xE8B830), 0.7);
      return;
    }
    case HatStyle::Beret: {
      cairo_save(cr);
      cairo_translate(cr, g.cx - 2, top + 1);
      cairo_rotate(cr, -0.18);
      Ellipse(cr, 0, 0, g.rx + 4.5, 5.2);
      FillLit(cr, hat, 0, -5, 0, 5);
      cairo_move_to(cr, 0, -5);
      cairo_line_to(cr, 0.6, -8);
      SetColor(cr, Ink(hat));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_restore(cr);
      return;
    }
    case HatStyle::Chef: {
      double band = top + 3;
      cairo_rectangle(cr, g.cx - g.rx + 1, band - 4, 2 * g.rx - 2, 6);
      FillLit(cr, Hex(0xFAFAFA), g.cx, band - 4, g.cx, band + 2);
      for (int i = 0; i < 3; ++i) {
        double px = g.cx - 7 + i * 7, py = band - 8 - (i == 1 ? 2.0 : 0);
        Ellipse(cr, px, py, 7, 6.5);
        FillLit(cr, Hex(0xFFFFFF), px - 5, py - 6, px + 5, py + 6);
      }
      cairo_rectangle(cr, g.cx - g.rx + 1.6, band - 9, 2 * g.rx - 3.2, 5.5);
      FillOnly(cr, Hex(0xF6F6F6));
      return;
    }
    case HatStyle::Ranger: {
      Ellipse(cr, g.cx, top + 5, g.rx + 9, 3.6);
      FillLit(cr, hat, g.cx, top + 1, g.cx, top + 9);
      cairo_move_to(cr, g.cx - g.rx + 2, top + 5);
      cairo_curve_to(cr, g.cx - g.rx + 1, top - 5, g.cx - 4, top - 8, g.cx, top - 5);
      cairo_curve_to(cr, g.cx + 4, top - 8, g.cx + g.rx - 1, top - 5, g.cx + g.rx - 2, top + 5);
      cairo_close_path(cr);
      FillLit(cr, Shade(hat, 0.08), g.cx, top - 8, g.cx, top + 5);
      cairo_rectangle(cr, g.cx - g.rx + 2, top + 1.5, 2 * g.rx - 4, 2.6);
      FillOnly(cr, Shade(hat, -0.45));
      return;
    }
    case HatStyle::Antennae: {
      for (int side : {-1, 1}) {
        double bx = g.cx + side * 6, by = top + 2;
        double tx = g.cx + side * 11 + 2, ty = top - 9;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * 1, by - 5, tx - side * 2, ty + 3, tx, ty);
        SetColor(cr, Ink(look.skin));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        if (pose.glow > 0) {
          Ellipse(cr, tx, ty, 5.5, 5.5);
          cairo_pattern_t* p = cairo_pattern_create_radial(tx, ty, 0, tx, ty, 5.5);
          cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.7, 0.9 * pose.glow);
          cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.3, 0);
          cairo_set_source(cr, p);
          cairo_fill(cr);
          cairo_pattern_destroy(p);
        }
        Ellipse(cr, tx, ty, 2.6, 2.6);
        FillLit(cr, pose.glow > 0 ? Shade(hat, 0.5 * pose.glow) : hat, tx - 2, ty - 2, tx + 2,
                ty + 2, 0.8);
      }
      return;
    }
    case HatStyle::Cap: {
      Dome(cr, g.cx, top + 3.5, g.rx + 1.5, 8, hat);
      cairo_move_to(cr, g.cx - 2, top + 3);
      cairo_curve_to(cr, g.cx + 6, top + 2, g.cx + g.rx + 4, top + 3, g.cx + g.rx + 8, top + 6);
      cairo_line_to(cr, g.cx + g.rx - 2, top + 6.5);
      cairo_close_path(cr);
      FillInk(cr, Shade(hat, -0.2));
      return;
    }
    case HatStyle::Beanie: {
      Dome(cr, g.cx, top + 4.5, g.rx + 1.8, 10, hat);
      cairo_rectangle(cr, g.cx - g.rx - 1.8, top + 2, 2 * g.rx + 3.6, 4.5);
      FillInk(cr, Shade(hat, 0.25));
      Ellipse(cr, g.cx, top - 5.5, 3, 3);
      FillInk(cr, Shade(hat, 0.4));
      return;
    }
    case HatStyle::Sun: {
      Ellipse(cr, g.cx, top + 5, g.rx + 10, 4);
      FillLit(cr, hat, g.cx, top + 1, g.cx, top + 9);
      Dome(cr, g.cx, top + 3, g.rx - 2, 8, hat);
      cairo_rectangle(cr, g.cx - g.rx + 2, top + 1, 2 * g.rx - 4, 2.2);
      FillOnly(cr, look.scarf);
      return;
    }
  }
}

void DrawEye(cairo_t* cr, const Look& look, const Pose& pose, double x, double y, double rx,
             double ry) {
  Color ink = Ink(look.skin);
  if (pose.happyEyes) {
    cairo_move_to(cr, x - rx, y + 0.8);
    cairo_curve_to(cr, x - rx * 0.5, y - ry * 0.9, x + rx * 0.5, y - ry * 0.9, x + rx, y + 0.8);
    SetColor(cr, Hex(0x2A1A14));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return;
  }
  double lid = std::clamp(pose.lid, 0.0, 1.0);
  if (lid > 0.92) {
    cairo_move_to(cr, x - rx, y + 0.3);
    cairo_curve_to(cr, x - rx * 0.5, y + ry * 0.6, x + rx * 0.5, y + ry * 0.6, x + rx, y + 0.3);
    SetColor(cr, Hex(0x2A1A14));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    return;
  }
  Ellipse(cr, x, y, rx, ry);
  SetColor(cr, look.alien ? Hex(0x101820) : Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  double ix = x + pose.lookX * rx * 0.42 + 0.5, iy = y + pose.lookY * ry * 0.32 + 0.3;
  if (!look.alien) {
    Ellipse(cr, ix, iy, rx * 0.66, ry * 0.6);
    FillOnly(cr, look.eyes);
    Ellipse(cr, ix, iy, rx * 0.34, ry * 0.32);
    FillOnly(cr, Hex(0x101010));
  }
  Ellipse(cr, ix - rx * 0.25, iy - ry * 0.28, rx * 0.22, rx * 0.22);
  FillOnly(cr, Hex(0xFFFFFF));
  if (lid > 0.02) {
    double edge = y - ry + 2 * ry * lid;
    cairo_rectangle(cr, x - rx - 1, y - ry - 1, 2 * rx + 2, edge - (y - ry) + 1);
    FillOnly(cr, Shade(look.skin, -0.06));
    Line(cr, x - rx, edge, x + rx, edge, Hex(0x2A1A14), 1.0);
  }
  cairo_restore(cr);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Upper lash line.
  if (lid <= 0.02) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi * 1.1, kPi * 1.9);
    cairo_restore(cr);
    SetColor(cr, Hex(0x2A1A14));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
}

void DrawMouth(cairo_t* cr, const Look& look, int32_t mouth, double mx, double my, double s) {
  const Color lipInk = Hex(0x5A2018);
  const Color inside = Hex(0x5A1418);
  const Color tongue = Hex(0xD8606A);
  const Color teeth = Hex(0xFFFFFF);
  const Color lip = Shade(Hex(0xC8605A), look.alien ? -0.2 : 0);
  cairo_save(cr);
  cairo_translate(cr, mx, my);
  cairo_scale(cr, s, s);
  auto openMouth = [&](double rx, double ry, double dy, bool withTongue) {
    Ellipse(cr, 0, dy, rx, ry);
    SetColor(cr, inside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -rx, dy - ry, 2 * rx, std::min(1.6, ry * 0.6));
    FillOnly(cr, teeth);
    if (withTongue) {
      Ellipse(cr, 0.4, dy + ry * 0.85, rx * 0.7, ry * 0.55);
      FillOnly(cr, tongue);
    }
    cairo_restore(cr);
    SetColor(cr, lipInk);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  };
  switch (mouth) {
    case kMouthRest:
      cairo_move_to(cr, -4.4, -0.4);
      cairo_curve_to(cr, -2, 2.0, 2, 2.0, 4.4, -0.4);
      SetColor(cr, lipInk);
      cairo_set_line_width(cr, 1.25);
      cairo_stroke(cr);
      break;
    case kMouthClosed:
      cairo_move_to(cr, -4.0, 0.2);
      cairo_curve_to(cr, -2, 1.0, 2, 1.0, 4.0, 0.2);
      SetColor(cr, lip);
      cairo_set_line_width(cr, 2.6);
      cairo_stroke_preserve(cr);
      SetColor(cr, lipInk);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case kMouthSmall:
      openMouth(3.0, 1.7, 0.6, false);
      break;
    case kMouthOpen:
      openMouth(3.9, 3.0, 1.2, true);
      break;
    case kMouthWide:
      openMouth(4.8, 4.4, 1.8, true);
      break;
    case kMouthRound:
      Ellipse(cr, 0, 1.0, 2.3, 2.8);
      SetColor(cr, inside);
      cairo_fill_preserve(cr);
      SetColor(cr, lip);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke_preserve(cr);
      SetColor(cr, lipInk);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      break;
    case kMouthTeeth:
      Ellipse(cr, 0, 0.6, 3.9, 1.9);
      SetColor(cr, teeth);
      cairo_fill_preserve(cr);
      SetColor(cr, lipInk);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      cairo_move_to(cr, -3.6, 1.6);
      cairo_curve_to(cr, -1.5, 3.2, 1.5, 3.2, 3.6, 1.6);
      SetColor(cr, lip);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case kMouthSmile:
    default:
      cairo_move_to(cr, -5.2, -1.0);
      cairo_curve_to(cr, -3, 4.6, 3, 4.6, 5.2, -1.0);
      cairo_curve_to(cr, 2, 0.2, -2, 0.2, -5.2, -1.0);
      cairo_close_path(cr);
      SetColor(cr, inside);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, -6, -1.5, 12, 2.6);
      FillOnly(cr, teeth);
      cairo_restore(cr);
      SetColor(cr, lipInk);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

void DrawBeard(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  cairo_move_to(cr, g.cx - g.rx + 0.5, g.cy + 1);
  cairo_curve_to(cr, g.cx - g.rx, g.cy + g.ry + 4, g.cx - 4, g.cy + g.ry + 9, g.cx + 2,
                 g.cy + g.ry + 8);
  cairo_curve_to(cr, g.cx + 8, g.cy + g.ry + 8, g.cx + g.rx + 1, g.cy + g.ry + 2, g.cx + g.rx - 0.5,
                 g.cy + 1);
  cairo_curve_to(cr, g.cx + g.rx - 3, g.mouthY - 3, g.mouthX + 8, g.mouthY - 4, g.mouthX,
                 g.mouthY - 3.5);
  cairo_curve_to(cr, g.mouthX - 8, g.mouthY - 4, g.cx - g.rx + 3, g.mouthY - 3, g.cx - g.rx + 0.5,
                 g.cy + 1);
  cairo_close_path(cr);
  FillLit(cr, look.hair, g.cx - g.rx, g.cy, g.cx + g.rx, g.cy + g.ry + 8);
  // A little texture in the beard.
  for (int i = 0; i < 5; ++i) {
    double x = g.cx - 9 + i * 4.5;
    cairo_move_to(cr, x, g.mouthY + 5);
    cairo_curve_to(cr, x + 0.5, g.mouthY + 8, x - 0.5, g.mouthY + 10, x + 0.6, g.mouthY + 12);
  }
  SetColor(cr, Shade(look.hair, -0.18));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void DrawMoustache(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  double x = g.mouthX, y = g.mouthY - 2.6;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * 2.5, y - 2.2, x + side * 6, y - 1.2, x + side * 7.2, y + 1.0);
    cairo_curve_to(cr, x + side * 5, y + 0.6, x + side * 2.5, y + 1.4, x, y + 0.8);
    cairo_close_path(cr);
    FillInk(cr, look.hair, 0.7);
  }
}

void DrawGlasses(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  double r = g.eyeRx + 1.9;
  if (look.sunglasses) {
    for (double x : {g.eyeLX, g.eyeRX}) {
      cairo_move_to(cr, x - r, g.eyeY - 2.2);
      cairo_line_to(cr, x + r, g.eyeY - 2.2);
      cairo_curve_to(cr, x + r, g.eyeY + 3.5, x - r, g.eyeY + 3.5, x - r, g.eyeY - 2.2);
      cairo_close_path(cr);
      FillLit(cr, Hex(0x202028), x - r, g.eyeY - 3, x + r, g.eyeY + 3);
      Line(cr, x - r * 0.5, g.eyeY - 1, x, g.eyeY - 1.6, Hex(0xFFFFFF, 0.6), 0.8);
    }
  } else if (look.goggles) {
    cairo_move_to(cr, g.cx - g.rx, g.eyeY);
    cairo_line_to(cr, g.cx + g.rx, g.eyeY);
    SetColor(cr, Hex(0x4A3020));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (double x : {g.eyeLX, g.eyeRX}) {
      Ellipse(cr, x, g.eyeY, r + 0.4, r);
      cairo_pattern_t* p = cairo_pattern_create_linear(x, g.eyeY - r, x, g.eyeY + r);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.7, 0.85);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.25, 0.4);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      SetColor(cr, Hex(0xB08A40));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    return;
  } else {
    for (double x : {g.eyeLX, g.eyeRX}) {
      Ellipse(cr, x, g.eyeY, r, r * 0.92);
      SetColor(cr, Hex(0xFFFFFF, 0.18));
      cairo_fill_preserve(cr);
      SetColor(cr, Hex(0x3A2A1E));
      cairo_set_line_width(cr, 0.95);
      cairo_stroke(cr);
    }
  }
  Line(cr, g.eyeLX + r, g.eyeY - 0.6, g.eyeRX - r, g.eyeY - 0.6, Hex(0x3A2A1E), 0.9);
  Line(cr, g.eyeLX - r, g.eyeY - 0.6, g.cx - g.rx + 0.2, g.eyeY - 1.2, Hex(0x3A2A1E), 0.9);
  Line(cr, g.eyeRX + r, g.eyeY - 0.6, g.cx + g.rx - 0.2, g.eyeY - 1.2, Hex(0x3A2A1E), 0.9);
}

void DrawFace(cairo_t* cr, const Look& look, const Pose& pose, const HeadGeometry& g) {
  Color skin = look.skin;
  // Ears.
  if (!look.alien) {
    for (int side : {-1, 1}) {
      Ellipse(cr, g.cx + side * (g.rx - 0.5), g.eyeY + 2.5, 2.6, 3.6);
      FillInk(cr, Shade(skin, -0.05));
      if (look.earrings) {
        Ellipse(cr, g.cx + side * (g.rx - 0.5), g.eyeY + 7, 1.2, 1.2);
        FillInk(cr, Hex(0xE8C040), 0.5);
      }
    }
  } else {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, g.cx + side * (g.rx - 1), g.eyeY - 1);
      cairo_line_to(cr, g.cx + side * (g.rx + 6), g.eyeY - 4);
      cairo_line_to(cr, g.cx + side * (g.rx - 1), g.eyeY + 5);
      cairo_close_path(cr);
      FillInk(cr, Shade(skin, -0.08));
    }
  }
  // The face: an egg shape, a little fuller at the cheeks.
  cairo_move_to(cr, g.cx, g.cy - g.ry);
  cairo_curve_to(cr, g.cx + g.rx * 1.12, g.cy - g.ry, g.cx + g.rx * 1.08, g.cy + g.ry * 0.55,
                 g.cx + 1.5, g.cy + g.ry);
  cairo_curve_to(cr, g.cx - g.rx * 0.9, g.cy + g.ry * 1.02, g.cx - g.rx * 1.12, g.cy + g.ry * 0.4,
                 g.cx - g.rx * 1.0, g.cy - g.ry * 0.2);
  cairo_curve_to(cr, g.cx - g.rx * 0.98, g.cy - g.ry * 0.8, g.cx - g.rx * 0.6, g.cy - g.ry, g.cx,
                 g.cy - g.ry);
  cairo_close_path(cr);
  {
    cairo_pattern_t* p = cairo_pattern_create_radial(g.cx - 3, g.cy - 6, 2, g.cx, g.cy, g.ry * 1.2);
    Color light = Shade(skin, 0.16), dark = Shade(skin, -0.16);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.65, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Ink(skin));
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
  }
  // Cheeks.
  for (double x : {g.eyeLX - 1.5, g.eyeRX + 1.5}) {
    Ellipse(cr, x, g.eyeY + 6.5, 3.2, 2.0);
    SetColor(cr, look.alien ? Hex(0x60A040, 0.35) : Hex(0xE86A6A, 0.28));
    cairo_fill(cr);
  }
  if (look.freckles) {
    for (int i = 0; i < 6; ++i) {
      double x = (i < 3 ? g.eyeLX - 2 : g.eyeRX - 1) + (i % 3) * 1.6;
      Ellipse(cr, x, g.eyeY + 5 + (i % 2) * 1.1, 0.45, 0.45);
      FillOnly(cr, Hex(0xA0603A, 0.8));
    }
  }
  if (look.age > 0.6) {
    // Laughter lines and crow's feet.
    for (int side : {-1, 1}) {
      double ex = side < 0 ? g.eyeLX : g.eyeRX;
      Line(cr, ex + side * (g.eyeRx + 1), g.eyeY + 0.5, ex + side * (g.eyeRx + 2.6), g.eyeY + 1.6,
           Shade(skin, -0.3), 0.5);
      Line(cr, ex + side * (g.eyeRx + 1), g.eyeY - 0.6, ex + side * (g.eyeRx + 2.6), g.eyeY - 1.6,
           Shade(skin, -0.3), 0.5);
    }
    cairo_move_to(cr, g.mouthX - 5.5, g.mouthY - 4);
    cairo_curve_to(cr, g.mouthX - 7, g.mouthY - 1, g.mouthX - 6.5, g.mouthY + 1, g.mouthX - 6,
                   g.mouthY + 2);
    cairo_move_to(cr, g.mouthX + 5.5, g.mouthY - 4);
    cairo_curve_to(cr, g.mouthX + 7, g.mouthY - 1, g.mouthX + 6.5, g.mouthY + 1, g.mouthX + 6,
                   g.mouthY + 2);
    SetColor(cr, Shade(skin, -0.25));
    cairo_set_line_width(cr, 0.55);
    cairo_stroke(cr);
  }
  if (look.beard) DrawBeard(cr, look, g);
  // Eyes and brows (under dark glasses only the glasses show).
  if (!look.sunglasses && !look.goggles) {
    DrawEye(cr, look, pose, g.eyeLX, g.eyeY, g.eyeRx, g.eyeRy);
    DrawEye(cr, look, pose, g.eyeRX, g.eyeY, g.eyeRx, g.eyeRy);
  }
  Color brow = look.age > 0.75 ? Shade(look.hair, -0.1) : Shade(look.hair, -0.25);
  if (look.alien) brow = Shade(skin, -0.4);
  double by = g.eyeY - g.eyeRy - 2.2 - pose.brow * 1.6;
  for (int side : {-1, 1}) {
    double ex = side < 0 ? g.eyeLX : g.eyeRX;
    double inner = -side * pose.brow * 0.6;
    cairo_move_to(cr, ex - 3.2, by + (side < 0 ? 0.6 : inner));
    cairo_curve_to(cr, ex - 1.5, by - 1.4, ex + 1.5, by - 1.4, ex + 3.2,
                   by + (side < 0 ? inner : 0.6));
    SetColor(cr, brow);
    cairo_set_line_width(cr, look.age > 0.75 ? 1.8 : 1.4);
    cairo_stroke(cr);
  }
  // Nose.
  if (!look.alien) {
    double nx = g.cx + look.facing * 1.45, ny = g.eyeY + 5.8 * g.scale;
    cairo_move_to(cr, nx - 1.0, ny - 2.2);
    cairo_curve_to(cr, nx + 1.8, ny - 1, nx + 3.2, ny + 1.2, nx + 0.6, ny + 1.6);
    cairo_curve_to(cr, nx - 0.6, ny + 1.9, nx - 2.2, ny + 1.4, nx - 2.4, ny + 0.6);
    SetColor(cr, Shade(skin, -0.1));
    cairo_fill_preserve(cr);
    SetColor(cr, Ink(skin));
    cairo_set_line_width(cr, 0.85);
    cairo_stroke(cr);
  }
  DrawMouth(cr, look, pose.mouth, g.mouthX, g.mouthY, g.scale * 1.12);
  if (look.moustache) DrawMoustache(cr, look, g);
  if (look.glasses || look.sunglasses || look.goggles) DrawGlasses(cr, look, g);
}

void DrawHead(cairo_t* cr, const Look& look, const Pose& pose) {
  HeadGeometry g = HeadOf(look);
  cairo_save(cr);
  cairo_translate(cr, kNeckX + pose.headDx, kNeckY + pose.bodyDy + pose.headDy);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -kNeckX, -kNeckY);
  HairShapeBack(cr, look, g);
  // The neck runs down under the collar.
  cairo_rectangle(cr, g.cx - 5.2, g.cy + g.ry - 7, 10.4, 18);
  FillLit(cr, Shade(look.skin, -0.12), g.cx - 5, 0, g.cx + 5, 0);
  DrawFace(cr, look, pose, g);
  HairShapeFront(cr, look, g);
  DrawHat(cr, look, pose, g);
  cairo_restore(cr);
}

// --- The body ------------------------------------------------------------------

double ShoulderHalf(const Look& look) { return 27 * look.width; }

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
          double x = kNeckX - 14 + (i * 37 % 28), y = top + 6 + (i * 13 % 20);
          Ellipse(cr, x, y, 1.6 - (i % 3) * 0.3, 1.0);
          FillOnly(cr, Hex(0xFFFFFF, 0.8));
        }
      break;
    case Outfit::Stripes:
      for (int i = 0; i < 6; ++i) {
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
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kNeckX + side * 9, top);
        cairo_line_to(cr, kNeckX + side * 1, top + 22);
        cairo_line_to(cr, kNeckX + side * 13, top + 10);
        cairo_close_path(cr);
        FillInk(cr, Shade(look.outfit, -0.15));
      }
      break;
  }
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
  cairo_save(cr);
  TorsoPath(cr, look, dy);
  cairo_clip(cr);
  DrawOutfitDetails(cr, look, dy);
  cairo_restore(cr);
}

void DrawItem(cairo_t* cr, Item item, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  switch (item) {
    case Item::None:
      break;
    case Item::Cards:
      for (int i = 0; i < 4; ++i) {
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
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 11, -kPi * 0.85, -kPi * 0.15);
      cairo_close_path(cr);
      FillLit(cr, Hex(0xB05A8A), -8, -10, 8, 0);
      for (int i = 0; i <= 6; ++i) {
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
        double a = -kPi / 2 + i * kPi / 5, r = (i % 2) ? 2.4 : 5.5;
        cairo_line_to(cr, std::cos(a) * r, -6.5 + std::sin(a) * r);
      }
      cairo_close_path(cr);
      FillLit(cr, Hex(0xF8E060), -5, -12, 5, -1);
      break;
  }
  cairo_restore(cr);
}

void DrawArm(cairo_t* cr, const Look& look, const Arm& arm, double sx, double sy) {
  Color sleeve = SleeveOf(look);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, arm.elbowX, arm.elbowY);
  cairo_line_to(cr, arm.handX, arm.handY);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Ink(sleeve));
  cairo_set_line_width(cr, 10.2);
  cairo_stroke_preserve(cr);
  SetColor(cr, sleeve);
  cairo_set_line_width(cr, 8.2);
  cairo_stroke(cr);
  // A cuff at the wrist.
  double dx = arm.handX - arm.elbowX, dy = arm.handY - arm.elbowY;
  double len = std::max(std::hypot(dx, dy), 0.01);
  double cx = arm.handX - dx / len * 3.2, cy = arm.handY - dy / len * 3.2;
  Line(cr, cx - dy / len * 4, cy + dx / len * 4, cx + dy / len * 4, cy - dx / len * 4,
       Shade(sleeve, -0.25), 1.0);
  DrawItem(cr, arm.item, arm.handX, arm.handY, arm.itemAngle);
  Ellipse(cr, arm.handX, arm.handY, 3.5, 3.3);
  FillLit(cr, look.skin, arm.handX - 3, arm.handY - 3, arm.handX + 3, arm.handY + 3);
}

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

void DrawBody(cairo_t* cr, const Look& look, const Pose& pose) {
  double w = ShoulderHalf(look);
  double dy = pose.bodyDy;
  DrawTorso(cr, look, dy);
  DrawArm(cr, look, pose.left, kNeckX - w + 4, 64 + dy);
  DrawArm(cr, look, pose.right, kNeckX + w - 4, 64 + dy);
  if (pose.juggle >= 0) DrawJuggling(cr, pose.juggle, dy);
}

}  // namespace

double HeadCentreY(const Look& look) { return HeadOf(look).cy; }

UnitRect EyeArea(const Look& look) {
  HeadGeometry g = HeadOf(look);
  double margin = 1.6 * g.scale;
  return UnitRect{g.eyeLX - g.eyeRx - margin, g.eyeY - g.eyeRy - 0.8, g.eyeRX + g.eyeRx + margin,
                  g.eyeY + g.eyeRy + 0.8};
}

Pose RestPose() {
  Pose p;
  p.left = Arm{20, 79, 37, 84, Item::None, 0};
  p.right = Arm{80, 79, 63, 84, Item::None, 0};
  return p;
}

Pose Blend(const Pose& a, const Pose& b, double t) {
  Pose p = t < 0.5 ? a : b;
  p.headDx = Lerp(a.headDx, b.headDx, t);
  p.headDy = Lerp(a.headDy, b.headDy, t);
  p.tilt = Lerp(a.tilt, b.tilt, t);
  p.lookX = Lerp(a.lookX, b.lookX, t);
  p.lookY = Lerp(a.lookY, b.lookY, t);
  p.lid = Lerp(a.lid, b.lid, t);
  p.brow = Lerp(a.brow, b.brow, t);
  p.bodyDy = Lerp(a.bodyDy, b.bodyDy, t);
  p.glow = Lerp(a.glow, b.glow, t);
  auto arm = [t](const Arm& x, const Arm& y, Arm& out) {
    out.elbowX = Lerp(x.elbowX, y.elbowX, t);
    out.elbowY = Lerp(x.elbowY, y.elbowY, t);
    out.handX = Lerp(x.handX, y.handX, t);
    out.handY = Lerp(x.handY, y.handY, t);
    out.itemAngle = Lerp(x.itemAngle, y.itemAngle, t);
  };
  arm(a.left, b.left, p.left);
  arm(a.right, b.right, p.right);
  return p;
}

void DrawFigureOn(cairo_t* cr, const Look& look, const Pose& pose, int32_t layers,
                  const Frame& frame) {
  cairo_save(cr);
  if (frame.mirrored) {
    cairo_translate(cr, frame.width, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_translate(cr, frame.offsetX, frame.offsetY);
  cairo_scale(cr, frame.scale, frame.scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (layers & kLayerHead) DrawHead(cr, look, pose);
  if (layers & kLayerBody) DrawBody(cr, look, pose);
  cairo_restore(cr);
}

Image DrawFigure(const Look& look, const Pose& pose, int32_t layers, const Frame& frame) {
  Canvas c(frame.width, frame.height);
  DrawFigureOn(c.Cr(), look, pose, layers, frame);
  return c.ToImage();
}

Image DrawParrot(int32_t beak, double scale, bool mirrored, int* outWidth) {
  const int w = static_cast<int>(std::lround(22 * scale));
  const int h = static_cast<int>(std::lround(28 * scale));
  if (outWidth) *outWidth = w;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  if (mirrored) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Tail, body and wing.
  cairo_move_to(cr, 7, 18);
  cairo_line_to(cr, 2, 27.5);
  cairo_line_to(cr, 7, 27);
  cairo_line_to(cr, 11, 20);
  cairo_close_path(cr);
  FillInk(cr, Hex(0x2A6AD0));
  Ellipse(cr, 10, 15, 6.2, 8.5);
  FillLit(cr, Hex(0x30B040), 5, 7, 15, 23);
  cairo_move_to(cr, 6, 11);
  cairo_curve_to(cr, 3, 16, 4, 21, 8, 23);
  cairo_curve_to(cr, 10, 19, 10, 14, 6, 11);
  cairo_close_path(cr);
  FillInk(cr, Hex(0xE8C030));
  // Head.
  Ellipse(cr, 12, 7, 5.4, 5.2);
  FillLit(cr, Hex(0xE03A2A), 8, 2, 16, 12);
  Ellipse(cr, 14, 6, 1.5, 1.5);
  FillInk(cr, Hex(0xFFFFFF), 0.5);
  Ellipse(cr, 14.4, 6, 0.7, 0.8);
  FillOnly(cr, Hex(0x101010));
  // The beak opens by the mouth cel.
  double open = 0;
  switch (beak) {
    case kMouthSmall:
    case kMouthTeeth:
      open = 1.2;
      break;
    case kMouthOpen:
    case kMouthRound:
      open = 2.2;
      break;
    case kMouthWide:
      open = 3.2;
      break;
    case kMouthSmile:
      open = 1.6;
      break;
    default:
      break;
  }
  cairo_move_to(cr, 16.2, 4.6);
  cairo_curve_to(cr, 19.5, 4.4, 21.2, 6.6, 20.2, 9.4 - open * 0.2);
  cairo_curve_to(cr, 19, 8.2 - open * 0.3, 17.5, 7.9, 16.4, 8.3);
  cairo_close_path(cr);
  FillInk(cr, Hex(0xF0D070), 0.7);
  cairo_move_to(cr, 16.4, 8.6 + open * 0.3);
  cairo_curve_to(cr, 17.8, 8.8 + open, 18.8, 9.4 + open, 19.2, 10 + open * 0.6);
  cairo_curve_to(cr, 18, 11 + open * 0.6, 16.8, 10.5 + open * 0.5, 16.0, 9.8 + open * 0.3);
  cairo_close_path(cr);
  FillInk(cr, Hex(0x6A6A6A), 0.7);
  // Feet gripping the shoulder.
  Line(cr, 9, 23, 8.5, 26, Hex(0x8A8A8A), 1.2);
  Line(cr, 12, 23, 12.5, 26, Hex(0x8A8A8A), 1.2);
  return c.ToImage();
}

}  // namespace resgen::cast
