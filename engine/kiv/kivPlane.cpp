#include "engine/kiv/kivPlane.h"

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivRECT.h"
#include "engine/kiv/kivRoom.h"

namespace {

kivRoom* CurrentRoom() { return gGame ? gGame->GetRoom() : nullptr; }

// 0xAARRGGBB (plane colours) to the 0xAABBGGRR order of pixel operations.
uint32_t ToPixelColor(uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

kivPlane::kivPlane(int32_t isModal) : modal(isModal) {
  if (kivRoom* room = CurrentRoom()) room->AddPlane(this);
}

kivPlane::~kivPlane() {
  if (gApplication && gApplication->window)
    gApplication->window->AddDirtyRect({left, top, right, bottom});
  if (kivRoom* room = CurrentRoom()) {
    if (room->GetModalPlane() == this) room->SetModalPlane(nullptr);
    if (room->GetCapturePlane() == this) room->SetCapturePlane(nullptr);
    room->RemovePlane(this);
  }
}

int32_t kivPlane::HandleEvent(kivEvent& event) { return event.claimed; }

void kivPlane::Draw(const plat::Rect& r) {
  if (!shown || !fill || !gApplication || !gApplication->window) return;
  PixelBuffer* buffer = gApplication->window->GetBackBuffer();
  if (!buffer) return;
  plat::Rect onArea = RectIntersection(RectOffset(r, left, top), {left, top, right, bottom});
  if (onArea.Empty()) return;
  buffer->FillRect(onArea.left, onArea.top, onArea.right - 1, onArea.bottom - 1,
                   ToPixelColor(fillColor), 4);
}
