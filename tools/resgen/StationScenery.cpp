// The space station: the bridge with its console of game keys, the preview
// screen, the big go key and the window onto space (with the astronaut
// drifting past), the door to the main lobby, and the observation deck.
// Props and labels carry their place on the screen as cel offsets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/RoomTable.h"
#include "shell/SceneryTables.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SceneryDrawing.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen::scenery {

namespace {

// --- The space station ------------------------------------------------------------------

constexpr double kWinX = 96, kWinY = 8, kWinW = 448, kWinH = 76;
// The wall around the window that the frame view draws over the astronaut.
constexpr int kFrameH = 90;

// Place, size and brightness come from different bits of one hash per star, so the same seed and
// count give the same sky. Radii run from 0.5 to 1.7, so a star near the border can spill slightly
// over the box.
void Stars(Canvas& c, Box b, int count, uint32_t seed) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < count; ++i) {
    uint32_t h = HashPoint(i, 77, seed);
    NewArc(cr, b.x + Unit(h) * b.w, b.y + Unit(h >> 8) * b.h, 0.5 + Unit(h >> 16) * 1.2, 0,
           2 * kPi);
    c.SetColor(Hex(0xFFFFFF, 0.4 + 0.6 * Unit(h >> 4)));
    cairo_fill(cr);
  }
}

// Brushed steel walls with panel seams.
void StationWalls(Canvas& c, uint32_t seed) {
  // Fills the whole picture, so it has to run before anything else in a scene is painted.
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(0x3A4658)}, {0.6, Hex(0x242C3A)}, {1, Hex(0x141820)}});
  // Seams run every 80 pixels from 0 to 640 and are gathered into one path for a single stroke.
  for (int i = 0; i < 9; ++i) {
    double x = i * 80.0;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kHeight);
  }
  c.Stroke(Hex(0x0A0E14, 0.6), 1.5);
  for (int i = 0; i < 40; ++i) {
    uint32_t h = HashPoint(i, 5, seed);
    // Rivets sit 6 pixels inside a panel's edges: even ones at 6 from the left seam, odd ones at
    // 74, which is 6 short of the next. The hash picks one of eight panels and the height.
    NewArc(cr, 6 + (h % 8) * 80 + (i % 2) * 68, 20 + Unit(h >> 8) * 440, 1.6, 0, 2 * kPi);
    c.SetColor(Hex(0x8A96A8, 0.6));
    cairo_fill(cr);
  }
}

Image DrawBridge() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4027);
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  c.SetColor(Hex(0x04060E));
  cairo_fill(cr);
  Stars(c, {kWinX, kWinY, kWinW, kWinH}, 120, 4027);
  // The preview screen's bezel.
  c.RoundedRectPath(186, 92, 268, 232, 12);
  // The final true is passed wherever the same outline is stroked on the next line; the fills
  // without it are followed by a new path.
  c.FillLinear(0, 92, 0, 324, {{0, Hex(0x6A7486)}, {1, Hex(0x2A3240)}}, true);
  c.Stroke(Hex(0x0A0E14), 2);
  // This opening, 244 by 208 at (198, 104), is also the size of DrawScreenGlass and the place
  // DrawSpaceSprites gives it. Change all three together.
  c.RoundedRectPath(198, 104, 244, 208, 6);
  c.FillRadial(320, 208, 10, 170, {{0, Hex(0x0E2A2E)}, {1, Hex(0x040A0E)}});
  // Side panels for the ambient screens and lights.
  for (int side = 0; side < 2; ++side) {
    double x = side ? 470 : 30;
    c.RoundedRectPath(x, 140, 140, 170, 8);
    c.FillLinear(0, 140, 0, 310, {{0, Hex(0x4A5466)}, {1, Hex(0x222A36)}}, true);
    c.Stroke(Hex(0x0A0E14), 1.5);
    // The recesses lie at (44, 154) and (484, 154) and measure 112 by 70, the same places and size
    // as the radar and wave props.
    c.RoundedRectPath(x + 14, 154, 112, 70, 4);
    c.SetColor(Hex(0x061014));
    cairo_fill(cr);
  }
  // The console: a curved desk with the keys' sockets and the go key's well.
  cairo_move_to(cr, 60, 480);
  cairo_curve_to(cr, 100, 360, 200, 320, 320, 320);
  cairo_curve_to(cr, 440, 320, 540, 360, 580, 480);
  cairo_close_path(cr);
  c.FillLinear(0, 320, 0, 480, {{0, Hex(0x5A6476)}, {0.3, Hex(0x3A4454)}, {1, Hex(0x1A202A)}},
               true);
  c.Stroke(Hex(0x9AA6BA, 0.8), 2);
  for (int i = 0; i < kSpaceButtons; ++i) {
    const SpaceButtonEntry& e = kSpaceButtonTable[i];
    // The button table must list the upper row first, since the index alone decides which key size
    // an entry gets.
    bool upper = i < kSpaceUpperButtons;
    int w = upper ? kSpaceUpperKeyW : kSpaceLowerKeyW,
        h = upper ? kSpaceUpperKeyH : kSpaceLowerKeyH;
    // The socket shows 2 pixels round the key and 3 below it, because the pressed cel reaches 2
    // pixels lower.
    c.RoundedRectPath(e.x - 2, e.y - 2, w + 4, h + 5, 4);
    c.SetColor(Hex(0x0A0E14, 0.8));
    cairo_fill(cr);
  }
  // The well leaves 4 pixels left, right and above the 78 by 44 cels of DrawGoKey, and 2 below.
  c.RoundedRectPath(kSpaceGoToAt.x - 4, kSpaceGoToAt.y - 4, 86, 50, 10);
  c.SetColor(Hex(0x0A0E14, 0.8));
  cairo_fill(cr);
  return DitheredPicture(c, 4027);
}

Image DrawDoorScene() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4030);
  // The corridor behind the door, lit warmly: the way to the lobby.
  cairo_rectangle(cr, 124, 2, 392, 420);
  c.FillRadial(320, 220, 20, 260, {{0, Hex(0xFFE6B0)}, {0.5, Hex(0xC89A5A)}, {1, Hex(0x4A3420)}});
  TextStyle t{"DejaVu Sans", 26, true, false, Hex(0x4A2A10, 0.7), TextAlign::Center};
  c.Text(t, 320, 200, "Main Lobby");
  // The frame is stroked after the corridor and its sign so that it covers the edge of the glow.
  c.RoundedRectPath(118, 0, 404, 428, 6);
  c.Stroke(Hex(0x9AA6BA), 6);
  cairo_rectangle(cr, 0, 428, kWidth, 52);
  c.FillLinear(0, 428, 0, 480, {{0, Hex(0x4A5466)}, {1, Hex(0x1A202A)}});
  return DitheredPicture(c, 4030);
}

// The observation deck: a wide window onto a planet.
Image DrawDeck() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  StationWalls(c, 4031);
  cairo_rectangle(cr, 40, 40, 560, 330);
  c.SetColor(Hex(0x02040A));
  cairo_fill(cr);
  Stars(c, {40, 40, 560, 330}, 220, 4031);
  cairo_save(cr);
  // The planet's circle, centred at y 470 with radius 300, reaches far below the window. The clip
  // shows only its upper part, from y 170 to 370, and is lifted again before the struts are drawn.
  cairo_rectangle(cr, 40, 40, 560, 330);
  cairo_clip(cr);
  NewArc(cr, 360, 470, 300, 0, 2 * kPi);
  c.FillRadial(
      300, 300, 40, 320,
      {{0, Hex(0x6AB0F0)}, {0.55, Hex(0x2A6AB0)}, {0.9, Hex(0x123A70)}, {1, Hex(0x8AC8FF)}});
  cairo_restore(cr);
  // Struts at x 180, 320 and 460 split the 560-pixel window into four; they share the stroke with
  // the window's border below.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, 40 + i * 140, 40);
    cairo_line_to(cr, 40 + i * 140, 370);
  }
  cairo_rectangle(cr, 40, 40, 560, 330);
  c.Stroke(Hex(0x8A96A8), 8);
  cairo_rectangle(cr, 0, 390, kWidth, 90);
  c.FillLinear(0, 390, 0, 480, {{0, Hex(0x4A5466)}, {1, Hex(0x1A202A)}});
  return DitheredPicture(c, 4031);
}

// A console key in its four states.
Sprite DrawKeys(int w, int h, uint32_t colour) {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    // Two spare rows leave room for cel 1, which is the same key drawn 2 pixels lower. All four
    // cels have one size and offset, so switching between them does not shift the view.
    Canvas c(w, h + 2);
    int dy = state == 1 ? 2 : 0;
    Color face = Hex(colour);
    // Cel 2 is grey whatever colour was asked for, with a weaker highlight; cel 3 is the asked
    // colour made lighter.
    if (state == 2) face = Hex(0x4A505A);
    if (state == 3) face = Shade(face, 0.35);
    c.RoundedRectPath(0, dy, w, h, 4);
    c.FillLinear(0, dy, 0, dy + h, {{0, Shade(face, 0.3)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x0A0E14), 1);
    c.RoundedRectPath(3, dy + 2, w - 6, h / 2.0 - 2, 3);
    c.SetColor(Hex(0xFFFFFF, state == 2 ? 0.1 : 0.3));
    cairo_fill(c.Cr());
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawGoKey() {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    Canvas c(78, 44);
    // The face is 40 high in a canvas of 44, so the 2-pixel drop of cel 1 still fits, and the
    // label moves with it.
    int dy = state == 1 ? 2 : 0;
    Color face = state == 3 ? Hex(0x5AE06A) : Hex(0x2AB040);
    if (state == 2) face = Hex(0x4A505A);
    c.RoundedRectPath(0, dy, 78, 40, 9);
    c.FillLinear(0, dy, 0, dy + 40, {{0, Shade(face, 0.35)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x0A1A0E), 1.5);
    TextStyle t{"DejaVu Sans", 18, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(t, 39, dy + 8, "GO");
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawDoorKey() {
  std::vector<SpriteCel> cels;
  for (int state = 0; state < 4; ++state) {
    Canvas c(92, 36);
    // Same scheme as DrawGoKey: cel 1 drops face and label together, cel 2 is grey and cel 3
    // brighter.
    int dy = state == 1 ? 2 : 0;
    Color face = state == 3 ? Hex(0xF06A5A) : Hex(0xC0302A);
    if (state == 2) face = Hex(0x4A505A);
    c.RoundedRectPath(0, dy, 92, 32, 6);
    c.FillLinear(0, dy, 0, dy + 32, {{0, Shade(face, 0.3)}, {1, Shade(face, -0.35)}}, true);
    c.Stroke(Hex(0x1A0A08), 1.5);
    TextStyle t{"DejaVu Sans", 15, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(t, 46, dy + 6, "OPEN");
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The sliding door: two halves opening in eight steps.
Sprite DrawDoor() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 8; ++i) {
    Canvas c(392, 426);
    cairo_t* cr = c.Cr();
    // Each half moves 28 pixels a step. Cel 0 has them meeting at 196; in cel 7 they have slid out
    // by their full 196, leaving only a thin edge of outline at both sides of an otherwise
    // transparent cel.
    double open = i * 196.0 / 7;
    for (int side = 0; side < 2; ++side) {
      double x = side ? 196 + open : -open;
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, 392, 426);
      cairo_clip(cr);
      cairo_rectangle(cr, x, 0, 196, 426);
      c.FillLinear(x, 0, x + 196, 0, {{0, Hex(0x8A96A8)}, {0.5, Hex(0x5A6476)}, {1, Hex(0x3A4454)}},
                   true);
      c.Stroke(Hex(0x1A202A), 2);
      // Stripe positions are relative to x, so the markings travel with their half.
      for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, x + 20, 330 + k * 14);
        cairo_line_to(cr, x + 176, 330 + k * 14);
      }
      c.Stroke(Hex(0xE0B020, 0.8), 5);
      cairo_restore(cr);
    }
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The view out of the bridge's window: seven variations of planets.
Sprite DrawOutside() {
  std::vector<SpriteCel> cels;
  // The array takes its length from kSpaceOutsideCels; a larger count without more colours would
  // give black planets, since missing elements are zero.
  const uint32_t colours[kSpaceOutsideCels] = {0xD07A3A, 0x5A9AE0, 0xB0B0B0, 0xE0C080,
                                               0x7A5AC0, 0x3AB08A, 0xC04A4A};
  for (int i = 0; i < kSpaceOutsideCels; ++i) {
    Canvas c(static_cast<int>(kWinW), static_cast<int>(kWinH) + 8);
    cairo_t* cr = c.Cr();
    uint32_t h = HashPoint(i, 18, 5018);
    // The centre lies between x 60 and 380 and the radius between 12 and 30. The widest ring
    // reaches 51 pixels from the centre, so rings are not cut at the sides.
    double px = 60 + Unit(h) * 320, py = 24 + Unit(h >> 8) * 36, r = 12 + Unit(h >> 16) * 18;
    NewArc(cr, px, py, r, 0, 2 * kPi);
    c.FillRadial(px - r * 0.4, py - r * 0.4, 1, r * 1.3,
                 {{0, Shade(Hex(colours[i]), 0.4)},
                  {0.7, Hex(colours[i])},
                  {1, Shade(Hex(colours[i]), -0.6)}});
    // Cels 0, 2, 4 and 6 get a ring, a circle flattened to a quarter of its height.
    if (i % 2 == 0) {
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, 1, 0.25);
      NewArc(cr, 0, 0, r * 1.7, 0, 2 * kPi);
      // Restored before the stroke: cairo keeps the flattened path but applies the pen under the
      // current scale, so the line keeps an even width.
      cairo_restore(cr);
      c.Stroke(Hex(0xF0E0C0, 0.6), 2);
    }
    cels.push_back(OffsetCel(c.ToImage(), 0, static_cast<int>(kWinY)));
  }
  return OneLoop(std::move(cels));
}

// The wall and struts around the window, over the astronaut.
Image DrawWindowFrame() {
  Canvas c(kWidth, kFrameH);
  cairo_t* cr = c.Cr();
  // Both rectangles go into one path. Under the even-odd rule the inner one is covered twice and
  // stays empty, which makes the window a transparent hole.
  cairo_rectangle(cr, 0, 0, kWidth, kFrameH);
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The gradient runs over the full screen height, not the frame's 90 rows, with the stops of
  // StationWalls, so the strip's shading matches the wall behind it.
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(0x3A4658)}, {0.6, Hex(0x242C3A)}, {1, Hex(0x141820)}});
  // Back to cairo's default rule, so later fills on this canvas are not affected.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Three struts, at x 208, 320 and 432, divide the opening into quarters.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, kWinX + i * kWinW / 4, kWinY);
    cairo_line_to(cr, kWinX + i * kWinW / 4, kWinY + kWinH);
  }
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  c.Stroke(Hex(0x8A96A8), 6);
  return c.ToImage();
}

Sprite DrawAstronaut() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kSpaceAstronautCels; ++i) {
    Canvas c(40, 44);
    cairo_t* cr = c.Cr();
    // The origin moves to the middle of the canvas first, so the figure turns about its own body.
    cairo_translate(cr, 20, 22);
    // Cel 2 is upright and each neighbour is turned a further 0.35 radians, about 20 degrees, from
    // -0.7 in cel 0.
    cairo_rotate(cr, (i - 2) * 0.35);
    c.RoundedRectPath(-8, -4, 16, 18, 5);
    c.FillLinear(-8, 0, 8, 0, {{0, Hex(0xFFFFFF)}, {1, Hex(0xB8C0CC)}});
    // One pass per side mirrors an arm and a leg. The hands drop 2 pixels with each cel, so the
    // arms move as well as the body turning.
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, s * 7, 0);
      cairo_line_to(cr, s * 15, -6 + i * 2);
      cairo_move_to(cr, s * 4, 13);
      cairo_line_to(cr, s * 7, 20);
    }
    c.Stroke(Hex(0xE8ECF2), 5);
    NewArc(cr, 0, -10, 8, 0, 2 * kPi);
    c.FillRadial(-2, -12, 1, 8, {{0, Hex(0xFFFFFF)}, {1, Hex(0xB8C0CC)}});
    // The visor goes over the helmet and sits one pixel to the right, so the face looks slightly
    // sideways.
    NewArc(cr, 1, -10, 5, 0, 2 * kPi);
    c.FillLinear(-4, -15, 6, -5, {{0, Hex(0xF0C040)}, {1, Hex(0x7A4A10)}});
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The glass of the preview screen over the picture: scan lines and a sheen.
Image DrawScreenGlass() {
  Canvas c(244, 208);
  cairo_t* cr = c.Cr();
  // Lines one pixel high every three rows, 70 in all, are collected and filled once; the picture
  // shows through between and under them.
  for (int y = 0; y < 208; y += 3) {
    cairo_rectangle(cr, 0, y, 244, 1);
  }
  c.SetColor(Hex(0x000000, 0.18));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 120, 0);
  cairo_line_to(cr, 40, 208);
  cairo_line_to(cr, 0, 208);
  cairo_close_path(cr);
  c.SetColor(Hex(0xFFFFFF, 0.06));
  cairo_fill(cr);
  return c.ToImage();
}

constexpr int kPreviewCels = 6;
constexpr int kPreviewW = 170, kPreviewH = 150;

// A game's preview: cards dealt one by one onto a felt, with its name.
Sprite DrawPreview(int game, int offsetX, int offsetY) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kPreviewCels; ++i) {
    Canvas c(kPreviewW, kPreviewH);
    cairo_t* cr = c.Cr();
    c.RoundedRectPath(2, 2, kPreviewW - 4, kPreviewH - 4, 8);
    c.FillRadial(kPreviewW / 2.0, kPreviewH / 2.0, 10, 110,
                 {{0, Hex(0x2E8A4A)}, {1, Hex(0x114A24)}});
    // Cel i holds i + 1 cards. Earlier cards are drawn again at the same places, so playing the
    // cels looks like dealing.
    for (int k = 0; k <= i; ++k) {
      // Cards are spaced evenly and lifted along half a sine. The first has t = 0.083, which puts
      // it at x 25.8 and y 66.9, tilted -0.33; the last mirrors it on the right.
      double t = (k + 0.5) / kPreviewCels;
      // Suits run in turn from a start set by the game number, so neighbouring games open with
      // different suits.
      Suit s = static_cast<Suit>((game + k) % 4);
      Card(c, 14 + t * (kPreviewW - 28), 70 + std::sin(t * kPi) * -12, 24, (t - 0.5) * 0.8, s,
           game == 8 && k % 2);
    }
    // Written last so that no card can cover the name.
    TextStyle name{"DejaVu Sans", 14, true, false, Hex(0xFFF4C0), TextAlign::Center};
    c.Text(name, kPreviewW / 2.0, 112, GameName(game));
    (void)cr;
    cels.push_back(OffsetCel(c.ToImage(), offsetX, offsetY));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawIdlePreview() {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 2; ++i) {
    Canvas c(kPreviewW, kPreviewH);
    for (int k = 0; k < 300; ++k) {
      // The cel number goes into the hash, so the two cels hold different specks and alternate as
      // static.
      uint32_t h = HashPoint(k, i, 2332);
      cairo_rectangle(c.Cr(), Unit(h) * kPreviewW, Unit(h >> 8) * kPreviewH, 2, 2);
    }
    c.SetColor(Hex(0x8AE0D0, 0.5));
    // One fill for all 300 squares: where they overlap, the half-transparent colour is applied
    // once instead of building up.
    cairo_fill(c.Cr());
    cels.push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return OneLoop(std::move(cels));
}

// The game titles under the screen: cel k is the game whose key shows k.
// The game's name on the big screen; loop kSceneryComingLoop adds, for a
// game not built yet, the note that it opens in a coming version.
Sprite DrawTitles() {
  Sprite sprite;
  // The order matters: loop 0 is the plain title and loop 1 the one with the note, and callers
  // choose by loop number.
  for (bool coming : {false, true}) {
    // Cels are stored by titleCel, not by table order. Each entry therefore needs its own value
    // from 0 to kSpaceButtons - 1; a value nobody used would leave an empty cel.
    std::vector<SpriteCel> cels(kSpaceButtons);
    const int h = coming ? 38 : 22;
    for (const SpaceButtonEntry& e : kSpaceButtonTable) {
      Canvas c(170, h + 2);
      c.RoundedRectPath(0, 0, 170, h, 5);
      c.SetColor(Hex(0x061014, 0.9));
      cairo_fill(c.Cr());
      TextStyle t{"DejaVu Sans", 14, true, false, Hex(0x8AF0E0), TextAlign::Center};
      c.Text(t, 85, 2, GameName(e.game));
      if (coming) {
        TextStyle note{"DejaVu Sans", 11, false, true, Hex(0x8AB8B0), TextAlign::Center};
        c.Text(note, 85, 21, kComingNote);
      }
      // The taller strip grows upwards, clear of the keys below it.
      cels[e.titleCel] = OffsetCel(c.ToImage(), 235, 320 - (h - 22));
    }
    sprite.loops.push_back(std::move(cels));
  }
  return sprite;
}

// The ambient props, each a loop of cels placed by offsets.
Sprite DrawBlinkLights(int x, int y, int count, uint32_t seed) {
  std::vector<SpriteCel> cels;
  const uint32_t colours[] = {0xF04A3A, 0x4AF06A, 0xF0D03A, 0x3AB0F0};
  for (int i = 0; i < count; ++i) {
    Canvas c(112, 20);
    for (int k = 0; k < 8; ++k) {
      // A lamp is off only when the hash's two low bits are both zero, about one time in four. The
      // cel number is hashed too, so the pattern changes from cel to cel.
      bool lit = (HashPoint(k, i, seed) & 3) != 0;
      NewArc(c.Cr(), 7 + k * 14, 10, 4.5, 0, 2 * kPi);
      // Unlit lamps keep a quarter of their opacity and stay faintly visible. The four colours
      // repeat over the eight lamps.
      Color col = Hex(colours[k % 4], lit ? 1.0 : 0.25);
      c.FillRadial(6 + k * 14, 9, 0.5, 5, {{0, Shade(col, 0.6)}, {1, col}});
    }
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawRadar(int x, int y) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 12; ++i) {
    Canvas c(112, 70);
    cairo_t* cr = c.Cr();
    for (int r = 1; r <= 3; ++r) {
      NewArc(cr, 56, 35, r * 10.0, 0, 2 * kPi);
      c.Stroke(Hex(0x3AF08A, 0.35), 1);
    }
    // The beam turns 30 degrees a cel, so cel 11 leads straight back into cel 0.
    double a = i * 2 * kPi / 12;
    cairo_move_to(cr, 56, 35);
    // cairo_arc joins the centre point to the arc's start, giving a wedge. It is 0.6 radians wide,
    // a little more than the 0.52 step, so successive wedges overlap.
    cairo_arc(cr, 56, 35, 32, a - 0.6, a);
    cairo_close_path(cr);
    c.SetColor(Hex(0x3AF08A, 0.5));
    cairo_fill(cr);
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

Sprite DrawWave(int x, int y, uint32_t colour, double frequency) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 8; ++i) {
    Canvas c(112, 70);
    cairo_t* cr = c.Cr();
    for (int px = 0; px <= 112; px += 2) {
      double v = 35 + std::sin(px * frequency + i * 0.8) * 20 * std::sin(px * 0.03 + i * 0.3);
      (px ? cairo_line_to : cairo_move_to)(cr, px, v);
    }
    c.Stroke(Hex(colour, 0.9), 1.6);
    cels.push_back(OffsetCel(c.ToImage(), x, y));
  }
  return OneLoop(std::move(cels));
}

// A shuttle crossing the window (p8), then docking (p3).
Sprite DrawShuttle(bool docking) {
  std::vector<SpriteCel> cels;
  const int count = 12;
  for (int i = 0; i < count; ++i) {
    Canvas c(48, 22);
    cairo_t* cr = c.Cr();
    // Docking shrinks the shuttle from full size to 0.34, as if moving away; passing grows it from
    // 0.5 to 0.94. It never exceeds 1.0, at which the hull just fits the 48 by 22 canvas.
    double scale = docking ? 1.0 - i * 0.06 : 0.5 + i * 0.04;
    // Moving to the centre before scaling keeps the shuttle in the middle of each cel, so the path
    // comes from the offsets alone.
    cairo_translate(cr, 24, 11);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -20, -5);
    cairo_line_to(cr, 14, -5);
    cairo_line_to(cr, 22, 0);
    cairo_line_to(cr, 14, 5);
    cairo_line_to(cr, -20, 5);
    cairo_close_path(cr);
    c.FillLinear(0, -5, 0, 5, {{0, Hex(0xF0F0F4)}, {1, Hex(0x8A96A8)}});
    cairo_rectangle(cr, -24, -3, 4, 6);
    c.SetColor(Hex(0x5AC0FF));
    cairo_fill(cr);
    // Docking goes from (300, 40) to (476, 62), passing from (110, 60) to (484, 16).
    double x = docking ? 300 + i * 16 : 110 + i * 34;
    double y = docking ? 40 + i * 2 : 60 - i * 4;
    cels.push_back(OffsetCel(c.ToImage(), static_cast<int>(x), static_cast<int>(y)));
  }
  return OneLoop(std::move(cels));
}

}  // namespace

// Pairs each view or picture number with a label and a function that makes its sprite. Drawing
// functions that need arguments, or return a bare image, are wrapped in lambdas so that all have
// the same form.
void DrawSpaceSprites(std::vector<Pending>& out) {
  Draw(out, kSpaceGameRoomPicture, "space station bridge", [] { return SingleOf(DrawBridge()); });
  Draw(out, kSpaceDoorPicture, "space station door", [] { return SingleOf(DrawDoorScene()); });
  Draw(out, kSpaceViewPicture, "space station deck", [] { return SingleOf(DrawDeck()); });
  Draw(out, kSpaceUpperButtonView, "space keys (upper row)",
       [] { return DrawKeys(kSpaceUpperKeyW, kSpaceUpperKeyH, 0x3A7AD0); });
  Draw(out, kSpaceLowerButtonView, "space keys (lower row)",
       [] { return DrawKeys(kSpaceLowerKeyW, kSpaceLowerKeyH, 0xD08A2A); });
  Draw(out, kSpaceGoToView, "space go key", DrawGoKey);
  Draw(out, kSpaceDoorButtonView, "space door key", DrawDoorKey);
  Draw(out, kSpaceDoorView, "space door", DrawDoor);
  Draw(out, kSpaceOutsideView, "space window view", DrawOutside);
  Draw(out, kSpaceFrameView, "space window frame", [] { return SingleOf(DrawWindowFrame()); });
  Draw(out, kSpaceAstronautView, "space astronaut", DrawAstronaut);
  // The glass covers the whole screen, above the view's place as well.
  Draw(out, kSpaceScreenView, "space preview glass", [] {
    // Subtracting the view's own place leaves the glass at (198, 104) on the screen, over the
    // opening in the bridge picture, even if kSpaceScreenAt moves.
    return Sprite::Single(DrawScreenGlass(), 198 - kSpaceScreenAt.x, 104 - kSpaceScreenAt.y);
  });
  Draw(out, kSpaceIdlePreviewView, "space preview idle", DrawIdlePreview);
  Draw(out, kSpaceTitleView, "space game titles", DrawTitles);
  for (int game = 0; game < kSpacePreviews; ++game) {
    // The index is used as the game number for the name and the drawing, so the table has to be in
    // game order.
    const SpacePreviewEntry& e = kSpacePreviewTable[game];
    // The previews shown at (0, 0) carry the screen's place themselves.
    bool placed = e.x == 0 && e.y == 0;
    // The lambda copies game and placed, so it does not depend on variables that end with this
    // pass of the loop. The place (232, 122) lies inside the screen opening of the bridge.
    Draw(out, e.view, std::string("space preview: ") + GameName(game),
         [game, placed] { return DrawPreview(game, placed ? 232 : 0, placed ? 122 : 0); });
  }
  // Names, drawing functions and kSpacePropViews are matched by index; inserting or moving a prop
  // means changing all three the same way.
  const char* names[kSpaceProps] = {"lights",        "radar",          "docking shuttle",
                                    "lights left",   "lights right",   "wave screen",
                                    "wave screen 2", "passing shuttle"};
  // Plain function pointers, so these lambdas cannot capture anything: place, count, seed and
  // colour are written into each one. The two wave screens share the left recess and differ in
  // colour and frequency.
  Sprite (*const props[kSpaceProps])() = {
      [] { return DrawBlinkLights(44, 236, 6, 5054); },
      [] { return DrawRadar(484, 154); },
      [] { return DrawShuttle(true); },
      [] { return DrawBlinkLights(44, 260, 4, 5057); },
      [] { return DrawBlinkLights(484, 236, 4, 5058); },
      [] { return DrawWave(44, 154, 0x3AF0D0, 0.18); },
      [] { return DrawWave(44, 154, 0xF0D03A, 0.35); },
      [] { return DrawShuttle(false); },
  };
  for (int i = 0; i < kSpaceProps; ++i)
    Draw(out, kSpacePropViews[i], std::string("space ambient prop: ") + names[i], props[i]);
}

}  // namespace resgen::scenery
