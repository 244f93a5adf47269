// Pictures of the two lobbies and the solitaire game list: the main lobby
// (a night-blue hall with the product's title and two big lit panels, the
// card games and the Mahjong tiles), the solitaire lobby (a felt table with
// three panels for the one-deck, two-deck and arcade games and a way
// back), and the game-selection dialogs in the framed grey dialog style
// with one bevelled button per game. Every button's cels carry their place
// on the screen (or on the dialog) as offsets, so the rooms show them at
// their natural size without placing them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/LobbyTables.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

// Screen size in pixels. The lobby backdrops fill it, and the panel positions further down are
// measured on it.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

const Color kGold = Hex(0xE2B65A);
const Color kGoldLight = Hex(0xFFE2A0);
const Color kGoldDark = Hex(0x9A6E22);
const Color kCream = Hex(0xFBF4E2);
const Color kCardRed = Hex(0xC81E24);
const Color kCardBlack = Hex(0x161616);
const Color kFace = Hex(0xDDDDDD);
const Color kFocusBlue = Hex(0x2F62B0);

// The numeric order matters: the enum value is added to dither seeds, so the four states of a
// panel get four neighbouring seeds.
enum class State { Normal, Pressed, Disabled, Highlighted };
// The order in which states become cels. A room picks a look by cel number, so reordering this
// array changes which picture a state shows.
constexpr State kStates[] = {State::Normal, State::Pressed, State::Disabled, State::Highlighted};

// Maps the low 24 bits of a hash to 0 through 1, both ends included: 0xFFFFFF gives exactly 1.
// Higher bits are dropped, so shifting the hash first yields another value from the same number.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

// --- Cards and tiles ----------------------------------------------------------------

// A small playing card centred at (cx, cy), turned by `angle`; `back` shows
// its blue back instead of its face.
void MiniCard(Canvas& c, double cx, double cy, double angle, double scale, Suit suit,
              const char* rank, bool back = false) {
  // A card is 56 by 80 pixels at scale 1, so 64.4 by 92 at 1.15. The shadow offset and the line
  // widths do not scale.
  const double w = 56 * scale, h = 80 * scale, r = 5 * scale;
  cairo_t* cr = c.Cr();
  // From here the origin is the card's centre and the axes are turned with it. Both ways out must
  // restore the state, or whatever is drawn next on this canvas would inherit the rotation.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  c.RoundedRectPath(-w / 2 + 2, -h / 2 + 3, w, h, r);
  c.SetColor(Hex(0x000000, 0.3));
  cairo_fill(cr);
  c.RoundedRectPath(-w / 2, -h / 2, w, h, r);
  // A face-down card ignores its suit and rank, so callers may pass any suit and an empty rank.
  if (back) {
    c.FillLinear(0, -h / 2, 0, h / 2, {{0, Hex(0xF4F4F4)}, {1, Hex(0xE4E0D8)}}, true);
    c.Stroke(Hex(0x595959), 1);
    c.RoundedRectPath(-w / 2 + 4 * scale, -h / 2 + 4 * scale, w - 8 * scale, h - 8 * scale, r / 2);
    c.FillLinear(-w / 2, -h / 2, w / 2, h / 2, {{0, Hex(0x2A4C9A)}, {1, Hex(0x1A3270)}}, true);
    c.Stroke(Hex(0xC8D4F0, 0.6), 1);
    cairo_restore(cr);
    return;
  }
  c.FillLinear(0, -h / 2, 0, h / 2, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEFEBE2)}}, true);
  c.Stroke(Hex(0x595959), 1);
  Color ink = IsRedSuit(suit) ? kCardRed : kCardBlack;
  TextStyle index{"DejaVu Serif", 13 * scale, true, false, ink, TextAlign::Center};
  c.Text(index, -w / 2 + 9 * scale, -h / 2 + 3 * scale, rank);
  c.SetColor(ink);
  SuitPath(cr, suit, -w / 2 + 9 * scale, -h / 2 + 24 * scale, 9 * scale);
  cairo_fill(cr);
  SuitPath(cr, suit, 0, 6 * scale, 30 * scale);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A Mahjong tile with dots, top-left of its face at (x, y).
void MiniTile(Canvas& c, double x, double y, double scale, int dots, uint32_t accent) {
  // Face size and thickness. The green body is drawn before the face and shifted by half the
  // thickness to the right and the full thickness down, so at scale 1.1 a 3.3 pixel edge shows at
  // the right and 6.6 below.
  const double w = 40 * scale, h = 54 * scale, d = 6 * scale;
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(x + d + 2, y + d + 3, w, h, 5 * scale);
  c.SetColor(Hex(0x000000, 0.3));
  cairo_fill(cr);
  c.RoundedRectPath(x + d * 0.5, y + d, w, h, 5 * scale);
  c.FillLinear(0, y, 0, y + h + d, {{0, Hex(0x3F9A6A)}, {1, Hex(0x1F6040)}});
  c.RoundedRectPath(x, y, w, h, 5 * scale);
  c.FillLinear(x, y, x + w, y + h, {{0, Hex(0xFFFDF4)}, {1, Hex(0xE9E0C8)}}, true);
  c.Stroke(Hex(0x8C8470), 1);
  // Row n - 1 holds the centres for n dots as fractions of the face. Shorter rows are padded with
  // zeros, which the loop below does not reach because it stops at the dot count.
  static const double kPlaces[4][4][2] = {
      {{0.5, 0.5}},
      {{0.5, 0.3}, {0.5, 0.7}},
      {{0.27, 0.25}, {0.5, 0.5}, {0.73, 0.75}},
      {{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}},
  };
  // Keeps the table index and the loop inside the four rows: 0 becomes 1 and 9 becomes 4.
  dots = std::clamp(dots, 1, 4);
  const double rr = (dots == 1 ? 12 : 7) * scale;
  for (int i = 0; i < dots; ++i) {
    double px = x + kPlaces[dots - 1][i][0] * w, py = y + kPlaces[dots - 1][i][1] * h;
    // Colours alternate by dot, starting with the accent: three dots come out accent, blue,
    // accent.
    Color outer = i % 2 == 0 ? Hex(accent) : Hex(0x1D4E9E);
    cairo_arc(cr, px, py, rr, 0, 2 * kPi);
    c.SetColor(outer);
    cairo_fill(cr);
    // A cream disc over the coloured one leaves a ring, and a small coloured disc then fills its
    // middle. The three must be painted from largest to smallest.
    cairo_arc(cr, px, py, rr * 0.55, 0, 2 * kPi);
    c.SetColor(Hex(0xFFFDF4));
    cairo_fill(cr);
    cairo_arc(cr, px, py, rr * 0.28, 0, 2 * kPi);
    c.SetColor(outer);
    cairo_fill(cr);
  }
}

// --- The main lobby ------------------------------------------------------------------

constexpr int kPanelW = 236, kPanelH = 246;
constexpr int kPanelY = 156;
// The panels mirror each other about the screen's centre: 70 to 306 and 334 to 570, with 70 pixels
// free at either side and 28 between.
constexpr int kPanelX[2] = {70, 334};

// Night blue with a soft light in the middle and faint suits.
void NightHall(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillRadial(kWidth / 2.0, 210, 20, 460,
               {{0, Hex(0x2A3F86)}, {0.55, Hex(0x17245A)}, {1, Hex(0x080C26)}});
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 46; ++i) {
    // Places come from a hash of the index and the seed instead of a running random source, so a
    // suit's place does not depend on what was drawn before it.
    uint32_t h = HashPoint(i, 48, seed);
    double x = Unit(h) * kWidth, y = Unit(h >> 7) * kHeight;
    SuitPath(cr, suits[i % 4], x, y, 10 + Unit(h >> 13) * 22);
    c.SetColor(Hex(0xFFFFFF, 0.035 + 0.035 * Unit(h >> 17)));
    cairo_fill(cr);
  }
}

// Draws the title block downwards from y. The backdrop and the title-only picture both pass 22, so
// the two line up when one is laid over the other; a change to one call needs the same change in
// the other.
void LobbyTitle(Canvas& c, double y) {
  TextStyle title{"DejaVu Serif", 58, true, false, kGold, TextAlign::Center};
  TextStyle shadow = title;
  shadow.color = Hex(0x000000, 0.55);
  // The shadow goes first so that the gold letters cover it except for the 3 by 4 pixel shift.
  c.Text(shadow, kWidth / 2.0 + 3, y + 4, "Vardek");
  c.Text(title, kWidth / 2.0, y, "Vardek");
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, kWidth / 2.0 - 150, y + 84);
  cairo_line_to(cr, kWidth / 2.0 + 150, y + 84);
  c.Stroke(Hex(0xE2B65A, 0.6), 1.2);
  TextStyle sub{"DejaVu Sans", 16, false, false, kCream, TextAlign::Center};
  c.Text(sub, kWidth / 2.0, y + 92, "Choose your games");
}

Image DrawMainLobby() {
  Canvas c(kWidth, kHeight);
  NightHall(c, 1048);
  LobbyTitle(c, 22);
  // Two soft pools of light where the panels stand.
  cairo_t* cr = c.Cr();
  for (int x : kPanelX) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // Centred on the panel: x 188 for the first and 452 for the second, both at y 279. The outer
    // stop is fully clear, so the light fades into the backdrop without an edge.
    c.FillRadial(x + kPanelW / 2.0, kPanelY + kPanelH / 2.0, 10, 190,
                 {{0, Hex(0x6A86D8, 0.22)}, {1, Hex(0x6A86D8, 0)}});
  }
  TextStyle foot{"DejaVu Sans", 13, false, true, Hex(0xC8D0F0, 0.8), TextAlign::Center};
  c.Text(foot, kWidth / 2.0, kHeight - 48, "Pick a table to begin");
  return DitheredPicture(c, 1048);
}

// One of the two panels, lit or not, as it stands on the screen.
Image LobbyPanel(int which, bool lit) {
  // Room around the panel for the lit glow, which reaches 8 pixels out, and for the shadow.
  // DrawMainLobbyButtons subtracts the same 12 from the position; change both together or the
  // panels shift.
  constexpr int pad = 12;
  Canvas c(kPanelW + 2 * pad, kPanelH + 2 * pad);
  cairo_t* cr = c.Cr();
  const double x = pad, y = pad, w = kPanelW, h = kPanelH;
  // The glow is painted before the panel, which covers its middle and leaves a soft rim.
  if (lit) {
    c.RoundedRectPath(x - 8, y - 8, w + 16, h + 16, 22);
    c.FillRadial(x + w / 2, y + h / 2, w * 0.4, w * 0.75,
                 {{0, Hex(0xFFD878, 0.45)}, {1, Hex(0xFFD878, 0)}});
  }
  c.RoundedRectPath(x + 3, y + 5, w, h, 16);
  c.SetColor(Hex(0x000000, 0.45));
  cairo_fill(cr);
  c.RoundedRectPath(x, y, w, h, 16);
  Color top = which == 0 ? Hex(0x1E6A44) : Hex(0x6A2430);
  Color bottom = which == 0 ? Hex(0x0E3A24) : Hex(0x3A1018);
  if (lit) top = Shade(top, 0.15), bottom = Shade(bottom, 0.1);
  // The last argument keeps the path after the fill, so the Stroke that follows outlines the same
  // shape.
  c.FillLinear(0, y, 0, y + h, {{0, top}, {1, bottom}}, true);
  c.Stroke(lit ? kGoldLight : kGold, lit ? 3.5 : 2.5);
  c.RoundedRectPath(x + 7, y + 7, w - 14, h - 14, 11);
  c.Stroke(Hex(0xE2B65A, lit ? 0.7 : 0.4), 1);
  if (which == 0) {
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    const char* ranks[] = {"A", "K", "Q", "J"};
    for (int i = 0; i < 4; ++i) {
      // Angles of -0.45, -0.15, 0.15 and 0.45 radians fan the cards around a point 205 pixels
      // below the panel's top, at radius 120. The first card sits about 52 left of the middle and
      // 97 down. Each card is turned by its own angle, so it points away from that centre.
      double a = (i - 1.5) * 0.3;
      MiniCard(c, x + w / 2 + std::sin(a) * 120, y + 205 - std::cos(a) * 120, a, 1.15, suits[i],
               ranks[i]);
    }
  } else {
    const uint32_t accents[] = {0xB3202A, 0x1E7A3E, 0xB3202A};
    // The tiles show 2, 3 and 4 dots. A face is 44 pixels wide at this scale, so a step of 52
    // leaves 8 between faces; the middle tile stands 12 higher.
    for (int i = 0; i < 3; ++i)
      MiniTile(c, x + 36 + i * 52, y + 62 + (i == 1 ? -12 : 0), 1.1, i + 2, accents[i]);
  }
  TextStyle caption{"DejaVu Serif", 25, true, false, lit ? kGoldLight : kCream, TextAlign::Center};
  c.Text(caption, x + w / 2, y + h - 62, which == 0 ? "Card Games" : "Mahjong Tiles");
  TextStyle note{"DejaVu Sans", 12, false, false, Hex(0xE8DCC0, 0.85), TextAlign::Center};
  c.Text(note, x + w / 2, y + h - 28, which == 0 ? "Fifty solitaire games" : "Three tile games");
  // Gives the four pictures separate seeds, 1049 to 1052.
  return DitheredPicture(c, 1049 + which * 2 + (lit ? 1 : 0));
}

// Puts the cels in one loop in the order panel 0 unlit, panel 0 lit, panel 1 unlit, panel 1 lit,
// so a cel's number is twice the panel plus one when lit.
Sprite DrawMainLobbyButtons() {
  Sprite sprite;
  sprite.loops.emplace_back();
  for (int i = 0; i < 2; ++i)
    for (bool lit : {false, true})
      sprite.loops[0].push_back(OffsetCel(LobbyPanel(i, lit), kPanelX[i] - 12, kPanelY - 12));
  return sprite;
}

// The title alone, for a room that lays it over its backdrop.
Image DrawMainLobbyTitle() {
  // As wide as the screen, so the title's centring matches the backdrop and the room can lay this
  // picture at the screen's top-left corner.
  Canvas c(kWidth, 130);
  LobbyTitle(c, 22);
  return DitheredPicture(c, 2541);
}

// --- The solitaire lobby ---------------------------------------------------------------

constexpr int kTypeW = 170, kTypeH = 214;
constexpr int kTypeY = 150;
// Three panels of 170 with gaps of 21: 44 to 214, 235 to 405 and 426 to 596, leaving 44 free at
// both sides.
constexpr int kTypeX[3] = {44, 235, 426};
// The way back lines up with the first panel in x and width, and starts 40 pixels below the
// panels' bottom edge at 364.
constexpr int kBackX = 44, kBackY = 404, kBackW = 170, kBackH = 40;

Image DrawSolitaireLobby() {
  Canvas c(kWidth, kHeight);
  FeltLook felt;
  felt.base = Hex(0x17624A);
  felt.seed = 1001;
  c.DrawImage(FeltImage(kWidth, kHeight, felt), 0, 0);
  cairo_t* cr = c.Cr();
  // A dark banner with the room's name.
  c.RoundedRectPath(150, 28, kWidth - 300, 84, 14);
  c.FillLinear(0, 28, 0, 112, {{0, Hex(0x1A140E, 0.8)}, {1, Hex(0x0C0906, 0.88)}}, true);
  c.Stroke(kGold, 2);
  c.RoundedRectPath(156, 34, kWidth - 312, 72, 10);
  c.Stroke(Hex(0xE2B65A, 0.45), 1);
  TextStyle title{"DejaVu Serif", 38, true, false, kCream, TextAlign::Center};
  c.Text(title, kWidth / 2.0, 36, "Solitaire");
  TextStyle sub{"DejaVu Sans", 13, false, false, kGold, TextAlign::Center};
  c.Text(sub, kWidth / 2.0, 84, "Pick a kind of game");
  // Faint suits in the corners.
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  // The fourth place is at x 470 and not in the bottom-left corner, because the Main Screen button
  // covers x 44 to 214 there.
  const double corners[4][2] = {{70, 70},
                                {kWidth - 70.0, 70},
                                {kWidth - 70.0, kHeight - 60.0},
                                {kWidth / 2.0 + 150, kHeight - 60.0}};
  for (int i = 0; i < 4; ++i) {
    SuitPath(cr, suits[i], corners[i][0], corners[i][1], 48);
    c.SetColor(Hex(0xFFFFFF, 0.07));
    cairo_fill(cr);
  }
  return DitheredPicture(c, 1001);
}

// PanelLook fills this by position and the four members share one type, so swapping two of them
// would still compile and quietly exchange colours.
struct PanelColors {
  Color top, bottom, border, text;
};

// Chooses the colours for both the game panels and the Main Screen button. The fills are partly
// transparent so the felt shows through, and the pressed look runs from dark to light, the reverse
// of the normal one, which makes it seem sunk.
PanelColors PanelLook(State s) {
  switch (s) {
    case State::Pressed:
      return {Hex(0x0C0906, 0.9), Hex(0x1A140E, 0.9), kGoldDark, Hex(0xE8DCC0)};
    case State::Disabled:
      return {Hex(0x3A3A3A, 0.7), Hex(0x2A2A2A, 0.7), Hex(0x8A8A8A), Hex(0xA0A0A0)};
    case State::Highlighted:
      return {Hex(0x2E2418, 0.9), Hex(0x16100A, 0.92), kGoldLight, kGoldLight};
    case State::Normal:
    default:
      return {Hex(0x1E1810, 0.82), Hex(0x0C0906, 0.88), kGold, kCream};
  }
}

// The picture inside a kind-of-game panel.
void KindPicture(Canvas& c, int kind, double cx, double cy) {
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  // Five cards fan around a point 80 pixels below the centre at radius 90, which puts the middle
  // card 10 above it. The suit index wraps, so the fifth card is a spade again.
  if (kind == 0) {
    const char* ranks[] = {"A", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
      double a = (i - 2) * 0.22;
      MiniCard(c, cx + std::sin(a) * 90, cy + 80 - std::cos(a) * 90, a, 0.95, suits[i % 4],
               ranks[i]);
    }
  } else if (kind == 1) {
    for (int pile = 0; pile < 2; ++pile)
      for (int i = 0; i < 5; ++i)
        MiniCard(c, cx - 34 + pile * 68 - i * 1.2, cy + 8 - i * 2.5, (pile ? 0.08 : -0.08), 0.9,
                 Suit::Spades, "", true);
    // The face-up cards come after both piles so that they lie on top, with the same tilt as the
    // pile beneath.
    MiniCard(c, cx - 34, cy + 2, -0.08, 0.9, Suit::Hearts, "K");
    MiniCard(c, cx + 34, cy + 2, 0.08, 0.9, Suit::Clubs, "Q");
  } else {
    cairo_t* cr = c.Cr();
    // A burst of light behind a card and a bright "21".
    for (int i = 0; i < 12; ++i) {
      // Twelve wedges, 30 degrees apart and about 14 degrees wide. They gather in one path that is
      // filled once after the loop, so one gradient runs across the whole burst.
      double a = i * kPi / 6;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(a - 0.12) * 70, cy + std::sin(a - 0.12) * 70);
      cairo_line_to(cr, cx + std::cos(a + 0.12) * 70, cy + std::sin(a + 0.12) * 70);
      cairo_close_path(cr);
    }
    c.FillRadial(cx, cy, 5, 70, {{0, Hex(0xFFE890, 0.8)}, {1, Hex(0xFFB030, 0)}});
    MiniCard(c, cx - 20, cy - 14, -0.2, 0.85, Suit::Diamonds, "A");
    MiniCard(c, cx + 20, cy - 14, 0.2, 0.85, Suit::Spades, "K");
    TextStyle big{"DejaVu Sans", 22, true, false, kGoldLight, TextAlign::Center};
    TextStyle shade = big;
    shade.color = Hex(0x000000, 0.6);
    c.Text(shade, cx + 2, cy + 26, "21");
    c.Text(big, cx, cy + 24, "21");
  }
}

// Indexed by kind, in step with kTypeX, kSolitaireLists and the first three of
// kGameTypeButtonViews. A new order here needs the same order in those.
const char* const kKindNames[] = {"One Deck", "Two Deck", "Arcade"};

Image KindPanel(int kind, State s) {
  // Margin for the shadow and the thicker highlighted border. DrawKindButton takes the same 6 off
  // the panel's position.
  constexpr int pad = 6;
  Canvas c(kTypeW + 2 * pad, kTypeH + 2 * pad);
  cairo_t* cr = c.Cr();
  const double x = pad, y = pad, w = kTypeW, h = kTypeH;
  // Pressing moves the panel 2 pixels right and down inside an image of unchanged size, so the
  // cels can share one offset. The shadow is dropped as well.
  const double push = s == State::Pressed ? 2 : 0;
  PanelColors look = PanelLook(s);
  if (s != State::Pressed) {
    c.RoundedRectPath(x + 3, y + 5, w, h, 14);
    c.SetColor(Hex(0x000000, 0.4));
    cairo_fill(cr);
  }
  c.RoundedRectPath(x + push, y + push, w, h, 14);
  c.FillLinear(0, y, 0, y + h, {{0, look.top}, {1, look.bottom}}, true);
  c.Stroke(look.border, s == State::Highlighted ? 3 : 2);
  c.RoundedRectPath(x + push + 6, y + push + 6, w - 12, h - 12, 9);
  c.Stroke(Hex(0xE2B65A, s == State::Disabled ? 0.15 : 0.4), 1);
  KindPicture(c, kind, x + push + w / 2, y + push + 78);
  TextStyle caption{"DejaVu Serif", 22, true, false, look.text, TextAlign::Center};
  c.Text(caption, x + push + w / 2, y + push + h - 70, kKindNames[kind]);
  const SolitaireList& list = kSolitaireLists[kind];
  TextStyle note{"DejaVu Sans", 12, false, false, Hex(0xE8DCC0, 0.8), TextAlign::Center};
  // The number is read from the list itself, so the caption follows when games are added or
  // removed.
  c.Text(note, x + push + w / 2, y + push + h - 36, std::to_string(list.count) + " games");
  Image image = c.ToImage();
  if (s == State::Disabled) {
    for (int yy = 0; yy < image.Height(); ++yy)
      for (int xx = 0; xx < image.Width(); ++xx) {
        Rgba& p = image.At(xx, yy);
        // The weights add up to 100, so white stays 255 and the result fits a byte. The card red
        // (200, 30, 36) becomes 8166 / 100 = 81. Alpha is left alone, so the panel keeps its shape
        // and transparency.
        auto grey = static_cast<uint8_t>((p.r * 30 + p.g * 59 + p.b * 11) / 100);
        p.r = p.g = p.b = grey;
      }
  }
  // Dithering must follow the greying: a weighted mean taken afterwards would give values between
  // the 15-bit steps. Seeds run from 1002 to 1013, one for each kind and state.
  DitherTo15Bit(image, 1002 + kind * 4 + static_cast<int>(s));
  return image;
}

Image BackPanel(State s) {
  constexpr int pad = 4;
  Canvas c(kBackW + 2 * pad, kBackH + 2 * pad);
  cairo_t* cr = c.Cr();
  const double push = s == State::Pressed ? 1.5 : 0;
  // The push is part of the origin here, so body, arrow and words move together, while the shadow
  // above the normal looks is placed from pad alone.
  const double x = pad + push, y = pad + push, w = kBackW, h = kBackH;
  PanelColors look = PanelLook(s);
  if (s != State::Pressed) {
    c.RoundedRectPath(pad + 2, pad + 3, w, h, 10);
    c.SetColor(Hex(0x000000, 0.4));
    cairo_fill(cr);
  }
  c.RoundedRectPath(x, y, w, h, 10);
  c.FillLinear(0, y, 0, y + h, {{0, look.top}, {1, look.bottom}}, true);
  c.Stroke(look.border, s == State::Highlighted ? 2.5 : 1.8);
  // A left-pointing arrow, then the words.
  cairo_move_to(cr, x + 16, y + h / 2);
  cairo_line_to(cr, x + 30, y + h / 2 - 9);
  cairo_line_to(cr, x + 30, y + h / 2 + 9);
  cairo_close_path(cr);
  // The arrow takes the border's colour and so changes with the state as the frame does.
  c.SetColor(look.border);
  cairo_fill(cr);
  TextStyle label{"DejaVu Sans", 15, true, false, look.text, TextAlign::Left};
  c.Text(label, x + 40, y + 10, "Main Screen");
  return DitheredPicture(c, 1072 + static_cast<int>(s));
}

// Subtracting the margin puts the panel itself, not its padded image, on its place: the second
// kind's cels carry (229, 144) and its panel lands at (235, 150).
Sprite DrawKindButton(int kind) {
  Sprite sprite;
  sprite.loops.emplace_back();
  for (State s : kStates)
    sprite.loops[0].push_back(OffsetCel(KindPanel(kind, s), kTypeX[kind] - 6, kTypeY - 6));
  return sprite;
}

Sprite DrawBackButton() {
  Sprite sprite;
  sprite.loops.emplace_back();
  for (State s : kStates)
    sprite.loops[0].push_back(OffsetCel(BackPanel(s), kBackX - 4, kBackY - 4));
  return sprite;
}

// --- The game-selection dialogs ------------------------------------------------------------

// Where a list's dialog stands and how its buttons are laid out.
struct ListLayout {
  // The dialog's place is on the screen; the button and Cancel places below are measured from the
  // dialog's own corner.
  int dialogX, dialogY, dialogW, dialogH;
  int columns, rows;
  // Steps run from one button's edge to the same edge of the next, so the gap is the step less the
  // button's size.
  int buttonW, buttonH, stepX, stepY;
  int firstX, firstY;  // the first button's place on the dialog
  int cancelX, cancelY;
};

constexpr int kTitleTop = 3, kTitleHeight = 22;
constexpr int kCancelW = 80, kCancelH = 24;

// One row per list type. In the first, three columns end at 17 + 2 * 158 + 150 = 483, leaving 17
// at the right of the 500-wide dialog as at the left; twelve rows end at 344, above Cancel at 356.
// The third has one column, so its horizontal step of 0 has no effect.
constexpr ListLayout kLayouts[kSolitaireListTypes] = {
    {70, 34, 500, 392, 3, 12, 150, 22, 158, 26, 17, 36, 210, 356},
    {125, 102, 390, 250, 2, 5, 170, 24, 180, 30, 20, 36, 155, 212},
    {125, 102, 390, 250, 1, 5, 230, 24, 0, 30, 80, 36, 155, 212},
};

// Callers pass half-pixel coordinates across the line: a one-pixel line centred there fills a
// single row or column, where a whole number would smear it over two.
void Line(Canvas& c, double x0, double y0, double x1, double y1, Color color) {
  cairo_move_to(c.Cr(), x0, y0);
  cairo_line_to(c.Cr(), x1, y1);
  c.Stroke(color, 1);
}

// The framed grey dialog with its title in the title strip.
Image DialogPicture(const ListLayout& l, const char* title, uint32_t seed) {
  const int w = l.dialogW, h = l.dialogH;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, w, h);
  c.SetColor(kFace);
  cairo_fill(cr);
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  c.Stroke(Hex(0x2C2C2C), 1);
  // Light along the left and top and dark along the right and bottom make the dialog look raised.
  // The well further down has its light edges at the lower right, which makes it look sunken.
  Line(c, 1.5, h - 1.5, 1.5, 1.5, Hex(0xFBFBFB));
  Line(c, 1.5, 1.5, w - 1.5, 1.5, Hex(0xFBFBFB));
  Line(c, w - 1.5, 2, w - 1.5, h - 1.5, Hex(0x8E8E8E));
  Line(c, 2, h - 1.5, w - 1.5, h - 1.5, Hex(0x8E8E8E));
  cairo_rectangle(cr, 3, kTitleTop, w - 6, kTitleHeight);
  c.FillLinear(0, kTitleTop, 0, kTitleTop + kTitleHeight,
               {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  Line(c, 3, kTitleTop + kTitleHeight + 0.5, w - 3, kTitleTop + kTitleHeight + 0.5, Hex(0x6F87AE));
  TextStyle text{"DejaVu Sans", 13, true, false, Hex(0x202020), TextAlign::Left};
  c.Text(text, 10, kTitleTop + 3, title);
  // A sunken well behind the buttons.
  const int wellX = l.firstX - 8, wellY = l.firstY - 7;
  // The step counts once less than the columns, then the last button's full width and 8 pixels on
  // each side are added. For the first list that is 316 + 150 + 16 = 482, so the well spans 9 to
  // 491.
  const int wellW = (l.columns - 1) * l.stepX + l.buttonW + 16;
  const int wellH = (l.rows - 1) * l.stepY + l.buttonH + 14;
  cairo_rectangle(cr, wellX + 0.5, wellY + 0.5, wellW - 1, wellH - 1);
  c.SetColor(Hex(0xD2D2D2));
  // Keeps the rectangle for the outline that follows; a plain fill would clear it.
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0xA1A1A1), 1);
  Line(c, wellX + 1, wellY + wellH - 0.5, wellX + wellW - 0.5, wellY + wellH - 0.5, Hex(0xFBFBFB));
  Line(c, wellX + wellW - 0.5, wellY + 1, wellX + wellW - 0.5, wellY + wellH, Hex(0xFBFBFB));
  Image image = c.ToImage();
  // Just the title strip holds a gradient, so it is cut out, dithered and put back at the same
  // place. The flat greys around it keep their exact values, free of dither noise.
  Image strip = image.Crop(3, kTitleTop, w - 6, kTitleHeight);
  DitherTo15Bit(strip, seed);
  image.Composite(strip, 3, kTitleTop);
  return image;
}

struct FaceLook {
  Color top, bottom, border, ink;
};

// The default shares the normal look, so a value outside the enum still gets usable colours.
FaceLook ButtonFace(State s) {
  switch (s) {
    case State::Pressed:
      return {Hex(0xC6C6C6), Hex(0xDADADA), Hex(0x2C2C2C), Hex(0x101010)};
    case State::Disabled:
      return {Hex(0xE6E6E6), Hex(0xE0E0E0), Hex(0xA8A8A8), Hex(0xA0A0A0)};
    case State::Highlighted:
      return {Hex(0xFCFDFF), Hex(0xD8E3F2), kFocusBlue, Hex(0x14306A)};
    case State::Normal:
    default:
      return {Hex(0xF7F7F7), Hex(0xD2D2D2), Hex(0x4A4A4A), Hex(0x202020)};
  }
}

// A bevelled push button with a text, optionally with a small suit mark.
Image PushButton(int w, int h, State s, const std::string& text, bool mark) {
  // The image is exactly the button's size with no margin, so callers can use the button's place
  // directly as the cel's offset.
  Canvas c(w, h);
  FaceLook look = ButtonFace(s);
  c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 3);
  c.FillLinear(0, 0, 0, h, {{0, look.top}, {1, look.bottom}}, true);
  c.Stroke(look.border, 1);
  if (s != State::Pressed) {
    Line(c, 2, 1.5, w - 2, 1.5, Hex(0xFFFFFF, s == State::Disabled ? 0.5 : 1));
    Line(c, 2, h - 1.5, w - 2, h - 1.5, Hex(0xB0B0B0, s == State::Disabled ? 0 : 1));
  }
  const double push = s == State::Pressed ? 1 : 0;
  double left = 10;
  if (mark) {
    SuitPath(c.Cr(), Suit::Spades, 12 + push, h / 2.0 + push, 10);
    c.SetColor(s == State::Disabled ? look.ink : (s == State::Highlighted ? kFocusBlue : kCardRed));
    cairo_fill(c.Cr());
    left = 22;
  }
  TextStyle label{"DejaVu Sans", 12, s != State::Disabled, false, look.ink, TextAlign::Left};
  double tw = 0, th = 0;
  c.MeasureText(label, text, &tw, &th);
  // A button without a mark is centred and finished here; the letter-spacing step below applies to
  // marked buttons alone.
  if (!mark) {
    label.align = TextAlign::Center;
    c.Text(label, w / 2.0 + push, (h - th) / 2 + push, text);
    return c.ToImage();
  }
  // A name longer than the room beside the mark is set with its letters
  // closer together (the same in every state), rather than cut at the
  // button's edge.
  TextStyle bold = label;
  // The width is measured in bold even for the disabled look, which is drawn in regular weight.
  // Measuring each state's own weight would give different spacings, and the letters would jump
  // when the state changes.
  bold.bold = true;
  double boldWidth = 0, boldHeight = 0;
  c.MeasureText(bold, text, &boldWidth, &boldHeight);
  // With a 150-pixel button and the mark, the room is 150 - 22 - 7 = 121. A name 133 wide with 13
  // characters gets -12 / 12, one pixel less between letters.
  const double room = w - left - 7;  // the pressed look stands a pixel further right
  // The size test keeps the divisor above zero for a one-letter name and stops the unsigned
  // subtraction from wrapping for an empty one.
  if (boldWidth > room && text.size() > 1)
    label.letterSpacing = -(boldWidth - room) / static_cast<double>(text.size() - 1);
  c.Text(label, left + push, (h - th) / 2 + push, text);
  return c.ToImage();
}

// The buttons of one list: button k's four cels at its place in the grid,
// relative to the list's button position.
Sprite DrawListButtons(int type) {
  const SolitaireList& list = kSolitaireLists[type];
  const ListLayout& l = kLayouts[type];
  Sprite sprite;
  sprite.loops.emplace_back();
  // The list must fit in columns times rows. A 37th game in the first layout would start a fourth
  // column at x 491, beyond the well.
  for (int k = 0; k < list.count; ++k) {
    // An entry that is not found gives a blank button instead of being skipped, so the cel number
    // stays 4 * k plus the state for the games after it.
    const SolitaireGameEntry* game = FindSolitaireGame(list.games[k]);
    // Fills downwards first, then across: with 12 rows, k = 13 is column 1, row 1, which places it
    // at (175, 62) on the dialog.
    const int column = k / l.rows, row = k % l.rows;
    const int x = l.firstX + column * l.stepX - list.buttonX;
    const int y = l.firstY + row * l.stepY - list.buttonY;
    for (State s : kStates) {
      Image image = PushButton(l.buttonW, l.buttonH, s, game ? game->name : "", true);
      // The state is left out of the seed, so a button's four cels share one. Dithering has to
      // come before the image is moved into its cel.
      DitherTo15Bit(image, static_cast<uint32_t>(list.buttonView * 200 + k * 4));
      sprite.loops[0].push_back(OffsetCel(std::move(image), x, y));
    }
  }
  return sprite;
}

// A Cancel button at the list's Cancel place (the two short lists share
// one view: their dialogs have the same size).
Sprite DrawCancelButton(int type) {
  const SolitaireList& list = kSolitaireLists[type];
  const ListLayout& l = kLayouts[type];
  Sprite sprite;
  sprite.loops.emplace_back();
  for (State s : kStates) {
    // Drawn without a mark, so the word is centred.
    Image image = PushButton(kCancelW, kCancelH, s, "Cancel", false);
    DitherTo15Bit(image, static_cast<uint32_t>(list.cancelView + static_cast<int>(s)));
    sprite.loops[0].push_back(
        OffsetCel(std::move(image), l.cancelX - list.cancelX, l.cancelY - list.cancelY));
  }
  return sprite;
}

}  // namespace

// Draws the pictures and registers them in the main archive. The numbers come from the shell's
// tables, so the tool and the rooms agree on them; the layouts that position the pictures are kept
// in this tool.
void AddLobbyResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, static_cast<uint32_t>(kSolitaireLobbyBackdrop), "solitaire lobby backdrop",
                Sprite::Single(DrawSolitaireLobby()));
  for (int kind = 0; kind < 3; ++kind)
    set.AddSprite(main, static_cast<uint32_t>(kGameTypeButtonViews[kind]),
                  std::string("solitaire lobby button: ") + kKindNames[kind], DrawKindButton(kind));
  // The fourth view number belongs to the way back, not to a kind of game, so it stands outside
  // the loop.
  set.AddSprite(main, static_cast<uint32_t>(kGameTypeButtonViews[3]),
                "solitaire lobby button: main screen", DrawBackButton());
  for (int type = 0; type < kSolitaireListTypes; ++type) {
    const SolitaireList& list = kSolitaireLists[type];
    const ListLayout& l = kLayouts[type];
    // The dialog's place on the screen travels with the sprite as its offset. The picture's number
    // serves as the dither seed too.
    set.AddSprite(main, static_cast<uint32_t>(list.picture),
                  std::string("game selection dialog: ") + list.title,
                  Sprite::Single(DialogPicture(l, list.title, static_cast<uint32_t>(list.picture)),
                                 l.dialogX, l.dialogY));
    set.AddSprite(main, static_cast<uint32_t>(list.buttonView),
                  std::string("game selection buttons: ") + list.title, DrawListButtons(type));
  }
  // Cancel is added outside the loop because two lists share a view number; adding it for each
  // list would register that number twice.
  set.AddSprite(main, static_cast<uint32_t>(kSolitaireLists[kOneDeckList].cancelView),
                "game selection cancel (one deck)", DrawCancelButton(kOneDeckList));
  set.AddSprite(main, static_cast<uint32_t>(kSolitaireLists[kTwoDeckList].cancelView),
                "game selection cancel (two deck, arcade)", DrawCancelButton(kTwoDeckList));
  set.AddSprite(main, static_cast<uint32_t>(kMainLobbyBackdrop), "main lobby backdrop",
                Sprite::Single(DrawMainLobby()));
  set.AddSprite(main, static_cast<uint32_t>(kMainLobbyButtons), "main lobby buttons",
                DrawMainLobbyButtons());
  set.AddSprite(main, static_cast<uint32_t>(kMainLobbyTitle), "main lobby title",
                Sprite::Single(DrawMainLobbyTitle()));
}

}  // namespace resgen
