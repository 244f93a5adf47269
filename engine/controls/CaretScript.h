// The script that blinks a text's caret: 30 ticks on, 30 ticks off, while
// the text's caret is enabled.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

class kivText;

class CaretScript : public kivScript {
 public:
  // A script without caller for that text; the text must outlive it (the
  // edit box that owns the text deletes the script first).
  explicit CaretScript(kivText* text);
  ~CaretScript() override = default;

  void ChangeState(int32_t newState) override;

  static constexpr int32_t kBlinkTicks = 30;

 private:
  kivText* text;
};
