// The name plates under the seats: two styles (A for the trick-taking and
// family games, B for the others), lit for the player to move and dim
// otherwise, in the space station's look and in everyone else's. The name
// is written on the plate in black from (10, 0), 16 narrower than the
// plate and 27 high, so every plate keeps that band light and quiet.
#pragma once
#include "tools/resgen/ResourceSet.h"

namespace resgen {

void AddNamePlateResources(ResourceSet& set);

}  // namespace resgen
