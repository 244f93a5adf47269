/*
 * Draws a pile as a prop plus a thickness view, both placed from the home spot according to the
 * card count.
 */
#include "games/family/common/MyCardStack.h"

#include "shell/cards/CardLook.h"

namespace {

constexpr int32_t kSpaceBlueFaces = 27127;
constexpr int32_t kDesignerFaces = 27075;
constexpr int32_t kThicknessOffsetX = -10;

// Where the pile sits from its home and which picture shows its thickness.
struct ThicknessStep {
  int32_t dx, dy;
  int32_t picture;  // 0 few, 1 some, 2 many
};

// A count of 1 falls through to the last case along with counts above 10.
ThicknessStep StepFor(int32_t count) {
  if (count >= 2 && count <= 5) return {-3, 4, 0};
  if (count >= 6 && count <= 10) return {-1, 2, 1};
  return {1, 0, 2};
}

}  // namespace

void MyCardStack::Init() {
  kivProp::Init();
  if (!thicknessView) {
    thicknessView = std::make_unique<kivView>();
    thicknessView->SetPlane(GetPlane());
    thicknessView->Hide();
  }
}

void MyCardStack::UpdateImage(int16_t style) {
  const int32_t* pictures = style == kSpaceBlueStyle ? kSpaceBlueThicknessViews : kStackThicknessViews;
  const int32_t count = GetCardCount();
  if (count <= 0) {
    if (thicknessView) thicknessView->Hide();
    Hide();
    return;
  }
  // Before Init has made the thickness view, the pile is shown where it stands, without being
  // moved.
  if (!thicknessView) {
    Show();
    return;
  }
  // The thickness view's place ignores the count; only the pile shifts. With home 100, 50 and 7
  // cards, the view is at 90, 50 and the pile at 99, 52.
  thicknessView->SetPosition(homeX + kThicknessOffsetX, homeY);
  const ThicknessStep step = StepFor(count);
  thicknessView->SetView(pictures[step.picture]);
  SetPosition(homeX + step.dx, homeY + step.dy);
  thicknessView->SetPriority(1);
  thicknessView->Init();
  if (count > 1) {
    thicknessView->Show();
  } else {
    thicknessView->Hide();
  }
  Show();
}

// Only result 1 selects the Space Blue thickness pictures in UpdateImage; 0 and 2 share the
// regular ones.
int16_t CardFaceStyle() {
  const int32_t faces = CurrentCardFaceSet();
  if (faces == kSpaceBlueFaces) return 1;
  if (faces == kDesignerFaces) return 2;
  return 0;
}
