// Check boxes: a two-state button with its label beside the box. Clicking
// the box or its label toggles it after the button's action has run, so
// DoClick sees the value from before the click. Cels 0-3 (normal, pressed,
// disabled, highlighted) show it unchecked and 4-7 checked.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"

class kivCheckBox : public kivButton {
 public:
  // Label left and vertically centred, no label offset (dialogs use 20).
  explicit kivCheckBox(int32_t checked = 0);
  ~kivCheckBox() override;

  int32_t HandleEvent(kivEvent& event) override;
  // The label (when present) counts as the box.
  int32_t HitTest(int32_t x, int32_t y) override;
  // The label goes to (x + label offset, y).
  void SetPosition(int32_t x, int32_t y) override;
  // Places the box; both sizes are ignored. The label stands at the box's
  // position until the next SetPosition adds the offset.
  void InitWithSize(int32_t width, int32_t height) override;
  // The label is sized to its text and line height.
  void SetLabel(const char* text) override;
  void SetLabelFonts(int32_t normal, int32_t active, int32_t disabled) override;
  // The picture only: the label stays beside the box.
  void SetButtonView(int32_t view) override;
  // Takes the cels of the current value, then the button's state.
  void ApplyState() override;
  virtual void Check();
  virtual void Uncheck();

  // Unchecked normal, pressed, disabled, highlighted, then the same checked.
  void SetCheckCels(int32_t un, int32_t up, int32_t ud, int32_t uh, int32_t cn, int32_t cp,
                    int32_t cd, int32_t ch);
  void SetLabelOffset(int32_t n) { labelOffset = n; }
  int32_t GetLabelOffset() const { return labelOffset; }
  int32_t IsChecked() const { return checked; }

 protected:
  void SizeLabelToText();

  int32_t checked = 0;
  int32_t uncheckedCels[4] = {0, 1, 2, 3};
  int32_t checkedCels[4] = {4, 5, 6, 7};
  int32_t labelOffset = 0;
};
