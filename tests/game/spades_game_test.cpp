// Whole games of Spades through the real program: WinMain on the headless
// backend with every part installed, the player signed in again in the
// lobby and sent to the Spades table by the menu's Spades command, who bids with the bid panel
// ("Show Hand", then a number) and plays every card with the mouse (right clicks, and drags to the
// middle of the table), closes each score dialog with OK and plays to the end of the game. The
// first hand is dealt at random; the later ones are stacked so the game ends in a few hands: the
// player holds every spade and bids 13, his partner the lowest cards (and bids Nil). The player's
// file then counts the game as played and won.
//
// Set VARDEK_SHOTS to a folder to keep pictures of the table and dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/controls/kivText.h"
#include "games/tricks/spades/RoomSpades.h"
#include "games/tricks/spades/SpadesBidPanel.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesStandings.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using gametest::ClickOn;
using gametest::Shot;

struct Seen {
  int32_t hands = 0;
  int32_t bids = 0;
  int32_t rightClicks = 0;
  int32_t drags = 0;
  int32_t scoreDialogs = 0;
  std::string lastTitle;
  bool cardsLost = false;
  bool facesBeforeLooking = false;
  bool backInNewGame = false;
};
Seen gSeen;

// From the second hand on: South every spade, North the lowest side
// cards, the rest to West and East.
void StackDeal(CardList& order) {
  SpadesGame* game = TheSpadesGame();
  if (!game || game->table.handNumber < 2) return;
  order = spades_test::StackedDeal(game->table.dealer);
}

int32_t CardsAccountedFor(const SpadesTable& t) {
  int32_t n = t.pile.Size();
  for (const SpadesSeat& s : t.seats) n += s.hand.Size() + (s.played.IsNull() ? 0 : 1);
  return n;
}

class SpadesRunGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* backend = gametest::RunBackend();
    if (!worked || backend == nullptr) return worked;
    const uint64_t now = backend->Clock();
    if (now < until || done) return worked;
    if (!toSpades && GetRoomNumber() == kRoomMainLobby && !GetUserName().empty()) {
      toSpades = true;
      gametest::QueueCommand(*backend, now + 200, 40056);
      Wait(now + 1000);
      return worked;
    }
    SpadesGame* game = TheSpadesGame();
    RoomSpades* room = TheRoomSpades();
    if (!game || !room) return worked;
    const SpadesTable& t = game->table;
    if (!t.IsDealing() && t.trickNumber >= 1 && t.trickNumber <= 13 && CardsAccountedFor(t) != 52)
      gSeen.cardsLost = true;
    if (room->winAnimation && room->winAnimation->IsRunning()) {
      Shot("spades_win");
      backend->QueueClick(now + 100, 600, 20);
      Wait(now + 600);
      return worked;
    }
    if (SpadesStandingsDialog* d = game->GetStandings()) {
      ++gSeen.scoreDialogs;
      gSeen.lastTitle = d->GetTitle() ? d->GetTitle()->GetText() : "";
      Shot("spades_score_" + std::to_string(gSeen.scoreDialogs));
      over = gSeen.lastTitle.rfind("Game Over", 0) == 0;
      ClickOn(now + 200, d->GetOK(), d->left, d->top);
      Wait(now + 800);
      return worked;
    }
    if (over && t.handNumber == 1 && t.trickNumber <= 1 && !spades::AllHaveBid(t)) {
      gSeen.backInNewGame = true;
      done = true;
      RequestQuit(1);
      return worked;
    }
    SpadesBidPanel* panel = game->GetBidPanel();
    if (panel && panel->IsShown() && game->userMayAct) {
      if (panel->GetShowHand()->IsEnabled()) {
        const TrickCard* card = game->ActorOf(t.seats[0].hand.At(0));
        if (card && card->IsFaceUp()) gSeen.facesBeforeLooking = true;
        Shot("spades_bid_" + std::to_string(t.handNumber));
        ClickOn(now + 150, panel->GetShowHand());
        Wait(now + 400);
        return worked;
      }
      Shot("spades_bid_shown_" + std::to_string(t.handNumber));
      const int32_t bid = t.handNumber == 1 ? 3 : 13;
      ClickOn(now + 150, panel->GetNumber(bid));
      ++gSeen.bids;
      if (t.handNumber > gSeen.hands) gSeen.hands = t.handNumber;
      Wait(now + 400);
      return worked;
    }
    if (game->CanUserAct() && spades::AllHaveBid(t) && t.seats[t.current].played.IsNull()) {
      const Card c = spades::FirstLegalCard(t, t.current);
      TrickCard* card = game->ActorOf(c);
      if (!card) return worked;
      if (t.trickNumber == 2) Shot("spades_play_" + std::to_string(t.handNumber));
      const int32_t x = card->GetX() + 8, y = card->GetY() + 40;
      if ((gSeen.rightClicks + gSeen.drags) % 3 == 2) {
        plat::Message down;
        down.kind = plat::MsgKind::LButtonDown;
        down.x = x;
        down.y = y;
        down.mods = plat::kModLeftButton;
        backend->QueueAt(now + 100, down);
        backend->QueueMouseMove(now + 150, x + 20, y - 40, plat::kModLeftButton);
        backend->QueueMouseMove(now + 200, 258, 190, plat::kModLeftButton);
        plat::Message up = down;
        up.kind = plat::MsgKind::LButtonUp;
        up.x = 258;
        up.y = 190;
        up.mods = 0;
        backend->QueueAt(now + 250, up);
        ++gSeen.drags;
      } else {
        backend->QueueClick(now + 100, x, y, true);
        ++gSeen.rightClicks;
      }
      Wait(now + 500);
    }
    return worked;
  }

 private:
  void Wait(uint64_t t) { until = t; }
  uint64_t until = 0;
  bool toSpades = false;
  bool over = false;
  bool done = false;
};

class SpadesWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks, 3000000, [](UserProfile& ann) { ann.gameSpeed = 0; });
    gSeen = Seen();
    SpadesGame::SetShuffleHook(&StackDeal);
  }
  void TearDown() override {
    SpadesGame::SetShuffleHook(nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<SpadesRunGame> hooks;
};

TEST_F(SpadesWholeGame, AGameWithTheMouseToItsEnd) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_GE(gSeen.hands, 3);
  EXPECT_GE(gSeen.bids, gSeen.hands);
  EXPECT_GT(gSeen.rightClicks, 20);
  EXPECT_GT(gSeen.drags, 10);
  EXPECT_FALSE(gSeen.cardsLost);
  EXPECT_FALSE(gSeen.facesBeforeLooking);
  EXPECT_EQ(gSeen.scoreDialogs, gSeen.hands);
  EXPECT_EQ(gSeen.lastTitle.rfind("Game Over -- Ann & ", 0), 0u) << gSeen.lastTitle;
  EXPECT_NE(gSeen.lastTitle.find("Win!"), std::string::npos) << gSeen.lastTitle;
  EXPECT_TRUE(gSeen.backInNewGame);
  const UserProfile stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(stored, kRoomSpades, 8), 1);   // games played
  EXPECT_EQ(GameBlockI32(stored, kRoomSpades, 12), 1);  // games won
}

}  // namespace
