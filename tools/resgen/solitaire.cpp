// The solitaire room's own pictures and sounds: the Undo and Resign buttons
// (and the arcade games' "Take Score" button), the redeal button that
// turns the waste back into the stock, and the sounds of a dealt card, a
// card sent home to a foundation and a card turned from the stock.
//
// Buttons are drawn at their place on the table: the game shows them at
// (0, 0) and each cel's offset puts it in the lower left corner, clear of
// every pile. Their look follows the cards: ivory faces with a dark frame
// and ink, a blue edge when the pointer is over them.
#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kResignView = 1021;
constexpr uint32_t kTakeScoreView = 1022;
constexpr uint32_t kUndoView = 1023;
constexpr uint32_t kRedealView = 1030;
constexpr uint32_t kDealSound = 4002;
constexpr uint32_t kFoundationSound = 4017;
constexpr uint32_t kStockSound = 4020;

constexpr double kPi = 3.14159265358979323846;
constexpr double kSoundPeak = 0.6;

// Where the framework's buttons stand on the table.
constexpr int kButtonY = 448;
constexpr int kUndoX = 8;
constexpr int kResignX = 80;
constexpr int kButtonH = 26;

enum class State { Normal, Pressed, Disabled, Highlighted };
constexpr State kStates[] = {State::Normal, State::Pressed, State::Disabled, State::Highlighted};

struct Look {
  Color top, bottom, frame, ink;
};

Look LookFor(State s) {
  switch (s) {
    case State::Pressed:
      return {Hex(0xD9CDAE), Hex(0xEDE4CC), Hex(0x2E2A22), Hex(0x201C14)};
    case State::Disabled:
      return {Hex(0xE4DED0), Hex(0xD8D2C4), Hex(0x9A968C), Hex(0xA09A8E)};
    case State::Highlighted:
      return {Hex(0xFFFCF2), Hex(0xEFE5C8), Hex(0x2F62B0), Hex(0x1E2A44)};
    case State::Normal:
    default:
      return {Hex(0xFBF6E8), Hex(0xE6DBBD), Hex(0x3A352A), Hex(0x2A2418)};
  }
}

// A counter-clockwise arrow around (cx, cy): undo's and redeal's mark.
void CircleArrow(Canvas& c, double cx, double cy, double r, Color ink) {
  cairo_t* cr = c.Cr();
  const double start = -kPi * 0.15, end = kPi * 1.35;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, start, end);
  c.Stroke(ink, 2);
  const double ex = cx + r * std::cos(start), ey = cy + r * std::sin(start);
  cairo_move_to(cr, ex + 3.5, ey - 1.0);
  cairo_line_to(cr, ex - 2.0, ey - 4.5);
  cairo_line_to(cr, ex - 1.5, ey + 2.5);
  cairo_close_path(cr);
  c.SetColor(ink);
  cairo_fill(cr);
}

// One cel: the raised face with its frame, an optional arrow and the text.
Image ButtonCel(int w, int h, State s, const std::string& text, bool arrow) {
  Canvas c(w, h);
  const Look look = LookFor(s);
  const double shift = s == State::Pressed ? 1 : 0;
  c.RoundedFrame(0.5, 0.5, w - 1, h - 1, 4, look.top, look.bottom, look.frame, 1);
  if (s == State::Highlighted) {
    c.RoundedRectPath(1.5, 1.5, w - 3, h - 3, 3);
    c.Stroke(Hex(0x2F62B0, 0.55), 1);
  }
  double textX = w / 2.0 + shift;
  if (arrow) {
    CircleArrow(c, 13 + shift, h / 2.0 + shift, 5.5, look.ink);
    textX += 8;
  }
  TextStyle style{"DejaVu Sans", 12, true, false, look.ink, TextAlign::Center};
  c.Text(style, textX, (h - 15) / 2.0 + shift, text);
  return c.ToImage();
}

Sprite Button(int x, int y, int w, int h, const std::string& text, bool arrow, uint32_t seed) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (State s : kStates) {
    Image image = ButtonCel(w, h, s, text, arrow);
    DitherTo15Bit(image, seed++);
    sprite.loops[0].push_back(SpriteCel{image, x, y});
  }
  return sprite;
}

void AddButtons(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, kResignView, "solitaire Resign button",
                Button(kResignX, kButtonY, 68, kButtonH, "Resign", false, 61));
  set.AddSprite(ArchiveId::Main, kTakeScoreView, "solitaire Take Score button",
                Button(kResignX, kButtonY, 92, kButtonH, "Take Score", false, 65));
  set.AddSprite(ArchiveId::Main, kUndoView, "solitaire Undo button",
                Button(kUndoX, kButtonY, 66, kButtonH, "Undo", true, 69));
  // The redeal button fills the empty stock spot; the game places it.
  set.AddSprite(ArchiveId::Main, kRedealView, "solitaire redeal button",
                Button(0, 0, 74, kButtonH, "Redeal", true, 73));
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

void AddSounds(ResourceSet& set) {
  AddSound(set, kDealSound, "solitaire card dealt", synth::CardSnap(21));
  // The snap of the card with a small bright chime after it.
  synth::Buffer home = synth::Silence(0.45);
  synth::Mix(home, synth::CardSnap(22), 0, 1.0);
  synth::Mix(home, synth::Chime({84, 91}, 0.06, 0.3), 0.03, 0.3);
  AddSound(set, kFoundationSound, "solitaire card sent home", home);
  AddSound(set, kStockSound, "solitaire card turned", synth::CardSlide(23));
}

}  // namespace

void AddSolitaireResources(ResourceSet& set) {
  AddButtons(set);
  if (!set.Ok()) return;
  AddSounds(set);
}

}  // namespace resgen
