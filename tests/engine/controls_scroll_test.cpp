// Scroll bars and sliders: thumb placement and the position a dragged
// thumb stands for, paging on the track, arrows, and the slider's value.
#include <gtest/gtest.h>

#include "engine/controls/kivScrollBox.h"
#include "engine/controls/kivScrollButton.h"
#include "engine/controls/kivScroller.h"
#include "engine/controls/kivSlider.h"
#include "engine/kiv/kivEvent.h"
#include "tests/engine/controls_test_world.h"

namespace {

// A bar whose total and page size the test sets.
class TestBar : public kivScrollBox {
 public:
  explicit TestBar(int32_t horizontal = 0) : kivScrollBox(horizontal) {}
  int32_t GetTotal() override { return total; }
  int32_t GetPageSize() override { return page; }
  // With 20 entries and 9 to a page, the last position that still fills a page is 20 - 9 = 11, the
  // number the thumb tests use.
  int32_t total = 20;
  int32_t page = 9;
};

// Builds upright bars at (300, 50) and drives them either by handing an event straight to
// HandleEvent or by queued input that goes through the window and the frame loop.
class ScrollTest : public ctltest::World {
 protected:
  // The bar comes back shown but inactive; a test that needs the thumb calls Activate itself.
  TestBar* MakeBar(int32_t height) {
    auto* bar = new TestBar();
    bar->SetPlane(Plane0());
    bar->Init();
    bar->SetPriority(4);
    bar->SetPosition(300, 50);
    bar->SetSize(16, height);
    bar->Show();
    return bar;
  }
  // Fills in an event by hand with plane coordinates, bypassing the window, the clock and the
  // dispatch to other controls.
  kivEvent Mouse(int32_t type, int32_t x, int32_t y, uint32_t mods = kivEvent::kLeftButton) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = mods;
    e.plane = Plane0();
    return e;
  }
};

TEST_F(ScrollTest, NewBarIsInactive) {
  TestBar* bar = MakeBar(150);
  EXPECT_FALSE(bar->IsActive());
  EXPECT_EQ(bar->GetFillColor(), GammaCorrectedRgb(kDialogLightGrey));
  EXPECT_FALSE(bar->GetThumb()->IsShown());
  EXPECT_FALSE(bar->GetBackButton()->IsEnabled());
  EXPECT_FALSE(bar->GetForwardButton()->IsEnabled());
  bar->Activate();
  EXPECT_TRUE(bar->GetThumb()->IsShown());
  EXPECT_EQ(bar->GetFillColor(), GammaCorrectedRgb(kDialogShadowGrey));
}

TEST_F(ScrollTest, ArrowsAndThumbAreLaidOutAlongTheBar) {
  TestBar* bar = MakeBar(150);
  EXPECT_EQ(bar->GetBackButton()->GetY(), 50);
  EXPECT_EQ(bar->GetForwardButton()->GetY(), 50 + 150 - 16 + 1);
  EXPECT_EQ(bar->GetMinPos(), 66);
  // The thumb's travel runs from below the back arrow, 50 + 16 = 66, to the forward arrow at 185
  // less the thumb's 24: 185 - 24 - 66 = 95.
  EXPECT_EQ(bar->GetTravel(), (50 + 150 - 16 + 1) - 24 - 66);
}

TEST_F(ScrollTest, ThumbStandsForThePositionBothWays) {
  TestBar* bar = MakeBar(150);
  bar->Activate();
  // axis is the offset from GetMinPos; -1 stands for the far end. Position 5 lies at 5 * 95 / 11 =
  // 43, and position 15, beyond the last full page, stays at the end like 11.
  struct Case {
    int32_t position, axis;
  } cases[] = {{0, 0}, {11, -1}, {15, -1}, {5, 5 * 95 / 11}};
  // The table is worked out for a travel of 95, so the test stops here if the layout gives
  // another.
  ASSERT_EQ(bar->GetTravel(), 95);
  for (const Case& c : cases) {
    bar->PlaceThumb(c.position);
    int32_t expected = c.axis < 0 ? bar->GetMaxPos() : bar->GetMinPos() + c.axis;
    EXPECT_EQ(bar->ThumbAxis(), expected) << c.position;
  }
  // A thumb dragged to a coordinate: the nearest position, halves up.
  for (int32_t position = 0; position <= 11; ++position) {
    // Placing rounds down, so reading back must round to the nearest: position 5 is placed at 43,
    // and 43 * 11 / 95 is 4.98, which plain truncation would turn into 4.
    bar->PlaceThumb(position);
    bar->ThumbMoved();
    EXPECT_EQ(bar->GetPosition(), position);
  }
}

TEST_F(ScrollTest, TrackClickPagesByThePageLessOne) {
  TestBar* bar = MakeBar(150);
  bar->Activate();
  kivEvent below = Mouse(kivEvent::kMouseDown, 305, 190);
  bar->HandleEvent(below);
  EXPECT_EQ(bar->GetPosition(), 8);
  EXPECT_EQ(below.claimed, 1);
  // A page of 1 less one would be no step at all; the click must still move by one, from 8 to 9.
  bar->page = 1;
  kivEvent again = Mouse(kivEvent::kMouseDown, 305, 195);
  bar->HandleEvent(again);
  EXPECT_EQ(bar->GetPosition(), 9);
}

TEST_F(ScrollTest, ScrollStopsAtTheEnds) {
  TestBar* bar = MakeBar(150);
  bar->ScrollTo(18);
  // 18 + 5 is cut to 19, the last entry. Scrolling may go past 11, although the thumb is already
  // at its end there.
  bar->Scroll(kivScrollBox::kForward, 5);
  EXPECT_EQ(bar->GetPosition(), 19);
  bar->Scroll(kivScrollBox::kBack, 50);
  EXPECT_EQ(bar->GetPosition(), 0);
}

TEST_F(ScrollTest, ArrowClickScrollsByOne) {
  TestBar* bar = MakeBar(150);
  bar->Activate();
  // The forward arrow starts at y = 185, so 192 lies on it. The button is held for 20 ms and must
  // count as one step.
  QueueClick(1000, 305, 50 + 150 - 8);
  RunUntil(1200);
  EXPECT_EQ(bar->GetPosition(), 1);
}

TEST_F(ScrollTest, DraggedThumbScrolls) {
  TestBar* bar = MakeBar(150);
  bar->Activate();
  int32_t y = bar->ThumbAxis() + 5;
  QueueMove(1000, 305, y);
  QueueDown(1020, 305, y);
  // The thumb is gripped 5 pixels below its top, and the pointer moves by the whole travel, so the
  // grip's offset cancels out and the thumb lands exactly at its end.
  QueueMove(1040, 305, y + bar->GetTravel());
  QueueUp(1060, 305, y + bar->GetTravel());
  RunUntil(1200);
  EXPECT_EQ(bar->ThumbAxis(), bar->GetMaxPos());
  EXPECT_EQ(bar->GetPosition(), 11);
  EXPECT_FALSE(bar->GetThumb()->IsDragging());
}

TEST_F(ScrollTest, TrackWithoutTravelDoesNotDivideByZero) {
  // Arrows of 16 and a thumb of 24 leave no travel on a bar 55 high or less.
  TestBar* flat = MakeBar(41);
  flat->Activate();
  // The plain sum is negative here: the forward arrow is at 50 + 41 - 16 + 1 = 76, and 76 - 24 -
  // 66 = -14. The travel is held at 0, and the calls below must cope with that.
  EXPECT_EQ(flat->GetTravel(), 0);
  flat->ThumbMoved();
  EXPECT_EQ(flat->GetPosition(), 0);
  flat->PlaceThumb(3);
  EXPECT_EQ(flat->ThumbAxis(), flat->GetMinPos());
}

class RecordingSlider : public kivSlider {
 public:
  RecordingSlider() : kivSlider(1, 7) {}
  // Keeps the offset of each slide call, so the test can tell movement during the drag from the
  // value set at its end.
  void DoSlide(int32_t offset, int32_t) override { slides.push_back(offset); }
  std::vector<int32_t> slides;
};

TEST_F(ScrollTest, SliderValueIsSetOnRelease) {
  auto* slider = new RecordingSlider();
  slider->SetPlane(Plane0());
  slider->SetView(25013);
  slider->SetPosition(10, 200);
  slider->Init();
  slider->SetRange(10, 110);
  slider->SetTrack(25012, 0, 198, 3);
  slider->Show();
  QueueMove(1000, 15, 205);
  QueueDown(1020, 15, 205);
  QueueMove(1040, 60, 205);
  // Stops in the middle of the drag, with the button still down: DoSlide has been called, but the
  // value has not changed.
  RunUntil(1060);
  EXPECT_EQ(slider->GetValue(), 0);  // not before the release
  EXPECT_FALSE(slider->slides.empty());
  // Far beyond the range; the slider stops at its right limit of 110, which stands for the value
  // 100.
  QueueMove(1080, 400, 205);
  QueueUp(1100, 400, 205);
  RunUntil(1200);
  EXPECT_EQ(slider->GetX(), 110);
  EXPECT_EQ(slider->GetValue(), 100);
  // SetValue keeps to the same limits as dragging: -5 becomes 0 and 500 becomes 100.
  slider->SetValue(-5);
  EXPECT_EQ(slider->GetValue(), 0);
  slider->SetValue(500);
  EXPECT_EQ(slider->GetValue(), 100);
  slider->SetValue(40);
  slider->Show();
  EXPECT_EQ(slider->GetX(), 50);
}

}  // namespace
