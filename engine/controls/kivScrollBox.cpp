/*
 * Keeps a scroll position and the thumb's pixel place in step, in both directions. Arrow clicks
 * and track presses go through Scroll, which clamps the position and calls ScrollTo; that stores
 * it and lets PlaceThumb turn it into pixels. A drag runs the other way: ThumbMoved reads the
 * thumb's pixel, works out the position and also ends in ScrollTo. Both conversions use travel,
 * which Layout computes from the sizes of the parts, so Layout has to run first.
 */
#include "engine/controls/kivScrollBox.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivScrollButton.h"
#include "engine/controls/kivScroller.h"
#include "engine/kiv/kivEvent.h"

kivScrollBox::kivScrollBox(int32_t isHorizontal) : horizontal(isHorizontal) {
  MakeOwned(backButton, this, static_cast<int32_t>(kBack));
  MakeOwned(forwardButton, this, static_cast<int32_t>(kForward));
  MakeOwned(thumb, this);
}

kivScrollBox::~kivScrollBox() {
  DeleteOwned(backButton);
  DeleteOwned(forwardButton);
  DeleteOwned(thumb);
}

void kivScrollBox::SetViews(int32_t back, int32_t forward, int32_t thumbPicture) {
  backView = back;
  forwardView = forward;
  thumbView = thumbPicture;
}

void kivScrollBox::Init() {
  SetFrameColor(0, 0, 0);
  kivFeature::Init();
  // A zero view picks the default for the bar's orientation. The views are read during Init, so
  // SetViews has to come before it.
  int32_t back = backView ? backView : (horizontal ? kHorizontalBackView : kVerticalBackView);
  int32_t forward =
      forwardView ? forwardView : (horizontal ? kHorizontalForwardView : kVerticalForwardView);
  int32_t thumbPicture =
      thumbView ? thumbView : (horizontal ? kHorizontalThumbView : kVerticalThumbView);
  for (auto [button, view] : {std::pair{backButton, back}, std::pair{forwardButton, forward}}) {
    if (!button) continue;
    button->SetPlane(plane);
    button->SetButtonView(view);
    button->SetCel(0);
    button->InitWithSize(0, 0);
  }
  if (thumb) {
    thumb->SetPlane(plane);
    thumb->SetView(thumbPicture);
    thumb->SetCel(0);
    thumb->Init();
  }
  // Hands the priority on to the parts. Layout needs the parts set up because it reads their
  // widths and heights, and Deactivate comes last so that the thumb ends hidden.
  SetPriority(priority);
  Layout();
  Deactivate();
}

int32_t kivScrollBox::GetMinPos() const {
  if (!backButton) return horizontal ? left : top;
  return horizontal ? left + backButton->GetWidth() : top + backButton->GetHeight();
}

int32_t kivScrollBox::GetMaxPos() const { return GetMinPos() + travel; }

int32_t kivScrollBox::ThumbAxis() const {
  if (!thumb) return GetMinPos();
  return horizontal ? thumb->GetX() : thumb->GetY();
}

void kivScrollBox::Layout() {
  if (!backButton || !forwardButton || !thumb) return;
  backButton->SetPosition(left, top);
  int32_t minPos = GetMinPos(), maxPos = minPos;
  if (horizontal) {
    // With left 10, GetWidth() 200 and parts 16 wide, forwardX is 195, minPos 26 and maxPos 179,
    // so travel is 153.
    int32_t forwardX = left + GetWidth() - forwardButton->GetWidth() + 1;
    forwardButton->SetPosition(forwardX, top);
    thumb->SetPosition(minPos, top);
    maxPos = forwardX - thumb->GetWidth();
  } else {
    int32_t forwardY = top + GetHeight() - forwardButton->GetHeight() + 1;
    forwardButton->SetPosition(left, forwardY);
    thumb->SetPosition(left, minPos);
    maxPos = forwardY - thumb->GetHeight();
  }
  // A bar too short for its arrows and thumb has no travel (never less).
  travel = std::max(0, maxPos - minPos);
  thumb->SetRange(minPos, minPos + travel);
}

void kivScrollBox::SetPosition(int32_t x, int32_t y) {
  kivRect::SetPosition(x, y);
  Layout();
}

void kivScrollBox::SetSize(int32_t width, int32_t height) {
  kivRect::SetSize(width, height);
  Layout();
}

void kivScrollBox::SetPriority(int32_t p) {
  kivRect::SetPriority(p);
  if (backButton) backButton->SetPriority(p + 1);
  if (forwardButton) forwardButton->SetPriority(p + 1);
  if (thumb) thumb->SetPriority(p + 1);
}

void kivScrollBox::Show() {
  kivRect::Show();
  if (backButton) backButton->Show();
  if (forwardButton) forwardButton->Show();
  if (!thumb) return;
  if (active)
    thumb->Show();
  else
    thumb->Hide();
}

void kivScrollBox::Hide() {
  kivRect::Hide();
  if (backButton) backButton->Hide();
  if (forwardButton) forwardButton->Hide();
  if (thumb) thumb->Hide();
}

void kivScrollBox::Activate() {
  active = 1;
  SetFillColorRGB(kDialogShadowGrey);
  // A hidden bar shows its thumb when it is shown.
  if (thumb && !hidden) thumb->Show();
  if (backButton) backButton->Enable();
  if (forwardButton) forwardButton->Enable();
}

void kivScrollBox::Deactivate() {
  active = 0;
  SetFillColorRGB(kDialogLightGrey);
  if (thumb) thumb->Hide();
  if (backButton) backButton->Disable();
  if (forwardButton) forwardButton->Disable();
}

int32_t kivScrollBox::GetTotal() { return 0; }

int32_t kivScrollBox::GetPageSize() { return 0; }

void kivScrollBox::Scroll(int32_t direction, int32_t amount) {
  // Forward stops at total - 1, not at the last full page: from 45 of 50, an amount of 10 gives
  // 49. The outer max turns the -1 of an empty total into 0.
  if (direction == kBack)
    position = std::max(0, position - amount);
  else
    position = std::max(0, std::min(position + amount, GetTotal() - 1));
  ScrollTo(position);
}

void kivScrollBox::ScrollTo(int32_t p) {
  position = p;
  PlaceThumb(p);
}

void kivScrollBox::PlaceThumb(int32_t p) {
  if (!thumb) return;
  int32_t range = GetTotal() - GetPageSize();
  int32_t minPos = GetMinPos(), axis = minPos;
  // Scales 0..range to 0..travel: with total 100, page size 20 and travel 160, position 40 lands
  // 80 pixels past minPos. A nonzero p at or past range goes to the far end, while 0 stays at the
  // start even when everything fits on one page. The 64-bit product keeps long lists from
  // overflowing.
  if (p != 0 && p >= range)
    axis = minPos + travel;
  else if (range > 0)
    axis = minPos + static_cast<int32_t>(static_cast<int64_t>(p) * travel / range);
  if (horizontal)
    thumb->SetPosition(axis, thumb->GetY());
  else
    thumb->SetPosition(thumb->GetX(), axis);
}

void kivScrollBox::ThumbMoved() {
  int32_t range = GetTotal() - GetPageSize();
  int32_t p = 0;
  // A track without travel (a bar shorter than its arrows and thumb) maps
  // every thumb position to 0 instead of dividing by zero.
  if (range >= 1 && travel > 0) {
    // Rounds to the nearest position: travel 160 over range 80 is 2 pixels per position, so offset
    // 81 gives 41. The base ScrollTo then snaps the thumb to offset 82.
    double offset = ThumbAxis() - GetMinPos();
    p = static_cast<int32_t>(std::floor(offset / (static_cast<double>(travel) / range) + 0.5));
    p = std::clamp(p, 0, range);
  }
  ScrollTo(p);
}

int32_t kivScrollBox::HandleEvent(kivEvent& event) {
  if (event.claimed || !active || !HitTestEvent(event)) return event.claimed;
  bool left = (event.modifiers & kivEvent::kLeftButton) != 0;
  if (event.type == kivEvent::kMouseDown) {
    if (event.modifiers & kivEvent::kRightButton) {
      event.claimed = 1;
    } else if (left) {
      int32_t pointer = horizontal ? event.x : event.y;
      // Paging by one less than the page size keeps one old position in view; a page size of 0 or
      // 1 still moves by 1.
      Scroll(pointer < ThumbAxis() ? kBack : kForward, std::max(1, GetPageSize() - 1));
      event.claimed = 1;
    }
  } else if (event.type == kivEvent::kMouseUp && left) {
    event.claimed = 1;
  }
  return event.claimed;
}
