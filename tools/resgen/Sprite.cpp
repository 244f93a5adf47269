/*
 * Builds placed cels and one-cel sprites, moving each picture in; a hot spot at (5, 3) becomes the
 * offset (-5, -3).
 */
#include "tools/resgen/Sprite.h"

#include <utility>

namespace resgen {

SpriteCel OffsetCel(Image image, int offsetX, int offsetY) {
  return SpriteCel{std::move(image), offsetX, offsetY};
}

Sprite Sprite::Single(Image image, int offsetX, int offsetY) {
  Sprite s;
  s.loops.resize(1);
  s.loops[0].push_back(SpriteCel{std::move(image), offsetX, offsetY});
  return s;
}

Sprite Sprite::WithHotSpot(Image image, int hotX, int hotY) {
  return Single(std::move(image), -hotX, -hotY);
}

}  // namespace resgen
