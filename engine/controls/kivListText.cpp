/*
 * Fits the line's width to its text and turns a left press into a Select on the owning list box.
 * The pressed flag lasts from press to release.
 */
#include "engine/controls/kivListText.h"

#include <algorithm>

#include "engine/controls/kivListBox.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"

namespace {

constexpr int32_t kTextPadding = 2;
constexpr int32_t kFrameMargin = 30;

}  // namespace

kivListText::kivListText() = default;

kivListText::~kivListText() {
  if (owner) owner->ForgetItem(this);
  owner = nullptr;
}

void kivListText::SetText(const char* newText) {
  kivText::SetText(newText);
  // A text of 100 pixels gives 102, but under a frame 120 wide it is held to 90. Without an owner
  // there is no limit.
  int32_t width = GetTextWidth() + kTextPadding;
  if (owner && owner->GetFrameView())
    width = std::min(width, owner->GetFrameView()->GetWidth() - kFrameMargin);
  SetWidth(width);
}

int32_t kivListText::HandleEvent(kivEvent& event) {
  // A pressed line also takes events outside its area, so the release still ends the press.
  if (event.claimed || (!HitTestEvent(event) && !pressed)) return event.claimed;
  if (event.type == kivEvent::kMouseDown) {
    if (event.modifiers & kivEvent::kRightButton) {
      event.claimed = 1;
    } else if ((event.modifiers & kivEvent::kLeftButton) && !pressed) {
      pressed = 1;
      event.claimed = 1;
      // A line already selected is not reported again.
      if (!selected && owner) owner->Select(index);
    }
  } else if (event.type == kivEvent::kMouseUp && (event.modifiers & kivEvent::kLeftButton) &&
             pressed) {
    pressed = 0;
    event.claimed = 1;
  }
  return event.claimed;
}
