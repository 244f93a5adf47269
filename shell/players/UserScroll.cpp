/*
 * Extends a scroll bar with three views that follow it. Every change of picture goes through
 * ScrollTo, which limits the position and then updates portrait, overlay, placement and thumb
 * together. The views exist only after Init, so the methods that touch them check for null and can
 * run earlier.
 */
#include "shell/players/UserScroll.h"

#include <algorithm>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"

namespace {

// Pictures 0-14 map to faces 10-24.
int32_t PortraitOf(int32_t picture) {
  return Game::GetPortraitView(picture + UserScroll::kFirstFace, 1, 0);
}

void MakeView(kivView*& slot, kivPlane* plane, int32_t view, int32_t priority) {
  MakeOwned(slot);
  slot->SetPlane(plane);
  slot->SetView(view);
  slot->SetPriority(priority);
  slot->Init();
}

}  // namespace

UserScroll::UserScroll() : kivScrollBox(1) {}

UserScroll::~UserScroll() {
  DeleteOwned(portrait);
  DeleteOwned(overlay);
  DeleteOwned(frame);
}

void UserScroll::Init() {
  kivScrollBox::Init();
  Activate();
  // Portrait and overlay share a priority one above the frame's.
  MakeView(portrait, plane, PortraitOf(0), priority + 2);
  MakeView(overlay, plane, 0, priority + 2);
  MakeView(frame, plane, kFrameView, priority + 1);
  ShowPicture(position);
  PlaceViews();
}

void UserScroll::ShowPicture(int32_t p) {
  if (!portrait || !overlay) return;
  int32_t view = PortraitOf(p);
  portrait->SetView(view);
  // The last cel is the portrait itself. With cels 0 and 1, cel 1 is shown here and cel 0 goes to
  // the overlay; with a single cel, the overlay gets view 0.
  portrait->SetCel(portrait->GetLastCel());
  // A portrait of several cels has its overlay in cel 0.
  bool layered = portrait->GetLastCel() > 0;
  overlay->SetView(layered ? view : 0);
  overlay->SetCel(0);
}

void UserScroll::PlaceViews() {
  if (portrait) portrait->SetPosition(left + kPortraitDx, top + kPortraitDy);
  if (overlay) overlay->SetPosition(left + kPortraitDx, top + kPortraitDy);
  if (frame) frame->SetPosition(left + kFrameDx, top + kFrameDy);
}

void UserScroll::SetPosition(int32_t x, int32_t y) {
  // The base class must move first, since PlaceViews works from the bar's `left` and `top`.
  kivScrollBox::SetPosition(x, y);
  PlaceViews();
}

void UserScroll::Show() {
  kivScrollBox::Show();
  for (kivView* v : {portrait, overlay, frame})
    if (v) v->Show();
}

void UserScroll::Hide() {
  kivScrollBox::Hide();
  for (kivView* v : {portrait, overlay, frame})
    if (v) v->Hide();
}

void UserScroll::Scroll(int32_t direction, int32_t amount) {
  if (direction == kBack)
    ScrollTo(std::max(0, position - amount));
  else
    ScrollTo(std::min(kPictures - 1, position + amount));
}

void UserScroll::ScrollTo(int32_t p) {
  position = std::clamp(p, 0, kPictures - 1);
  ShowPicture(position);
  PlaceViews();
  PlaceThumb(position);
}
