// The Old Maid table's pictures and sounds: the troll card, the loss mark
// beside a player (and in the standings), the hints switch, the stages of
// each computer character's turn into a troll (and the person's cloud and
// troll), the Getting Started and help pictures, and the table's sounds.
//
// Places the room gives them: the switch at (550, 360); a character's
// troll views at the character's own place (100 x 84, mirrored for the
// right seat); the loss marks at the character's x + 7 + 62k, y + 59.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/resgen/CardArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/ProducedPicture.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kTrollFace = 27194;
constexpr uint32_t kLossMark = 25215;
constexpr uint32_t kSwitchView = 27751;
constexpr uint32_t kPageView = 9967;
constexpr uint32_t kPersonTroll = 1566, kPersonTrollMirrored = 1567;
// The computers' troll views by character, at other seats and mirrored.
constexpr uint32_t kTrollViews[2][10] = {
    {1429, 1316, 1317, 1315, 1318, 1325, 1497, 1481, 1323, 1444},
    {1314, 1316, 1317, 1430, 1431, 1325, 1504, 1481, 1323, 1444},
};
// Each character's own colour in the troll (its hat or hair).
constexpr uint32_t kCharacterColours[10] = {0x2A4A8A, 0xD8D0C0, 0xC83A3A, 0x7A5A3A, 0x4A4A4A,
                                            0x8A2A8A, 0xB0B0C8, 0xF0F0F0, 0x6A7A3A, 0x50C0D0};
constexpr int kFigureWidth = 100, kFigureHeight = 84;
constexpr double kPi = 3.14159265358979323846;

Image Finish(Canvas& c, uint32_t seed) {
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return image;
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A friendly troll's head and shoulders, `size` 0-1 of the full figure,
// centred at (cx, baseY - height / 2); `accent` colours its hair tuft.
void DrawTroll(Canvas& c, double cx, double baseY, double size, uint32_t accent, double alpha) {
  cairo_t* cr = c.Cr();
  const double h = 80 * size, w = 70 * size;
  const double cy = baseY - h * 0.55;
  // Shoulders.
  Ellipse(cr, cx, baseY - h * 0.08, w * 0.62, h * 0.2);
  c.SetColor(Hex(0x5A7A3A, alpha));
  cairo_fill(cr);
  // Ears.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * w * 0.42, cy, w * 0.14, h * 0.12);
    c.SetColor(Hex(0x7AA04A, alpha));
    cairo_fill(cr);
  }
  // Head.
  Ellipse(cr, cx, cy, w * 0.36, h * 0.34);
  c.FillRadial(cx - w * 0.1, cy - h * 0.1, 2, w * 0.5,
               {{0, Hex(0x9AC860, alpha)}, {1, Hex(0x5A8A30, alpha)}});
  // Hair tuft in the character's colour.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.12, cy - h * 0.3);
  cairo_curve_to(cr, cx - w * 0.2, cy - h * 0.6, cx + w * 0.05, cy - h * 0.62, cx, cy - h * 0.32);
  cairo_curve_to(cr, cx + w * 0.1, cy - h * 0.58, cx + w * 0.28, cy - h * 0.5, cx + w * 0.12,
                 cy - h * 0.3);
  cairo_close_path(cr);
  c.SetColor(Hex(accent, alpha));
  cairo_fill(cr);
  // Eyes, nose and grin.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * w * 0.13, cy - h * 0.06, w * 0.07, h * 0.07);
    c.SetColor(Hex(0xFFFFFF, alpha));
    cairo_fill(cr);
    Ellipse(cr, cx + side * w * 0.12, cy - h * 0.05, w * 0.03, h * 0.035);
    c.SetColor(Hex(0x202020, alpha));
    cairo_fill(cr);
  }
  Ellipse(cr, cx, cy + h * 0.06, w * 0.09, h * 0.08);
  c.SetColor(Hex(0x4E7A28, alpha));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + h * 0.1, w * 0.18, 0.2 * kPi, 0.8 * kPi);
  c.Stroke(Hex(0x2A3A18, alpha), std::max(1.0, 2 * size));
}

// A character's troll view: stage 0 a green mist where the figure stood,
// then the troll ever more itself.
Sprite TrollStages(uint32_t view, uint32_t accent, bool mirrored) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int stage = 0; stage < 4; ++stage) {
    Canvas c(kFigureWidth, kFigureHeight);
    cairo_t* cr = c.Cr();
    if (mirrored) {
      cairo_translate(cr, kFigureWidth, 0);
      cairo_scale(cr, -1, 1);
    }
    if (stage == 0) {
      for (int k = 0; k < 6; ++k) {
        Ellipse(cr, 30 + 8 * k, 50 - 4 * (k % 3), 16, 12);
        c.SetColor(Hex(0x9AC860, 0.25));
        cairo_fill(cr);
      }
    } else {
      DrawTroll(c, 50, kFigureHeight, 0.55 + 0.15 * stage, accent, 1.0);
    }
    sprite.loops[0].push_back(
        SpriteCel{Finish(c, view + static_cast<uint32_t>(stage)), 0, 0});
  }
  return sprite;
}

// The person's: cels 0-5 a cloud that puffs up and thins away, 6-8 the
// troll growing.
Sprite PersonTroll(uint32_t view, bool mirrored) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int n = 0; n < 9; ++n) {
    Canvas c(kFigureWidth, kFigureHeight);
    cairo_t* cr = c.Cr();
    if (mirrored) {
      cairo_translate(cr, kFigureWidth, 0);
      cairo_scale(cr, -1, 1);
    }
    if (n < 6) {
      const double puff = std::sin((n + 1) * kPi / 7);
      for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * kPi / 7;
        Ellipse(cr, 50 + std::cos(a) * 26 * puff, 44 + std::sin(a) * 18 * puff, 12 + 10 * puff,
                10 + 8 * puff);
        c.SetColor(Hex(0xF0F0F4, 0.55 + 0.4 * puff));
        cairo_fill(cr);
      }
    } else {
      DrawTroll(c, 50, kFigureHeight, 0.6 + 0.15 * (n - 6), 0xC89A5A, 1.0);
    }
    sprite.loops[0].push_back(SpriteCel{Finish(c, view + static_cast<uint32_t>(n)), 0, 0});
  }
  return sprite;
}

Image TrollCard() {
  Canvas c(kCardWidth, kCardHeight);
  c.RoundedRectPath(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 4);
  c.FillLinear(0, 0, 0, kCardHeight, {{0, Hex(0xFFFDF4)}, {1, Hex(0xEAF2D8)}}, true);
  c.Stroke(Hex(0x404830), 1);
  c.RoundedRectPath(3.5, 3.5, kCardWidth - 7, kCardHeight - 7, 3);
  c.Stroke(Hex(0x5A8A30), 1.5);
  DrawTroll(c, kCardWidth / 2.0, 66, 0.55, 0xC83A3A, 1.0);
  TextStyle label;
  label.pixelSize = 9;
  label.bold = true;
  label.color = Hex(0x3A5A1A);
  label.align = TextAlign::Center;
  c.Text(label, kCardWidth / 2.0, 5, "TROLL");
  return Finish(c, kTrollFace);
}

Image LossMark() {
  Canvas c(38, 24);
  DrawTroll(c, 19, 24, 0.28, 0xC83A3A, 1.0);
  return Finish(c, kLossMark);
}

// The switch: a little panel with a lamp, lit with hints on (cel 0), dark
// with hints off (1), a spare (2) and the lamp flashing bright (3).
Sprite HintSwitch() {
  constexpr int w = 76, h = 40;
  const uint32_t lamps[4] = {0x60E060, 0x506050, 0x506050, 0xD0FFA0};
  Sprite sprite;
  sprite.loops.resize(1);
  for (int n = 0; n < 4; ++n) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    c.RoundedRectPath(1, 1, w - 2, h - 2, 8);
    c.FillLinear(0, 0, 0, h, {{0, Hex(0xE8E0C8)}, {1, Hex(0xB8AE90)}}, true);
    c.Stroke(Hex(0x4A4030), 1.5);
    Ellipse(cr, 16, h / 2.0, 8, 8);
    c.FillRadial(14, h / 2.0 - 2, 1, 9, {{0, Hex(0xFFFFFF)}, {1, Hex(lamps[n])}});
    TextStyle label;
    label.pixelSize = 12;
    label.bold = true;
    label.color = Hex(0x3A3020);
    c.Text(label, 30, 5, "Hints");
    label.pixelSize = 10;
    label.bold = false;
    c.Text(label, 31, 21, n == 1 || n == 2 ? "off" : "on");
    sprite.loops[0].push_back(SpriteCel{Finish(c, kSwitchView + static_cast<uint32_t>(n)), 0, 0});
  }
  return sprite;
}

Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x6E4A7A), Hex(0x3E2450), Hex(0x1E1028)}, 16, 22);
  t.Backs(6, 100, 3, 9, 0);
  t.Backs(5, 10, 8, 0, 9);
  t.Backs(5, MiniatureTable::kWidth - 26, 8, 0, 9);
  t.Fan({{0, 7}, {1, 12}, {3, 4}, {2, 9}, {0, 13}}, 90, 58, 13);
  t.Face({1, 6}, 120, 30);
  t.Face({3, 6}, 138, 30);
  Canvas& c = t.Surface();
  DrawTroll(c, 230, 80, 0.3, 0xC83A3A, 1.0);
  return t.Finish(kPageView);
}

// The help's picture: a hand in the middle of the picking, the person's
// neighbour's cards fanned, a pair laid down and the troll in sight.
Image HelpPicture(const ResourceSet& set) {
  Canvas c(640, 480);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, 640, 480);
  c.FillRadial(320, 230, 40, 460, {{0, Hex(0x6E4A7A)}, {1, Hex(0x3E2450)}});
  Image table = c.ToImage();
  const Image back = ProducedPicture(set, 27001);
  for (int i = 0; i < 8; ++i) table.Composite(back, 240 + 16 * i, 15);
  for (int i = 0; i < 7; ++i) table.Composite(back, 110, 125 + 12 * i);
  for (int i = 0; i < 7; ++i) table.Composite(back, 472, 125 + 12 * i);
  const int faces[6][2] = {{0, 3}, {2, 5}, {1, 8}, {3, 10}, {0, 11}, {2, 13}};
  for (int i = 0; i < 6; ++i)
    table.Composite(ProducedPicture(set, 2800 + 13 * faces[i][0] + faces[i][1] - 1), 185 + 16 * i, 300);
  table.Composite(TrollCard(), 185 + 16 * 6, 300);
  table.Composite(ProducedPicture(set, 2800 + 13 * 1 + 8), 260, 200);
  table.Composite(ProducedPicture(set, 2800 + 13 * 3 + 8), 340, 200);
  return table;
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, 0.6);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

// A comic slide down: the change into a troll.
synth::Buffer Bwoing(double from, double to, double seconds) {
  synth::Buffer b = synth::Silence(seconds + 0.1);
  synth::Timbre t;
  t.partials = {{1, 1, 0}, {2, 0.4, 0}, {3, 0.2, 0}};
  t.attack = 0.01;
  t.decay = seconds;
  const int steps = 12;
  for (int i = 0; i < steps; ++i) {
    const double hz = from + (to - from) * i / (steps - 1);
    synth::AddNote(b, seconds * i / steps, seconds / steps * 1.6, hz, 0.6, t);
  }
  return b;
}

}  // namespace

void AddOldMaidResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kTrollFace, "old maid: troll card", Sprite::Single(TrollCard()));
  set.AddSprite(main, kLossMark, "old maid: hand lost mark", Sprite::Single(LossMark()));
  set.AddSprite(main, kSwitchView, "old maid: hints switch", HintSwitch());
  for (int mirrored = 0; mirrored < 2; ++mirrored)
    for (int ch = 0; ch < 10; ++ch) {
      const uint32_t view = kTrollViews[mirrored][ch];
      if (mirrored && view == kTrollViews[0][ch]) continue;  // one view serves both seats
      set.AddSprite(main, view, "old maid: troll of character " + std::to_string(ch),
                    TrollStages(view, kCharacterColours[ch], mirrored != 0 && view != kTrollViews[0][ch]));
    }
  set.AddSprite(main, kPersonTroll, "old maid: the person's troll", PersonTroll(kPersonTroll, false));
  set.AddSprite(main, kPersonTrollMirrored, "old maid: the person's troll, mirrored",
                PersonTroll(kPersonTrollMirrored, true));
  set.AddSprite(main, kPageView, "getting started: old maid page", PagePicture(set));
  set.AddProgramFile("help/oldmaid-table.png", HelpPicture(set).PngBytes());
  AddSound(set, 4003, "old maid: turned into a troll", Bwoing(520, 140, 0.8));
  AddSound(set, 4004, "old maid: troll for good", Bwoing(660, 90, 1.4));
  AddSound(set, 4005, "old maid: you hold the old maid", synth::Chime({64, 60}, 0.18, 0.6));
  AddSound(set, 4006, "old maid: uh-oh", synth::Chime({67, 63}, 0.2, 0.6));
  AddSound(set, 4007, "old maid: oh dear", synth::Chime({62, 58, 55}, 0.16, 0.6));
  AddSound(set, 4054, "old maid: remove your pairs", synth::Chime({72, 76, 79}, 0.1, 0.6));
  AddSound(set, 4055, "old maid: pick a card", synth::Chime({79, 76, 72}, 0.1, 0.6));
  AddSound(set, 5036, "old maid: troll (short)", Bwoing(400, 200, 0.4));
}

}  // namespace resgen
