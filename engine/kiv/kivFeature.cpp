#include "engine/kiv/kivFeature.h"

#include "engine/DebugLog.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"

namespace {

constexpr int32_t kOffscreenShift = 10000;

kivPlane* CurrentRoomPlane0() {
  kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
  return room ? room->GetPlane(0) : nullptr;
}

// Built before main runs, so features made by static constructors find it.
const bool gPendingListReady = (InitPendingFeatureList(), true);

}  // namespace

kivList& PendingFeatures() {
  static kivList list;
  return list;
}

void InitPendingFeatureList() { (void)PendingFeatures(); }

void DeletePendingFeatures() {
  (void)gPendingListReady;
  kivList& pending = PendingFeatures();
  // Oldest first (new features go to the front): an owner made before its
  // parts deletes them itself, and they leave the list as they go.
  while (pending.Size() > 0) {
    Object* item = pending.At(pending.Size() - 1);
    if (pending.Remove(item) < 0) {
      pending.RemoveAll();  // an entry the searches cannot reach
      break;
    }
    delete item;
  }
}

kivFeature::kivFeature() { PendingFeatures().AddToFront(this); }

kivFeature::~kivFeature() {
  if (featureList && plane) plane->RemoveFeature(this);
  // A list that is not its plane's (the plane was changed after Init).
  if (featureList) featureList->Remove(this);
  // Also when Init found no plane: such a feature is still pending.
  PendingFeatures().Remove(this);
}

void kivFeature::Init() {
  if (!plane) plane = CurrentRoomPlane0();
  if (!plane) {
    DebugPrint("Feature placed without a plane: left pending.\n");
    return;
  }
  plane->AddFeature(this);
  int32_t p = priority;
  SetPriority(0);
  SetPriority(p);
  PendingFeatures().Remove(this);
  onPlane = 1;
}

int32_t kivFeature::HandleEvent(kivEvent& /*event*/) { return 0; }

int32_t kivFeature::HitTest(int32_t x, int32_t y) {
  if (hidden) return 0;
  return (left <= x && x <= right && top <= y && y <= bottom) ? 1 : 0;
}

int32_t kivFeature::HitTestEvent(const kivEvent& event) { return HitTest(event.x, event.y); }

void kivFeature::SetPriority(int32_t p) {
  if (p == priority) return;
  priority = p;
  if (!featureList) return;
  kivList& list = *featureList;
  list.Remove(this);
  // Keep the list in descending priority; the feature goes before every
  // other feature of its priority.
  kivFeature* after = nullptr;
  for (int32_t i = 0; i < list.Size(); ++i) {
    auto* f = static_cast<kivFeature*>(list.At(i));
    if (!f || f->priority <= p) break;
    after = f;
  }
  if (after)
    list.AddAfter(after, this);
  else
    list.AddToFront(this);
  if (plane && onPlane && !hidden) Invalidate();
}

void kivFeature::Hide() { hidden = 1; }

void kivFeature::Show() { hidden = 0; }

void kivFeature::MoveOffscreen() {
  if (left < kOffscreenShift) SetPosition(left + kOffscreenShift, top);
}

void kivFeature::MoveOnscreen() {
  if (left > kOffscreenShift - 1) SetPosition(left - kOffscreenShift, top);
}

void kivFeature::Draw(const plat::Rect& /*dirty*/) {}

void kivFeature::SetPosition(int32_t x, int32_t y) {
  int32_t width = right - left, height = bottom - top;
  left = x;
  top = y;
  right = x + width;
  bottom = y + height;
}

void kivFeature::CenterInPlane() {
  if (!plane) return;
  SetPosition(plane->GetWidth() / 2 - GetWidth() / 2, plane->GetHeight() / 2 - GetHeight() / 2);
}

void kivFeature::SetSize(int32_t width, int32_t height) {
  right = left + width;
  bottom = top + height;
}

int32_t kivFeature::GetX() { return left; }

int32_t kivFeature::GetY() { return top; }

void kivFeature::Invalidate() { InvalidateRect(GetRect()); }

void kivFeature::InvalidateRect(const plat::Rect& r) {
  if (plane) plane->InvalidateRect(r);
}
