// What the Mahjong tile games' recipes share: one-loop sprites, dithered
// cels, the tile games' dialog backdrop with its tile emblem, their sounds
// and the clack of two tiles knocked together.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"
#include "tools/resgen/ResourceSet.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/Sprite.h"

namespace resgen::mjkit {

Sprite OneLoop(std::vector<SpriteCel> cels);
// The image dithered to the game's colour depth, as a cel at (x, y).
SpriteCel Dithered(Image image, int x, int y, uint32_t seed);
// A dialog of the tile games: the common frame and title strip, and two
// tiles as an emblem at (x, y).
Image TileDialog(int w, int h, int titleHeight, int x, int y, uint32_t seed);
// A WAVE resource of the main archive, normalised to the tiles' peak.
// The panel behind a table's round messages, w x h with its shadow: the
// face from `top` to `bottom` in a three-pixel `frame` and a thin gold
// line inside.
Image MessagePanelImage(int w, int h, Color top, Color bottom, Color frame);
void AddSound(ResourceSet& set, int32_t number, const char* name, synth::Buffer b);
// Two tiles knocked together: a short wooden clack.
synth::Buffer Clack(uint32_t seed, double pitch);

}  // namespace resgen::mjkit

namespace resgen {
// Zivode Razir's pictures and sounds (mahjong_match.cpp).
void AddZivodeRazirResources(ResourceSet& set);
// The layout maker's grid and its name dialog (mahjong_maker.cpp).
void AddLayoutMakerResources(ResourceSet& set);
}  // namespace resgen
