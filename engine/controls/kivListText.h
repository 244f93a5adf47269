// A line of a list box. A left press selects it at once (the release only
// ends the press). The line leaves its list box when it is destroyed.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivText.h"

class kivListBox;

class kivListText : public kivText {
 public:
  kivListText();
  // Leaves its list box.
  ~kivListText() override;

  int32_t HandleEvent(kivEvent& event) override;
  // The width becomes the text width + 2, at most the owner's frame width
  // - 30.
  void SetText(const char* text) override;

  kivListBox* GetOwner() const { return owner; }
  int32_t GetIndex() const { return index; }
  int32_t IsSelected() const { return selected; }
  int32_t IsPressed() const { return pressed; }

 protected:
  friend class kivListBox;

  kivListBox* owner = nullptr;
  int32_t pressed = 0;
  int32_t selected = 0;
  int32_t index = 0;
};
