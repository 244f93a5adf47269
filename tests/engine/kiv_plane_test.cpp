// Planes and dialog boxes: centring, the drag strip and its clamping, the
// modal stack with out-of-order hides and deletions, background pictures,
// drawing, focus, and planes deleted from inside their own handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "tests/engine/kiv_test_world.h"

namespace {

using kivtest::CelSpec;

constexpr int32_t kOffsetPicture = 7101;
constexpr int32_t kPlainPicture = 7102;

kivEvent MouseEvent(int32_t type, int32_t x, int32_t y, kivPlane* plane) {
  kivEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.plane = plane;
  return e;
}

// Records every event it is offered.
class Recorder : public kivFeature {
 public:
  int32_t HandleEvent(kivEvent& e) override {
    ++calls;
    if (e.claimed) ++claimedSeen;
    return e.claimed;
  }
  int calls = 0;
  int claimedSeen = 0;
};

// Deletes its own plane when it gets an event.
class SelfDestruct : public kivFeature {
 public:
  int32_t HandleEvent(kivEvent& /*e*/) override {
    delete plane;
    return 0;
  }
};

class PlaneTest : public kivtest::World {
 protected:
  // A one-cel sprite, solid in `index` but for a transparent margin.
  void AddFramedSprite(int32_t number, int16_t width, int16_t height, uint8_t index,
                       int16_t margin) {
    CelSpec cel;
    cel.width = width;
    cel.height = height;
    cel.index = index;
    cel.clearLeft = cel.clearTop = cel.clearRight = cel.clearBottom = margin;
    AddSprite(number, kivtest::MakeSprite({{cel}}));
  }
  // The back buffer's pixels in `r` (screen coordinates), row by row.
  std::vector<uint32_t> PixelsIn(const plat::Rect& r) const {
    std::vector<uint32_t> out;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) out.push_back(PixelAt(x, y));
    return out;
  }
  kivDialogBox* Dialog(int32_t width, int32_t height, int32_t modal) {
    auto* d = new kivDialogBox(0, modal);
    d->right = d->left + width;
    d->bottom = d->top + height;
    return d;
  }
};

TEST_F(PlaneTest, A300By200DialogCentresAt170By120) {
  kivDialogBox* d = Dialog(300, 200, 0);
  d->Center();
  EXPECT_EQ(d->left, 170);
  EXPECT_EQ(d->top, 120);
  EXPECT_EQ(d->GetWidth(), 300);
  EXPECT_EQ(d->GetHeight(), 200);
  d->MoveTo(10, 20, 99);
  EXPECT_EQ(d->left, 10);
  EXPECT_EQ(d->bottom, 220);
}

TEST_F(PlaneTest, DialogTitleSpansTheBoxLessTwenty) {
  kivDialogBox* d = Dialog(300, 200, 0);
  d->SetTitle("Options", 2);
  ASSERT_NE(d->GetTitle(), nullptr);
  EXPECT_EQ(d->GetTitle()->GetX(), 7);
  EXPECT_EQ(d->GetTitle()->GetY(), 3);
  EXPECT_EQ(d->GetTitle()->GetPriority(), 3);
  EXPECT_EQ(d->GetTitle()->IsShown(), 1);
  EXPECT_EQ(d->GetTitle()->GetWidth(), 280);
  d->Center();
  EXPECT_EQ(d->GetTitle()->GetWidth(), 300);
  delete d;  // the title goes with it
}

TEST_F(PlaneTest, TheDragStripStartsAtItsEdges) {
  struct Case {
    int32_t x, y, drags;
  } cases[] = {{0, 0, 1}, {10, 20, 1}, {10, 21, 0}, {296, 5, 1}, {297, 5, 0}, {-1, 5, 0}};
  for (const Case& c : cases) {
    kivDialogBox* d = Dialog(300, 200, 0);
    d->Show();
    kivEvent e = MouseEvent(kivEvent::kMouseDown, c.x, c.y, d);
    d->HandleEvent(e);
    EXPECT_EQ(d->IsDragging(), c.drags) << c.x << "," << c.y;
    EXPECT_EQ(room->GetCapturePlane() == d, c.drags == 1);
    delete d;
    EXPECT_EQ(room->GetCapturePlane(), nullptr);
  }
}

TEST_F(PlaneTest, DraggingClampsToTheGameArea) {
  struct Case {
    const char* name;
    int32_t moveX, moveY;  // plane-local move after a press at (50, 10)
    int32_t left, top;
  } cases[] = {
      {"plain move", 80, 30, 130, 120},       {"past the right edge", 600, 10, 339, 100},
      {"above the top", 50, -200, 100, 0},    {"left of the screen", -500, 10, 0, 100},
      {"past the bottom", 50, 400, 100, 279},
  };
  for (const Case& c : cases) {
    kivDialogBox* d = Dialog(300, 200, 0);
    d->MoveTo(100, 100);
    d->Show();
    kivEvent down = MouseEvent(kivEvent::kMouseDown, 50, 10, d);
    d->HandleEvent(down);
    kivEvent move = MouseEvent(kivEvent::kMouseMove, c.moveX, c.moveY, d);
    d->HandleEvent(move);
    EXPECT_EQ(d->left, c.left) << c.name;
    EXPECT_EQ(d->top, c.top) << c.name;
    EXPECT_EQ(d->GetWidth(), 300) << c.name;
    kivEvent up = MouseEvent(kivEvent::kMouseUp, 0, 0, d);
    d->HandleEvent(up);
    EXPECT_EQ(d->IsDragging(), 0);
    EXPECT_EQ(room->GetCapturePlane(), nullptr);
    delete d;
  }
}

TEST_F(PlaneTest, AStripOfMinusOneNeverDrags) {
  kivPlane* p = Plane0();
  kivEvent e = MouseEvent(kivEvent::kMouseDown, 5, 0, p);
  p->HandleEvent(e);
  EXPECT_EQ(p->IsDragging(), 0);
}

// The modal stack: A shown, then B; steps hide or delete in any order and
// the room's modal plane is checked after each.
TEST_F(PlaneTest, ModalStackingSurvivesOutOfOrderHidesAndDeletes) {
  enum Op { kShowA, kShowB, kShowC, kHideA, kHideB, kHideC, kDeleteA, kDeleteB, kDisposeB };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<char> modalAfter;  // '-' none, else the plane's name
  } cases[] = {
      {"hide B then A", {kShowA, kShowB, kHideB, kHideA}, {'A', 'B', 'A', '-'}},
      {"hide A under B, then B", {kShowA, kShowB, kHideA, kHideB}, {'A', 'B', 'B', '-'}},
      {"delete A under B, then hide B", {kShowA, kShowB, kDeleteA, kHideB}, {'A', 'B', 'B', '-'}},
      {"middle of three leaves",
       {kShowA, kShowB, kShowC, kHideB, kHideC},
       {'A', 'B', 'C', 'C', 'A'}},
      {"delete the top", {kShowA, kShowB, kDeleteB}, {'A', 'B', 'A'}},
      {"dispose the top", {kShowA, kShowB, kDisposeB, kHideA}, {'A', 'B', 'A', '-'}},
      {"show A again after hiding it",
       {kShowA, kShowB, kHideA, kShowA, kHideB, kHideA},
       {'A', 'B', 'B', 'A', 'A', '-'}},
  };
  for (const Case& c : cases) {
    kivPlane* a = new kivPlane(1);
    kivPlane* b = new kivPlane(1);
    kivPlane* cc = new kivPlane(1);
    auto name = [&](kivPlane* p) {
      return p == nullptr ? '-' : p == a ? 'A' : p == b ? 'B' : p == cc ? 'C' : '?';
    };
    for (size_t i = 0; i < c.ops.size(); ++i) {
      switch (c.ops[i]) {
        case kShowA:
          a->Show();
          break;
        case kShowB:
          b->Show();
          break;
        case kShowC:
          cc->Show();
          break;
        case kHideA:
          a->Hide();
          break;
        case kHideB:
          b->Hide();
          break;
        case kHideC:
          cc->Hide();
          break;
        case kDeleteA:
          delete a;
          a = nullptr;
          break;
        case kDeleteB:
          delete b;
          b = nullptr;
          break;
        case kDisposeB:
          b->Dispose();
          break;
      }
      EXPECT_EQ(name(room->GetModalPlane()), c.modalAfter[i]) << c.name << " step " << i;
      if (kivPlane* m = room->GetModalPlane()) {
        EXPECT_TRUE(m->IsShown()) << c.name;
      }
    }
    delete a;
    delete b;
    delete cc;
    EXPECT_EQ(room->GetModalPlane(), nullptr) << c.name;
  }
}

// Long seeded runs of shows, hides, disposals and deletions of four modal
// planes against a plain model: the planes that are up, in the order they
// came up. The room's modal plane is always the newest of them (never a
// hidden or disposed one), and a disposed plane never comes back.
TEST_F(PlaneTest, TheModalPlaneIsAlwaysTheNewestPlaneStillUp) {
  constexpr int32_t kPlanes = 4;
  std::mt19937 random(30);
  for (int32_t run = 0; run < 20; ++run) {
    std::array<kivPlane*, kPlanes> planes{};
    std::array<bool, kPlanes> disposed{};
    std::vector<int32_t> up;  // the model, oldest first
    for (int32_t step = 0; step < 400; ++step) {
      const auto i = static_cast<size_t>(random() % kPlanes);
      const uint32_t op = random() % 8;
      auto drop = [&] { up.erase(std::remove(up.begin(), up.end(), i), up.end()); };
      if (planes[i] == nullptr) {
        planes[i] = new kivPlane(1);
        disposed[i] = false;
      }
      if (op < 3) {
        planes[i]->Show();
        if (!disposed[i] && std::find(up.begin(), up.end(), i) == up.end())
          up.push_back(static_cast<int32_t>(i));
      } else if (op < 6) {
        planes[i]->Hide();
        drop();
      } else if (op == 6) {
        planes[i]->Dispose();
        disposed[i] = true;
        drop();
      } else {
        delete planes[i];
        planes[i] = nullptr;
        drop();
      }
      kivPlane* expected = up.empty() ? nullptr : planes[static_cast<size_t>(up.back())];
      ASSERT_EQ(room->GetModalPlane(), expected) << "run " << run << " step " << step;
      if (expected != nullptr) {
        EXPECT_TRUE(expected->IsShown());
        EXPECT_FALSE(expected->IsDisposed());
      }
    }
    for (kivPlane*& p : planes) delete std::exchange(p, nullptr);
    EXPECT_EQ(room->GetModalPlane(), nullptr);
  }
}

TEST_F(PlaneTest, PictureWithAnOffsetPlacesThePlane) {
  CelSpec cel;
  cel.width = 200;
  cel.height = 150;
  cel.offsetX = 100;
  cel.offsetY = 50;
  AddSprite(kOffsetPicture, kivtest::MakeSprite({{cel}}));
  CelSpec plain;
  plain.width = 120;
  plain.height = 80;
  AddSprite(kPlainPicture, kivtest::MakeSprite({{plain}}));

  kivPlane* p = new kivPlane(0);
  p->MoveTo(7, 9);
  p->SetPicture(kOffsetPicture);
  EXPECT_EQ(p->left, 100);
  EXPECT_EQ(p->top, 50);
  EXPECT_EQ(p->right, 300);
  EXPECT_EQ(p->bottom, 200);
  ASSERT_NE(p->GetBackground(), nullptr);
  EXPECT_EQ(p->GetBackground()->GetDrawnRect().left, 0);
  EXPECT_EQ(p->GetBackground()->GetDrawnRect().top, 0);
  EXPECT_EQ(p->Features().Contains(p->GetBackground()), 0);

  p->MoveTo(20, 30);
  p->SetPicture(kPlainPicture);  // keeps the position, takes the size
  EXPECT_EQ(p->left, 20);
  EXPECT_EQ(p->top, 30);
  EXPECT_EQ(p->GetWidth(), 120);
  EXPECT_EQ(p->GetHeight(), 80);
  EXPECT_EQ(p->GetBackground()->GetDrawnRect().left, 0);

  p->SetPicture(7199);  // missing: the size stays
  EXPECT_EQ(p->GetWidth(), 120);
}

TEST_F(PlaneTest, DrawFillsPictureAndFeaturesClippedToThePlane) {
  CelSpec plain;
  plain.width = 120;
  plain.height = 80;
  plain.index = kivtest::kBlue;
  AddSprite(kPlainPicture, kivtest::MakeSprite({{plain}}));
  AddSprite(kOffsetPicture, kivtest::MakeStrip(40, 40, {kivtest::kYellow}));

  kivPlane* p = new kivPlane(0);
  p->MoveTo(100, 100);
  p->SetPicture(kPlainPicture);
  auto* v = new kivView();
  v->SetPlane(p);
  v->SetView(kOffsetPicture);
  v->Init();
  v->SetPosition(100, 60);  // sticks out of the plane's right and bottom
  v->Show();
  p->Show();
  ClearBuffer();
  p->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(105, 105), kivtest::PaletteColor(kivtest::kBlue));
  EXPECT_EQ(PixelAt(205, 165), kivtest::PaletteColor(kivtest::kYellow));
  EXPECT_EQ(PixelAt(225, 165), 0u);  // right of the plane
  EXPECT_EQ(PixelAt(205, 185), 0u);  // below the plane

  // A fill under a smaller picture, only inside the dirty rectangle.
  p->SetFillColor(0xFFF80000u);
  p->right = p->left + 200;
  ClearBuffer();
  p->Draw({150, 0, 640, 480});
  EXPECT_EQ(PixelAt(249, 110), 0u);         // left of the dirty rectangle
  EXPECT_EQ(PixelAt(251, 110), 0xF80000u);  // the fill
  p->Hide();
  ClearBuffer();
  p->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(105, 105), 0u);
}

// Paints its plane green and counts how often it is drawn.
class CountingPaint : public kivFeature {
 public:
  void Draw(const plat::Rect& dirty) override {
    ++draws;
    plane->FillRect(dirty.left, dirty.top, dirty.right - 1, dirty.bottom - 1, 0xFF00F800u,
                    kPixelBlend);
  }
  int draws = 0;
};

// A repaint skips the planes wholly under one whose fill or picture hides
// the dirty rectangle, and the picture is the one every plane drawn from
// the bottom gives.
TEST_F(PlaneTest, PlanesUnderOneThatHidesTheDirtyRectangleAreNotDrawn) {
  constexpr int32_t kHoledPicture = 7103;
  AddFramedSprite(kHoledPicture, 200, 150, kivtest::kBlue, 10);
  struct Case {
    const char* name;
    uint32_t fill;     // 0: none
    bool picture;      // the 200 x 150 picture as background
    uint8_t opacity;   // the picture's
    bool shown;        // the top plane
    plat::Rect dirty;  // on the screen; the top plane lies at (100, 100)
    bool drawnBelow;
  };
  const Case cases[] = {
      {"opaque fill", 0xFFF80000u, false, 255, true, {150, 150, 200, 200}, false},
      {"opaque fill, the whole plane", 0xFFF80000u, false, 255, true, {100, 100, 300, 250}, false},
      {"translucent fill", 0x80F80000u, false, 255, true, {150, 150, 200, 200}, true},
      {"rectangle sticks out", 0xFFF80000u, false, 255, true, {50, 150, 200, 200}, true},
      {"hidden plane", 0xFFF80000u, false, 255, false, {150, 150, 200, 200}, true},
      {"solid picture", 0, true, 255, true, {150, 150, 200, 200}, false},
      {"into its transparent margin", 0, true, 255, true, {105, 150, 200, 200}, true},
      {"picture at opacity 200", 0, true, 200, true, {150, 150, 200, 200}, true},
      {"solid picture on a faint fill", 0x80F80000u, true, 255, true, {150, 150, 200, 200}, false},
  };
  auto* below = new CountingPaint();
  below->SetPlane(Plane0());
  below->Init();
  below->SetPosition(0, 0);
  below->SetSize(640, 480);
  below->Show();
  Plane0()->Show();
  for (const Case& c : cases) {
    auto* top = new kivPlane(0);
    top->MoveTo(100, 100);
    top->right = top->left + 200;
    top->bottom = top->top + 150;
    if (c.fill) top->SetFillColor(c.fill);
    if (c.picture) {
      top->SetPicture(kHoledPicture);
      top->GetBackground()->SetOpacity(c.opacity);
    }
    if (c.shown) top->Show();
    // The picture every plane drawn from the bottom gives.
    ClearBuffer();
    for (int32_t i = 0; i < room->PlaneCount(); ++i) {
      kivPlane* p = room->GetPlane(i);
      p->Draw(RectOffset(c.dirty, -p->left, -p->top));
    }
    const std::vector<uint32_t> expected = PixelsIn(c.dirty);
    ClearBuffer();
    below->draws = 0;
    app->window->ClearDirtyRects();
    app->window->AddDirtyRect(c.dirty);
    Repaint();
    EXPECT_EQ(below->draws, c.drawnBelow ? 1 : 0) << c.name;
    EXPECT_EQ(PixelsIn(c.dirty), expected) << c.name;
    delete top;
  }
}

// Within a plane too: the fill, the picture and the features below a view
// whose solid cel hides the dirty rectangle are not drawn, and the
// picture is the one the whole plane drawn gives.
TEST_F(PlaneTest, FeaturesUnderAViewThatHidesTheDirtyRectangleAreNotDrawn) {
  constexpr int32_t kCard = 7104;
  AddFramedSprite(kCard, 40, 60, kivtest::kWhite, 5);  // placed at (50, 50) of the plane
  struct Case {
    const char* name;
    plat::Rect dirty;  // in plane coordinates
    uint8_t opacity;
    bool drawnBelow;
  };
  const Case cases[] = {
      {"inside the solid part", {60, 60, 80, 100}, 255, false},
      {"into the margin", {52, 60, 80, 100}, 255, true},
      {"beside the card", {100, 60, 120, 100}, 255, true},
      {"the card at opacity 200", {60, 60, 80, 100}, 200, true},
  };
  for (const Case& c : cases) {
    auto* p = new kivPlane(0);
    p->MoveTo(100, 100);
    p->right = p->left + 200;
    p->bottom = p->top + 150;
    p->SetFillColor(0xFF0000F8u);
    auto* below = new CountingPaint();  // first added: drawn first, under the card
    below->SetPlane(p);
    below->Init();
    below->SetPosition(0, 0);
    below->SetSize(200, 150);
    below->Show();
    auto* v = new kivView();
    v->SetPlane(p);
    v->SetView(kCard);
    v->Init();
    v->SetPriority(10);
    v->SetPosition(50, 50);
    v->SetOpacity(c.opacity);
    v->Show();
    p->Show();
    const plat::Rect onScreen = RectOffset(c.dirty, p->left, p->top);
    ClearBuffer();
    below->draws = 0;
    p->Draw(c.dirty);
    EXPECT_EQ(below->draws, c.drawnBelow ? 1 : 0) << c.name;
    const std::vector<uint32_t> got = PixelsIn(onScreen);
    // Everything drawn: the fill, the painter, the card.
    ClearBuffer();
    p->FillBackground(c.dirty.left, c.dirty.top, c.dirty.right, c.dirty.bottom);
    below->Draw(c.dirty);
    v->Draw(c.dirty);
    EXPECT_EQ(got, PixelsIn(onScreen)) << c.name;
    delete p;
  }
}

TEST_F(PlaneTest, TheFocusFeatureIsOfferedEachEventTwice) {
  kivPlane* p = new kivPlane(0);
  p->Show();
  auto* focus = new Recorder();
  focus->SetPlane(p);
  focus->Init();
  auto* other = new Recorder();
  other->SetPlane(p);
  other->Init();
  p->SetFocus(focus);
  EXPECT_EQ(room->GetCapturePlane(), p);
  kivEvent e = MouseEvent(kivEvent::kMouseMove, 3, 4, p);
  p->HandleEvent(e);
  EXPECT_EQ(focus->calls, 2);
  EXPECT_EQ(other->calls, 1);
  EXPECT_EQ(p->GetMouseX(), 3);
  EXPECT_EQ(p->GetMouseY(), 4);
  delete focus;  // the plane forgets it and the capture
  EXPECT_EQ(p->GetFocus(), nullptr);
  EXPECT_EQ(room->GetCapturePlane(), nullptr);
}

TEST_F(PlaneTest, AHiddenPlaneRecordsMovesButOffersNothing) {
  kivPlane* p = new kivPlane(0);
  auto* r = new Recorder();
  r->SetPlane(p);
  r->Init();
  kivEvent e = MouseEvent(kivEvent::kMouseMove, 8, 9, p);
  p->HandleEvent(e);
  EXPECT_EQ(r->calls, 0);
  EXPECT_EQ(p->GetMouseX(), 8);
}

TEST_F(PlaneTest, APlaneDeletedByItsOwnFeatureStopsItsEventLoop) {
  kivPlane* p = new kivPlane(0);
  p->Show();
  for (int i = 0; i < 3; ++i) {
    auto* f = i == 1 ? static_cast<kivFeature*>(new SelfDestruct()) : new Recorder();
    f->SetPlane(p);
    f->Init();
  }
  kivEvent e = MouseEvent(kivEvent::kMouseDown, 5, 5, p);
  p->HandleEvent(e);  // under AddressSanitizer: no use of the deleted plane
  EXPECT_EQ(room->PlaneCount(), 1);
}

}  // namespace
