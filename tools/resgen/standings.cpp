// The end of a solitaire game and the arcade games' display: the standings
// dialog's backdrop (framed like the other dialogs: face grey 221, a blue
// title strip the dialog is dragged by, here 25 pixels with its edge), the
// digits of the score and the countdown, the round indicator, the frame
// the arcade display stands in, and the countdown's sounds (the start, the
// warning at nine seconds left and the end of time).
//
// The game puts the digits at their places itself; the round indicator and
// the frame are shown at (0, 0) and their cels' offsets put them on the
// table: the score at the top right, the countdown at the bottom left,
// above the Undo and Resign buttons.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <utility>

#include "tools/resgen/ArcadeArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kDigitsView = 1012;
constexpr uint32_t kRoundView = 1013;
constexpr uint32_t kFrameView = 1019;
constexpr uint32_t kWarningSound = 7001;
constexpr uint32_t kTimeUpSound = 7002;
constexpr uint32_t kStartSound = 7007;
constexpr uint32_t kStandingsView = 25182;

// The dialog holds the group box (22, 50, 380 x 77) and the OK button
// (325, 140, 72 x 24) with a margin.
constexpr int kDialogWidth = 416, kDialogHeight = 178;
constexpr int kTitleTop = 3, kTitleHeight = 21;

// Digits: 14 pixels apart on the table, 20 high.
constexpr int kDigitWidth = 13, kDigitHeight = 20;
constexpr int kDigitCels = 12;  // 0-9, a blank, the minus sign

// Where the display's parts stand (the game's places for the digits).
constexpr int kScoreLeft = 526 - 8, kScoreTop = 32 - 6, kScoreRight = 610 + 8,
              kScoreBottom = 52 + 6;
constexpr int kClockLeft = 121 - 8, kClockTop = 389 - 6, kClockRight = 167 + 8;
constexpr int kClockBottom = 409 + 6;
constexpr int kRoundLeft = kScoreLeft, kRoundTop = kScoreBottom + 4;
constexpr int kRoundWidth = kScoreRight - kScoreLeft, kRoundHeight = 20;
constexpr int kDecimalX = 150, kDecimalY = 406;

constexpr double kSoundPeak = 0.6;

const Color kPanel = Hex(0x151A20);
const Color kLit = Hex(0xFFC23A);
const Color kUnlit = Hex(0x3A2E1A);

// The standings backdrop: the dialogs' frame, the title strip, and a row of
// three small fanned cards in the free corner below the group box.
Image StandingsBackdrop() {
  const int w = kDialogWidth, h = kDialogHeight;
  Canvas c(w, h);
  DialogFrame(c, w, h, kDialogOutline);
  TitleStrip(c, w, kTitleTop, kTitleHeight);
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 44 + 13 * i, 170);
    cairo_rotate(cr, -0.35 + 0.35 * i);
    c.RoundedRectPath(-11, -34, 22, 30, 3);
    c.SetColor(Hex(0xFFFFF4));
    cairo_fill_preserve(cr);
    c.Stroke(Hex(0x5A5A5A), 1);
    c.SetColor(i == 1 ? Hex(0x1C1C1C) : Hex(0xC0262D));
    cairo_arc(cr, 0, -19, 4, 0, 6.2832);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return DitherTitleStrip(c.ToImage(), w, kTitleTop, kTitleHeight, 182);
}

// Seven-segment digits in amber: segments a-g lit for each cel.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Segment(Canvas& c, int which, Color color) {
  const double w = kDigitWidth, h = kDigitHeight, t = 2.4, m = 1.5;
  const double mid = h / 2;
  double x = 0, y = 0, sw = 0, sh = 0;
  switch (which) {
    case 0:
      x = m + 1, y = m, sw = w - 2 * m - 2, sh = t;
      break;  // a
    case 1:
      x = w - m - t, y = m + 1, sw = t, sh = mid - m - 2;
      break;  // b
    case 2:
      x = w - m - t, y = mid + 1, sw = t, sh = mid - m - 2;
      break;  // c
    case 3:
      x = m + 1, y = h - m - t, sw = w - 2 * m - 2, sh = t;
      break;  // d
    case 4:
      x = m, y = mid + 1, sw = t, sh = mid - m - 2;
      break;  // e
    case 5:
      x = m, y = m + 1, sw = t, sh = mid - m - 2;
      break;  // f
    default:
      x = m + 1, y = mid - t / 2, sw = w - 2 * m - 2, sh = t;
      break;  // g
  }
  c.RoundedRectPath(x, y, sw, sh, 1);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

Image DigitCel(int cel) {
  Canvas c(kDigitWidth, kDigitHeight);
  // The digits show their dark segments too; the minus sign stands alone
  // (a ghost 8 beside the score would read as a digit), cel 10 is blank.
  if (cel == 11) Segment(c, 6, kLit);
  for (int s = 0; cel < 10 && s < 7; ++s) Segment(c, s, (kSegments[cel] >> s) & 1 ? kLit : kUnlit);
  return c.ToImage();
}

Sprite Digits() {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int cel = 0; cel < kDigitCels; ++cel) sprite.loops[0].push_back(SpriteCel{DigitCel(cel)});
  return sprite;
}

// A dark sunken panel with its caption above it.
void Panel(Canvas& c, int l, int t, int r, int b, const char* caption) {
  c.RoundedRectPath(l, t, r - l, b - t, 4);
  c.SetColor(kPanel);
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0xB8A27A), 1.5);
  TextStyle style{"DejaVu Sans", 10, true, false, Hex(0xFFF3D6), TextAlign::Left};
  double width = 0, height = 0;
  c.MeasureText(style, caption, &width, &height);
  c.RoundedRectPath(l + 4, t - 13, width + 8, 13, 3);
  c.SetColor(Hex(0x10151B, 0.75));
  cairo_fill(c.Cr());
  c.Text(style, l + 8, t - 13, caption);
}

Sprite ArcadeFrame() {
  const int left = kClockLeft - 4, top = kScoreTop - 16;
  const int w = kScoreRight + 4 - left, h = kClockBottom + 4 - top;
  Canvas c(w, h);
  DrawArcadePanels(c, left, top);
  Image image = c.ToImage();
  return Sprite::Single(std::move(image), left, top);
}

Sprite RoundIndicator() {
  const char* const texts[] = {"ROUND 1", "ROUND 2", "ROUND 3", "FINAL ROUND"};
  Sprite sprite;
  sprite.loops.resize(1);
  uint32_t seed = 131;
  for (const char* text : texts) {
    Canvas c(kRoundWidth, kRoundHeight);
    c.RoundedRectPath(0.5, 0.5, kRoundWidth - 1, kRoundHeight - 1, 5);
    c.FillLinear(0, 0, 0, kRoundHeight, {{0, Hex(0x2F5FA8)}, {1, Hex(0x1C3B6E)}});
    c.RoundedRectPath(0.5, 0.5, kRoundWidth - 1, kRoundHeight - 1, 5);
    c.Stroke(Hex(0xB8A27A), 1);
    TextStyle style{"DejaVu Sans", 11, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(style, kRoundWidth / 2.0, 3, text);
    Image image = c.ToImage();
    DitherTo15Bit(image, seed++);
    sprite.loops[0].push_back(SpriteCel{image, kRoundLeft, kRoundTop});
  }
  return sprite;
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

void AddSounds(ResourceSet& set) {
  synth::Timbre beep;
  beep.partials = {{1, 1, 0}, {2, 0.25, 2}, {3, 0.1, 4}};
  beep.attack = 0.004;
  beep.decay = 0.09;
  beep.release = 0.04;
  synth::Buffer warning = synth::Silence(0.5);
  synth::AddNote(warning, 0.0, 0.08, synth::NoteHz(88), 0.8, beep);
  synth::AddNote(warning, 0.18, 0.08, synth::NoteHz(88), 0.8, beep);
  AddSound(set, kWarningSound, "arcade countdown warning", warning);

  synth::Timbre buzz;
  buzz.partials = {{1, 1, 0}, {2, 0.6, 0}, {3, 0.45, 0}, {5, 0.25, 0}};
  buzz.attack = 0.01;
  buzz.release = 0.12;
  synth::Buffer timeUp = synth::Silence(0.9);
  synth::AddNote(timeUp, 0.0, 0.65, synth::NoteHz(45), 0.9, buzz, false, synth::NoteHz(41));
  synth::LowPass(timeUp, 2500);
  AddSound(set, kTimeUpSound, "arcade time is up", timeUp);

  synth::Buffer start = synth::Silence(0.7);
  synth::Mix(start, synth::Chime({79, 84, 91}, 0.08, 0.4), 0, 1.0);
  AddSound(set, kStartSound, "arcade countdown starts", start);
}

}  // namespace

void DrawArcadePanels(Canvas& c, int originX, int originY) {
  const int left = originX, top = originY;
  Panel(c, kScoreLeft - left, kScoreTop - top, kScoreRight - left, kScoreBottom - top, "SCORE");
  Panel(c, kClockLeft - left, kClockTop - top, kClockRight - left, kClockBottom - top, "TIME");
  cairo_arc(c.Cr(), kDecimalX - left + 0.5, kDecimalY - top + 0.5, 1.6, 0, 6.2832);
  c.SetColor(kLit);
  cairo_fill(c.Cr());
}

void AddStandingsResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kDigitsView, "arcade digits", Digits());
  set.AddSprite(main, kRoundView, "arcade round indicator", RoundIndicator());
  set.AddSprite(main, kFrameView, "arcade display frame", ArcadeFrame());
  set.AddSprite(main, kStandingsView, "solitaire standings dialog",
                Sprite::Single(StandingsBackdrop()));
  if (!set.Ok()) return;
  AddSounds(set);
}

}  // namespace resgen
