/*
 * Builds shared pieces for tile-game recipes: sprites and dithered cels, a dialog and a message
 * panel drawn on a Canvas, and sounds that are synthesised, levelled and stored as 16-bit waves.
 * Callers pass the seeds and pitches that vary the results.
 */
#include "tools/resgen/MahjongKit.h"

#include <utility>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MahjongTiles.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen::mjkit {

namespace {
constexpr double kSoundPeak = 0.8;
}  // namespace

Sprite OneLoop(std::vector<SpriteCel> cels) {
  Sprite sprite;
  sprite.loops.push_back(std::move(cels));
  return sprite;
}

SpriteCel Dithered(Image image, int x, int y, uint32_t seed) {
  DitherTo15Bit(image, seed);
  return SpriteCel{std::move(image), x, y};
}

Image TileDialog(int w, int h, int titleHeight, int x, int y, uint32_t seed) {
  Image backdrop = TitledDialogBackdrop(w, h, kDialogOutline, titleHeight, seed);
  Canvas c(w, h);
  c.DrawImage(backdrop, 0, 0);
  c.DrawImage(MahjongTileFace(31), x, y);
  c.DrawImage(MahjongTileFace(0), x + 30, y);
  Image image = c.ToImage();
  // Dithering comes after the tiles are drawn so that they are reduced along with the backdrop;
  // seed + 1 gives it a different pattern seed from the backdrop's.
  DitherTo15Bit(image, seed + 1);
  return image;
}

Image MessagePanelImage(int w, int h, Color top, Color bottom, Color frame) {
  Canvas c(w, h);
  // The shadow has the face's size but sits 2 right and 3 down, so only a strip at the right and
  // bottom stays visible.
  c.RoundedRectPath(2.5, 3.5, w - 4, h - 4, 10);
  c.SetColor(Hex(0x000000, 0.35));
  cairo_fill(c.Cr());
  c.RoundedRectPath(0.5, 0.5, w - 4, h - 4, 10);
  c.FillLinear(0, 0, 0, h, {{0, top}, {1, bottom}}, true);
  c.Stroke(frame, 3);
  // Inset 5 from the face on every side: its right edge is at w - 8.5 against w - 3.5.
  c.RoundedRectPath(5.5, 5.5, w - 14, h - 14, 7);
  c.Stroke(Hex(0xC8A050), 1);
  return c.ToImage();
}

void AddSound(ResourceSet& set, int32_t number, const char* name, synth::Buffer b) {
  // Levelling must come before the 16-bit conversion; b is the function's own copy.
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, static_cast<uint32_t>(number), name,
                  EncodeWave16(synth::ToPcm16(b)));
}

synth::Buffer Clack(uint32_t seed, double pitch) {
  synth::Buffer b = synth::Silence(0.16);
  synth::Noise noise(seed);
  synth::NoiseShape shape;
  shape.decay = 0.018;
  // The pitch scales the noise band and the note together, so 2 gives 1800 to 10400 and a note at
  // 1440.
  shape.lowCut = 900 * pitch;
  shape.highCut = 5200 * pitch;
  synth::AddNoise(b, noise, 0, 0.08, 0.9, shape);
  synth::Timbre wood;
  wood.partials = {{1, 1, 0}, {2.7, 0.5, 3}};
  wood.attack = 0.001;
  wood.decay = 0.03;
  synth::AddNote(b, 0, 0.05, 720 * pitch, 0.6, wood);
  return b;
}

}  // namespace resgen::mjkit
