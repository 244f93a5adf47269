// Edit boxes: typed text through the window procedure, the length limit,
// Backspace, keys left to the dialog, and the blinking caret.
#include <gtest/gtest.h>

#include <string>

#include "engine/controls/EditBox.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "tests/engine/controls_test_world.h"

namespace {

class EditTest : public ctltest::World {
 protected:
  EditBox* MakeBox(int32_t maxLength) {
    auto* box = new EditBox();
    box->SetPlane(Plane0());
    box->SetMaxLength(maxLength);
    box->SetPosition(100, 100);
    box->SetWidth(200);
    box->SetHeight(20);
    box->SetBackColor(255, 255, 255);
    box->Init();
    box->Show();
    return box;
  }
  // Types a string as the window gets it: characters only.
  void Type(uint64_t at, const std::string& s) {
    for (char c : s) {
      plat::Message m;
      m.kind = plat::MsgKind::Char;
      m.key = static_cast<uint8_t>(c);
      Backend().QueueAt(at, m);
      // Characters are 5 ms apart, but the loop takes one message per frame pass, so a long text
      // needs more running time than its last timestamp suggests.
      at += 5;
    }
  }
  // Skips the window procedure and hands the event to the box directly. The result tells whether
  // the box claimed the key (1) or left it to others (0).
  int32_t SendChar(EditBox* box, uint8_t key, int32_t navigation = 0, uint32_t mods = 0) {
    kivEvent e;
    e.type = kivEvent::kKeyChar;
    e.key = key;
    e.navigation = navigation;
    e.modifiers = mods;
    e.plane = Plane0();
    return box->HandleEvent(e);
  }
};

TEST_F(EditTest, TakesTypedTextUpToItsLimitAndBackspaceRemovesOne) {
  EditBox* box = MakeBox(15);
  Type(1000, "abcdefghijklmnopqrs");
  RunUntil(1300);
  EXPECT_STREQ(box->GetText(), "abcdefghijklmno");
  EXPECT_EQ(SendChar(box, 'z'), 1);  // claimed, ignored
  QueueKey(1400, plat::VK_BACK, 8);
  RunUntil(1500);
  EXPECT_STREQ(box->GetText(), "abcdefghijklmn");
}

TEST_F(EditTest, EveryPrintableCharacterIsTyped) {
  EditBox* box = MakeBox(200);
  std::string all;
  for (int c = 32; c <= 126; ++c) all.push_back(static_cast<char>(c));
  Type(1000, all);
  RunUntil(4000);  // one message per frame pass
  EXPECT_EQ(std::string(box->GetText()), all);
}

TEST_F(EditTest, NavigationKeysTypeNothing) {
  EditBox* box = MakeBox(20);
  Type(1000, "ab");
  for (uint32_t vk : {plat::VK_HOME, plat::VK_END, plat::VK_PRIOR, plat::VK_NEXT, plat::VK_UP,
                      plat::VK_DOWN, plat::VK_RIGHT})
    QueueKey(1100 + vk, vk, 0);
  RunUntil(1300);
  EXPECT_STREQ(box->GetText(), "ab");
  QueueKey(1400, plat::VK_LEFT, 0);
  RunUntil(1500);
  EXPECT_STREQ(box->GetText(), "a");  // Left removes like Backspace
}

TEST_F(EditTest, EnterAndEscapeAreLeftToTheDialog) {
  EditBox* box = MakeBox(20);
  EXPECT_EQ(SendChar(box, 13), 0);
  EXPECT_EQ(SendChar(box, 27), 0);
  // As a character 38 would be '&', which the box does type; the navigation flag marks it as a key
  // instead.
  EXPECT_EQ(SendChar(box, 38, 1), 0);
  EXPECT_EQ(SendChar(box, 1, 0, 2), 0);  // a control character
  EXPECT_EQ(SendChar(box, 2, 0, kivEvent::kListNavigation), 0);
  EXPECT_STREQ(box->GetText(), "");
  // An inactive box leaves even letters unclaimed, unlike a full one, which claims them and
  // ignores them.
  box->SetActive(0);
  EXPECT_EQ(SendChar(box, 'a'), 0);
}

TEST_F(EditTest, CaretBlinksEveryThirtyTicksWhileShown) {
  EditBox* box = MakeBox(20);
  ASSERT_NE(box->GetCaretProp(), nullptr);
  EXPECT_EQ(box->GetCaretProp()->GetView(), 2);
  EXPECT_FALSE(box->GetCaretProp()->IsShown());
  RunUntil(100);
  EXPECT_TRUE(box->IsCaretVisible());
  // At 60 ticks a second, 520 ms is just over one blink period of 30 ticks, so the caret has gone
  // off once. The next 500 ms bring it back.
  RunFor(520);  // 31 ticks
  EXPECT_FALSE(box->IsCaretVisible());
  RunFor(500);
  EXPECT_TRUE(box->IsCaretVisible());
  box->Hide();
  EXPECT_FALSE(box->IsCaretOn());
  // The blink runs as a script on the caret prop. Hiding the box must remove it, or it could turn
  // the caret on again over a hidden box.
  EXPECT_EQ(box->GetCaretProp()->GetScript(), nullptr);
}

}  // namespace
