// List boxes with their scroll bar: rows from the frame height, scrolling,
// selection by mouse, keys and text, and removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/ListBoxScroll.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivScroller.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "tests/engine/controls_test_world.h"

namespace {

class RecordingList : public kivListBox {
 public:
  void DoItemSelected(int32_t index) override { reported.push_back(index); }
  std::vector<int32_t> reported;
};

class ListBoxTest : public ctltest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    AddLooseFile("30010.TEX", ctltest::SolidSprite(200, 150));
    AddLooseFile("30011.TEX", ctltest::SolidSprite(200, 158));
  }
  // The frame view and position come before the lines, and the list is shown last. Item i has the
  // text "line i", so a text tells which item is left after a removal.
  RecordingList* MakeList(int32_t frameView, int32_t items) {
    auto* list = new RecordingList();
    list->SetPlane(Plane0());
    list->SetFrameView(frameView);
    list->SetFramePosition(50, 50);
    for (int32_t i = 0; i < items; ++i) AddLine(list, "line " + std::to_string(i));
    list->Show();
    return list;
  }
  // The line joins the list before its own Init and gets its height afterwards. Tests also call
  // this on a list already shown, which must then update its scroll bar.
  void AddLine(kivListBox* list, const std::string& text) {
    auto* line = new kivListText();
    list->AddItem(line);
    line->Init();
    line->SetText(text.c_str());
    line->SetHeight(15);
    line->SetPriority(4);
  }
  std::vector<int32_t> Visible(const kivListBox& list) {
    std::vector<int32_t> shown;
    for (int32_t i = 0; i < list.GetCount(); ++i)
      if (list.GetItem(i)->IsShown()) shown.push_back(i);
    return shown;
  }
  // Sends a list command as a key event: the modifier marks the key value as a command such as
  // kNextEntry and not as a character.
  void Navigate(kivListBox* list, uint8_t key) {
    kivEvent e;
    e.type = kivEvent::kKeyChar;
    e.modifiers = kivEvent::kListNavigation;
    e.key = key;
    e.plane = Plane0();
    list->HandleEvent(e);
  }
};

TEST_F(ListBoxTest, RowsFollowTheFrameHeight) {
  // When the height divides evenly, one row is given up; a remainder of 8 leaves room for all ten.
  EXPECT_EQ(MakeList(30010, 0)->GetRows(), 9);   // 150 = 10 x 15, remainder 0
  EXPECT_EQ(MakeList(30011, 0)->GetRows(), 10);  // 158: remainder 8
}

TEST_F(ListBoxTest, TenthItemActivatesTheScrollBarAndRemovingItDeactivates) {
  RecordingList* list = MakeList(30010, 9);
  EXPECT_FALSE(list->GetScrollBar()->IsActive());
  AddLine(list, "tenth");
  EXPECT_TRUE(list->GetScrollBar()->IsActive());
  EXPECT_TRUE(list->GetScrollBar()->GetThumb()->IsShown());
  list->RemoveItem(9);
  EXPECT_FALSE(list->GetScrollBar()->IsActive());
  EXPECT_FALSE(list->GetScrollBar()->GetThumb()->IsShown());
}

TEST_F(ListBoxTest, TopIndexIsClampedAndPlacesTheRows) {
  RecordingList* list = MakeList(30010, 12);
  list->SetTopIndex(100);
  // With 12 items and 9 rows the last useful top is 12 - 9 = 3.
  EXPECT_EQ(list->GetTopIndex(), 3);
  EXPECT_EQ(Visible(*list), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Lines start 7 to the right of and 5 below the frame's corner at (50, 50), and follow each
  // other by the row height of 15.
  EXPECT_EQ(list->GetItem(3)->GetX(), 57);
  EXPECT_EQ(list->GetItem(3)->GetY(), 55);
  EXPECT_EQ(list->GetItem(4)->GetY(), 70);
}

TEST_F(ListBoxTest, SelectingPastTheBottomScrollsItIntoView) {
  RecordingList* list = MakeList(30010, 12);
  EXPECT_EQ(list->Select(11), 1);
  // Scrolls only as far as needed: item 11 becomes the last of the nine rows, so the top is 11 - 8
  // = 3.
  EXPECT_EQ(list->GetTopIndex(), 3);
  EXPECT_EQ(list->reported, (std::vector<int32_t>{11}));
  EXPECT_EQ(list->GetSelectedIndex(), 11);
  list->Select(0);
  EXPECT_EQ(list->GetTopIndex(), 0);
}

TEST_F(ListBoxTest, RemovingTheLastSelectsTheNewLast) {
  RecordingList* list = MakeList(30010, 5);
  list->Select(4);
  list->RemoveItem(4);
  EXPECT_EQ(list->GetCount(), 4);
  // The selection goes to the item that took the removed one's place, or to the last item if there
  // is none: index 4 of the remaining 4 becomes 3.
  EXPECT_EQ(list->GetSelectedIndex(), 3);
  list->RemoveText("LINE 1", 1);
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_STREQ(list->GetItemText(1), "line 2");
  EXPECT_EQ(list->GetSelectedIndex(), 1);
}

TEST_F(ListBoxTest, SelectTextWithoutMatchSelectsTheFirst) {
  RecordingList* list = MakeList(30010, 5);
  // Selecting falls back to the first item when nothing matches, while FindText reports -1 for the
  // same miss.
  list->SelectText("nothing", 0);
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  list->SelectText("LINE 3", 1);
  EXPECT_EQ(list->GetSelectedIndex(), 3);
  EXPECT_EQ(list->FindText("LINE 3", 0), -1);
  EXPECT_EQ(list->ContainsText("line 3", 0), 1);
}

TEST_F(ListBoxTest, PressSelectsAtOnceAndTheSelectionIsBlue) {
  RecordingList* list = MakeList(30010, 5);
  // Frame top 50, margin 5, two rows of 15, then 5 into the row: y = 90 lies in item 2, which
  // covers 85 to 99.
  QueueMove(1000, 60, 50 + 5 + 2 * 15 + 5);
  QueueDown(1020, 60, 50 + 5 + 2 * 15 + 5);
  RunUntil(1040);
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  EXPECT_EQ(list->reported, (std::vector<int32_t>{2}));
  EXPECT_TRUE(list->GetItem(2)->IsPressed());
  QueueUp(1060, 60, 50 + 5 + 2 * 15 + 5);
  RunUntil(1100);
  EXPECT_FALSE(list->GetItem(2)->IsPressed());
  Repaint();
  // The selection colour shows as (166, 202, 240) (to the 5-bit levels,
  // after the gamma of the window's palette).
  uint32_t rgb = GammaCorrectedRgb(kivListBox::kSelectedBack);
  // Keeps the top five bits of each channel, as the 16-bit screen does: 166 becomes 160, 202
  // becomes 200 and 240 stays.
  uint32_t expected = (((rgb >> 16) & 0xF8) << 16) | (((rgb >> 8) & 0xF8) << 8) | (rgb & 0xF8);
  // One pixel in from the line's corner, to read the background and not the text.
  EXPECT_EQ(PixelAt(list->GetItem(2)->GetX() + 1, list->GetItem(2)->GetY() + 1), expected);
  EXPECT_GT(expected & 0xFF, (expected >> 16) & 0xFF);  // bluer than red
}

TEST_F(ListBoxTest, NavigationKeysMoveTheSelectionAndScroll) {
  RecordingList* list = MakeList(30010, 12);
  // Item 8 is the last visible row while the top is 0, so the next entry must scroll by one.
  list->Select(8);
  Navigate(list, kivEvent::kNextEntry);
  EXPECT_EQ(list->GetSelectedIndex(), 9);
  EXPECT_EQ(list->GetTopIndex(), 1);
  // This moves the selected item 9 out of view. Going back selects 8, which is counted from the
  // selection and not from the visible rows.
  list->SetTopIndex(0);
  Navigate(list, kivEvent::kPreviousEntry);
  EXPECT_EQ(list->GetSelectedIndex(), 8);
  list->Select(0);
  Navigate(list, kivEvent::kPreviousEntry);
  // The selection stops at the first item and does not wrap round to the last.
  EXPECT_EQ(list->GetSelectedIndex(), 0);
}

TEST_F(ListBoxTest, DeletedLineLeavesItsList) {
  RecordingList* list = MakeList(30010, 3);
  // The line's destructor must take it off the list; a pointer left behind would be used when the
  // list next lays out its items.
  delete list->GetItem(1);
  EXPECT_EQ(list->GetCount(), 2);
}

}  // namespace
