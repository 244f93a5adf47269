// What the trick-taking tables (Hearts, Spades, Euchre) share: the sounds
// of the shuffle, a table button's click and a trick gathered in, the
// winners' trophy of the score dialogs, the OK button of a table's tray,
// and the backdrop of the network wait text ("Waiting for ... to start
// game...").
#include <cairo.h>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kTrophyView = 2288;
constexpr uint32_t kShuffleSound = 4001;
constexpr uint32_t kClickSound = 4014;
constexpr uint32_t kGatherSound = 4016;
constexpr uint32_t kWaitView = 25086;
constexpr uint32_t kOkView = 27198;
constexpr int kOkWidth = 92, kOkHeight = 24;
constexpr double kSoundPeak = 0.6;

// The winners' trophy beside their score.
Image Trophy() {
  Canvas c(26, 24);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 5, 2);
  cairo_line_to(cr, 21, 2);
  cairo_curve_to(cr, 21, 12, 16, 14, 13, 14);
  cairo_curve_to(cr, 10, 14, 5, 12, 5, 2);
  cairo_close_path(cr);
  c.FillLinear(0, 2, 0, 14, {{0, Hex(0xFFE48A)}, {1, Hex(0xC8901C)}}, true);
  c.Stroke(Hex(0x7A5408), 1);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, 13 + side * 9, 6, 3, 0, 2 * 3.14159265358979);
    c.Stroke(Hex(0xB07C14), 1.5);
  }
  FillRect(c, 11, 14, 4, 4, Hex(0xB8841A));
  c.RoundedRectPath(7, 18, 12, 5, 1.5);
  c.SetColor(Hex(0x6A4410));
  cairo_fill(cr);
  Image image = c.ToImage();
  DitherTo15Bit(image, kTrophyView);
  return image;
}

// The panel behind the network wait text.
Image WaitPanel() {
  Canvas c(380, 40);
  c.RoundedRectPath(0.5, 0.5, 379, 39, 8);
  c.FillLinear(0, 0, 0, 40, {{0, Hex(0xF4F0E4)}, {1, Hex(0xD8D0BC)}}, true);
  c.Stroke(Hex(0x5A4A2A), 1.5);
  Image image = c.ToImage();
  DitherTo15Bit(image, kWaitView);
  return image;
}

// The OK button of a table's tray (Hearts' pass tray, Euchre's discard
// tray, the crib): normal, pressed, disabled, highlighted.
Sprite OkButton() {
  struct Look {
    uint32_t top, bottom, rim, ink;
    double shift;
  };
  const Look looks[4] = {
      {0xF6E6B8, 0xD9B866, 0x6A4A12, 0x3A1A08, 0},
      {0xD0AE5A, 0xEFDAA0, 0x4A3208, 0x2A1206, 1},
      {0xCFC6B0, 0xB8AE98, 0x8A826E, 0x8A8272, 0},
      {0xFFF4D0, 0xE8C878, 0xA8201C, 0x5A0A08, 0},
  };
  Sprite sprite;
  sprite.loops.resize(1);
  for (const Look& look : looks) {
    Canvas c(kOkWidth, kOkHeight);
    c.RoundedRectPath(0.5, 0.5, kOkWidth - 1, kOkHeight - 1, 6);
    c.FillLinear(0, 0, 0, kOkHeight, {{0, Hex(look.top)}, {1, Hex(look.bottom)}}, true);
    c.Stroke(Hex(look.rim), 1.5);
    TextStyle label;
    label.pixelSize = 13;
    label.bold = true;
    label.color = Hex(look.ink);
    label.align = TextAlign::Center;
    c.Text(label, kOkWidth / 2.0 + look.shift, 4 + look.shift, "OK");
    Image image = c.ToImage();
    DitherTo15Bit(image, kOkView + static_cast<uint32_t>(sprite.loops[0].size()));
    sprite.loops[0].push_back(SpriteCel{image, 0, 0});
  }
  return sprite;
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

}  // namespace

void AddTrickTableResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kTrophyView, "trick tables: winners' trophy", Sprite::Single(Trophy()));
  set.AddSprite(main, kWaitView, "trick tables: network wait panel", Sprite::Single(WaitPanel()));
  set.AddSprite(main, kOkView, "trick tables: tray OK button", OkButton());
  AddSound(set, kShuffleSound, "trick tables: shuffle", synth::Shuffle(41));
  AddSound(set, kClickSound, "trick tables: button click", synth::Click(1300));
  // Four cards swept together across the cloth.
  synth::Buffer gather = synth::Silence(0.5);
  for (int i = 0; i < 4; ++i)
    synth::Mix(gather, synth::CardSlide(42 + static_cast<uint32_t>(i)), 0.05 * i, 0.8);
  AddSound(set, kGatherSound, "trick tables: trick gathered", gather);
}

}  // namespace resgen
