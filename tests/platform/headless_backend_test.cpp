/*
 * Drives the headless backend the way a program would, with a virtual clock, scripted input and a
 * picture in memory. A test usually queues or calls something, moves the clock, drains the message
 * queue and compares the messages or the state that the backend recorded. HeadlessScope supplies
 * the installed backend, and OpenWindow clears the messages of its own set-up so that a test sees
 * only what it causes. Time moves only through the clock calls, Sleep, waiting, or an idle step,
 * which keeps the results the same on any machine.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TestEnvironment.h"

namespace {

using plat::Message;
using plat::MsgKind;
using plat::Rect;

// The fields not set here keep their defaults. Some tests use x merely as a tag to tell queued
// messages apart.
Message Make(MsgKind kind, int32_t x = 0, int32_t y = 0) {
  Message m;
  m.kind = kind;
  m.x = x;
  m.y = y;
  return m;
}

Message PaintOf(Rect r) {
  Message m = Make(MsgKind::Paint);
  m.rect = r;
  return m;
}

plat::MenuItem Item(const char* text, int32_t command) {
  plat::MenuItem item;
  item.text = text;
  item.command = command;
  return item;
}

plat::MenuItem Popup(const char* text, std::vector<plat::MenuItem> items) {
  plat::MenuItem item;
  item.text = text;
  item.submenu = std::move(items);
  return item;
}

class HeadlessTest : public ::testing::Test {
 protected:
  // Takes messages until the first empty peek. With an idle step set, that last peek also moves
  // the clock.
  std::vector<Message> Drain() {
    std::vector<Message> out;
    Message m;
    while (b.PeekMessage(m)) out.push_back(m);
    return out;
  }
  // A window with the default frame, shown normally with a 640x480 client.
  void OpenWindow(bool maximized = false) {
    // CreateWindow takes the outer size, so the client area starts out smaller than 640x480. The
    // difference between outer and inner size is the frame, and adding it to the wanted size makes
    // the client area exact. A maximized window takes its size from the work area instead.
    b.CreateWindow("Vardek", 640, 480, true);
    plat::Rect outer = b.WindowRect(), inner = b.ClientRect();
    b.MoveWindow(0, 0, 640 + outer.Width() - inner.Width(), 480 + outer.Height() - inner.Height());
    b.ShowWindow(maximized);
    // Throws away the size, activation and paint messages of the set-up, so the queue is empty
    // when the test goes on.
    Drain();
  }

  // Must stay above b: members are initialized in the order they are declared, and b refers to the
  // backend that the scope holds.
  HeadlessScope scope;
  plat::HeadlessBackend& b = scope.Backend();
};

TEST_F(HeadlessTest, IsTheInstalledBackend) {
  EXPECT_EQ(plat::Headless(), &b);
  EXPECT_STREQ(plat::Get().Name(), "headless");
}

TEST(HeadlessChoice, VARDEK_BACKENDChoosesTheHeadlessBackend) {
  setenv("VARDEK_BACKEND", "headless", 1);
  std::unique_ptr<plat::Backend> made = plat::MakeDefaultBackend();
  // Cleared before the first ASSERT, which could leave the function and let the variable reach
  // later tests.
  unsetenv("VARDEK_BACKEND");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->Name(), "headless");
  EXPECT_EQ(plat::Headless(), nullptr);  // nothing installed
}

TEST_F(HeadlessTest, TheClockIsVirtualAndWrapsAt32Bits) {
  EXPECT_EQ(b.Milliseconds(), 0u);
  b.Sleep(16);
  b.AdvanceClock(4);
  EXPECT_EQ(b.Milliseconds(), 20u);
  // The clock itself is wider than 32 bits, and Milliseconds gives its low half: 0xFFFFFFF0 + 0x20
  // is 0x100000010, which reads as 0x10.
  b.SetClock(0xFFFFFFF0u);
  b.AdvanceClock(0x20);
  EXPECT_EQ(b.Milliseconds(), 0x10u);
  EXPECT_EQ(b.Clock(), 0x100000010ull);
}

// Messages are delivered by time, and those with equal times in the order they were queued: 2
// comes first at 50, then 1 and 3 at 100.
TEST_F(HeadlessTest, ScriptedMessagesArriveWhenTheirTimeHasCome) {
  b.QueueAt(100, Make(MsgKind::KeyDown, 1));
  b.QueueAt(50, Make(MsgKind::KeyDown, 2));
  b.QueueAt(100, Make(MsgKind::KeyDown, 3));
  EXPECT_TRUE(Drain().empty());
  b.SetClock(99);
  std::vector<Message> got = Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].x, 2);
  b.SetClock(100);
  got = Drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].x, 1);
  EXPECT_EQ(got[1].x, 3);
  EXPECT_EQ(b.ScriptedMessages(), 0u);
}

// An idle program waits here: the clock moves on to the first thing that
// happens, and never past the limit a test sets.
TEST_F(HeadlessTest, WaitingMovesTheClockToTheNextScriptedMessage) {
  b.QueueAt(250, Make(MsgKind::Close));
  // The wait gives up after 100, before the message at 250 is due, and the clock has moved by the
  // full wait.
  EXPECT_FALSE(b.WaitMessage(100));
  EXPECT_EQ(b.Clock(), 100u);
  EXPECT_TRUE(b.WaitMessage(1000));
  EXPECT_EQ(b.Clock(), 250u);
  EXPECT_TRUE(b.WaitMessage(1000));  // still waiting to be taken: at once
  EXPECT_EQ(b.Clock(), 250u);
  Drain();
  // The limit is a point on the clock, not a duration. From 250 the next wait can move only 50,
  // and once the clock stands at 300 a further wait returns without moving it.
  b.SetWaitLimit(300);
  EXPECT_FALSE(b.WaitMessage(1000));
  EXPECT_EQ(b.Clock(), 300u);
  EXPECT_FALSE(b.WaitMessage(1000));
  EXPECT_EQ(b.Clock(), 300u);
}

TEST_F(HeadlessTest, AnIdleStepLetsAPollingLoopSeeTimePass) {
  b.QueueAt(30, Make(MsgKind::Close));
  Message m;
  EXPECT_FALSE(b.PeekMessage(m));
  EXPECT_EQ(b.Milliseconds(), 0u);  // no step: polling takes no time
  b.SetIdleStep(10);
  // Each empty peek moves the clock after it has looked. The peeks at 0, 10 and 20 find nothing,
  // and the one at 30 finds the message, which makes three.
  int polls = 0;
  while (!b.PeekMessage(m)) ++polls;
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(m.kind, MsgKind::Close);
  EXPECT_EQ(b.Milliseconds(), 30u);
}

// A new move drops the waiting one and joins the end of the queue, so the move posted before the
// button press disappears. The paint areas {0,0,10,10} and {5,5,20,20} join into {0,0,20,20},
// delivered after the input even though the first was posted early. An empty area adds nothing.
TEST_F(HeadlessTest, MovesKeepOnlyTheLatestAndPaintsMergeAndComeLast) {
  b.PostMessage(Make(MsgKind::MouseMove, 1, 1));
  b.PostMessage(PaintOf({0, 0, 10, 10}));
  b.PostMessage(Make(MsgKind::LButtonDown, 1, 1));
  b.PostMessage(Make(MsgKind::MouseMove, 2, 2));
  b.PostMessage(PaintOf({5, 5, 20, 20}));
  b.PostMessage(PaintOf({}));  // nothing to paint
  b.PostMessage(Make(MsgKind::MouseMove, 3, 3));
  b.PostMessage(Make(MsgKind::LButtonUp, 3, 3));
  std::vector<Message> got = Drain();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].kind, MsgKind::LButtonDown);
  EXPECT_EQ(got[1].kind, MsgKind::MouseMove);
  EXPECT_EQ(got[1].x, 3);
  EXPECT_EQ(got[2].kind, MsgKind::LButtonUp);
  EXPECT_EQ(got[3].kind, MsgKind::Paint);
  EXPECT_EQ(got[3].rect.right, 20);
  EXPECT_EQ(got[3].rect.bottom, 20);
  EXPECT_EQ(got[3].rect.left, 0);
}

TEST_F(HeadlessTest, HelpersQueueWholeClicksAndKeyStrokes) {
  // One call queues both the press and the release, and QueueKey queues the key down, its
  // character and the key up. All five share the time 10, so their order is the order of queuing.
  b.QueueClick(10, 5, 6);
  b.QueueKey(10, plat::VK_RETURN, '\r', plat::kModShift);
  b.SetClock(10);
  std::vector<Message> got = Drain();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].kind, MsgKind::LButtonDown);
  EXPECT_EQ(got[0].mods, uint32_t{plat::kModLeftButton});
  EXPECT_EQ(got[1].kind, MsgKind::LButtonUp);
  EXPECT_EQ(got[2].kind, MsgKind::KeyDown);
  EXPECT_EQ(got[3].kind, MsgKind::Char);
  EXPECT_EQ(got[3].key, uint32_t{'\r'});
  EXPECT_EQ(got[4].kind, MsgKind::KeyUp);
  EXPECT_EQ(got[4].mods, uint32_t{plat::kModShift});
  int32_t x = 0, y = 0;
  b.CreateWindow("t", 100, 100, true);
  EXPECT_TRUE(b.GetCursorPos(x, y));
  EXPECT_EQ(x, 5);  // the pointer is where the click was
  EXPECT_EQ(y, 6);
}

TEST_F(HeadlessTest, AWindowHasAFrameAndSendsSizeAndPaintLikeARealOne) {
  plat::ScreenInfo s = b.GetScreen();
  ASSERT_TRUE(b.CreateWindow("Vardek", 640, 480, true));
  // The frame takes its width on both sides and its height at top and bottom; the caption adds to
  // the height once.
  int32_t fw = 2 * s.frameWidth, fh = 2 * s.frameHeight + s.captionHeight;
  EXPECT_EQ(b.ClientRect().right, 640 - fw);
  EXPECT_EQ(b.ClientRect().bottom, 480 - fh);
  b.MoveWindow(100, 50, 640 + fw, 480 + fh);
  EXPECT_EQ(b.WindowRect().left, 100);
  EXPECT_EQ(b.ClientRect().right, 640);
  EXPECT_EQ(b.ClientRect().bottom, 480);
  b.ShowWindow(false);
  std::vector<Message> got = Drain();
  // Creating, moving and showing the window each affect its size, yet only the last size is
  // reported.
  ASSERT_EQ(got.size(), 3u);  // the latest size, activation, then the paint
  EXPECT_EQ(got[0].kind, MsgKind::Size);
  EXPECT_EQ(got[0].x, 640);
  // param1 tells how the window is shown: 0 is normal here, and the tests below see 2 for
  // maximized and 1 for minimized.
  EXPECT_EQ(got[0].param1, 0u);
  EXPECT_EQ(got[1].kind, MsgKind::Activate);
  EXPECT_EQ(got[2].kind, MsgKind::Paint);
  EXPECT_EQ(got[2].rect.right, 640);

  // A menu bar takes its height from the client area.
  b.SetMenuBar(nullptr);
  plat::MenuBar bar;
  bar.menus.push_back(Popup("&Game", {Item("E&xit", 57665)}));
  b.SetMenuBar(&bar);
  EXPECT_EQ(b.ClientRect().bottom, 480 - s.menuHeight);

  b.ShowWindow(true);
  Rect work = s.workArea;
  EXPECT_TRUE(b.IsMaximized());
  // A maximized window pushes its side frame outside the work area. The client area therefore gets
  // the full width and loses only the caption and the menu bar in height.
  EXPECT_EQ(b.WindowRect().left, work.left - s.frameWidth);
  EXPECT_EQ(b.ClientRect().right, work.Width());
  EXPECT_EQ(b.ClientRect().bottom, work.Height() - s.captionHeight - s.menuHeight);
  got = Drain();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front().kind, MsgKind::Size);
  EXPECT_EQ(got.front().param1, 2u);
  EXPECT_EQ(b.Picture().width, work.Width());
}

TEST_F(HeadlessTest, MinimisingAndRestoringReturnToTheFormerState) {
  OpenWindow(true);
  b.UserMinimize();
  EXPECT_TRUE(b.IsMinimized());
  EXPECT_TRUE(b.ClientRect().Empty());
  std::vector<Message> got = Drain();
  // No paint comes with the size message, as a minimized window has no client area to draw.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].param1, 1u);
  b.RestoreWindow();
  EXPECT_TRUE(b.IsMaximized());
  got = Drain();
  ASSERT_EQ(got.size(), 2u);
  // The window was maximized before it was minimized, so restoring reports 2 and not 0.
  EXPECT_EQ(got[0].param1, 2u);
  EXPECT_EQ(got[1].kind, MsgKind::Paint);
}

// Each channel has five bits, with red highest, and is moved up by three: 31 becomes 248, or 0xF8.
// In 0x5294 each channel is 20, which gives 160, or 0xA0. The top bit does not matter, so 0x8000
// is black.
TEST_F(HeadlessTest, Presents555PixelsShiftingEachChannelByThree) {
  OpenWindow();
  const std::pair<uint16_t, uint32_t> cases[] = {
      {0x7FFF, 0xF8F8F8}, {0x7C00, 0xF80000}, {0x03E0, 0x00F800}, {0x001F, 0x0000F8},
      {0x8000, 0x000000}, {0x0421, 0x080808}, {0x5294, 0xA0A0A0},
  };
  int32_t x = 0;
  for (auto [pixel, rgb] : cases) {
    // The low byte of a pixel comes first.
    uint8_t bytes[2] = {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8)};
    ASSERT_TRUE(b.Present555(x, 0, 1, 1, bytes, 2));
    EXPECT_EQ(b.Pixel(x++, 0), rgb) << std::hex << pixel;
  }
  EXPECT_EQ(b.PresentCount(), std::size(cases));
}

TEST_F(HeadlessTest, PresentsBottomUpBlocksAndClipsAtTheEdges) {
  OpenWindow();
  // Two rows, stored bottom row first: firstRow points at the top row.
  uint16_t rows[2][3] = {{0x001F, 0x001F, 0x001F}, {0x7C00, 0x7C00, 0x7C00}};
  const uint8_t* top = reinterpret_cast<const uint8_t*>(rows[1]);
  // A row is 3 pixels of 2 bytes, so a step of -6 goes from the red row back to the blue one. The
  // block covers columns 638 to 640 and the last of them falls outside the 640 wide picture.
  ASSERT_TRUE(b.Present555(638, 10, 3, 2, top, -6));
  EXPECT_EQ(b.Pixel(638, 10), 0xF80000u);
  EXPECT_EQ(b.Pixel(639, 11), 0x0000F8u);
  // Two columns and one row are cut off, so the pixel at 0,0 is the third one of the second row,
  // which is blue.
  ASSERT_TRUE(b.Present555(-2, -1, 3, 2, top, -6));
  EXPECT_EQ(b.Pixel(0, 0), 0x0000F8u);

  uint32_t palette[256] = {};
  palette[7] = 0xFF123456;  // the top byte is not a colour
  // Two rows of two indices, so colour 7 lands on the diagonal, at 100,100 and 101,101.
  uint8_t indices[4] = {7, 0, 0, 7};
  ASSERT_TRUE(b.PresentIndexed(100, 100, 2, 2, indices, 2, palette));
  EXPECT_EQ(b.Pixel(100, 100), 0x123456u);
  EXPECT_EQ(b.Pixel(101, 100), 0u);
  EXPECT_EQ(b.Pixel(101, 101), 0x123456u);
  EXPECT_FALSE(b.PresentIndexed(0, 0, 1, 1, indices, 1, nullptr));

  // The right and bottom edges are not included: 102 still covers column and row 101.
  b.FillBlack({100, 100, 102, 102});
  EXPECT_EQ(b.Pixel(101, 101), 0u);
  EXPECT_EQ(b.Pixel(-1, 5), 0u);  // outside the picture
}

// A block that lies wholly off the picture still counts as presented, while a negative width is
// refused. The extreme positions and sizes must not wrap round: the left edge stays positive and a
// negative height leaves a client area of height 0.
TEST_F(HeadlessTest, WildGeometryNeitherOverflowsNorCrashes) {
  OpenWindow();
  uint16_t pixel = 0x7FFF;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&pixel);
  EXPECT_TRUE(b.Present555(INT32_MIN, INT32_MAX, 1, 1, p, 2));
  EXPECT_TRUE(b.Present555(INT32_MAX, 0, 1, 1, p, 2));
  EXPECT_FALSE(b.Present555(0, 0, -1, 1, p, 2));
  b.MoveWindow(INT32_MAX, INT32_MIN, 300, INT32_MIN);
  EXPECT_EQ(b.ClientRect().bottom, 0);
  EXPECT_GT(b.WindowRect().left, 0);
  EXPECT_FALSE(b.EnterFullScreen(INT32_MAX, 480));
}

TEST_F(HeadlessTest, ThePictureOutlivesTheWindowAndWritesAsPng) {
  TestFolders folders;
  OpenWindow();
  uint16_t green = 0x03E0;
  ASSERT_TRUE(b.Present555(3, 4, 1, 1, reinterpret_cast<const uint8_t*>(&green), 2));
  b.DestroyWindow();
  EXPECT_FALSE(b.Present555(0, 0, 1, 1, reinterpret_cast<const uint8_t*>(&green), 2));
  std::string path = folders.User() + "/shot.png";
  ASSERT_TRUE(b.WritePng(path));
  plat::PngPicture read;
  ASSERT_TRUE(plat::ReadPng(path, read));
  EXPECT_EQ(read.width, 640);
  EXPECT_EQ(read.height, 480);
  // Pixels are stored row by row from the top, so x 3, y 4 is at 4 * 640 + 3 = 2563. It was drawn
  // before the window was destroyed and must still be there.
  EXPECT_EQ(read.pixels[4 * 640 + 3], 0x00F800u);
}

TEST_F(HeadlessTest, FillScreenShowsTheAreaAloneUnlessUnavailable) {
  OpenWindow(true);
  ASSERT_TRUE(b.EnterFullScreen(640, 480));
  EXPECT_TRUE(b.FullScreen());
  // In full screen the client area is exactly the size asked for, with no frame or caption taken
  // off.
  EXPECT_EQ(b.ClientRect().right, 640);
  EXPECT_EQ(b.ClientRect().bottom, 480);
  b.LeaveFullScreen();
  EXPECT_FALSE(b.FullScreen());
  // Leaving brings back the maximized window, whose client area is wider than 640.
  EXPECT_GT(b.ClientRect().right, 640);
  b.SetFullScreenAvailable(false);
  EXPECT_FALSE(b.EnterFullScreen(640, 480));
}

TEST_F(HeadlessTest, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
  struct Case {
    uint32_t flags;
    int answer;
  };
  const Case defaults[] = {{plat::MB_OK, plat::IDOK},
                           {plat::MB_OKCANCEL, plat::IDOK},
                           {plat::MB_YESNO | plat::MB_ICONQUESTION, plat::IDYES},
                           {plat::MB_YESNOCANCEL, plat::IDYES}};
  // Without a script the answer is OK or Yes, depending on the buttons. An icon flag does not
  // change it.
  for (const Case& c : defaults) EXPECT_EQ(b.MessageBox("t", "c", c.flags), c.answer);
  b.AnswerMessageBoxes({plat::IDNO, plat::IDCANCEL});
  EXPECT_EQ(b.MessageBox("Do you want to quit?", "CD ejected!", plat::MB_YESNO), plat::IDNO);
  EXPECT_EQ(b.MessageBox("x", "y", plat::MB_OKCANCEL), plat::IDCANCEL);
  EXPECT_EQ(b.MessageBox("x", "y", plat::MB_YESNO), plat::IDYES);  // script used up
  ASSERT_EQ(b.MessageBoxes().size(), 7u);
  // Four default boxes came first, so index 4 is the first scripted one. The seven records are 4 +
  // 2 + 1.
  const plat::MessageBoxRecord& r = b.MessageBoxes()[4];
  EXPECT_EQ(r.text, "Do you want to quit?");
  EXPECT_EQ(r.caption, "CD ejected!");
  EXPECT_EQ(r.flags, uint32_t{plat::MB_YESNO});
  EXPECT_EQ(r.answer, plat::IDNO);
}

TEST_F(HeadlessTest, KeepsItsOwnCopyOfTheMenuBarAndChangesItByCommand) {
  plat::MenuBar bar;
  bar.number = 101;
  bar.menus.push_back(Popup(
      "&Options",
      {Item("&Fill Screen\tAlt+Enter", 40206), {}, Popup("&Sound", {Item("&Music", 40300)})}));
  b.SetMenuBar(&bar);
  bar.menus.clear();  // the backend's copy does not change with it
  ASSERT_NE(b.Menu(), nullptr);
  EXPECT_EQ(b.Menu()->number, 101);
  b.CheckMenuItem(40206, true);
  // A command is found at any depth: 40300 sits in a popup inside the Options menu.
  b.EnableMenuItem(40300, false);
  b.SetMenuItemText(40300, "&No Music");
  b.CheckMenuItem(99999, true);  // no such item: nothing happens
  EXPECT_TRUE(b.MenuItemFor(40206)->checked);
  EXPECT_TRUE(b.MenuItemFor(40300)->grayed);
  EXPECT_EQ(b.MenuItemFor(40300)->text, "&No Music");
  // The separator and the popups were built without a command, and looking up 0 must not return
  // one of them.
  EXPECT_EQ(b.MenuItemFor(0), nullptr);
  EXPECT_TRUE(b.Menu()->menus[0].submenu[1].IsSeparator());
  b.SetMenuBar(nullptr);
  EXPECT_EQ(b.Menu(), nullptr);
}

TEST_F(HeadlessTest, JoysticksFollowTheirScriptAndReportButtonChanges) {
  OpenWindow();
  plat::JoystickPos pos;
  EXPECT_FALSE(b.ReadJoystick(0, pos));  // none attached
  b.SetJoystickCount(2);
  ASSERT_TRUE(b.ReadJoystick(1, pos));
  // A stick without a script rests at 32768, the middle of a 16-bit range.
  EXPECT_EQ(pos.x, 32768u);
  // The last value is a set of buttons, one bit each. Going from none to 1 | 2 changes both, so
  // param2 is 3. Going on to 2 lets go of the first only, so param2 is 1 in the release.
  b.JoystickAt(100, 0, {60000, 32768, 0, 1 | 2});
  b.JoystickAt(200, 0, {60000, 32768, 0, 2});
  b.SetClock(100);
  ASSERT_TRUE(b.ReadJoystick(0, pos));
  EXPECT_EQ(pos.x, 60000u);
  b.SetClock(200);
  std::vector<Message> got = Drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, MsgKind::JoyButtonDown);
  EXPECT_EQ(got[0].param1, 1u);
  EXPECT_EQ(got[0].param2, 3u);
  EXPECT_EQ(got[1].kind, MsgKind::JoyButtonUp);
  EXPECT_EQ(got[1].param2, 1u);
  // The failure concerns stick 0 alone. The read after it fails for another reason: with two
  // sticks the valid numbers are 0 and 1.
  b.FailJoystick(0);
  EXPECT_FALSE(b.ReadJoystick(0, pos));
  EXPECT_FALSE(b.ReadJoystick(2, pos));
}

TEST_F(HeadlessTest, MovingThePointerOverTheWindowMakesAMouseMove) {
  OpenWindow();
  b.SetCursorPos(10, 20);
  b.SetCursorPos(10, 20);  // no move, no message
  b.SetCursorPos(-5, 20);  // off the client area
  std::vector<Message> got = Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, MsgKind::MouseMove);
  EXPECT_EQ(got[0].x, 10);
  int32_t x = 0, y = 0;
  b.GetCursorPos(x, y);
  // The position is kept even where no message was sent for it.
  EXPECT_EQ(x, -5);
}

TEST_F(HeadlessTest, RecordsTitleCursorCaptureBeepsAndHelp) {
  OpenWindow();
  EXPECT_EQ(b.Title(), "Vardek");
  b.SetTitle("Vardek - Hearts");
  b.SetCursor(-2);
  b.CaptureMouse(true);
  b.Beep();
  // Starts with old text to show that a failed request clears the page and does not leave the
  // caller with a former one.
  std::string page = "stale";
  EXPECT_EQ(b.ShowHelp("\\NOHELP.HLP", plat::HelpRequest::Index, 0, page),
            plat::HelpResult::NoDocument);
  EXPECT_EQ(b.Title(), "Vardek - Hearts");
  EXPECT_EQ(b.Cursor(), -2);
  EXPECT_TRUE(b.Captured());
  EXPECT_EQ(b.Beeps(), 1u);
  EXPECT_FALSE(b.HelpOpen());  // there is no such help file
  EXPECT_TRUE(page.empty());
  EXPECT_EQ(b.HelpPath(), "\\NOHELP.HLP");
  EXPECT_EQ(b.LastHelpRequest(), plat::HelpRequest::Index);
  // The request is counted and its path kept although no document was found. Closing is likewise
  // counted with no help open.
  EXPECT_EQ(b.HelpShows(), 1u);
  b.CloseHelp();
  EXPECT_FALSE(b.HelpOpen());
  EXPECT_EQ(b.HelpCloses(), 1u);
}

TEST_F(HeadlessTest, ScreenMemoryAndWaveDeviceAreSettable) {
  plat::ScreenInfo small;
  small.width = 640;
  small.height = 480;
  small.bitsPerPixel = 8;
  small.workArea = {0, 0, 640, 452};
  b.SetScreen(small);
  b.SetPhysicalMemory(8u << 20);
  b.SetWaveDeviceBits(0);
  EXPECT_EQ(b.GetScreen().bitsPerPixel, 8);
  EXPECT_EQ(b.GetScreen().workArea.bottom, 452);
  EXPECT_EQ(b.PhysicalMemory(), 8u << 20);
  EXPECT_EQ(b.WaveDeviceBits(), 0);
  // A window without a maximise box still shows maximised when asked.
  b.CreateWindow("Vardek", 640, 480, false);
  b.ShowWindow(true);
  // The new work area is 452 high. There is no menu bar, so only the caption is taken off.
  EXPECT_EQ(b.ClientRect().bottom, 452 - small.captionHeight);
}

// --- Film ---------------------------------------------------------------------

// The film's notices among the messages waiting now.
std::vector<uint32_t> FilmNotices(std::vector<Message> messages) {
  // Takes the list from Drain, so any other message waiting at that moment is removed from the
  // queue and lost.
  std::vector<uint32_t> notices;
  for (const Message& m : messages)
    if (m.kind == MsgKind::FilmNotify) notices.push_back(m.param1);
  return notices;
}

TEST_F(HeadlessTest, AFilmPlaysOnTheVirtualClockAndPostsItsEndOnce) {
  TestFolders folders;
  // Open needs the file to exist, but its contents do not matter: length and size come from the
  // values set through b.Film().
  folders.WriteDataFile("disc/VARDEK.AVI", "film");
  b.Film().length = 2500;
  b.Film().width = 320;
  b.Film().height = 200;
  EXPECT_EQ(b.OpenFilmDevice("cdaudio"), nullptr);
  std::unique_ptr<plat::FilmDevice> film = b.OpenFilmDevice(plat::kFilmDeviceType);
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->GetMode(), plat::kFilmNotReady);
  EXPECT_FALSE(film->Open("D:\\MISSING.AVI"));
  ASSERT_TRUE(film->Open("D:\\vardek.avi"));
  EXPECT_FALSE(film->Open("D:\\VARDEK.AVI"));  // one film at a time
  int32_t w = 0, h = 0;
  EXPECT_TRUE(film->GetSourceSize(w, h));
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(film->GetMode(), plat::kFilmStopped);
  EXPECT_EQ(film->GetLength(), 2500);
  b.AdvanceClock(400);
  // The position counts from Play, so the 400 that pass before it are left out and 1000 after it
  // reads as exactly 1000.
  EXPECT_EQ(film->GetPosition(), 0);  // not playing yet
  ASSERT_TRUE(film->Play(true));
  b.AdvanceClock(1000);
  EXPECT_EQ(film->GetPosition(), 1000);
  EXPECT_EQ(film->GetMode(), plat::kFilmPlaying);
  EXPECT_TRUE(FilmNotices(Drain()).empty());
  // The clock is now 3000 past Play, and the position stops at the length of 2500.
  b.AdvanceClock(2000);
  EXPECT_EQ(film->GetPosition(), 2500);
  EXPECT_EQ(film->GetMode(), plat::kFilmStopped);
  EXPECT_EQ(FilmNotices(Drain()), std::vector<uint32_t>{plat::kFilmNoticeEnded});
  film->Close();
  // The end was reported already, so closing a film that has finished adds no second notice.
  EXPECT_TRUE(FilmNotices(Drain()).empty());
  EXPECT_EQ(film->GetMode(), plat::kFilmNotReady);
  // The log keeps the path as the caller wrote it, and the refused second open did not replace it.
  EXPECT_EQ(b.FilmLog().opened, "D:\\vardek.avi");
  EXPECT_EQ(b.FilmLog().closes, 1);
}

TEST_F(HeadlessTest, AFilmClosedWhilePlayingSaysSoAndOneWithoutNoticeSaysNothing) {
  TestFolders folders;
  folders.WriteUserFile("VARDEK.AVI", "film");
  for (bool notify : {true, false}) {
    SCOPED_TRACE(notify);
    std::unique_ptr<plat::FilmDevice> film = b.OpenFilmDevice(plat::kFilmDeviceType);
    ASSERT_TRUE(film->Open("VARDEK.AVI"));
    film->Play(notify);
    b.AdvanceClock(100);
    // Destroying the device closes the film. As it is still playing, this posts the aborted
    // notice, but only if Play was asked to notify.
    film.reset();
    std::vector<uint32_t> expected;
    if (notify) expected.push_back(plat::kFilmNoticeAborted);
    EXPECT_EQ(FilmNotices(Drain()), expected);
  }
}

TEST(HeadlessFilmAlone, ADeviceLeftAfterItsBackendWentDoesNothing) {
  std::unique_ptr<plat::FilmDevice> film;
  {
    HeadlessScope scope;
    TestFolders folders;
    folders.WriteUserFile("VARDEK.AVI", "film");
    film = scope.Backend().OpenFilmDevice(plat::kFilmDeviceType);
    ASSERT_TRUE(film->Open("VARDEK.AVI"));
    // Leaving the block destroys the backend while the film is playing. From then on the device
    // must not reach into it: it reports not ready and position 0, and closing or destroying it
    // has no effect.
    film->Play(true);
  }
  EXPECT_EQ(film->GetMode(), plat::kFilmNotReady);
  EXPECT_EQ(film->GetPosition(), 0);
  film->Close();
  film.reset();
}

}  // namespace
