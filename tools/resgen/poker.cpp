// The poker table's own pictures and sounds: the backdrops of the four
// turn dialogs and of the standings (a royal flush fanned over a stack of
// chips beside the players' bankrolls), the bet dialog's chips (one loop a
// value, pressed in cel 1), the marker of the suggested button, the mark
// over a card to discard, the plates behind a seat's status lines and the
// pot, the winner's star, the chip piles on the cloth by the money paid,
// the chips' sound and the Getting Started page's picture. The card faces,
// backs, buttons and the shuffle and deal sounds are the shared ones.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/CardArt.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/ResourceSet.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979;

struct Backdrop {
  uint32_t view;
  int w, h;
  const char* name;
};
constexpr Backdrop kBackdrops[] = {
    {25190, 150, 98, "poker: ante dialog"},
    {25191, 262, 136, "poker: make play dialog"},
    {25199, 262, 108, "poker: make play dialog, nothing to call"},
    {25192, 306, 172, "poker: bet dialog"},
    {25193, 344, 190, "poker: discard dialog"},
};

constexpr uint32_t kChipButtonView = 25194;
constexpr uint32_t kMarkerView = 3307;
constexpr uint32_t kDiscardMarkView = 31010;
constexpr uint32_t kLeftPlateView = 25206, kRightPlateView = 25207;
constexpr uint32_t kPotPlateView = 25208;
constexpr uint32_t kWinnerView = 27692;
constexpr uint32_t kFirstPileView = 31026;
constexpr uint32_t kChipSound = 4022;
constexpr uint32_t kPageView = 9968;
constexpr uint32_t kStandingsView = 25197;

struct ChipLook {
  const char* label;
  uint32_t face, edge;
};
// By value: 1, 5, 25, 100, 500, 1000, 5000, 25000.
constexpr ChipLook kChips[8] = {
    {"1", 0xF4F4F0, 0x3A5BA8},   {"5", 0xC8202A, 0xF4F4F0},   {"25", 0x1E8A3C, 0xF4F4F0},
    {"100", 0x202020, 0xE8E8E8}, {"500", 0x7A2A9A, 0xF4E0A0}, {"1K", 0xE8B020, 0x603808},
    {"5K", 0xD86018, 0xF8F0E0},  {"25K", 0x2A7AB8, 0xFFE070},
};

// A casino chip seen from above: rim stripes, a face disc and its value.
void DrawChip(Canvas& c, double cx, double cy, double r, const ChipLook& look, bool pressed) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  c.SetColor(Hex(look.face));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 2, a - 0.16, a + 0.16);
    c.Stroke(Hex(look.edge), 4);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
  c.SetColor(Hex(look.face));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(look.edge), 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
  c.Stroke(Hex(pressed ? 0x101010 : 0x303030), 1);
  TextStyle t;
  t.pixelSize = look.label[1] && look.label[2] ? 10 : 12;
  t.bold = true;
  t.color = Hex(look.face == 0xF4F4F0 ? 0x202020 : (look.face == 0x202020 ? 0xF0F0F0 : 0xFFFFFF));
  if (look.face == 0xE8B020) t.color = Hex(0x402000);
  t.align = TextAlign::Center;
  c.Text(t, cx, cy - t.pixelSize * 0.62, look.label);
}

// A chip lying flat, seen from the side as an ellipse rx x ry round (cx, cy).
void DrawLyingChip(Canvas& c, double cx, double cy, double rx, double ry, const ChipLook& look, double edge) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColor(Hex(look.face));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(look.edge), edge);
}

Sprite ChipButtons() {
  Sprite s;
  constexpr int kSize = 38;
  for (int v = 0; v < 8; ++v) {
    std::vector<SpriteCel> loop;
    for (int pressed = 0; pressed < 2; ++pressed) {
      Canvas c(kSize, kSize);
      const double shift = pressed ? 1.0 : 0.0;
      DrawChip(c, kSize / 2.0 + shift, kSize / 2.0 + shift, kSize / 2.0 - 2, kChips[v], pressed != 0);
      Image image = c.ToImage();
      DitherTo15Bit(image, kChipButtonView + static_cast<uint32_t>(v * 2 + pressed));
      loop.push_back(SpriteCel{image, 0, 0});
    }
    s.loops.push_back(loop);
  }
  return s;
}

// The frame round the suggested button (a 72 x 24 button, 2 pixels out).
Image Marker() {
  Canvas c(76, 28);
  c.RoundedRectPath(1, 1, 74, 26, 4);
  c.Stroke(Hex(0xF0C020), 2);
  Image image = c.ToImage();
  DitherTo15Bit(image, kMarkerView);
  return image;
}

// The mark over a card to discard: a red band across its middle.
Image DiscardMark() {
  Canvas c(71, 96);
  cairo_t* cr = c.Cr();
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, 10, 14);
  cairo_line_to(cr, 61, 82);
  cairo_move_to(cr, 61, 14);
  cairo_line_to(cr, 10, 82);
  cairo_set_source_rgba(cr, 0.8, 0.08, 0.08, 0.8);
  cairo_stroke(cr);
  Image image = c.ToImage();
  DitherTo15Bit(image, kDiscardMarkView);
  return image;
}

// A seat's status plate: a dark rounded plate, its point toward the seat.
Image StatusPlate(bool rightSide) {
  constexpr int w = 100, h = 42;
  Canvas c(w, h);
  c.RoundedRectPath(rightSide ? 1.5 : 3.5, 1.5, w - 5, h - 3, 7);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0x24382E)}, {1, Hex(0x14221C)}}, true);
  c.Stroke(Hex(0xC8A850), 1.5);
  Image image = c.ToImage();
  DitherTo15Bit(image, rightSide ? kRightPlateView : kLeftPlateView);
  return image;
}

Image PotPlate() {
  constexpr int w = 150, h = 38;
  Canvas c(w, h);
  c.RoundedRectPath(1.5, 1.5, w - 3, h - 3, 10);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0x3A2A14)}, {1, Hex(0x1E140A)}}, true);
  c.Stroke(Hex(0xE0C060), 2);
  Image image = c.ToImage();
  DitherTo15Bit(image, kPotPlateView);
  return image;
}

// The winner's star beside the cards that took the pot.
Image WinnerStar() {
  Canvas c(26, 26);
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = i % 2 ? 5.0 : 12.0;
    const double x = 13 + r * std::cos(a), y = 13.5 + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  c.FillLinear(0, 1, 0, 25, {{0, Hex(0xFFF0A0)}, {1, Hex(0xE0A020)}}, true);
  c.Stroke(Hex(0x805010), 1);
  Image image = c.ToImage();
  DitherTo15Bit(image, kWinnerView);
  return image;
}

// A pile of chips on the cloth: more and higher stacks the more was paid.
Image ChipPile(int size) {
  const int stacks = 1 + size / 3, height = 2 + size * 2;
  const int w = 18 + 14 * (stacks - 1), h = 14 + height * 3;
  Canvas c(w, h);
  for (int s = 0; s < stacks; ++s) {
    const ChipLook& look = kChips[(size + s) % 8];
    const double cx = 9 + 14 * s;
    const int count = height - (s % 2) * (size / 2);
    for (int k = 0; k < count; ++k) DrawLyingChip(c, cx, h - 7 - 3 * k, 8, 4, look, 1);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, kFirstPileView + static_cast<uint32_t>(size));
  return image;
}

// The Getting Started page's picture: a draw table in miniature, the
// player's five cards face up with two marked for the draw, the others'
// backs, chips in the middle.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x1E6A3A), Hex(0x104A26), Hex(0x06301A)}, 16, 22);
  t.Backs(5, 20, 12, 8, 0);
  t.Backs(5, 120, 12, 8, 0);
  t.Backs(5, MiniatureTable::kWidth - 70, 40, 8, 0);
  t.Fan({{0, 1}, {1, 1}, {2, 1}, {3, 12}, {0, 7}}, 80, 58, 12);
  return t.Finish(kPageView);
}

// The standings: the dialog frame (396 x 330: the hand and limit texts
// top left, the "Players" box at 22, 110, 200 x 165, OK at the foot), a
// royal flush in hearts fanned right of the box, and chip stacks below it.
Image Standings() {
  constexpr int w = 396, h = 330;
  Canvas c(w, h);
  c.DrawImage(TitledDialogBackdrop(w, h, kDialogOutline, 20, 4110), 0, 0);
  cairo_t* cr = c.Cr();
  static constexpr int kRanks[5] = {10, 11, 12, 13, 1};
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 310, 240);
    cairo_rotate(cr, (i - 2) * 0.2);
    c.DrawImage(DrawCardFace(0, kRanks[i], 3, 0.8), -22, -110);
    cairo_restore(cr);
  }
  for (int s = 0; s < 3; ++s) {
    const ChipLook& look = kChips[(s * 3 + 2) % 8];
    const double cx = 268 + 40 * s;
    for (int k = 0; k < 6 + 2 * (s % 2); ++k) DrawLyingChip(c, cx, 268 - 4 * k, 16, 7, look, 1.5);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, kStandingsView);
  return image;
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, 0.6);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name, EncodeWave16(synth::ToPcm16(b)));
}

}  // namespace

void AddPokerResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  uint32_t seed = 4100;
  for (const Backdrop& b : kBackdrops)
    set.AddSprite(main, b.view, b.name,
                  Sprite::Single(TitledDialogBackdrop(b.w, b.h, kDialogOutline, 20, seed++)));
  set.AddSprite(main, kChipButtonView, "poker: bet chips", ChipButtons());
  set.AddSprite(main, kMarkerView, "poker: suggested button", Sprite::Single(Marker(), -2, -2));
  set.AddSprite(main, kDiscardMarkView, "poker: discard mark", Sprite::Single(DiscardMark()));
  set.AddSprite(main, kLeftPlateView, "poker: status plate, left seats", Sprite::Single(StatusPlate(false)));
  set.AddSprite(main, kRightPlateView, "poker: status plate, right seats", Sprite::Single(StatusPlate(true)));
  set.AddSprite(main, kPotPlateView, "poker: pot plate", Sprite::Single(PotPlate()));
  set.AddSprite(main, kWinnerView, "poker: winner's star", Sprite::Single(WinnerStar()));
  for (int size = 0; size < 8; ++size)
    set.AddSprite(main, kFirstPileView + static_cast<uint32_t>(size), "poker: chip pile",
                  Sprite::Single(ChipPile(size)));
  set.AddSprite(main, kPageView, "getting started: poker page", PagePicture(set));
  set.AddSprite(main, kStandingsView, "poker: standings dialog", Sprite::Single(Standings()));
  synth::Buffer chips = synth::Silence(0.35);
  for (int i = 0; i < 3; ++i) synth::Mix(chips, synth::Chips(60 + static_cast<uint32_t>(i)), 0.06 * i, 0.8);
  AddSound(set, kChipSound, "poker: chips into the pot", chips);
}

}  // namespace resgen
