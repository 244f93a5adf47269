/*
 * Feeds a scroll bar from its list box and turns scroll requests into new top lines, keeping no
 * position of its own.
 */
#include "engine/controls/ListBoxScroll.h"

#include "engine/controls/kivListBox.h"

ListBoxScroll::ListBoxScroll(kivListBox* box) : kivScrollBox(0), owner(box) {}

ListBoxScroll::~ListBoxScroll() = default;

int32_t ListBoxScroll::GetTotal() { return owner ? owner->GetCount() : 0; }

int32_t ListBoxScroll::GetPageSize() { return owner ? owner->GetRows() : 0; }

void ListBoxScroll::Scroll(int32_t direction, int32_t amount) {
  if (!owner) return;
  if (direction == kBack) owner->SetTopIndex(owner->GetTopIndex() - amount);
  if (direction == kForward) owner->SetTopIndex(owner->GetTopIndex() + amount);
}

void ListBoxScroll::ScrollTo(int32_t p) {
  if (owner) owner->SetTopIndex(p);
}
