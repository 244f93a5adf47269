// Zivode Razir's resources: the panel of the round messages, the
// three-in-a-row marker, the score plate, the end dialogs, the animated
// picture of its Getting Started page, and the sounds of a tile turned, a
// run of three and the faces of a peek turned back.
#include <cairo.h>

#include <vector>

#include "mahjong/MahjongArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MahjongKit.h"
#include "tools/resgen/MahjongTiles.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"

namespace resgen {
namespace {

using mjkit::AddSound;
using mjkit::Clack;
using mjkit::Dithered;
using mjkit::OneLoop;

// The panel behind the round messages: parchment in a lacquer-red frame,
// from (220, 318) to (416, 436) of the game area (the view stands at
// (0, -8)).
Sprite MessagePanel() {
  return OneLoop({Dithered(
      mjkit::MessagePanelImage(196, 118, Hex(0xFBF1D6), Hex(0xE6D1A2), Hex(0x8A1E1A)), 220, 326,
      4800)});
}

// A small gold tile with a red dot: one marker per run of three.
Sprite Marker() {
  constexpr int kW = 12, kH = 15;
  Canvas c(kW, kH);
  c.RoundedRectPath(1.5, 1.5, kW - 3, kH - 3, 2);
  c.SetColor(Hex(0x000000, 0.4));
  cairo_fill(c.Cr());
  c.RoundedRectPath(0.5, 0.5, kW - 3, kH - 3, 2);
  c.FillLinear(0, 0, kW, kH, {{0, Hex(0xFFE69A)}, {1, Hex(0xC8901E)}}, true);
  c.Stroke(Hex(0x6A4A10), 1);
  cairo_arc(c.Cr(), (kW - 3) / 2.0 + 0.5, (kH - 3) / 2.0 + 0.5, 2.2, 0, 6.2832);
  c.SetColor(Hex(0xB01818));
  cairo_fill(c.Cr());
  return OneLoop({Dithered(c.ToImage(), 0, 0, 4801)});
}

// The plate under a player's name for the score: ivory with a thin gold
// edge, 92 x 20.
Sprite ScorePlate() {
  constexpr int kW = 92, kH = 20;
  Canvas c(kW, kH);
  c.RoundedRectPath(0.5, 0.5, kW - 1, kH - 1, 5);
  c.FillLinear(0, 0, 0, kH, {{0, Hex(0xF6EBCF)}, {1, Hex(0xDCC594)}}, true);
  c.Stroke(Hex(0x8A6A2A), 1);
  return OneLoop({Dithered(c.ToImage(), 0, 0, 4803)});
}

// The Getting Started page's picture: six tiles face down; two that do not
// match are turned and turned back, then two that match are turned and
// taken away.
Sprite GettingStartedAnimation() {
  struct Step {
    int up[2];      // the tiles shown face up (-1 none)
    bool matched;   // the two shown are highlighted as a pair
    bool gone;      // tiles 1 and 5 are taken away
  };
  const Step steps[] = {{{-1, -1}, false, false}, {{0, -1}, false, false},
                        {{0, 4}, false, false},   {{-1, -1}, false, false},
                        {{1, -1}, false, false},  {{1, 5}, true, false},
                        {{-1, -1}, false, true},  {{-1, -1}, false, true}};
  // Face cels: tiles 1 and 5 are two different flowers, which match.
  const int faces[6] = {9, 34, 27, 31, 2, 35};
  std::vector<SpriteCel> cels;
  uint32_t seed = 4810;
  for (const Step& s : steps) {
    Canvas c(130, 104);
    c.RoundedRectPath(0.5, 0.5, 129, 103, 6);
    c.FillRadial(65, 52, 10, 90, {{0, Hex(0x2A8048)}, {1, Hex(0x165A2E)}}, true);
    c.Stroke(Hex(0x0E3A1E), 1);
    for (int i = 0; i < 6; ++i) {
      if (s.gone && (i == 1 || i == 5)) continue;
      const bool up = s.up[0] == i || s.up[1] == i;
      const double x = 9 + 40 * (i % 3), y = 6 + 48 * (i / 3);
      c.DrawImage(up ? MahjongTileFace(faces[i]) : MahjongTileBack(), x, y);
      if (up && s.matched) c.DrawImage(MahjongTileHighlight(), x, y);
    }
    cels.push_back(Dithered(c.ToImage(), 0, 0, seed++));
  }
  return OneLoop(std::move(cels));
}

void AddPictures(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, mjart::MovedArt(mjart::kMatchMessagePanel),
                "Zivode Razir round messages", MessagePanel());
  set.AddSprite(ArchiveId::Main, mjart::kMatchMarker, "Zivode Razir three in a row", Marker());
  set.AddSprite(ArchiveId::Main, mjart::kMatchScorePlate, "Zivode Razir score plate",
                ScorePlate());
  // Alone: OK at (162, 291); head to head: OK at (262, 168).
  set.AddSprite(ArchiveId::Main, mjart::kMatchEndAlone, "Zivode Razir end dialog",
                Sprite::Single(mjkit::TileDialog(396, 330, 20, 30, 280, 4820)));
  // The four-player standings backdrop: the Hearts (and later Pinochle)
  // standings show on it too, so it carries no tiles of its own.
  set.AddSprite(ArchiveId::Main, mjart::kMatchEndHeadToHead, "four-player standings dialog",
                Sprite::Single(TitledDialogBackdrop(350, 206, kDialogOutline, 20, 4822)));
  set.AddSprite(ArchiveId::Main, mjart::kMatchGettingStarted, "Zivode Razir Getting Started",
                GettingStartedAnimation());
}

// Sound 4026 serves several tables: the Zivode Razir (and Memory Match)
// faces all turned back after the peek, and the queen of spades falling in
// Hearts, after which the table holds still for a second. So it is one
// gesture that fits both: a swish of the hand across the cloth, a ripple of
// eight clacks as the faces go down, and a low, dark knock to close.
synth::Buffer TurnedDown() {
  synth::Buffer b = synth::Silence(0.95);
  synth::Noise noise(4026);
  synth::NoiseShape swish;
  swish.attack = 0.12;
  swish.decay = 0.16;
  swish.lowCut = 400;
  swish.highCut = 1800;
  swish.sweepTo = 5200;
  synth::AddNoise(b, noise, 0, 0.32, 0.35, swish);
  for (int i = 0; i < 8; ++i)
    synth::Mix(b, Clack(130 + static_cast<uint32_t>(i), 1.1 + 0.03 * (i % 3)), 0.12 + 0.04 * i,
               0.5);
  synth::Timbre knock;
  knock.partials = {{1, 1, 0}, {1.5, 0.35, 2}, {2.02, 0.2, 4}};
  knock.attack = 0.004;
  knock.decay = 0.18;
  knock.release = 0.2;
  synth::AddNote(b, 0.5, 0.25, synth::NoteHz(43), 0.8, knock, false, synth::NoteHz(40));
  return b;
}

void AddSounds(ResourceSet& set) {
  // A tile turned over: a light clack (ivory), a duller knock (stone).
  AddSound(set, mjart::kSoundMatchClick, "Zivode Razir tile turned", Clack(120, 1.25));
  synth::Buffer stone = synth::Silence(0.2);
  synth::Mix(stone, Clack(121, 0.7), 0, 1.0);
  AddSound(set, mjart::kSoundMatchClickEgyptian, "Zivode Razir Egyptian tile turned", stone);
  AddSound(set, mjart::kSoundTriplet, "Zivode Razir three in a row",
           synth::Chime({79, 83, 86, 91}, 0.06, 0.5));
  AddSound(set, mjart::kSoundPeekOver, "faces turned down / queen of spades", TurnedDown());
}

}  // namespace

void AddZivodeRazirResources(ResourceSet& set) {
  AddPictures(set);
  AddSounds(set);
}

}  // namespace resgen
