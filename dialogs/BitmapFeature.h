// A feature that shows the top-left part of an off-screen 640 x 480 bitmap
// at its place: the saved-game dialog's thumbnail. The feature owns the
// bitmap.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivFeature.h"

class Bitmap;

class BitmapFeature : public kivFeature {
 public:
  static constexpr int32_t kBitmapWidth = 640;
  static constexpr int32_t kBitmapHeight = 480;

  // A zero-filled 640 x 480 bitmap (empty when the memory cannot be had).
  BitmapFeature();
  ~BitmapFeature() override;

  // Both act only when the hidden state changes; the feature's rectangle is
  // then marked for repaint.
  void Hide() override;
  void Show() override;
  // Copies the bitmap's (0, 0, width, height) part into the back buffer at
  // the feature's place on its plane.
  void Draw(const plat::Rect& dirty) override;

  Bitmap& GetBitmap() const { return *bitmap; }

 private:
  std::unique_ptr<Bitmap> bitmap;
};
