/*
 * Path and paint helpers over cairo. Ellipse only adds to the current path, the fill functions use
 * that path up, and Line makes and strokes its own. Outline colours come from Ink.
 */
#include "tools/resgen/FigureStrokes.h"

namespace resgen::cast::figure {

Color Ink(Color c) { return Shade(c, -0.62); }

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The restore drops the scaling but keeps the path, so a later stroke has an even width instead
  // of one stretched by rx and ry.
  cairo_restore(cr);
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillOnly(cairo_t* cr, Color c) {
  SetColor(cr, c);
  cairo_fill(cr);
}

void FillInk(cairo_t* cr, Color fill, double width) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, Ink(fill));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillLit(cairo_t* cr, Color fill, double x0, double y0, double x1, double y1, double width) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  Color light = Shade(fill, 0.22), dark = Shade(fill, -0.2);
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this drops only the local one.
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

}  // namespace resgen::cast::figure
