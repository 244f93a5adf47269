// A whole rubber of Bridge through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Bridge room through the menu and plays South with the
// mouse: the call box's buttons (a bid on her first call of a deal while
// the contract is low, else a pass), every card of her hand and of her dummy when she
// declares (right clicks, one drag into the table's middle a deal), each
// score sheet closed with its OK button, on to the rubber's final score; the
// computer seats call and play through the computer player; the statistics
// reach the player's profile file, and every picture the room asked for
// exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeStatistics.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "engine/controls/kivText.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

// The deals of the run: seeds 1000, 1001, ... (the same run every time).
uint32_t gNextSeed = 1000;
uint32_t NextSeed() { return gNextSeed++; }

using gametest::Shot;

constexpr int32_t kGoToBridge = 40064;
constexpr uint64_t kDeadline = 6'000'000;

struct Watch : gametest::TableWatch {
  bool finalTitle = false;
  int32_t calls = 0, bids = 0, sheets = 0, dummyCards = 0, computerCards = 0;
  int32_t lastDragDeal = -1;
  bool shotTable = false, shotCallBox = false, shotSheet = false, markClear = true;
  std::vector<std::string> missing;
};
Watch gWatch;

void ClickButton(plat::HeadlessBackend& b, uint64_t now, kivButton* button) {
  if (!button || !button->GetPlane()) return;
  const plat::Rect r = button->GetPlane()->GetRect();
  b.QueueClick(now + 20, r.left + button->GetX() + button->GetWidth() / 2,
               r.top + button->GetY() + button->GetHeight() / 2);
}

class BridgePlayingGame : public gametest::CardTableScript<BridgeGame, &TheBridgeGame> {
 public:
  BridgePlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void BeforeClose() override { gWatch.missing = gametest::MissingResources(); }

  void Act(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    if (ClickAwayWinAnimation(b, now) || CloseSheet(g, b, now) || Call(g, b, now)) return;
    if (!g.humanMayPlay || g.match.GetPlayCount() == 0) return;
    const BridgePlayState& play = g.match.GetCurrentPlay();
    const BridgeSeat seat = play.GetNextPlayer();
    const int32_t position = bridge::PositionOfSeat(seat);
    if (!gWatch.shotTable && play.GetCardsInTrick() == 2 && play.GetTrickNumber() > 1) {
      gWatch.shotTable = true;
      Shot("bridge_table");
    }
    TrickCard* actor = nullptr;
    for (Card c : g.HandOf(position))
      if (g.IsLegalCard(c)) {
        actor = g.ActorOf(c);
        break;
      }
    if (!actor) return;
    if (position != 0) ++gWatch.dummyCards;
    const int32_t deal = g.match.GetDealCount();
    const bool drag = position == 0 && gWatch.lastDragDeal != deal;
    if (drag) gWatch.lastDragDeal = deal;
    PlayCard(b, now, *actor, 8, 190, drag);
  }

  bool CloseSheet(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) {
    BridgeRubberScoreDialog* sheet = g.rubberScore;
    if (!sheet || !sheet->IsShown() || !sheet->Continues()) return false;
    const std::string title = sheet->GetTitle() ? sheet->GetTitle()->GetText() : "";
    if (!gWatch.shotSheet) {
      gWatch.shotSheet = true;
      Shot("bridge_score_sheet");
    }
    if (title.find("Final Rubber Score") != std::string::npos) {
      gWatch.finalTitle = true;
      CheckMark(*sheet);
      gWatch.gameOver = true;
      Shot("bridge_final_score");
      gWatch.quitAt = now + 3000;
      return true;
    }
    ++gWatch.sheets;
    ++gWatch.hands;
    ClickButton(b, now, sheet->Okay());
    gWatch.nextAction = now + 1000;
    return true;
  }

  // The winner's mark, when shown, covers neither total (a four-digit
  // one fills most of its column) nor the OK button, and lies on the
  // sheet.
  static void CheckMark(const BridgeRubberScoreDialog& sheet) {
    const kivView* mark = sheet.Mark();
    if (!mark || !mark->IsShown()) return;
    const plat::Rect m = mark->GetRect();
    const auto overlap = [&m](const kivFeature* f) {
      const plat::Rect r = f->GetRect();
      return f->IsShown() && m.left < r.right && r.left < m.right && m.top < r.bottom &&
             r.top < m.bottom;
    };
    for (int32_t row = 0; row < BridgeRubberScoreDialog::kRows; ++row)
      gWatch.markClear = gWatch.markClear && !overlap(sheet.We(row)) && !overlap(sheet.They(row));
    gWatch.markClear = gWatch.markClear && !overlap(sheet.Okay()) && m.left >= 0 &&
                       m.right <= sheet.GetRect().Width() && m.bottom <= sheet.GetRect().Height();
  }

  // Her first call of a deal bids the cheapest bid while the contract is
  // below the four level, so that she often declares (and plays dummy's
  // cards); every later call is a pass.
  bool Call(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) {
    BridgeCallDialog* box = g.callBoxLeft;
    if (!box || !box->IsShown()) return false;
    if (!gWatch.shotCallBox) {
      gWatch.shotCallBox = true;
      Shot("bridge_call_box");
    }
    const BridgeAuction& auction = g.match.GetCurrentAuction();
    const BridgeCall bid = auction.GetContract().GetBid();
    const bool low = !bid.IsBid() || bid.GetLevel().GetNumber() < 4;
    int32_t index = 0;
    if (auction.CountCallsBy(BridgeSeat::South) == 0 && low) {
      index = 3;
      while (index < bridge::kCallCount && !box->Button(index)->IsEnabled()) ++index;
    }
    if (index >= bridge::kCallCount) index = 0;
    ClickButton(b, now, box->Button(index));
    ++gWatch.calls;
    if (index >= 3) ++gWatch.bids;
    gWatch.nextAction = now + kActionGap;
    return true;
  }
};

class BridgeWholeRubber : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomBridge);
    gWatch = Watch();
    gNextSeed = 1000;
    BridgeGame::SetSeedSource(&NextSeed);
  }
  void TearDown() override {
    BridgeGame::SetSeedSource(nullptr);
    SetRoomMaker(kRoomBridge, nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<BridgePlayingGame> hooks;
};

TEST_F(BridgeWholeRubber, ARubberIsPlayedWithTheMouseToItsFinalScoreAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToBridge);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.finalTitle);
  EXPECT_TRUE(gWatch.markClear);
  EXPECT_GT(gWatch.sheets, 0);
  EXPECT_GT(gWatch.calls, gWatch.bids);
  EXPECT_GT(gWatch.bids, 0);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.plays, 13);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  const int32_t won = gametest::StoredGameWord(bytes, kRoomBridge, bridge::kRubbersWonOffset);
  const int32_t lost = gametest::StoredGameWord(bytes, kRoomBridge, bridge::kRubbersLostOffset);
  EXPECT_EQ(won + lost, 1);
}

}  // namespace
