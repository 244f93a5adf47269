#include "engine/kiv/kivRoom.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Object.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"

kivRoom::kivRoom() { ResetPeakMemory(); }

kivRoom::~kivRoom() {
  DebugPrint("Max Memory used = %d.\n", static_cast<int>(Memory().peakBytes));
  // The game no longer names this room as current, so each plane is taken
  // off the list here before it is deleted.
  while (planes.Size() > 0) {
    kivPlane* plane = GetPlane(planes.Size() - 1);
    planes.Remove(plane);
    if (!plane) {
      planes.RemoveAll();
      break;
    }
    delete plane;
  }
  if (gApplication && gApplication->window) gApplication->window->Clear();
  delete script;
  script = nullptr;
}

void kivRoom::Init() {
  auto* plane = new kivPlane(0);
  if (!plane) return;
  if (planes.IndexOf(plane) < 0) planes.AddToEnd(plane);
  plane->Show();
}

void kivRoom::AddPlane(kivPlane* plane) { planes.AddToEnd(plane); }

void kivRoom::RemovePlane(kivPlane* plane) { planes.Remove(plane); }

void kivRoom::SetScript(kivScript* s) {
  delete script;
  script = s;
  if (script) script->Init(this);
}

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
  kivPlane* exclusive = modalPlane ? modalPlane : capturePlane;
  if (exclusive) {
    event.plane = exclusive;
    exclusive->HandleEvent(event);
    event.claimed = 1;
    return 1;
  }
  if (event.type == kivEvent::kMouseDown) {
    event.plane->HandleEvent(event);
    return event.claimed;
  }
  kivPlane* previous = event.plane;
  for (int32_t i = planes.Size() - 1; i >= 0; --i) {
    kivPlane* p = GetPlane(i);
    if (!p) continue;
    event.x += previous->left - p->left;
    event.y += previous->top - p->top;
    event.plane = p;
    previous = p;
    p->HandleEvent(event);
  }
  return event.claimed;
}

void kivRoom::DoFrame() {
  if (script) script->DoFrame();
  for (int32_t i = 0; i < planes.Size(); ++i) {
    if (kivPlane* p = GetPlane(i)) p->DoFrame();
  }
  DeleteDisposedPlanes();
}

void kivRoom::DeleteDisposedPlanes() {
  for (int32_t i = 0; i < planes.Size(); ++i) {
    kivPlane* p = GetPlane(i);
    if (p && p->IsDisposed()) {
      delete p;
      i = -1;
    }
  }
}
