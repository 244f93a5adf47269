// The Pinochle page of the Settings dialog: the game type and the rank order
// read from the profile's Pinochle block and stored back, the type locked
// during a game and in a network session, and the help of each control.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dialogs/PinochlePage.h"
#include "dialogs/RulesDialog.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivText.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;
using dialogtest::RecordingRoom;

// Opens the Settings dialog on its Pinochle page and compares the selected buttons, the help line
// and the block that OK stores. A test fills the block in the running profile, Open enters the
// room and brings up the dialog, and Stored reads the saved profile back after OK. The block has
// to be filled before Open, since the page's selection is checked against it straight away. The
// globals that choose the lock outlive a test, so TearDown puts them back.
class PinochlePageTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    SetRoomMaker(kRoomPinochle, &dialogtest::MakeRecordingRoom);
  }
  void TearDown() override {
    gZARN = nullptr;
    RecordingRoom::preGame = 1;
    SetRoomMaker(kRoomPinochle, nullptr);
    DialogWorld::TearDown();
  }
  // The order takes bytes 0 to 3 and the type bytes 4 and 5. memcpy keeps the machine's byte order
  // and asks no alignment of the block.
  void SetBlock(int32_t order, int16_t type) {
    uint8_t* block = game->profile.GameBlock(kRoomPinochle);
    std::memcpy(block, &order, sizeof order);
    std::memcpy(block + 4, &type, sizeof type);
  }
  std::pair<int32_t, int16_t> Stored() {
    stored = StoredProfile();
    const uint8_t* b = stored->GameBlock(kRoomPinochle);
    int32_t order = 0;
    int16_t type = 0;
    std::memcpy(&order, b, sizeof order);
    std::memcpy(&type, b + 4, sizeof type);
    return {order, type};
  }
  RulesDialog* Open() {
    Enter(kRoomPinochle);
    RulesDialog* d = OpenRulesDialog();
    EXPECT_NE(d, nullptr);
    EXPECT_NE(d->pinochlePage, nullptr);
    return d;
  }
  std::unique_ptr<UserProfile> stored;
};

TEST_F(PinochlePageTest, TheTypeAndOrderAreShownAndStoredBeforeAGame) {
  SetBlock(1, 3);
  RulesDialog* d = Open();
  PinochlePage& p = *d->pinochlePage;
  EXPECT_EQ(p.typeGroup->GetSelectedId(), 3);
  // Order ids run opposite to the stored value: a stored 1 selects id 0, and order[1], clicked
  // below, stores 0. Types count from one, so types[4] stores 5.
  EXPECT_EQ(p.orderGroup->GetSelectedId(), 0);
  EXPECT_STREQ(p.types[4]->GetLabel()->GetText(), "Two-Handed Pinochle");
  Hover(d, p.types[1]->GetX() + 3, p.types[1]->GetY() + 3);
  EXPECT_STREQ(d->helpText->GetText(), "Select this button to play double-pack pinochle.");
  Screenshot("rules_dialog_pinochle");
  Click(d, p.types[4]);
  Click(d, p.order[1]);
  d->okButton->DoClick(0);
  EXPECT_EQ(Stored(), std::make_pair(0, int16_t{5}));
}

TEST_F(PinochlePageTest, TheTypeIsLockedDuringAGameAndInANetworkSession) {
  struct Row {
    const char* what;
    bool network;
    const char* lock;
  } rows[] = {{"during a game", false, "The game type can only be changed at the start of a new game."},
              {"in a network session", true, "This setting is fixed for network play."}};
  for (const Row& row : rows) {
    SetBlock(0, 2);
    // The network row stays before a game, so its lock can come only from gZARN.
    RecordingRoom::preGame = row.network ? 1 : 0;
    // The fixture's address merely makes gZARN non-null. No ZARN object lies behind it, so nothing
    // may be read through it.
    gZARN = row.network ? reinterpret_cast<ZARN*>(this) : nullptr;
    RulesDialog* d = Open();
    PinochlePage& p = *d->pinochlePage;
    EXPECT_EQ(p.types[0]->IsEnabled(), 0) << row.what;
    EXPECT_EQ(p.order[0]->IsEnabled(), 1) << row.what;
    Hover(d, p.types[2]->GetX() + 3, p.types[2]->GetY() + 3);
    EXPECT_STREQ(d->helpText->GetText(), row.lock) << row.what;
    Click(d, p.order[0]);
    d->okButton->DoClick(0);
    EXPECT_EQ(Stored(), std::make_pair(1, int16_t{2})) << row.what;
    gZARN = nullptr;
  }
}

TEST_F(PinochlePageTest, ATypeOutOfRangeSelectsNoButtonAndStaysAsStored) {
  SetBlock(1, 9);
  RulesDialog* d = Open();
  EXPECT_EQ(d->pinochlePage->typeGroup->GetSelectedId(), -1);
  // With no button selected, OK must keep the 9 and not store the -1.
  d->okButton->DoClick(0);
  EXPECT_EQ(Stored(), std::make_pair(1, int16_t{9}));
}

}  // namespace
