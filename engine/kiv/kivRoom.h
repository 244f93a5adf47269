// One screen of the system: a stack of planes (plane 0 at the bottom), a
// room script, and the modal and capture planes that override routing.
#pragma once
#include <cstdint>

#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"

class kivPlane;
class kivScript;
class kivEvent;

class kivRoom : public kivObject {
 public:
  kivRoom();
  ~kivRoom() override;

  virtual void Init();
  virtual int32_t HandleEvent(kivEvent& event);
  virtual void DoFrame();
  virtual void OnModalStart() {}
  virtual void OnModalEnd() {}

  void SetScript(kivScript* s);
  kivScript* GetScript() const { return script; }
  void AddPlane(kivPlane* plane);
  void RemovePlane(kivPlane* plane);
  void SetModalPlane(kivPlane* plane);
  kivPlane* GetModalPlane() const { return modalPlane; }
  void SetCapturePlane(kivPlane* plane) { capturePlane = plane; }
  kivPlane* GetCapturePlane() const { return capturePlane; }
  kivPlane* PlaneAt(int32_t x, int32_t y);
  kivPlane* GetPlane(int32_t index) const;
  int32_t PlaneCount() const { return planes.Size(); }

  int32_t picture = -1;

 protected:
  void DeleteDisposedPlanes();

  kivScript* script = nullptr;
  kivList planes;
  kivPlane* modalPlane = nullptr;
  kivPlane* capturePlane = nullptr;
};
