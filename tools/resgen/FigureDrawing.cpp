/*
 * Sets up the drawing space for a figure and hands the drawing to DrawHead and DrawBody, and
 * paints the parrot by itself. DrawFigure makes a canvas of the frame's size and passes it to
 * DrawFigureOn, which maps seat box units to pixels and draws the chosen layers. RestPose and
 * Blend produce poses as plain values, and the two measuring functions read the same HeadOf
 * geometry the head is drawn from, so their answers follow any change made there. No state is kept
 * between calls.
 */
#include "tools/resgen/FigureDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/FigureStrokes.h"

namespace resgen::cast {

// The strokes, the head and the body live in FigureStrokes.h.
using namespace figure;

double HeadCentreY(const Look& look) { return HeadOf(look).cy; }

// Takes no pose, so the box fits an unmoved head; headDx, tilt and bodyDy are not in it. For a
// human look at headScale 1 it reaches 3.6 + 1.6 = 5.2 units sideways and 4.3 + 0.8 = 5.1 up and
// down from the eye centres.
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
  // The copy settles all that cannot be mixed, juggle included; at exactly t = 0.5 it comes from
  // b.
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
  // The flip comes before the offset and scale, so it turns the placed figure about the picture:
  // with width 100, offset 0 and scale 1, unit x = 20 lands at 80.
  if (frame.mirrored) {
    cairo_translate(cr, frame.width, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_translate(cr, frame.offsetX, frame.offsetY);
  cairo_scale(cr, frame.scale, frame.scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The head must come first, since the body covers the lower end of the neck.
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
  // The parrot has its own box of 22 x 28 units; a scale of 1.5 gives 33 x 42 pixels.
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
  // Cels without a case, such as kMouthRest, leave the beak shut.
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
  // The lower half drops further than the upper lifts: at open = 3.2 its tip goes from 10 to
  // 11.92, the upper one from 9.4 to 8.76.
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
