// A figure's head: the neck, the face with its eyes, brows and mouth, the
// hair behind and in front, hats, beards, moustaches and glasses.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/FigureStrokes.h"

namespace resgen::cast::figure {

// Builds the head upwards from the neck: the chin, cy + ry, stays at kNeckY - kNeckGap whatever
// headScale is, so a bigger head grows up and sideways and never sinks into the body. Facing
// shifts the features but not the skull, and is not scaled.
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
  // The mouth takes 0.9 of the facing shift, the eyes all of it and the nose 1.45 times as much.
  // At facing 2.2 that is 1.98, 2.2 and 3.19 units, which makes the head look turned and not
  // merely slid.
  g.mouthX = g.cx + f * 0.9;
  g.mouthY = g.eyeY + 12.2 * s;
  return g;
}

namespace {

// Drawn before the neck and face, so only what sticks out past them stays visible. Styles without
// a case have nothing behind the head. The small offsets are plain units that do not grow with
// headScale.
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
        // The hair tie goes over the top of the tail. It takes the scarf's colour even when
        // scarfOn is false.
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
        // With y pointing down, angles from pi to 2 pi run over the top of the head. The seven
        // curls go from 0.95 pi to 2.03 pi, so the first and last sit slightly below the ends of
        // that arc.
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
  // None, Crop and Spiky finish inside the switch. The other styles share the cap of hair further
  // down, where Side and Curls only change the fringe, so an edit to the cap touches Short, Bun,
  // Pigtails and Long together.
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
      // Eight points go round the upper half from left to right. Even ones lie close to the skull
      // and odd ones 1.32 times as far out, so points 1, 3, 5 and 7 are the tips, the last
      // pointing sideways to the right.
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
  // The middle of a cubic curve is a quarter of its end height plus three quarters of its control
  // height. With ends at cy + 3 and controls at crown this gives exactly top - 1.8, so crown must
  // be recomputed if the ends move.
  cairo_move_to(cr, g.cx - g.rx - 1.2, g.cy + 3);
  cairo_curve_to(cr, g.cx - g.rx - 2.5, crown, g.cx + g.rx + 2.5, crown, g.cx + g.rx + 1.2,
                 g.cy + 3);
  // Smaller fractions bring the fringe lower on the forehead: 0.3 of ry above the centre for Side,
  // 0.42 for the rest.
  double fy = g.cy - g.ry * fringe;
  // The crown curve ended at the right temple, so each fringe runs from right to left and must
  // finish at the starting point, cx - rx - 1.2, for the outline to close cleanly.
  if (look.hairStyle == HairStyle::Side) {
    cairo_curve_to(cr, g.cx + g.rx - 2, fy - 6, g.cx + 4, fy - 2, g.cx - 4, fy - 4);
    cairo_curve_to(cr, g.cx - 10, fy - 1, g.cx - g.rx, fy + 1, g.cx - g.rx - 1.2, g.cy + 3);
  } else if (look.hairStyle == HairStyle::Curls) {
    for (int i = 0; i < 5; ++i) {
      // Five scallops, each 2 * rx / 5 wide, end at cx - rx after the last one; the line after the
      // loop then drops to the left temple.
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
  // Without clearing the path, cairo_arc would join any earlier point to the arc with a straight
  // line. The path is made under the squashed matrix but filled after the restore, so the outline
  // keeps an even width. Neither rx nor ry may be 0, as cairo cannot use a matrix that has no
  // inverse.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillLit(cr, color, cx, baseY - ry, cx, baseY);
}

// Hats are placed from top, the crown of the skull, not from the hair. Their widths mostly follow
// rx while heights are fixed units, so a large headScale gives a wider hat but not a taller one.
// Every HatStyle has a case and there is no default: a new style draws nothing until it gets one.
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
      // The band hides the lower half of the crown's ellipse, and the visor then overlaps the
      // band's lower edge, so the order of these shapes matters. The look's hat colour is used for
      // the band alone.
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
      // Moving the origin first makes the beret turn about its own middle. With y down, -0.18
      // radians (about 10 degrees) lowers its left side and raises the right.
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
      // This patch covers the lines where the puffs overlap, from band - 9 down to band - 3.5, so
      // they read as one crown rising from the band. It has to follow all three puffs.
      cairo_rectangle(cr, g.cx - g.rx + 1.6, band - 9, 2 * g.rx - 3.2, 5.5);
      FillOnly(cr, Hex(0xF6F6F6));
      return;
    }
    case HatStyle::Ranger: {
      Ellipse(cr, g.cx, top + 5, g.rx + 9, 3.6);
      FillLit(cr, hat, g.cx, top + 1, g.cx, top + 9);
      cairo_move_to(cr, g.cx - g.rx + 2, top + 5);
      // Both curves meet at top - 5 while their control points reach up to top - 8, which leaves a
      // dent between two peaks.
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
        // The 2 is added on both sides, so the tips lean towards the way the figure faces: they
        // lie at cx - 9 and cx + 13, over roots at cx - 6 and cx + 6.
        double tx = g.cx + side * 11 + 2, ty = top - 9;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * 1, by - 5, tx - side * 2, ty + 3, tx, ty);
        SetColor(cr, Ink(look.skin));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The halo goes under the ball and fades to nothing at 5.5, the radius of the ellipse it
        // fills, so no rim shows. A glow of 0 or less skips it.
        if (pose.glow > 0) {
          Ellipse(cr, tx, ty, 5.5, 5.5);
          cairo_pattern_t* p = cairo_pattern_create_radial(tx, ty, 0, tx, ty, 5.5);
          cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.7, 0.9 * pose.glow);
          cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.3, 0);
          cairo_set_source(cr, p);
          cairo_fill(cr);
          // cairo_set_source holds its own reference to the pattern, so this gives back only the
          // one from creating it; leaving it out would leak a pattern for each glowing antenna.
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
      // The dome starts at top + 4.5 and is 10 high, so its peak is top - 5.5, where the bobble is
      // centred. Change the three numbers together.
      Ellipse(cr, g.cx, top - 5.5, 3, 3);
      FillInk(cr, Shade(hat, 0.4));
      return;
    }
    case HatStyle::Sun: {
      Ellipse(cr, g.cx, top + 5, g.rx + 10, 4);
      FillLit(cr, hat, g.cx, top + 1, g.cx, top + 9);
      Dome(cr, g.cx, top + 3, g.rx - 2, 8, hat);
      // The ribbon spans top + 1 to top + 3.2 and so covers the dome's base line at top + 3.
      cairo_rectangle(cr, g.cx - g.rx + 2, top + 1, 2 * g.rx - 4, 2.2);
      FillOnly(cr, look.scarf);
      return;
    }
  }
}

void DrawEye(cairo_t* cr, const Look& look, const Pose& pose, double x, double y, double rx,
             double ry) {
  Color ink = Ink(look.skin);
  // happyEyes wins over lid. Its curve arches upwards, while the shut eye below sags downwards,
  // which tells a laugh from a blink.
  if (pose.happyEyes) {
    cairo_move_to(cr, x - rx, y + 0.8);
    cairo_curve_to(cr, x - rx * 0.5, y - ry * 0.9, x + rx * 0.5, y - ry * 0.9, x + rx, y + 0.8);
    SetColor(cr, Hex(0x2A1A14));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return;
  }
  // Clamping keeps the lid's edge inside the eye for a pose outside 0 .. 1. Above 0.92 the sliver
  // left open would be too thin, so one curve stands for the whole eye.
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
  // The clip keeps the iris, highlight and lid inside the eye. It leaves the ellipse as the
  // current path, so that is cleared before the iris is built.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // At lookX = 1 and rx = 3.6 the iris centre moves 1.51 + 0.5 = 2.01 to the right; with its own
  // radius of 2.38 it passes the eye's edge and the clip cuts it. In alien eyes, which have no
  // iris, only the highlight shows the gaze.
  double ix = x + pose.lookX * rx * 0.42 + 0.5, iy = y + pose.lookY * ry * 0.32 + 0.3;
  if (!look.alien) {
    Ellipse(cr, ix, iy, rx * 0.66, ry * 0.6);
    FillOnly(cr, look.eyes);
    Ellipse(cr, ix, iy, rx * 0.34, ry * 0.32);
    FillOnly(cr, Hex(0x101010));
  }
  // Uses rx for both radii so the highlight stays round although the eye is taller than wide.
  Ellipse(cr, ix - rx * 0.25, iy - ry * 0.28, rx * 0.22, rx * 0.22);
  FillOnly(cr, Hex(0xFFFFFF));
  if (lid > 0.02) {
    // The lid comes down from the top: with ry = 4.3, lid 0.5 puts its edge at y, the middle of
    // the eye. The rectangle starts 1 unit above and beyond the sides, so no white shows at the
    // rim.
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
    // Needed only for an open eye, since a lowered lid has drawn its own dark edge. The arc is
    // built in the scaled space and stroked outside it, which keeps the line even.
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

// All shapes are drawn round (0, 0) and scaled by s, line widths included, because the strokes
// happen before the restore.
void DrawMouth(cairo_t* cr, const Look& look, int32_t mouth, double mx, double my, double s) {
  const Color lipInk = Hex(0x5A2018);
  const Color inside = Hex(0x5A1418);
  const Color tongue = Hex(0xD8606A);
  const Color teeth = Hex(0xFFFFFF);
  const Color lip = Shade(Hex(0xC8605A), look.alien ? -0.2 : 0);
  cairo_save(cr);
  cairo_translate(cr, mx, my);
  cairo_scale(cr, s, s);
  // dy grows with ry, so the jaw falls more than the upper lip lifts: kMouthSmall spans -1.1 to
  // 2.3 and kMouthWide -2.6 to 6.2.
  auto openMouth = [&](double rx, double ry, double dy, bool withTongue) {
    Ellipse(cr, 0, dy, rx, ry);
    SetColor(cr, inside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The teeth take at most 1.6 units, and less in a small mouth: with ry = 1.7 the strip is 1.02
    // high, so some dark still shows below it.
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
      // The same curve is stroked twice, so the path must survive the first stroke: 2.6 of lip
      // colour, then 0.9 of ink along its middle, leaving 0.85 of lip on either side.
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
    // An unknown cel number also gives the smile, whereas DrawParrot shuts the beak for one.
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
  // The inner edge passes 3.5 to 4 units above the mouth, so the beard covers the mouth's place.
  // DrawFace therefore has to draw the mouth after it.
  cairo_curve_to(cr, g.cx + g.rx - 3, g.mouthY - 3, g.mouthX + 8, g.mouthY - 4, g.mouthX,
                 g.mouthY - 3.5);
  cairo_curve_to(cr, g.mouthX - 8, g.mouthY - 4, g.cx - g.rx + 3, g.mouthY - 3, g.cx - g.rx + 0.5,
                 g.cy + 1);
  cairo_close_path(cr);
  FillLit(cr, look.hair, g.cx - g.rx, g.cy, g.cx + g.rx, g.cy + g.ry + 8);
  // A little texture in the beard.
  for (int i = 0; i < 5; ++i) {
    // Five strands, from cx - 9 to cx + 9, are gathered in one path and stroked together after the
    // loop.
    double x = g.cx - 9 + i * 4.5;
    cairo_move_to(cr, x, g.mouthY + 5);
    cairo_curve_to(cr, x + 0.5, g.mouthY + 8, x - 0.5, g.mouthY + 10, x + 0.6, g.mouthY + 12);
  }
  SetColor(cr, Shade(look.hair, -0.18));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void DrawMoustache(cairo_t* cr, const Look& look, const HeadGeometry& g) {
  // Each half starts from this point just above the mouth and is mirrored by side. Both hang from
  // mouthX, so the moustache follows the facing shift.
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
  // When several flags are set, sunglasses come before goggles and goggles before plain glasses.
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
    // Goggles have a strap across the head instead, so they must not reach the bridge and side
    // arms below, which the other two kinds share.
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

// Painted from back to front, each part relying on the one before: ears under the face, the beard
// under the eyes and mouth, the moustache over the mouth, glasses over everything. Moving a call
// changes what hides what.
void DrawFace(cairo_t* cr, const Look& look, const Pose& pose, const HeadGeometry& g) {
  Color skin = look.skin;
  // Ears.
  if (!look.alien) {
    for (int side : {-1, 1}) {
      // The ears are centred just inside rx, so the face drawn later hides their inner halves.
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
    // The light starts up and left of the centre. The outer circle is 1.2 * ry, beyond the chin,
    // so the darkest tone is never fully reached there.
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
      // The first three freckles sit under the left eye at -2, -0.4 and 1.2 from its centre, the
      // other three under the right at -1, 0.6 and 2.2; every second one is 1.1 lower.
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
  // Above 0.75 the brows turn lighter and thicker; wrinkles begin earlier, so an age of 0.7 has
  // lines but ordinary brows. Aliens take the colour from the skin, whatever their hair.
  Color brow = look.age > 0.75 ? Shade(look.hair, -0.1) : Shade(look.hair, -0.25);
  if (look.alien) brow = Shade(skin, -0.4);
  // The brows are drawn even over dark glasses. A raised brow of 1 lifts them 1.6 units and a
  // frown of -1 lowers them as much.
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

}  // namespace

// The caller's matrix must already map seat box units to the picture, as DrawFigureOn arranges.
// HeadOf gives an unmoved head; the pose's movement comes wholly from the matrix, so the parts
// drawn below can ignore it.
void DrawHead(cairo_t* cr, const Look& look, const Pose& pose) {
  HeadGeometry g = HeadOf(look);
  cairo_save(cr);
  // Read from the last call back: the neck point goes to the origin, the head turns there, then it
  // moves to its posed place. Adding bodyDy makes the head ride with the shoulders; with headDx 3,
  // bodyDy 2 and headDy -1 the pivot lands 3 right and 1 down.
  cairo_translate(cr, kNeckX + pose.headDx, kNeckY + pose.bodyDy + pose.headDy);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -kNeckX, -kNeckY);
  HairShapeBack(cr, look, g);
  // The neck runs down under the collar.
  cairo_rectangle(cr, g.cx - 5.2, g.cy + g.ry - 7, 10.4, 18);
  FillLit(cr, Shade(look.skin, -0.12), g.cx - 5, 0, g.cx + 5, 0);
  DrawFace(cr, look, pose, g);
  // Front hair must follow the face to cover the forehead, and the hat must follow the hair to sit
  // on it.
  HairShapeFront(cr, look, g);
  DrawHat(cr, look, pose, g);
  cairo_restore(cr);
}

}  // namespace resgen::cast::figure
