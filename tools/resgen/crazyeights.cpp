// The Crazy Eights table's own pictures and sounds: the direction indicator
// over the stock and talon (27633: cel 0 clockwise, cel 20 reversed, the
// arrows turning over in between), the suit an eight names morphing in
// over the talon (27659-27674: clubs, diamonds, hearts and spades from
// 27659, 27663, 27667 and 27671, each in the Space Blue, Designer and
// regular card faces at +0, +1 or +2 and +3), the three pictures of each
// Very Crazy card (2470-2476), the backdrop of the "Choose a Suit" dialog
// (25213; the family tables share the standings' backdrop, 25214), the
// Getting Started page's picture, the help page's two pictures, and the
// sounds of a change of direction (4009), a named suit (4011) and a
// refused card (4023).
//
// The overlays are card-sized (54 x 76) and lie exactly over the talon's
// top card; the last Very Crazy picture stays there until the next play,
// so it covers only the lower part of the card.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCardW = 54, kCardH = 76;
constexpr uint32_t kIndicatorView = 27633;
constexpr int kIndicatorCels = 21;
constexpr int kIndicatorW = 64, kIndicatorH = 40;
constexpr int kMorphCels = 27;
constexpr uint32_t kSuitDialogView = 25213;
constexpr uint32_t kPageView = 9977;
constexpr double kSoundPeak = 0.6;

// The game's suits (0 spades, 1 clubs, 2 diamonds, 3 hearts) as shapes.
constexpr Suit kSuitShape[4] = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};

// --- The direction indicator ---

// Two curved arrows round an oval, clockwise; the cel turns them over
// about the upright axis (cel 20 shows them mirrored: counter-clockwise).
Image IndicatorCel(int cel) {
  Canvas c(kIndicatorW, kIndicatorH);
  cairo_t* cr = c.Cr();
  const double turn = std::cos(kPi * cel / (kIndicatorCels - 1));
  const double scale = std::fabs(turn) < 0.08 ? (turn < 0 ? -0.08 : 0.08) : turn;
  cairo_save(cr);
  cairo_translate(cr, kIndicatorW / 2.0, kIndicatorH / 2.0);
  cairo_scale(cr, scale, 1);
  for (int half = 0; half < 2; ++half) {
    const double from = half * kPi + 0.35, to = half * kPi + kPi - 0.35;
    cairo_save(cr);
    cairo_scale(cr, 1, 0.55);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 24, from, to);
    cairo_restore(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColor(Hex(0x3A2408));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    c.SetColor(Hex(0xF2C444));
    cairo_stroke(cr);
    // The arrowhead at the arc's end, pointing along it (clockwise).
    const double ex = 24 * std::cos(to), ey = 24 * 0.55 * std::sin(to);
    const double tx = -std::sin(to), ty = 0.55 * std::cos(to);
    const double len = std::hypot(tx, ty);
    const double ux = tx / len, uy = ty / len;
    cairo_new_path(cr);
    cairo_move_to(cr, ex + ux * 7, ey + uy * 7);
    cairo_line_to(cr, ex - uy * 6, ey + ux * 6);
    cairo_line_to(cr, ex + uy * 6, ey - ux * 6);
    cairo_close_path(cr);
    c.SetColor(Hex(0xF2C444));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    c.SetColor(Hex(0x3A2408));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Image image = c.ToImage();
  DitherTo15Bit(image, kIndicatorView + static_cast<uint32_t>(cel));
  return image;
}

Sprite Indicator() {
  Sprite sprite;
  sprite.loops.resize(1);
  // The picture sits centred over the stock and the talon, below the
  // north hand: its origin is the indicator's place (318, 102).
  for (int cel = 0; cel < kIndicatorCels; ++cel) sprite.loops[0].push_back(OffsetCel(IndicatorCel(cel), -25, 10));
  return sprite;
}

// --- The eight's suit symbol ---

// The look of each card-face family: the panel and the suit's ink.
struct SymbolLook {
  Color top, bottom, border;
  Color ink[4];  // by suit
  Color glow;
};

SymbolLook LookOf(int styleOffset) {
  if (styleOffset == 0)  // Space Blue
    return {Hex(0x1A2A5A), Hex(0x0A1230), Hex(0x6AA8FF),
            {Hex(0xBFE4FF), Hex(0xBFE4FF), Hex(0xFF9AD8), Hex(0xFF9AD8)}, Hex(0x6AA8FF, 0.6)};
  if (styleOffset == 3)  // the regular faces
    return {Hex(0xFFFFFF), Hex(0xF0ECE2), Hex(0x4A4A4A),
            {Hex(0x141414), Hex(0x141414), Hex(0xC8141C), Hex(0xC8141C)}, Hex(0xF2C444, 0.7)};
  // Designer: four colours.
  return {Hex(0xFFFCF2), Hex(0xEFE6D0), Hex(0x6A5A30),
          {Hex(0x141414), Hex(0x1C7A2C), Hex(0x1C4AB0), Hex(0xC8141C)}, Hex(0xE0B040, 0.7)};
}

// Cel n of the morph: the panel fades in over the eight while the suit
// grows in its middle; the last cel shows the suit whole with the eight's
// corners, so the suit to follow can be read at a glance.
Image MorphCel(int suit, int styleOffset, int cel) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.Cr();
  const SymbolLook look = LookOf(styleOffset);
  const double t = static_cast<double>(cel) / (kMorphCels - 1);
  const double ease = t * t * (3 - 2 * t);
  cairo_push_group(cr);
  c.RoundedFrame(0.5, 0.5, kCardW - 1, kCardH - 1, 4, look.top, look.bottom, look.border, 1);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35 + 0.65 * ease);
  // A glow ring that shrinks onto the symbol.
  const double ring = 10 + 28 * (1 - ease);
  cairo_new_path(cr);
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, ring, 0, 2 * kPi);
  cairo_set_line_width(cr, 3);
  c.SetColor(look.glow);
  cairo_stroke(cr);
  const double size = 8 + 30 * ease;
  SuitPath(cr, kSuitShape[suit], kCardW / 2.0, kCardH / 2.0 + 2, size);
  c.SetColor(look.ink[suit]);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  TextStyle eight;
  eight.pixelSize = 12;
  eight.bold = true;
  eight.color = Color{look.ink[suit].r, look.ink[suit].g, look.ink[suit].b, ease};
  c.Text(eight, 5, 3, "8");
  eight.align = TextAlign::Right;
  c.Text(eight, kCardW - 5, kCardH - 18, "8");
  Image image = c.ToImage();
  DitherTo15Bit(image, 27659 + static_cast<uint32_t>(suit * 100 + styleOffset * 30 + cel));
  return image;
}

Sprite Morph(int suit, int styleOffset) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int cel = 0; cel < kMorphCels; ++cel) sprite.loops[0].push_back(SpriteCel{MorphCel(suit, styleOffset, cel), 0, 0});
  return sprite;
}

// --- The Very Crazy pictures ---

struct EffectLook {
  uint32_t view;
  const char* name;
  const char* label;
  const char* caption;
  Color color;
};

constexpr EffectLook kEffects[] = {
    {2470, "crazy eights: draw two", "+2", "DRAW 2", Hex(0xD83A2A)},
    {2471, "crazy eights: draw four", "+4", "DRAW 4", Hex(0xD8602A)},
    {2472, "crazy eights: queen of spades", "+5", "QUEEN!", Hex(0x5A2A9A)},
    {2473, "crazy eights: draw six", "+6", "DRAW 6", Hex(0xC0282A)},
    {2474, "crazy eights: draw eight", "+8", "DRAW 8", Hex(0x9A1A2A)},
    {2475, "crazy eights: reverse", "", "REVERSE", Hex(0x2A7A3A)},
    {2476, "crazy eights: skip", "", "SKIP", Hex(0x2A5A9A)},
};

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = turn + kPi * i / points;
    const double r = i % 2 ? inner : outer;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// The emblem of the effect at (cx, cy): the number, the turning arrows or
// the barred circle.
void Emblem(Canvas& c, const EffectLook& e, double cx, double cy, double size) {
  cairo_t* cr = c.Cr();
  if (e.view == 2475) {
    for (int half = 0; half < 2; ++half) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, size * 0.38, half * kPi + 0.4, half * kPi + kPi - 0.2);
      cairo_set_line_width(cr, size * 0.12);
      c.SetColor(Hex(0xFFFFFF));
      cairo_stroke(cr);
      const double a = half * kPi + kPi - 0.2;
      const double ex = cx + size * 0.38 * std::cos(a), ey = cy + size * 0.38 * std::sin(a);
      cairo_new_path(cr);
      cairo_move_to(cr, ex - size * 0.16 * std::sin(a + 0.5), ey + size * 0.16 * std::cos(a + 0.5));
      cairo_line_to(cr, ex + size * 0.14 * std::cos(a), ey + size * 0.14 * std::sin(a));
      cairo_line_to(cr, ex - size * 0.14 * std::cos(a), ey - size * 0.14 * std::sin(a));
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    return;
  }
  if (e.view == 2476) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, size * 0.36, 0, 2 * kPi);
    cairo_set_line_width(cr, size * 0.11);
    c.SetColor(Hex(0xFFFFFF));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - size * 0.25, cy + size * 0.25);
    cairo_line_to(cr, cx + size * 0.25, cy - size * 0.25);
    cairo_stroke(cr);
    return;
  }
  TextStyle label;
  label.pixelSize = size * 0.55;
  label.bold = true;
  label.color = Hex(0xFFFFFF);
  label.align = TextAlign::Center;
  c.Text(label, cx, cy - size * 0.36, e.label);
}

// Cel 0 a burst of light, cel 1 the emblem on its burst, cel 2 the banner
// that stays over the lower part of the talon's card.
Image EffectCel(const EffectLook& e, int cel) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.Cr();
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  if (cel < 2) {
    StarPath(cr, cx, cy, cel == 0 ? 30 : 27, cel == 0 ? 14 : 17, 12, cel * 0.13);
    c.FillRadial(cx, cy, 2, 30, {{0, Hex(0xFFF6C0)}, {0.6, Shade(e.color, 0.3)}, {1, Shade(e.color, -0.2)}}, true);
    c.Stroke(Hex(0x2A1A08, 0.8), 1);
    if (cel == 1) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 17, 0, 2 * kPi);
      c.SetColor(e.color);
      cairo_fill(cr);
      Emblem(c, e, cx, cy, 34);
    }
  } else {
    c.RoundedRectPath(2.5, kCardH - 30.5, kCardW - 5, 26, 5);
    c.FillLinear(0, kCardH - 30, 0, kCardH - 4, {{0, Shade(e.color, 0.25)}, {1, Shade(e.color, -0.25)}}, true);
    c.Stroke(Hex(0x1A1208), 1.2);
    TextStyle caption;
    caption.pixelSize = std::string(e.caption).size() > 6 ? 9 : 10;
    caption.bold = true;
    caption.color = Hex(0xFFFFFF);
    caption.align = TextAlign::Center;
    c.Text(caption, cx, kCardH - 24, e.caption);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, e.view * 3 + static_cast<uint32_t>(cel));
  return image;
}

Sprite Effect(const EffectLook& e) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int cel = 0; cel < 3; ++cel) sprite.loops[0].push_back(SpriteCel{EffectCel(e, cel), 0, 0});
  return sprite;
}

// --- The Getting Started picture ---

Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x8C6A12), Hex(0x5A420A), Hex(0x2E2206)}, 16, 22);
  t.Backs(5, 90, 4, 9, 0);                             // North
  t.Backs(5, 8, 10, 0, 9);                             // West
  t.Backs(5, MiniatureTable::kWidth - 24, 10, 0, 9);  // East
  t.Fan({{3, 8}, {3, 4}, {1, 12}, {1, 2}, {2, 11}}, 88, 58, 12);
  t.Back(112, 30);         // the stock
  t.Face({3, 9}, 134, 30);  // the talon's top card
  return t.Finish(kPageView);
}

// --- The help page's pictures ---

// A plain white card to show an overlay on.
void BlankCard(Canvas& c, double x, double y) {
  c.RoundedRectPath(x + 0.5, y + 0.5, kCardW - 1, kCardH - 1, 4);
  c.FillLinear(x, y, x, y + kCardH, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEEEAE0)}}, true);
  c.Stroke(Hex(0x505050), 1);
}

void Caption(Canvas& c, double cx, double y, const std::string& text) {
  TextStyle style;
  style.pixelSize = 11;
  style.color = Hex(0x202020);
  style.align = TextAlign::Center;
  c.Text(style, cx, y, text);
}

// The Very Crazy cards: each picture the table shows over the talon.
Image SpecialsPicture() {
  constexpr int kStep = 86, kWidth = 7 * kStep + 8, kHeight = kCardH + 40;
  Canvas c(kWidth, kHeight);
  c.Fill(Hex(0xF6F2E8));
  const char* const kCaptions[7] = {"two", "two twos", "queen of spades", "three twos", "four twos", "king",
                                    "jack"};
  for (int i = 0; i < 7; ++i) {
    const double x = 8 + i * kStep + (kStep - kCardW) / 2.0 - 4;
    BlankCard(c, x, 8);
    c.DrawImage(EffectCel(kEffects[i], 1), x, 8);
    c.DrawImage(EffectCel(kEffects[i], 2), x, 8);
    Caption(c, x + kCardW / 2.0, kCardH + 16, kCaptions[i]);
  }
  return c.ToImage();
}

// The suit an eight names, over the talon, and the direction indicator
// both ways.
Image EightsPicture() {
  constexpr int kWidth = 4 * 70 + 2 * 80 + 16, kHeight = kCardH + 40;
  Canvas c(kWidth, kHeight);
  c.Fill(Hex(0xF6F2E8));
  const int order[4] = {0, 3, 2, 1};  // spades, hearts, diamonds, clubs
  const char* const names[4] = {"spades", "hearts", "diamonds", "clubs"};
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + i * 70;
    c.DrawImage(MorphCel(order[i], 3, kMorphCels - 1), x, 8);
    Caption(c, x + kCardW / 2.0, kCardH + 16, names[i]);
  }
  for (int way = 0; way < 2; ++way) {
    const double x = 8 + 4 * 70 + way * 80;
    c.DrawImage(IndicatorCel(way == 0 ? 0 : kIndicatorCels - 1), x, 24);
    Caption(c, x + kIndicatorW / 2.0, kCardH + 16, way == 0 ? "clockwise" : "reversed");
  }
  return c.ToImage();
}

// --- Sounds ---

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name, EncodeWave16(synth::ToPcm16(b)));
}

void AddSounds(ResourceSet& set) {
  // The play turning round: a swish up and down with a gliding whistle.
  synth::Buffer turn = synth::Silence(0.7);
  synth::Noise noise(4009);
  synth::NoiseShape swish;
  swish.attack = 0.15;
  swish.decay = 0.25;
  swish.lowCut = 400;
  swish.highCut = 1200;
  swish.sweepTo = 5000;
  synth::AddNoise(turn, noise, 0, 0.55, 0.5, swish);
  synth::Timbre whistle;
  whistle.attack = 0.05;
  whistle.release = 0.1;
  synth::AddNote(turn, 0.02, 0.28, 520, 0.3, whistle, false, 1040);
  synth::AddNote(turn, 0.3, 0.28, 1040, 0.3, whistle, false, 520);
  AddSound(set, 4009, "crazy eights: the play turns round", turn);
  // A suit named: three bright bells.
  AddSound(set, 4011, "crazy eights: a suit named", synth::Chime({76, 81, 88}, 0.08, 0.6));
  // A card refused: two low buzzing notes going down.
  synth::Buffer refuse = synth::Silence(0.4);
  synth::Timbre buzz;
  buzz.partials = {{1, 1, 0}, {3, 0.35, 0}, {5, 0.2, 0}};
  buzz.attack = 0.005;
  buzz.release = 0.03;
  synth::AddNote(refuse, 0, 0.11, 233, 0.5, buzz);
  synth::AddNote(refuse, 0.14, 0.16, 185, 0.5, buzz);
  AddSound(set, 4023, "crazy eights: a card refused", refuse);
}

}  // namespace

void AddCrazyEightsResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kIndicatorView, "crazy eights: direction indicator", Indicator());
  // By suit base: clubs 27659, diamonds 27663, hearts 27667, spades 27671.
  struct Base {
    int suit;
    uint32_t view;
    const char* name;
  };
  constexpr Base kBases[4] = {{1, 27659, "clubs"}, {2, 27663, "diamonds"}, {3, 27667, "hearts"}, {0, 27671, "spades"}};
  constexpr const char* kStyles[4] = {"space blue", "designer", "designer", "regular"};
  for (const Base& b : kBases)
    for (int style = 0; style < 4; ++style)
      set.AddSprite(main, b.view + static_cast<uint32_t>(style),
                    std::string("crazy eights: eight names ") + b.name + " (" + kStyles[style] + ")",
                    Morph(b.suit, style));
  for (const EffectLook& e : kEffects) set.AddSprite(main, e.view, e.name, Effect(e));
  set.AddSprite(main, kSuitDialogView, "crazy eights: choose a suit dialog",
                Sprite::Single(TitledDialogBackdrop(130, 162, kDialogOutline, 22, kSuitDialogView)));
  set.AddSprite(main, kPageView, "getting started: crazy eights page", PagePicture(set));
  set.AddProgramFile("help/crazy-eights-specials.png", SpecialsPicture().PngBytes());
  set.AddProgramFile("help/crazy-eights-eights.png", EightsPicture().PngBytes());
  AddSounds(set);
}

}  // namespace resgen
