// Pictures of the game shell's own rooms: the intro room's title picture,
// the four closing pictures of the end room, the credits room's backdrop,
// roll and overlay, and the backdrop and name
// plaques of the stand-in rooms (the rooms whose own pictures come with
// their games).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/RoomTable.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"
#include "tools/resgen/TileArt.h"

namespace resgen {

namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kCreditsRoll = 1027;
constexpr uint32_t kCreditsOverlay = 1046;
constexpr uint32_t kCreditsBackdrop = 1047;
constexpr uint32_t kClosingCards = 1332;
constexpr uint32_t kClosingTiles = 8144;
constexpr uint32_t kClosingCabin = 8145;
constexpr uint32_t kClosingSunset = 8146;
// These two numbers come from named constants declared elsewhere, so a change there moves the
// resources without an edit in this list.
constexpr uint32_t kBackdrop = kStandInBackdrop;
constexpr uint32_t kPlaques = kStandInPlaques;
constexpr uint32_t kIntroTitle = 9998;

// The screen size that the full pictures are drawn at. Many coordinates below are literals written
// for 640 x 480, such as the hills that end at 640 and 480, so changing these two constants alone
// would not rescale the scenes.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

// Where gold is needed with some transparency, the drawing code repeats the literal 0xE2B65A with
// an alpha, so a change of kGold has to be made there too.
const Color kGold = Hex(0xE2B65A);
const Color kGoldDark = Hex(0x9A6E22);
const Color kCream = Hex(0xFBF4E2);
const Color kInk = Hex(0x2A2118);
const Color kCardRed = Hex(0xC81E24);
const Color kCardBlack = Hex(0x161616);

// Maps a hash to the range 0 to 1, both ends included. Only the low 24 bits count: 0xFFFFFF gives
// exactly 1 and 0x800000 gives about 0.5, whatever the top byte holds.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

// --- Shared drawing ---------------------------------------------------------------

// A playing card, centred at (cx, cy) and turned by `angle`.
void Card(Canvas& c, double cx, double cy, double angle, Suit suit, const char* rank) {
  // From the translation on, all coordinates are relative to the middle of the card, so its left
  // edge is at -46 and its top at -65. The angle is in radians, and a positive one turns the card
  // clockwise because y grows downwards.
  constexpr double w = 92, h = 130;
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  // Moving comes before turning, so that the card spins about its own centre. The other way round,
  // the centre itself would swing about the canvas origin.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Shadow, face, border.
  c.RoundedRectPath(-w / 2 + 3, -h / 2 + 4, w, h, 8);
  // The shadow's offset of (3, 4) lies in the card's turned coordinates, so the shadow tilts
  // together with the card.
  c.SetColor(Hex(0x000000, 0.28));
  cairo_fill(cr);
  c.RoundedRectPath(-w / 2, -h / 2, w, h, 8);
  // The final true keeps the path after the fill, which lets the stroke on the next line outline
  // the same shape without building it again.
  c.FillLinear(0, -h / 2, 0, h / 2, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEFEBE2)}}, true);
  c.Stroke(Hex(0x595959), 1.2);
  Color ink = IsRedSuit(suit) ? kCardRed : kCardBlack;
  TextStyle index{"DejaVu Serif", 20, true, false, ink, TextAlign::Center};
  c.Text(index, -w / 2 + 13, -h / 2 + 5, rank);
  c.SetColor(ink);
  SuitPath(cr, suit, -w / 2 + 13, -h / 2 + 37, 13);
  cairo_fill(cr);
  // The same corner, upside down.
  cairo_save(cr);
  // A half turn about the centre lets the same coordinates serve the opposite corner: the small
  // suit at (-33, -28) lands at (33, 28), upside down.
  cairo_rotate(cr, kPi);
  c.Text(index, -w / 2 + 13, -h / 2 + 5, rank);
  c.SetColor(ink);
  SuitPath(cr, suit, -w / 2 + 13, -h / 2 + 37, 13);
  cairo_fill(cr);
  cairo_restore(cr);
  // The large suit needs no colour call of its own, since the restore above brings back the ink
  // that was current at the matching save.
  SuitPath(cr, suit, 0, 0, 52);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A farewell banner across the lower part of a closing picture.
void FarewellBanner(Canvas& c, const std::string& message, double y) {
  cairo_t* cr = c.Cr();
  // The caller passes the banner's top edge, and the banner is 96 pixels tall, so y 350 ends at
  // 446. The thin inner line is inset by 6 on all sides, which is why its width and height are
  // each 12 less (500 to 488, 96 to 84).
  c.RoundedRectPath(70, y, kWidth - 140, 96, 14);
  c.FillLinear(0, y, 0, y + 96, {{0, Hex(0x1A140E, 0.78)}, {1, Hex(0x0C0906, 0.86)}}, true);
  c.Stroke(kGold, 2);
  c.RoundedRectPath(76, y + 6, kWidth - 152, 84, 10);
  c.Stroke(Hex(0xE2B65A, 0.45), 1);
  TextStyle big{"DejaVu Serif", 34, true, false, kCream, TextAlign::Center};
  c.Text(big, kWidth / 2.0, y + 12, message);
  TextStyle small{"DejaVu Sans", 15, false, false, kGold, TextAlign::Center};
  // The two escaped bytes are the UTF-8 form of a middle dot. The space after them also ends the
  // hex escape; a letter from a to f put directly there would be read as part of it.
  c.Text(small, kWidth / 2.0, y + 60, "V A R D E K   \xC2\xB7   card & tile games");
  (void)cr;
}

// --- Closing pictures ---------------------------------------------------------------

// Four aces fanned on a green table.
Image DrawClosingCards() {
  Canvas c(kWidth, kHeight);
  FeltLook felt;
  felt.seed = 41;
  c.DrawImage(FeltImage(kWidth, kHeight, felt), 0, 0);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 4; ++i) {
    // The cards sit on a circle of radius 210 around (320, 400), and each is turned by its own
    // angle, so all point away from that pivot. The angles are -0.51, -0.17, 0.17 and 0.51; the
    // first puts its card near (218, 217). Later cards overlap earlier ones.
    double angle = (i - 1.5) * 0.34;
    double cx = kWidth / 2.0 + std::sin(angle) * 210, cy = 400 - std::cos(angle) * 210;
    Card(c, cx, cy, angle, suits[i], "A");
  }
  FarewellBanner(c, "Thanks for playing!", 330);
  return DitheredPicture(c, 1332);
}

// Mahjong tiles on a wooden table.
Image DrawClosingTiles() {
  Canvas c(kWidth, kHeight);
  DrawLitWood(c, 8144);
  // The back row is spaced 72 apart and rises to its middle tile, with y going 120, 108, 100, 108,
  // 120. The nearer tiles are shifted by half a step (222 + 36 = 258), so each stands between two
  // of the row behind, and they are drawn later to lie in front.
  DotsTile(c, 150, 120, 1);
  BambooTile(c, 222, 108, 3);
  DotsTile(c, 294, 100, 5);
  BambooTile(c, 366, 108, 2);
  DotsTile(c, 438, 120, 3);
  // Two tiles lying a row nearer.
  DotsTile(c, 258, 214, 2);
  DotsTile(c, 330, 214, 4);
  FarewellBanner(c, "See you again soon!", 340);
  return DitheredPicture(c, 8144);
}

// A cabin in the snow under the night sky.
Image DrawClosingCabin() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(0x08102E)}, {0.55, Hex(0x1C3470)}, {1, Hex(0x3B5C9A)}});
  for (int i = 0; i < 140; ++i) {
    // Stars are placed by hashing the loop index, so the sky comes out the same on each run. The
    // second argument differs for x, y, radius and brightness; sharing one would tie these
    // properties together. Radii run from 0.5 to 1.8, alphas from 0.45 to 0.95.
    double x = Unit(HashPoint(i, 1, 8145)) * kWidth, y = Unit(HashPoint(i, 2, 8145)) * 250;
    double r = 0.5 + Unit(HashPoint(i, 3, 8145)) * 1.3;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    c.SetColor(Hex(0xFFFFFF, 0.45 + 0.5 * Unit(HashPoint(i, 4, 8145))));
    cairo_fill(cr);
  }
  // Moon: a crescent with a soft glow.
  cairo_arc(cr, 510, 80, 70, 0, 2 * kPi);
  // The gradient reaches full transparency at radius 70, the same radius as the filled disc, so
  // the glow ends without a visible rim.
  c.FillRadial(510, 80, 20, 70, {{0, Hex(0xFFF6D0, 0.35)}, {1, Hex(0xFFF6D0, 0)}});
  // The moon is built in a group of its own because the clear operator below erases whatever it
  // covers. Drawn straight onto the canvas, it would cut a hole in the sky instead of only in the
  // moon's disc.
  cairo_push_group(cr);
  cairo_arc(cr, 510, 80, 30, 0, 2 * kPi);
  c.SetColor(Hex(0xFFF3C4));
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The erased disc is slightly smaller (26 against 30) and shifted by (14, -10), so what remains
  // is a crescent that is thickest at its lower left.
  cairo_arc(cr, 524, 70, 26, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // Snowy hills.
  cairo_move_to(cr, 0, 300);
  cairo_curve_to(cr, 160, 250, 300, 320, 640, 270);
  cairo_line_to(cr, 640, 480);
  cairo_line_to(cr, 0, 480);
  cairo_close_path(cr);
  c.FillLinear(0, 260, 0, 480, {{0, Hex(0xDCE6F6)}, {1, Hex(0x8FA4CC)}});
  // Pines.
  for (int i = 0; i < 7; ++i) {
    // The first four pines stand at x 40 to 196; from the fifth on, 300 is added to leave room for
    // the cabin, whose roof spans 236 to 414. That gives 548, 600 and 652, and the last is past
    // the right edge and skipped, so six are drawn.
    double x = 40 + i * 52 + (i > 3 ? 300 : 0), base = 300 + (i % 3) * 6, h = 70 + (i % 2) * 25;
    if (x > kWidth) continue;
    cairo_move_to(cr, x, base - h);
    cairo_line_to(cr, x + h * 0.28, base);
    cairo_line_to(cr, x - h * 0.28, base);
    cairo_close_path(cr);
    c.SetColor(Hex(0x0F2A2A));
    cairo_fill(cr);
  }
  // The cabin with its warm window.
  cairo_rectangle(cr, 250, 220, 150, 90);
  c.FillLinear(0, 220, 0, 310, {{0, Hex(0x5A3A22)}, {1, Hex(0x3A2414)}});
  cairo_move_to(cr, 236, 224);
  cairo_line_to(cr, 325, 170);
  cairo_line_to(cr, 414, 224);
  cairo_close_path(cr);
  c.SetColor(Hex(0xEEF3FB));
  cairo_fill(cr);
  // The chimney is painted after the roof and its foot at y 204 reaches below the roof's slope,
  // which lies at about 186 to 195 there, so no sky shows between them.
  cairo_rectangle(cr, 352, 172, 14, 32);
  c.SetColor(Hex(0x3A2414));
  cairo_fill(cr);
  // Both windows go into one path and are filled at once, sharing the same gradient from top to
  // bottom.
  cairo_rectangle(cr, 272, 244, 40, 30);
  cairo_rectangle(cr, 336, 244, 40, 30);
  c.FillLinear(0, 244, 0, 274, {{0, Hex(0xFFE08A)}, {1, Hex(0xFFA83A)}});
  // The glow is laid over the finished cabin so that it tints walls, roof and snow alike, and it
  // fades to nothing at its own edge of radius 120.
  cairo_arc(cr, 325, 262, 120, 0, 2 * kPi);
  c.FillRadial(325, 262, 10, 120, {{0, Hex(0xFFC060, 0.25)}, {1, Hex(0xFFC060, 0)}});
  FarewellBanner(c, "Come back soon!", 350);
  return DitheredPicture(c, 8145);
}

// The sun setting over the sea, with a sailing boat.
Image DrawClosingSunset() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, 280);
  c.FillLinear(
      0, 0, 0, 280,
      {{0, Hex(0x2B1E5A)}, {0.45, Hex(0xC0487A)}, {0.8, Hex(0xF59A4A)}, {1, Hex(0xFFD27A)}});
  // With y growing downwards, the sweep from pi to 2 pi is the upper half of the circle. The flat
  // side falls on the horizon at y 280, and the top at 216 is where the sun's gradient starts.
  cairo_arc(cr, 320, 280, 64, kPi, 2 * kPi);
  c.FillLinear(0, 216, 0, 280, {{0, Hex(0xFFF2B0)}, {1, Hex(0xFFB84A)}});
  cairo_rectangle(cr, 0, 280, kWidth, 200);
  c.FillLinear(0, 280, 0, 480, {{0, Hex(0x6A3A6E)}, {0.4, Hex(0x2E2A5E)}, {1, Hex(0x101838)}});
  // The sun's path on the water.
  for (int i = 0; i < 26; ++i) {
    // The streaks narrow and fade towards the viewer: the half width goes from 56 down to 16, plus
    // up to 8 of hashed unevenness, and the alpha from 0.55 to 0.10. The count of 26 is tied to
    // these steps, as the alpha would drop below zero from i = 31.
    double y = 286 + i * 7.5, half = 56 - i * 1.6 + 8 * Unit(HashPoint(i, 5, 8146));
    cairo_move_to(cr, 320 - half, y);
    cairo_line_to(cr, 320 + half, y);
    c.Stroke(Hex(0xFFD890, 0.55 - i * 0.018), 2.2);
  }
  // The boat.
  cairo_move_to(cr, 150, 272);
  cairo_line_to(cr, 230, 272);
  cairo_line_to(cr, 218, 284);
  cairo_line_to(cr, 160, 284);
  cairo_close_path(cr);
  c.SetColor(Hex(0x1A1026));
  cairo_fill(cr);
  // The two sails are separate closed shapes in one path, filled together; the gap from x 188 to
  // 192 between them reads as the mast.
  cairo_move_to(cr, 192, 268);
  cairo_line_to(cr, 192, 180);
  cairo_line_to(cr, 232, 266);
  cairo_close_path(cr);
  cairo_move_to(cr, 188, 268);
  cairo_line_to(cr, 188, 196);
  cairo_line_to(cr, 158, 266);
  cairo_close_path(cr);
  c.SetColor(Hex(0x24162E));
  cairo_fill(cr);
  // Birds.
  for (int i = 0; i < 3; ++i) {
    double x = 430 + i * 34, y = 120 + (i % 2) * 16;
    cairo_move_to(cr, x - 10, y);
    cairo_curve_to(cr, x - 6, y - 6, x - 2, y - 6, x, y);
    cairo_curve_to(cr, x + 2, y - 6, x + 6, y - 6, x + 10, y);
    c.Stroke(Hex(0x2A1830), 2);
  }
  FarewellBanner(c, "Until next time!", 350);
  return DitheredPicture(c, 8146);
}

// --- Intro title ---------------------------------------------------------------------

Image DrawIntroTitle() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  // The outer radius of 420 just exceeds the distance from the centre to the lower corners, about
  // 419, so the gradient covers the whole screen and is darkest there.
  c.FillRadial(kWidth / 2.0, 210, 30, 420,
               {{0, Hex(0x1E3566)}, {0.55, Hex(0x0D1834)}, {1, Hex(0x03060E)}});
  // Four suits above the title.
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 4; ++i) {
    double x = kWidth / 2.0 + (i - 1.5) * 58;
    SuitPath(cr, suits[i], x, 132, 38);
    // The gradient runs from 113 to 151, which is the suit's centre at 132 plus and minus half its
    // size of 38. Moving or resizing the suits means changing these two values as well.
    c.FillLinear(0, 113, 0, 151,
                 {{0, IsRedSuit(suits[i]) ? Hex(0xF0585E) : Hex(0xF4EEDC)},
                  {1, IsRedSuit(suits[i]) ? Hex(0xA8181E) : Hex(0xB8B0A0)}});
  }
  TextStyle title{"DejaVu Serif", 84, true, false, kGold, TextAlign::Center};
  TextStyle shadow = title;
  shadow.color = Hex(0x000000, 0.55);
  // The shadow has to be drawn before the title, since the later text covers the earlier one. It
  // is a copy of the title's style with only the colour changed, so both have the same letter
  // shapes.
  c.Text(shadow, kWidth / 2.0 + 3, 175, "Vardek");
  c.Text(title, kWidth / 2.0, 172, "Vardek");
  cairo_move_to(cr, 170, 292);
  cairo_line_to(cr, 470, 292);
  c.Stroke(Hex(0xE2B65A, 0.7), 1.5);
  TextStyle sub{"DejaVu Sans", 20, false, false, kCream, TextAlign::Center};
  c.Text(sub, kWidth / 2.0, 304, "Card & Tile Games");
  return DitheredPicture(c, 9998);
}

// --- Credits room --------------------------------------------------------------------

// Night-blue velvet with a soft light in the middle and faint suits strewn
// over it: dark enough for the light credits text to read on.
Image DrawCreditsBackdrop() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  // The corners are 400 pixels from the centre, short of the outer radius of 430, so they stay a
  // little lighter than the last colour stop.
  c.FillRadial(kWidth / 2.0, kHeight / 2.0, 20, 430,
               {{0, Hex(0x24306A)}, {0.6, Hex(0x121A3E)}, {1, Hex(0x060914)}});
  StrewFaintSuits(c, 46, 1047);
  return DitheredPicture(c, 1047);
}

// One line of the roll: its text, style and the space above it.
struct RollLine {
  const char* text;
  // The kind picks the style in RollStyle, except for 4, which LayOutRoll draws itself without
  // reading the text.
  int kind;  // 0 title, 1 subtitle, 2 heading, 3 entry, 4 ornament, 5 licence
  double gap;
};

// The parts of the program, then what it is built with and under which
// licence.
const RollLine kRollLines[] = {
    {"Vardek", 0, 20},
    {"Card & Tile Games", 1, 6},
    {"", 4, 26},
    {"Solitaire Games", 2, 34},
    {"the Vardek developers", 3, 8},
    {"Mahjong Tile Games", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Card Games and Computer Players", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Characters and Voices", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Pictures and Animation", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Music and Sound", 2, 40},
    {"the Vardek developers", 3, 8},
    {"The Intro Film", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Game Engine and Programming", 2, 40},
    {"the Vardek developers", 3, 8},
    {"Testing", 2, 40},
    {"the Vardek developers", 3, 8},
    {"", 4, 44},
    {"Built With", 1, 30},
    {"GTK", 3, 22},
    {"GNU Lesser General Public License 2 or later", 5, 4},
    {"SDL", 3, 20},
    {"zlib License", 5, 4},
    {"cairo", 3, 20},
    {"GNU LGPL 2.1 or Mozilla Public License 1.1", 5, 4},
    {"Pango", 3, 20},
    {"GNU Lesser General Public License 2 or later", 5, 4},
    {"GStreamer", 3, 20},
    {"GNU Lesser General Public License 2 or later", 5, 4},
    {"Ogg, Vorbis and Theora", 3, 20},
    {"BSD License (Xiph.Org Foundation)", 5, 4},
    {"libpng", 3, 20},
    {"libpng License", 5, 4},
    {"ENet", 3, 20},
    {"MIT License", 5, 4},
    {"eSpeak NG and its voices", 3, 20},
    {"GNU General Public License 3 or later", 5, 4},
    {"The DejaVu fonts", 3, 20},
    {"Bitstream Vera Fonts License, changes in the public domain", 5, 4},
    {"", 4, 44},
    {"Thanks for playing!", 1, 34},
};

// Entries (3) take the default style. Ornaments (4) do not get this far, because LayOutRoll
// handles them first. A new kind without a case here would look like an entry.
TextStyle RollStyle(int kind) {
  switch (kind) {
    case 0:
      return {"DejaVu Serif", 64, true, false, kGold, TextAlign::Center};
    case 1:
      return {"DejaVu Serif", 24, false, true, kCream, TextAlign::Center};
    case 2:
      return {"DejaVu Sans", 17, true, false, kGold, TextAlign::Center};
    case 5:
      return {"DejaVu Sans", 14, false, true, Hex(0xD8C9A4), TextAlign::Center};
    default:
      return {"DejaVu Serif", 22, false, false, kCream, TextAlign::Center};
  }
}

// The four suits between two rules, centred on (cx, cy).
void SuitOrnament(Canvas& c, double cx, double cy) {
  cairo_t* cr = c.Cr();
  // Both rules form one path and are stroked together. They stop 56 from the centre, while the
  // outermost suits are centred 36 from it, which leaves a clear gap on each side.
  cairo_move_to(cr, cx - 150, cy);
  cairo_line_to(cr, cx - 56, cy);
  cairo_move_to(cr, cx + 56, cy);
  cairo_line_to(cr, cx + 150, cy);
  c.Stroke(kGold, 1.5);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 4; ++i) {
    c.SetColor(IsRedSuit(suits[i]) ? Hex(0xE8484E) : kCream);
    SuitPath(cr, suits[i], cx + (i - 1.5) * 24, cy, 15);
    cairo_fill(cr);
  }
}

// The credits text, light on transparent, as wide as the screen and as
// tall as its lines; the room rolls it up from the bottom.
// Lays the roll out from the top; with `c` it also draws it. Returns the
// height it takes.
double LayOutRoll(Canvas* c, Canvas& measure) {
  // The running y is the top of the next free space. Both passes must advance it in exactly the
  // same way, so drawing is the only thing that depends on `c`; a step that moved y only while
  // drawing would make the text outgrow the canvas sized by the first pass.
  double y = 0;
  for (const RollLine& line : kRollLines) {
    y += line.gap;
    if (line.kind == 4) {
      // An ornament takes a fixed 16 pixels and is centred in them, hence the 8.
      if (c) SuitOrnament(*c, kWidth / 2.0, y + 8);
      y += 16;
      continue;
    }
    TextStyle style = RollStyle(line.kind);
    double height = 0;
    // The height always comes from the measuring canvas, even when drawing, so that both passes
    // work with the same numbers. The width is not needed, as the text is centred.
    measure.MeasureText(style, line.text, nullptr, &height);
    if (c) {
      TextStyle shadow = style;
      shadow.color = Hex(0x000000, 0.6);
      c->Text(shadow, kWidth / 2.0 + 2, y + 2, line.text);
      c->Text(style, kWidth / 2.0, y, line.text);
    }
    y += height;
  }
  return y;
}

// The canvas cannot be made before its height is known, so the roll is laid out twice: first
// without drawing, on a tiny canvas that serves only to measure text, then for real. The height is
// rounded up and 8 is added, which leaves room below the last line for its shadow, offset by 2.
Image DrawCreditsRoll() {
  Canvas measure(4, 4);
  int height = static_cast<int>(std::ceil(LayOutRoll(nullptr, measure))) + 8;
  Canvas c(kWidth, height);
  LayOutRoll(&c, measure);
  return DitheredPicture(c, 1027);
}

// The frame the credits roll under: a carved band at the top with the
// room's name, a thinner one at the bottom with the way out, and gilt
// borders down the sides. The middle is open.
Image DrawCreditsOverlay() {
  constexpr double top = 64, bottom = 40;
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  // The roll fades into the bands.
  cairo_rectangle(cr, 0, top, kWidth, 36);
  // Each fade is strongest where it meets its band and fully clear at its inner edge, so lines of
  // the roll dim gradually instead of being cut off.
  c.FillLinear(0, top, 0, top + 36, {{0, Hex(0x060914, 0.9)}, {1, Hex(0x060914, 0)}});
  cairo_rectangle(cr, 0, kHeight - bottom - 30, kWidth, 30);
  c.FillLinear(0, kHeight - bottom - 30, 0, kHeight - bottom,
               {{0, Hex(0x060914, 0)}, {1, Hex(0x060914, 0.9)}});
  // The wood is made once at full screen size and drawn at (0, 0) for both bands; the clip lets
  // through only the band's own strip, so each shows a different part of the grain.
  Image wood = WoodImage(kWidth, kHeight, Hex(0x5A3520), 22, 1046);
  for (double bandY : {0.0, kHeight - bottom}) {
    // The list holds a literal 0.0, so comparing with 0 reliably picks the top band: y 0 gives a
    // height of 64, y 440 a height of 40.
    double bandH = bandY == 0 ? top : bottom;
    cairo_save(cr);
    cairo_rectangle(cr, 0, bandY, kWidth, bandH);
    cairo_clip(cr);
    c.DrawImage(wood, 0, 0);
    cairo_restore(cr);
    // The gold rule stays within its band, along the edge facing the roll. With the extra 1 added
    // below, its centre is at 62 in the top band, which ends at 64, and at 442 in the bottom band,
    // which starts at 440.
    double rule = bandY == 0 ? top - 3 : bandY + 1;
    cairo_move_to(cr, 0, rule + 1);
    cairo_line_to(cr, kWidth, rule + 1);
    c.Stroke(kGold, 2.5);
  }
  // Side borders.
  for (double x : {3.0, kWidth - 3.0}) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, kHeight - bottom);
    c.Stroke(kGoldDark, 6);
  }
  // The plaque with the room's name.
  c.RoundedRectPath(kWidth / 2.0 - 110, 10, 220, 44, 10);
  c.FillLinear(0, 10, 0, 54, {{0, kCream}, {1, Hex(0xE6D7B2)}}, true);
  c.Stroke(kGoldDark, 2);
  TextStyle name{"DejaVu Serif", 26, true, false, kInk, TextAlign::Center};
  c.Text(name, kWidth / 2.0, 15, "Credits");
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 2; ++i) {
    for (int side = -1; side <= 1; side += 2) {
      // The left side counts up from the start of the list and the right side down from its end,
      // so each suit appears once. From left to right they are hearts, spades, the plaque,
      // diamonds, clubs, with the colours alternating.
      Suit suit = suits[side < 0 ? i : 3 - i];
      c.SetColor(IsRedSuit(suit) ? Hex(0xE8484E) : kCream);
      SuitPath(cr, suit, kWidth / 2.0 + side * (150 + i * 30), 32, 16);
      cairo_fill(cr);
    }
  }
  TextStyle hint{"DejaVu Sans", 14, false, true, kCream, TextAlign::Center};
  c.Text(hint, kWidth / 2.0, kHeight - bottom + 12, "Click or press a key to go on");
  return DitheredPicture(c, 1046);
}

// --- Stand-in rooms --------------------------------------------------------------

// A felt table in a wooden rail with a faint suit in each corner.
Image DrawStandInBackdrop() {
  Canvas c(kWidth, kHeight);
  c.DrawImage(WoodImage(kWidth, kHeight, Hex(0x6E4326), 40, 9990), 0, 0);
  cairo_t* cr = c.Cr();
  constexpr double rail = 26;
  FeltLook felt;
  felt.base = Hex(0x17624A);
  felt.seed = 9990;
  // The cloth is only as large as the opening in the rail: 640 - 52 = 588 by 480 - 52 = 428. It is
  // therefore drawn at (rail, rail) rather than at the origin.
  Image cloth =
      FeltImage(kWidth - 2 * static_cast<int>(rail), kHeight - 2 * static_cast<int>(rail), felt);
  c.RoundedRectPath(rail, rail, kWidth - 2 * rail, kHeight - 2 * rail, 18);
  cairo_save(cr);
  // Clipping gives the square cloth its rounded corners. It also consumes the path, which is why
  // the same outline is built again for the shadow.
  cairo_clip(cr);
  c.DrawImage(cloth, rail, rail);
  // The rail's shadow on the cloth.
  c.RoundedRectPath(rail, rail, kWidth - 2 * rail, kHeight - 2 * rail, 18);
  // The stroke straddles the edge, so the clip hides its outer half and only 5 of the 10 pixels
  // darken the cloth, leaving the rail untouched. The outline after the restore is drawn unclipped
  // and shows its full width.
  c.Stroke(Hex(0x000000, 0.35), 10);
  cairo_restore(cr);
  c.RoundedRectPath(rail, rail, kWidth - 2 * rail, kHeight - 2 * rail, 18);
  c.Stroke(Hex(0x2A180C), 2.5);
  c.RoundedRectPath(5, 5, kWidth - 10, kHeight - 10, 24);
  c.Stroke(Hex(0xC89A64, 0.5), 1.5);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  const double corners[4][2] = {
      {86, 86}, {kWidth - 86.0, 86}, {86, kHeight - 86.0}, {kWidth - 86.0, kHeight - 86.0}};
  for (int i = 0; i < 4; ++i) {
    SuitPath(cr, suits[i], corners[i][0], corners[i][1], 58);
    c.SetColor(Hex(0xFFFFFF, 0.07));
    cairo_fill(cr);
  }
  return DitheredPicture(c, 9991);
}

// The plaque naming one stand-in room, centred on the table.
SpriteCel DrawPlaque(const RoomInfo& room) {
  constexpr int w = 400, h = 150;
  // The plaque starts at (4, 4) on a canvas 12 larger each way, so its border has room outside the
  // face. That offset is the 4 added to the coordinates below.
  Canvas c(w + 12, h + 12);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(4, 4, w, h, 12);
  c.FillLinear(0, 4, 0, 4 + h, {{0, kCream}, {1, Hex(0xEDE1C2)}}, true);
  c.Stroke(kGoldDark, 2.5);
  c.RoundedRectPath(11, 11, w - 14, h - 14, 8);
  c.Stroke(kGold, 1.5);
  TextStyle name{"DejaVu Serif", 32, true, false, kInk, TextAlign::Center};
  double nameW = 0;
  c.MeasureText(name, room.name, &nameW, nullptr);
  // A name wider than 360 is shrunk in proportion to fit, leaving 20 free on each side: one that
  // measures 450 gets a size of 32 * 360 / 450 = 25.6. Shorter names keep 32.
  if (nameW > w - 40) name.pixelSize = 32 * (w - 40) / nameW;
  c.Text(name, 4 + w / 2.0, 30, room.name);
  // An ornament of the four suits between two rules.
  cairo_move_to(cr, 4 + w / 2.0 - 130, 92);
  cairo_line_to(cr, 4 + w / 2.0 - 50, 92);
  cairo_move_to(cr, 4 + w / 2.0 + 50, 92);
  cairo_line_to(cr, 4 + w / 2.0 + 130, 92);
  c.Stroke(kGoldDark, 1.2);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 4; ++i) {
    c.SetColor(IsRedSuit(suits[i]) ? kCardRed : kCardBlack);
    SuitPath(cr, suits[i], 4 + w / 2.0 + (i - 1.5) * 20, 92, 12);
    cairo_fill(cr);
  }
  TextStyle note{"DejaVu Sans", 14, false, true, Hex(0x6A5A44), TextAlign::Center};
  c.Text(note, 4 + w / 2.0, 108, "Opens in a coming version");
  SpriteCel cel;
  cel.image = WithDropShadow(c.ToImage(), 3, 4, 3, Hex(0x000000, 0.45));
  // Dithering comes after the shadow is added, so that it works on the finished pixels, shadow
  // included.
  DitherTo15Bit(cel.image, 9991);
  // The offsets are worked out from the final image, not from w and h, because the picture is
  // larger than the plaque itself. An image 420 wide would go to x 110. The 8 taken off lifts it
  // slightly above the middle.
  cel.offsetX = (kWidth - cel.image.Width()) / 2;
  cel.offsetY = (kHeight - cel.image.Height()) / 2 - 8;
  return cel;
}

// All plaques go into a single loop in the order of kRoomTable, so a cel's index equals its room's
// position in the table. Reordering the table reorders the cels with it.
Sprite DrawPlaques() {
  Sprite sprite;
  sprite.loops.emplace_back();
  for (const RoomInfo& room : kRoomTable) sprite.loops[0].push_back(DrawPlaque(room));
  return sprite;
}

}  // namespace

// The resources are added in the order of the constants at the top. Each is one picture wrapped by
// Sprite::Single, except the plaques, which DrawPlaques already returns as a sprite with one cel
// for each room.
void AddShellResources(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, kCreditsRoll, "credits roll", Sprite::Single(DrawCreditsRoll()));
  set.AddSprite(ArchiveId::Main, kCreditsOverlay, "credits overlay",
                Sprite::Single(DrawCreditsOverlay()));
  set.AddSprite(ArchiveId::Main, kCreditsBackdrop, "credits backdrop",
                Sprite::Single(DrawCreditsBackdrop()));
  set.AddSprite(ArchiveId::Main, kClosingCards, "closing picture: cards",
                Sprite::Single(DrawClosingCards()));
  set.AddSprite(ArchiveId::Main, kClosingTiles, "closing picture: tiles",
                Sprite::Single(DrawClosingTiles()));
  set.AddSprite(ArchiveId::Main, kClosingCabin, "closing picture: cabin",
                Sprite::Single(DrawClosingCabin()));
  set.AddSprite(ArchiveId::Main, kClosingSunset, "closing picture: sunset",
                Sprite::Single(DrawClosingSunset()));
  set.AddSprite(ArchiveId::Main, kBackdrop, "stand-in room backdrop",
                Sprite::Single(DrawStandInBackdrop()));
  set.AddSprite(ArchiveId::Main, kPlaques, "stand-in room name plaques", DrawPlaques());
  set.AddSprite(ArchiveId::Main, kIntroTitle, "intro title", Sprite::Single(DrawIntroTitle()));
}

}  // namespace resgen
