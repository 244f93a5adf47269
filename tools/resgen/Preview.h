// PNG previews of what the builder produced, decoded back from the encoded
// resources so they show what the game will show:
//   <number>-<loop>-<cel>.png  every cel of every sprite, with its alpha
//   <number>.png               palettes as a 16 x 16 grid of swatches
//   sheet.png                  every sprite on a checkerboard, small ones enlarged
#pragma once
#include <string>

#include "tools/resgen/ResourceSet.h"

namespace resgen {

bool WritePreviews(const ResourceSet& set, const std::string& dir, std::string& error);

}  // namespace resgen
