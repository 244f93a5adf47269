// A whole game of War through the real program: WinMain on the headless
// backend with every part installed and animations on, a signed-in player
// who goes from the lobby to the War table through the menu and plays every
// card in turn with a click on the pile, a right click, the space bar and
// the menu's Play Card, through wars, tanks shot and the helicopter, to the
// game's end; the standings are answered with Enter and the statistics
// reach the player's profile file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/controls/kivText.h"
#include "games/family/war/RoomWar.h"
#include "games/family/war/WarBattlefield.h"
#include "games/family/war/WarGame.h"
#include "games/family/war/WarStandings.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;
using namespace war;

constexpr int32_t kGoToWar = 40075;
constexpr int32_t kPlayCard = 40109;
constexpr uint64_t kDeadline = 4'000'000;

struct Watch : gametest::TableWatch {
  int32_t clicks = 0, rightClicks = 0, keys = 0, commands = 0;
  bool sawWar = false, sawShot = false, sawHelicopter = false, sawWin = false;
  std::string finalTitle;
  bool shotTable = false, shotWar = false, shotBattle = false, shotStandings = false;
  bool shotHelicopter = false;
};
Watch gWatch;

class WarPlayingGame : public gametest::CardTableScript<WarGame, &TheWarGame> {
 public:
  WarPlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void Act(WarGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    Look(g);
    if (WarStandingsDialog* d = g.Standings()) {
      if (!g.Table().roundOver) return;
      gWatch.finalTitle = d->GetTitle() ? d->GetTitle()->GetText() : "";
      if (!gWatch.shotStandings) {
        gWatch.shotStandings = true;
        Shot("war_standings");
      }
      gWatch.gameOver = true;
      gWatch.quitAt = now + 2000;
      AnswerStandings(b, now);
      return;
    }
    if (!g.PersonMayPlay()) return;
    if (!gWatch.shotTable && g.Table().record.battles == 4) {
      gWatch.shotTable = true;
      Shot("war_table");
    }
    if (!gWatch.shotWar && g.Table().record.inWar) {
      gWatch.shotWar = true;
      Shot("war_in_a_war");
    }
    // Each way of playing a card in turn.
    const int32_t way = gWatch.plays++ % 4;
    const int32_t x = kPileX + 30, y = PileY(kBottomSide) + 40;
    switch (way) {
      case 0:
        b.QueueClick(now + 20, x, y);
        ++gWatch.clicks;
        break;
      case 1:
        b.QueueClick(now + 20, x, y, true);
        ++gWatch.rightClicks;
        break;
      case 2:
        b.QueueKey(now + 20, ' ', ' ');
        ++gWatch.keys;
        break;
      default: {
        plat::Message m;
        m.kind = plat::MsgKind::Command;
        m.param1 = kPlayCard;
        b.QueueAt(now + 20, m);
        ++gWatch.commands;
        break;
      }
    }
    gWatch.nextAction = now + kActionGap;
  }

  // What the battle shows while it runs.
  void Look(WarGame& g) {
    WarBattlefield* field = g.Battlefield();
    if (!field) return;
    if (g.Table().record.inWar) gWatch.sawWar = true;
    for (int32_t i = 0; i < 3; ++i)
      if (field->Explosion(i).IsShown()) {
        gWatch.sawShot = true;
        if (!gWatch.shotBattle) {
          gWatch.shotBattle = true;
          Shot("war_explosion");
        }
      }
    kivActor& helicopter = field->Helicopter();
    if (helicopter.IsShown() && helicopter.GetX() > 150 && helicopter.GetX() < 400) {
      gWatch.sawHelicopter = true;
      if (!gWatch.shotHelicopter) {
        gWatch.shotHelicopter = true;
        Shot("war_helicopter");
      }
    }
    // The banner once its letters have all fallen into place.
    const auto& letters = field->Letters();
    const bool banner = !letters.empty() && std::all_of(letters.begin(), letters.end(), [](const auto& l) {
      return l->IsShown() && l->GetView() == WarBattlefield::kGlyphView;
    });
    if (banner && !gWatch.sawWin) {
      gWatch.sawWin = true;
      Shot("war_banner");
    }
  }
};

class WarWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomWar, [](UserProfile& ann) { ann.animations = 1; });
    gWatch = Watch();
  }
  void TearDown() override {
    SetRoomMaker(kRoomWar, nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<WarPlayingGame> hooks;
};

TEST_F(WarWholeGame, AGameIsPlayedWithMouseKeysAndMenuToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToWar);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.gameOver);
  EXPECT_GT(gWatch.clicks, 0);
  EXPECT_GT(gWatch.rightClicks, 0);
  EXPECT_GT(gWatch.keys, 0);
  EXPECT_GT(gWatch.commands, 0);
  EXPECT_TRUE(gWatch.sawWar);
  EXPECT_TRUE(gWatch.sawShot);
  EXPECT_TRUE(gWatch.sawHelicopter);
  // Ann or the computer won (a tied game has no banner).
  EXPECT_EQ(gWatch.sawWin, gWatch.finalTitle != "Tied game!");
  EXPECT_NE(gWatch.finalTitle, "Current Standings");
  EXPECT_FALSE(gWatch.finalTitle.empty());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomWar, WarGame::kPlayedOffset), 1);
  const int32_t won = gametest::StoredGameWord(bytes, kRoomWar, WarGame::kWonOffset);
  EXPECT_TRUE(won == 0 || won == 1);
}

}  // namespace
