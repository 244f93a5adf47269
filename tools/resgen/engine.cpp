// Resources of the engine: the display palette, the window icon, the six
// cursors and the plain table background.
#include <array>
#include <cmath>
#include <utility>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kIconWindow = 98;
constexpr uint32_t kCursorArrow = 108;
constexpr uint32_t kCursorForward = 109;
constexpr uint32_t kCursorBack = 110;
constexpr uint32_t kCursorPoint = 111;
constexpr uint32_t kCursorGrab = 112;
constexpr uint32_t kCursorMagnifier = 127;
constexpr uint32_t kPaletteDisplay = 1002;
constexpr uint32_t kBackdropPlain = 4053;

constexpr int kCursorSize = 32;
constexpr int kIconSize = 32;
constexpr double kPi = 3.14159265358979323846;

const Color kOutline = Hex(0x101010);
const Color kShadow = Hex(0x000000, 0.45);

// --- Display palette --------------------------------------------------------

// The platform's twenty reserved colours: ten at the start, ten at the end.
constexpr std::array<uint32_t, 10> kReservedLow = {0x000000, 0x800000, 0x008000, 0x808000,
                                                   0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                                   0xC0DCC0, 0xA6CAF0};
constexpr std::array<uint32_t, 10> kReservedHigh = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                                                    0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF,
                                                    0x00FFFF, 0xFFFFFF};

Rgb RgbOf(uint32_t hex) {
  return Rgb{static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
             static_cast<uint8_t>(hex)};
}

// 0-9 and 246-255 reserved colours; 10-225 a 6x6x6 colour cube (levels 0,
// 51, ..., 255, red slowest); 226-245 twenty greys between the cube's.
std::array<Rgb, 256> DisplayPalette() {
  std::array<Rgb, 256> p{};
  for (int i = 0; i < 10; ++i) {
    p[i] = RgbOf(kReservedLow[i]);
    p[246 + i] = RgbOf(kReservedHigh[i]);
  }
  int entry = 10;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        p[entry++] = Rgb{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                         static_cast<uint8_t>(b * 51)};
  for (int i = 0; i < 20; ++i) {
    auto v = static_cast<uint8_t>((255 * (i + 1) + 10) / 21);
    p[entry++] = Rgb{v, v, v};
  }
  return p;
}

// --- Drawing helpers --------------------------------------------------------

void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  // A stadium shape around the segment (x0, y0)-(x1, y1).
  double angle = std::atan2(y1 - y0, x1 - x0), r = width / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, r, angle - kPi / 2, angle + kPi / 2);
  cairo_arc(cr, x0, y0, r, angle + kPi / 2, angle + 3 * kPi / 2);
  cairo_close_path(cr);
}

Image Shadowed(Canvas& c) { return WithDropShadow(c.ToImage(), 1, 2, 1, kShadow); }

// --- Cursors ----------------------------------------------------------------

Image DrawArrowCursor() {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  const double pts[][2] = {{2, 2},       {2, 21},     {6.6, 16.8}, {9.6, 23.6},
                           {12.8, 22.2}, {9.9, 15.6}, {15.8, 15.6}};
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  c.Stroke(kOutline, 2.0, true);
  c.FillLinear(2, 2, 12, 22, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE4E8EE)}});
  return Shadowed(c);
}

// Four fingers and a thumb around a palm; `pointing` keeps only the index
// finger straight and curls the others into the palm.
void HandPath(cairo_t* cr, bool pointing) {
  if (pointing) {
    Capsule(cr, 11.5, 4, 11.5, 17, 5);        // index
    Capsule(cr, 16.5, 12.5, 16.5, 18, 5);     // middle, curled
    Capsule(cr, 21, 13.5, 21, 18.5, 4.6);     // ring, curled
    Capsule(cr, 25, 15, 25, 19, 4.2);         // little, curled
    Capsule(cr, 6.5, 17.5, 10.5, 22.5, 4.6);  // thumb
  } else {
    Capsule(cr, 10.2, 7, 11.2, 17, 4.4);     // index
    Capsule(cr, 15, 4.5, 15, 17, 4.6);       // middle
    Capsule(cr, 19.6, 5.5, 19.2, 17, 4.4);   // ring
    Capsule(cr, 24, 9, 23, 18, 4);           // little
    Capsule(cr, 4.5, 13.5, 9.5, 21.5, 4.6);  // thumb
  }
  cairo_new_sub_path(cr);
  // Palm: rounded, a little narrower at the wrist.
  cairo_move_to(cr, 9, 17);
  cairo_line_to(cr, 27, 17);
  cairo_curve_to(cr, 27.5, 23, 25.5, 28.5, 20, 29);
  cairo_line_to(cr, 14, 29);
  cairo_curve_to(cr, 10, 28.5, 8.2, 24, 9, 17);
  cairo_close_path(cr);
}

void HandCreases(Canvas& c, bool pointing) {
  cairo_t* cr = c.Cr();
  if (pointing) {
    cairo_move_to(cr, 14, 14.5);
    cairo_line_to(cr, 14, 18.5);
    cairo_move_to(cr, 18.8, 15);
    cairo_line_to(cr, 18.8, 19);
    cairo_move_to(cr, 23.1, 16.5);
    cairo_line_to(cr, 23.1, 19.5);
  } else {
    cairo_move_to(cr, 12.9, 12);
    cairo_line_to(cr, 12.9, 17.5);
    cairo_move_to(cr, 17.3, 11);
    cairo_line_to(cr, 17.3, 17.5);
    cairo_move_to(cr, 21.6, 12.5);
    cairo_line_to(cr, 21.4, 17.5);
  }
  c.Stroke(Hex(0x8A6A50), 1);
}

Image DrawHandCursor(bool pointing) {
  Canvas c(kCursorSize, kCursorSize);
  HandPath(c.Cr(), pointing);
  c.Stroke(kOutline, 2.6, true);
  c.FillLinear(0, 3, 0, 29, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF2E6DA)}});
  HandCreases(c, pointing);
  return Shadowed(c);
}

// A fat arrow pointing left, or mirrored to point right.
Image DrawTurnCursor(bool right) {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  if (right) {
    cairo_translate(cr, kCursorSize, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, 3, 15);
  cairo_line_to(cr, 14, 5);
  cairo_line_to(cr, 14, 10.5);
  cairo_line_to(cr, 27, 10.5);
  cairo_line_to(cr, 27, 19.5);
  cairo_line_to(cr, 14, 19.5);
  cairo_line_to(cr, 14, 25);
  cairo_close_path(cr);
  cairo_identity_matrix(cr);
  c.Stroke(Hex(0x3A2208), 2.4, true);
  c.FillLinear(0, 5, 0, 25, {{0, Hex(0xFFE680)}, {0.55, Hex(0xFFC23A)}, {1, Hex(0xE8901A)}});
  // A soft highlight along the upper edge of the shaft and head.
  if (right) {
    cairo_translate(cr, kCursorSize, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, 6.5, 14.2);
  cairo_line_to(cr, 13, 8.5);
  cairo_move_to(cr, 15.5, 12);
  cairo_line_to(cr, 25.5, 12);
  cairo_identity_matrix(cr);
  c.Stroke(Hex(0xFFFFFF, 0.7), 1.2);
  return Shadowed(c);
}

Image DrawMagnifierCursor() {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  // Handle: dark outline under a wooden core.
  cairo_move_to(cr, 18.5, 18.5);
  cairo_line_to(cr, 27, 27);
  c.Stroke(kOutline, 7.2, true);
  c.Stroke(Hex(0x9A6230), 4.4);
  cairo_move_to(cr, 20, 19.3);
  cairo_line_to(cr, 26, 25.3);
  c.Stroke(Hex(0xD09A60), 1.2);
  // Glass and rim.
  cairo_arc(cr, 12, 12, 8.2, 0, 2 * kPi);
  c.FillRadial(10, 10, 1, 9, {{0, Hex(0xEAF6FF, 0.55)}, {1, Hex(0x9CCBEA, 0.45)}}, true);
  c.Stroke(kOutline, 4.6, true);
  c.Stroke(Hex(0xB8C4D0), 2.2);
  cairo_arc(cr, 12, 12, 5.2, kPi * 1.05, kPi * 1.5);
  c.Stroke(Hex(0xFFFFFF, 0.9), 1.4);
  return Shadowed(c);
}

// --- Window icon ------------------------------------------------------------

// One card of the fan, turned about the fan's pivot below the cards. Cards
// further back show only their corner pip, which stays visible in the fan.
void IconCard(Canvas& c, double angle, Suit suit, bool front) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, 16, 30);
  cairo_rotate(cr, angle);
  c.RoundedRectPath(-6.5, -22, 13, 19, 2);
  c.FillLinear(0, -22, 0, -3, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE8E6DE)}}, true);
  c.Stroke(Hex(0x2A2A2A), 1);
  c.SetColor(IsRedSuit(suit) ? Hex(0xD01C1C) : Hex(0x141414));
  SuitPath(cr, suit, -3, -17.8, 4.8);
  cairo_fill(cr);
  if (front) {
    SuitPath(cr, suit, 0.7, -10, 8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

Image DrawIcon() {
  Canvas c(kIconSize, kIconSize);
  IconCard(c, -0.52, Suit::Spades, false);
  IconCard(c, 0, Suit::Diamonds, false);
  IconCard(c, 0.52, Suit::Hearts, true);
  return WithDropShadow(c.ToImage(), 1, 1, 1, Hex(0x000000, 0.4));
}

// --- Recipe -----------------------------------------------------------------

void AddCursor(ResourceSet& set, uint32_t number, const char* name, Image image, int hotX,
               int hotY) {
  set.AddSprite(ArchiveId::Main, number, name, Sprite::WithHotSpot(std::move(image), hotX, hotY));
}

}  // namespace

void AddEngineResources(ResourceSet& set) {
  set.AddProgramFile("tarvel.inf", "[Ident]\r\nPatchVersion=1.0.0.0\r\n");
  set.AddPalette(ArchiveId::Main, kPaletteDisplay, "display palette", DisplayPalette());
  set.AddSprite(ArchiveId::Main, kIconWindow, "window icon", Sprite::Single(DrawIcon()));
  AddCursor(set, kCursorArrow, "cursor arrow", DrawArrowCursor(), 2, 2);
  AddCursor(set, kCursorForward, "cursor go forward", DrawTurnCursor(true), 16, 15);
  AddCursor(set, kCursorBack, "cursor go back", DrawTurnCursor(false), 16, 15);
  AddCursor(set, kCursorPoint, "cursor pointing hand", DrawHandCursor(true), 11, 2);
  AddCursor(set, kCursorGrab, "cursor grab hand", DrawHandCursor(false), 16, 19);
  AddCursor(set, kCursorMagnifier, "cursor magnifier", DrawMagnifierCursor(), 12, 12);
  FeltLook felt;
  set.AddSprite(ArchiveId::Main, kBackdropPlain, "plain table",
                Sprite::Single(FeltImage(640, 480, felt)));
}

}  // namespace resgen
