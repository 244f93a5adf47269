// The hit test of the scenery rooms' hot spots: triangles and
// quadrilaterals drawn over their pictures.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

// 1 when `point` lies inside the polygon of `count` vertices (3 or 4) or on
// its boundary, else 0. The even-odd rule with a ray towards larger x; a
// vertex on the ray counts only when the boundary goes on across it. Any
// other count, or no vertices, gives 0.
int32_t PointInPolygon(const kivPoint& point, const kivPoint* vertices, int32_t count);
