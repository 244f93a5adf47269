/*
 * Places, draws and hit-tests one sprite cel on a plane, asking for repaints as its state changes.
 * Init fetches the sprite and sets lastLoop and lastCel, the limits that SetLoop and SetCel clamp
 * to while on a plane. SetPosition works out drawnRect, whose corner Draw, HitTest and HidesBelow
 * subtract to turn plane coordinates into cel coordinates. Code that reads a cel's pixels, size or
 * offsets asks ShownCel first, so an out-of-range loop or cel number does not reach the sprite
 * there.
 */
#include "engine/kiv/kivView.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/Window.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"

namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  // The lower bound wins when the range is empty: Clamp(3, 0, -1) gives 0, not -1.
  return std::max(low, std::min(value, high));
}

PixelBuffer* BackBuffer() {
  if (!gApplication || !gApplication->window) return nullptr;
  return gApplication->window->GetBackBuffer();
}

constexpr uint32_t kOpaqueAlpha = 255;

}  // namespace

kivView::kivView() {
  if (gApplication) resourceManager = gApplication->resourceManager;
}

kivView::~kivView() { ReleaseSprite(); }

void kivView::ReleaseSprite() {
  if (!sprite) return;
  // The sprite's own manager comes first, because SetResourceManager may have changed
  // resourceManager since the sprite was fetched.
  ResourceManager* owner = sprite->GetManager() ? sprite->GetManager() : resourceManager;
  if (owner) owner->Release(sprite);
  sprite = nullptr;
}

void kivView::MarkDrawn() {
  if (onPlane && plane) InvalidateRect(drawnRect);
}

bool kivView::ShownCel(int32_t& shownLoop, int32_t& shownCel) const {
  if (!sprite) return false;
  int32_t loops = sprite->GetLoopCount();
  if (loops <= 0) return false;
  // The stored loop and cel stay untouched. With loop 5 and cel 7, a sprite of two loops whose
  // loop 1 has four cels shows loop 1, cel 3.
  shownLoop = Clamp(loop, 0, loops - 1);
  int32_t cels = sprite->GetCelCount(shownLoop);
  if (cels <= 0) return false;
  shownCel = Clamp(cel, 0, cels - 1);
  return true;
}

void kivView::Init() {
  kivFeature::Init();
  ReleaseSprite();
  if (view == 0) return;
  if (resourceManager) {
    Resource* r = resourceManager->Get(kResourceTexture, view);
    auto* s = dynamic_cast<TSprite*>(r);
    if (s && s->GetLoopCount() > 0) {
      sprite = s;
      lastLoop = s->GetLoopCount() - 1;
    } else if (r) {
      // A missing or damaged sprite has no loops: the view shows nothing.
      resourceManager->Release(r);
    }
  }
  loop = Clamp(loop, 0, lastLoop);
  // The last cel of the loop the view shows (not always loop 0), so a view
  // whose loop was chosen before Init reaches every cel of that loop.
  if (sprite) lastCel = std::max(0, sprite->GetCelCount(loop) - 1);
  cel = Clamp(cel, 0, lastCel);
  MarkDrawn();
  SetPosition(GetX(), GetY());
  MarkDrawn();
}

void kivView::SetPosition(int32_t x, int32_t y) {
  // The old area must be marked before drawnRect is overwritten below, or the picture at the
  // former place would stay on screen.
  if (!hidden) MarkDrawn();
  originX = x;
  originY = y;
  int32_t l = 0, c = 0;
  if (ShownCel(l, c)) {
    SetSize(sprite->GetCelWidth(l, c), sprite->GetCelHeight(l, c));
    kivFeature::SetPosition(x + sprite->GetCelOffsetX(l, c), y + sprite->GetCelOffsetY(l, c));
  } else {
    // With no cel to measure, the rectangle moves but its size is left as it was.
    kivFeature::SetPosition(x, y);
  }
  drawnRect = GetRect();
  if (!hidden) MarkDrawn();
}

void kivView::SetView(int32_t number) {
  int32_t old = view;
  view = number;
  if (number == old || !onPlane || !plane) return;
  MarkDrawn();
  // The qualified call keeps a subclass's Init from running again. The old area is marked before
  // it, since Init may move drawnRect.
  kivView::Init();
  if (!hidden) MarkDrawn();
}

void kivView::SetLoop(int32_t n) {
  if (onPlane && plane && n != loop) {
    n = Clamp(n, 0, lastLoop);
    if (n != loop) MarkDrawn();
  }
  loop = n;
  // Keeps SetCel's limit in step with the new loop. cel itself may now be too high; ShownCel
  // clamps it when it is used.
  if (sprite && n >= 0 && n < sprite->GetLoopCount())
    lastCel = std::max(0, sprite->GetCelCount(n) - 1);
}

void kivView::SetCel(int32_t n) {
  if (n == cel) return;
  if (!onPlane || !plane) {
    cel = n;
    return;
  }
  n = Clamp(n, 0, lastCel);
  // Tested again after clamping: with lastCel 4 and cel 4, a request for 9 becomes 4 and repaints
  // nothing.
  if (n == cel) return;
  cel = n;
  SetPosition(GetX(), GetY());
}

void kivView::SetOpacity(uint8_t value) {
  if (value == opacity) return;
  // A change the drawing cannot show repaints nothing.
  const bool shows = !sprite || !sprite->DrawsAlike(opacity, value);
  opacity = value;
  if (!hidden && shows) MarkDrawn();
}

void kivView::Hide() {
  if (hidden) return;
  // MarkDrawn does not look at hidden, so the area is still repainted, and Draw then skips this
  // view.
  hidden = 1;
  MarkDrawn();
}

void kivView::Show() {
  if (!hidden) return;
  hidden = 0;
  MarkDrawn();
}

int32_t kivView::HitTest(int32_t x, int32_t y) {
  if (!kivFeature::HitTest(x, y)) return 0;
  if (!sprite || !pixelHitTest) return 1;
  int32_t l = 0, c = 0;
  if (!ShownCel(l, c)) return 0;
  return sprite->IsPixelSolid(l, c, x - drawnRect.left, y - drawnRect.top) ? 1 : 0;
}

void kivView::Draw(const plat::Rect& dirty) {
  plat::Rect part = RectIntersection(drawnRect, dirty);
  if (!sprite || !plane || hidden || part.Empty()) return;
  int32_t l = 0, c = 0;
  PixelBuffer* buffer = BackBuffer();
  if (!buffer || !ShownCel(l, c)) return;
  // The same part in two systems: d in the back buffer, s within the cel. With drawnRect.left 100,
  // plane->left 10 and a part spanning x 120 to 150, d spans 130 to 160 and s spans 20 to 50.
  plat::Rect d = RectOffset(part, plane->left, plane->top);
  plat::Rect s = RectOffset(part, -drawnRect.left, -drawnRect.top);
  // The draw opacity is static, shared by all sprites, so it goes back to 255 right after this
  // cel.
  TSprite::SetDrawOpacity(opacity);
  sprite->DrawCel(l, c, *buffer, d, s);
  TSprite::SetDrawOpacity(255);
}

bool kivView::HidesBelow(const plat::Rect& r) const {
  int32_t l = 0, c = 0;
  if (!sprite || !plane || hidden || opacity != 255 || !ShownCel(l, c)) return false;
  if (r.left < drawnRect.left || r.top < drawnRect.top || r.right > drawnRect.right ||
      r.bottom > drawnRect.bottom)
    return false;
  return sprite->IsSolid(l, c, RectOffset(r, -drawnRect.left, -drawnRect.top));
}

int32_t kivView::GetCelOffsetX() const {
  int32_t l = 0, c = 0;
  return ShownCel(l, c) ? sprite->GetCelOffsetX(l, c) : 0;
}

int32_t kivView::GetCelOffsetY() const {
  int32_t l = 0, c = 0;
  return ShownCel(l, c) ? sprite->GetCelOffsetY(l, c) : 0;
}

void kivView::MeasureTransparentMargins(int32_t& leftMargin, int32_t& topMargin,
                                        int32_t& rightMargin, int32_t& bottomMargin) const {
  leftMargin = topMargin = rightMargin = bottomMargin = 0;
  int32_t l = 0, c = 0;
  if (!ShownCel(l, c)) return;
  int32_t width = sprite->GetCelWidth(l, c), height = sprite->GetCelHeight(l, c);
  auto opaque = [&](int32_t x, int32_t y) {
    uint32_t color = 0;
    int32_t runType = 0;
    sprite->GetPixelColor(l, c, x, y, color, runType);
    return (color >> 24) == kOpaqueAlpha;
  };
  auto rowOpaque = [&](int32_t y) {
    for (int32_t x = 0; x < width; ++x)
      if (opaque(x, y)) return true;
    return false;
  };
  auto columnOpaque = [&](int32_t x) {
    for (int32_t y = 0; y < height; ++y)
      if (opaque(x, y)) return true;
    return false;
  };
  while (topMargin < height && !rowOpaque(topMargin)) ++topMargin;
  while (bottomMargin < height && !rowOpaque(height - 1 - bottomMargin)) ++bottomMargin;
  while (leftMargin < width && !columnOpaque(leftMargin)) ++leftMargin;
  while (rightMargin < width && !columnOpaque(width - 1 - rightMargin)) ++rightMargin;
}

plat::Rect kivView::GetOpaqueRect() const {
  int32_t l = 0, t = 0, r = 0, b = 0;
  MeasureTransparentMargins(l, t, r, b);
  int32_t sl = 0, sc = 0;
  if (!ShownCel(sl, sc)) return {};
  int32_t width = sprite->GetCelWidth(sl, sc), height = sprite->GetCelHeight(sl, sc);
  if (t >= height || l >= width) return {};  // no fully opaque pixel at all
  // Margins become edges: a cel 40 wide with margins of 3 on the left and 5 on the right gives 3
  // to 35.
  return {l, t, width - r, height - b};
}
