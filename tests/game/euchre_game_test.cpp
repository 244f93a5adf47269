// A whole game of Euchre through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Euchre room through the menu and plays with the mouse: the
// bid boxes' buttons (passing, picking up as dealer, naming a suit when
// stuck), the discard tray (a right click and its OK button), every card
// (right clicks, one drag into the table's centre a hand), each standings
// dialog answered with Enter, on to the game's end; the statistics reach
// the player's profile file, and every picture the room asked for exists.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/euchre/EuchreBidDialogs.h"
#include "games/tricks/euchre/EuchreCard.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreStandings.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

using gametest::Shot;

constexpr int32_t kGoToEuchre = 40067;
constexpr uint64_t kDeadline = 4'000'000;

struct Watch : gametest::TableWatch {
  bool winnerTitle = false, handEndSeen = false;
  int32_t bids = 0, passes = 0, pickUps = 0, suitsNamed = 0, discards = 0;
  int32_t lastDragHand = -1;
  bool shotBid = false, shotTray = false, shotTable = false, shotStandings = false;
  std::vector<std::string> missing;
};
Watch gWatch;

// A left click in the middle of a button of a dialog.
void ClickButton(plat::HeadlessBackend& b, uint64_t now, kivButton* button) {
  if (!button || !button->GetPlane()) return;
  const plat::Rect r = button->GetPlane()->GetRect();
  const int32_t x = r.left + button->GetX() + button->GetWidth() / 2;
  const int32_t y = r.top + button->GetY() + button->GetHeight() / 2;
  b.QueueClick(now + 20, x, y);
}

class EuchrePlayingGame : public gametest::CardTableScript<EuchreGame, &TheEuchreGame> {
 public:
  EuchrePlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void BeforeClose() override { gWatch.missing = gametest::MissingResources(); }

  void Act(EuchreGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    const EuchreTable& t = g.table;
    if (g.standings) {
      const std::string title = g.standings->GetTitle() ? g.standings->GetTitle()->GetText() : "";
      if (g.standings->FromHandEnd()) gWatch.handEndSeen = true;
      if (title.find("Team Wins") != std::string::npos) {
        gWatch.winnerTitle = true;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 3000;
      }
      if (!gWatch.shotStandings && t.trick.tricksPlayed == 5) {
        gWatch.shotStandings = true;
        Shot("euchre_standings");
      }
      AnswerStandings(b, now);
      return;
    }
    if (ClickAwayWinAnimation(b, now) || Bid(g, b, now) || Discard(g, b, now)) return;
    if (g.ScriptState() != EuchreGame::kNextPlay || !t.awaitingUser || t.cardInFlight ||
        !t.Seat(t.current).IsPerson())
      return;
    if (!gWatch.shotTable && t.trick.Size() == 2) {
      gWatch.shotTable = true;
      Shot("euchre_table");
    }
    const Card card = euchre::FirstLegalCard(t, t.current);
    TrickCard* actor = g.ActorOf(card);
    if (!actor) return;
    const CardList& hand = t.Seat(t.current).hand;
    const bool last = hand.At(hand.Size() - 1) == card;
    const bool drag = gWatch.lastDragHand != gWatch.hands;
    gWatch.lastDragHand = gWatch.hands;
    PlayCard(b, now, *actor, last ? 27 : 8, 190, drag);
  }

  // The user's bid: pick up as dealer in the first round, else pass; a
  // stuck dealer names the first suit he may.
  bool Bid(EuchreGame& g, plat::HeadlessBackend& b, uint64_t now) {
    const EuchreTable& t = g.table;
    if (PassTakeOrAloneDialog* d = g.bidDialog) {
      if (!gWatch.shotBid) {
        gWatch.shotBid = true;
        Shot("euchre_bid");
      }
      const bool dealer = t.current == t.dealer;
      ClickButton(b, now, dealer ? static_cast<kivButton*>(d->takeButton) : d->passButton);
      ++(dealer ? gWatch.pickUps : gWatch.passes);
    } else if (PickTrumpDialog* d = g.trumpDialog) {
      if (d->passButton && d->passButton->IsShown()) {
        ClickButton(b, now, d->passButton);
        ++gWatch.passes;
      } else {
        for (SuitTrumpButton* s : d->suitButtons)
          if (s && s->IsEnabled()) {
            ClickButton(b, now, s);
            break;
          }
        ++gWatch.suitsNamed;
      }
    } else {
      return false;
    }
    ++gWatch.bids;
    gWatch.nextAction = now + kActionGap;
    return true;
  }

  bool Discard(EuchreGame& g, plat::HeadlessBackend& b, uint64_t now) {
    DiscardTray* tray = g.discardTray;
    if (!tray || !tray->IsShown() || !g.table.awaitingUser) return false;
    if (tray->Count() == 0) {
      if (!gWatch.shotTray) {
        gWatch.shotTray = true;
        Shot("euchre_pickup");
      }
      TrickCard* first = g.ActorOf(g.table.Seat(g.table.dealer).hand.At(0));
      if (first) b.QueueClick(now + 20, first->GetX() + 8, first->GetY() + 30, true);
    } else {
      ClickButton(b, now, tray->GetButton());
      ++gWatch.discards;
    }
    gWatch.nextAction = now + kActionGap;
    return true;
  }
};

class EuchreWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomEuchre, [](UserProfile& ann) {
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomEuchre, ann, block, sizeof block);
      block[2] = 1;  // stick the dealer: the user names a suit when stuck
      SetProfileGameBlock(kRoomEuchre, ann, block, sizeof block);
    });
    gWatch = Watch();
  }
  void TearDown() override {
    SetRoomMaker(kRoomEuchre, nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<EuchrePlayingGame> hooks;
};

int32_t StoredEuchreWord(const std::string& bytes, size_t offset) {
  return gametest::StoredGameWord(bytes, kRoomEuchre, offset);
}

TEST_F(EuchreWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToEuchre);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.winnerTitle);
  EXPECT_TRUE(gWatch.handEndSeen);
  EXPECT_GT(gWatch.bids, 0);
  EXPECT_GT(gWatch.passes, 0);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.plays, gWatch.hands);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(StoredEuchreWord(bytes, EuchreGame::kGamesPlayedOffset), 1);
  const int32_t won = StoredEuchreWord(bytes, EuchreGame::kGamesWonOffset);
  EXPECT_TRUE(won == 0 || won == 1);
}

}  // namespace
