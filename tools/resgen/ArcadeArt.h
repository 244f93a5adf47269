// The arcade display's panels (the score at the top right and the time at
// the bottom left, each a dark panel with its caption), drawn where the
// arcade games' digits stand. The display's frame (1019) is drawn with them;
// the arcade boards draw them too, since a board lies over the frame.
#pragma once

#include "tools/resgen/Canvas.h"

namespace resgen {

// Draws the panels on a canvas whose top left is at (originX, originY) of
// the game area.
void DrawArcadePanels(Canvas& c, int originX, int originY);

}  // namespace resgen
