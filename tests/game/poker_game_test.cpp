// A whole game of Poker through the real program: WinMain on the headless
// backend with every part installed, the player signed in again in the
// lobby and sent to the Poker table by the menu's Poker command, at a table
// of three for 25 hands. The player antes (and sits one hand out), checks,
// calls, opens and raises with the bet dialog's chips (a right click takes
// one back), folds now and then, marks cards to draw in the Discard dialog,
// and plays to the end of the game; the standings close it and a new game
// begins. No money is made or lost at the table, and the player's file
// counts the game as finished.
//
// Set VARDEK_SHOTS to a folder to keep pictures of the table and dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "engine/controls/kivText.h"
#include "games/poker/PokerBetDialog.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerStandings.h"
#include "games/poker/RoomPoker.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::ClickOn;
using gametest::Shot;

struct Seen {
  int32_t antes = 0, sitOuts = 0, makePlays = 0, bets = 0, raises = 0, folds = 0, discards = 0;
  int32_t chipClicks = 0, takeBacks = 0, standings = 0, handsAtEnd = 0;
  bool moneyLost = false, backInNewGame = false, betDialogShot = false;
  std::string endTitle;
};
Seen gSeen;

class PokerRunGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* backend = gametest::RunBackend();
    if (!worked || backend == nullptr) return worked;
    const uint64_t now = backend->Clock();
    if (now < until || done) return worked;
    if (!toPoker && GetRoomNumber() == kRoomMainLobby && !GetUserName().empty()) {
      toPoker = true;
      gametest::QueueCommand(*backend, now + 200, 40072);
      Wait(now + 1000);
      return worked;
    }
    RoomPoker* room = TheRoomPoker();
    PokerGame* game = ThePokerGame();
    if (!room || !game) return worked;
    const poker::PokerTable& t = game->table;
    if (room->winAnimation && room->winAnimation->IsRunning()) {
      backend->QueueClick(now + 100, 600, 20);
      Wait(now + 600);
      return worked;
    }
    if (PokerStandingsDialog* d = game->GetStandings()) {
      ++gSeen.standings;
      gSeen.endTitle = d->GetTitle() ? d->GetTitle()->GetText() : "";
      gSeen.handsAtEnd = t.handsPlayed;
      Shot("poker_standings");
      over = true;
      ClickOn(now + 200, d->GetOK(), d->left, d->top);
      Wait(now + 800);
      return worked;
    }
    if (AnteDialog* a = room->GetAnteDialog(); a && a->IsShown()) {
      if (over && t.handsPlayed == 0) {
        gSeen.backInNewGame = true;
        done = true;
        RequestQuit(1);
        return worked;
      }
      int64_t money = 0;
      for (const auto& s : t.seats) money += s.IsSeated() ? s.bankroll : 0;
      if (money != 15000) gSeen.moneyLost = true;
      const bool sitOut = t.handsPlayed == 3;
      ClickOn(now + 150, sitOut ? a->GetSitOut() : a->GetAnte(), a->left, a->top);
      ++(sitOut ? gSeen.sitOuts : gSeen.antes);
      Wait(now + 500);
      return worked;
    }
    if (BetDialog* b = room->GetBetDialog(); b && b->IsShown()) {
      if (!gSeen.betDialogShot) Shot("poker_bet_dialog");
      // The first chip jumps to the minimum; then one chip more and back.
      if (betStep == 0) {
        ClickOn(now + 100, b->GetChip(3), b->left, b->top);
        ++gSeen.chipClicks;
        betStep = 1;
      } else if (betStep == 1 && b->GetAmount() + 100 <= t.MaxBetOfRound()) {
        ClickOn(now + 100, b->GetChip(3), b->left, b->top);
        ++gSeen.chipClicks;
        betStep = 2;
      } else if (betStep == 2) {
        ClickOn(now + 100, b->GetChip(0), b->left, b->top, true);
        ++gSeen.takeBacks;
        betStep = 3;
      } else {
        if (!gSeen.betDialogShot) Shot("poker_bet_dialog_amount");
        gSeen.betDialogShot = true;
        ClickOn(now + 100, b->GetOK(), b->left, b->top);
        betStep = 0;
      }
      Wait(now + 400);
      return worked;
    }
    if (MakePlayDialog* m = room->GetMakePlayDialog(); m && m->IsShown()) {
      ++gSeen.makePlays;
      if (gSeen.makePlays == 2) Shot("poker_table");
      const int32_t pick = gSeen.makePlays % 7;
      kivButton* b = m->GetCallCheck();
      if ((pick == 2 || pick == 5) && m->GetRaiseOpen()->IsEnabled()) {
        b = m->GetRaiseOpen();
        ++(t.bets.IsFacingBet() ? gSeen.raises : gSeen.bets);
      } else if (pick == 6 && t.bets.IsFacingBet()) {
        b = m->GetFold();
        ++gSeen.folds;
      }
      ClickOn(now + 150, b, m->left, m->top);
      Wait(now + 500);
      return worked;
    }
    if (DiscardDialog* d = room->GetDiscardDialog(); d && d->IsShown()) {
      if (discardStep < 2) {
        ClickOn(now + 100, d->GetCardButton(discardStep * 2), d->left, d->top);
        ++discardStep;
      } else {
        if (gSeen.discards == 0) Shot("poker_discard");
        ClickOn(now + 100, d->GetOK(), d->left, d->top);
        ++gSeen.discards;
        discardStep = 0;
      }
      Wait(now + 300);
      return worked;
    }
    return worked;
  }

 private:
  void Wait(uint64_t t) { until = t; }
  uint64_t until = 0;
  bool toPoker = false;
  bool over = false;
  bool done = false;
  int32_t betStep = 0;
  int32_t discardStep = 0;
};

class PokerWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks, 6000000, [](UserProfile& ann) {
      ann.gameSpeed = 0;
      uint8_t block[16] = {};
      BlockWriter w(block, sizeof block);
      w.WriteI16(3);  // players
      w.WriteI16(1);  // 25 hands
      SetProfileGameBlock(kRoomPoker, ann, block, sizeof block);
    });
    gSeen = Seen();
    PokerGame::SetSeed(2026);
    // The dealer and the characters' personalities come from the program's
    // own random numbers, seeded from the clock: fixed here, so every run
    // plays the same game.
    SetFixedClockSeed(11);
  }
  void TearDown() override {
    PokerGame::SetSeed(0);
    SetFixedClockSeed(0);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<PokerRunGame> hooks;
};

TEST_F(PokerWholeGame, AGameWithTheMouseToItsEnd) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  // 25 hands, unless somebody took all the money first.
  const bool early = gSeen.endTitle != "Game Over" && gSeen.handsAtEnd < 25;
  EXPECT_EQ(gSeen.antes + gSeen.sitOuts, gSeen.handsAtEnd);
  if (!early) {
    EXPECT_EQ(gSeen.handsAtEnd, 25);
  }
  EXPECT_EQ(gSeen.sitOuts, 1);
  EXPECT_GT(gSeen.makePlays, 20);
  EXPECT_GT(gSeen.bets + gSeen.raises, 3);
  EXPECT_GT(gSeen.chipClicks, 3);
  EXPECT_GT(gSeen.discards, 5);
  EXPECT_FALSE(gSeen.moneyLost);
  EXPECT_EQ(gSeen.standings, 1);
  EXPECT_TRUE(gSeen.endTitle == "You Win!" || gSeen.endTitle == "Game Over" ||
              gSeen.endTitle == "You are Out of Money -- Game Over")
      << gSeen.endTitle;
  EXPECT_TRUE(gSeen.backInNewGame);
  const UserProfile stored = StoredProfile();
  uint8_t block[16] = {};
  GetProfileGameBlock(kRoomPoker, stored, block, sizeof block);
  EXPECT_EQ(block[4], 1);  // games finished
}

}  // namespace
