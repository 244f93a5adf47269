// The layouts provided with the game, in file order ("mjl0.grd" first):
// the classic turtle, "Easy", and shapes of their own (a pyramid, a
// fortress, a bridge, a cross, a spiral and a butterfly). Each holds a
// multiple of four tiles, at most 144, every tile above the bottom level
// resting on the level below, listed level by level from the bottom.
#pragma once
#include <string>
#include <vector>

#include "mahjong/LayoutFormat.h"

namespace resgen {

struct ProvidedLayout {
  std::string name;
  std::vector<mjlayout::Anchor> tiles;
};

std::vector<ProvidedLayout> ProvidedLayouts();

}  // namespace resgen
