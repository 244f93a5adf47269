/*
 * Keeps the stack of planes, decides which of them gets an event and runs their frames. PlaneAt
 * picks the plane under the pointer, and HandleEvent then takes the event in that plane's
 * coordinates and delivers it to the modal or capture plane alone, to the plane hit, or to the
 * whole stack. DoFrame steps the script before the planes and deletes disposed planes last.
 */
#include "engine/kiv/kivRoom.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Object.h"
#include "engine/Window.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"

kivRoom::kivRoom() { ResetPeakMemory(); }

kivRoom::~kivRoom() {
  DebugPrint("Max Memory used = %d.\n", static_cast<int>(Memory().peakBytes));
  modalPlane = nullptr;
  capturePlane = nullptr;
  while (planes.Size() > 0) {
    kivPlane* plane = GetPlane(0);
    // An empty slot gives no plane to remove, so the list is cleared or the loop would never end.
    if (!plane) {
      planes.RemoveAll();
      break;
    }
    planes.Remove(plane);
    plane->room = nullptr;
    delete plane;
  }
  if (gApplication && gApplication->window) gApplication->window->Clear();
  std::unique_ptr<kivScript> old = std::move(script);
  old.reset();
}

void kivRoom::Init() {
  auto* plane = new kivPlane(0, this);
  if (!plane) return;
  plane->SetDragBarHeight(-1);
  plane->Show();
  plane->SetPicture(picture);
}

void kivRoom::SetScript(kivScript* newScript) {
  if (newScript == script.get()) return;
  std::unique_ptr<kivScript> old = std::move(script);
  old.reset();
  script.reset(newScript);
  if (newScript) newScript->Init(this);
}

void kivRoom::SetPicture(int32_t n) {
  picture = n;
  // Before Init there is no plane 0; the number is then only stored, and Init passes it on.
  if (kivPlane* plane0 = GetPlane(0)) plane0->SetPicture(n);
}

void kivRoom::AddPlane(kivPlane* plane) {
  if (plane && !planes.Contains(plane)) planes.AddToEnd(plane);
}

void kivRoom::RemovePlane(kivPlane* plane) { planes.Remove(plane); }

void kivRoom::SetModalPlane(kivPlane* plane) {
  modalPlane = plane;
  if (plane) {
    capturePlane = nullptr;
    OnModalStart();
  } else {
    OnModalEnd();
  }
}

kivPlane* kivRoom::GetPlane(int32_t index) const {
  return static_cast<kivPlane*>(planes.At(index));
}

kivPlane* kivRoom::PlaneAt(int32_t x, int32_t y) {
  if (capturePlane) return capturePlane;
  if (modalPlane) return modalPlane;
  for (int32_t i = planes.Size() - 1; i >= 0; --i) {
    kivPlane* p = GetPlane(i);
    if (p && p->IsShown() && p->left <= x && x <= p->right && p->top <= y && y <= p->bottom)
      return p;
  }
  return GetPlane(0);
}

int32_t kivRoom::HandleEvent(kivEvent& event) {
  if (event.claimed) return 1;
  if (!event.plane) return 0;
  if (kivPlane* exclusive = modalPlane ? modalPlane : capturePlane) {
    // The window made the coordinates relative to this plane (PlaneAt).
    event.plane = exclusive;
    exclusive->HandleEvent(event);
    // Claimed whatever the plane made of it, so a modal dialog swallows even the events it
    // ignores.
    event.claimed = 1;
    return 1;
  }
  // A press goes only to the plane it hit; other events go through the whole stack, even after one
  // plane has claimed them.
  if (event.type == kivEvent::kMouseDown) {
    event.plane->HandleEvent(event);
    return event.claimed;
  }
  // Every plane, top first, each with coordinates relative to itself. The
  // previous plane's corner is kept by value: a handler may delete it.
  int32_t previousLeft = event.plane->left, previousTop = event.plane->top;
  for (int32_t i = planes.Size() - 1; i >= 0; --i) {
    kivPlane* p = GetPlane(i);
    if (!p) continue;
    // Moving from a plane at left 100 to one at left 40, x 5 becomes 5 + 100 - 40 = 65; both mean
    // screen column 105.
    event.x += previousLeft - p->left;
    event.y += previousTop - p->top;
    previousLeft = p->left;
    previousTop = p->top;
    event.plane = p;
    p->HandleEvent(event);
  }
  return event.claimed;
}

void kivRoom::DoFrame() {
  if (script) script->DoFrame();
  for (int32_t i = 0; i < planes.Size(); ++i) {
    if (kivPlane* p = GetPlane(i)) p->DoFrame();
  }
  // Runs after the loop, so removing disposed planes does not shift the indexes it walks.
  DeleteDisposedPlanes();
}

void kivRoom::NoteDue(kivDue& due) {
  if (script) script->NoteDue(due);
  for (int32_t i = 0; i < planes.Size(); ++i) {
    const kivPlane* p = GetPlane(i);
    if (!p) continue;
    // Deletion happens only in DoFrame, so a disposed plane asks for a pass even when nothing else
    // is due.
    if (p->IsDisposed()) due.NextPass();
    p->NoteDue(due);
  }
}

void kivRoom::DeleteDisposedPlanes() {
  bool found = true;
  while (found) {
    found = false;
    for (int32_t i = 0; i < planes.Size(); ++i) {
      kivPlane* p = GetPlane(i);
      if (p && p->IsDisposed()) {
        delete p;
        found = true;
        // The deleted plane has left the list and shifted the later ones, so the scan starts again
        // from the bottom.
        break;
      }
    }
  }
}
