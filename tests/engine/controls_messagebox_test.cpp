// The in-game message box: its buttons by flags, their keys and clicks
// through the window procedure inside the box's own modal loop, and the
// fallback to the system message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/MessageBox.h"
#include "engine/controls/MBDialog.h"
#include "engine/controls/kivText.h"
#include "tests/engine/controls_test_world.h"

namespace {

// Asks questions through ShowMessageBox and checks the answer that comes back, or builds an
// MBDialog directly and reads its layout. Since ShowMessageBox returns only once the question is
// answered, keys, clicks and the quit message are queued on the virtual clock before the call. The
// system message box is told apart by the backend's own list of boxes, which stays empty while the
// in-game box answers. Tests that build a dialog themselves also hide it themselves.
class MessageBoxTest : public ctltest::World {
 protected:
  // Queues one key stroke shortly after now and asks the question.
  int32_t AnswerWithKey(uint32_t flags, uint32_t virtualKey, uint32_t ch) {
    // The time is relative to Now() because the clock has moved on after an earlier question, so
    // several questions can follow one another in one test.
    QueueKey(Now() + 50, virtualKey, ch);
    return ShowMessageBox("Are you sure?", "Question", flags);
  }
};

TEST_F(MessageBoxTest, YesNoAnswersByKey) {
  struct Case {
    uint32_t vk, ch;
    int32_t answer;
  } cases[] = {{'Y', 'y', plat::IDYES},
               {plat::VK_RETURN, 13, plat::IDYES},
               {'N', 'n', plat::IDNO},
               {plat::VK_ESCAPE, 27, plat::IDNO}};
  // Each case opens a box of its own. A failure prints the character as a number, 121 for 'y',
  // because ch is a uint32_t.
  for (const Case& c : cases)
    EXPECT_EQ(AnswerWithKey(plat::MB_YESNO, c.vk, c.ch), c.answer) << c.ch;
  // An empty list proves that the in-game box gave the answers and not the system fallback.
  EXPECT_TRUE(Backend().MessageBoxes().empty());
  // After the last answer no box may stay modal, and only the room's plane 0 may be left; a box
  // that failed to remove its plane would raise the count.
  EXPECT_EQ(room->GetModalPlane(), nullptr);
  EXPECT_EQ(room->PlaneCount(), 1);
}

TEST_F(MessageBoxTest, OkAloneAnswersEnterAndSpace) {
  EXPECT_EQ(AnswerWithKey(plat::MB_OK, plat::VK_RETURN, 13), plat::IDOK);
  EXPECT_EQ(AnswerWithKey(plat::MB_OK, plat::VK_SPACE, ' '), plat::IDOK);
  EXPECT_EQ(AnswerWithKey(plat::MB_OKCANCEL, plat::VK_ESCAPE, 27), plat::IDCANCEL);
  // An icon flag is combined with the button flags and must not change which buttons the box has
  // or what Enter answers.
  EXPECT_EQ(AnswerWithKey(plat::MB_OKCANCEL | plat::MB_ICONQUESTION, plat::VK_RETURN, 13),
            plat::IDOK);
}

TEST_F(MessageBoxTest, OneButtonIsCentredTwoStandSideBySide) {
  MBDialog one;
  one.Build("Note", "Saved.", plat::MB_OK);
  EXPECT_EQ(room->GetModalPlane(), &one);
  EXPECT_EQ(one.GetWidth(), 380);
  // Centred in a 640 x 440 area: left is 130 and top is 140. The click test further down works out
  // its point from these two numbers.
  EXPECT_EQ(one.left, (640 - 380) / 2);
  EXPECT_EQ(one.top, (440 - 160) / 2);
  MBButton* ok = one.GetFirstButton();
  EXPECT_EQ(ok->GetX(), (380 - ok->GetWidth()) / 2);
  EXPECT_EQ(ok->GetY(), 160 - ok->GetHeight() - 18);
  EXPECT_TRUE(ok->IsShown());
  // The second button exists in a one-button box too, but hidden, so the getter can be used either
  // way.
  EXPECT_FALSE(one.GetSecondButton()->IsShown());
  EXPECT_STREQ(ok->GetLabel()->GetText(), "OK");
  EXPECT_EQ(one.GetText()->GetJustify(), 48);
  EXPECT_EQ(one.GetText()->GetBoxWidth(), 340);
  // The first box is taken down before the second is built, so only one is up at a time.
  one.Hide();

  MBDialog two;
  two.Build("Question", "Leave?", plat::MB_YESNO | kMessageBoxLarge);
  EXPECT_EQ(two.GetWidth(), 310);
  MBButton* yes = two.GetFirstButton();
  MBButton* no = two.GetSecondButton();
  // The pair is centred with a gap of 10. For two buttons of equal width w the first starts at 150
  // - w and ends at 150, and the second starts at 155 + 5 = 160.
  EXPECT_EQ(yes->GetX(), (310 - yes->GetWidth() - no->GetWidth() - 10) / 2);
  EXPECT_EQ(no->GetX(), 310 / 2 + 5);
  EXPECT_STREQ(no->GetLabel()->GetText(), "No");
  EXPECT_STREQ(two.GetTitle()->GetText(), "Question");
  two.Hide();
}

// The program's longest messages, in our font, wrap inside the box's text
// area; a screenshot of each goes to $VARDEK_SHOTS for a person to look at.
TEST_F(MessageBoxTest, LongMessagesWrapInsideTheBox) {
  struct Case {
    const char* caption;
    const char* text;
    uint32_t flags;
  };
  const Case cases[] = {
      {"Game Host",
       "You cannot change the game host while in a game.  To change the host, use the Go To "
       "menu to leave the game and then choose Players from the Game menu of the main screen.",
       plat::MB_OK | kMessageBoxLarge},
      {"Statistics",
       "Highlight a player's name in the list on the left before clicking this button.",
       plat::MB_OK},
      {"Open Game", "Are you sure you want to end your current game and open another?",
       plat::MB_YESNO},
      {"Cannot Sign In Now",
       "You must wait until the start of a new game to sign in a different opponent.", plat::MB_OK},
      {"Customize", "Game in progress will be ended.\n Are you sure?", plat::MB_YESNO},
      {"Leaving", "You have a game of Pinochle in progress.  Are you sure you want to leave?",
       plat::MB_YESNO},
  };
  // Numbers the pictures from 0 in table order; it advances only when a picture is written.
  int32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    MBDialog box;
    box.Build(c.caption, c.text, c.flags);
    kivText* text = box.GetText();
    EXPECT_LE(text->GetWrappedWidth(), text->GetBoxWidth());
    EXPECT_LE(text->GetWrappedHeight(), text->GetBoxHeight());
    // Lets the frame loop run for 40 ms with the box up, so that it has been drawn before a
    // picture is taken.
    RunUntil(Now() + 40);
    if (const char* folder = std::getenv("VARDEK_SHOTS"))
      Backend().WritePng(std::string(folder) + "/message_box_" + std::to_string(n++) + ".png");
    box.Hide();
  }
}

TEST_F(MessageBoxTest, ClickingAButtonAnswers) {
  // The box is centred: the Cancel button of an OK/Cancel box stands right
  // of the middle, 18 pixels above the bottom edge.
  int32_t x = 130 + 380 / 2 + 5 + 20, y = 140 + 160 - 18 - 10;
  // The point is x = 345, y = 272 in game-area coordinates, 20 pixels right of the button's left
  // edge and 10 above its bottom. QueueClick adds the window's offset.
  QueueClick(Now() + 50, x, y);
  EXPECT_EQ(ShowMessageBox("Delete?", "Delete", plat::MB_OKCANCEL), plat::IDCANCEL);
}

TEST_F(MessageBoxTest, SystemBoxWithoutARoomAndDuringTheIntro) {
  // The room itself is still in use here; the number 9002 alone sends the question to the system
  // box.
  game->SetRoomNumber(9002);
  Backend().AnswerMessageBoxes({plat::IDNO});
  EXPECT_EQ(ShowMessageBox("Skip?", "Intro", plat::MB_YESNO), plat::IDNO);
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].caption, "Intro");
  // With the ordinary number back, the missing room is the only reason left for the second system
  // box.
  game->SetRoomNumber(9000);
  game->UseRoom(nullptr);
  EXPECT_EQ(ShowMessageBox("No room", "Plain", plat::MB_OK), plat::IDOK);
  EXPECT_EQ(Backend().MessageBoxes().size(), 2u);
  // The world's room goes back into the game before TearDown hands the game over to be stopped.
  game->UseRoom(room);
}

TEST_F(MessageBoxTest, QuittingEndsTheLoop) {
  plat::Message quit;
  quit.kind = plat::MsgKind::Quit;
  quit.param1 = 1;
  Backend().QueueAt(Now() + 50, quit);
  // No key is ever queued, so only the quit message can end the wait. A Yes/No box then answers
  // No, as it does for Escape.
  EXPECT_EQ(ShowMessageBox("Waiting", "Question", plat::MB_YESNO), plat::IDNO);
}

}  // namespace
