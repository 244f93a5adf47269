// Rectangles, embossed boxes and group boxes: what they draw and how they
// lay out their parts.
#include <gtest/gtest.h>

#include "engine/controls/EmbossedRect.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivText.h"
#include "tests/engine/controls_test_world.h"

namespace {

// Puts rectangles, embossed boxes and group boxes on plane 0 and checks them in two ways: by the
// geometry their parts report, and by the pixels left in the back buffer. Pixels are current only
// after Repaint, so colours and sizes are set first and PixelAt is read last. The buffer keeps
// five bits per channel, which is why most test colours are multiples of 8 that come back
// unchanged.
class RectTest : public ctltest::World {
 protected:
  // SetUp writes this into the settings before the application starts. A gamma of 1.0 keeps the
  // colours as given, so pixels can be compared exactly.
  std::string ExtraSettings() const override { return "Gamma=1.0\r\n"; }
  kivRect* MakeRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* r = new kivRect();
    r->SetPlane(Plane0());
    r->SetSize(w, h);
    r->SetPosition(x, y);
    r->Init();
    r->Show();
    return r;
  }
};

TEST_F(RectTest, BlackTurnsTheFillOffButTheOutlineStays) {
  kivRect* r = MakeRect(0, 0, 10, 4);
  // A visible colour comes first, so that the 0 below is known to come from setting black and not
  // from the starting state.
  r->SetFillColor(200, 0, 0);
  EXPECT_EQ(r->IsFilled(), 1);
  r->SetFrameColor(0, 0, 0);
  r->SetFillColor(0, 0, 0);
  EXPECT_EQ(r->IsFilled(), 0);
  EXPECT_EQ(r->IsOutlined(), 1);
}

TEST_F(RectTest, OutlineLiesOnTheEdgeRowsAndColumnsOverTheFill) {
  kivRect* r = MakeRect(100, 100, 10, 4);
  r->SetFillColorRGB(0x0000F8);
  r->SetFrameColorRGB(0xF80000);
  Repaint();
  // Ten by four at (100, 100) covers columns 100 to 109 and rows 100 to 103, so row 103 is the
  // last one inside.
  for (int32_t x = 100; x < 110; ++x) {
    EXPECT_EQ(PixelAt(x, 100), 0xF80000u) << x;
    EXPECT_EQ(PixelAt(x, 103), 0xF80000u) << x;
  }
  EXPECT_EQ(PixelAt(100, 101), 0xF80000u);
  EXPECT_EQ(PixelAt(109, 102), 0xF80000u);
  EXPECT_EQ(PixelAt(101, 101), 0x0000F8u);
  EXPECT_EQ(PixelAt(108, 102), 0x0000F8u);
  // Column 110 and row 104 are the first ones outside and must stay untouched.
  EXPECT_EQ(PixelAt(110, 101), 0u);
  EXPECT_EQ(PixelAt(105, 104), 0u);
}

TEST_F(RectTest, ColoursKeepTheirByteOrder) {
  // Red, green and blue each land in their own channel.
  kivRect* red = MakeRect(0, 0, 4, 4);
  red->SetFillColor(248, 0, 0);
  kivRect* green = MakeRect(10, 0, 4, 4);
  green->SetFillColor(0, 248, 0);
  kivRect* blue = MakeRect(20, 0, 4, 4);
  blue->SetFillColor(0, 0, 248);
  Repaint();
  EXPECT_EQ(PixelAt(1, 1), 0xF80000u);
  EXPECT_EQ(PixelAt(11, 1), 0x00F800u);
  EXPECT_EQ(PixelAt(21, 1), 0x0000F8u);
}

TEST_F(RectTest, HalfOpacityBlendsWithWhatLiesBelow) {
  kivRect* below = MakeRect(0, 0, 20, 20);
  below->SetFillColorRGB(0xF8F8F8);
  kivRect* over = MakeRect(0, 0, 20, 20);
  over->SetPriority(5);
  // Nearly black, but not quite: plain black would turn the fill off and leave nothing to blend.
  over->SetFillColorRGB(0x000008);
  over->SetOpacity(128);
  Repaint();
  uint32_t p = PixelAt(5, 5);
  // The upper rectangle has no red, so what remains is about half of the 248 below, near 124
  // (0x7C). The bounds leave room for rounding and for the five-bit steps.
  uint32_t red = p >> 16;
  EXPECT_GE(red, 0x70u);
  EXPECT_LE(red, 0x88u);
}

TEST_F(RectTest, EmbossedBoxLaysOutItsThreeRectangles) {
  auto* box = new EmbossedRect();
  box->SetPlane(Plane0());
  box->SetSize(50, 30);
  box->SetPosition(100, 100);
  box->SetPriority(10);
  box->Init();
  box->Show();
  EXPECT_EQ(box->GetShadowRect()->GetRect().left, 100);
  // The light part starts one pixel further left and is one wider, 99 + 51 = 150, so it ends level
  // with the box on the right.
  EXPECT_EQ(box->GetHighlightRect()->GetRect().left, 99);
  EXPECT_EQ(box->GetHighlightRect()->GetWidth(), 51);
  // The face starts one row lower and is one row shorter, which leaves row 100 to the shadow.
  EXPECT_EQ(box->GetFaceRect()->GetRect().top, 101);
  EXPECT_EQ(box->GetFaceRect()->GetHeight(), 29);
  EXPECT_EQ(box->GetFaceRect()->GetPriority(), 13);
  Repaint();
  EXPECT_EQ(PixelAt(120, 100), 0xA0A0A0u);  // top row: shadow (161 to 5 bits)
  EXPECT_EQ(PixelAt(99, 110), 0xF8F8F8u);   // left column: light
  EXPECT_EQ(PixelAt(120, 130), 0xF8F8F8u);  // the row below: light
  EXPECT_EQ(PixelAt(120, 115), 0xD8D8D8u);  // face
  // Moving the box after Init must carry its parts along.
  box->SetPosition(200, 200);
  EXPECT_EQ(box->GetFaceRect()->GetRect().left, 200);
}

TEST_F(RectTest, GroupBoxTitleIsCutToTheBoxWidth) {
  auto* box = new kivGroupBox();
  box->SetPlane(Plane0());
  box->SetSize(60, 50);
  box->SetPosition(100, 100);
  box->SetTitle("A caption much wider than the box");
  box->SetTitleFont(2);
  box->Init();
  box->Show();
  ASSERT_NE(box->GetTitleText(), nullptr);
  // A long title is held to the box width less 15, here 45 pixels; a short one, set below, gets
  // its own text width plus 8.
  EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), 60 - 15);
  EXPECT_EQ(box->GetTitleText()->GetX(), 110);
  // Five pixels above the box's top, so the title straddles the upper edge.
  EXPECT_EQ(box->GetTitleText()->GetY(), 95);
  EXPECT_EQ(box->GetTitleText()->GetPriority(), box->GetPriority() + 2);
  box->SetTitle("Ab");
  EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), box->GetTitleText()->GetTextWidth() + 8);
  EXPECT_EQ(box->GetShadowRect()->GetRect().left, 101);
  EXPECT_EQ(box->GetHighlightRect()->GetWidth(), 59);
  box->Hide();
  EXPECT_FALSE(box->GetTitleText()->IsShown());
}

}  // namespace
