/*
 * Builds the bevel from three overlapping rectangles shifted by a pixel, whose priorities decide
 * which edges stay visible. Init creates them once, and the setters then forward each change with
 * the same offsets that Layout uses. Colours set earlier are kept in the fields until Init applies
 * them.
 */
#include "engine/controls/EmbossedRect.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivRect.h"

EmbossedRect::EmbossedRect()
    : shadowColor(kDialogShadowGrey),
      highlightColor(kDialogLightGrey),
      faceColor(kDialogFaceGrey) {}

EmbossedRect::~EmbossedRect() {
  DeleteOwned(shadowRect);
  DeleteOwned(highlightRect);
  DeleteOwned(faceRect);
}

void EmbossedRect::Init() {
  kivFeature::Init();
  if (!shadowRect || !highlightRect || !faceRect) {
    MakeOwned(shadowRect);
    MakeOwned(highlightRect);
    MakeOwned(faceRect);
    for (kivRect* r : {shadowRect, highlightRect, faceRect}) {
      r->SetBlendMode(4);
      r->SetPlane(plane);
    }
  }
  // Layout uses the three pointers unchecked, so it has to follow their creation.
  Layout();
  shadowRect->SetFrameColorRGB(shadowColor);
  highlightRect->SetFrameColorRGB(highlightColor);
  faceRect->SetFrameColorRGB(faceColor);
  faceRect->SetFillColorRGB(faceColor);
  for (kivRect* r : {shadowRect, highlightRect, faceRect}) {
    r->Init();
    if (!hidden) r->Show();
  }
}

// For a 50x30 box at (10, 20), the highlight is 51x31 at (9, 20), the shadow 50x30 at (10, 20) and
// the face 49x29 at (10, 21). Stacked in that order, they leave the highlight visible in column 9
// and row 50, and the shadow in row 20 and column 59.
void EmbossedRect::Layout() {
  int32_t x = left, y = top, w = GetWidth(), h = GetHeight();
  shadowRect->SetPriority(priority + 2);
  shadowRect->SetSize(w, h);
  shadowRect->SetPosition(x, y);
  highlightRect->SetPriority(priority + 1);
  highlightRect->SetSize(w + 1, h + 1);
  highlightRect->SetPosition(x - 1, y);
  faceRect->SetPriority(priority + 3);
  faceRect->SetSize(w - 1, h - 1);
  faceRect->SetPosition(x, y + 1);
}

void EmbossedRect::SetPriority(int32_t p) {
  kivFeature::SetPriority(p);
  if (!HasRects()) return;
  shadowRect->SetPriority(p + 2);
  highlightRect->SetPriority(p + 1);
  faceRect->SetPriority(p + 3);
}

void EmbossedRect::Hide() {
  kivFeature::Hide();
  // Tests each pointer instead of calling HasRects, so the rectangles are hidden even when onPlane
  // is false.
  for (kivRect* r : {shadowRect, highlightRect, faceRect})
    if (r) r->Hide();
}

void EmbossedRect::Show() {
  kivFeature::Show();
  for (kivRect* r : {shadowRect, highlightRect, faceRect})
    if (r) r->Show();
}

void EmbossedRect::SetPosition(int32_t x, int32_t y) {
  kivFeature::SetPosition(x, y);
  if (!HasRects()) return;
  // These offsets must match Layout, or moving the box would break the bevel.
  shadowRect->SetPosition(x, y);
  highlightRect->SetPosition(x - 1, y);
  faceRect->SetPosition(x, y + 1);
}

void EmbossedRect::SetSize(int32_t width, int32_t height) {
  kivFeature::SetSize(width, height);
  if (!HasRects()) return;
  shadowRect->SetSize(width, height);
  highlightRect->SetSize(width + 1, height + 1);
  faceRect->SetSize(width - 1, height - 1);
}

void EmbossedRect::SetShadowColor(uint8_t r, uint8_t g, uint8_t b) {
  SetShadowColorRGB(PackRgb(r, g, b));
}

void EmbossedRect::SetHighlightColor(uint8_t r, uint8_t g, uint8_t b) {
  SetHighlightColorRGB(PackRgb(r, g, b));
}

void EmbossedRect::SetFaceColor(uint8_t r, uint8_t g, uint8_t b) {
  SetFaceColorRGB(PackRgb(r, g, b));
}

void EmbossedRect::SetShadowColorRGB(uint32_t rgb) {
  shadowColor = rgb;
  if (HasRects()) shadowRect->SetFrameColorRGB(rgb);
}

void EmbossedRect::SetHighlightColorRGB(uint32_t rgb) {
  highlightColor = rgb;
  if (HasRects()) highlightRect->SetFrameColorRGB(rgb);
}

void EmbossedRect::SetFaceColorRGB(uint32_t rgb) {
  faceColor = rgb;
  if (!HasRects()) return;
  faceRect->SetFrameColorRGB(rgb);
  faceRect->SetFillColorRGB(rgb);
}
