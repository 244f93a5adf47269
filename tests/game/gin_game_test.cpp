// A whole match of Gin Rummy through the real program: WinMain on the
// headless backend with every part installed, a signed-in player who goes
// from the lobby to the Gin room through the menu and plays with the mouse,
// deciding as the computer player would: the upcard taken with a click or
// passed with the Pass button, the stock or the discard pile clicked, the
// Knock button, discards dragged onto the pile or right-clicked, once a
// Shift drag re-ordering the hand, every score sheet and message answered
// with Enter, on to the match's end; the statistics reach the player's
// profile file, and every picture the room asked for exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/List.h"
#include "engine/Random.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/controls/MBDialog.h"
#include "engine/controls/kivText.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinScoreSheet.h"
#include "games/cribgin/gin/RoomGin.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;

constexpr int32_t kGoToGin = 40068;
constexpr uint64_t kDeadline = 6'000'000;

struct Watch : gametest::TableWatch {
  bool matchTitle = false, handSheetSeen = false, sorted = false, sortChecked = false;
  int32_t passes = 0, upcardsTaken = 0, stockDraws = 0, pileDraws = 0, knocks = 0, messages = 0;
  int32_t rightClicks = 0;
  Card sortedCard;
  bool shotTable = false, shotSpread = false, shotSheet = false, shotShowDown = false;
  std::vector<std::string> missing;
};
Watch gWatch;

void QueueShiftDrag(plat::HeadlessBackend& b, uint64_t now, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  plat::Message m;
  m.kind = plat::MsgKind::LButtonDown;
  m.x = x;
  m.y = y;
  m.mods = plat::kModLeftButton | plat::kModShift;
  b.QueueAt(now + 20, m);
  m.kind = plat::MsgKind::MouseMove;
  m.mods = plat::kModShift;
  m.x = (x + tx) / 2;
  m.y = (y + ty) / 2;
  b.QueueAt(now + 60, m);
  m.x = tx;
  m.y = ty;
  b.QueueAt(now + 100, m);
  m.kind = plat::MsgKind::LButtonUp;
  b.QueueAt(now + 140, m);
  m.kind = plat::MsgKind::MouseMove;
  m.mods = 0;
  b.QueueAt(now + 200, m);
}

class GinPlayingGame : public gametest::CardTableScript<GinGame, &TheGinGame> {
 public:
  GinPlayingGame() : CardTableScript(gWatch, kDeadline), ai(random) { random.Seed(99); }

 private:
  void BeforeClose() override { gWatch.missing = gametest::MissingResources(); }

  void Act(GinGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    RoomGin* room = TheRoomGin();
    if (room && dynamic_cast<MBDialog*>(room->GetModalPlane())) {
      ++gWatch.messages;
      b.QueueKey(now + 50, plat::VK_RETURN, 13);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (g.scoreDialog) {
      AnswerSheet(g, b, now);
      return;
    }
    if (ClickAwayWinAnimation(b, now)) return;
    if (!gWatch.shotShowDown && g.handScored) {
      gWatch.shotShowDown = true;
      Shot("gin_showdown");
    }
    CheckSort(g);
    if (!g.PersonMayAct() || g.dragging) return;
    const GinTableState& t = g.table;
    if (!gWatch.shotTable && t.phase == gin::kDraw && t.turnCount >= 2) {
      gWatch.shotTable = true;
      Shot("gin_table");
    }
    switch (t.phase) {
      case gin::kUpcard:
      case gin::kDraw:
        Draw(g, b, now);
        break;
      case gin::kUpcardDiscard:
      case gin::kDiscard:
        Discard(g, b, now);
        break;
      default:
        break;
    }
  }

  void AnswerSheet(GinGame& g, plat::HeadlessBackend& b, uint64_t now) {
    const std::string& title = g.scoreDialog->TitleText();
    if (g.scoreDialog->WakesScript()) gWatch.handSheetSeen = true;
    if (!gWatch.shotSheet && g.scoreDialog->WakesScript()) {
      gWatch.shotSheet = true;
      Shot("gin_score_sheet");
    }
    if (title.find("the match!") != std::string::npos || title == "It's a tied match!") {
      gWatch.matchTitle = true;
      gWatch.gameOver = true;
      gWatch.quitAt = now + 3000;
    }
    AnswerStandings(b, now);
  }

  void Draw(GinGame& g, plat::HeadlessBackend& b, uint64_t now) {
    const GinTableState& t = g.table;
    if (!g.drawAllowed) return;
    // Once, with manual sort: the first card dragged with Shift to the end.
    if (!gWatch.sorted && t.phase == gin::kDraw && t.turnCount >= 1) {
      GinCard* first = g.ActorOf(t.seats[0].hand.At(0));
      if (first) {
        gWatch.sorted = true;
        gWatch.sortedCard = t.seats[0].hand.At(0);
        QueueShiftDrag(b, now, first->GetX() + 5, first->GetY() + 30, 120 + 40 * 9 + 5, first->GetY() + 30);
        gWatch.nextAction = now + 800;
        if (!gWatch.shotSpread) {
          gWatch.shotSpread = true;
          b.QueueMouseMove(now + 80, first->GetX() + 5, first->GetY() + 30, plat::kModShift);
        }
        return;
      }
    }
    GinTableState mine = t;
    const bool take = ai.WantsDiscard(mine);
    if (t.phase == gin::kUpcard && !take) {
      b.QueueClick(now + 20, gin::kPassX + 40, gin::kPassY + 14);
      ++gWatch.passes;
    } else if (take) {
      b.QueueClick(now + 20, gin::kDiscardX + 30, gin::kDiscardY + 40);
      ++(t.phase == gin::kUpcard ? gWatch.upcardsTaken : gWatch.pileDraws);
    } else {
      b.QueueClick(now + 20, gin::kStockX + 30, gin::kStockY + 50);
      ++gWatch.stockDraws;
    }
    gWatch.nextAction = now + kActionGap;
  }

  void Discard(GinGame& g, plat::HeadlessBackend& b, uint64_t now) {
    const GinTableState& t = g.table;
    const GinDiscardChoice choice = ai.PickDiscard(t);
    if (choice.knock && !g.KnockDeclared()) {
      b.QueueClick(now + 20, gin::kKnockX + 40, gin::kKnockY + 14);
      ++gWatch.knocks;
      gWatch.nextAction = now + kActionGap;
      return;
    }
    GinCard* actor = g.ActorOf(choice.card);
    if (!actor) return;
    const CardList& hand = t.seats[0].hand;
    const bool last = hand.At(hand.Size() - 1) == choice.card;
    const int32_t x = actor->GetX() + (last ? 30 : 6), y = actor->GetY() + 30;
    if (gWatch.plays % 2 == 0) {
      gametest::QueueDrag(b, now, x, y, gin::kDiscardX - actor->GetX() + x, gin::kDiscardY - actor->GetY() + y);
      ++gWatch.drags;
    } else {
      b.QueueClick(now + 20, x, y, true);
      ++gWatch.rightClicks;
    }
    ++gWatch.plays;
    gWatch.nextAction = now + kActionGap;
  }

  // After the Shift drag the card dragged is the hand's last.
  void CheckSort(GinGame& g) {
    if (!gWatch.sorted || gWatch.sortChecked || g.dragging) return;
    const CardList& hand = g.table.seats[0].hand;
    if (hand.Size() != gin::kHandSize || g.table.phase != gin::kDraw) return;
    gWatch.sortChecked = true;
    EXPECT_EQ(hand.At(hand.Size() - 1), gWatch.sortedCard);
  }

  Random random;
  GinAI ai;
};

class GinWholeMatch : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomGinRummy, [](UserProfile& ann) {
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomGinRummy, ann, block, sizeof block);
      block[1] = 1;  // manual sort
      block[2] = 1;  // a games match
      block[3] = 1;  // of one game
      SetProfileGameBlock(kRoomGinRummy, ann, block, sizeof block);
    });
    gWatch = Watch();
    GinGame::SetShuffleHook(nullptr);
    // The deal comes from the program's random numbers, seeded from the
    // clock: fixed here, so every run plays the same match.
    SetFixedClockSeed(3);
  }
  void TearDown() override {
    SetFixedClockSeed(0);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<GinPlayingGame> hooks;
};

TEST_F(GinWholeMatch, AMatchIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToGin);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.matchTitle);
  EXPECT_TRUE(gWatch.handSheetSeen);
  EXPECT_TRUE(gWatch.sortChecked);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.rightClicks, 0);
  EXPECT_GT(gWatch.stockDraws, 0);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomGinRummy, gin::kMatchesPlayedOffset), 1);
  EXPECT_GT(gametest::StoredGameWord(bytes, kRoomGinRummy, gin::kHandsPlayedOffset), 0);
}

}  // namespace
