// Check boxes, radio buttons, button groups and tabs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivTab.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "tests/engine/controls_test_world.h"

namespace {

constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kTabView = 25018;

class RecordingCheckBox : public kivCheckBox {
 public:
  // Keeps the value at the moment of the call, which shows whether the action runs before or after
  // the toggle.
  void DoClick(int32_t) override { seen.push_back(checked); }
  std::vector<int32_t> seen;
};

class RecordingRadio : public kivRadioButton {
 public:
  explicit RecordingRadio(int32_t id, int32_t checked = 0) : kivRadioButton(id, checked) {}
  void DoClick(int32_t) override { ++clicks; }
  int clicks = 0;
};

class CheckTest : public ctltest::World {
 protected:
  template <typename T>
  T* Place(T* box, int32_t view, int32_t x, int32_t y, const char* label = nullptr) {
    box->SetPlane(Plane0());
    box->SetButtonView(view);
    box->SetLabelOffset(20);
    if (label) box->SetLabel(label);
    box->SetPriority(5);
    box->InitWithSize(0, 0);
    box->SetPosition(x, y);  // after Init: the label offset is added here
    box->Show();
    return box;
  }
  // Unlike Place, this sets the position before Init. The tab joins its group only once it is
  // initialised and shown, and gets its priority bias last.
  kivTab* MakeTab(kivTabGroup& group, int32_t id, int32_t x, int32_t y) {
    auto* tab = new kivTab(id, 0, 0, 0);
    tab->SetPlane(Plane0());
    tab->SetButtonView(kTabView);
    tab->SetLabel("Tab");
    tab->SetPosition(x, y);
    tab->Init();
    tab->Show();
    group.AddTab(tab);
    tab->SetPriorityBias(1);
    return tab;
  }
};

TEST_F(CheckTest, DoClickSeesTheValueBeforeTheToggle) {
  auto* box = Place(new RecordingCheckBox(), kCheckView, 100, 100, "Sound");
  QueueClick(1000, 105, 105);
  RunUntil(1200);
  QueueClick(1300, 105, 105);
  RunUntil(1500);
  // The first click sees 0 and leaves 1; the second sees 1 and leaves 0.
  EXPECT_EQ(box->seen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(box->IsChecked(), 0);
  EXPECT_EQ(box->GetCel(), 3);  // unchecked, highlighted
}

TEST_F(CheckTest, ClickingTheLabelTogglesLikeTheBox) {
  auto* box = Place(new RecordingCheckBox(), kCheckView, 100, 100, "Music");
  ASSERT_NE(box->GetLabel(), nullptr);
  // The box's x of 100 plus the label offset of 20 that Place sets.
  EXPECT_EQ(box->GetLabel()->GetX(), 120);
  QueueClick(1000, 130, 105);
  RunUntil(1200);
  EXPECT_EQ(box->IsChecked(), 1);
  // The checked cels follow the unchecked ones by four: highlighted is 3 unchecked and 3 + 4 = 7
  // checked.
  EXPECT_EQ(box->GetCel(), 7);  // checked, highlighted
}

TEST_F(CheckTest, RadioGroupKeepsExactlyOneChecked) {
  kivButtonGroup group;
  group.SetPlane(Plane0());
  group.Init();
  std::vector<RecordingRadio*> radios;
  for (int32_t i = 0; i < 3; ++i) {
    // Ids are 10, 11 and 12, at y = 100, 130 and 160, and only the first starts checked. The
    // clicks below at y = 105 and 135 reach the first and second.
    radios.push_back(Place(new RecordingRadio(10 + i, i == 0), kRadioView, 100, 100 + 30 * i));
    group.AddButton(radios.back());
  }
  QueueClick(1000, 105, 105);  // the checked one: nothing changes
  QueueClick(1200, 105, 135);
  RunUntil(1500);
  EXPECT_EQ(radios[0]->IsChecked(), 0);
  EXPECT_EQ(radios[1]->IsChecked(), 1);
  EXPECT_EQ(radios[2]->IsChecked(), 0);
  EXPECT_EQ(group.GetSelectedId(), 11);
  EXPECT_EQ(group.SelectId(12), 3);
  // No mouse click touched this button, so the count comes from SelectId: selecting by id runs the
  // action as a click does.
  EXPECT_EQ(radios[2]->clicks, 1);
  EXPECT_EQ(group.GetSelectedId(), 12);
  // An id that no button has clears the selection, and -1 then stands for none.
  group.SelectId(99);
  EXPECT_EQ(group.GetSelectedId(), -1);
  group.Hide();
  for (auto* r : radios) EXPECT_FALSE(r->IsShown());
}

TEST_F(CheckTest, RadioButtonWithoutGroupChecksItself) {
  auto* radio = Place(new RecordingRadio(1), kRadioView, 100, 100);
  QueueClick(1000, 105, 105);
  RunUntil(1200);
  EXPECT_EQ(radio->IsChecked(), 1);
}

TEST_F(CheckTest, GroupAndButtonsForgetEachOther) {
  auto* radio = Place(new RecordingRadio(1), kRadioView, 100, 100);
  {
    // The group dies first here. Its destructor must clear the button's pointer to it, or the
    // button would keep a dangling group.
    kivButtonGroup group;
    group.AddButton(radio);
    EXPECT_NE(radio->GetGroup(), nullptr);
  }
  EXPECT_EQ(radio->GetGroup(), nullptr);
  kivButtonGroup group;
  group.AddButton(radio);
  // Now the button dies first and must take itself out of the group, which would otherwise hold a
  // freed pointer until its own destruction at the end of the test.
  delete radio;
  EXPECT_EQ(group.GetCount(), 0);
}

TEST_F(CheckTest, CheckingATabOfABackRowSwapsRows) {
  kivTabGroup group;
  std::vector<kivTab*> tabs;
  // Rows lie at y = 10, 30 and 50, and the one at 50 is the front row. Checking a tab of the first
  // row exchanges the rows at 10 and 50 as a whole.
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t col = 0; col < 2; ++col)
      tabs.push_back(MakeTab(group, row * 2 + col, 10 + 100 * col, 10 + 20 * row));
  tabs[0]->Check();
  EXPECT_EQ(tabs[0]->GetY(), 50);
  EXPECT_EQ(tabs[1]->GetY(), 50);
  EXPECT_EQ(tabs[2]->GetY(), 30);  // the middle row stays
  EXPECT_EQ(tabs[4]->GetY(), 10);
  EXPECT_EQ(tabs[5]->GetY(), 10);
  // The checked tab lies above its neighbour in the front row (51), and that row lies above the
  // one moved to the back (11), so overlapping tabs are drawn in the right order.
  EXPECT_EQ(tabs[0]->GetPriority(), 100);
  EXPECT_EQ(tabs[1]->GetPriority(), 51);
  EXPECT_EQ(tabs[4]->GetPriority(), 11);
  EXPECT_EQ(tabs[0]->GetLabel()->GetFont(), 2);
}

TEST_F(CheckTest, TabSwitchesOnMouseDownAndShowsItsPage) {
  kivTabGroup group;
  kivTab* a = MakeTab(group, 0, 10, 10);
  kivTab* b = MakeTab(group, 1, 110, 10);
  auto* pageItem = new kivView();
  b->AddPageFeature(pageItem);
  pageItem->Init();
  a->Check();
  // Unchecking a tab hides its page, which gives the item a known state before the press.
  b->Uncheck();
  EXPECT_FALSE(pageItem->IsShown());
  QueueMove(1000, 120, 15);
  QueueDown(1020, 120, 15);
  // Stops before the release at 1060, so the switch must come from the press alone.
  RunUntil(1040);
  EXPECT_EQ(b->IsChecked(), 1);
  EXPECT_EQ(a->IsChecked(), 0);
  EXPECT_TRUE(pageItem->IsShown());
  QueueUp(1060, 120, 15);
  RunUntil(1100);
  EXPECT_EQ(b->IsChecked(), 1);  // the release is ignored
  // Cel 4 is the first of the checked cels; the tab does not show a highlight although the pointer
  // is still over it.
  EXPECT_EQ(b->GetCel(), 4);
}

}  // namespace
