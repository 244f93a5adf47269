// Push buttons driven by scripted input through the window procedure while
// the game's frame loop runs: clicks, leaving while pressed, hot keys with
// their flash, auto-repeat and disabling while held.
#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "tests/engine/controls_test_world.h"

namespace {

constexpr int32_t kButtonView = 30001;

// Records what the button does instead of acting on it. Clicks are kept as game ticks, so that the
// distance between repeated clicks can be measured.
class CountingButton : public kivButton {
 public:
  void DoClick(int32_t) override { clicks.push_back(gGame->GetTick()); }
  void DoRightClick() override { ++rightClicks; }
  void ApplyState() override {
    // The base runs first, so the entry describes a state already applied. Times need a platform
    // backend; without one only the state is recorded, and the two vectors no longer match index
    // for index.
    kivButton::ApplyState();
    states.push_back(state);
    if (plat::HasBackend()) stateTimes.push_back(plat::Get().Milliseconds());
  }
  std::vector<int32_t> clicks;
  int rightClicks = 0;
  std::vector<int32_t> states;
  std::vector<uint32_t> stateTimes;
};

class ButtonTest : public ctltest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // The number in the file name is the view number MakeButton sets, so the two must change
    // together.
    AddLooseFile("30001.TEX", ctltest::SolidSprite(60, 20, 4));
  }
  CountingButton* MakeButton(int32_t x, int32_t y) {
    auto* b = new CountingButton();
    b->SetPlane(Plane0());
    b->SetButtonView(kButtonView);
    b->SetPosition(x, y);
    b->SetPriority(5);
    b->InitWithSize(0, 0);
    b->Show();
    return b;
  }
};

TEST_F(ButtonTest, PressLeaveAndReleaseGivesNoClick) {
  CountingButton* b = MakeButton(100, 100);
  QueueMove(1000, 110, 110);
  QueueDown(1020, 110, 110);
  QueueMove(1040, 300, 300);
  // Input is queued with its time and played by running the frame loop up to a time. Stopping at
  // 1060 falls between the move off the button (1040) and the release (1080), while the button is
  // still down.
  RunUntil(1060);
  EXPECT_EQ(b->GetState(), kivButton::kNormal);
  EXPECT_EQ(room->GetCapturePlane(), Plane0());  // still held
  QueueUp(1080, 300, 300);
  RunUntil(1200);
  EXPECT_TRUE(b->clicks.empty());
  EXPECT_EQ(b->GetState(), kivButton::kNormal);
  EXPECT_EQ(room->GetCapturePlane(), nullptr);
  EXPECT_FALSE(b->IsPressed());
}

TEST_F(ButtonTest, ClickRunsTheActionOnReleaseAndHighlights) {
  CountingButton* b = MakeButton(100, 100);
  QueueClick(1000, 120, 110);
  RunUntil(1200);
  EXPECT_EQ(b->clicks.size(), 1u);
  // The pointer has not left the button, so it returns to the highlighted state and not to normal.
  EXPECT_EQ(b->GetState(), kivButton::kHighlighted);
  EXPECT_EQ(b->GetCel(), 3);
}

TEST_F(ButtonTest, ReleaseOverAnotherButtonClicksNeither) {
  CountingButton* a = MakeButton(100, 100);
  CountingButton* other = MakeButton(200, 100);
  QueueMove(1000, 110, 110);
  QueueDown(1020, 110, 110);
  QueueMove(1040, 210, 110);
  RunUntil(1060);
  EXPECT_EQ(other->GetState(), kivButton::kNormal);  // only A sees the moves
  QueueUp(1080, 210, 110);
  RunUntil(1200);
  EXPECT_TRUE(a->clicks.empty());
  EXPECT_TRUE(other->clicks.empty());
}

TEST_F(ButtonTest, EnterHotKeyFlashesAndClicksOnce) {
  CountingButton* b = MakeButton(100, 100);
  b->SetHotKey(13);
  // Creating and showing the button may already have applied states; they are dropped so that the
  // exact comparison below sees only the flash.
  b->states.clear();
  b->stateTimes.clear();
  QueueKey(1000, plat::VK_RETURN, 13);
  RunUntil(1400);
  ASSERT_EQ(b->clicks.size(), 1u);
  ASSERT_EQ(b->states, (std::vector<int32_t>{kivButton::kPressed, kivButton::kNormal}));
  // The flash must stay visible for at least 100 ms between the pressed and the normal state.
  EXPECT_GE(b->stateTimes[1] - b->stateTimes[0], 100u);
}

TEST_F(ButtonTest, HotKeysAreStoredLowerCasedExceptTheRightOne) {
  CountingButton* b = MakeButton(100, 100);
  b->SetHotKey('A');
  b->SetRightHotKey('b');
  auto* capital = MakeButton(200, 100);
  capital->SetRightHotKey('C');
  // The events go straight to HandleEvent and no frame runs afterwards, so the counts below are of
  // clicks made during the call. 'a' and 'A' both match the stored 'a'; 'b' and 'B' both match the
  // right key.
  for (uint8_t key : {'a', 'A', 'b', 'B', 'c', 'C'}) {
    kivEvent e;
    e.type = kivEvent::kKeyChar;
    e.key = key;
    e.plane = Plane0();
    b->HandleEvent(e);
    // The first button may have claimed the event. It is offered to the second one unclaimed, or a
    // count of 0 there would prove nothing.
    e.claimed = 0;
    capital->HandleEvent(e);
  }
  EXPECT_EQ(b->clicks.size(), 2u);
  EXPECT_EQ(b->rightClicks, 2);
  EXPECT_EQ(capital->rightClicks, 0);  // compared lower-cased, 'C' never matches
}

TEST_F(ButtonTest, AutoRepeatClicksAfterTheDelayThenEveryInterval) {
  CountingButton* b = MakeButton(100, 100);
  b->SetRepeat(60, 6);
  QueueMove(1000, 110, 110);
  QueueDown(1000, 110, 110);
  // One millisecond past the press is enough to handle it and read the tick it happened in. The
  // first click may come up to two ticks late against that reading.
  RunUntil(1001);
  int32_t pressTick = gGame->GetTick();
  RunUntil(3000);
  // At 60 ticks a second the 2000 ms give about 120 ticks: 60 for the delay, then one click every
  // 6, so about ten. Five is a loose lower bound.
  ASSERT_GE(b->clicks.size(), 5u);
  EXPECT_GE(b->clicks[0] - pressTick, 60);
  EXPECT_LE(b->clicks[0] - pressTick, 62);
  for (size_t i = 1; i < b->clicks.size(); ++i) EXPECT_EQ(b->clicks[i] - b->clicks[i - 1], 6);
  size_t repeated = b->clicks.size();
  QueueUp(3000, 110, 110);
  RunUntil(3500);
  EXPECT_EQ(b->clicks.size(), repeated + 1);  // the ordinary click on release
}

TEST_F(ButtonTest, DisableWhileHeldStopsTheRepeatAndTheRelease) {
  CountingButton* b = MakeButton(100, 100);
  b->SetRepeat(60, 6);
  QueueMove(1000, 110, 110);
  QueueDown(1000, 110, 110);
  // Only about 6 of the 60 delay ticks have passed, so no repeated click has happened yet and any
  // later one would come from a repeat that outlived Disable.
  RunUntil(1100);
  b->Disable();
  EXPECT_EQ(b->GetCel(), 2);
  EXPECT_EQ(b->GetScript(), nullptr);
  EXPECT_EQ(room->GetCapturePlane(), nullptr);
  QueueUp(1200, 110, 110);
  RunUntil(3000);
  EXPECT_TRUE(b->clicks.empty());
  b->Enable();
  EXPECT_EQ(b->GetState(), kivButton::kHighlighted);  // the pointer is still over it
}

TEST_F(ButtonTest, LabelLiesOverTheOpaquePartAndFollowsTheButton) {
  CountingButton* b = MakeButton(100, 100);
  b->SetLabel("OK");
  // MakeButton ran this before there was a label; it runs again now that the text is set.
  b->InitWithSize(0, 0);
  ASSERT_NE(b->GetLabel(), nullptr);
  EXPECT_EQ(b->GetLabel()->GetX(), 100);
  // One above the button's own priority of 5.
  EXPECT_EQ(b->GetLabel()->GetPriority(), 6);
  b->SetPosition(150, 120);
  EXPECT_EQ(b->GetLabel()->GetX(), 150);
  EXPECT_EQ(b->GetLabel()->GetY(), 120);
  b->SetState(kivButton::kDisabled);
  b->SetLabelFonts(2, 3, 8);
  // The fonts changed after the state was set, so the state is applied once more. The third font,
  // 8, is the one for a disabled button.
  b->ApplyState();
  EXPECT_EQ(b->GetLabel()->GetFont(), 8);
}

}  // namespace
