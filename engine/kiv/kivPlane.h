// One rectangular layer of the current room.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"
#include "platform/Types.h"

class kivEvent;

class kivPlane : public kivObject {
 public:
  // Appends itself to the current room's plane list.
  explicit kivPlane(int32_t isModal = 0);
  ~kivPlane() override;

  virtual int32_t HandleEvent(kivEvent& event);
  virtual void DoFrame() {}
  // Draws the plane's part of a dirty rectangle given in plane coordinates.
  virtual void Draw(const plat::Rect& r);

  void Show() { shown = 1; }
  void Hide() { shown = 0; }
  void Dispose() { disposed = 1; }
  int32_t IsShown() const { return shown; }
  int32_t IsDisposed() const { return disposed; }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  void SetFill(uint32_t color) { fillColor = color; fill = 1; }

  int32_t top = 0, left = 0, bottom = 480, right = 640;
  int32_t shown = 0;
  int32_t modal = 0;
  uint32_t fillColor = 0;
  int32_t fill = 0;
  int32_t disposed = 0;
};
