// Rectangles: a feature that fills and/or outlines itself in a colour with
// an opacity. It is the base of every text and of the scroll bar's track.
//
// Colours are 0x00RRGGBB words (blue in the low byte), gamma-corrected by
// the window's palette when they are set, so the stored value is the
// corrected one. Every pixel drawn carries the rectangle's opacity and is
// combined with the back buffer by the blend mode (4 blends by alpha).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivFeature.h"
#include "platform/Types.h"

// The dialog greys and the list selection colour, 0x00RRGGBB.
constexpr uint32_t kDialogFaceGrey = 0xDDDDDD;      // (221, 221, 221)
constexpr uint32_t kDialogLightGrey = 0xFBFBFB;     // (251, 251, 251)
constexpr uint32_t kDialogShadowGrey = 0xA1A1A1;    // (161, 161, 161)
constexpr uint32_t kListSelectionColor = 0xA6CAF0;  // (166, 202, 240)

// Packs red, green and blue into 0x00RRGGBB.
constexpr uint32_t PackRgb(uint8_t r, uint8_t g, uint8_t b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

// The colour as the window's palette gamma-corrects it (unchanged without
// a window).
uint32_t GammaCorrectedRgb(uint32_t rgb);

// The area in pixels of the intersection of two rectangles (right and
// bottom exclusive); 0 when they do not overlap.
int32_t IntersectionArea(const plat::Rect& a, const plat::Rect& b);

class kivRect : public kivFeature {
 public:
  // Not filled, not outlined, both colours black, opacity 255, blend mode 4.
  kivRect();
  ~kivRect() override;

  // Hidden/shown; on a plane the area is marked dirty.
  void Hide() override;
  void Show() override;
  // Fills and outlines the part of the rectangle inside the dirty
  // rectangle (plane coordinates).
  void Draw(const plat::Rect& dirty) override;
  // Both mark the old and the new area dirty.
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;

  // Black (0, 0, 0) turns the fill off; any other colour turns it on.
  void SetFillColor(uint8_t r, uint8_t g, uint8_t b);
  void SetFillColorRGB(uint32_t rgb);
  // Turns the one-pixel outline on (there is no way back).
  void SetFrameColor(uint8_t r, uint8_t g, uint8_t b);
  void SetFrameColorRGB(uint32_t rgb);
  // The alpha of every pixel drawn; marks the area dirty when shown on a
  // plane.
  virtual void SetOpacity(uint8_t value);
  void SetBlendMode(int32_t mode) { blendMode = mode; }

  int32_t IsFilled() const { return filled; }
  int32_t IsOutlined() const { return outlined; }
  uint32_t GetFillColor() const { return fillColor; }
  uint32_t GetFrameColor() const { return frameColor; }
  uint8_t GetOpacity() const { return opacity; }
  int32_t GetBlendMode() const { return blendMode; }

 protected:
  // Marks the feature rectangle dirty when on a plane.
  void MarkDirty();

  uint8_t filled = 0;
  uint8_t outlined = 0;
  uint32_t fillColor = 0;
  uint32_t frameColor = 0;
  uint8_t opacity = 255;
  int32_t blendMode = 4;
};
