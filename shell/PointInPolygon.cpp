#include "shell/PointInPolygon.h"

#include <algorithm>

namespace {

constexpr int32_t kMinVertices = 3;
constexpr int32_t kMaxVertices = 4;

// The differences of two int32 values fit 33 bits, their products 66: the
// cross product is computed in 128 bits so that no input can overflow it.
using Wide = __int128;

// The sign of the cross product of (b - a) and (p - a).
int32_t Cross(const kivPoint& a, const kivPoint& b, const kivPoint& p) {
  Wide v = (Wide{b.x} - a.x) * (Wide{p.y} - a.y) - (Wide{b.y} - a.y) * (Wide{p.x} - a.x);
  return (v > 0) - (v < 0);
}

bool OnEdge(const kivPoint& a, const kivPoint& b, const kivPoint& p) {
  return Cross(a, b, p) == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
         p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

int64_t Sign(int64_t v) { return (v > 0) - (v < 0); }

// Whether the edge a-b (which does not hold p) crosses the ray from p
// towards larger x; c and d are the two vertices after b.
bool Crosses(const kivPoint& a, const kivPoint& b, const kivPoint& c, const kivPoint& d,
             const kivPoint& p) {
  if ((a.y < p.y && p.y < b.y) || (b.y < p.y && p.y < a.y)) {
    // Oriented so that y grows from the first end to the second.
    return a.y < b.y ? Cross(a, b, p) > 0 : Cross(b, a, p) > 0;
  }
  if (b.y != p.y || p.x >= b.x) return false;
  // The ray touches vertex b: it counts when the boundary goes on across.
  int64_t in = Sign(static_cast<int64_t>(b.y) - a.y);
  int64_t out =
      c.y != b.y ? Sign(static_cast<int64_t>(c.y) - b.y) : Sign(static_cast<int64_t>(d.y) - c.y);
  return in * out > 0;
}

}  // namespace

int32_t PointInPolygon(const kivPoint& point, const kivPoint* vertices, int32_t count) {
  if (!vertices || count < kMinVertices || count > kMaxVertices) return 0;
  int32_t crossings = 0;
  for (int32_t i = 0; i < count; ++i) {
    const kivPoint& a = vertices[i];
    const kivPoint& b = vertices[(i + 1) % count];
    const kivPoint& c = vertices[(i + 2) % count];
    const kivPoint& d = vertices[(i + 3) % count];
    if (OnEdge(a, b, point)) return 1;
    if (Crosses(a, b, c, d, point)) ++crossings;
  }
  return crossings % 2;
}
