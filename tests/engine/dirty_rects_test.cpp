/*
 * Checks how a window gathers the rectangles to redraw and when it presents them. Marks go in
 * through AddDirtyRect, where overlapping ones are merged and empty ones dropped; Update or a
 * paint request then draws them, and a Blit override records what reaches the screen. The tests
 * compare marks and blits by position, so their order counts as well as their content. Each test
 * uses a window of its own, as marks and recorded blits carry over from one call to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Window.h"
#include "platform/Types.h"

namespace {

// A window part without a platform window: it records its blits.
class RecordingWindow : public VWindow {
 public:
  RecordingWindow() {
    SetAreaSize(640, 480);
    // The window must be shown, because marks on a hidden one are dropped. Clearing afterwards
    // makes each test start without marks, whatever sizing and showing may have added.
    VWindow::Show();
    ClearDirtyRects();
  }
  void Clear() override {}
  void Blit(const plat::Rect& r) override { blits.push_back(r); }
  std::vector<plat::Rect> Marks() const {
    std::vector<plat::Rect> out;
    for (int32_t i = 0; i < DirtyCount(); ++i) out.push_back(DirtyAt(i));
    return out;
  }
  std::vector<plat::Rect> blits;
};

bool Same(const plat::Rect& a, const plat::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct MergeCase {
  const char* name;
  std::vector<plat::Rect> marks;
  std::vector<plat::Rect> expected;
};

TEST(DirtyRects, MergeRules) {
  // Eleven marks with gaps of 40 pixels collapse into the whole 640 by 480 area, not into their
  // own union, which would end at 510 by 10.
  std::vector<plat::Rect> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back({i * 50, 0, i * 50 + 10, 10});
  const MergeCase cases[] = {
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
      {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
      {"chain through C",
       {{0, 0, 10, 10}, {30, 0, 40, 10}, {5, 5, 35, 8}},
       {{0, 0, 40, 10}}},
      {"eleven disjoint", eleven, {{0, 0, 640, 480}}},
      {"zero width", {{5, 5, 5, 50}}, {}},
      {"negative height", {{5, 50, 10, 5}}, {}},
  };
  for (const MergeCase& c : cases) {
    RecordingWindow w;
    // Marks are added one at a time, so in the chain case the third joins two that were already
    // stored apart: it overlaps both, and all three become one.
    for (const plat::Rect& r : c.marks) w.AddDirtyRect(r);
    std::vector<plat::Rect> got = w.Marks();
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], c.expected[i])) << c.name;
  }
}

TEST(DirtyRects, NoTwoMarksOverlapAfterManyMarks) {
  RecordingWindow w;
  // The third mark bridges the first two into {0, 0, 120, 120}; the last two join as {300, 0, 400,
  // 5}. That leaves two.
  const plat::Rect marks[] = {{0, 0, 30, 30}, {100, 100, 120, 120}, {25, 25, 105, 105},
                              {300, 0, 310, 5},  {305, 2, 400, 4}};
  for (const plat::Rect& r : marks) w.AddDirtyRect(r);
  std::vector<plat::Rect> got = w.Marks();
  for (size_t i = 0; i < got.size(); ++i)
    for (size_t j = i + 1; j < got.size(); ++j)
      EXPECT_FALSE(got[i].left < got[j].right && got[j].left < got[i].right &&
                   got[i].top < got[j].bottom && got[j].top < got[i].bottom);
  EXPECT_EQ(got.size(), 2u);
}

// Two small marks far apart are presented as themselves, not as the area
// between them, and only once.
TEST(DirtyRects, UpdatePresentsEachMarkOnceAndForgetsThem) {
  RecordingWindow w;
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({100, 100, 110, 120});
  w.Update();
  ASSERT_EQ(w.blits.size(), 2u);
  EXPECT_TRUE(Same(w.blits[0], {0, 0, 10, 10}));
  EXPECT_TRUE(Same(w.blits[1], {100, 100, 110, 120}));
  EXPECT_EQ(w.DirtyCount(), 0);
  // A second update with no new marks must add no blit.
  w.Update();
  EXPECT_EQ(w.blits.size(), 2u);
}

// A paint request draws every mark but presents only its own rectangle;
// the next update presents what it drew besides.
TEST(DirtyRects, MarksDrawnForAPaintArePresentedByTheNextUpdate) {
  RecordingWindow w;
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({200, 200, 220, 210});
  w.RepaintRect({0, 0, 10, 10});
  ASSERT_EQ(w.blits.size(), 1u);
  EXPECT_EQ(w.DirtyCount(), 0);
  w.Update();
  // One blit from the paint and two from the update: the rectangle already painted is presented
  // again along with the other mark.
  ASSERT_EQ(w.blits.size(), 3u);
  EXPECT_TRUE(Same(w.blits[1], {0, 0, 10, 10}));
  EXPECT_TRUE(Same(w.blits[2], {200, 200, 220, 210}));
}

TEST(DirtyRects, UpdateDoesNothingAfterClear) {
  RecordingWindow w;
  w.AddDirtyRect({0, 0, 10, 10});
  w.ClearDirtyRects();
  EXPECT_EQ(w.DirtyCount(), 0);
  w.Update();
  EXPECT_TRUE(w.blits.empty());
}

TEST(DirtyRects, FullScreenUpdateBlitsEverything) {
  RecordingWindow w;
  w.AddDirtyRect({0, 0, 10, 10});
  w.UpdateFullScreen();
  ASSERT_EQ(w.blits.size(), 1u);
  EXPECT_TRUE(Same(w.blits[0], {0, 0, 640, 480}));
  // The union is kept: the next update blits it once more.
  w.Update();
  ASSERT_EQ(w.blits.size(), 2u);
  EXPECT_TRUE(Same(w.blits[1], {0, 0, 10, 10}));
}

TEST(DirtyRects, MarksBeforeShowAreDropped) {
  RecordingWindow w;
  // The constructor has already shown the window, so it is hidden again before marking.
  w.Hide();
  w.AddDirtyRect({0, 0, 10, 10});
  EXPECT_EQ(w.DirtyCount(), 0);
  w.Update();
  EXPECT_TRUE(w.blits.empty());
}

}  // namespace
