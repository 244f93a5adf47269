// The draggable thumb of a scroll bar. A left press starts a drag; moves
// put the thumb at the pointer (less where it was grabbed) within the bar's
// travel and report to the bar; the release reports once more. The thumb
// does not take the mouse capture.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivActor.h"

class kivScrollBox;

class kivScroller : public kivActor {
 public:
  // The bar owns the thumb and outlives it.
  explicit kivScroller(kivScrollBox* owner);
  ~kivScroller() override;

  int32_t HandleEvent(kivEvent& event) override;

  // The thumb positions along the bar's axis, set by the bar.
  void SetRange(int32_t low, int32_t high) {
    minPos = low;
    maxPos = high;
  }
  int32_t IsDragging() const { return dragging; }

 private:
  kivScrollBox* owner;
  int32_t dragging = 0;
  int32_t grabX = 0, grabY = 0;
  int32_t minPos = 0, maxPos = 0;
};
