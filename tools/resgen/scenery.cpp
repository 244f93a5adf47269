// Pictures of the two scenery lobbies: the cabin (CabinScenery.cpp) and the
// space station (StationScenery.cpp), drawn side by side on threads and
// added in a fixed order.
#include <vector>

#include "tools/resgen/Recipes.h"
#include "tools/resgen/SceneryDrawing.h"

namespace resgen {

void AddSceneryResources(ResourceSet& set) {
  std::vector<scenery::Pending> sprites;
  scenery::DrawCabinSprites(sprites);
  scenery::DrawSpaceSprites(sprites);
  for (scenery::Pending& p : sprites)
    set.AddSprite(ArchiveId::Main, p.number, p.name, p.sprite.get());
}

}  // namespace resgen
