// Features: anything placed on a plane. A feature is a rectangle in plane
// coordinates with a drawing priority, a hidden flag and virtual operations
// for drawing, hit testing, moving and event handling.
//
// A new feature stands in the pending-features list until Init places it on
// a plane; it then stays in its plane's feature list (kept in descending
// priority) until it is destroyed. Features start hidden: creators call Show
// after Init. Whoever creates a feature owns it; a plane deletes the
// features still in its list when it is destroyed, and the game deletes the
// features still pending when a room is replaced.
//
// Features never draw themselves when they change: they mark rectangles
// dirty through their plane and the next repaint draws them.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"
#include "platform/Types.h"

class kivEvent;
class kivList;
class kivPlane;

class kivFeature : public kivObject {
 public:
  // Rectangle 0, priority 0, hidden, no plane; joins the front of the
  // pending-features list.
  kivFeature();
  // Leaves the plane's feature list, or the pending-features list.
  ~kivFeature() override;
  kivFeature(const kivFeature&) = delete;
  kivFeature& operator=(const kivFeature&) = delete;

  // Places the feature: on its plane, or on plane 0 of the current room
  // when it has none. Without any plane it stays pending (and is never
  // drawn or hit through a plane).
  virtual void Init();
  // The base takes nothing and returns 0; subclasses return the event's
  // claimed flag.
  virtual int32_t HandleEvent(kivEvent& event);
  // 1 when shown and left <= x <= right and top <= y <= bottom.
  virtual int32_t HitTest(int32_t x, int32_t y);
  // Moves the feature to its place by priority (before every other feature
  // of the same priority) and marks it dirty when shown on a plane.
  virtual void SetPriority(int32_t p);
  virtual void Hide();
  virtual void Show();
  // Parks the feature 10000 pixels to the right (and back), outside the
  // game area but still shown and still running.
  virtual void MoveOffscreen();
  virtual void MoveOnscreen();
  // Draws the feature's part of a dirty rectangle in plane coordinates; the
  // base draws nothing.
  virtual void Draw(const plat::Rect& dirty);
  // Whether Draw covers every pixel of `r` (plane coordinates) opaquely, so
  // that what lies below the feature there need not be drawn. The base
  // cannot say: false.
  virtual bool HidesBelow(const plat::Rect& r) const {
    (void)r;
    return false;
  }
  // Moves the rectangle's top-left corner, keeping its size; no repaint.
  virtual void SetPosition(int32_t x, int32_t y);
  virtual void CenterInPlane();
  virtual void SetSize(int32_t width, int32_t height);
  virtual int32_t GetX();
  virtual int32_t GetY();

  int32_t HitTestEvent(const kivEvent& event);
  int32_t GetPriority() const { return priority; }
  int32_t IsShown() const { return hidden ? 0 : 1; }
  void SetWidth(int32_t width) { right = left + width; }
  void SetHeight(int32_t height) { bottom = top + height; }
  int32_t GetWidth() const { return right - left; }
  int32_t GetHeight() const { return bottom - top; }
  plat::Rect GetRect() const { return {left, top, right, bottom}; }
  // Marks the rectangle dirty through the plane; nothing without a plane.
  void Invalidate();

  kivPlane* GetPlane() const { return plane; }
  // The plane Init places the feature on (set before Init; features never
  // move to another plane once placed).
  void SetPlane(kivPlane* p) { plane = p; }
  int32_t IsOnPlane() const { return onPlane; }
  kivList* GetFeatureList() const { return featureList; }

 protected:
  // Plane-local rectangle to plane-dirty marking, when on a plane.
  void InvalidateRect(const plat::Rect& r);

  kivPlane* plane = nullptr;
  kivList* featureList = nullptr;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t priority = 0;
  int32_t hidden = 1;
  int32_t onPlane = 0;

 private:
  friend class kivPlane;
};

// The pending-features list: features that exist but are not yet placed on
// a plane. Constructed before the program's main function runs.
kivList& PendingFeatures();
void InitPendingFeatureList();
// Deletes every feature still pending, oldest first, each taken off the
// list before it is deleted. Every feature is deleted exactly once: a
// pending owner made before its pending parts deletes them itself (they
// leave the list as they go), and parts held through Owned<T>
// (engine/controls/OwnedFeature.h) are safe in any order.
void DeletePendingFeatures();
