/*
 * Shows part of an off-screen bitmap on its plane and marks its place for repaint only when its
 * visibility really changes.
 */
#include "dialogs/BitmapFeature.h"

#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"

BitmapFeature::BitmapFeature() : bitmap(std::make_unique<Bitmap>(kBitmapWidth, kBitmapHeight)) {}

BitmapFeature::~BitmapFeature() = default;

void BitmapFeature::Hide() {
  if (hidden) return;
  hidden = 1;
  Invalidate();
}

void BitmapFeature::Show() {
  if (!hidden) return;
  hidden = 0;
  Invalidate();
}

void BitmapFeature::Draw(const plat::Rect& dirty) {
  if (hidden || !plane || !gApplication || !gApplication->window) return;
  PixelBuffer* buffer = gApplication->window->GetBackBuffer();
  plat::Rect part = RectIntersection(GetRect(), dirty);
  if (!buffer || part.Empty()) return;
  // With the feature at left 100 and a dirty part from x 130 to 150, the bitmap is read from x 30
  // to 50; the plane's offset counts only for the back buffer.
  plat::Rect d = RectOffset(part, plane->left, plane->top);
  plat::Rect s = RectOffset(part, -left, -top);
  bitmap->Draw(*buffer, d, s);
}
