/*
 * Stores the look of a rectangle and draws the part of it inside the dirty area. Changes to
 * visibility, place, size, colour or opacity go through MarkDirty, which invalidates the area only
 * on a plane; Draw later paints the fill first and the outline over it.
 */
#include "engine/controls/kivRect.h"

#include "engine/Application.h"
#include "engine/Palette.h"
#include "engine/Window.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"

uint32_t GammaCorrectedRgb(uint32_t rgb) {
  if (!gApplication || !gApplication->window) return rgb;
  const Palette* palette = gApplication->window->GetPalette();
  return palette ? palette->GammaCorrectRgb(rgb) & 0xFFFFFFu : rgb;
}

int32_t IntersectionArea(const plat::Rect& a, const plat::Rect& b) {
  plat::Rect i = RectIntersection(a, b);
  if (i.Empty()) return 0;
  return i.Width() * i.Height();
}

kivRect::kivRect() = default;

kivRect::~kivRect() = default;

void kivRect::MarkDirty() {
  if (plane && onPlane) Invalidate();
}

void kivRect::Hide() {
  if (hidden) return;
  hidden = 1;
  MarkDirty();
}

void kivRect::Show() {
  if (!hidden) return;
  hidden = 0;
  MarkDirty();
}

void kivRect::SetPosition(int32_t x, int32_t y) {
  // Called on both sides of the move, so the area left behind is redrawn as well as the new one.
  MarkDirty();
  kivFeature::SetPosition(x, y);
  MarkDirty();
}

void kivRect::SetSize(int32_t width, int32_t height) {
  MarkDirty();
  kivFeature::SetSize(width, height);
  MarkDirty();
}

void kivRect::SetFillColor(uint8_t r, uint8_t g, uint8_t b) { SetFillColorRGB(PackRgb(r, g, b)); }

void kivRect::SetFillColorRGB(uint32_t rgb) {
  rgb &= 0xFFFFFFu;
  // Decided on the colour as given, so a dark colour that gamma correction turns into black still
  // fills.
  filled = rgb != 0 ? 1 : 0;
  fillColor = GammaCorrectedRgb(rgb);
  MarkDirty();
}

void kivRect::SetFrameColor(uint8_t r, uint8_t g, uint8_t b) { SetFrameColorRGB(PackRgb(r, g, b)); }

void kivRect::SetFrameColorRGB(uint32_t rgb) {
  outlined = 1;
  frameColor = GammaCorrectedRgb(rgb & 0xFFFFFFu);
  MarkDirty();
}

void kivRect::SetOpacity(uint8_t value) {
  opacity = value;
  if (!hidden) MarkDirty();
}

void kivRect::Draw(const plat::Rect& dirty) {
  if (hidden || !plane) return;
  plat::Rect c = RectIntersection(GetRect(), dirty);
  if (c.Empty()) return;
  uint32_t alpha = static_cast<uint32_t>(opacity) << 24;
  if (filled) {
    // The line calls take inclusive ends while right and bottom are exclusive, hence the - 1.
    for (int32_t y = c.top; y < c.bottom; ++y)
      plane->DrawHLine(c.left, c.right - 1, y, alpha | fillColor, blendMode);
  }
  if (!outlined) return;
  uint32_t color = alpha | frameColor;
  // An edge is drawn only if it lies inside the clipped part, so a partial redraw adds no false
  // edge at the clip border.
  if (top >= c.top && top < c.bottom) plane->DrawHLine(c.left, c.right - 1, top, color, blendMode);
  // In a rectangle one pixel high both edges are the same row, which would otherwise be blended
  // twice.
  if (bottom - 1 >= c.top && bottom - 1 < c.bottom && bottom - 1 != top)
    plane->DrawHLine(c.left, c.right - 1, bottom - 1, color, blendMode);
  if (left >= c.left && left < c.right)
    plane->DrawVLine(left, c.top, c.bottom - 1, color, blendMode);
  if (right - 1 >= c.left && right - 1 < c.right && right - 1 != left)
    plane->DrawVLine(right - 1, c.top, c.bottom - 1, color, blendMode);
}
