// What the head and the body of a figure are drawn with: the figure's
// fixed measures, the strokes and fills, the head's geometry, and the two
// halves that FigureDrawing lays on each other.
#pragma once
#include <cairo.h>

#include "tools/resgen/FigureDrawing.h"

namespace resgen::cast::figure {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kLine = 1.05;  // outline width in units
inline constexpr double kNeckX = 50, kNeckY = 54;
inline constexpr double kHeadRx = 17.5, kHeadRy = 19.5;
inline constexpr double kNeckGap = 1.5;  // from the chin to the neck's base
inline constexpr double kEyeSpread = 6.6;

// A darker shade of a colour, for outlines.
Color Ink(Color c);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void SetColor(cairo_t* cr, Color c);
void FillOnly(cairo_t* cr, Color c);
// Fills the current path and outlines it in a darker shade of the fill.
void FillInk(cairo_t* cr, Color fill, double width = kLine);
// Fills the current path with a soft light from the top left.
void FillLit(cairo_t* cr, Color fill, double x0, double y0, double x1, double y1,
             double width = kLine);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double w);
double Lerp(double a, double b, double t);

// Where the head, the eyes and the mouth of a look lie, in units.
struct HeadGeometry {
  double cx, cy, rx, ry;
  double eyeY, eyeLX, eyeRX, eyeRx, eyeRy;
  double mouthX, mouthY, scale;
};
HeadGeometry HeadOf(const Look& look);

// The head picture (neck, face, hair, hat) and the body picture (torso,
// arms and what the hands hold).
void DrawHead(cairo_t* cr, const Look& look, const Pose& pose);
void DrawBody(cairo_t* cr, const Look& look, const Pose& pose);

}  // namespace resgen::cast::figure
