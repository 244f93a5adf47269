// The sign-in dialog's picture scroller: a horizontal scroll bar whose
// positions 0-14 are the fifteen player pictures, with the chosen
// portrait, its overlay and a frame drawn above the bar. The position is
// the picture byte the dialog stores for the player.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivScrollBox.h"

class kivView;

class UserScroll : public kivScrollBox {
 public:
  static constexpr int32_t kPictures = 15;
  static constexpr int32_t kFirstFace = 10;  // picture 0 is portrait face 10
  static constexpr int32_t kFrameView = 25256;
  // Where the portrait and the frame sit relative to the bar.
  static constexpr int32_t kPortraitDx = 1, kPortraitDy = -89;
  static constexpr int32_t kFrameDx = -1, kFrameDy = -97;

  UserScroll();
  ~UserScroll() override;

  // Sets up and activates the bar (place it on its plane first) and makes
  // the portrait, overlay and frame views on the same plane.
  void Init() override;
  void Show() override;
  void Hide() override;
  // Moves the bar with its views.
  void SetPosition(int32_t x, int32_t y) override;
  int32_t GetTotal() override { return kPictures; }
  int32_t GetPageSize() override { return 1; }
  // Back (1) by `amount` down to 0; any other direction forward up to 14.
  void Scroll(int32_t direction, int32_t amount) override;
  // Shows picture p (kept within 0-14).
  void ScrollTo(int32_t p) override;

  kivView* GetPortrait() const { return portrait; }
  kivView* GetOverlay() const { return overlay; }
  kivView* GetFrame() const { return frame; }

 private:
  void ShowPicture(int32_t p);
  void PlaceViews();

  kivView* portrait = nullptr;  // owned
  kivView* overlay = nullptr;   // owned
  kivView* frame = nullptr;     // owned
};
