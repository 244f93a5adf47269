// The Bridge page of the Settings dialog: the block shown and stored, the
// locks during a game and in a network session, and the help texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "dialogs/BridgePage.h"
#include "dialogs/RulesDialog.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivText.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;
using dialogtest::RecordingRoom;

// The tests put a block into the live profile with SetBlock, enter the room, open the dialog and
// work its controls. After OK, Stored reads the saved profile, so a check covers the whole way
// from block to page and back.
class BridgePageTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    SetRoomMaker(kRoomBridge, &dialogtest::MakeRecordingRoom);
  }
  void TearDown() override {
    // The network row points this global at the fixture itself, so it must not outlive the test.
    // The room maker below is global too and is taken out again.
    gZARN = nullptr;
    SetRoomMaker(kRoomBridge, nullptr);
    DialogWorld::TearDown();
  }
  // The order takes bytes 0 to 3, the dummy setting bytes 4 and 5, the scoring bytes 20 to 23; the
  // bytes between stay as they were. Copying with memcpy needs no alignment of the block.
  void SetBlock(int32_t order, int16_t dummy, int32_t scoring) {
    uint8_t* block = game->profile.GameBlock(kRoomBridge);
    std::memcpy(block, &order, 4);
    std::memcpy(block + 4, &dummy, 2);
    std::memcpy(block + 20, &scoring, 4);
  }
  struct Block {
    int32_t order;
    int16_t dummy;
    int32_t scoring;
  };
  Block Stored() {
    // The member keeps the loaded profile alive while b points into it. The returned Block holds
    // copies, so a later call may replace the profile.
    stored = StoredProfile();
    const uint8_t* b = stored->GameBlock(kRoomBridge);
    Block out{};
    std::memcpy(&out.order, b, 4);
    std::memcpy(&out.dummy, b + 4, 2);
    std::memcpy(&out.scoring, b + 20, 4);
    return out;
  }
  RulesDialog* Open() {
    RulesDialog* d = OpenRulesDialog();
    EXPECT_NE(d, nullptr);
    // The condition lets a missing dialog be reported as a failure without reading through null
    // here.
    EXPECT_NE(d ? d->bridgePage : nullptr, nullptr);
    return d;
  }
  std::string HelpOver(RulesDialog* d, kivFeature* f) {
    // Three units in from the corner puts the pointer inside the control, and the help text is
    // read after the hover has set it.
    Hover(d, f->GetX() + 3, f->GetY() + 3);
    return d->helpText->GetText();
  }
  std::unique_ptr<UserProfile> stored;
};

}  // namespace

TEST_F(BridgePageTest, TheBlockIsShownAndStoredBeforeAGame) {
  SetBlock(1, 1, 1);
  Enter(kRoomBridge);
  RulesDialog* d = Open();
  BridgePage& p = *d->bridgePage;
  EXPECT_EQ(p.gameGroup->GetSelectedId(), 1);
  // The order is stored the other way round from its buttons: a stored 1 selects button 0, and
  // clicking button 1 below stores 0. The dummy setting and the game type keep their button's
  // number.
  EXPECT_EQ(p.orderGroup->GetSelectedId(), 0);
  EXPECT_EQ(p.dummyGroup->GetSelectedId(), 1);
  EXPECT_EQ(p.dummy[2]->IsEnabled(), 1);
  Hover(d, p.game[1]->GetX() + 3, p.game[1]->GetY() + 3);
  Screenshot("rules_dialog_bridge");
  EXPECT_NE(HelpOver(d, p.game[1]).find("\"Chicago\""), std::string::npos);
  EXPECT_NE(HelpOver(d, p.dummy[2]).find("you play them all"), std::string::npos);
  EXPECT_NE(HelpOver(d, p.order[0]).find("ascending order from left to right"),
            std::string::npos);
  Click(d, p.order[1]);
  Click(d, p.dummy[2]);
  Click(d, p.game[0]);
  d->okButton->DoClick(0);
  const Block b = Stored();
  EXPECT_EQ(b.order, 0);
  EXPECT_EQ(b.dummy, 2);
  EXPECT_EQ(b.scoring, 0);
}

TEST_F(BridgePageTest, AnOddScoringKindShowsRubberBridgeAndStoresIt) {
  // Scoring kind 2 falls back to button 0. OK then writes 0 although no game button was clicked,
  // so opening and confirming the page changes the stored value.
  SetBlock(1, 0, 2);
  Enter(kRoomBridge);
  RulesDialog* d = Open();
  EXPECT_EQ(d->bridgePage->gameGroup->GetSelectedId(), 0);
  d->okButton->DoClick(0);
  EXPECT_EQ(Stored().scoring, 0);
}

TEST_F(BridgePageTest, TheRulesAreLockedDuringAGameAndInANetworkSession) {
  struct Row {
    const char* what;
    bool network;
    const char* dummyLock;
    const char* typeLock;
    // The block holds scoring 1 in both rows, but a network session shows button 0 whatever is
    // stored.
    int32_t shownGame;
  } rows[] = {
      {"during a game", false, "This setting can only be changed at the start of a new game.",
       "The game type can only be changed at the start of a new game.", 1},
      {"in a network session", true, "This setting is fixed for network play.",
       "The game type is fixed for network play.", 0},
  };
  for (const Row& row : rows) {
    SetBlock(1, 2, 1);
    // The network row counts as before a game, so its locks can come only from the session and not
    // from a game under way.
    RecordingRoom::preGame = row.network ? 1 : 0;
    // Only a non-null pointer is wanted here. The fixture is no ZARN object, so nothing may be
    // read or called through it.
    gZARN = row.network ? reinterpret_cast<ZARN*>(this) : nullptr;
    Enter(kRoomBridge);
    RulesDialog* d = Open();
    BridgePage& p = *d->bridgePage;
    EXPECT_EQ(p.gameGroup->GetSelectedId(), row.shownGame) << row.what;
    EXPECT_EQ(p.game[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.dummy[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.order[1]->IsEnabled(), 1) << row.what;
    EXPECT_EQ(HelpOver(d, p.dummy[1]), row.dummyLock) << row.what;
    EXPECT_EQ(HelpOver(d, p.game[0]), row.typeLock) << row.what;
    // The card order stays open under both locks, so this click must reach the profile, turning
    // the stored 1 into 0.
    Click(d, p.order[1]);
    d->okButton->DoClick(0);
    const Block b = Stored();
    EXPECT_EQ(b.order, 0) << row.what;
    EXPECT_EQ(b.dummy, 2) << row.what;
    // In the network row button 0 is shown, yet the stored 1 must survive OK: a locked game type
    // is not written back from the page.
    EXPECT_EQ(b.scoring, 1) << row.what;
    // Both values are shared beyond this row, so they are put back before the next row or test.
    gZARN = nullptr;
    RecordingRoom::preGame = 1;
  }
}
