// A whole game of Go Fish through the real program: WinMain on the
// headless backend with every part installed, a signed-in player who goes
// from the lobby to the Go Fish room through the menu and plays three
// computer characters with the mouse: a card of her hand clicked to choose
// the rank, then the asked player's cards or picture, the "Go Fish!"
// button when she lacks what she is asked for, every standings dialog
// answered with Enter, on to the game's end; the statistics reach the
// player's profile file, and every picture the room asked for exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/controls/kivText.h"
#include "games/family/TallyStandings.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "games/family/gofish/FishRoom.h"
#include "games/family/gofish/FishRules.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;
using namespace fish;

constexpr int32_t kGoToGoFish = 40114;
constexpr uint64_t kDeadline = 6'000'000;

struct Watch : gametest::TableWatch {
  bool finalTitle = false;
  int32_t asks = 0, cardClicks = 0, chooserClicks = 0, goFishPresses = 0, personBooks = 0;
  int32_t balloonsSeen = 0;
  bool shotTable = false, shotBalloon = false, shotStandings = false, shotBook = false;
  std::vector<std::string> missing;
};
Watch gWatch;

std::vector<std::string> MissingResources() {
  std::vector<std::string> missing;
  if (!gApplication || !gApplication->resourceManager) return missing;
  List& cache = gApplication->resourceManager->Cache();
  for (Object* item = cache.First(); item; item = cache.Next()) {
    auto* node = static_cast<ResourceNode*>(item);
    if (node->type == kResourceSync) continue;
    if (!node->resource || !node->resource->GetData() || node->resource->GetSize() <= 0)
      missing.push_back(std::to_string(node->type) + "/" + std::to_string(node->number));
  }
  return missing;
}

void ClickMiddle(plat::HeadlessBackend& b, uint64_t at, const kivFeature& f) {
  const plat::Rect r = f.GetRect();
  b.QueueClick(at, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class FishPlayingGame : public gametest::CardTableScript<FishGame, &TheFishGame> {
 public:
  FishPlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void BeforeClose() override { gWatch.missing = MissingResources(); }

  void Act(FishGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    const FishTable& t = g.table;
    if (TallyStandingsDialog* d = g.GetStandings()) {
      const std::string title = d->GetTitle() ? d->GetTitle()->GetText() : "";
      if (title.find("Game Over") != std::string::npos || title == "It's a Tie!") {
        gWatch.finalTitle = true;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 3000;
      }
      if (!gWatch.shotStandings) {
        gWatch.shotStandings = true;
        Shot("gofish_standings");
      }
      AnswerStandings(b, now);
      return;
    }
    if (ClickAwayWinAnimation(b, now)) return;
    for (int32_t s = 1; s < kSeats; ++s)
      if (g.Player(s).GetBalloon() && g.Player(s).GetBalloon()->IsShown()) {
        ++gWatch.balloonsSeen;
        if (!gWatch.shotBalloon) {
          gWatch.shotBalloon = true;
          Shot("gofish_balloon");
        }
      }
    if (t.turnState == kPersonLaidBook && !gWatch.shotBook) {
      gWatch.shotBook = true;
      Shot("gofish_book");
    }
    if (GoFishButton* button = g.GetGoFishButton(); button && button->IsArmed()) {
      ClickMiddle(b, now + 20, *button);
      ++gWatch.goFishPresses;
      watch.nextAction = now + kActionGap;
      return;
    }
    if (t.turnState != kWaitingForAsk || t.chosenOpponent >= 0) return;
    if (!gWatch.shotTable && t.pond.size() < 20) {
      gWatch.shotTable = true;
      Shot("gofish_table");
    }
    Random random;
    random.Seed(static_cast<uint32_t>(gWatch.asks));
    const Ask ask = ChooseAsk(t, 0, 2, random);
    if (!ask.IsValid()) return;
    const std::vector<Code> cards = CardsOfRank(t.seats[0].hand, ask.rank);
    FishCard* mine = g.CardOf(cards.front());
    if (!mine) return;
    b.QueueClick(now + 20, mine->GetX() + 8, mine->GetY() + 40);
    ++gWatch.cardClicks;
    // Every other ask goes through the asked player's picture, the others
    // through one of his cards.
    const std::vector<Code>& theirs = t.seats[ask.opponent].hand;
    FishCard* target = g.CardOf(theirs.back());
    if (gWatch.asks % 2 == 0 && target) {
      b.QueueClick(now + 120, target->GetX() + 8, target->GetY() + 8);
      ++gWatch.cardClicks;
    } else if (FishPlayerChooser* chooser = g.Player(ask.opponent).GetChooser()) {
      ClickMiddle(b, now + 120, *chooser);
      ++gWatch.chooserClicks;
    }
    ++gWatch.asks;
    watch.nextAction = now + 600;
  }
};

class GoFishWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomGoFish, [](UserProfile& ann) {
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomGoFish, ann, block, sizeof block);
      block[0] = 3;  // three players
      SetProfileGameBlock(kRoomGoFish, ann, block, sizeof block);
    });
    gWatch = Watch();
  }
  gametest::GameHooks<FishPlayingGame> hooks;
};

TEST_F(GoFishWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToGoFish);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.finalTitle);
  EXPECT_GE(gWatch.hands, 3);
  EXPECT_GT(gWatch.asks, 10);
  EXPECT_GT(gWatch.chooserClicks, 0);
  EXPECT_GT(gWatch.goFishPresses, 0);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomGoFish, FishGame::kGamesPlayedOffset), 1);
  const int32_t won = gametest::StoredGameWord(bytes, kRoomGoFish, FishGame::kGamesWonOffset);
  EXPECT_TRUE(won == 0 || won == 1);
}

}  // namespace
