#include "tools/resgen/ProducedPicture.h"

#include <string>

#include "tools/resgen/TexDecoder.h"

namespace resgen {

Image ProducedPicture(const ResourceSet& set, uint32_t number) {
  for (const ProducedResource& r : set.Resources()) {
    if (r.type != ResourceType::Tex || r.number != number) continue;
    DecodedSprite sprite;
    std::string error;
    if (!DecodeTex(r.data, sprite, error) || sprite.loops.empty() || sprite.loops[0].empty())
      return Image();
    return sprite.CelImage(0, 0);
  }
  return Image();
}

}  // namespace resgen
