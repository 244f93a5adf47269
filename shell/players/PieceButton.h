// A selectable swatch: a raised box with a picture, one of a group of which
// exactly one is selected. Pressing it sinks the box and moves the picture
// one pixel right and down; releasing on it selects it and unselects the
// rest of its group. The owner reads the selected member (the Cribbage room
// chooses its peg colour with a group of them).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/EmbossedRect.h"

class kivView;

class PieceButton : public EmbossedRect {
 public:
  static constexpr int32_t kPriority = 100;
  static constexpr int32_t kPictureAbove = 8;
  // A width or height with this bit: the picture's size + kFitMargin.
  static constexpr int32_t kFitToPicture = 0x8000;
  static constexpr int32_t kFitMargin = 10;

  PieceButton() = default;
  ~PieceButton() override;

  // Builds the swatch on its plane (set the plane first): `group` holds
  // `groupSize` members (this one among them) and must outlive them.
  void Setup(int32_t id, PieceButton* const* group, int32_t groupSize, int32_t view, int32_t cel,
             int32_t x, int32_t y, int32_t width, int32_t height, int32_t pictureX,
             int32_t pictureY);
  int32_t HandleEvent(kivEvent& event) override;
  void Hide() override;
  void Show() override;

  int32_t GetId() const { return id; }
  int32_t IsSelected() const { return selected; }
  int32_t IsPressed() const { return pressed; }
  int32_t IsDisabled() const { return disabled; }
  void SetSelected(int32_t on) { selected = on; }
  void SetDisabled(int32_t on) { disabled = on; }
  kivView* GetPicture() const { return picture; }

 private:
  // Redraws in the current state when shown.
  void Refresh();
  bool OnBox(const kivEvent& event);

  int16_t id = 0;
  PieceButton* const* group = nullptr;
  int32_t groupSize = 0;
  kivView* picture = nullptr;  // owned
  int16_t pictureX = 0, pictureY = 0;
  int32_t pressed = 0;
  int32_t selected = 0;
  int32_t disabled = 0;
  int32_t tracking = 0;
};
