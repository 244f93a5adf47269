/*
 * Lets the user drag a thumb between two pixel positions and keeps the result as a pixel offset
 * from minPos. During a drag HandleEvent moves the thumb and calls DoSlide, while value stays as
 * it was until the release reads it back from the thumb. Show works in the other direction and,
 * when there is a track, places the thumb from value.
 */
#include "engine/controls/kivSlider.h"

#include <algorithm>
#include <cstdlib>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"

kivSlider::kivSlider(int32_t isHorizontal, int32_t sliderTag)
    : horizontal(isHorizontal), tag(sliderTag) {}

kivSlider::~kivSlider() {
  DeleteOwned(track);
  DeleteOwned(label);
}

int32_t kivSlider::Span() const { return std::abs(maxPos - minPos); }

int32_t kivSlider::Axis() { return horizontal ? GetX() : GetY(); }

void kivSlider::MoveAlongAxis(int32_t c) {
  if (horizontal)
    SetPosition(c, GetY());
  else
    SetPosition(GetX(), c);
}

void kivSlider::SetTrack(int32_t view, int32_t x, int32_t y, int32_t p) {
  MakeOwned(track);
  track->SetPlane(plane);
  track->SetView(view);
  track->SetPosition(x, y);
  track->SetPriority(p);
  track->Init();
}

void kivSlider::SetRange(int32_t low, int32_t high) {
  minPos = low;
  maxPos = high;
}

void kivSlider::SetLabel(const char* text) {
  MakeOwned(label);
  label->SetPlane(plane);
  label->SetText(text);
  label->Init();
  if (!hidden) label->Show();
}

// Clamps against the range in force at the call, so SetRange comes first. With a range of 100 to
// 180, a value of 95 becomes 80.
void kivSlider::SetValue(int32_t v) { value = v < 0 ? 0 : std::min(v, Span()); }

void kivSlider::Show() {
  kivView::Show();
  if (label) label->Show();
  if (!track) return;
  MoveAlongAxis(minPos + value);
  track->Show();
}

void kivSlider::Hide() {
  kivView::Hide();
  if (label) label->Hide();
  if (track) track->Hide();
}

// Empty hook for subclasses that want to follow a drag while it is under way.
void kivSlider::DoSlide(int32_t /*offset*/, int32_t /*position*/) {}

int32_t kivSlider::HandleEvent(kivEvent& event) {
  if (event.claimed || !enabled || (!HitTestEvent(event) && !dragging)) return event.claimed;
  bool left = (event.modifiers & kivEvent::kLeftButton) != 0;
  // The ends may be given in either order, but std::clamp needs the lower one first.
  int32_t low = std::min(minPos, maxPos), high = std::max(minPos, maxPos);
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (event.modifiers & kivEvent::kRightButton) {
        event.claimed = 1;
      } else if (left && !dragging) {
        dragging = 1;
        grabX = event.x - GetX();
        grabY = event.y - GetY();
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseMove:
      if (!dragging) break;
      MoveAlongAxis(std::clamp(horizontal ? event.x - grabX : event.y - grabY, low, high));
      DoSlide(Axis() - minPos, Axis());
      event.claimed = 1;
      break;
    case kivEvent::kMouseUp:
      if (!dragging || !left) break;
      // With minPos 100, a thumb released at 130 gives the value 30.
      value = std::clamp(Axis() - minPos, 0, Span());
      dragging = 0;
      event.claimed = 1;
      break;
    default:
      break;
  }
  return event.claimed;
}
