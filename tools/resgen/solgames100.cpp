// Pictures and sounds of the solitaire games 100-109 beyond the
// framework's: Bowling's score sheet (a name cell and ten frames, each
// with its ball boxes above the running total), the frame that blinks
// round the sheet of the bowler whose turn it is, and the crash of a
// strike.
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kScoreSheet = 2478;
constexpr uint32_t kBowlerMarker = 2526;
constexpr uint32_t kStrikeSound = 5030;
// The sheet: 327 x 48, four of them stacked from y 200 at x 313.
constexpr int kSheetW = 327;
constexpr int kSheetH = 48;
constexpr int kNameW = 56;
constexpr int kFrameW = 25;
constexpr int kBallRow = 15;  // the ball boxes from here to kTotalRow
constexpr int kTotalRow = 31;
constexpr double kSoundPeak = 0.7;

Image ScoreSheet() {
  Canvas c(kSheetW, kSheetH);
  c.RoundedFrame(0.5, 0.5, kSheetW - 1, kSheetH - 1, 3, Hex(0xFBF8EE), Hex(0xEDE6D2), Hex(0x4A4234),
                 1);
  const Color line = Hex(0x8C8270);
  auto vline = [&c, &line](double x, double y0, double y1) {
    cairo_move_to(c.Cr(), x + 0.5, y0);
    cairo_line_to(c.Cr(), x + 0.5, y1);
    c.Stroke(line, 1);
  };
  auto hline = [&c, &line](double x0, double x1, double y) {
    cairo_move_to(c.Cr(), x0, y + 0.5);
    cairo_line_to(c.Cr(), x1, y + 0.5);
    c.Stroke(line, 1);
  };
  TextStyle small{"DejaVu Sans", 7, false, false, Hex(0x6A6050), TextAlign::Center};
  for (int f = 0; f < 10; ++f) {
    const int x = kNameW + kFrameW * f;
    vline(x, 1, kSheetH - 1);
    c.Text(small, x + (f == 9 ? 23 : 12.5), 3, std::to_string(f + 1));
  }
  hline(kNameW, kSheetW - 1, kBallRow - 1);
  // The ball boxes: the second ball's box in frames 1-9, the second and
  // third in the tenth.
  for (int f = 0; f < 9; ++f) {
    const int x = kNameW + kFrameW * f + 13;
    vline(x, kBallRow - 1, kTotalRow);
    hline(x, x + 12, kTotalRow);
  }
  const int tenth = kNameW + kFrameW * 9;
  for (int b = 1; b < 3; ++b) vline(tenth + 8 + 13 * b - 1, kBallRow - 1, kTotalRow);
  hline(tenth, kSheetW - 1, kTotalRow);
  Image image = c.ToImage();
  DitherTo15Bit(image, 1031);
  return image;
}

// A bright double frame round the sheet; the inside stays clear.
Image BowlerMarker() {
  Canvas c(kSheetW, kSheetH);
  c.RoundedRectPath(1.5, 1.5, kSheetW - 3, kSheetH - 3, 3);
  c.Stroke(Hex(0xE03020), 3);
  c.RoundedRectPath(4.5, 4.5, kSheetW - 9, kSheetH - 9, 2);
  c.Stroke(Hex(0xFFD040, 0.8), 1);
  return c.ToImage();
}

// Pins scattering: a burst of card snaps over a low thump, with a short
// bright chime for the cheer.
synth::Buffer StrikeCrash() {
  synth::Buffer b = synth::Silence(0.9);
  for (uint32_t i = 0; i < 6; ++i) synth::Mix(b, synth::CardSnap(40 + i), 0.035 * i, 0.8);
  synth::Buffer low = synth::CardSlide(47);
  synth::LowPass(low, 400);
  synth::Mix(b, low, 0, 0.9);
  synth::Mix(b, synth::Chime({79, 84, 88}, 0.05, 0.4), 0.25, 0.35);
  synth::Normalize(b, kSoundPeak);
  return b;
}

}  // namespace

void AddSolGames100Resources(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, kScoreSheet, "Bowling score sheet", Sprite::Single(ScoreSheet()));
  if (!set.Ok()) return;
  set.AddSprite(ArchiveId::Main, kBowlerMarker, "Bowling current bowler frame",
                Sprite::Single(BowlerMarker()));
  if (!set.Ok()) return;
  set.AddResource(ArchiveId::Main, ResourceType::Wave, kStrikeSound, "Bowling strike",
                  EncodeWave16(synth::ToPcm16(StrikeCrash())));
}

}  // namespace resgen
