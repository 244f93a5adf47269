// Rooms: one screen of the system. A room owns a stack of planes (plane 0
// at the bottom carries the room's picture; the end of the list is the top
// of the screen), an optional room script, and the two routing overrides:
// the modal plane, which takes every event while a modal dialog is up, and
// the capture plane, which takes every event while a drag or a pressed
// button holds the mouse.
//
// The game holds one current room and deletes it on a room change, with
// every plane, feature and script of the screen. Room classes set `picture`
// and call kivRoom::Init first in their own Init.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"

class kivDue;
class kivPlane;
class kivScript;
class kivEvent;

class kivRoom : public kivObject {
 public:
  // Resets the peak of bytes in use, so the destructor reports this room's.
  kivRoom();
  // Traces the room's memory peak, deletes every plane, clears the game
  // area and deletes the room script. The planes are detached first, so
  // nothing they do while going calls back into this half-destroyed room.
  ~kivRoom() override;
  kivRoom(const kivRoom&) = delete;
  kivRoom& operator=(const kivRoom&) = delete;

  // Creates plane 0 (not draggable, shown, with the room's picture).
  virtual void Init();
  // Routes an event whose coordinates are relative to event.plane; returns
  // the claimed flag.
  virtual int32_t HandleEvent(kivEvent& event);
  // The room script's step, every plane's frame, then the deletion of
  // disposed planes.
  virtual void DoFrame();
  // When DoFrame next acts: the room script, every plane, and the deletion
  // of disposed planes. A room whose DoFrame does more on its own adds when.
  virtual void NoteDue(kivDue& due);
  virtual void OnModalStart() {}
  virtual void OnModalEnd() {}

  // Deletes the current room script and starts the new one (null: none).
  void SetScript(kivScript* newScript);
  kivScript* GetScript() const { return script.get(); }
  void SetPicture(int32_t n);
  int32_t GetPicture() const { return picture; }
  // Appends a plane (on top) unless it is already in the room.
  void AddPlane(kivPlane* plane);
  void RemovePlane(kivPlane* plane);
  // A plane ends any capture and calls OnModalStart; null calls OnModalEnd.
  void SetModalPlane(kivPlane* plane);
  kivPlane* GetModalPlane() const { return modalPlane; }
  void SetCapturePlane(kivPlane* plane) { capturePlane = plane; }
  kivPlane* GetCapturePlane() const { return capturePlane; }
  // The plane that gets pointer input at a game-area point: the capture
  // plane, else the modal plane, else the top shown plane holding the point
  // (edges included), else plane 0 (null only without planes).
  kivPlane* PlaneAt(int32_t x, int32_t y);
  kivPlane* GetPlane(int32_t index) const;
  int32_t PlaneCount() const { return planes.Size(); }

  // Sprite number of the room's background, given to plane 0.
  int32_t picture = 0;

 protected:
  void DeleteDisposedPlanes();

  std::unique_ptr<kivScript> script;
  kivList planes;
  kivPlane* modalPlane = nullptr;
  kivPlane* capturePlane = nullptr;
};
