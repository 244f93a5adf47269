/*
 * Computes one scale and one offset that place an area centred on an outer surface, then uses them
 * to map points and rectangles between the two. Make fills the view, and the mapping methods only
 * read it, so a new outer or area size needs a new view.
 */
#include "platform/desktop/DesktopFitView.h"

#include <algorithm>
#include <cmath>

namespace plat::desktop {

DesktopFitView DesktopFitView::Make(int32_t outerWidth, int32_t outerHeight, int32_t areaWidth,
                                    int32_t areaHeight) {
  DesktopFitView v;
  v.areaWidth = std::max(0, areaWidth);
  v.areaHeight = std::max(0, areaHeight);
  v.width = v.areaWidth;
  v.height = v.areaHeight;
  if (outerWidth <= 0 || outerHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return v;
  // The tighter side decides: 640x480 on 1920x1080 gives min(3, 2.25) = 2.25, so 1440x1080 at left
  // 240, top 0.
  v.scale = std::min(static_cast<double>(outerWidth) / areaWidth,
                     static_cast<double>(outerHeight) / areaHeight);
  v.width = std::min(outerWidth, static_cast<int32_t>(std::lround(areaWidth * v.scale)));
  v.height = std::min(outerHeight, static_cast<int32_t>(std::lround(areaHeight * v.scale)));
  v.left = (outerWidth - v.width) / 2;
  v.top = (outerHeight - v.height) / 2;
  return v;
}

int32_t DesktopFitView::WholeZoom(int32_t outerWidth, int32_t outerHeight, int32_t areaWidth,
                                  int32_t areaHeight) {
  if (areaWidth <= 0 || areaHeight <= 0) return 1;
  return std::max(1, std::min(outerWidth / areaWidth, outerHeight / areaHeight));
}

// Flooring, unlike a cast, keeps the left bar outside the area: with left 240 and scale 2.25,
// outer x 239 gives -1, not 0.
void DesktopFitView::ToArea(double outerX, double outerY, int32_t& x, int32_t& y) const {
  double ax = std::floor((outerX - left) / scale);
  double ay = std::floor((outerY - top) / scale);
  // Far-off pointer positions (a grab can report any) stay representable.
  x = static_cast<int32_t>(std::clamp(ax, -1e6, 1e6));
  y = static_cast<int32_t>(std::clamp(ay, -1e6, 1e6));
}

// Aiming at the pixel's centre lets ToArea return the same pixel despite small rounding errors.
void DesktopFitView::ToOuter(int32_t x, int32_t y, double& outerX, double& outerY) const {
  outerX = left + (x + 0.5) * scale;
  outerY = top + (y + 0.5) * scale;
}

Rect DesktopFitView::OuterRect(const Rect& r) const {
  Rect areaRect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, areaWidth),
                std::min(r.bottom, areaHeight)};
  if (areaRect.Empty()) return {};
  // With left 240 and scale 2.25, columns 10 to 20 become 261 to 286. At the area's edge the extra
  // pixel can give -1, so the result is not clipped to the outer surface.
  auto lo = [this](int32_t v, int32_t origin) {
    return static_cast<int32_t>(std::floor(origin + v * scale)) - 1;
  };
  auto hi = [this](int32_t v, int32_t origin) {
    return static_cast<int32_t>(std::ceil(origin + v * scale)) + 1;
  };
  return {lo(areaRect.left, left), lo(areaRect.top, top), hi(areaRect.right, left),
          hi(areaRect.bottom, top)};
}

}  // namespace plat::desktop
