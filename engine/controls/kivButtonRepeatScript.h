// The script that repeats the click of a held button: the first repeated
// click repeatDelay ticks after the press, then one every repeatInterval
// ticks until the button is released, left, disabled or hidden (each of
// which removes the script).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

class kivButtonRepeatScript : public kivScript {
 public:
  // right: repeat DoRightClick instead of DoClick.
  explicit kivButtonRepeatScript(int32_t right);
  ~kivButtonRepeatScript() override = default;

  // The client is the button.
  void ChangeState(int32_t newState) override;
  int32_t IsRight() const { return right; }

 private:
  int32_t right;
};
