// A whole game of Hearts through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Hearts room through the menu, passes and plays every card
// with the mouse (right clicks, a drag into the table's centre, the pass
// tray's button), answers each standings dialog with Enter and plays on to
// the game's end; the statistics reach the player's profile file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/hearts/HeartsCard.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsStandings.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

using gametest::Shot;

constexpr int32_t kGoToHearts = 40069;
constexpr uint64_t kDeadline = 3'000'000;

struct Watch : gametest::TableWatch {
  bool standingsSeen = false, handResultsSeen = false, gameOverTitle = false;
  int32_t passes = 0;
  int32_t illegalAttempts = 0;
  bool shotTable = false, shotTray = false, shotStandings = false;
};
Watch gWatch;

// The user's seat: the person at the bottom.
int32_t UserSeat(const HeartsGame& g) {
  for (int32_t i = 0; i < 4; ++i)
    if (g.IsLocalPlayer(i)) return i;
  return 0;
}

class HeartsPlayingGame : public gametest::CardTableScript<HeartsGame, &TheHeartsGame> {
 public:
  HeartsPlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  void Act(HeartsGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    if (g.standings) {
      const std::string title = g.standings->GetTitle() ? g.standings->GetTitle()->GetText() : "";
      gWatch.standingsSeen = true;
      if (title == "Hand Results") gWatch.handResultsSeen = true;
      if (title.rfind("Game Over", 0) == 0) {
        gWatch.gameOverTitle = true;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 2000;
      }
      if (!gWatch.shotStandings) {
        gWatch.shotStandings = true;
        Shot("hearts_standings");
      }
      AnswerStandings(b, now);
      return;
    }
    if (ClickAwayWinAnimation(b, now) || !g.CanUserAct()) return;
    const int32_t me = UserSeat(g);
    const HeartsSeat& seat = g.table.seats[me];
    if (!seat.passed && g.tray && g.tray->IsShown()) {
      if (!gWatch.shotTray && seat.TrayCount() == 2) {
        gWatch.shotTray = true;
        Shot("hearts_pass_tray");
      }
      if (seat.TrayCount() < hearts::kTraySlots) {
        // The highest cards go: the last card of the fan each time.
        TrickCard* card = g.ActorOf(seat.hand.At(seat.hand.Size() - 1));
        if (card) b.QueueClick(now + 20, card->GetX() + 30, card->GetY() + 10, true);
      } else {
        b.QueueClick(now + 20, HeartsTray::kButtonX + 30, HeartsTray::kButtonY + 10);
        ++gWatch.passes;
      }
      gWatch.nextAction = now + kActionGap;
      return;
    }
    if (!hearts::AllPassed(g.table) || g.table.current != me || !seat.played.IsNull()) return;
    if (!gWatch.shotTable && g.table.trickNumber == 3) {
      gWatch.shotTable = true;
      Shot("hearts_table");
    }
    const Card card = hearts::FirstLegalCard(g.table, me);
    TrickCard* actor = g.ActorOf(card);
    if (!actor) return;
    // The highest card of the fan shows whole; the others show their left
    // edge. One play a hand is dragged into the table's centre.
    const bool last = seat.hand.At(seat.hand.Size() - 1) == card;
    PlayCard(b, now, *actor, last ? 30 : 8, 180, g.table.trickNumber == 2);
  }
};

class HeartsWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomHearts);
    gWatch = Watch();
  }
  void TearDown() override {
    SetRoomMaker(kRoomHearts, nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<HeartsPlayingGame> hooks;
};

int32_t StoredHeartsWord(const std::string& bytes, size_t offset) {
  return gametest::StoredGameWord(bytes, kRoomHearts, offset);
}

TEST_F(HeartsWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToHearts);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.gameOverTitle);
  EXPECT_TRUE(gWatch.handResultsSeen);
  EXPECT_GT(gWatch.passes, 0);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GE(gWatch.plays, 13 * gWatch.hands - 13);
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(StoredHeartsWord(bytes, HeartsGame::kGamesPlayedOffset), 1);
  const int32_t won = StoredHeartsWord(bytes, HeartsGame::kGamesWonOffset);
  EXPECT_TRUE(won == 0 || won == 1);
  if (won) {
    EXPECT_LT(StoredHeartsWord(bytes, HeartsGame::kBestTotalOffset), 100);
  }
}

}  // namespace
