// A whole game of Hearts through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Hearts room through the menu, passes and plays every card
// with the mouse (right clicks, a drag into the table's centre, the pass
// tray's button), answers each standings dialog with Enter and plays on to
// the game's end; the statistics reach the player's profile file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ByteReader.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/hearts/HeartsCard.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsStandings.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/shell/ScenarioRun.h"

namespace {

constexpr int32_t kGoToHearts = 40069;
constexpr uint64_t kActionGap = 250;
constexpr uint64_t kDeadline = 3'000'000;

struct Watch {
  plat::HeadlessBackend* backend = nullptr;
  uint64_t nextAction = 0;
  bool enteredHearts = false;
  bool gameOver = false;
  bool standingsSeen = false, handResultsSeen = false, gameOverTitle = false;
  int32_t passes = 0, plays = 0, drags = 0, hands = 0;
  int32_t illegalAttempts = 0;
  bool timedOut = false;
  uint64_t quitAt = 0;
  bool shotTable = false, shotTray = false, shotStandings = false;
};
Watch gWatch;

void Shot(const char* name) {
  const char* folder = std::getenv("VARDEK_SHOTS");
  if (folder) gWatch.backend->WritePng(std::string(folder) + "/" + name + ".png");
}

// The user's seat: the person at the bottom.
int32_t UserSeat(const HeartsGame& g) {
  for (int32_t i = 0; i < 4; ++i)
    if (g.IsLocalPlayer(i)) return i;
  return 0;
}

class HeartsPlayingGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* b = gWatch.backend;
    if (!worked || !b) return worked;
    const uint64_t now = b->Clock();
    if (now > kDeadline && !gWatch.timedOut) {
      gWatch.timedOut = true;
      RequestQuit(1);
    }
    if (gWatch.quitAt && now >= gWatch.quitAt) {
      gWatch.quitAt = 0;
      plat::Message close;
      close.kind = plat::MsgKind::Close;
      b->QueueAt(now + 10, close);
    }
    HeartsGame* g = TheHeartsGame();
    if (!g || now < gWatch.nextAction) return worked;
    gWatch.enteredHearts = true;
    Act(*g, *b, now);
    return worked;
  }

 private:
  void Act(HeartsGame& g, plat::HeadlessBackend& b, uint64_t now) {
    if (gWatch.gameOver) return;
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
      ++gWatch.hands;
      b.QueueKey(now + 50, plat::VK_RETURN, 13);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (CurrentBoardRoom() && CurrentBoardRoom()->winAnimation &&
        CurrentBoardRoom()->winAnimation->IsRunning()) {
      b.QueueClick(now + 50, 600, 470);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (!g.CanUserAct()) return;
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
    // The highest card of the fan shows whole; the others show their left edge.
    const bool last = seat.hand.At(seat.hand.Size() - 1) == card;
    const int32_t x = actor->GetX() + (last ? 30 : 8), y = actor->GetY() + 30;
    if (g.table.trickNumber == 2) {
      // One play a hand is dragged into the table's centre.
      gametest::QueueDrag(b, now, x, y, 300 - actor->GetX() + x, 180 - actor->GetY() + y);
      ++gWatch.drags;
    } else {
      b.QueueClick(now + 20, x, y, true);
    }
    ++gWatch.plays;
    gWatch.nextAction = now + kActionGap;
  }
};

class HeartsRunHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new HeartsPlayingGame(); }
};

class HeartsWholeGame : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomHearts);
    gWatch = Watch();
    gWatch.backend = &Backend();
  }
  void TearDown() override {
    gWatch.backend = nullptr;
    SetRoomMaker(kRoomHearts, nullptr);
    GameRun::TearDown();
  }
  HeartsRunHooks hooks;
};

int32_t StoredHeartsWord(const std::string& bytes, size_t offset) {
  ByteReader r(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  r.Seek(UserProfile::kGameBlockOffset + UserProfile::kGameBlockSize * kRoomHearts + offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

TEST_F(HeartsWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToHearts);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.enteredHearts);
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
