// A bevelled box made of three rectangles: the top row and right column in
// the shadow colour, the left column (one pixel left of the box) and the
// bottom row (one pixel below it) in the highlight colour, the inside in
// the face colour. The sign-in dialog's piece buttons build on it.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivFeature.h"

class kivRect;

class EmbossedRect : public kivFeature {
 public:
  // No rectangles yet; the standard shadow, light and face greys.
  EmbossedRect();
  // Deletes the three rectangles.
  ~EmbossedRect() override;

  // Places the box and creates and lays out its three rectangles.
  void Init() override;
  void SetPriority(int32_t p) override;
  void Hide() override;
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;

  void SetShadowColor(uint8_t r, uint8_t g, uint8_t b);
  void SetHighlightColor(uint8_t r, uint8_t g, uint8_t b);
  // Also the face's fill (black: no fill).
  void SetFaceColor(uint8_t r, uint8_t g, uint8_t b);
  void SetShadowColorRGB(uint32_t rgb);
  void SetHighlightColorRGB(uint32_t rgb);
  void SetFaceColorRGB(uint32_t rgb);

  kivRect* GetShadowRect() const { return shadowRect; }
  kivRect* GetHighlightRect() const { return highlightRect; }
  kivRect* GetFaceRect() const { return faceRect; }

 protected:
  bool HasRects() const { return onPlane && shadowRect && highlightRect && faceRect; }
  void Layout();

  // Owned (see OwnedFeature.h).
  kivRect* shadowRect = nullptr;
  kivRect* highlightRect = nullptr;
  kivRect* faceRect = nullptr;
  uint32_t shadowColor;
  uint32_t highlightColor;
  uint32_t faceColor;
};
