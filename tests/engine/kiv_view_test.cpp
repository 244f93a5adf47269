// Views: sprite loading, clamping of loop and cel, placement by the cel's
// offsets, drawing into dirty rectangles, pixel hit tests and margins.
#include <gtest/gtest.h>

#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "tests/engine/kiv_test_world.h"

namespace {

using kivtest::CelSpec;
using kivtest::kBlue;
using kivtest::kGreen;
using kivtest::kRed;
using kivtest::kWhite;
using kivtest::kYellow;

// Each number becomes a loose file name, such as resource/7001.TEX. No file is written for
// kMissing, so loading it fails.
constexpr int32_t kFiveCels = 7001;
constexpr int32_t kTwoLoops = 7002;
constexpr int32_t kOffsetCel = 7003;
constexpr int32_t kHollow = 7004;
constexpr int32_t kMissing = 7099;

class ViewTest : public kivtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // Each cel has its own colour, so one pixel tells which cel was drawn: cel 0 red, 1 green, 2
    // blue, 3 white, 4 yellow.
    AddSprite(kFiveCels, kivtest::MakeStrip(10, 10, {kRed, kGreen, kBlue, kWhite, kYellow}));
    CelSpec wide;
    wide.width = 30;
    wide.height = 4;
    CelSpec small;
    small.width = 6;
    small.height = 6;
    // The loops differ in cel count (2 and 4) and in width (6 and 30), so a test can tell which
    // loop a view is using.
    AddSprite(kTwoLoops, kivtest::MakeSprite({{small, small}, {wide, wide, wide, wide}}));
    CelSpec offset;
    offset.width = 20;
    offset.height = 10;
    offset.offsetX = -5;
    offset.offsetY = 3;
    offset.index = kGreen;
    AddSprite(kOffsetCel, kivtest::MakeSprite({{offset}}));
    CelSpec hollow;
    hollow.width = 10;
    hollow.height = 8;
    // The margins leave a 5 by 5 opaque block in the 10 by 8 cel: columns 2 to 6 and rows 1 to 5.
    hollow.clearLeft = 2;
    hollow.clearTop = 1;
    hollow.clearRight = 3;
    hollow.clearBottom = 2;
    AddSprite(kHollow, kivtest::MakeSprite({{hollow}}));
  }
  // Returns a shown view that is already on a plane, so later SetCel and SetLoop calls clamp at
  // once. Tests that need the state before Init build their view by hand.
  kivView* MakeView(int32_t number, int32_t x = 0, int32_t y = 0) {
    auto* v = new kivView();
    v->SetView(number);
    v->Init();
    v->SetPosition(x, y);
    v->Show();
    return v;
  }
};

TEST_F(ViewTest, SetCelBeyondTheLastCelClampsOnAPlane) {
  kivView* v = MakeView(kFiveCels);
  EXPECT_EQ(v->GetLastCel(), 4);
  v->SetCel(99);
  EXPECT_EQ(v->GetCel(), 4);
  v->SetCel(-3);
  EXPECT_EQ(v->GetCel(), 0);
}

TEST_F(ViewTest, OffAPlaneTheCelIsStoredAndClampedAtInit) {
  auto* v = new kivView();
  v->SetView(kFiveCels);
  // Without a plane the value is kept as given. Init then limits 99 to 4, the last of the five
  // cels.
  v->SetCel(99);
  EXPECT_EQ(v->GetCel(), 99);
  v->Init();
  EXPECT_EQ(v->GetCel(), 4);
}

TEST_F(ViewTest, LoopChosenBeforeInitReachesEveryCelOfThatLoop) {
  auto* v = new kivView();
  v->SetView(kTwoLoops);
  // Cel 3 exists only in loop 1. Had Init clamped against loop 0, whose last cel is 1, the cel
  // would come out as 1.
  v->SetLoop(1);
  v->SetCel(3);
  v->Init();
  EXPECT_EQ(v->GetLoop(), 1);
  EXPECT_EQ(v->GetLastCel(), 3);
  EXPECT_EQ(v->GetCel(), 3);
  EXPECT_EQ(v->GetWidth(), 30);
  v->SetLoop(0);
  EXPECT_EQ(v->GetLastCel(), 1);
  v->SetLoop(7);  // clamped on a plane
  EXPECT_EQ(v->GetLoop(), 1);
}

TEST_F(ViewTest, CelOffsetsPlaceTheRectangleFromTheOrigin) {
  kivView* v = MakeView(kOffsetCel, 100, 50);
  EXPECT_EQ(v->GetX(), 100);
  EXPECT_EQ(v->GetY(), 50);
  EXPECT_EQ(v->GetCelOffsetX(), -5);
  EXPECT_EQ(v->GetCelOffsetY(), 3);
  // The offsets are added to the position: 100 - 5 = 95 and 50 + 3 = 53. The cel's 20 by 10 size
  // then gives 115 and 63. GetX and GetY still report the origin.
  plat::Rect r = v->GetDrawnRect();
  EXPECT_EQ(r.left, 95);
  EXPECT_EQ(r.top, 53);
  EXPECT_EQ(r.right, 115);
  EXPECT_EQ(r.bottom, 63);
  EXPECT_EQ(v->GetRect().left, r.left);
}

TEST_F(ViewTest, ViewZeroDrawsNothingAndHitsByItsRectangle) {
  auto* v = new kivView();
  v->Init();
  v->SetSize(10, 10);
  v->SetPosition(20, 20);
  v->Show();
  EXPECT_EQ(v->GetSprite(), nullptr);
  // The point is the far corner, 20 + 10 on both axes, so the edges count as inside.
  EXPECT_EQ(v->HitTest(30, 30), 1);
  ClearBuffer();
  v->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(25, 25), 0u);
}

TEST_F(ViewTest, MissingSpriteShowsNothing) {
  kivView* v = MakeView(kMissing, 10, 10);
  EXPECT_EQ(v->GetSprite(), nullptr);
  // There is no sprite to clamp against; choosing a cel and drawing must both still work and leave
  // the buffer black.
  v->SetCel(3);
  ClearBuffer();
  v->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(10, 10), 0u);
}

TEST_F(ViewTest, DrawsTheCurrentCelClippedToTheDirtyRectangle) {
  kivView* v = MakeView(kFiveCels, 100, 100);
  v->SetCel(2);  // blue
  ClearBuffer();
  // The cel covers x 100 to 109 and the dirty rectangle starts at 104. Pixel 103 is thus clipped
  // away, 104 is the first one drawn and 110 lies past the cel.
  v->Draw({104, 0, 640, 480});
  EXPECT_EQ(PixelAt(103, 105), 0u);
  EXPECT_EQ(PixelAt(104, 105), kivtest::PaletteColor(kBlue));
  EXPECT_EQ(PixelAt(109, 109), kivtest::PaletteColor(kBlue));
  EXPECT_EQ(PixelAt(110, 105), 0u);
  // Hidden views draw nothing.
  v->Hide();
  ClearBuffer();
  v->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(105, 105), 0u);
}

TEST_F(ViewTest, ChangesRepaintThroughTheDirtyList) {
  kivView* v = MakeView(kFiveCels, 200, 200);
  // The first repaint brings the view to the screen and uses up the rectangles queued by its
  // creation, so the dirty count after SetCel comes from the cel change.
  Repaint();
  EXPECT_EQ(PixelAt(205, 205), kivtest::PaletteColor(kRed));
  v->SetCel(1);
  EXPECT_GT(app->window->DirtyCount(), 0);
  Repaint();
  EXPECT_EQ(PixelAt(205, 205), kivtest::PaletteColor(kGreen));
  // Moving repaints the old place with what lies below (nothing here).
  Plane0()->SetFillColor(0xFF000000u);
  // Both places must be repainted. The buffer is not cleared by hand here, so 205 turns black only
  // if plane 0's fill is drawn over the old place.
  v->SetPosition(300, 200);
  Repaint();
  EXPECT_EQ(PixelAt(205, 205), 0u);
  EXPECT_EQ(PixelAt(305, 205), kivtest::PaletteColor(kGreen));
}

TEST_F(ViewTest, HalfOpacityBlendsWithWhatLiesBelow) {
  kivView* v = MakeView(kFiveCels, 0, 0);
  v->SetCel(3);  // white
  v->SetOpacity(128);
  ClearBuffer();
  v->Draw({0, 0, 640, 480});
  EXPECT_EQ(PixelAt(5, 5), 0x808080u);  // 16 of 31 per channel
  // The draw opacity is static, shared by all sprites. If Draw did not put it back to 255,
  // whatever is drawn next would be blended too.
  EXPECT_EQ(TSprite::GetDrawOpacity(), 255);
}

// A new opacity repaints the view only when the picture can change: solid
// pixels blend at 32 weights, so opacities of one weight draw alike; a
// sprite with translucent pixels repaints at every change.
TEST_F(ViewTest, AnOpacityThatDrawsAlikeRepaintsNothing) {
  constexpr int32_t kSoft = 7005;
  CelSpec soft;
  soft.index = kWhite;
  soft.alpha = 200;
  AddSprite(kSoft, kivtest::MakeSprite({{soft}}));
  struct Case {
    const char* name;
    int32_t sprite;
    uint8_t from, to;
    bool repaints;
  };
  // A weight spans eight opacities: 100 and 103 both give 12, while 104 gives 13. At 254 the
  // pixels are still blended, at 255 they are copied. The soft sprite changes even between 100 and
  // 103.
  const Case cases[] = {
      {"one weight", kFiveCels, 100, 103, false},
      {"the next weight", kFiveCels, 103, 104, true},
      {"unblended", kFiveCels, 254, 255, true},
      {"translucent pixels", kSoft, 100, 103, true},
  };
  int32_t x = 0;
  for (const Case& c : cases) {
    kivView* v = MakeView(c.sprite, x, 0);
    if (c.sprite == kFiveCels) v->SetCel(3);  // white
    v->SetOpacity(c.from);
    ClearBuffer();
    v->Draw({0, 0, 640, 480});
    const uint32_t before = PixelAt(x + 5, 5);
    // Drops the rectangles queued by making the view and setting its first opacity, so the count
    // below reflects the second change alone.
    app->window->ClearDirtyRects();
    v->SetOpacity(c.to);
    EXPECT_EQ(app->window->DirtyCount() > 0, c.repaints) << c.name;
    // A blended pixel depends on what lies beneath it, so both pictures are drawn on the same
    // black ground before they are compared.
    ClearBuffer();
    v->Draw({0, 0, 640, 480});
    if (c.repaints)
      EXPECT_NE(PixelAt(x + 5, 5), before) << c.name;
    else
      EXPECT_EQ(PixelAt(x + 5, 5), before) << c.name << ": the same picture";
    // Views from earlier rounds stay on the plane. A step of 20 keeps the 10 pixel wide cels
    // apart.
    x += 20;
  }
}

TEST_F(ViewTest, PixelHitTestNeedsAnOpaquePixel) {
  kivView* v = MakeView(kHollow, 50, 50);
  EXPECT_EQ(v->HitTest(50, 50), 1);  // rectangle only
  v->SetPixelHitTest(1);
  // At 50,50 the opaque block spans x 52 to 56 and y 51 to 55, so its two end corners hit. One
  // step further, 57 and 56 are margin. (60,58) is on the rectangle's edge, where the cel has no
  // pixel.
  struct Case {
    int32_t x, y, hit;
  } cases[] = {{50, 50, 0}, {52, 51, 1}, {56, 55, 1}, {57, 55, 0}, {54, 56, 0}, {60, 58, 0}};
  for (const Case& c : cases) EXPECT_EQ(v->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(ViewTest, TransparentMarginsAndOpaqueRect) {
  kivView* v = MakeView(kHollow, 0, 0);
  int32_t l = 0, t = 0, r = 0, b = 0;
  v->MeasureTransparentMargins(l, t, r, b);
  EXPECT_EQ(l, 2);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(b, 2);
  // Right and bottom lie one past the last opaque pixel: 10 - 3 = 7 and 8 - 2 = 6.
  plat::Rect o = v->GetOpaqueRect();
  EXPECT_EQ(o.left, 2);
  EXPECT_EQ(o.top, 1);
  EXPECT_EQ(o.right, 7);
  EXPECT_EQ(o.bottom, 6);
  // View 0 has no sprite to measure, so its opaque rectangle is empty.
  kivView* none = MakeView(0);
  EXPECT_TRUE(none->GetOpaqueRect().Empty());
}

TEST_F(ViewTest, TheSpriteIsReleasedWhenTheViewGoes) {
  kivView* v = MakeView(kFiveCels);
  TSprite* s = v->GetSprite();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(app->resourceManager->UseCount(s), 1);
  // Switching to another sprite gives up the old one at once, taking its use count from 1 to 0
  // while the view lives on.
  v->SetView(kOffsetCel);
  EXPECT_EQ(app->resourceManager->UseCount(s), 0);
  delete v;
}

}  // namespace
