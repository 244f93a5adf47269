// The arrow buttons of a scroll bar: a click scrolls the bar by one
// position, back (up or left) or forward (down or right).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"

class kivScrollBox;

class kivScrollButton : public kivButton {
 public:
  // direction: kivScrollBox::kBack (1) or kForward (0). The bar owns the
  // button and outlives it.
  kivScrollButton(kivScrollBox* owner, int32_t direction);
  ~kivScrollButton() override;

  void DoClick(int32_t argument) override;
  int32_t GetDirection() const { return direction; }

 private:
  kivScrollBox* owner;
  int32_t direction;
};
