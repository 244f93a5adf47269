// The selectable swatches of the seat settings page.
#include <gtest/gtest.h>

#include <array>

#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "shell/players/PieceButton.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Checks how a group of swatches shares one selection and how a single swatch draws and tracks the
// mouse. The fixture builds three swatches with ids 0 to 2 in one array, which each of them
// receives as its group. Send gives an event to one swatch, while Click offers a press and then a
// release to all three, and Selected reads the outcome back.
constexpr int32_t kSwatchView = 25003;  // the check box picture: any small sprite

class LoginPieceTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Enter(kRoomMainLobby);
    kivPlane* plane = game->GetRoom()->GetPlane(0);
    for (int32_t i = 0; i < 3; ++i) {
      buttons[i] = new PieceButton();
      buttons[i]->SetPlane(plane);
      // The boxes start at 100, 140 and 180 and are 30 wide, leaving gaps of 10. The array is
      // handed over while its later entries are still null.
      buttons[i]->Setup(i, buttons.data(), 3, kSwatchView, 0, 100 + 40 * i, 100, 30, 30, 2, 3);
      buttons[i]->Show();
    }
  }
  int32_t Send(int32_t type, int32_t x, int32_t y, PieceButton* target) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = type == kivEvent::kMouseMove ? 0u : static_cast<uint32_t>(kivEvent::kLeftButton);
    return target->HandleEvent(e);
  }
  // A click: press and release on the same point, given to every member.
  void Click(int32_t downX, int32_t upX) {
    // Every member sees the press before any sees the release, so a release can land on a swatch
    // that was not pressed.
    for (PieceButton* b : buttons) Send(kivEvent::kMouseDown, downX, 110, b);
    for (PieceButton* b : buttons) Send(kivEvent::kMouseUp, upX, 110, b);
  }
  int32_t Selected() const {
    // -1 means none and 99 more than one, so a match with an id also proves that no other member
    // is selected.
    int32_t found = -1;
    for (PieceButton* b : buttons)
      if (b->IsSelected()) found = found < 0 ? b->GetId() : 99;
    return found;
  }
  std::array<PieceButton*, 3> buttons{};
};

TEST_F(LoginPieceTest, AClickSelectsExactlyOneMemberOfTheGroup) {
  Click(110, 110);
  EXPECT_EQ(Selected(), 0);
  Click(190, 190);
  EXPECT_EQ(Selected(), 2);
  EXPECT_FALSE(buttons[0]->IsPressed());
  EXPECT_TRUE(buttons[2]->IsPressed());
}

TEST_F(LoginPieceTest, ReleasingOnAnotherSwatchSelectsNothing) {
  Click(110, 110);
  Click(150, 190);  // pressed on 1, released on 2
  EXPECT_EQ(Selected(), 0);
  EXPECT_FALSE(buttons[1]->IsPressed());
  EXPECT_FALSE(buttons[2]->IsPressed());
}

TEST_F(LoginPieceTest, ThePictureSinksOnePixelWhilePressed) {
  kivView* picture = buttons[1]->GetPicture();
  int32_t x = picture->GetRect().left, y = picture->GetRect().top;
  // 140 is the left edge of swatch 1, 2 and 3 are the last two arguments of Setup, and 5 is the
  // margin on each side.
  EXPECT_EQ(x, 140 + 2 + 5);
  EXPECT_EQ(y, 100 + 3 + 5);
  Send(kivEvent::kMouseDown, 150, 110, buttons[1]);
  EXPECT_EQ(picture->GetRect().left, x + 1);
  EXPECT_EQ(picture->GetRect().top, y + 1);
  Send(kivEvent::kMouseMove, 400, 400, buttons[1]);  // tracking: leaves the box
  EXPECT_FALSE(buttons[1]->IsPressed());
  EXPECT_EQ(picture->GetRect().left, x);
}

TEST_F(LoginPieceTest, ADisabledSwatchIsHalfSeenAndIgnoresTheMouse) {
  buttons[1]->SetDisabled(1);
  // Shown again after the disabling, before the opacity is read.
  buttons[1]->Show();
  EXPECT_EQ(buttons[1]->GetPicture()->GetOpacity(), 128);
  EXPECT_EQ(buttons[0]->GetPicture()->GetOpacity(), 255);
  Click(150, 150);
  EXPECT_EQ(Selected(), -1);
}

TEST_F(LoginPieceTest, AFittedSwatchIsThePictureAndTenPixels) {
  // Lives on the stack, so it is gone before TearDown runs.
  PieceButton fitted;
  fitted.SetPlane(game->GetRoom()->GetPlane(0));
  PieceButton* group[] = {&fitted};
  // Only the width is fitted to the picture; the height of 30 is kept as given.
  fitted.Setup(7, group, 1, kSwatchView, 0, 10, 10, PieceButton::kFitToPicture, 30, 0, 0);
  EXPECT_EQ(fitted.GetWidth(), fitted.GetPicture()->GetWidth() + 10);
  EXPECT_EQ(fitted.GetHeight(), 30);
  EXPECT_EQ(fitted.GetId(), 7);
}

}  // namespace
