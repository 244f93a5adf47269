// Whole games of Crazy Eights through the real program: WinMain on the
// headless backend with every part installed and animations on, a
// signed-in player who goes from the lobby to the Crazy Eights room through
// the menu and plays "Very Crazy Eights" with the mouse against three
// computer characters: cards right-clicked and dragged into the table's
// centre, the stock clicked when nothing is legal, a suit chosen in
// "Choose a Suit" after an eight, every standings dialog answered with
// Enter, to the game's end; the statistics reach the player's profile file,
// and every picture and sound the room asked for exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyDialogs.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;
using namespace crazy;

// Plays Crazy Eights from inside the program's own frame loop: after each frame the game object
// checks the table, then queues at most one mouse or key action and waits before the next. Open
// dialogs are answered before the win animation, and that before the player's own move, since a
// move is wanted only when nothing lies over the table. Counters and flags gather in one global
// record, which the test reads after WinMain returns. Once a standings title announces a winner,
// the script stops acting, and a little later it closes the window.
constexpr int32_t kGoToCrazyEights = 40065;
constexpr uint64_t kDeadline = 6'000'000;
constexpr uint64_t kActionGap = 250;

struct Watch {
  uint64_t nextAction = 0, quitAt = 0;
  bool entered = false, gameOver = false, timedOut = false, winnerTitle = false;
  int32_t plays = 0, drags = 0, draws = 0, suitsChosen = 0, hands = 0, specials = 0;
  int32_t badDecks = 0;
  bool shotTable = false, shotSuit = false, shotStandings = false, shotEffect = false;
  std::vector<std::string> missing;
};
Watch gWatch;

class CrazyPlayingGame : public Game {
 public:
  bool DoFrame() override {
    // The real frame runs first, so everything below looks at the table as that frame left it.
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* b = gametest::RunBackend();
    if (!worked || !b) return worked;
    const uint64_t now = b->Clock();
    // The flag lets the quit be requested once, although the clock stays past the deadline in
    // later frames.
    if (now > kDeadline && !gWatch.timedOut) {
      gWatch.timedOut = true;
      RequestQuit(1);
    }
    if (gWatch.quitAt && now >= gWatch.quitAt) {
      // Clearing the time first makes this block run once. The missing resources are collected
      // here, while the program is still running, because after WinMain the test can only read the
      // stored list.
      gWatch.quitAt = 0;
      gWatch.missing = gametest::MissingResources();
      plat::Message close;
      close.kind = plat::MsgKind::Close;
      b->QueueAt(now + 10, close);
    }
    CrazyGame* g = TheCrazyGame();
    if (!g) return worked;
    gWatch.entered = true;
    // Checked in every frame with a game, also while cards are being moved, so a card lost or
    // doubled for a single frame is counted.
    if (CardsOnTable(g->table) != kCards) ++gWatch.badDecks;
    if (!gWatch.shotEffect && g->EffectActor() && g->EffectActor()->IsShown() && g->EffectActor()->GetCel() == 2) {
      gWatch.shotEffect = true;
      ++gWatch.specials;
      Shot("crazy_effect");
    }
    // Input queued earlier needs time to take effect. Without the gap the same dialog or card
    // would be answered again in the next frame.
    if (now < gWatch.nextAction || gWatch.gameOver) return worked;
    Act(*g, *b, now);
    return worked;
  }

 private:
  void Act(CrazyGame& g, plat::HeadlessBackend& b, uint64_t now) {
    if (CrazyStandingsDialog* d = g.GetStandingsDialog(); d && d->IsShown()) {
      const std::string title = d->GetTitle() ? d->GetTitle()->GetText() : "";
      if (!gWatch.shotStandings) {
        gWatch.shotStandings = true;
        Shot("crazy_standings");
      }
      ++gWatch.hands;
      // Only the final standings are taken to have "Win" in the title. The 3000 ticks before
      // closing leave time for the Enter queued below to be handled.
      if (title.find("Win") != std::string::npos) {
        gWatch.winnerTitle = true;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 3000;
      }
      b.QueueKey(now + 50, plat::VK_RETURN, 13);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (SuitDialog* d = g.GetSuitDialog(); d && d->IsShown()) {
      if (!gWatch.shotSuit) {
        gWatch.shotSuit = true;
        Shot("crazy_suit");
      }
      // The suit the hand holds most of.
      const crazy::Hand& hand = g.table.seats[kSouth].hand;
      int32_t best = 0;
      // Only a strictly larger count replaces the best, so a tie goes to the lower suit: counts of
      // 2, 3, 3, 1 choose suit 1.
      for (int32_t s = 1; s < kSuits; ++s)
        if (CountSuit(hand, s) > CountSuit(hand, best)) best = s;
      gametest::ClickOn(now + 20, d->Button(best), d->GetRect().left, d->GetRect().top);
      ++gWatch.suitsChosen;
      gWatch.nextAction = now + kActionGap;
      return;
    }
    BoardRoom* room = CurrentBoardRoom();
    if (room && room->winAnimation && room->winAnimation->IsRunning()) {
      b.QueueClick(now + 50, 600, 470);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (!g.PersonMayDraw()) return;
    if (!gWatch.shotTable && g.table.talonCount > 3) {
      gWatch.shotTable = true;
      Shot("crazy_table");
    }
    const crazy::Hand& hand = g.table.CurrentSeat().hand;
    Code legal = kNoCard;
    // There is no early exit, so the last legal card of the hand is the one played.
    for (Code c : hand)
      if (CanPlay(g.table, hand, c)) legal = c;
    if (legal == kNoCard) {
      gametest::ClickOn(now + 20, g.Stock());
      ++gWatch.draws;
    } else {
      CrazyCard* card = g.CardFor(legal);
      const int32_t x = card->GetX() + 8, y = card->GetY() + 30;
      // Plays 0, 3, 6 and so on are dragged and the others right-clicked, so both ways are used in
      // one game.
      if (gWatch.plays % 3 == 0) {
        // The card is held 8 right of and 30 below its corner, and the target keeps that offset:
        // the pointer goes to 308, 200, which puts the corner at 300, 170.
        gametest::QueueDrag(b, now, x, y, 300 - card->GetX() + x, 170 - card->GetY() + y);
        ++gWatch.drags;
      } else {
        b.QueueClick(now + 20, x, y, true);
      }
      ++gWatch.plays;
    }
    gWatch.nextAction = now + kActionGap;
  }
};

class CrazyWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomCrazyEights, [](UserProfile& ann) {
      ann.animations = 1;
      uint8_t block[UserProfile::kGameBlockSize] = {};
      // The block is read, changed and written back whole, so the options not named here keep
      // their values.
      GetProfileGameBlock(kRoomCrazyEights, ann, block, sizeof block);
      block[0] = 1;                     // Very Crazy Eights
      block[10] = 200, block[11] = 0;  // to 200 points
      SetProfileGameBlock(kRoomCrazyEights, ann, block, sizeof block);
    });
    gWatch = Watch();
    // The fixed seed must be set before WinMain deals. It is static, so TearDown sets it back to 0
    // or later tests would inherit it.
    CrazyDeck::SetFixedSeed(7);
  }
  void TearDown() override {
    CrazyDeck::SetFixedSeed(0);
    gametest::ScriptedRun::TearDown();
  }
  gametest::GameHooks<CrazyPlayingGame> hooks;
};

TEST_F(CrazyWholeGame, AVeryCrazyGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToCrazyEights);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.winnerTitle);
  EXPECT_EQ(gWatch.badDecks, 0);
  EXPECT_GT(gWatch.plays, 10);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.draws, 0);
  EXPECT_GT(gWatch.hands, 0);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomCrazyEights, CrazyGame::kGamesPlayedOffset), 1);
  // Either result is right, since a computer character may win; only the count of games played is
  // certain.
  const int32_t won = gametest::StoredGameWord(bytes, kRoomCrazyEights, CrazyGame::kGamesWonOffset);
  EXPECT_TRUE(won == 0 || won == 1);
}

}  // namespace
