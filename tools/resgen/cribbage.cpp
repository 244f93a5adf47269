// The Cribbage table's own pictures and sounds: the peg board with its two
// tracks of 121 holes (drawn from the game's own hole table), the pegs and
// colour pieces of both colours, the crib tray, the Go button, the count
// box, the pegging banners, the backdrops of the count and Muggins dialogs,
// the mark over cards that no longer count, the Getting Started page's
// picture and the peg's tap. The tray's OK button (27198) is the trick
// tables'; the standings backdrop (25182) the two-player one; the deck's
// edge (27629) the card stack of the solitaire piles.
#include <cairo.h>

#include <cmath>
#include <string>

#include "games/cribgin/cribbage/CribbageHoles.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/Sprite.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kPegSound = 4024;
constexpr uint32_t kPageView = 9963;
constexpr uint32_t kTrayView = 27199;
constexpr uint32_t kPieceViews[2] = {27645, 27648};
constexpr uint32_t kPegViews[2] = {27646, 27649};
constexpr uint32_t kBoardView = 27647;
constexpr uint32_t kGoView = 27650;
constexpr uint32_t kCountBoxView = 27675;
constexpr uint32_t kScoreViews[3] = {27679, 27677, 27676};
constexpr uint32_t kMugginsView = 27678;
constexpr uint32_t kBannerViews[3] = {27716, 27717, 27718};
constexpr uint32_t kMarkerView = 27719;

constexpr int kBoardX = 481, kBoardW = 159, kBoardH = 405;
constexpr int kCardW = 54, kCardH = 76;
const Color kPegColours[2] = {Hex(0xC8281E), Hex(0x2456C8)};

constexpr double kPi = 3.14159265358979;

void Dot(Canvas& c, double x, double y, double r, Color colour) {
  cairo_new_path(c.Cr());
  cairo_arc(c.Cr(), x, y, r, 0, 2 * kPi);
  c.SetColor(colour);
  cairo_fill(c.Cr());
}

// The board: a walnut plank with rounded ends, a brass rule between the
// tracks' columns, a drilled hole for every hole of both tracks, the start
// holes, the match holes and the game hole, and a few numbers along the way.
Image Board() {
  Canvas c(kBoardW, kBoardH);
  c.RoundedRectPath(1.5, 1.5, kBoardW - 3, kBoardH - 3, 16);
  c.FillLinear(0, 0, kBoardW, 0, {{0, Hex(0x6A3A1C)}, {0.5, Hex(0x8C5430)}, {1, Hex(0x5E3216)}},
               true);
  c.Stroke(Hex(0x2E1608), 2);
  // Grain.
  for (int i = 0; i < 22; ++i) {
    const double x = 6 + i * 7.0;
    cairo_new_path(c.Cr());
    cairo_move_to(c.Cr(), x, 4);
    cairo_curve_to(c.Cr(), x + 3, 120, x - 3, 280, x + 1, kBoardH - 4);
    c.Stroke(Hex(0x4A2410, 0.25), 1);
  }
  auto hole = [&](int x, int y, double r) {
    Dot(c, x - kBoardX, y, r + 0.8, Hex(0xC8A060, 0.8));
    Dot(c, x - kBoardX, y, r, Hex(0x1A0A04));
  };
  for (const auto* track : {&cribbage::holes::kOuter, &cribbage::holes::kInner})
    for (size_t h = 0; h + 1 < track->size(); ++h) hole((*track)[h].x, (*track)[h].y, 1.6);
  hole(539, 33, 3.2);
  for (int t = 0; t < 2; ++t) {
    for (int y : cribbage::holes::kStartY) hole(cribbage::holes::kStartX[t], y, 1.6);
    for (int x : cribbage::holes::kMatchX) hole(x, cribbage::holes::kMatchY[t], 1.8);
  }
  TextStyle label;
  label.pixelSize = 8;
  label.bold = true;
  label.color = Hex(0xF0D8A0);
  label.align = TextAlign::Center;
  // Every tenth hole of the outer track's columns gets its number beside
  // it (the bends have no room).
  for (int h : {10, 20, 30, 50, 60, 70, 80, 90, 100, 110, 120}) {
    const auto& p = cribbage::holes::kOuter[static_cast<size_t>(h - 1)];
    const double dx = p.x < 520 ? -9 : p.x > 560 ? 9 : -8;
    c.Text(label, p.x - kBoardX + dx, p.y - 5, std::to_string(h));
  }
  label.pixelSize = 9;
  c.Text(label, kBoardW / 2.0, 364, "GAMES");
  Image image = c.ToImage();
  DitherTo15Bit(image, kBoardView);
  return image;
}

// A scoring peg: a round head seen from above with a highlight; lifted
// (`lift` 1 and 2) it grows towards the eye and leaves its shadow on the
// board below and to the right. Every cel keeps the head over the hole.
SpriteCel Peg(int colour, int lift) {
  const int pad = 2 * lift;
  const int size = 7 + 2 * pad;
  Canvas c(size, size);
  const double centre = size / 2.0;
  if (lift > 0) Dot(c, centre + lift, centre + lift, 3.0, Hex(0x000000, 0.35));
  const double r = 3.2 + 0.6 * lift;
  c.SetColor(kPegColours[colour]);
  cairo_arc(c.Cr(), centre - 0.5 * lift, centre - 0.5 * lift, r, 0, 2 * kPi);
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0x101010), 0.8);
  Dot(c, centre - 1 - 0.5 * lift, centre - 1 - 0.5 * lift, 1.0 + 0.2 * lift, Hex(0xFFFFFF, 0.7));
  return SpriteCel{c.ToImage(), -pad, -pad};
}

Sprite PegCels(int colour) {
  Sprite s;
  s.loops.push_back({Peg(colour, 0), Peg(colour, 1), Peg(colour, 2)});
  return s;
}

// The colour piece beside a seat: a larger peg on a round brass base.
Image Piece(int colour) {
  Canvas c(22, 22);
  Dot(c, 11, 11, 10.5, Hex(0x8A6A28));
  Dot(c, 11, 11, 9.5, Hex(0xD8B45A));
  c.SetColor(kPegColours[colour]);
  cairo_arc(c.Cr(), 11, 11, 6.5, 0, 2 * kPi);
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0x101010), 1);
  Dot(c, 9, 9, 2, Hex(0xFFFFFF, 0.6));
  return c.ToImage();
}

// The crib tray: a green baize board with a brass rim and its caption, the
// well where the two cards lie (the room puts them at (277, 190) and
// (292, 190), the tray at (227, 162)).
Image Tray() {
  constexpr int w = 186, h = 118;
  Canvas c(w, h);
  c.RoundedRectPath(1.5, 1.5, w - 3, h - 3, 10);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0x2A6A3A)}, {1, Hex(0x184628)}}, true);
  c.Stroke(Hex(0xD8B45A), 3);
  c.RoundedRectPath(44.5, 22.5, 82, 90, 5);
  c.FillLinear(0, 22, 0, 112, {{0, Hex(0x123420)}, {1, Hex(0x1E4C2C)}}, true);
  c.Stroke(Hex(0xB08A40), 1);
  TextStyle caption;
  caption.pixelSize = 13;
  caption.bold = true;
  caption.color = Hex(0xF4E2B0);
  caption.align = TextAlign::Center;
  c.Text(caption, w / 2.0, 4, "Cards for the Crib");
  Image image = c.ToImage();
  DitherTo15Bit(image, kTrayView);
  return image;
}

// The Go button: normal, pressed, disabled and highlighted.
Sprite GoButton() {
  constexpr int w = 56, h = 30;
  struct Look {
    uint32_t top, bottom, rim, ink;
    double shift;
  };
  const Look looks[4] = {
      {0xF6E6B8, 0xD9B866, 0x6A4A12, 0x7A1008, 0},
      {0xD0AE5A, 0xEFDAA0, 0x4A3208, 0x5A0A06, 1},
      {0xCFC6B0, 0xB8AE98, 0x8A826E, 0x8A8272, 0},
      {0xFFF4D0, 0xE8C878, 0xA8201C, 0xA01008, 0},
  };
  Sprite sprite;
  sprite.loops.resize(1);
  for (const Look& look : looks) {
    Canvas c(w, h);
    c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 8);
    c.FillLinear(0, 0, 0, h, {{0, Hex(look.top)}, {1, Hex(look.bottom)}}, true);
    c.Stroke(Hex(look.rim), 1.5);
    TextStyle label;
    label.pixelSize = 16;
    label.bold = true;
    label.color = Hex(look.ink);
    label.align = TextAlign::Center;
    c.Text(label, w / 2.0 + look.shift, 5 + look.shift, "Go");
    Image image = c.ToImage();
    DitherTo15Bit(image, kGoView + static_cast<uint32_t>(sprite.loops[0].size()));
    sprite.loops[0].push_back(SpriteCel{image, 0, 0});
  }
  return sprite;
}

// The count box: a small dark slate the count is written on.
Image CountBox() {
  constexpr int w = 110, h = 34;
  Canvas c(w, h);
  c.RoundedRectPath(1, 1, w - 2, h - 2, 6);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0xF6F0DC)}, {1, Hex(0xDCD0B0)}}, true);
  c.Stroke(Hex(0x5A4A2A), 1.5);
  Image image = c.ToImage();
  DitherTo15Bit(image, kCountBoxView);
  return image;
}

// The pegging banner for one, two or three lines.
Image Banner(int lines, uint32_t seed) {
  const int w = 180, h = 16 + 18 * lines;
  Canvas c(w, h);
  c.RoundedRectPath(1, 1, w - 2, h - 2, 8);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0xFFF6C8, 0.95)}, {1, Hex(0xF0D47A, 0.95)}}, true);
  c.Stroke(Hex(0x8A5A10), 2);
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return image;
}

// The mark over a card whose count is over: a grey veil.
Image Marker() {
  Canvas c(kCardW, kCardH);
  c.RoundedRectPath(0.5, 0.5, kCardW - 1, kCardH - 1, 4);
  c.SetColor(Hex(0x202830, 0.45));
  cairo_fill(c.Cr());
  return c.ToImage();
}

// The Getting Started page's picture: the Cribbage table in miniature, the
// player's six cards, the opponent's backs, the crib and the starter, and a
// peg board at the right.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2E6A3E), Hex(0x1A4628), Hex(0x0C2414)}, 16, 22);
  t.Backs(6, 60, 4, 10, 0);
  t.Fan({{0, 5}, {1, 5}, {2, 10}, {3, 11}, {0, 4}, {1, 6}}, 60, 58, 12);
  t.Back(22, 32);
  t.Face({2, 11}, 26, 30);
  t.Backs(4, 140, 58, 3, 0);
  Canvas& c = t.Surface();
  c.RoundedRectPath(MiniatureTable::kWidth - 34, 4, 28, MiniatureTable::kHeight - 8, 6);
  c.FillLinear(0, 0, 28, 0, {{0, Hex(0x6A3A1C)}, {1, Hex(0x8C5430)}}, true);
  for (int i = 0; i < 12; ++i) {
    Dot(c, MiniatureTable::kWidth - 26, 10 + i * 6, 1, Hex(0x1A0A04));
    Dot(c, MiniatureTable::kWidth - 14, 10 + i * 6, 1, Hex(0x1A0A04));
  }
  Dot(c, MiniatureTable::kWidth - 26, 40, 1.8, kPegColours[0]);
  Dot(c, MiniatureTable::kWidth - 14, 28, 1.8, kPegColours[1]);
  return t.Finish(kPageView);
}

}  // namespace

void AddCribbageResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kPageView, "getting started: cribbage page", PagePicture(set));
  set.AddSprite(main, kTrayView, "cribbage crib tray", Sprite::Single(Tray()));
  for (int colour = 0; colour < 2; ++colour) {
    set.AddSprite(main, kPieceViews[colour], colour ? "cribbage blue piece" : "cribbage red piece",
                  Sprite::Single(Piece(colour)));
    set.AddSprite(main, kPegViews[colour], colour ? "cribbage blue peg" : "cribbage red peg",
                  PegCels(colour));
  }
  set.AddSprite(main, kBoardView, "cribbage peg board", Sprite::Single(Board()));
  set.AddSprite(main, kGoView, "cribbage go button", GoButton());
  set.AddSprite(main, kCountBoxView, "cribbage count box", Sprite::Single(CountBox()));
  static constexpr int kScoreHeights[3] = {176, 230, 302};
  for (int i = 0; i < 3; ++i)
    set.AddSprite(main, kScoreViews[i], "cribbage count dialog",
                  Sprite::Single(TitledDialogBackdrop(200, kScoreHeights[i], kDialogOutline, 20,
                                                      kScoreViews[i])));
  set.AddSprite(main, kMugginsView, "cribbage muggins dialog",
                Sprite::Single(TitledDialogBackdrop(200, 110, kDialogOutline, 20, kMugginsView)));
  for (int i = 0; i < 3; ++i)
    set.AddSprite(main, kBannerViews[i], "cribbage pegging banner",
                  Sprite::Single(Banner(i + 1, kBannerViews[i])));
  set.AddSprite(main, kMarkerView, "cribbage count over mark", Sprite::Single(Marker()));
  synth::Buffer tap = synth::Click(700);
  synth::Mix(tap, synth::CardSnap(24), 0.0, 0.4);
  synth::Normalize(tap, 0.6);
  set.AddResource(main, ResourceType::Wave, kPegSound, "cribbage peg tap",
                  EncodeWave16(synth::ToPcm16(tap)));
}

}  // namespace resgen
