// Planes: the rectangular layers of a room on the 640x480 game area. A
// plane has a position on the screen, an optional background picture, a
// list of features sorted by priority and a cast of props whose frames it
// runs. Planes draw themselves into dirty rectangles, route events to their
// features, can be dragged by a title strip, and can be modal.
//
// A plane joins a room when it is made (the current room unless one is
// given) and leaves it when it is destroyed; the room's plane list holds it
// (the end of the list is the top of the screen). It deletes its features,
// the props left in its cast and its background view.
//
// Modal planes stack: a modal plane shown while another is the room's modal
// plane remembers it (previousModal) and gives the role back when hidden,
// disposed or destroyed. The stack never names a hidden or deleted plane:
// a plane that leaves from the middle of the stack is taken out of it.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"
#include "platform/Types.h"

class kivDue;
class kivEvent;
class kivFeature;
class kivProp;
class kivRoom;
class kivView;

class kivPlane : public kivObject {
 public:
  // Rounds after the first in which a pass runs what became due in it.
  static constexpr int32_t kSettleRounds = 3;
  // Appends itself to `owner`, or to the game's current room when null.
  // Rectangle (0, 0)-(640, 480), hidden, no picture, drag strip 20 high.
  explicit kivPlane(int32_t isModal = 0, kivRoom* owner = nullptr);
  ~kivPlane() override;
  kivPlane(const kivPlane&) = delete;
  kivPlane& operator=(const kivPlane&) = delete;

  // Routes an event (coordinates relative to this plane) to the focus
  // feature and then to every feature, highest priority first, and drags
  // the plane by its title strip. Returns 0: the room reads the event's
  // claimed flag.
  virtual int32_t HandleEvent(kivEvent& event);
  // Runs the frame of every prop of the cast, then, in a few more rounds,
  // what became due in this pass (kivProp::DoDueNow): a track queued on a
  // prop that had already run, a script woken by a track's end. Each
  // visible change of a seat's idle loop then costs one pass, not one pass
  // per hand-over.
  virtual void DoFrame();
  // When DoFrame next acts: every cast member's answer. A dialog whose
  // DoFrame does more on its own (a slideshow, a blink) adds when.
  virtual void NoteDue(kivDue& due) const;
  // Fills the plane-local rectangle (right and bottom exclusive) with
  // fillColor, blended by its alpha.
  virtual void FillBackground(int32_t l, int32_t t, int32_t r, int32_t b);

  // Draws the plane's part of a dirty rectangle given in plane coordinates
  // (what lies wholly under a feature that hides it is left out):
  // the fill, the background view and the features, lowest priority first,
  // clipped to the rectangle and to the plane.
  void Draw(const plat::Rect& dirty);
  // Whether drawing the plane's fill or background alone covers every
  // pixel of `r` (plane coordinates) opaquely: what lies below it there
  // need not be drawn.
  bool HidesBelow(const plat::Rect& r) const;

  void AddFeature(kivFeature* feature);
  void RemoveFeature(kivFeature* feature);
  void AddToCast(kivProp* prop);
  void RemoveFromCast(kivProp* prop);
  const kivList& Features() const { return features; }
  const kivList& Cast() const { return cast; }

  // Raises the plane to the top of the room and shows it; a modal plane
  // takes the room's modal role. A disposed plane stays hidden.
  void Show();
  void Hide();
  // Hides the plane; the room deletes it at the end of its next frame.
  void Dispose();
  int32_t IsShown() const { return shown; }
  int32_t IsHidden() const { return shown ? 0 : 1; }
  int32_t IsDisposed() const { return disposed; }
  int32_t IsModal() const { return modal; }
  // A box that only tells (the standings) gives way to a menu command that
  // takes the player elsewhere: it closes as its OK would and answers
  // true. Every other plane keeps the player's attention (false).
  virtual bool GiveWayToMenu() { return false; }

  // The background picture (sprite number, -1 = none). The plane takes its
  // size, and for a cel with an offset its position, from the picture.
  void SetPicture(int32_t n);
  int32_t GetPicture() const { return picture; }
  void LoadPicture();
  kivView* GetBackground() const { return background.get(); }

  void MoveTo(int32_t x, int32_t y);
  int32_t GetWidth() const { return right - left; }
  int32_t GetHeight() const { return bottom - top; }
  plat::Rect GetRect() const { return {left, top, right, bottom}; }
  void SetDragBarHeight(int32_t h) { dragBarHeight = h; }
  int32_t GetDragBarHeight() const { return dragBarHeight; }
  int32_t IsDragging() const { return dragging; }
  // The feature that gets every event first; the room's capture goes to
  // this plane while there is one.
  void SetFocus(kivFeature* feature);
  kivFeature* GetFocus() const { return focus; }
  int32_t GetMouseX() const { return mouseX; }
  int32_t GetMouseY() const { return mouseY; }
  kivPlane* GetPreviousModal() const { return previousModal; }
  // The colour of the background fill, 0xAARRGGBB (the alpha blends it);
  // setting it turns the fill on.
  void SetFillColor(uint32_t argb);
  void SetFill(int32_t on) { fill = on; }
  kivRoom* GetRoom() const { return room; }

  // Marks a plane-local rectangle dirty (moved to game-area coordinates).
  void InvalidateRect(const plat::Rect& r);
  void Invalidate() { InvalidateRect({0, 0, GetWidth(), GetHeight()}); }
  // Drawing into the back buffer at plane-local coordinates, both ends
  // included; colours 0xAARRGGBB, modes 4 (blend), 16 (add), 32 (darken).
  void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t argb, int32_t mode);
  void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t argb, int32_t mode);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t argb, int32_t mode);

  int32_t top = 0, left = 0, bottom = 480, right = 640;
  int32_t picture = -1;
  uint32_t fillColor = 0;
  int32_t fill = 0;

 protected:
  kivList features;
  kivList cast;
  int32_t shown = 0;
  int32_t modal = 0;
  kivFeature* focus = nullptr;
  int32_t mouseX = 0, mouseY = 0;
  kivPlane* previousModal = nullptr;
  std::unique_ptr<kivView> background;
  int32_t dragBarHeight = 20;
  int32_t dragging = 0;
  int32_t dragX = 0, dragY = 0;
  int32_t disposed = 0;

 private:
  friend class kivRoom;

  void RaiseInRoom();
  // Takes this plane out of the room's modal stack.
  void LeaveModalStack();
  void Drag(const kivEvent& event);
  void SetRect(int32_t l, int32_t t, int32_t width, int32_t height);

  kivRoom* room = nullptr;
  // Set by the destructor while an event or frame loop of this plane runs,
  // so the loop stops instead of touching a deleted plane.
  bool* destroyedWatch = nullptr;
};
