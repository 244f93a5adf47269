// A whole game of Cribbage through the real program: WinMain on the
// headless backend with every part installed, a signed-in player who goes
// from the lobby to the Cribbage room through the menu, lays his crib cards
// into the tray (a right click and a drag), plays every pegging card with
// the mouse (right clicks and drags onto the play area, the Go button when
// nothing fits), answers each count and the standings with OK and plays on
// to the game's end; the statistics reach the player's profile file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Application.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "games/cribgin/cribbage/CribbageCard.h"
#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/shell/ScenarioRun.h"

namespace {

using gametest::Shot;
using namespace cribbage;

// Plays Cribbage with queued mouse and key input: the shared card table script calls Act, which
// queues one action and sets the time before which no other should follow. Act answers whatever
// lies over the table first, then lays crib cards while the phase is discarding and plays a card
// or presses Go while it is pegging. A global record carries the counts, the last standings title
// and the end of the game to the test, which reads them after WinMain returns. The profile file is
// checked last, once the program has ended.
constexpr int32_t kGoToCribbage = 40066;
constexpr uint64_t kDeadline = 3'000'000;

struct Watch : gametest::TableWatch {
  int32_t discards = 0, trayDrags = 0, goes = 0, counts = 0;
  // Below zero means not counted yet; 0 is the result the test wants.
  int32_t missingPictures = -1;
  bool winnerTitle = false;
  bool shotBoard = false, shotTray = false, shotCount = false, shotStandings = false;
  std::string title;
};
Watch gWatch;

// Takes a null button as not enabled, so callers need not test for it.
bool Enabled(const kivButton* b) { return b && b->IsShown() && b->IsEnabled(); }

class CribbagePlayingGame : public gametest::CardTableScript<CribbageGame, &TheCribbageGame> {
 public:
  CribbagePlayingGame() : CardTableScript(gWatch, kDeadline) {}

 private:
  // Every picture and sound the table loads is in the built archives.
  static int32_t MissingResources() {
    ResourceManager* rm = gApplication ? gApplication->resourceManager : nullptr;
    // Any number but 0 fails the test; 99 tells this case apart from a few missing files.
    if (!rm) return 99;
    int32_t missing = 0;
    std::vector<int32_t> views = {kBoardView,        kGoView,       kCountBoxView, kTrayView,
                                  kTrayOkayView,     kDeckEdgeView, kMarkerView,   kMugginsPicture,
                                  kStandingsPicture, 2288,          25009};
    for (int32_t v : kPegViews) views.push_back(v);
    for (int32_t v : kPieceViews) views.push_back(v);
    for (int32_t v : kBannerViews) views.push_back(v);
    for (int32_t v : kScorePictures) views.push_back(v);
    for (int32_t v : views) {
      Resource* r = rm->Get(kResourceTexture, v);
      // The cast gives null for a null pointer as well as for another type, so an absent picture
      // and one that is no sprite both count as missing.
      if (!dynamic_cast<TSprite*>(r)) ++missing;
      // Each Get that succeeded is paired with a Release, so the check leaves no references
      // behind.
      if (r) rm->Release(r);
    }
    for (int32_t n : {4001, 4002, 4014, 4017, 4020, 4024, 4027, 4029, 4031}) {
      Resource* r = rm->Get(kResourceWave, n);
      if (!r) ++missing;
      if (r) rm->Release(r);
    }
    return missing;
  }

  void Act(CribbageGame& g, plat::HeadlessBackend& b, uint64_t now) override {
    // Done on the first call, when the program and its resource manager are up, and not repeated.
    if (gWatch.missingPictures < 0) gWatch.missingPictures = MissingResources();
    if (ClickAwayWinAnimation(b, now)) return;
    if (CribStandingsDialog* s = g.GetStandings()) {
      gWatch.title = s->GetTitle() ? s->GetTitle()->GetText() : "";
      // Standings also appear between hands. Only those shown with the game over set the result
      // and the time to quit.
      if (g.table.gameOver) {
        gWatch.winnerTitle = gWatch.title.find("Win") != std::string::npos;
        gWatch.gameOver = true;
        gWatch.quitAt = now + 2000;
        if (!gWatch.shotStandings) Shot("cribbage_standings");
        gWatch.shotStandings = true;
      }
      AnswerStandings(b, now);
      return;
    }
    if (CribScoreDialog* d = g.GetScoreDialog()) {
      // The picture waits for a count with at least three lines, so it shows a dialog with
      // something in it.
      if (!gWatch.shotCount && d->Lines().size() >= 3) {
        gWatch.shotCount = true;
        Shot("cribbage_count");
      }
      ++gWatch.counts;
      b.QueueKey(now + 50, plat::VK_RETURN, 13);
      gWatch.nextAction = now + 600;
      return;
    }
    // The script plays for seat 0 alone and leaves the other turns to the game.
    if (!g.WaitingForUser() || !g.IsPerson(g.table.current) || g.table.current != 0) return;
    const Seat& me = g.table.At(0);
    if (CurrentPhase(g.table) == Phase::kDiscard) {
      Discard(g, b, now, me);
      return;
    }
    if (CurrentPhase(g.table) != Phase::kPegging) return;
    if (!gWatch.shotBoard && g.table.pegging.cardsPlayed >= 3) {
      gWatch.shotBoard = true;
      Shot("cribbage_board");
    }
    // Looked at before the hand: when Go is offered, pressing it is the whole turn.
    if (Enabled(g.GetGoButton())) {
      gametest::ClickOn(now + 20, g.GetGoButton());
      ++gWatch.goes;
      gWatch.nextAction = now + kActionGap;
      return;
    }
    for (int32_t i = 0; i < me.hand.size; ++i) {
      const PlayingCard c = me.hand.At(i);
      // Cards already pegged stay in the hand, so they are passed over here along with those that
      // do not fit the count. The first card left is played.
      if (IsPlayed(g.table.pegging, c) || !Fits(g.table.pegging, c.PipValue())) continue;
      CribbageCard* actor = g.ActorOf(c);
      if (!actor) return;
      // Every third play is dragged onto the play area above the hand.
      const bool drag = (gWatch.plays % 3) == 1;
      const int32_t x = actor->GetX() + 8, y = actor->GetY() + 30;
      if (drag) {
        // The drop point keeps the 8 and 30 of the grab, so the card's corner lands at 250, 262.
        // Plays 1, 4, 7 and so on go this way.
        gametest::QueueDrag(b, now, x, y, 250 + 8, 262 + 30);
        ++gWatch.drags;
      } else {
        b.QueueClick(now + 20, x, y, true);
      }
      ++gWatch.plays;
      gWatch.nextAction = now + kActionGap;
      return;
    }
  }

  void Discard(CribbageGame& g, plat::HeadlessBackend& b, uint64_t now, const Seat& me) {
    // An index below 0 marks an empty place in the tray; the button is pressed only when both are
    // filled.
    const bool full = me.cribIndex1 >= 0 && me.cribIndex2 >= 0;
    if (full) {
      if (!gWatch.shotTray) Shot("cribbage_tray");
      gWatch.shotTray = true;
      gametest::ClickOn(now + 20, g.GetTrayButton());
      ++gWatch.discards;
      gWatch.nextAction = now + kActionGap;
      return;
    }
    // The highest card not in the tray: the last of the fan shows whole.
    for (int32_t i = me.hand.size - 1; i >= 0; --i) {
      if (i == me.cribIndex1 || i == me.cribIndex2) continue;
      CribbageCard* actor = g.ActorOf(me.hand.At(i));
      if (!actor) return;
      const int32_t x = actor->GetX() + 8, y = actor->GetY() + 30;
      // Only the first card of every other discard is dragged: with 0 discards done the first card
      // is dragged and the second clicked, with 1 done both are clicked.
      if (me.cribIndex1 < 0 && me.cribIndex2 < 0 && gWatch.discards % 2 == 0) {
        gametest::QueueDrag(b, now, x, y, 290 + 8, 190 + 30);
        ++gWatch.trayDrags;
      } else {
        b.QueueClick(now + 20, x, y, true);
      }
      gWatch.nextAction = now + kActionGap;
      // One card for each call; the tray's indices are read again next time, so the second card is
      // chosen with the first already in place.
      return;
    }
  }
};

class CribbageWholeGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartForCardTable(hooks, kRoomCribbage);
    gWatch = Watch();
  }
  void TearDown() override {
    SetRoomMaker(kRoomCribbage, nullptr);
    ScriptedRun::TearDown();
  }
  gametest::GameHooks<CribbagePlayingGame> hooks;
};

TEST_F(CribbageWholeGame, AGameIsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToCribbage);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.entered);
  EXPECT_EQ(gWatch.missingPictures, 0);
  EXPECT_TRUE(gWatch.gameOver);
  EXPECT_TRUE(gWatch.winnerTitle) << gWatch.title;
  EXPECT_GT(gWatch.discards, 2);
  EXPECT_GT(gWatch.trayDrags, 0);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.plays, 8);
  EXPECT_GT(gWatch.counts, 6);
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  // Exactly one finished game must be in the file, so a game counted twice fails as well as one
  // not counted.
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomCribbage, kGamesFinished), 1);
  const int32_t won = gametest::StoredGameWord(bytes, kRoomCribbage, kGamesWonByPerson);
  // Whoever wins, the person's wins can only be 0 or 1 after a single game.
  EXPECT_TRUE(won == 0 || won == 1);
}

}  // namespace
