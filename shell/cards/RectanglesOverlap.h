// The drop-target test shared by card drags and set-up dialogs.
#pragma once
#include <cstdint>

// True when the two rectangles share at least one point; touching edges and
// corners count as overlapping.
bool RectanglesOverlap(int32_t left1, int32_t top1, int32_t right1, int32_t bottom1, int32_t left2,
                       int32_t top2, int32_t right2, int32_t bottom2);
