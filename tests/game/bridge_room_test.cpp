// The Bridge room with every part installed, its frame loop run pass by pass
// on the virtual clock: the call box greyed by the laws and its call made as
// the person's move, a saved score restored as the rubber it was whatever
// the player's option (and a damaged one refused), the saved-hands dialog
// writing a named hand and dealing it again, the menu's New Auction
// bringing the same cards back, the menu's own commands with their
// questions, the seed line a call with Ctrl and Shift held turns on, and
// the chat balloons and call box leaving the player's own hand in view.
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
#include "network/ChatBalloon.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"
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

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(BridgeRoomTest, NoBalloonNorTheCallBoxCoversThePlayersOwnHand) {
  // Her 13 cards as dealt: the widest her hand ever is (a shorter hand
  // is centred within it).
  std::vector<plat::Rect> cards;
  for (Card c : G().HandOf(0))
    if (TrickCard* actor = G().ActorOf(c)) cards.push_back(actor->GetRect());
  ASSERT_EQ(cards.size(), 13u);
  BoardCharacter* me = G().PlayerCharacter(0);
  ASSERT_TRUE(me && me->GetPlaque());
  const plat::Rect plate = me->GetPlaque()->GetRect();
  for (int32_t side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    const trick::SeatGeometry& g = G().SideGeometry(side);
    const plat::Rect body = BalloonBodyArea(g.balloonX, g.balloonY, g.balloonStyle);
    for (const plat::Rect& card : cards) EXPECT_FALSE(Overlap(body, card));
    if (side != 0) continue;
    // Her own balloon also leaves her name plate, the right-hand seat's
    // cards (down to a full hand's last) and the table's edge alone.
    EXPECT_FALSE(Overlap(body, plate));
    const trick::SeatGeometry& right = G().SideGeometry(3);
    EXPECT_FALSE(Overlap(body, trick::HandArea(right, 13)));
    EXPECT_TRUE(body.left >= 0 && body.top >= 0 && body.right <= 640 && body.bottom <= 480);
  }
  // The call box she calls from lies clear of her cards and of the
  // auction's list.
  const plat::Rect box = G().callBoxLeft->GetRect();
  for (const plat::Rect& card : cards) EXPECT_FALSE(Overlap(box, card));
  ASSERT_TRUE(G().auction && G().auction->IsShown());
  EXPECT_FALSE(Overlap(box, G().auction->GetRect()));
}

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

// The menu's own commands as the player chooses them, each question
// answered with Return (Yes) or Escape (No): what the deal is afterwards.
// A Return no box takes would reach the call box's PASS button, so every
// call count left unchanged shows the box was there.
TEST_F(BridgeRoomTest, TheMenuCommandsAskFirstAndTakeTheDealBackAsFarAsTheyPromise) {
  const BridgeDeal first = G().match.GetCurrentDeal();
  const uint32_t firstSeed = G().dealSeed;
  const auto answered = [this](int32_t command, uint32_t key, uint32_t ch) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(command);
    const uint64_t t = Now() + 20;
    Backend().QueueAt(t, m);
    Backend().QueueKey(t + 300, key, ch);
    while (Now() <= t + 340) Frame();
  };
  const auto southCalls = [this] {
    return G().match.GetCurrentAuction().CountCallsBy(BridgeSeat::South);
  };

  // Show Auction: the modal auction, nothing asked.
  Command(40100);
  ASSERT_NE(G().auctionModal, nullptr);
  EXPECT_TRUE(G().auctionModal->IsShown());
  G().auctionModal->Hide();

  // Replay Cards before a card is played: refused with its notice.
  const int16_t calls = G().match.GetCurrentAuction().GetCallCount();
  answered(40103, plat::VK_RETURN, 13);
  EXPECT_EQ(G().match.GetCurrentAuction().GetCallCount(), calls);
  EXPECT_TRUE(G().callBoxLeft->IsShown());

  // New Auction and New Deal answered No change nothing.
  for (int32_t command : {40102, 40101}) {
    answered(command, plat::VK_ESCAPE, 27);
    EXPECT_EQ(G().match.GetCurrentAuction().GetCallCount(), calls) << command;
    EXPECT_EQ(G().match.GetCurrentDeal(), first) << command;
    EXPECT_TRUE(G().callBoxLeft->IsShown()) << command;
  }

  // She bids (so the deal cannot be passed out); New Auction answered Yes
  // takes every call back and deals the same cards to the same hands.
  int32_t bid = 3;
  while (bid < bridge::kCallCount && !G().callBoxLeft->Button(bid)->IsEnabled()) ++bid;
  ASSERT_LT(bid, bridge::kCallCount);
  G().callBoxLeft->Button(bid)->DoClick(0);
  ASSERT_TRUE(RunUntil([&] { return southCalls() == 1; }, 500));
  answered(40102, plat::VK_RETURN, 13);
  ASSERT_TRUE(UntilUserCalls());
  EXPECT_EQ(southCalls(), 0);
  EXPECT_EQ(G().match.GetCurrentDeal(), first);
  EXPECT_EQ(G().dealSeed, firstSeed);
  for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(G().HandOf(p).Size(), 13);

  // New Deal answered Yes: a fresh deal from the next seed.
  answered(40101, plat::VK_RETURN, 13);
  ASSERT_TRUE(UntilUserCalls());
  EXPECT_EQ(southCalls(), 0);
  EXPECT_NE(G().dealSeed, firstSeed);
  EXPECT_NE(G().match.GetCurrentDeal(), first);
  for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(G().HandOf(p).Size(), 13);

  // Save Hand opens the saved hands to save (a hand is saved); Restore
  // Hand, once she has called in this match, asks first and opens them to
  // restore.
  Command(40104);
  ASSERT_NE(TheBridgeSaveDialog(), nullptr);
  EXPECT_TRUE(TheBridgeSaveDialog()->IsShown());
  EXPECT_TRUE(TheBridgeSaveDialog()->IsSaveMode());
  TheBridgeSaveDialog()->NameBox()->SetText("Menu");
  TheBridgeSaveDialog()->Button(BridgeSaveButton::kOkay)->DoClick(0);
  answered(40105, plat::VK_ESCAPE, 27);
  EXPECT_TRUE(TheBridgeSaveDialog() == nullptr || !TheBridgeSaveDialog()->IsShown());
  answered(40105, plat::VK_RETURN, 13);
  EXPECT_EQ(southCalls(), 0);
  ASSERT_NE(TheBridgeSaveDialog(), nullptr);
  EXPECT_TRUE(TheBridgeSaveDialog()->IsShown());
  EXPECT_FALSE(TheBridgeSaveDialog()->IsSaveMode());
}

// A call clicked with Ctrl and Shift held is made and turns the deal's seed
// line on in the auction dialogs; the same again turns it off.
TEST_F(BridgeRoomTest, ACallClickedWithCtrlAndShiftHeldTogglesTheSeedLine) {
  const auto clickPass = [this](uint32_t mods) {
    kivButton* pass = G().callBoxLeft->Button(0);
    const plat::Rect r = G().callBoxLeft->GetRect();
    const int16_t before = G().match.GetCurrentAuction().CountCallsBy(BridgeSeat::South);
    Backend().QueueClick(Now() + 20, r.left + pass->GetX() + pass->GetWidth() / 2,
                         r.top + pass->GetY() + pass->GetHeight() / 2, false, mods);
    return RunUntil(
        [&] {
          return G().match.GetAuctionCount() == 0 ||
                 G().match.GetCurrentAuction().CountCallsBy(BridgeSeat::South) != before;
        },
        200);
  };
  const std::string line = "Debug: [" + std::to_string(G().dealSeed) + "]";
  ASSERT_TRUE(clickPass(plat::kModControl | plat::kModShift));
  EXPECT_EQ(G().showSeed, 1);
  ASSERT_NE(G().auction, nullptr);
  G().auction->Refresh(G());
  ASSERT_NE(G().auction->SeedText(), nullptr);
  EXPECT_EQ(G().auction->SeedText()->GetText(), line);
  EXPECT_TRUE(G().auction->SeedText()->IsShown());
  Command(40100);
  EXPECT_TRUE(G().auctionModal->SeedText()->IsShown());
  G().auctionModal->Hide();

  // Ctrl alone makes the call and leaves the flag; both again clear it.
  ASSERT_TRUE(UntilUserCalls());
  ASSERT_TRUE(clickPass(plat::kModControl));
  EXPECT_EQ(G().showSeed, 1);
  ASSERT_TRUE(UntilUserCalls());
  ASSERT_TRUE(clickPass(plat::kModControl | plat::kModShift));
  EXPECT_EQ(G().showSeed, 0);
  G().auction->Refresh(G());
  EXPECT_FALSE(G().auction->SeedText()->IsShown());
}

}  // namespace
