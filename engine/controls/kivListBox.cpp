/*
 * Keeps the lines in a list and shows a window of them, rows lines long and starting at topIndex.
 * The selection is stored as a flag in the lines, and lines are looked up by their stored index,
 * so that index has to follow the list order. SetTopIndex does the layout: it places and shows the
 * lines in the window, hides the others and moves the thumb. AddItem does no layout, so new lines
 * wait for the next SetTopIndex or Show. SetFrameView sets rows and belongs before the first
 * AddItem, which counts overflow against it.
 */
#include "engine/controls/kivListBox.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/controls/ListBoxScroll.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivListText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"

namespace {

// A frame remainder of up to this many pixels below the last full row is
// too little for a row of its own.
constexpr int32_t kRowRemainderSlack = 7;
constexpr int32_t kItemInsetX = 7;
constexpr int32_t kItemInsetY = 5;
// The bar starts 18 pixels in from the frame's right edge and is 16 wide, which leaves 2 pixels
// beside it; starting 2 down and 6 shorter than the frame, it ends 4 above the bottom.
constexpr int32_t kScrollInsetRight = 18;
constexpr int32_t kScrollInsetTop = 2;
constexpr int32_t kScrollWidth = 16;
constexpr int32_t kScrollHeightLoss = 6;

// A null text matches nothing, not even another null.
bool TextsMatch(const char* a, const char* b, int32_t ignoreCase) {
  if (!a || !b) return false;
  if (!ignoreCase) return std::strcmp(a, b) == 0;
  for (; *a && *b; ++a, ++b) {
    // Only A-Z and a-z compare equal across case.
    auto x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if (x != y && std::tolower(x) != std::tolower(y)) return false;
    if (x != y && !std::isalpha(x)) return false;
  }
  // The loop stops at the first terminator, so this is true only if both texts ended together:
  // "ab" against "abc" fails here.
  return *a == *b;
}

}  // namespace

kivListBox::kivListBox() = default;

kivListBox::~kivListBox() {
  DeleteOwned(frame);
  DeleteOwned(scrollBar);
  if (!items) return;
  while (items->Size() > 0) {
    kivListText* item = At(0);
    if (!item) {
      items->RemoveAll();
      break;
    }
    // The line is taken out and its owner cleared before the delete, otherwise its destructor
    // would call back into this box through ForgetItem.
    items->Remove(item);
    item->owner = nullptr;
    delete item;
  }
}

kivListText* kivListBox::At(int32_t i) const {
  return items ? static_cast<kivListText*>(items->At(i)) : nullptr;
}

// Called by a line's destructor and by AddItem when the line moves to another box. It only drops
// the pointer; the line is not deleted.
void kivListBox::ForgetItem(kivListText* item) {
  if (items) items->Remove(item);
}

void kivListBox::Renumber() {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivListText* item = At(i)) item->index = i;
}

void kivListBox::MakeScrollBar() {
  MakeOwned(scrollBar, this);
  scrollBar->SetPlane(plane);
  scrollBar->Init();
}

void kivListBox::Init() {
  kivFeature::Init();
  if (!frame) {
    MakeOwned(frame);
    frame->SetPlane(plane);
    frame->SetPriority(kFramePriority);
    frame->Init();
  }
  if (!scrollBar) {
    MakeScrollBar();
    scrollBar->SetPriority(frame->GetPriority() + 1);
  }
  // AddItem may already have made the list, and its lines must survive Init.
  if (!items) items = std::make_unique<kivList>();
  topIndex = 0;
}

void kivListBox::PlaceScrollBar() {
  if (!frame || !scrollBar) return;
  scrollBar->SetPosition(frame->GetX() + frame->GetWidth() - kScrollInsetRight,
                         frame->GetY() + kScrollInsetTop);
  scrollBar->SetSize(kScrollWidth, frame->GetHeight() - kScrollHeightLoss);
}

void kivListBox::SetFrameView(int32_t view) {
  if (!onPlane) Init();
  if (!frame) return;
  frame->SetView(view);
  int32_t height = frame->GetHeight();
  // A height of 158 gives 10 rows with 8 pixels over and keeps 10; 157 leaves only 7 over and
  // gives 9. A frame under 8 pixels high would come to -1, hence the clamp to 0.
  rows = height / kRowHeight;
  if (height % kRowHeight <= kRowRemainderSlack) rows -= 1;
  rows = std::max(rows, 0);
  if (!scrollBar) {
    MakeScrollBar();
    scrollBar->SetPriority(kFramePriority);
  }
  PlaceScrollBar();
}

void kivListBox::SetFramePosition(int32_t x, int32_t y) {
  if (!onPlane) Init();
  if (!frame) return;
  frame->SetPosition(x, y);
  if (!scrollBar) MakeScrollBar();
  PlaceScrollBar();
}

int32_t kivListBox::AddItem(kivListText* item) {
  if (!item) return -1;
  if (!items) items = std::make_unique<kivList>();
  // A line moved from another list box leaves that one first.
  if (item->owner && item->owner != this) item->owner->ForgetItem(item);
  // Taken before the line is appended, so the count equals the position it is about to get.
  item->index = GetCount();
  items->AddToEnd(item);
  item->owner = this;
  if (plane && !item->IsOnPlane()) item->SetPlane(plane);
  // Replaces the font the line came with. A later SetItemFont reaches only lines added after it.
  item->SetFont(itemFont);
  // With 9 rows the tenth line has index 9 and is the first to overflow, which activates the
  // scroll bar; further lines only raise the count.
  if (item->index >= rows) {
    overflow += 1;
    if (overflow == 1 && scrollBar) scrollBar->Activate();
  }
  return item->index;
}

void kivListBox::SetTopIndex(int32_t n) {
  if (GetCount() > 0) {
    // With 20 lines and 9 rows the top stops at 11, so the last row stays filled. With 5 lines the
    // limit is -4 and the outer max makes it 0, as it does for a negative n.
    topIndex = std::max(0, std::min(n, GetCount() - rows));
    for (int32_t i = 0; i < GetCount(); ++i) {
      kivListText* item = At(i);
      if (!item) continue;
      if (InRows(i)) {
        item->SetPosition(frame ? frame->GetX() + kItemInsetX : kItemInsetX,
                          (frame ? frame->GetY() : 0) + (i - topIndex) * kRowHeight + kItemInsetY);
        // The lines of a hidden list stay hidden until it is shown.
        if (!hidden) item->Show();
      } else if (item->IsShown()) {
        item->Hide();
      }
    }
  }
  if (scrollBar) scrollBar->PlaceThumb(topIndex);
}

bool kivListBox::InRows(int32_t index) const {
  return index >= topIndex && index < topIndex + rows;
}

// Keeps the flag and the background in step. It neither scrolls nor reports, and the item must not
// be null.
void kivListBox::SetSelected(kivListText* item, bool on) {
  item->selected = on ? 1 : 0;
  item->SetBackColorRGB(on ? kSelectedBack : kUnselectedBack);
}

// Expects the selected flags to be updated already, since it looks for the selected line to decide
// whether to scroll. A line past the window becomes its last row: index 14 with 9 rows gives top
// 6, showing 6 to 14. DoItemSelected runs even if the selection did not change.
void kivListBox::ReportSelection(int32_t index) {
  int32_t first = GetSelectedIndex();
  if (first < 0 || !InRows(first)) {
    if (index < GetFirstVisibleIndex())
      SetTopIndex(index);
    else
      SetTopIndex(index - rows + 1);
  }
  DoItemSelected(index);
}

// An index that no line has clears the selection and is still reported.
int32_t kivListBox::Select(int32_t index) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (!item) continue;
    if (item->index == index) {
      if (!item->selected) {
        SetSelected(item, true);
        if (!hidden) item->Show();
      }
    } else if (item->selected) {
      SetSelected(item, false);
    }
  }
  ReportSelection(index);
  return 1;
}

int32_t kivListBox::SelectText(const char* text, int32_t ignoreCase) {
  if (GetCount() == 0) return 1;
  int32_t match = FindText(text, ignoreCase);
  // Without a match the first line is selected instead.
  if (match < 0) return Select(0);
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (!item) continue;
    bool hit = TextsMatch(item->GetText(), text, ignoreCase);
    // When several lines match, the last one's index is reported, while GetSelectedIndex returns
    // the first.
    if (hit) match = item->index;
    if (hit && !item->selected) SetSelected(item, true);
    if (!hit && item->selected) SetSelected(item, false);
  }
  ReportSelection(match);
  return 1;
}

void kivListBox::ClearSelection() {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (item && item->selected) SetSelected(item, false);
  }
}

int32_t kivListBox::GetSelectedIndex() const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (item && item->selected) return item->index;
  }
  return -1;
}

kivListText* kivListBox::GetSelectedItem() const { return GetItem(GetSelectedIndex()); }

const char* kivListBox::GetSelectedText() const {
  kivListText* item = GetSelectedItem();
  return item ? item->GetText() : "";
}

// Compares the stored index, not the list position, so -1 from GetSelectedIndex finds nothing and
// gives null.
kivListText* kivListBox::GetItem(int32_t index) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (item && item->index == index) return item;
  }
  return nullptr;
}

const char* kivListBox::GetItemText(int32_t index) const {
  kivListText* item = GetItem(index);
  return item ? item->GetText() : "";
}

int32_t kivListBox::FindText(const char* text, int32_t ignoreCase) const {
  kivListText* item = FindItem(text, ignoreCase);
  return item ? item->index : -1;
}

kivListText* kivListBox::FindItem(const char* text, int32_t ignoreCase) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (item && TextsMatch(item->GetText(), text, ignoreCase)) return item;
  }
  return nullptr;
}

int32_t kivListBox::ContainsText(const char* text, int32_t ignoreCase) const {
  return FindItem(text, ignoreCase) ? 1 : 0;
}

int32_t kivListBox::GetFirstVisibleIndex() const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivListText* item = At(i);
    if (item && item->IsShown()) return item->index;
  }
  // Also the answer when no line is shown, as in a hidden box.
  return 0;
}

void kivListBox::Sort(kivList::CompareFunction compare) {
  if (!items || !compare) return;
  items->Sort(compare);
  // Lookups use the stored index, so it must be renewed before SetTopIndex lays the lines out in
  // their new order. The selected flag travels with its line.
  Renumber();
  SetTopIndex(0);
}

void kivListBox::RemoveItem(int32_t index) {
  kivListText* found = GetItem(index);
  int32_t r = -1;
  if (found) {
    r = found->index;
    found->Hide();
    items->Remove(found);
    found->owner = nullptr;
    delete found;
  }
  Renumber();
  // Only a line actually removed changes the overflow.
  if (r >= 0 && GetCount() >= rows && overflow > 0) {
    // With 9 rows, going from 11 lines to 10 leaves an overflow of 1, and going to 9 brings it to
    // 0 and switches the bar off.
    overflow -= 1;
    if (overflow == 0 && scrollBar) scrollBar->Deactivate();
  }
  // Indices have closed up, so r now names the following line. Removing index 4 of 5 leaves r
  // equal to the count, and 3 is selected.
  if (r >= 0 && GetCount() > 0) Select(r == GetCount() ? r - 1 : r);
  // Moves the remaining lines up into the gap and clamps the top to the shorter list.
  SetTopIndex(topIndex);
}

void kivListBox::RemoveText(const char* text, int32_t ignoreCase) {
  kivListText* found = FindItem(text, ignoreCase);
  // Only the first match goes; -1 matches no line, so nothing is deleted.
  RemoveItem(found ? found->index : -1);
}

void kivListBox::RemoveAll() {
  while (GetCount() > 0) {
    kivListText* item = At(0);
    if (!item) {
      items->RemoveAll();
      break;
    }
    item->Hide();
    items->Remove(item);
    item->owner = nullptr;
    delete item;
  }
  // SetTopIndex leaves topIndex alone when the list is empty, so it is reset here.
  topIndex = 0;
  overflow = 0;
  if (scrollBar) scrollBar->Deactivate();
  SetTopIndex(0);
}

void kivListBox::Show() {
  kivFeature::Show();
  if (frame) frame->Show();
  if (scrollBar) scrollBar->Show();
  int32_t selectedIndex = GetSelectedIndex();
  // Keeps the scroll position if the selected line is in the window, otherwise starts at that
  // line. Without a selection, -1 is clamped to 0. It comes after kivFeature::Show because
  // SetTopIndex shows no lines in a hidden box.
  SetTopIndex(selectedIndex >= 0 && InRows(selectedIndex) ? topIndex : selectedIndex);
}

void kivListBox::Hide() {
  kivFeature::Hide();
  if (frame) frame->Hide();
  if (scrollBar) scrollBar->Hide();
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivListText* item = At(i)) item->Hide();
}

void kivListBox::DoItemSelected(int32_t /*index*/) {}

int32_t kivListBox::HandleEvent(kivEvent& event) {
  if (hidden || event.claimed) return 0;
  if (event.type != kivEvent::kKeyChar || event.modifiers != kivEvent::kListNavigation) return 0;
  int32_t s = GetSelectedIndex();
  bool overflowing = GetCount() > rows;
  if (event.key == kivEvent::kPreviousEntry && s > 0) {
    kivListText* target = GetItem(s - 1);
    if (target && !target->IsShown() && overflowing) {
      // Scrolling comes before Select, so the target is already in the window. If the current line
      // is in view the list moves by one row; if not, it jumps to the target.
      kivListText* current = GetItem(s);
      if (current && current->IsShown())
        SetTopIndex(topIndex - 1);
      else
        SetTopIndex(s < GetFirstVisibleIndex() ? s - 1 : s - rows);
    }
    Select(s - 1);
  } else if (event.key == kivEvent::kNextEntry && s < GetCount() - 1) {
    kivListText* target = GetItem(s + 1);
    if (target && !target->IsShown() && overflowing) {
      kivListText* current = GetItem(s);
      if (current && current->IsShown())
        SetTopIndex(topIndex + 1);
      else
        SetTopIndex(s < GetFirstVisibleIndex() ? s + 1 : s - rows + 2);
    }
    Select(s + 1);
  }
  return 0;
}
