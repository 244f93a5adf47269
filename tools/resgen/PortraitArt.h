// The portraits of the people who sign in: fifteen faces, each a small
// picture for the seat (100 x 84; some with a mirrored twin for the right
// side of the table) and a large one (233 x 196), the portrait sheet of
// the Players dialog (one small cel per computer character and per face),
// and the blink tracks of the faces that blink.
//
// A face that blinks is a view of four cels: the last is the portrait with
// its eyes cut out, cels 0-2 are the eyes open, half shut and shut, placed
// where the cut is. The game shows the last cel and lays cel 0 (or the
// blink track's cels) over or under it, so either order shows the face.
#pragma once
#include "tools/resgen/ResourceSet.h"

namespace resgen {

void AddPortraitResources(ResourceSet& set);

}  // namespace resgen
