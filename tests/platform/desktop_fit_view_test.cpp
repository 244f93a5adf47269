// Where the game area goes in fill-screen mode and how pointer positions
// map back into it.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopFitView.h"

namespace plat::desktop {
namespace {

struct FitCase {
  int32_t outerWidth, outerHeight;
  double scale;
  int32_t left, top, width, height;
};

TEST(DesktopFitView, ScalesToFitKeepingAspectAndCentres) {
  const FitCase cases[] = {
      {640, 480, 1.0, 0, 0, 640, 480},     // same size
      {1024, 768, 1.6, 0, 0, 1024, 768},   // same aspect
      {1280, 720, 1.5, 160, 0, 960, 720},  // wide screen: bars left and right
      {1920, 1080, 2.25, 240, 0, 1440, 1080},
      {1280, 1024, 2.0, 0, 32, 1280, 960},  // tall screen: bars above and below
      {320, 240, 0.5, 0, 0, 320, 240},      // smaller than the area
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outerWidth << "x" << c.outerHeight);
    DesktopFitView v = DesktopFitView::Make(c.outerWidth, c.outerHeight, 640, 480);
    EXPECT_DOUBLE_EQ(v.scale, c.scale);
    EXPECT_EQ(v.left, c.left);
    EXPECT_EQ(v.top, c.top);
    EXPECT_EQ(v.width, c.width);
    EXPECT_EQ(v.height, c.height);
  }
}

TEST(DesktopFitView, PointerPositionsMapBackToAreaPixels) {
  for (auto size : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1024, 768},
                    std::pair{1366, 768}, std::pair{800, 600}}) {
    DesktopFitView v = DesktopFitView::Make(size.first, size.second, 640, 480);
    for (auto p : {std::pair{0, 0}, std::pair{639, 479}, std::pair{320, 240}, std::pair{17, 401}}) {
      double ox, oy;
      v.ToOuter(p.first, p.second, ox, oy);
      int32_t x, y;
      v.ToArea(ox, oy, x, y);
      EXPECT_EQ(x, p.first) << size.first << "x" << size.second;
      EXPECT_EQ(y, p.second) << size.first << "x" << size.second;
    }
  }
}

TEST(DesktopFitView, TheWindowOpensAtTheLargestWholeMultipleThatFits) {
  struct Case {
    int32_t width, height, zoom;
  };
  const Case cases[] = {{1024, 704, 1}, {1280, 960, 2}, {1280, 959, 1}, {1920, 1016, 2},
                        {2560, 1376, 2}, {3840, 2096, 4}, {600, 400, 1}, {0, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(DesktopFitView::WholeZoom(c.width, c.height, 640, 480), c.zoom)
        << c.width << "x" << c.height;
}

// A window the player resized: every click lands on the game pixel under
// it, whatever the size.
TEST(DesktopFitView, ClicksInAResizedWindowLandOnTheirGamePixel) {
  struct Case {
    int32_t width, height;
    double x, y;           // where the pointer is in the client
    int32_t areaX, areaY;  // the game pixel
  };
  const Case cases[] = {
      {1280, 960, 500.0, 300.0, 250, 150},  // twice the size
      {1280, 960, 1279.5, 959.5, 639, 479},
      {800, 600, 100.0, 100.0, 80, 80},  // 1.25 times
      {800, 600, 799.0, 599.0, 639, 479},
      {1000, 600, 100.0, 50.0, 0, 40},  // bars left and right: 100 pixels each
      {1000, 600, 99.0, 50.0, -1, 40},  // in the bar
  };
  for (const Case& c : cases) {
    DesktopFitView v = DesktopFitView::Make(c.width, c.height, 640, 480);
    int32_t x = 0, y = 0;
    v.ToArea(c.x, c.y, x, y);
    EXPECT_EQ(x, c.areaX) << c.width << "x" << c.height << " at " << c.x;
    EXPECT_EQ(y, c.areaY) << c.width << "x" << c.height << " at " << c.y;
  }
}

TEST(DesktopFitView, CornersOfTheScaledAreaAndTheBars) {
  DesktopFitView v = DesktopFitView::Make(1280, 720, 640, 480);
  int32_t x, y;
  v.ToArea(160, 0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  v.ToArea(1119.9, 719.9, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  v.ToArea(100, 100, x, y);  // in the left bar: left of the area
  EXPECT_EQ(x, -40);
  EXPECT_EQ(y, 66);
  v.ToArea(1e12, -1e12, x, y);  // far away, as a grab may report
  EXPECT_GT(x, 639);
  EXPECT_LT(y, 0);
}

TEST(DesktopFitView, RedrawRectangleCoversTheScaledPixels) {
  DesktopFitView v = DesktopFitView::Make(1280, 720, 640, 480);
  Rect r = v.OuterRect({10, 20, 11, 21});
  EXPECT_LE(r.left, 160 + 15);
  EXPECT_LE(r.top, 30);
  EXPECT_GE(r.right, 160 + 17);  // 11 * 1.5 = 16.5
  EXPECT_GE(r.bottom, 32);
  EXPECT_TRUE(v.OuterRect({}).Empty());
  Rect whole = v.OuterRect({-1000000, -1000000, 1000000, 1000000});  // clipped to the area
  EXPECT_LE(whole.left, 160);
  EXPECT_GE(whole.right, 1120);
  EXPECT_LT(whole.right, 1125);
}

TEST(DesktopFitView, DegenerateSizesGiveTheAreaAsItIs) {
  for (auto s : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{-5, -5}}) {
    DesktopFitView v = DesktopFitView::Make(s.first, s.second, 640, 480);
    EXPECT_DOUBLE_EQ(v.scale, 1.0);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
  }
  DesktopFitView empty = DesktopFitView::Make(1280, 720, 0, 0);
  int32_t x, y;
  empty.ToArea(10, 10, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
}

}  // namespace
}  // namespace plat::desktop
