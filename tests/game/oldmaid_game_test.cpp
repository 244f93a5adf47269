// A whole game of Old Maid through the real program: WinMain on the
// headless backend with every part installed, a signed-in player who goes
// from the lobby to the Old Maid room through the menu and plays three
// computer characters with the mouse: both cards of each pair clicked,
// a card picked from the neighbour's fan every turn, the hints switched off
// and on again, every standings dialog answered with Enter, on to the
// game's end; the statistics reach the player's profile file, and every
// picture the room asked for exists.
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
#include "games/family/TallyStandings.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidScripts.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;
using namespace oldmaid;

constexpr int32_t kGoToOldMaid = 40071;
constexpr uint64_t kDeadline = 8'000'000;

struct Watch : gametest::TableWatch {
  bool loserTitle = false, trollSeen = false, personTroll = false;
  int32_t pairClicks = 0, picks = 0, switchClicks = 0;
  bool shotPairs = false, shotPick = false, shotTroll = false, shotStandings = false;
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

class OldMaidPlayingGame : public gametest::CardTableScript<OldMaidTable, &TheOldMaidTable> {
 public:
  OldMaidPlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void BeforeClose() override { gWatch.missing = MissingResources(); }

  void Act(OldMaidTable& g, plat::HeadlessBackend& b, uint64_t now) override {
    const OldMaidTableState& t = g.table;
    if (TallyStandingsDialog* d = g.GetStandings()) {
      const std::string title = d->GetTitle() ? d->GetTitle()->GetText() : "";
      if (title.find("Lose") != std::string::npos) {
        gWatch.loserTitle = true;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 3000;
      }
      if (!gWatch.shotStandings) {
        gWatch.shotStandings = true;
        Shot("oldmaid_standings");
      }
      AnswerStandings(b, now);
      return;
    }
    if (ClickAwayWinAnimation(b, now)) return;
    kivScript* s = g.Script();
    kivScript* child = s ? s->GetChild() : nullptr;
    if (dynamic_cast<AnimateTrollScript*>(child) || dynamic_cast<HumanToTrollScript*>(child)) {
      gWatch.trollSeen = true;
      if (dynamic_cast<HumanToTrollScript*>(child)) gWatch.personTroll = true;
      if (!gWatch.shotTroll) {
        gWatch.shotTroll = true;
        Shot("oldmaid_troll");
      }
      return;
    }
    if (t.current != 0 || g.busy || child) return;
    if (g.pairMode && HasPair(t.seats[0].hand)) {
      if (!gWatch.shotPairs) {
        gWatch.shotPairs = true;
        Shot("oldmaid_pairs");
      }
      // The second time round, the hints go off and on again first.
      if (gWatch.switchClicks == 0 && gWatch.hands == 1 && g.hintSwitch) {
        gametest::ClickOn(now + 20, g.hintSwitch);
        gametest::ClickOn(now + 200, g.hintSwitch);
        gWatch.switchClicks += 2;
        watch.nextAction = now + 500;
        return;
      }
      const auto pair = FindPair(t.seats[0].hand);
      ClickCard(b, now + 20, g, t.seats[0].hand, pair.first);
      ClickCard(b, now + 220, g, t.seats[0].hand, pair.second);
      gWatch.pairClicks += 2;
      watch.nextAction = now + 800;
      return;
    }
    if (t.phase == kPicking && t.seats[0].mayPick) {
      const std::vector<Code>& from = t.seats[Neighbour(0)].hand;
      if (from.empty()) return;
      if (!gWatch.shotPick && from.size() > 4) {
        gWatch.shotPick = true;
        Shot("oldmaid_pick");
      }
      ClickCard(b, now + 20, g, from, static_cast<int32_t>(gWatch.picks % from.size()));
      ++gWatch.picks;
      watch.nextAction = now + 800;
    }
  }

  // A click on the part of card `index` that the next card of the fan
  // leaves free.
  static void ClickCard(plat::HeadlessBackend& b, uint64_t at, OldMaidTable& g,
                        const std::vector<Code>& hand, int32_t index) {
    OldMaidCard* card = index >= 0 ? g.CardOf(hand[static_cast<size_t>(index)]) : nullptr;
    if (!card) return;
    b.QueueClick(at, card->GetX() + 6, card->GetY() + 6);
  }
};

class OldMaidWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomOldMaid);
    gWatch = Watch();
  }
  gametest::GameHooks<OldMaidPlayingGame> hooks;
};

TEST_F(OldMaidWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToOldMaid);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.loserTitle);
  EXPECT_TRUE(gWatch.trollSeen);
  EXPECT_GE(gWatch.hands, 3);
  EXPECT_GT(gWatch.picks, 10);
  EXPECT_GT(gWatch.pairClicks, 4);
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomOldMaid, OldMaidTable::kGamesPlayedOffset), 1);
  const int32_t lost = gametest::StoredGameWord(bytes, kRoomOldMaid, OldMaidTable::kGamesLostOffset);
  EXPECT_TRUE(lost == 0 || lost == 1);
}

}  // namespace
