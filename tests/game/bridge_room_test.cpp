// The Bridge room with every part installed, its frame loop run pass by pass
// on the virtual clock: the call box greyed by the laws and its call made as
// the person's move, a saved score restored as the rubber it was whatever
// the player's option (and a damaged one refused), the saved-hands dialog
// writing a named hand and dealing it again, and the menu's New Auction
// bringing the same cards back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeSavedHands.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "bridge/table/BridgeSaveDialog.h"
#include "bridge/table/RoomBridge.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "dialogs/SavedGameFile.h"
#include "platform/Files.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

// The deals of the run: seeds 1000, 1001, ... (the same run every time).
uint32_t gNextSeed = 1000;
uint32_t NextSeed() { return gNextSeed++; }

class BridgeRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    app->random->Seed(7);
    gNextSeed = 1000;
    BridgeGame::SetSeedSource(&NextSeed);
    Enter(kRoomBridge);
    ASSERT_TRUE(RunUntil([] { return TheBridgeGame() != nullptr; }, 100));
    ASSERT_TRUE(UntilUserCalls());
  }
  void TearDown() override {
    BridgeGame::SetSeedSource(nullptr);
    CloseBridgeSaveDialog();
    TrickRoomWorld::TearDown();
  }
  BridgeGame& G() const { return *TheBridgeGame(); }
  bool UntilUserCalls() {
    return RunUntil([this] { return G().callBoxLeft && G().callBoxLeft->IsShown(); }, 20000);
  }
  void SetGameOption(int32_t option) {
    uint8_t* block = game->profile.GameBlock(kRoomBridge);
    block[bridge::kGameOptionOffset] = static_cast<uint8_t>(option);
  }
};

TEST_F(BridgeRoomTest, TheCallBoxGreysWhatTheLawsForbidAndMakesTheCallAsAMove) {
  BridgeCallDialog* box = G().callBoxLeft;
  const BridgeAuction& auction = G().match.GetCurrentAuction();
  for (int32_t i = 0; i < bridge::kCallCount; ++i) {
    SCOPED_TRACE(i);
    const bool legal = auction.IsLegalCall(bridge::CallOfIndex(i)) != 0;
    EXPECT_EQ(box->Button(i)->IsEnabled() != 0, legal);
    if (i >= 3) {
      EXPECT_TRUE(box->Button(i)->IsShown());
    }
  }
  EXPECT_TRUE(box->Button(0)->IsEnabled());
  // DOUBLE and Redouble share a place: never both shown.
  EXPECT_FALSE(box->Button(1)->IsShown() && box->Button(2)->IsShown());
  // The highest bid so far and everything below it greyed.
  const BridgeCall last = auction.GetContract().GetBid();
  if (last.IsBid()) {
    for (int32_t i = 3; i <= bridge::CallIndex(last); ++i) {
      EXPECT_FALSE(box->Button(i)->IsEnabled());
    }
  }
  const int16_t calls = auction.GetCallCount();
  EXPECT_TRUE(G().IsPreGame());
  box->Button(0)->DoClick(0);
  EXPECT_FALSE(box->IsShown());
  ASSERT_TRUE(RunUntil([&] { return G().match.GetCurrentAuction().GetCallCount() > calls; }, 500));
  EXPECT_EQ(G().match.GetCurrentAuction().GetCall(calls + 1), BridgeCall::Pass);
  EXPECT_FALSE(G().IsPreGame());
}

TEST_F(BridgeRoomTest, ARestoredRubberKeepsItsKindAndADamagedRecordIsRefused) {
  // A rubber (kind 3) saved, then the player turns to four-deal bridge.
  CurrentBoardRoom()->SaveGameState();
  uint8_t saved[BridgeScoreRecord::kSize];
  std::copy(G().SaveBlock(), G().SaveBlock() + BridgeScoreRecord::kSize, saved);
  SetGameOption(1);
  CurrentBoardRoom()->RestoreGameState();
  ASSERT_TRUE(UntilUserCalls());
  EXPECT_EQ(G().match.GetCurrentRubberKind(), 3);
  EXPECT_EQ(G().match.GetRubberCount(), 1);
  // Bytes of another size are not a Bridge score.
  EXPECT_FALSE(BridgeGame::CheckSavedBlock(saved, sizeof saved - 1));
  EXPECT_TRUE(BridgeGame::CheckSavedBlock(saved, sizeof saved));
  // An implausible score (5,001 trick points, no multiple of ten) is
  // replaced by a blank rubber, and play goes on.
  saved[4] = 0x89;
  saved[5] = 0x13;
  std::copy(saved, saved + BridgeScoreRecord::kSize, G().SaveBlock());
  CurrentBoardRoom()->RestoreGameState();
  ASSERT_TRUE(UntilUserCalls());
  const BridgeRubber* rubber = G().match.GetCurrentRubber();
  ASSERT_NE(rubber, nullptr);
  EXPECT_LT(rubber->GetTotalScore(BridgeSide::NorthSouth), 5000);
}

TEST_F(BridgeRoomTest, ARubberSavedWithSaveAsIsRevertedAsTheRubberItWas) {
  SaveAs("Our rubber");
  const std::string path = folders.User() + "/user0/bridge0.sav";
  ASSERT_TRUE(plat::FileExists("user0\\bridge0.sav")) << path;
  std::vector<uint8_t> file;
  ASSERT_TRUE(plat::ReadWholeFile("user0\\bridge0.sav", file));
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + BridgeScoreRecord::kSize);
  // The person's pass starts the rubber; Revert brings back the saved one.
  G().callBoxLeft->Button(0)->DoClick(0);
  ASSERT_FALSE(G().IsPreGame());
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(tricktest::Boxes().empty());
  ASSERT_TRUE(UntilUserCalls());
  EXPECT_EQ(G().match.GetRubberCount(), 1);
  EXPECT_EQ(G().match.GetCurrentRubberKind(), 3);
  EXPECT_EQ(G().match.GetCurrentRubber()->GetTotalScore(BridgeSide::NorthSouth), 0);
  EXPECT_EQ(G().match.GetCurrentRubber()->GetTotalScore(BridgeSide::EastWest), 0);
}

TEST_F(BridgeRoomTest, AHandSavedByNameIsListedPreviewedAndDealtAgain) {
  const uint32_t seed = G().dealSeed;
  const BridgeDeal deal = G().match.GetCurrentDeal();
  G().DoSaveHand();
  BridgeSaveDialog* save = TheBridgeSaveDialog();
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(save->IsSaveMode());
  save->NameBox()->SetText("Slam");
  save->Button(BridgeSaveButton::kOkay)->DoClick(0);
  EXPECT_FALSE(save->IsShown());
  BridgeSavedHand stored;
  ASSERT_TRUE(bridge::ReadSavedHand("user0\\bhand0.sav", stored));
  EXPECT_EQ(stored.GetName(), "Slam");
  EXPECT_EQ(stored.seed, seed);

  // Restored from the menu (before the person's first call nothing is
  // asked): the deal starts over from the saved seed.
  G().DoRestoreHand(true);
  BridgeSaveDialog* restore = TheBridgeSaveDialog();
  ASSERT_NE(restore, nullptr);
  ASSERT_FALSE(restore->IsSaveMode());
  ASSERT_EQ(restore->List()->GetCount(), 1);
  EXPECT_STREQ(restore->List()->GetSelectedText(), "Slam");
  const bridge::BridgeDealPreview preview = bridge::PreviewDeal(seed);
  for (int32_t h = 0; h < 4; ++h)
    for (int32_t s = 0; s < 4; ++s)
      EXPECT_EQ(restore->PreviewRow(h, s)->GetText(), preview.rows[h][s]);
  EXPECT_NE(std::string(restore->InfoLine()->GetText()).find("Saved: "), std::string::npos);
  const uint16_t deals = G().match.GetDealCount();
  restore->Button(BridgeSaveButton::kOkay)->DoClick(0);
  EXPECT_FALSE(restore->IsShown());
  // The deal is taken back and dealt again from the saved seed.
  ASSERT_TRUE(RunUntil([&] { return G().match.GetDealCount() < deals; }, 10));
  ASSERT_TRUE(UntilUserCalls());
  EXPECT_EQ(G().match.GetDealCount(), deals);
  EXPECT_EQ(G().dealSeed, seed);
  EXPECT_EQ(G().match.GetCurrentDeal(), deal);
}

TEST_F(BridgeRoomTest, ReplayCardsDuringTheAuctionIsRefusedAndNewAuctionKeepsTheCards) {
  EXPECT_FALSE(bridge::CanReplayCards(G().match));
  const BridgeDeal deal = G().match.GetCurrentDeal();
  const uint16_t deals = G().match.GetDealCount();
  // New Auction's question answered Yes by stepping back as it does.
  G().ResetTable();
  bridge::StepBackTo(G().match, BridgeMatchState::AuctionStarted);
  G().LayHandsFromDeck(false);
  EXPECT_EQ(G().match.GetState(), BridgeMatchState::AuctionStarted);
  EXPECT_EQ(G().match.GetDealCount(), deals);
  for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(G().HandOf(p).Size(), 13);
  EXPECT_EQ(G().match.GetCurrentDeal(), deal);
}

}  // namespace
