// The Davivud Aveze page of the Settings dialog in the real room: the
// layout list holds every layout with the stored one selected; OK before
// the first pair stores the choices and deals the new layout at once;
// during a game every control is locked and the help says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/RulesDialog.h"
#include "engine/controls/kivListBox.h"
#include "engine/kiv/kivEvent.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/mahjong/table_world.h"

namespace {

class SettingsPage : public mjtest::TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    MakePlayer(0, "Ann");
    SignIn(0, 0);
    ASSERT_TRUE(EnterAndDeal());
  }
  void TearDown() override {
    if (gRulesDialog) gRulesDialog->Cancel();
    Frames(2);
    TableWorld::TearDown();
  }
  // The help text for a point of the dialog.
  std::string HelpAt(kivFeature* f) {
    kivEvent e;
    e.type = kivEvent::kMouseMove;
    e.x = f->GetRect().left + 3;
    e.y = f->GetRect().top + 3;
    e.plane = gRulesDialog;
    const char* text = gRulesDialog->HelpFor(e);
    return text ? text : "";
  }
};

TEST_F(SettingsPage, ChoicesBeforeTheFirstPairStartANewGameAtOnce) {
  RulesDialog* d = OpenRulesDialog();
  ASSERT_NE(d, nullptr);
  Frames(2);
  Shot("davivud_settings");
  kivListBox* list = d->GetLayoutList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 8);
  EXPECT_STREQ(list->GetSelectedText(), "Classic");
  EXPECT_EQ(HelpAt(list->GetFrameView()),
            "Select the layout you want by clicking its name in the list.  Any layouts you have "
            "made are shown in bold type.");
  list->Select(list->FindText("easy", 1));
  d->Accept();
  Frames(3);
  for (int32_t i = 0; i < 200 && !Waiting(); ++i) Frame();
  char name[16] = {};
  std::memcpy(name, game->profile.GameBlock(15) + 16, 15);
  EXPECT_STREQ(name, "Easy");
  EXPECT_EQ(Table()->GetLayout()->Size(), 48);
}

TEST_F(SettingsPage, DuringAGameEveryControlIsLocked) {
  ASSERT_TRUE(RemoveAPair());
  RulesDialog* d = OpenRulesDialog();
  ASSERT_NE(d, nullptr);
  Frames(2);
  kivListBox* list = d->GetLayoutList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(HelpAt(list->GetFrameView()),
            "You may only select a new layout at the start of a new game.");
  EXPECT_STREQ(list->GetSelectedText(), "Classic");
  d->Accept();
  Frames(3);
  // The game goes on.
  EXPECT_EQ(Table()->GetLayout()->Size(), 142);
  EXPECT_EQ(Table()->GetRemoved()->Size(), 2);
}

}  // namespace
