// Old Maid in its room with the quiet Ann: a game saved while her hand
// holds fifteen cards (dealt fourteen without a pair, then a pick), opened
// and saved again writes the same file and plays on; the Settings page
// shows and stores the deck, and locks it once the game has begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "dialogs/OldMaidPage.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivScript.h"
#include "games/family/oldmaid/OldMaidRecord.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace oldmaid;

std::vector<std::string>& gBoxes = tricktest::Boxes();

// The fourth dealer's deal, which gives Ann the first card and so fourteen
// of the 53: the troll and one card of every rank, no pair among them.
void FourteenWithoutAPair(OldMaidTableState& t) {
  if (t.deckType != kStandardPlusTroll) return;
  std::vector<Code> hers = {kTroll}, rest;
  for (Code c : t.deck)
    if (c != kTroll) (SuitOf(c) == 0 ? hers : rest).push_back(c);
  ASSERT_EQ(hers.size(), 14u);
  // Cards are dealt from the end of the list, Ann's every fourth.
  const size_t n = t.deck.size();
  for (size_t k = 0; k < n; ++k) {
    std::vector<Code>& from = k % kSeats == 0 ? hers : rest;
    t.deck[n - 1 - k] = from.back();
    from.pop_back();
  }
  t.dealer = kSeats - 1;
  t.current = 0;
}

class OldMaidRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    OldMaidTable::SetDealHook(&FourteenWithoutAPair);
    app->random->Seed(11);
    Enter(kRoomOldMaid);
    ASSERT_TRUE(RunUntil([this] { return TheOldMaidTable() != nullptr && Quiet(); }, 600));
  }
  void TearDown() override {
    OldMaidTable::SetDealHook(nullptr);
    TrickRoomWorld::TearDown();
  }
  OldMaidTable& T() const { return *TheOldMaidTable(); }
  OldMaidTableState& S() const { return T().table; }
  // Nothing moves and the room script waits.
  bool Quiet() const {
    kivScript* s = T().Script();
    return !T().busy && s && !s->GetChild();
  }
  bool AnnMayPick() const {
    return S().phase == kPicking && S().current == 0 && S().seats[0].mayPick && Quiet();
  }
  bool AnnRemovesAPair() const {
    return S().phase == kPicking && S().current == 0 && T().pairMode && Quiet();
  }
  // Ann's click on a card, through the card's own handler.
  void Click(Code c) {
    OldMaidCard* card = T().CardOf(c);
    ASSERT_NE(card, nullptr);
    T().CardClicked(*card);
  }
  std::string SavedPath(int32_t n = 0) const {
    return folders.User() + "/user0/oldmai" + std::to_string(n) + ".sav";
  }
  std::vector<uint8_t> SavedFile(int32_t n = 0) const {
    std::ifstream in(SavedPath(n), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
  }
};

TEST_F(OldMaidRoomTest, AFifteenCardHandSavedOpenedAndSavedAgainIsTheSameFileAndPlaysOn) {
  ASSERT_TRUE(RunUntil([this] { return AnnMayPick(); }, 6000));
  ASSERT_EQ(S().seats[0].hand.size(), 14u);
  EXPECT_FALSE(HasPair(S().seats[0].hand));
  Click(S().seats[Neighbour(0)].hand.front());
  ASSERT_TRUE(RunUntil([this] { return AnnRemovesAPair(); }, 600));
  ASSERT_EQ(S().seats[0].hand.size(), 15u);
  const OldMaidTableState before = S();

  ASSERT_NO_FATAL_FAILURE(SaveAs("Fifteen"));
  EXPECT_TRUE(gBoxes.empty());
  const std::vector<uint8_t> first = SavedFile();
  ASSERT_EQ(first.size(), savedgame::kHeaderSize + kBlockSize);
  // Every one of her fifteen cards has its place in the block.
  const uint8_t* hand = first.data() + savedgame::kHeaderSize + kSeatOffset + 2;
  EXPECT_EQ(std::count_if(hand, hand + HandPlaces(0), [](uint8_t p) { return p != 0xFF; }), 15);

  // She lays the pair down; opening the file brings the fifteen back.
  Click(T().hinted[0]);
  Click(T().hinted[1]);
  ASSERT_TRUE(RunUntil([this] { return S().seats[0].hand.size() == 13u; }, 600));
  ASSERT_NO_FATAL_FAILURE(Open("Fifteen"));
  EXPECT_TRUE(gBoxes.empty());
  ASSERT_TRUE(RunUntil([this] { return AnnRemovesAPair(); }, 600));
  EXPECT_EQ(S().seats[0].hand, before.seats[0].hand);
  for (int32_t s = 1; s < kSeats; ++s) EXPECT_EQ(S().seats[s].hand, before.seats[s].hand) << s;
  EXPECT_EQ(S().deck, before.deck);

  Command(kCmdSaveGame);
  EXPECT_TRUE(gBoxes.empty());
  // The same file, but for the thumbnail: the picture of the screen at the
  // moment of saving.
  EXPECT_EQ(WithoutThumbnail(SavedFile()), WithoutThumbnail(first));
  EXPECT_TRUE(SavedFile(1).empty());

  // The game goes on from there: the pair leaves her hand.
  Click(T().hinted[0]);
  Click(T().hinted[1]);
  ASSERT_TRUE(RunUntil([this] { return S().seats[0].hand.size() == 13u && Quiet(); }, 600));
  EXPECT_FALSE(HasPair(S().seats[0].hand));
}

TEST_F(OldMaidRoomTest, TheSettingsPageShowsAndStoresTheDeckAndLocksItOnceTheGameHasBegun) {
  ASSERT_TRUE(RunUntil([this] { return S().phase != kDealing && Quiet(); }, 6000));
  // Before anyone picked, the deck can change; the dialog stores it in
  // the game's block, offset 0.
  ASSERT_NE(CurrentBoardRoom()->IsPreGame(), 0);
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  Shot("oldmaid_settings");
  ASSERT_NE(dialog->oldMaidPage, nullptr);
  OldMaidPage& page = *dialog->oldMaidPage;
  EXPECT_EQ(page.deckGroup->GetSelectedId(), kStandardPlusTroll);
  EXPECT_TRUE(page.decks[0]->IsEnabled());
  page.deckGroup->SelectId(kStandard);
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(GameBlockI32(game->profile, kRoomOldMaid, 0), kStandard);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomOldMaid, 0), kStandard);
  // The changed deck deals a new game of 51 cards.
  ASSERT_TRUE(RunUntil([this] { return S().deckType == kStandard && S().phase != kDealing; },
                       6000));
  EXPECT_EQ(S().deck.size(), 51u);

  // Once Ann has laid a pair down or come to pick, the deck is locked and
  // keeps its value.
  ASSERT_TRUE(RunUntil(
      [this] {
        if (AnnMayPick()) return true;
        if (S().current == 0 && T().pairMode && Quiet() && T().hinted[0] != kNoCard) {
          Click(T().hinted[0]);
          Click(T().hinted[1]);
        }
        return false;
      },
      12000));
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 0);
  dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->oldMaidPage, nullptr);
  EXPECT_FALSE(dialog->oldMaidPage->decks[0]->IsEnabled());
  EXPECT_FALSE(dialog->oldMaidPage->decks[1]->IsEnabled());
  EXPECT_EQ(dialog->oldMaidPage->deckGroup->GetSelectedId(), kStandard);
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomOldMaid, 0), kStandard);
  EXPECT_EQ(S().deck.size(), 51u);
}

}  // namespace
