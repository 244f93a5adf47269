// Whole games of Bridge through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Bridge room through the menu and plays with the mouse: the
// call box's buttons (a seat's first call of a deal bids the cheapest bid
// while the contract is low, every later call is a pass), every card she
// is given to play (right clicks, one drag into the table's middle a deal),
// each score sheet closed with its OK button, on to the final score. Three
// games: a rubber as South with the computer seats calling and playing
// through the computer player; four-deal bridge, whose sheet, statistics
// and saved score follow the four deals; and double dummy, where she calls
// and plays all four hands, every hand face up, each caller's call box
// leaving his own hand in view, and nothing counted in her statistics. The
// statistics reach the player's profile file, and every picture the room
// asked for exists.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeScoreRecord.h"
#include "bridge/game/BridgeSeating.h"
#include "bridge/game/BridgeStatistics.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "engine/Random.h"
#include "engine/controls/kivText.h"
#include "games/tricks/TrickTableLayout.h"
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

// How the run is played: the player's Bridge options and the pictures'
// names.
struct Mode {
  int32_t dummyOption = bridge::kNeverDummy;
  int32_t gameOption = 0;  // 0 rubber bridge, 1 four-deal bridge
  std::string shots = "bridge";
};

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Watch : gametest::TableWatch {
  Mode mode;
  bool finalTitle = false;
  int32_t calls = 0, bids = 0, sheets = 0, dummyCards = 0;
  int32_t lastDragDeal = -1;
  bool shotTable = false, shotCallBox = false, shotSheet = false, markClear = true;
  // Which seats the player called and played for.
  std::array<int32_t, 4> callsAt{}, cardsAt{};
  // Calls made from the box on the wrong side, or with the caller's own
  // hand under the box; cards played while a hand was face down that the
  // options show.
  int32_t wrongBox = 0, coveredCaller = 0, hiddenFaces = 0;
  // The final sheet: its totals, the four-deal labels, the title fitting
  // its box.
  int32_t weTotal = 0, theyTotal = 0;
  std::vector<std::string> finalLabels;
  bool titleFits = true;
  // The score record the room saves, taken at each sheet before the last:
  // its kind and trick points against the sheet's.
  int32_t savedChecked = 0, savedWrong = 0;
  int32_t winAnimations = 0;
  std::vector<std::string> missing;
};
Watch gWatch;

void ClickButton(plat::HeadlessBackend& b, uint64_t now, kivButton* button) {
  if (!button || !button->GetPlane()) return;
  const plat::Rect r = button->GetPlane()->GetRect();
  b.QueueClick(now + 20, r.left + button->GetX() + button->GetWidth() / 2,
               r.top + button->GetY() + button->GetHeight() / 2);
}

int32_t SheetNumber(const kivText* t) { return t ? std::atoi(t->GetText()) : 0; }

class BridgePlayingGame : public gametest::CardTableScript<BridgeGame, &TheBridgeGame> {
 public:
  BridgePlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void BeforeClose() override { gWatch.missing = gametest::MissingResources(); }

  void Act(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    if (ClickAwayWinAnimation(b, now)) {
      ++gWatch.winAnimations;
      return;
    }
    if (CloseSheet(g, b, now) || Call(g, b, now)) return;
    if (!g.humanMayPlay || g.match.GetPlayCount() == 0) return;
    const BridgePlayState& play = g.match.GetCurrentPlay();
    const BridgeSeat seat = play.GetNextPlayer();
    const int32_t position = bridge::PositionOfSeat(seat);
    if (!gWatch.shotTable && play.GetCardsInTrick() == 2 && play.GetTrickNumber() > 1) {
      gWatch.shotTable = true;
      Shot(gWatch.mode.shots + "_table");
    }
    TrickCard* actor = nullptr;
    for (Card c : g.HandOf(position))
      if (g.IsLegalCard(c)) {
        actor = g.ActorOf(c);
        break;
      }
    if (!actor) return;
    CheckFaces(g);
    ++gWatch.cardsAt[static_cast<size_t>(position)];
    if (position != 0) ++gWatch.dummyCards;
    const int32_t deal = g.match.GetDealCount();
    const bool drag = position == 0 && gWatch.lastDragDeal != deal;
    if (drag) gWatch.lastDragDeal = deal;
    if (position == 1 || position == 3)
      // The side hands fan downwards: each card shows its top 17 pixels.
      RightClickAt(b, now, actor->GetX() + 30, actor->GetY() + 8);
    else
      PlayCard(b, now, *actor, 8, 190, drag);
  }

  void RightClickAt(plat::HeadlessBackend& b, uint64_t now, int32_t x, int32_t y) {
    b.QueueClick(now + 20, x, y, true);
    ++gWatch.plays;
    gWatch.nextAction = now + kActionGap;
  }

  // Double dummy shows every hand; otherwise South's own hand is always
  // face up.
  static void CheckFaces(const BridgeGame& g) {
    const bool all = gWatch.mode.dummyOption == bridge::kDoubleDummy;
    for (int32_t p = 0; p < 4; ++p) {
      if (!all && p != 0) continue;
      for (Card c : g.HandOf(p))
        if (TrickCard* a = g.ActorOf(c); a && !a->IsFaceUp()) ++gWatch.hiddenFaces;
    }
  }

  bool CloseSheet(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) {
    BridgeRubberScoreDialog* sheet = g.rubberScore;
    if (!sheet || !sheet->IsShown() || !sheet->Continues()) return false;
    const kivText* titleText = sheet->GetTitle();
    const std::string title = titleText ? titleText->GetText() : "";
    if (!gWatch.shotSheet) {
      gWatch.shotSheet = true;
      Shot(gWatch.mode.shots + "_score_sheet");
    }
    if (title.find("Final Rubber Score") != std::string::npos) {
      gWatch.finalTitle = true;
      // The whole title is drawn, none of it clipped off by the sheet's
      // title box.
      gWatch.titleFits = title == "Final Rubber Score - \"We\" Win" ||
                         title == "Final Rubber Score - \"They\" Win" ||
                         title == "Final Rubber Score - A Tie";
      CheckMark(*sheet);
      NoteFinal(*sheet);
      gWatch.gameOver = true;
      Shot(gWatch.mode.shots + "_final_score");
      gWatch.quitAt = now + 3000;
      return true;
    }
    CheckSavedScore(g, *sheet);
    ++gWatch.sheets;
    ++gWatch.hands;
    ClickButton(b, now, sheet->Okay());
    gWatch.nextAction = now + 1000;
    return true;
  }

  static void NoteFinal(const BridgeRubberScoreDialog& sheet) {
    const int32_t total = gWatch.mode.gameOption == 1 ? 10 : 9;
    gWatch.weTotal = SheetNumber(sheet.We(total));
    gWatch.theyTotal = SheetNumber(sheet.They(total));
    for (int32_t row = 6; row <= total; ++row)
      gWatch.finalLabels.push_back(sheet.Label(row) ? sheet.Label(row)->GetText() : "");
  }

  // The score the room saves between deals is the rubber the sheet shows:
  // of the game's kind, each game's (or deal's) trick points those of its
  // row for North-South (the player's side, "We").
  static void CheckSavedScore(BridgeGame& g, const BridgeRubberScoreDialog& sheet) {
    if (gWatch.mode.dummyOption == bridge::kDoubleDummy) return;
    CurrentBoardRoom()->SaveGameState();
    BridgeScoreRecord record;
    if (!record.FromBytes(g.SaveBlock(), BridgeScoreRecord::kSize)) {
      ++gWatch.savedWrong;
      return;
    }
    ++gWatch.savedChecked;
    if (record.IsFourDeal() != gWatch.mode.gameOption) ++gWatch.savedWrong;
    static constexpr int32_t kGameFields[3][2] = {
        {BridgeScoreRecord::kGameOneNS, BridgeScoreRecord::kGameOneEW},
        {BridgeScoreRecord::kGameTwoNS, BridgeScoreRecord::kGameTwoEW},
        {BridgeScoreRecord::kGameThreeNS, BridgeScoreRecord::kGameThreeEW}};
    for (int32_t game = 0; game < 3; ++game) {
      const int32_t row = 6 + game;
      if (!sheet.Label(row) || std::string(sheet.Label(row)->GetText()).empty()) continue;
      if (record.Get(kGameFields[game][0]) != SheetNumber(sheet.We(row)) ||
          record.Get(kGameFields[game][1]) != SheetNumber(sheet.They(row)))
        ++gWatch.savedWrong;
    }
  }

  // The winner's mark, when shown, covers neither total (a four-digit
  // one fills most of its column) nor the OK button, and lies on the
  // sheet.
  static void CheckMark(const BridgeRubberScoreDialog& sheet) {
    const kivView* mark = sheet.Mark();
    if (!mark || !mark->IsShown()) return;
    const plat::Rect m = mark->GetRect();
    const auto overlap = [&m](const kivFeature* f) { return f->IsShown() && Overlap(m, f->GetRect()); };
    for (int32_t row = 0; row < BridgeRubberScoreDialog::kRows; ++row)
      gWatch.markClear = gWatch.markClear && !overlap(sheet.We(row)) && !overlap(sheet.They(row));
    gWatch.markClear = gWatch.markClear && !overlap(sheet.Okay()) && m.left >= 0 &&
                       m.right <= sheet.GetRect().Width() && m.bottom <= sheet.GetRect().Height();
  }

  // A seat's first call of a deal bids the cheapest bid while the contract
  // is below the four level, so that she often declares (and plays dummy's
  // cards); every later call is a pass. The box she calls from stands on
  // the caller's far side and leaves his hand in view.
  bool Call(BridgeGame& g, plat::HeadlessBackend& b, uint64_t now) {
    BridgeCallDialog* box = nullptr;
    for (BridgeCallDialog* d : {g.callBoxLeft, g.callBoxRight})
      if (d && d->IsShown()) box = d;
    if (!box) return false;
    if (!gWatch.shotCallBox) {
      gWatch.shotCallBox = true;
      Shot(gWatch.mode.shots + "_call_box");
    }
    const BridgeAuction& auction = g.match.GetCurrentAuction();
    const BridgeSeat caller = auction.GetNextCaller();
    const int32_t position = bridge::PositionOfSeat(caller);
    ++gWatch.callsAt[static_cast<size_t>(position)];
    const bool right = gWatch.mode.dummyOption == bridge::kDoubleDummy && (position == 1 || position == 2);
    if ((box == g.callBoxRight) != right) ++gWatch.wrongBox;
    for (Card c : g.HandOf(position))
      if (TrickCard* a = g.ActorOf(c); a && Overlap(box->GetRect(), a->GetRect())) {
        ++gWatch.coveredCaller;
        break;
      }
    // (No bid yet: the contract's value is 0.)
    const BridgeContract contract = auction.GetContract();
    const BridgeCall bid = contract.GetBid();
    const bool low = contract.GetValue() == 0 || !bid.IsBid() || bid.GetLevel().GetNumber() < 4;
    int32_t index = 0;
    if (auction.CountCallsBy(caller) == 0 && low) {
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

class BridgeWholeGame : public gametest::ScriptedRun {
 protected:
  void TearDown() override {
    BridgeGame::SetSeedSource(nullptr);
    SetFixedClockSeed(0);
    SetRoomMaker(kRoomBridge, nullptr);
    ScriptedRun::TearDown();
  }
  // Goes to the Bridge room with the player's options `mode` and plays to
  // the final score.
  void Play(const Mode& mode) {
    StartForCardTable(hooks, kRoomBridge, [&mode](UserProfile& ann) {
      uint8_t* block = ann.GameBlock(kRoomBridge);
      block[bridge::kDummyOptionOffset] = static_cast<uint8_t>(mode.dummyOption);
      block[bridge::kGameOptionOffset] = static_cast<uint8_t>(mode.gameOption);
    });
    gWatch = Watch();
    gWatch.mode = mode;
    gNextSeed = 1000;
    BridgeGame::SetSeedSource(&NextSeed);
    SetFixedClockSeed(17);
    gametest::QueueCommand(Backend(), 2500, kGoToBridge);
    EXPECT_EQ(WinMain("-relogin"), 0);
    EXPECT_FALSE(gWatch.timedOut);
    EXPECT_TRUE(gWatch.entered);
    EXPECT_TRUE(gWatch.finalTitle);
    EXPECT_TRUE(gWatch.titleFits);
    EXPECT_TRUE(gWatch.markClear);
    EXPECT_GT(gWatch.sheets, 0);
    EXPECT_GT(gWatch.calls, gWatch.bids);
    EXPECT_GT(gWatch.bids, 0);
    EXPECT_GT(gWatch.drags, 0);
    EXPECT_GT(gWatch.plays, 13);
    EXPECT_EQ(gWatch.wrongBox, 0);
    EXPECT_EQ(gWatch.coveredCaller, 0);
    EXPECT_EQ(gWatch.hiddenFaces, 0);
    EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  }
  int32_t StoredStat(size_t offset) const {
    return gametest::StoredGameWord(folders.ReadUserFile("user0.log"), kRoomBridge, offset);
  }
  gametest::GameHooks<BridgePlayingGame> hooks;
};

TEST_F(BridgeWholeGame, ARubberIsPlayedWithTheMouseToItsFinalScoreAndCounted) {
  Play(Mode{});
  ASSERT_EQ(folders.ReadUserFile("user0.log").size(), UserProfile::kSize);
  EXPECT_EQ(StoredStat(bridge::kRubbersWonOffset) + StoredStat(bridge::kRubbersLostOffset), 1);
  EXPECT_EQ(StoredStat(bridge::kNetPointsOffset), gWatch.weTotal - gWatch.theyTotal);
  EXPECT_EQ(gWatch.savedWrong, 0);
  EXPECT_EQ(gWatch.savedChecked, gWatch.sheets);
  // Only South calls; the computer plays its own cards.
  EXPECT_EQ(gWatch.callsAt[1] + gWatch.callsAt[2] + gWatch.callsAt[3], 0);
  EXPECT_EQ(gWatch.cardsAt[1] + gWatch.cardsAt[3], 0);
}

TEST_F(BridgeWholeGame, FourDealBridgeEndsAfterItsFourthScoredDealAndIsCounted) {
  Play(Mode{bridge::kNeverDummy, 1, "bridge_four_deal"});
  EXPECT_EQ(gWatch.sheets, 3);
  EXPECT_EQ(gWatch.finalLabels,
            (std::vector<std::string>{"Deal 1:", "Deal 2:", "Deal 3:", "Deal 4:", "Running Total:"}));
  const int32_t won = StoredStat(bridge::kRubbersWonOffset);
  const int32_t lost = StoredStat(bridge::kRubbersLostOffset);
  EXPECT_EQ(won + lost, gWatch.weTotal == gWatch.theyTotal ? 0 : 1);
  EXPECT_EQ(won, gWatch.weTotal > gWatch.theyTotal ? 1 : 0);
  EXPECT_EQ(StoredStat(bridge::kNetPointsOffset), gWatch.weTotal - gWatch.theyTotal);
  EXPECT_EQ(gWatch.savedWrong, 0);
  EXPECT_EQ(gWatch.savedChecked, 3);
}

TEST_F(BridgeWholeGame, DoubleDummyThePlayerCallsAndPlaysEveryHandAndNothingIsCounted) {
  Play(Mode{bridge::kDoubleDummy, 0, "bridge_double_dummy"});
  for (int32_t p = 0; p < 4; ++p) {
    EXPECT_GT(gWatch.callsAt[static_cast<size_t>(p)], 0) << "position " << p;
    EXPECT_GT(gWatch.cardsAt[static_cast<size_t>(p)], 0) << "position " << p;
  }
  EXPECT_EQ(gWatch.winAnimations, 0);
  EXPECT_EQ(StoredStat(bridge::kRubbersWonOffset), 0);
  EXPECT_EQ(StoredStat(bridge::kRubbersLostOffset), 0);
  EXPECT_EQ(StoredStat(bridge::kNetPointsOffset), 0);
}

}  // namespace
