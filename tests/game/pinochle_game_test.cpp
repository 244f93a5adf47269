// Whole games of Pinochle through the real program: WinMain on the headless
// backend with every part installed, a signed-in player who goes from the
// lobby to the Pinochle room through the menu and plays with the mouse
// against the computer characters: bids in the bidding dialog, names trump
// in the trump dialog, answers the dix question, lays his meld down by
// clicking cards and "Add" in the meld panel, reviews everybody's meld,
// plays his cards by right click, click and drag into the table's centre,
// and answers every standings dialog with Enter, to the game's end; the
// statistics reach the player's profile file, and every picture and sound
// the room asked for exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/controls/kivText.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/UserProfile.h"
#include "tests/game/CardTableScript.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

using gametest::Shot;
using namespace pinochle;

constexpr int32_t kGoToPinochle = 40110;
// A whole game takes about 300,000-520,000 ms of the virtual clock; a game
// that stalls is reported (with where it stands) well before the test's time.
constexpr uint64_t kDeadline = 3'000'000;
// The program's own random numbers (the computer players' choices, their
// chatter) start from this seed instead of the time of day, so every run
// plays the same game. Under it the two-hand game lays an open meld group
// of stacked cards whose covered card the player must pick by its strip.
constexpr uint32_t kProgramSeed = 1767000119;
constexpr uint64_t kActionGap = 120;

struct Watch {
  uint64_t nextAction = 0, quitAt = 0;
  bool entered = false, gameOver = false, timedOut = false;
  int32_t badPictures = 0;
  int32_t plays = 0, drags = 0, bids = 0, trumps = 0, melds = 0, dix = 0, hands = 0, refusals = 0;
  std::string lastTitle, stuck, badStates;
  std::vector<std::string> shots;
  std::vector<std::string> missing;
};
Watch gWatch;

void ShotOnce(const std::string& name) {
  for (const std::string& s : gWatch.shots)
    if (s == name) return;
  gWatch.shots.push_back(name);
  Shot(name);
}

// A point of the card's picture that no card drawn above it covers, as a
// person aims: an open meld group of the two-hand game stacks its cards so
// that each but the last shows only a strip. False where none shows.
bool VisiblePoint(PinochleGame& g, PinochleCard& card, int32_t& x, int32_t& y) {
  for (const int32_t dy : {40, 30, 20, 12, 6, 2})
    for (const int32_t dx : {6, 20, 40}) {
      const int32_t px = card.GetX() + dx, py = card.GetY() + dy;
      if (!card.HitTest(px, py)) continue;
      bool covered = false;
      for (int32_t k = 0; k < 80 && !covered; ++k) {
        auto* c = static_cast<PinochleCard*>(g.GetDeck()->CardAt(k));
        covered = c && c != &card && c->GetPriority() > card.GetPriority() && c->HitTest(px, py);
      }
      if (!covered) {
        x = px;
        y = py;
        return true;
      }
    }
  return false;
}

class PinochlePlayingGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* b = gametest::RunBackend();
    if (!worked || !b) return worked;
    const uint64_t now = b->Clock();
    if (now > kDeadline && !gWatch.timedOut) {
      gWatch.timedOut = true;
      Shot("pinochle_stuck");
      if (PinochleGame* g = ThePinochleGame())
        for (int32_t k = 0; k < 80; ++k) {
          auto* c = static_cast<PinochleCard*>(g->GetDeck()->CardAt(k));
          int32_t at = -1;
          const int32_t who = g->HolderOf(*c, &at);
          if (c->IsShown() || who >= 0)
            gWatch.stuck += "[" + std::to_string(who) + ":" + std::to_string(at) + " " + std::to_string(c->GetCard().code) +
                            " " + std::to_string(c->GetX()) + "," + std::to_string(c->GetY()) + " s" +
                            std::to_string(c->IsShown()) + " p" + std::to_string(c->GetPriority()) + "] ";
        }
      if (PinochleGame* g = ThePinochleGame())
        gWatch.stuck += "state " + std::to_string(g->ScriptState()) + " stage " +
                       std::to_string(static_cast<int>(NextStage(g->table))) + " trick " +
                       std::to_string(g->table.trickNumber) + " meld phase " + std::to_string(g->meldPhase) +
                       " hands " + std::to_string(gWatch.hands) + " current " + std::to_string(g->table.current) +
                       " person turn " + std::to_string(g->IsPersonTurn()) + " may play " +
                       std::to_string(g->PersonMayPlay()) + " sizes " + std::to_string(g->table.Seat(0).HandSize()) +
                       "/" + std::to_string(g->table.Seat(1).HandSize()) + " played " +
                       std::to_string(g->table.Seat(0).played.code) + "/" + std::to_string(g->table.Seat(1).played.code);
      RequestQuit(1);
    }
    if (gWatch.quitAt && now >= gWatch.quitAt) {
      gWatch.quitAt = 0;
      gWatch.missing = gametest::MissingResources();
      plat::Message close;
      close.kind = plat::MsgKind::Close;
      b->QueueAt(now + 10, close);
    }
    PinochleGame* g = ThePinochleGame();
    if (!g) return worked;
    gWatch.entered = true;
    CheckPictures(*g);
    if (now < gWatch.nextAction || gWatch.gameOver) return worked;
    Act(*g, *b, now);
    return worked;
  }

 private:
  // Every card of every hand shows as one picture, outside the deal; a
  // player whose meld lies alone shows just his melded cards.
  static void CheckPictures(PinochleGame& g) {
    const int32_t state = g.ScriptState();
    if (!g.GetDeck() || state == PinochleGame::kNewGame || state == PinochleGame::kStartHand || state == PinochleGame::kDeal ||
        state == PinochleGame::kShuffle)
      return;
    int32_t shown[4] = {};
    for (int32_t k = 0; k < 80; ++k) {
      auto* c = static_cast<PinochleCard*>(g.GetDeck()->CardAt(k));
      int32_t at = -1;
      const int32_t who = g.HolderOf(*c, &at);
      if (who >= 0 && c->IsShown()) ++shown[who];
    }
    for (int32_t p = 0; p < g.Players(); ++p) {
      const PinochleSeat& s = g.table.Seat(p);
      int32_t expected = s.HandSize();
      if (g.ShowsMeldOnly(p)) {
        expected = 0;
        for (int32_t k = 0; k < s.HandSize(); ++k) expected += s.Mark(k).group > 0 ? 1 : 0;
      }
      if (shown[p] != expected) {
        ++gWatch.badPictures;
        gWatch.badStates += " " + std::to_string(state);
      }
    }
  }

  static void Click(uint64_t now, const kivFeature* f, const kivPlane* on) {
    gametest::ClickOn(now + 20, f, on->GetRect().left, on->GetRect().top);
    gWatch.nextAction = now + kActionGap;
  }

  void Act(PinochleGame& g, plat::HeadlessBackend& b, uint64_t now) {
    const PinochleTable& t = g.table;
    const std::string type = std::to_string(t.gameType);
    if (g.standings && g.standings->IsShown()) {
      ShotOnce("pinochle_standings_" + type);
      gWatch.lastTitle = g.standings->GetTitle() ? g.standings->GetTitle()->GetText() : "";
      ++gWatch.hands;
      if (TargetReached(t)) {
        gWatch.gameOver = true;
        gWatch.quitAt = now + 3000;
      }
      b.QueueKey(now + 50, plat::VK_RETURN, 13);
      gWatch.nextAction = now + 600;
      return;
    }
    BoardRoom* room = CurrentBoardRoom();
    if (room && room->winAnimation && room->winAnimation->IsRunning()) {
      b.QueueClick(now + 50, 600, 470);
      gWatch.nextAction = now + 1000;
      return;
    }
    if (PinBidDialog* d = g.bidDialog; d && d->IsShown()) {
      ShotOnce("pinochle_bid_" + type);
      // One raise at most, then pass.
      const bool bid = t.highBid < OpeningHighBid(t.gameType) + 30 && gWatch.bids % 2 == 0;
      Click(now, d->buttons[bid ? PinBidDialog::kBid : PinBidDialog::kPass], d);
      ++gWatch.bids;
      return;
    }
    if (PinTrumpDialog* d = g.trumpDialog; d && d->IsShown()) {
      ShotOnce("pinochle_trump_" + type);
      const PinochleSeat& s = t.Seat(t.current);
      int32_t best = 1;
      for (int32_t suit = 1; suit <= 4; ++suit)
        if (CountSuit(s, suit) > CountSuit(s, best) ||
            (t.gameType == kDoublePack && FindCard(s, trick::kKing, suit) >= 0 && FindCard(s, trick::kQueen, suit) >= 0))
          best = suit;
      Click(now, d->buttons[static_cast<size_t>(best - 1)], d);
      ++gWatch.trumps;
      return;
    }
    if (PinDixPanel* d = g.dixPanel; d && d->IsShown()) {
      ShotOnce("pinochle_dix_" + type);
      Click(now, d->yes, d);
      ++gWatch.dix;
      return;
    }
    if (PinMeldPanel* d = g.meldPanel; d && d->IsShown()) {
      ActInMeldPanel(g, *d, now);
      return;
    }
    if (!g.PersonMayPlay()) return;
    ShotOnce("pinochle_table_" + type);
    const int32_t p = t.current;
    const PinochleSeat& s = t.Seat(p);
    int32_t legal = -1;
    for (int32_t k = 0; k < s.HandSize() && legal < 0; ++k)
      if (IsLegalPlay(t, p, k)) legal = k;
    if (legal < 0) return;
    const int32_t kind = gWatch.plays % 3;
    // Now and then an illegal card first: it is refused and stays.
    PinochleCard* card = nullptr;
    for (PinochleCard* c : Pictures(g, p, legal)) card = c;
    int32_t x = 0, y = 0;
    if (!card || !VisiblePoint(g, *card, x, y)) return;
    if (kind == 0) {
      gametest::QueueDrag(b, now, x, y, 300 - card->GetX() + x, 170 - card->GetY() + y);
      ++gWatch.drags;
    } else {
      b.QueueClick(now + 20, x, y, kind == 1);
    }
    ++gWatch.plays;
    gWatch.nextAction = now + kActionGap;
  }

  // The picture of the card at `index` of the player's hand.
  static std::vector<PinochleCard*> Pictures(PinochleGame& g, int32_t player, int32_t index) {
    std::vector<PinochleCard*> found;
    for (int32_t k = 0; k < 80; ++k) {
      auto* c = static_cast<PinochleCard*>(g.GetDeck()->CardAt(k));
      int32_t at = -1;
      if (c && c->IsShown() && g.HolderOf(*c, &at) == player && at == index) found.push_back(c);
    }
    return found;
  }

  // Lays the meld down the way a person does: the cards of the first meld
  // the hand holds clicked, then "Add", until nothing more; then "Done".
  void ActInMeldPanel(PinochleGame& g, PinMeldPanel& d, uint64_t now) {
    const PinochleTable& t = g.table;
    if (g.meldPhase == PinochleGame::kReview) {
      ShotOnce("pinochle_meld_review_" + std::to_string(t.gameType));
      Click(now, d.buttons[PinMeldPanel::kOk], &d);
      return;
    }
    if (g.meldPhase != PinochleGame::kEntering || !t.IsPlayer(g.reviewed)) return;
    const int32_t p = g.reviewed;
    PinochleSeat seat = t.Seat(p);
    // Where the whole hand melds, the cards of its first meld.
    PinochleTable probe = t;
    PinochleSeat& ps = probe.Seat(p);
    SetAllSelected(ps, true);
    const int32_t points = FindMeld(MeldSearch{probe, ps, false});
    std::vector<int32_t> cards;
    if (points > 0)
      for (int32_t k = 0; k < ps.HandSize(); ++k)
        if (ps.Mark(k).group == ps.meldGroupCounter && ps.meldGroupCounter > seat.meldGroupCounter) cards.push_back(k);
    int32_t wanted = -1;
    for (int32_t k : cards)
      if (!seat.Mark(k).selected) wanted = k;
    const bool twoHand = t.gameType == kTwoHand;
    if (wanted >= 0 && gWatch.melds < 400) {
      int32_t x = 0, y = 0;
      for (PinochleCard* c : Pictures(g, p, wanted)) {
        if (!VisiblePoint(g, *c, x, y)) continue;
        gametest::RunBackend()->QueueClick(now + 20, x, y);
        gWatch.nextAction = now + kActionGap;
        ShotOnce("pinochle_meld_select_" + std::to_string(t.gameType));
        return;
      }
    }
    ++gWatch.melds;
    const bool anySelected = CountSelected(seat) > 0;
    if (twoHand) {
      Click(now, d.buttons[PinMeldPanel::kTwoHandDone], &d);
    } else if (anySelected) {
      Click(now, d.buttons[PinMeldPanel::kAdd], &d);
    } else {
      ShotOnce("pinochle_meld_" + std::to_string(t.gameType));
      Click(now, d.buttons[PinMeldPanel::kDone], &d);
    }
  }
};

class PinochleWholeGame : public gametest::ScriptedRun, public ::testing::WithParamInterface<int16_t> {
 protected:
  void SetUp() override {
    const int16_t type = GetParam();
    SetFixedClockSeed(kProgramSeed);
    StartForCardTable(hooks, kRoomPinochle, [type](UserProfile& ann) {
      ann.animations = 1;
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
      block[0] = 1;  // ascending
      block[PinochleGame::kTypeOffset] = static_cast<uint8_t>(type);
      SetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
    });
    gWatch = Watch();
    PinochleGame::SetDeckHook(&SeededDeal);
  }
  void TearDown() override {
    PinochleGame::SetDeckHook(nullptr);
    gametest::ScriptedRun::TearDown();
    SetFixedClockSeed(0);
  }
  // Every hand of the run dealt from one seeded generator.
  static void SeededDeal(CardList& order) {
    static Random random;
    if (gWatch.hands == 0 && gWatch.plays == 0) random.Seed(23);
    order = trick::ShuffledOrder(order, random);
  }
  gametest::GameHooks<PinochlePlayingGame> hooks;
};

TEST_P(PinochleWholeGame, IsPlayedWithTheMouseToTheEndAndCounted) {
  gametest::QueueCommand(Backend(), 2500, kGoToPinochle);
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_FALSE(gWatch.timedOut) << gWatch.stuck;
  EXPECT_TRUE(gWatch.entered);
  EXPECT_TRUE(gWatch.gameOver);
  EXPECT_EQ(gWatch.badPictures, 0) << gWatch.badStates.substr(0, 200);
  EXPECT_NE(gWatch.lastTitle.find("Game Over"), std::string::npos) << gWatch.lastTitle;
  EXPECT_GT(gWatch.plays, 20);
  EXPECT_GT(gWatch.drags, 0);
  EXPECT_GT(gWatch.melds, 0);
  EXPECT_GT(gWatch.hands, 1);
  if (IsAuctionType(GetParam())) {
    EXPECT_GT(gWatch.bids, 0);
  }
  EXPECT_EQ(gWatch.missing, std::vector<std::string>());
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(bytes.size(), UserProfile::kSize);
  EXPECT_EQ(gametest::StoredGameWord(bytes, kRoomPinochle, PinochleGame::kGamesPlayedOffset), 1);
}

std::string TypeName(const ::testing::TestParamInfo<int16_t>& info) {
  static const char* const kNames[] = {"",         "TeamAuction", "DoublePack", "TeamPinochle",
                                       "FourHand", "TwoHand"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Types, PinochleWholeGame,
                         ::testing::Values(int16_t{kTeamAuction}, int16_t{kTeamPinochle},
                                           int16_t{kFourHand}, int16_t{kTwoHand}),
                         TypeName);

}  // namespace
