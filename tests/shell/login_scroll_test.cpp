// The sign-in dialog's picture scroller.
#include <gtest/gtest.h>

#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"
#include "shell/players/UserScroll.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Checks a scroll bar that picks one of fifteen pictures and carries the views that show it. The
// fixture places one bar in the main lobby. The tests then move it by position or by step and read
// the portrait, the overlay and the frame, which must follow its position, its priority and its
// visibility.
class LoginScrollTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Enter(kRoomMainLobby);
    scroll = new UserScroll();
    scroll->SetPlane(game->GetRoom()->GetPlane(0));
    scroll->SetSize(108, 16);
    scroll->SetPriority(3);
    scroll->SetPosition(256, 182);
    scroll->Init();
    scroll->Show();
  }
  UserScroll* scroll = nullptr;  // the plane deletes it
};

TEST_F(LoginScrollTest, PositionsAreTheFifteenPicturesWithTheirPortraits) {
  EXPECT_EQ(scroll->GetTotal(), 15);
  EXPECT_EQ(scroll->GetPageSize(), 1);
  for (int32_t p : {0, 9, 14}) {
    scroll->ScrollTo(p);
    EXPECT_EQ(scroll->GetPosition(), p);
    // Position p shows picture p + 10, so 0 gives 10 and 14 gives 24.
    EXPECT_EQ(scroll->GetPortrait()->GetView(), Game::GetPortraitView(p + 10, 1, 0)) << p;
  }
  EXPECT_EQ(scroll->GetFrame()->GetView(), UserScroll::kFrameView);
  // The bar has priority 3, the frame one more and the portrait two more.
  EXPECT_EQ(scroll->GetPortrait()->GetPriority(), 5);
  EXPECT_EQ(scroll->GetFrame()->GetPriority(), 4);
}

TEST_F(LoginScrollTest, ScrollingStaysWithinThePictures) {
  struct Case {
    int32_t from, direction, amount, to;
  };
  // Direction 1 goes towards 0 and the others go up, 7 included. Steps stop at the ends: 1 - 4
  // gives 0 and 13 + 5 gives 14.
  for (const Case& c : {Case{5, 1, 2, 3}, Case{1, 1, 4, 0}, Case{5, 0, 3, 8}, Case{13, 0, 5, 14},
                        Case{13, 7, 1, 14}}) {
    scroll->ScrollTo(c.from);
    scroll->Scroll(c.direction, c.amount);
    EXPECT_EQ(scroll->GetPosition(), c.to) << c.from << " " << c.direction << " " << c.amount;
  }
  scroll->ScrollTo(-3);
  EXPECT_EQ(scroll->GetPosition(), 0);
  scroll->ScrollTo(200);
  EXPECT_EQ(scroll->GetPosition(), 14);
}

TEST_F(LoginScrollTest, TheViewsFollowTheBar) {
  // The portrait lies 1 right of the bar and 89 above it, the frame 1 left and 97 above.
  scroll->SetPosition(17, 158);
  EXPECT_EQ(scroll->GetPortrait()->GetX(), 18);
  EXPECT_EQ(scroll->GetPortrait()->GetY(), 158 - 89);
  EXPECT_EQ(scroll->GetOverlay()->GetX(), 18);
  EXPECT_EQ(scroll->GetFrame()->GetX(), 16);
  EXPECT_EQ(scroll->GetFrame()->GetY(), 158 - 97);
  scroll->Hide();
  EXPECT_FALSE(scroll->GetPortrait()->IsShown());
  EXPECT_FALSE(scroll->GetFrame()->IsShown());
  scroll->Show();
  EXPECT_TRUE(scroll->GetOverlay()->IsShown());
  EXPECT_TRUE(scroll->GetFrame()->IsShown());
}

}  // namespace
