/*
 * Runs the thumb's drag as a small state machine kept in dragging, from press through moves to
 * release. The thumb moves itself first and then calls the bar's ThumbMoved, which reads the new
 * coordinate and may move the thumb again to fit a position.
 */
#include "engine/controls/kivScroller.h"

#include <algorithm>

#include "engine/controls/kivScrollBox.h"
#include "engine/kiv/kivEvent.h"

kivScroller::kivScroller(kivScrollBox* bar) : owner(bar) {}

kivScroller::~kivScroller() = default;

int32_t kivScroller::HandleEvent(kivEvent& event) {
  // A drag goes on handling moves and the release after the pointer leaves the thumb.
  if (event.claimed || (!HitTestEvent(event) && !dragging)) return event.claimed;
  bool horizontal = owner && owner->IsHorizontal();
  bool left = (event.modifiers & kivEvent::kLeftButton) != 0;
  bool right = (event.modifiers & kivEvent::kRightButton) != 0;
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (right) {
        event.claimed = 1;
      } else if (left && !dragging) {
        dragging = 1;
        // Grabbing at 110 a thumb that sits at 100 stores 10, so a move to 130 asks for 120.
        grabX = event.x - GetX();
        grabY = event.y - GetY();
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseMove:
      if (!dragging) break;
      if (horizontal)
        SetPosition(std::clamp(event.x - grabX, minPos, std::max(minPos, maxPos)), GetY());
      else
        SetPosition(GetX(), std::clamp(event.y - grabY, minPos, std::max(minPos, maxPos)));
      if (owner) owner->ThumbMoved();
      event.claimed = 1;
      break;
    case kivEvent::kMouseUp:
      if (!dragging || !left) break;
      if (owner) owner->ThumbMoved();
      dragging = 0;
      event.claimed = 1;
      break;
    default:
      break;
  }
  return event.claimed;
}
