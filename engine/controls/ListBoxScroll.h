// The vertical scroll bar of a list box: its total is the list's item
// count, its page the visible rows, and scrolling moves the list's top
// line.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivScrollBox.h"

class kivListBox;

class ListBoxScroll : public kivScrollBox {
 public:
  // The list box owns the bar and outlives it.
  explicit ListBoxScroll(kivListBox* owner);
  ~ListBoxScroll() override;

  int32_t GetTotal() override;
  int32_t GetPageSize() override;
  // Back (1) moves the top line up by amount, forward (0) down; any other
  // direction does nothing.
  void Scroll(int32_t direction, int32_t amount) override;
  void ScrollTo(int32_t p) override;

 private:
  kivListBox* owner;
};
