// Where the game area goes in the window and in fill-screen mode: scaled to
// fit the client (or the screen), keeping its aspect ratio, centred,
// with black bars around it. Pointer positions on the screen are mapped
// back to game-area coordinates, as if the client area were the game area.
#pragma once
#include <cstdint>

#include "platform/Types.h"

namespace plat::desktop {

struct DesktopFitView {
  double scale = 1.0;
  int32_t left = 0, top = 0;      // the scaled area's corner on the outer surface
  int32_t width = 0, height = 0;  // the scaled area's size on the outer surface
  int32_t areaWidth = 0, areaHeight = 0;

  // The view of an areaWidth x areaHeight area on an outer surface of the
  // given size. Degenerate sizes give scale 1 at (0, 0).
  static DesktopFitView Make(int32_t outerWidth, int32_t outerHeight, int32_t areaWidth,
                             int32_t areaHeight);
  // The largest whole multiple of the area that fits the outer size, at
  // least 1.
  static int32_t WholeZoom(int32_t outerWidth, int32_t outerHeight, int32_t areaWidth,
                           int32_t areaHeight);

  // An outer point in area coordinates (rounded down; the black bars give
  // coordinates outside the area).
  void ToArea(double outerX, double outerY, int32_t& x, int32_t& y) const;
  // The outer point at the centre of area pixel (x, y).
  void ToOuter(int32_t x, int32_t y, double& outerX, double& outerY) const;
  // The outer pixels an area rectangle (clipped to the area) covers once
  // scaled, rounded outwards and grown by a pixel for the smoothing at its
  // edges.
  Rect OuterRect(const Rect& areaRect) const;
};

}  // namespace plat::desktop
