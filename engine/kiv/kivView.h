// Views: the feature that shows one cel of one loop of a sprite resource
// (type 8). Props, actors and buttons build on it.
//
// The feature rectangle is the view's hit area; drawnRect is where the cel
// is drawn. Both are the cel's rectangle at origin + the cel's offsets after
// each SetPosition, but a subclass may change the hit area alone. Loop and
// cel are clamped to the sprite while the view is on a plane; off a plane
// they are stored as given and clamped at the next Init. Every change marks
// drawnRect dirty before and after (only on a plane).
//
// A view owns one use of its sprite and releases it when it reloads or is
// destroyed. Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivFeature.h"

class ResourceManager;
class TSprite;

class kivView : public kivFeature {
 public:
  kivView();
  ~kivView() override;

  // Places the view, fetches its sprite (none for view 0), clamps loop and
  // cel, and places the cel at the origin.
  void Init() override;
  // The feature rectangle test; with pixel hit testing also an opaque pixel
  // of the cel.
  int32_t HitTest(int32_t x, int32_t y) override;
  void Hide() override;
  void Show() override;
  void Draw(const plat::Rect& dirty) override;
  // x, y is the origin; the cel's offsets are added to it.
  void SetPosition(int32_t x, int32_t y) override;
  int32_t GetX() override { return originX; }
  int32_t GetY() override { return originY; }

  void SetView(int32_t number);
  void SetLoop(int32_t n);
  void SetCel(int32_t n);
  int32_t GetView() const { return view; }
  int32_t GetLoop() const { return loop; }
  int32_t GetCel() const { return cel; }
  int32_t GetLastCel() const { return lastCel; }
  int32_t GetLastLoop() const { return lastLoop; }
  // Repaints the view only when the new opacity draws otherwise than the
  // old one (TSprite::DrawsAlike).
  void SetOpacity(uint8_t value);
  uint8_t GetOpacity() const { return opacity; }
  void SetPixelHitTest(int32_t flag) { pixelHitTest = flag; }
  int32_t GetPixelHitTest() const { return pixelHitTest; }
  // The manager the sprite comes from (the application's at construction).
  void SetResourceManager(ResourceManager* manager) { resourceManager = manager; }
  ResourceManager* GetResourceManager() const { return resourceManager; }
  TSprite* GetSprite() const { return sprite; }
  const plat::Rect& GetDrawnRect() const { return drawnRect; }

  // The current cel's offset from the origin; 0 without a sprite.
  int32_t GetCelOffsetX() const;
  int32_t GetCelOffsetY() const;
  // Whether drawing the view covers every pixel of `r` (plane
  // coordinates) with one of its own solid pixels, at full opacity.
  bool HidesBelow(const plat::Rect& r) const override;
  // The opaque part of the current cel relative to drawnRect's top-left
  // corner (empty when the cel has no fully opaque pixel).
  plat::Rect GetOpaqueRect() const;
  // Rows at the top and bottom and columns at the left and right of the
  // current cel that hold no fully opaque pixel (alpha 255); each count
  // stops at the first row or column that holds one.
  void MeasureTransparentMargins(int32_t& leftMargin, int32_t& topMargin, int32_t& rightMargin,
                                 int32_t& bottomMargin) const;

 protected:
  void ReleaseSprite();
  // The sprite's loop and cel that stand for the current ones: the current
  // cel within the current loop, clamped to what the sprite has. False
  // without a sprite or when the loop has no cel.
  bool ShownCel(int32_t& shownLoop, int32_t& shownCel) const;
  void MarkDrawn();

  ResourceManager* resourceManager = nullptr;
  int32_t view = 0;
  int32_t loop = 0;
  int32_t cel = 0;
  TSprite* sprite = nullptr;
  plat::Rect drawnRect;
  int32_t lastCel = 0;
  int32_t lastLoop = 0;
  uint8_t opacity = 255;
  int32_t pixelHitTest = 0;
  int32_t originX = 0, originY = 0;
};
