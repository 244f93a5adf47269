// One rectangle of the dirty list, in game-area coordinates (right and
// bottom exclusive).
#pragma once
#include "engine/kiv/kivObject.h"
#include "platform/Types.h"

class kivRECT : public kivObject {
 public:
  explicit kivRECT(const plat::Rect& r) : rect(r) {}
  plat::Rect rect;
};

// Rectangle helpers shared by the repaint and the engine objects.
inline bool RectsOverlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
inline plat::Rect RectUnion(const plat::Rect& a, const plat::Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}
inline plat::Rect RectIntersection(const plat::Rect& a, const plat::Rect& b) {
  plat::Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
               a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.Empty()) return {};
  return r;
}
inline plat::Rect RectOffset(const plat::Rect& r, int32_t dx, int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
