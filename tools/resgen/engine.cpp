// Resources of the engine: the display palette, the window icon, the six
// cursors and the plain table background.
#include <array>
#include <cmath>
#include <utility>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/TableMotifs.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kIconWindow = 98;
// The lobbies show 108 over a left edge that turns the view, 109 over a
// right edge that leaves the room, 111 over one that turns the view right
// and 112 over the cabin's window.
constexpr uint32_t kCursorTurnLeft = 108;
constexpr uint32_t kCursorLeave = 109;
constexpr uint32_t kCursorBack = 110;
constexpr uint32_t kCursorTurnRight = 111;
constexpr uint32_t kCursorLookOut = 112;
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

Image Shadowed(Canvas& c) { return WithDropShadow(c.ToImage(), 1, 2, 1, kShadow); }

// --- Cursors ----------------------------------------------------------------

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

// A thick arrow bending round to the left, or mirrored to the right: the
// view turns on the spot.
Image DrawCurvedTurnCursor(bool right) {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  auto mirror = [&] {
    if (right) {
      cairo_translate(cr, kCursorSize, 0);
      cairo_scale(cr, -1, 1);
    }
  };
  auto shape = [&] {
    mirror();
    cairo_new_sub_path(cr);
    // Outer and inner arcs of the bent shaft, then the head at its left end.
    cairo_arc(cr, 17, 25, 12, kPi * 1.5, kPi * 2.0);
    cairo_line_to(cr, 23, 25);
    cairo_arc_negative(cr, 17, 25, 6, 0, kPi * 1.5);
    cairo_line_to(cr, 13, 19);
    cairo_line_to(cr, 13, 25);
    cairo_line_to(cr, 2, 16);
    cairo_line_to(cr, 13, 7);
    cairo_line_to(cr, 13, 13);
    cairo_close_path(cr);
    cairo_identity_matrix(cr);
  };
  shape();
  c.Stroke(Hex(0x3A2208), 2.4, true);
  c.FillLinear(0, 7, 0, 29, {{0, Hex(0xFFE680)}, {0.55, Hex(0xFFC23A)}, {1, Hex(0xE8901A)}});
  mirror();
  cairo_arc(cr, 17, 25, 10.5, kPi * 1.55, kPi * 1.9);
  cairo_identity_matrix(cr);
  c.Stroke(Hex(0xFFFFFF, 0.7), 1.2);
  return Shadowed(c);
}

// A fat arrow pointing up, into the picture: walking on and out of the room.
Image DrawLeaveCursor() {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 16, 2);
  cairo_line_to(cr, 27, 13);
  cairo_line_to(cr, 20.5, 13);
  cairo_line_to(cr, 20.5, 28);
  cairo_line_to(cr, 11.5, 28);
  cairo_line_to(cr, 11.5, 13);
  cairo_line_to(cr, 5, 13);
  cairo_close_path(cr);
  c.Stroke(Hex(0x0E2A10), 2.4, true);
  c.FillLinear(0, 2, 0, 28, {{0, Hex(0xB8F5A0)}, {0.55, Hex(0x5CD04A)}, {1, Hex(0x2E9A2A)}});
  cairo_move_to(cr, 8, 12);
  cairo_line_to(cr, 16, 4.2);
  cairo_move_to(cr, 13, 14.5);
  cairo_line_to(cr, 13, 26);
  c.Stroke(Hex(0xFFFFFF, 0.7), 1.2);
  return Shadowed(c);
}

// An open eye: look out of the window.
Image DrawLookCursor() {
  Canvas c(kCursorSize, kCursorSize);
  cairo_t* cr = c.Cr();
  auto lids = [&] {
    cairo_move_to(cr, 2, 16);
    cairo_curve_to(cr, 8, 6, 24, 6, 30, 16);
    cairo_curve_to(cr, 24, 26, 8, 26, 2, 16);
    cairo_close_path(cr);
  };
  lids();
  c.Stroke(kOutline, 2.6, true);
  c.FillLinear(0, 8, 0, 24, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE2E8EE)}});
  cairo_arc(cr, 16, 16, 6.2, 0, 2 * kPi);
  c.FillRadial(15, 15, 1, 6.2, {{0, Hex(0x7CC4F0)}, {1, Hex(0x1E5A9A)}});
  cairo_arc(cr, 16, 16, 2.8, 0, 2 * kPi);
  c.SetColor(Hex(0x0A0A0A));
  cairo_fill(cr);
  cairo_arc(cr, 14, 14, 1.3, 0, 2 * kPi);
  c.SetColor(Hex(0xFFFFFF, 0.9));
  cairo_fill(cr);
  lids();
  c.Stroke(kOutline, 1.6);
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
  AddCursor(set, kCursorTurnLeft, "cursor turn left", DrawCurvedTurnCursor(false), 2, 16);
  AddCursor(set, kCursorLeave, "cursor leave room", DrawLeaveCursor(), 16, 2);
  AddCursor(set, kCursorBack, "cursor go back", DrawTurnCursor(false), 16, 15);
  AddCursor(set, kCursorTurnRight, "cursor turn right", DrawCurvedTurnCursor(true), 30, 16);
  AddCursor(set, kCursorLookOut, "cursor look out", DrawLookCursor(), 16, 16);
  AddCursor(set, kCursorMagnifier, "cursor magnifier", DrawMagnifierCursor(), 12, 12);
  // Green felt with the maker's logo embossed in its middle.
  Canvas table(640, 480);
  table.DrawImage(FeltImage(640, 480, FeltLook{}), 0, 0);
  DrawMakerLogo(table, 320, 240, 90);
  Image logoTable = table.ToImage();
  DitherTo15Bit(logoTable, 53);
  set.AddSprite(ArchiveId::Main, kBackdropPlain, "table with the maker's logo",
                Sprite::Single(logoTable));
}

}  // namespace resgen
