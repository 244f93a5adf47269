/*
 * Builds the outlines of the four suits from curves and arcs, without painting them. SuitPath
 * shifts and scales the matrix so that one unit becomes `height` pixels, calls the builder for the
 * suit and puts the matrix back. The builders append subpaths to whatever path is current, so
 * clearing, colour and fill are the caller's business.
 */
#include "tools/resgen/SuitShapes.h"

namespace resgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Shapes in a unit box: x and y from -0.5 to 0.5, y downwards.
void Heart(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.27);
  cairo_curve_to(cr, 0.06, -0.45, 0.2, -0.5, 0.3, -0.5);
  cairo_curve_to(cr, 0.45, -0.5, 0.52, -0.37, 0.52, -0.23);
  cairo_curve_to(cr, 0.52, 0.0, 0.26, 0.2, 0, 0.48);
  cairo_curve_to(cr, -0.26, 0.2, -0.52, 0.0, -0.52, -0.23);
  cairo_curve_to(cr, -0.52, -0.37, -0.45, -0.5, -0.3, -0.5);
  cairo_curve_to(cr, -0.2, -0.5, -0.06, -0.45, 0, -0.27);
  cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.25, -0.15, 0.4, 0);
  cairo_curve_to(cr, 0.25, 0.15, 0.12, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.3, -0.25, 0.15, -0.4, 0);
  cairo_curve_to(cr, -0.25, -0.15, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

// The flared stem shared by spades and clubs, from the body down to the base.
void Stem(cairo_t* cr, double top) {
  cairo_move_to(cr, -0.05, top);
  cairo_curve_to(cr, -0.05, 0.34, -0.12, 0.45, -0.22, 0.5);
  cairo_line_to(cr, 0.22, 0.5);
  cairo_curve_to(cr, 0.12, 0.45, 0.05, 0.34, 0.05, top);
  cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.15, -0.3, 0.5, -0.12, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.26, 0.38, 0.35, 0.26, 0.35);
  cairo_curve_to(cr, 0.15, 0.35, 0.07, 0.3, 0.02, 0.22);
  cairo_line_to(cr, -0.02, 0.22);
  cairo_curve_to(cr, -0.07, 0.3, -0.15, 0.35, -0.26, 0.35);
  cairo_curve_to(cr, -0.38, 0.35, -0.5, 0.26, -0.5, 0.1);
  cairo_curve_to(cr, -0.5, -0.12, -0.15, -0.3, 0, -0.5);
  cairo_close_path(cr);
  Stem(cr, 0.15);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  // cairo_arc draws a straight line from the current point to its own start; a new subpath
  // prevents that.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void Club(cairo_t* cr) {
  Circle(cr, 0, -0.27, 0.23);
  Circle(cr, -0.26, 0.1, 0.23);
  Circle(cr, 0.26, 0.1, 0.23);
  // The small fourth circle plugs the gap between the three lobes.
  Circle(cr, 0, 0.03, 0.14);
  Stem(cr, 0.05);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Points are transformed as they are added, so the outline stays in place after the restore:
  // with centre (100, 50) and height 40 the spade's tip (0, -0.5) lands at (100, 30). The height
  // must not be zero, as cairo rejects a singular matrix.
  cairo_scale(cr, height, height);
  switch (suit) {
    case Suit::Clubs:
      Club(cr);
      break;
    case Suit::Diamonds:
      Diamond(cr);
      break;
    case Suit::Hearts:
      Heart(cr);
      break;
    case Suit::Spades:
      Spade(cr);
      break;
  }
  cairo_restore(cr);
}

bool IsRedSuit(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

}  // namespace resgen
