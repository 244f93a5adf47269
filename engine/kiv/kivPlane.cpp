/*
 * Keeps a rectangular area of the screen with its own features, cast of props, background picture
 * and optional modal role. Its rectangle is in game-area coordinates, while drawing and mouse
 * handling work relative to its top left corner. Feature index 0 is the topmost: events walk the
 * list upwards from it, and drawing walks down to it. Handlers and props may delete the plane
 * while it is looping over them, so HandleEvent and DoFrame share the destroyedWatch pointer,
 * through which the destructor tells them to stop.
 */
#include "engine/kiv/kivPlane.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRECT.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "platform/Backend.h"

namespace {

constexpr int32_t kAreaWidth = 640;
constexpr int32_t kAreaHeight = 480;
// The drag strip ends this far from the plane's right edge.
constexpr int32_t kDragStripInset = 4;

Window* MainWindow() { return gApplication ? gApplication->window : nullptr; }

PixelBuffer* BackBuffer() {
  Window* w = MainWindow();
  return w ? w->GetBackBuffer() : nullptr;
}

// Plane colours are 0xAARRGGBB; the pixel operations take 0xAABBGGRR.
uint32_t ToPixelColor(uint32_t argb) {
  // Alpha and green stay in place while red and blue trade places: 0xFF112233 becomes 0xFF332211.
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

kivPlane::kivPlane(int32_t isModal, kivRoom* owner) : modal(isModal) {
  // Without an owner the plane joins the game's current room; when there is none it stays without
  // a room, which is why room is tested throughout.
  room = owner ? owner : (gGame ? gGame->GetRoom() : nullptr);
  if (room) room->AddPlane(this);
}

kivPlane::~kivPlane() {
  // Tells a HandleEvent or DoFrame of this plane that is still running further up the call stack
  // to return without touching the object again.
  if (destroyedWatch) *destroyedWatch = true;
  Invalidate();
  if (room) {
    LeaveModalStack();
    if (room->GetCapturePlane() == this) room->SetCapturePlane(nullptr);
    room->RemovePlane(this);
    // From here on, a RemoveFeature caused by the deletions below no longer touches the room's
    // capture plane.
    room = nullptr;
  }
  focus = nullptr;
  // Lowest priority first: an owner usually stands below what it owns (a
  // button below its label), so it can still delete its own parts.
  while (features.Size() > 0) {
    // The size is read afresh in each round, because deleting one feature may take others out of
    // the list with it.
    auto* f = static_cast<kivFeature*>(features.At(features.Size() - 1));
    // Remove never finds a null entry, so without this exit the loop would not end. The cast loop
    // below has the same exit.
    if (!f) {
      features.RemoveAll();
      break;
    }
    features.Remove(f);
    f->featureList = nullptr;
    delete f;
  }
  while (cast.Size() > 0) {
    Object* p = cast.At(0);
    if (!p) {
      cast.RemoveAll();
      break;
    }
    cast.Remove(p);
    delete p;
  }
  background.reset();
  // A pending feature given this plane by its creator must not reach it.
  kivList& pending = PendingFeatures();
  for (int32_t i = 0; i < pending.Size(); ++i) {
    auto* f = static_cast<kivFeature*>(pending.At(i));
    if (f && f->plane == this) f->plane = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Features and cast

void kivPlane::AddFeature(kivFeature* feature) {
  // The background view belongs to the plane but never stands in its list.
  if (!feature || feature == background.get()) return;
  // A feature stands in at most one plane's list, the one its featureList names, so it leaves the
  // old list before it joins this one.
  if (feature->featureList && feature->featureList != &features)
    feature->featureList->Remove(feature);
  if (!features.Contains(feature)) features.AddToEnd(feature);
  feature->featureList = &features;
}

void kivPlane::RemoveFeature(kivFeature* feature) {
  if (!feature) return;
  features.Remove(feature);
  if (feature->featureList == &features) feature->featureList = nullptr;
  if (focus == feature) {
    focus = nullptr;
    // A drag in progress also relies on the capture, so losing the focus feature must not release
    // it then.
    if (room && room->GetCapturePlane() == this && !dragging) room->SetCapturePlane(nullptr);
  }
}

void kivPlane::AddToCast(kivProp* prop) {
  // Front insertion makes the newest prop the first to run in DoFrame.
  if (prop && !cast.Contains(prop)) cast.AddToFront(prop);
}

void kivPlane::RemoveFromCast(kivProp* prop) {
  if (prop) cast.Remove(prop);
}

// ---------------------------------------------------------------------------
// Showing, hiding and the modal stack

void kivPlane::RaiseInRoom() {
  if (!room) return;
  room->RemovePlane(this);
  room->AddPlane(this);
}

void kivPlane::Show() {
  // A disposed plane is on its way out: shown again, a modal one would hold
  // the modal role, and the room deletes nothing while a modal plane is up.
  if (disposed) return;
  Window* w = MainWindow();
  if (w && !w->IsDrawing() && plat::HasBackend()) w->Show();
  RaiseInRoom();
  // Testing shown makes a modal plane enter the stack once per showing; calling Show on a plane
  // that is already up only raises it and redraws it.
  if (modal && !shown && room) {
    if (!previousModal) {
      kivPlane* current = room->GetModalPlane();
      // A plane must not become its own predecessor, or the walk in LeaveModalStack could circle
      // forever.
      previousModal = current != this ? current : nullptr;
    }
    room->SetModalPlane(this);
    if (w && plat::HasBackend()) w->SetGameCursor(0);
  }
  shown = 1;
  Invalidate();
}

void kivPlane::Hide() {
  // The flag shown is cleared only after both tests, since they need to know whether the plane was
  // up until now.
  if (shown && room && room->GetCapturePlane() == this) room->SetCapturePlane(nullptr);
  dragging = 0;
  // Also a plane made the room's modal plane from outside the stack.
  if (shown && (modal || (room && room->GetModalPlane() == this))) LeaveModalStack();
  shown = 0;
  Invalidate();
}

void kivPlane::Dispose() {
  // Nothing is deleted here, so a plane can be disposed of from inside one of its own handlers.
  Hide();
  disposed = 1;
}

void kivPlane::LeaveModalStack() {
  if (!room) return;
  // The plane below in the stack; skip any that is no longer up (the stack
  // is kept clean, but a room's modal plane may also be set from outside).
  kivPlane* below = previousModal;
  while (below && (!below->shown || below->disposed)) below = below->previousModal;
  // With A, B and C stacked in that order, C leaving makes B the modal plane. If B leaves instead,
  // C stays modal and the loop below links it to A, so that no plane keeps a pointer to one that
  // may be deleted next.
  if (room->GetModalPlane() == this) room->SetModalPlane(below);
  for (int32_t i = 0; i < room->PlaneCount(); ++i) {
    kivPlane* p = room->GetPlane(i);
    if (p && p != this && p->previousModal == this) p->previousModal = below;
  }
  previousModal = nullptr;
}

// ---------------------------------------------------------------------------
// Picture, position and drawing

void kivPlane::SetPicture(int32_t n) {
  if (n == picture) return;
  picture = n;
  LoadPicture();
}

void kivPlane::LoadPicture() {
  Invalidate();
  if (!background) {
    auto* view = new kivView();
    if (!view) return;
    // Stored before SetPlane is called, so that AddFeature can recognise the view as the
    // background and keep it out of the feature list.
    background.reset(view);
    view->Show();
    view->SetPlane(this);
    view->Init();
  }
  int32_t number = picture > 0 ? picture : 0;
  if (background->GetView() == number)
    background->Init();
  else
    background->SetView(number);
  background->SetLoop(0);
  background->SetCel(0);
  if (background->GetSprite()) {
    int32_t offsetX = background->GetCelOffsetX(), offsetY = background->GetCelOffsetY();
    const plat::Rect& cel = background->GetDrawnRect();
    // A cel with an offset places the plane itself. With offset (100, 80) and a 200 by 150 cel,
    // the plane becomes left 100, top 80, right 300, bottom 230, and the view moves to (-100, -80)
    // to cancel the offset. Without an offset the plane keeps its position and takes only the
    // size.
    if (offsetX != 0 || offsetY != 0) {
      background->SetPosition(-offsetX, -offsetY);
      SetRect(offsetX, offsetY, cel.Width(), cel.Height());
    } else {
      background->SetPosition(0, 0);
      SetRect(left, top, cel.Width(), cel.Height());
    }
  }
  // Without a picture the plane keeps its size.
  Invalidate();
}

void kivPlane::SetRect(int32_t l, int32_t t, int32_t width, int32_t height) {
  left = l;
  top = t;
  // Right and bottom are exclusive: left 10 with width 20 covers columns 10 to 29.
  right = l + width;
  bottom = t + height;
}

void kivPlane::MoveTo(int32_t x, int32_t y) {
  // Marks the old area, and the second call marks the new one; with only one of them a stale image
  // would remain or the moved plane would not be redrawn.
  Invalidate();
  SetRect(x, y, GetWidth(), GetHeight());
  Invalidate();
}

void kivPlane::SetFocus(kivFeature* feature) {
  focus = feature;
  // Focus and capture go together: giving a feature the focus captures input for this plane, and
  // null clears the room's capture.
  if (room) room->SetCapturePlane(feature ? this : nullptr);
}

void kivPlane::SetFillColor(uint32_t argb) {
  fillColor = argb;
  fill = 1;
  Invalidate();
}

void kivPlane::InvalidateRect(const plat::Rect& r) {
  // The rectangle arrives relative to the plane, and the window takes it in game-area coordinates.
  if (Window* w = MainWindow()) w->AddDirtyRect(RectOffset(r, left, top));
}

void kivPlane::Draw(const plat::Rect& dirty) {
  if (!shown) return;
  plat::Rect r = RectIntersection(dirty, {0, 0, GetWidth(), GetHeight()});
  if (r.Empty()) return;
  // Features are drawn from the last to the first; what lies wholly under
  // one that hides the rectangle is not drawn.
  int32_t last = features.Size() - 1;
  bool covered = false;
  // Looks for the topmost feature that hides the whole rectangle. If index 2 of five does, the
  // fill, the background and features 4 and 3 are skipped, and 2, 1 and 0 are drawn.
  for (int32_t i = 0; i <= last && !covered; ++i) {
    auto* f = static_cast<kivFeature*>(features.At(i));
    if (f && f->IsShown() && f->HidesBelow(r)) {
      last = i;
      covered = true;
    }
  }
  if (!covered && fill) FillBackground(r.left, r.top, r.right, r.bottom);
  if (!covered && background) background->Draw(r);
  for (int32_t i = last; i >= 0; --i) {
    auto* f = static_cast<kivFeature*>(features.At(i));
    if (f && f->IsShown()) f->Draw(r);
  }
}

bool kivPlane::HidesBelow(const plat::Rect& r) const {
  // Anything that reaches past the plane's edge cannot be fully hidden by it, so the answer is
  // false.
  if (!shown || r.Empty() || r.left < 0 || r.top < 0 || r.right > GetWidth() ||
      r.bottom > GetHeight())
    return false;
  // Only an alpha of 0xFF hides what lies below; any other fill is blended with it.
  if (fill && (fillColor >> 24) == 0xFF) return true;
  return background && background->HidesBelow(r);
}

void kivPlane::FillBackground(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r <= l || b <= t) return;
  // The fill takes inclusive corners, hence the 1 subtracted from the exclusive right and bottom.
  FillRect(l, t, r - 1, b - 1, fillColor, kPixelBlend);
}

void kivPlane::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t argb, int32_t mode) {
  if (PixelBuffer* b = BackBuffer())
    b->HLine(x1 + left, x2 + left, y + top, ToPixelColor(argb), mode);
}

void kivPlane::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t argb, int32_t mode) {
  if (PixelBuffer* b = BackBuffer())
    b->VLine(x + left, y1 + top, y2 + top, ToPixelColor(argb), mode);
}

void kivPlane::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t argb,
                        int32_t mode) {
  if (PixelBuffer* b = BackBuffer())
    b->FillRect(x1 + left, y1 + top, x2 + left, y2 + top, ToPixelColor(argb), mode);
}

// ---------------------------------------------------------------------------
// Events and frames

int32_t kivPlane::HandleEvent(kivEvent& event) {
  // The position is recorded even for a hidden plane, so it is current when the plane is shown
  // again.
  if (event.type == kivEvent::kMouseMove) {
    mouseX = event.x;
    mouseY = event.y;
  }
  if (!shown) return 0;
  bool gone = false;
  // These calls can nest when a handler starts another loop of the same plane. The inner call
  // remembers the outer flag and passes the news on, so each level stops; destroyedWatch is
  // restored only if the plane still exists.
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  // A handler may delete this plane; the loop then stops at once.
  auto stop = [&]() {
    if (gone && outer) *outer = true;
    return gone;
  };
  if (focus) {
    focus->HandleEvent(event);
    if (stop()) return 0;
  }
  for (int32_t i = 0; i < features.Size(); ++i) {
    auto* f = static_cast<kivFeature*>(features.At(i));
    if (!f) continue;
    f->HandleEvent(event);
    if (stop()) return 0;
  }
  destroyedWatch = outer;
  Drag(event);
  return 0;
}

void kivPlane::Drag(const kivEvent& event) {
  int32_t width = GetWidth(), height = GetHeight();
  if (event.type == kivEvent::kMouseDown && !dragging) {
    if (event.y < 0 || event.y > dragBarHeight) return;
    // The strip includes both ends: a plane 200 wide can be grabbed at x 0 to 196 and at y 0 to
    // dragBarHeight.
    if (event.x < 0 || event.x > width - kDragStripInset) return;
    dragging = 1;
    dragX = event.x;
    dragY = event.y;
    RaiseInRoom();
    if (room) room->SetCapturePlane(this);
  } else if (event.type == kivEvent::kMouseUp && dragging) {
    dragging = 0;
    if (room && room->GetCapturePlane() == this) room->SetCapturePlane(nullptr);
  } else if (event.type == kivEvent::kMouseMove && dragging) {
    // The pointer is relative to the plane, so its distance from the grab point is the shift. With
    // left 100, a grab at x 10 and the pointer now at 25, the new left is 115. A plane 200 wide
    // stops at 439, which is 640 - 1 - 200.
    int32_t newLeft = std::max(0, event.x - dragX + left);
    int32_t newTop = std::max(0, event.y - dragY + top);
    if (newLeft + width >= kAreaWidth) newLeft = kAreaWidth - 1 - width;
    if (newTop + height >= kAreaHeight) newTop = kAreaHeight - 1 - height;
    Invalidate();
    SetRect(newLeft, newTop, width, height);
    Invalidate();
  }
}

void kivPlane::NoteDue(kivDue& due) const {
  // Only the props can make the plane's next frame due; its features are not asked.
  for (int32_t i = 0; i < cast.Size(); ++i)
    if (auto* p = static_cast<const kivProp*>(cast.At(i))) p->NoteDue(due);
}

void kivPlane::DoFrame() {
  bool gone = false;
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  bool ran = true;
  // Round 0 runs every prop once. Later rounds run only those that are due again at once, for
  // example because a prop behind them in the cast has just changed something they wait for. The
  // loop ends when a round runs nothing, and kSettleRounds bounds it so that props that keep
  // triggering each other cannot hang the frame.
  for (int32_t round = 0; ran && round <= kSettleRounds; ++round) {
    ran = false;
    for (int32_t i = 0; i < cast.Size(); ++i) {
      auto* p = static_cast<kivProp*>(cast.At(i));
      if (!p) continue;
      if (round == 0) {
        p->DoFrame();
      } else if (p->IsDueNow()) {
        p->DoDueNow();
      } else {
        continue;
      }
      ran = true;
      // Tested before the cast is read again, because the prop just run may have deleted the plane
      // and its cast with it.
      if (gone) {
        if (outer) *outer = true;
        return;
      }
    }
  }
  destroyedWatch = outer;
}
