// The Pinochle room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving while the person is to play and going
// on from the reverted file the same way, a damaged file refused, the game
// type changed in the Settings before the first deal and during a game,
// the standings from the menu in the middle of a hand, and the turn marker.
// The person's bids, melds and cards go through the same calls the
// controls' buttons and the cards' mouse handling make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleStandings.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "shell/BoardRoom.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"
#include "tests/shell/ShellWorld.h"
#include "tests/tricks/PinochleFixtures.h"

namespace {

using namespace pinochle;

// A reference to the shared list, not a copy, so boxes added after start-up show up here. Tests
// read it to tell whether a command ended quietly or with a message.
std::vector<std::string>& gBoxes = tricktest::Boxes();

void StackedDeal(CardList& order) { tricktest::SeededOrder(order, 17); }

// Brings up the room with a prepared profile and a fixed deck hook, then steps the frame loop.
// Tests wait through PlayUntil, which asks its condition first and otherwise lets PersonActs make
// one move for the person. G() and T() dereference the current game, so they may be used only once
// Start has seen that game exist.
class PinochleRoomTest : public tricktest::TrickRoomWorld {
 protected:
  // Derived fixtures override this with an empty SetUp and call Start themselves, because the
  // type, speed and hook must be fixed before the room is entered.
  void SetUp() override { Start(kTeamAuction); }
  // `speed` 0 places every card at once; above it the cards fly.
  void Start(int16_t type, int32_t speed = 0, PinochleGame::DeckHook hook = &StackedDeal) {
    // The profile is prepared before the room exists. The game block is read first and written
    // back with only byte 0 and the type byte changed, so its other settings stay as they were.
    SetUpRoomWorld([type, speed](UserProfile& ann) {
      ann.gameSpeed = speed;
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
      block[0] = 1;
      block[PinochleGame::kTypeOffset] = static_cast<uint8_t>(type);
      SetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
    });
    // A fatal gtest failure returns only from the function it happens in, so Start has to look for
    // one here before it touches `game`. Tests that call Start check again for the same reason.
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    // The hook and the seed must be in place before Enter, since the first hand is dealt during
    // the wait that follows it.
    PinochleGame::SetDeckHook(hook);
    app->random->Seed(5);
    Enter(kRoomPinochle);
    // The null test comes first because T() dereferences the game. Start returns only when a hand
    // is under way, so tests begin with cards on the table.
    ASSERT_TRUE(RunUntil([this] { return ThePinochleGame() && T().trickNumber > 0; }, 3000));
  }
  void TearDown() override {
    // The hook is set on the class and not on one game, so it would outlast this test and deal the
    // next one's cards if it stayed.
    PinochleGame::SetDeckHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  PinochleGame& G() const { return *ThePinochleGame(); }
  PinochleTable& T() const { return G().table; }
  // The person passes, names his longest suit, trades no dix, melds
  // nothing, closes the review and plays his first legal card.
  bool PersonActs() {
    // Makes at most one move per call and returns whether it made one. Whatever asks for an answer
    // comes before the cards, so no card is played while a bid, a trump choice, the dix question
    // or the meld panel is open.
    PinochleGame& g = G();
    if (PinBidDialog* d = g.bidDialog) {
      d->buttons[PinBidDialog::kPass]->DoClick(0);
      return true;
    }
    if (PinTrumpDialog* d = g.trumpDialog) {
      d->buttons[0]->DoClick(0);
      return true;
    }
    if (g.dixPanel && g.dixPanel->IsShown()) {
      g.dixPanel->no->DoClick(0);
      return true;
    }
    // Only a button that is shown is pressed. "Add" is not in the list, so the person never lays
    // down a meld here. With the panel up and none of the three showing, the call gives false and
    // does not go on to the cards.
    if (PinMeldPanel* d = g.meldPanel; d && d->IsShown()) {
      for (PinRoleButton* b : {d->buttons[PinMeldPanel::kOk], d->buttons[PinMeldPanel::kDone],
                               d->buttons[PinMeldPanel::kTwoHandDone]})
        if (b->IsShown()) {
          b->DoClick(0);
          return true;
        }
      return false;
    }
    if (!g.PersonMayPlay()) return false;
    const int32_t p = T().current;
    // Takes the lowest legal index in hand order, so the same hand and trick lead to the same card
    // each time; the comparison of two reverted games depends on this.
    for (int32_t k = 0; k < T().Seat(p).HandSize(); ++k)
      if (IsLegalPlay(T(), p, k)) {
        g.SendMove(PlayMove(T().Seat(p), k));
        return true;
      }
    return false;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 60000) {
    // The condition is asked before the person acts, so when it holds the table is just as the
    // condition saw it, with no further move made.
    const bool ok = RunUntil(
        [&] {
          if (done()) return true;
          PersonActs();
          return false;
        },
        limit);
    // ADD_FAILURE records where the game stood but does not stop the test; callers wrap the result
    // in ASSERT_TRUE to end it.
    if (!ok)
      ADD_FAILURE() << "stuck: state " << G().ScriptState() << " stage " << static_cast<int>(NextStage(T()))
                    << " current " << T().current << " trick " << T().trickNumber << " meld phase "
                    << G().meldPhase << " dialogs " << (G().bidDialog != nullptr) << (G().trumpDialog != nullptr)
                    << (G().standings != nullptr) << " deadline " << G().Script()->GetDeadline();
    return ok;
    return RunUntil(
        [&] {
          if (done()) return true;
          PersonActs();
          return false;
        },
        limit);
  }
  // The table as a saved record. Comparing two of them with == is how the tests show that a
  // command left the hand alone.
  Record Current() const { return FillRecord(T()); }
  // The shown pictures of the player's hand cards, with their places.
  std::vector<PinochleCard*> ShownPictures(int32_t player) const {
    std::vector<PinochleCard*> found;
    // All 80 slots are looked at whatever the game type, and an empty slot is skipped.
    for (int32_t k = 0; k < 80; ++k) {
      auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
      int32_t at = -1;
      if (c && c->IsShown() && G().HolderOf(*c, &at) == player) found.push_back(c);
    }
    return found;
  }
  // Unlike ShownPictures this also returns a hidden picture, which the review test needs to check
  // that unmelded cards are not shown. Null when no picture stands for that place in the hand.
  PinochleCard* PictureAt(int32_t player, int32_t index) const {
    for (int32_t k = 0; k < 80; ++k) {
      auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
      int32_t at = -1;
      if (c && G().HolderOf(*c, &at) == player && at == index) return c;
    }
    return nullptr;
  }
  // A picture not in any hand or trick that is on its way somewhere.
  std::vector<PinochleCard*> MovingPictures(bool held) const {
    // With `held` true, the moving pictures that already belong to a hand or trick; with false,
    // those that HolderOf gives to nobody. A card flying to a player counts as held before it
    // arrives, and the flight tests tell the two ends of a trade apart by this.
    std::vector<PinochleCard*> found;
    for (int32_t k = 0; k < 80; ++k) {
      auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
      int32_t at = -1;
      if (c && c->IsShown() && c->GetMotion() && (G().HolderOf(*c, &at) >= 0) == held)
        found.push_back(c);
    }
    return found;
  }
  std::array<int16_t, 4> Totals() const {
    // Reads four seats, so it is meant for the four-player types.
    std::array<int16_t, 4> n{};
    for (int32_t p = 0; p < 4; ++p) n[static_cast<size_t>(p)] = T().Seat(p).trickPoints;
    return n;
  }
  void CloseStandings() {
    // The pointer is kept first, so Dispose still has the dialog whatever ForgetDialog does to
    // G().standings. The OK button is not pressed, unlike in the tests that go on to the next
    // hand.
    kivDialogBox* open = G().standings;
    G().ForgetDialog(open);
    open->Dispose();
    Frames(2);
  }
};

TEST_F(PinochleRoomTest, SavedWhileThePersonPlaysTheRevertedFileGoesOnTheSameWay) {
  // Waits for a trick that others have already led to, after at least two full tricks, so the file
  // has to carry played cards and points as well as hands.
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay() && CardsInTrick(T()) > 0 && T().trickNumber > 2; }));
  SaveAs("Mid trick");
  std::ifstream in(folders.User() + "/user0/pin0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  const Record saved = Current();
  std::array<std::array<int16_t, 4>, 2> ends{};
  // Each round reverts to the same file and plays the hand out. The second starts from a finished
  // hand, so it also shows that reverting replaces everything the first round changed.
  for (auto& end : ends) {
    Command(kCmdRevertGame, 1);
    EXPECT_TRUE(gBoxes.empty());
    EXPECT_EQ(Current(), saved);
    EXPECT_TRUE(RunUntil([this] { return G().PersonMayPlay(); }, 300));
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    end = Totals();
    CloseStandings();
  }
  // Both rounds start from one record and the person's choices follow a fixed rule, so each seat
  // must end with the same trick points.
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PinochleRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay(); }));
  SaveAs("To damage");
  const std::string path = folders.User() + "/user0/pin0.sav";
  std::vector<uint8_t> file;
  {
    // The braces close the reader before the file is rewritten. Those around the writer below
    // matter more: its bytes must have reached the file before the revert reads it.
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  // One byte changes and the length stays right, so a refusal must come from checking the value
  // and not the size.
  file[savedgame::kHeaderSize + kGameTypeOffset] = 9;  // no such game type
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const Record before = Current();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Current(), before);
}

TEST_F(PinochleRoomTest, TheTypeChangedBeforeTheFirstDealStartsThatGameAndLaterWaits) {
  ASSERT_TRUE(G().IsPreGame());
  // Points into the live profile, so the writes below change the settings at once; SettingsChanged
  // then tells the room to look at them.
  uint8_t* block = game->profile.GameBlock(kRoomPinochle);
  block[PinochleGame::kTypeOffset] = kTwoHand;
  CurrentBoardRoom()->SettingsChanged();
  // Both parts are needed: the type alone could already have changed while the new game's first
  // hand was still undealt.
  ASSERT_TRUE(RunUntil([this] { return T().gameType == kTwoHand && T().trickNumber > 0; }, 3000));
  EXPECT_EQ(T().Players(), 2);
  // Positions 1 and 3 are the side seats, so the only opponent sits at 2, across the table.
  EXPECT_EQ(T().Seat(1).position, 2);
  // Once the person has played, a changed type waits for the next game.
  ASSERT_TRUE(PlayUntil([this] { return !G().IsPreGame(); }));
  block[PinochleGame::kTypeOffset] = kFourHand;
  CurrentBoardRoom()->SettingsChanged();
  // Gives a restart that should not happen a few frames in which to show itself before the type is
  // checked.
  Frames(5);
  EXPECT_EQ(T().gameType, kTwoHand);
}

TEST_F(PinochleRoomTest, TheStandingsFromTheMenuDuringAHandLeaveTheHandWhereItWas) {
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay() && T().trickNumber > 1; }));
  const Record before = Current();
  CurrentBoardRoom()->ShowStandings();
  ASSERT_NE(G().standings, nullptr);
  // The game holds the dialog by a more general type; the cast confirms which dialog opened and
  // gives access to its OK button.
  auto* d = dynamic_cast<PinochleStandingsDialog*>(G().standings);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Scores");
  d->okButton->DoClick(0);
  Frames(3);
  EXPECT_EQ(G().standings, nullptr);
  EXPECT_EQ(Current(), before);
  EXPECT_TRUE(G().PersonMayPlay());
}

TEST_F(PinochleRoomTest, DuringTheReviewThePointerOverAPlayersCardsShowsHisMeld) {
  ASSERT_TRUE(PlayUntil([this] { return G().meldPhase == PinochleGame::kReview; }));
  PinMeldPanel* panel = G().meldPanel;
  ASSERT_NE(panel, nullptr);
  int32_t pointed = 0;
  for (int32_t player : {1, 2, 3, 0}) {
    // The meld lies alone: the card drawn last is the uncovered one.
    PinochleCard* card = nullptr;
    for (PinochleCard* c : ShownPictures(player))
      if (!card || c->GetPriority() > card->GetPriority()) card = c;
    // A player with no picture showing has nothing to point at, and that is right only if his meld
    // is worth 0.
    if (!card) {
      EXPECT_EQ(T().Seat(player).meldPoints, 0) << player;
      continue;
    }
    kivEvent move;
    move.type = kivEvent::kMouseMove;
    // Four pixels in from the lower right corner. The event goes straight to this card's handler,
    // so the test does not depend on how the window picks the card under the pointer.
    move.x = card->GetX() + card->GetWidth() - 4;
    move.y = card->GetY() + card->GetHeight() - 4;
    card->HandleEvent(move);
    EXPECT_EQ(G().reviewed, player);
    EXPECT_EQ(std::string(panel->titleText->GetText()), G().MeldCaption(player));
    ++pointed;
  }
  // Without this the test would pass on a deal where hardly anyone melded.
  EXPECT_GE(pointed, 2);
}

TEST_F(PinochleRoomTest, APointedTileLightsTheCardsOfItsMeld) {
  int32_t entries = 0;
  // One hand may hold few melds, so up to six are played until at least three entries have been
  // checked.
  for (int32_t hand = 0; hand < 6 && entries < 3; ++hand) {
    ASSERT_TRUE(PlayUntil([this] { return G().meldPhase == PinochleGame::kReview; }));
    PinMeldPanel* panel = G().meldPanel;
    for (int32_t p = 0; p < 4; ++p) {
      G().ReviewPlayerAt(p);
      panel->ShowPlayerMeld(p);
      const PinochleSeat& s = T().Seat(p);
      for (int32_t e = 0; e < s.meld.count; ++e) {
        const MeldEntry& m = s.meld.entries[static_cast<size_t>(e)];
        // Cards in one meld, indexed by meld kind. An entry laid more than once lights all its
        // cards: kind 3 takes 2 cards, so with a count of 2 the panel must light 4. A kind with 0
        // must light none.
        static constexpr int32_t kCards[12] = {0, 1, 0, 2, 4, 4, 4, 4, 2, 2, 5, 0};
        panel->Describe(e);
        int32_t lit = 0;
        for (int32_t k = 0; k < 80; ++k) {
          auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
          int32_t at = -1;
          if (G().HolderOf(*c, &at) == p && c->IsHighlighted()) ++lit;
        }
        EXPECT_EQ(lit, kCards[m.kind] * m.count) << DescribeMeld(m);
        ++entries;
      }
    }
    // Ends the review without the panel's button, so that PlayUntil can carry the hand on to its
    // standings.
    G().ReviewClosed();
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    auto* d = dynamic_cast<PinochleStandingsDialog*>(G().standings);
    d->okButton->DoClick(0);
  }
  EXPECT_GT(entries, 2);
}

TEST_F(PinochleRoomTest,
       ThroughTheReviewEachMeldLiesAloneInItsGroupsAndTheFirstLeadFansTheHandsOut) {
  // A review that opens while the stage is still kMeld is passed over, and PersonActs closes it
  // with Ok. The layout is checked only once the melding is finished.
  ASSERT_TRUE(PlayUntil(
      [this] { return G().meldPhase == PinochleGame::kReview && NextStage(T()) != Stage::kMeld; }));
  int32_t groups = 0;
  for (int32_t p = 0; p < 4; ++p) {
    const PinochleSeat& s = T().Seat(p);
    // The side seats' hands run down the table, the others across it.
    const bool side = s.position == 1 || s.position == 3;
    for (int32_t k = 0; k < s.HandSize(); ++k) {
      PinochleCard* c = PictureAt(p, k);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->IsShown(), s.Mark(k).group > 0) << "player " << p << " card " << k;
    }
    // First card of the previous group that has cards; the step from one group to the next is
    // measured from it.
    PinochleCard* lastFirst = nullptr;
    for (int32_t g = 1; g <= s.meldGroupCounter; ++g) {
      std::vector<PinochleCard*> group;
      for (int32_t k = 0; k < s.HandSize(); ++k)
        if (s.Mark(k).group == g) group.push_back(PictureAt(p, k));
      // A group number with no cards left is skipped and does not move `lastFirst`, so the step is
      // measured between neighbouring groups that do have cards.
      if (group.empty()) continue;
      ++groups;
      for (size_t i = 1; i < group.size(); ++i) {
        // Within a group the cards step across the hand's direction: 17 to the right at a side
        // seat, 22 down at the others. The third card of a group at the bottom seat therefore lies
        // 44 below the first, and the rising priority draws it on top.
        EXPECT_EQ(group[i]->GetX() - group[i - 1]->GetX(), side ? 17 : 0);
        EXPECT_EQ(group[i]->GetY() - group[i - 1]->GetY(), side ? 0 : 22);
        EXPECT_GT(group[i]->GetPriority(), group[i - 1]->GetPriority());
      }
      // Each group starts a little further along the hand than the last.
      if (lastFirst) {
        EXPECT_EQ(group[0]->GetX() - lastFirst->GetX(), side ? 0 : 14);
        EXPECT_EQ(group[0]->GetY() - lastFirst->GetY(), side ? 20 : 0);
      }
      lastFirst = group[0];
    }
  }
  EXPECT_GT(groups, 1);
  G().meldPanel->buttons[PinMeldPanel::kOk]->DoClick(0);
  // Uses RunUntil and not PlayUntil, so the person plays nothing while the hidden cards come back.
  // The wait ends when every seat shows as many pictures as it holds cards.
  ASSERT_TRUE(RunUntil(
      [this] {
        for (int32_t p = 0; p < 4; ++p)
          if (static_cast<int32_t>(ShownPictures(p).size()) != T().Seat(p).HandSize()) return false;
        return true;
      },
      3000));
  EXPECT_EQ(T().trickNumber, 1);
}

TEST_F(PinochleRoomTest, PointingOffEveryTileEmptiesTheScoreTextAndPutsTheLitCardsOut) {
  ASSERT_TRUE(PlayUntil([this] { return G().meldPhase == PinochleGame::kReview; }));
  PinMeldPanel* panel = G().meldPanel;
  int32_t who = -1;
  // Takes the first player with a meld entry, since without one there is no tile to point at.
  for (int32_t p = 0; p < 4 && who < 0; ++p)
    if (T().Seat(p).meld.count > 0) who = p;
  ASSERT_GE(who, 0);
  G().ReviewPlayerAt(who);
  panel->ShowPlayerMeld(who);
  const auto lit = [&] {
    int32_t n = 0;
    for (PinochleCard* c : ShownPictures(who)) n += c->IsHighlighted() ? 1 : 0;
    return n;
  };
  const auto point = [&](int32_t x, int32_t y) {
    kivEvent move;
    move.type = kivEvent::kMouseMove;
    move.x = x;
    move.y = y;
    panel->HandleEvent(move);
  };
  PinMeldTile* tile = panel->tiles[0];
  // On the panel below the tiles, and off the panel altogether.
  for (const auto& [x, y] : {std::pair{150, 100}, std::pair{-120, -60}}) {
    // Each round points at the first tile again, so there is a text and lit cards to clear.
    // Otherwise the second round would only find what the first had already emptied.
    point(tile->GetX() + 3, tile->GetY() + 3);
    EXPECT_NE(std::string(panel->scoreText->GetText()), "");
    EXPECT_GT(lit(), 0);
    point(x, y);
    EXPECT_EQ(std::string(panel->scoreText->GetText()), "") << x << "," << y;
    EXPECT_EQ(lit(), 0) << x << "," << y;
  }
}

// The cards of the dix and of the two-hand stock fly to their new places.
class PinochleFlightTest : public PinochleRoomTest {
 protected:
  // Left empty so that each test can call Start with a speed above 0; at speed 0 cards are placed
  // at once and nothing would be seen moving.
  void SetUp() override {}
  bool IsNineOfTrump(const PinochleCard& c) const {
    return c.GetCard().Rank() == kNine && c.GetCard().Suit() == T().trumpSuit;
  }
  bool InDixOrMeld() const {
    // Dealt cards fly too, so the deal is ruled out before any moving picture is taken for a dix
    // trade.
    const Stage stage = NextStage(T());
    return !IsDealing(T()) && (stage == Stage::kDix || stage == Stage::kMeld);
  }
  void NextHand() {
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    dynamic_cast<PinochleStandingsDialog*>(G().standings)->okButton->DoClick(0);
  }
};

TEST_F(PinochleFlightTest, ATradedDixFliesToTheTableAndTheTurnedUpCardToTheDealer) {
  Start(kFourHand, 2);
  if (HasFatalFailure()) return;
  PinochleCard *nine = nullptr, *taken = nullptr, *dealerCard = nullptr;
  for (int32_t hand = 0; hand < 12 && !nine; ++hand) {
    if (hand > 0) NextHand();
    // Stops on the frame where the trade is seen, with both cards still in the air for the
    // picture, or at kPlay, when this hand can bring no trade and the next one is tried.
    ASSERT_TRUE(PlayUntil([&] {
      if (InDixOrMeld()) {
        const std::vector<PinochleCard*> loose = MovingPictures(false), held = MovingPictures(true);
        for (PinochleCard* c : loose)
          if (IsNineOfTrump(*c) && held.size() == 1) {
            nine = c;
            taken = held[0];
          }
      }
      return nine || NextStage(T()) == Stage::kPlay;
    }));
  }
  ASSERT_NE(nine, nullptr) << "no dix was traded";
  int32_t at = -1;
  const int32_t trader = G().HolderOf(*taken, &at);
  EXPECT_NE(trader, T().dealer);
  DrawnShot("pinochle_dix_trade");
  // Last in the round the dealer takes the turned-up card (now the 9).
  const int32_t dealer = T().dealer;
  ASSERT_TRUE(PlayUntil([&] {
    const std::vector<PinochleCard*> held = MovingPictures(true);
    // The dealer's turn looks different: nothing loose is moving, and the one held card in flight
    // belongs to him.
    if (InDixOrMeld() && MovingPictures(false).empty() && held.size() == 1 &&
        G().HolderOf(*held[0], &at) == dealer)
      dealerCard = held[0];
    return dealerCard || NextStage(T()) == Stage::kPlay;
  }));
  ASSERT_NE(dealerCard, nullptr);
  EXPECT_TRUE(IsNineOfTrump(*dealerCard));
  DrawnShot("pinochle_dix_dealer");
  // Once everything has landed, the trader must still hold the card he took and have the trade
  // entered in his meld.
  ASSERT_TRUE(RunUntil(
      [&] { return MovingPictures(true).empty() && MovingPictures(false).empty(); }, 3000));
  EXPECT_EQ(G().HolderOf(*taken, &at), trader);
  EXPECT_GT(FindMeldEntry(T().Seat(trader), kTradedDix, T().trumpSuit), 0);
}

TEST_F(PinochleFlightTest, AfterATwoHandTrickBothDrawnCardsFlyFromTheStock) {
  Start(kTwoHand, 2);
  if (HasFatalFailure()) return;
  std::vector<PinochleCard*> drawn;
  ASSERT_TRUE(PlayUntil([&] {
    // While cards are dealt or the first trick is played, moving pictures are not stock draws.
    // Once a pair has been found, it is kept and the wait ends.
    if (IsDealing(T()) || T().trickNumber < 2 || !drawn.empty()) return !drawn.empty();
    const std::vector<PinochleCard*> held = MovingPictures(true);
    int32_t at = -1;
    // Two held cards moving at once, one for each player, are the draw; two for the same player
    // would not be.
    if (held.size() == 2 && G().HolderOf(*held[0], &at) != G().HolderOf(*held[1], &at))
      drawn = held;
    return !drawn.empty();
  }));
  // Face down from the stock while it lasts; each lands in its hand.
  for (PinochleCard* c : drawn) EXPECT_EQ(c->IsFaceUp(), 0);
  DrawnShot("pinochle_stock_draw");
  ASSERT_TRUE(RunUntil([&] { return MovingPictures(true).empty(); }, 3000));
  for (int32_t p = 0; p < 2; ++p)
    EXPECT_EQ(static_cast<int32_t>(ShownPictures(p).size()), T().Seat(p).HandSize()) << p;
}

}  // namespace

namespace {

// A person of Team or Four-Hand Pinochle with a dix: hearts are trump, he
// holds K and Q of hearts (a royal marriage, 40) and either trades his 9 of
// hearts for the turned-up jack or, as the dealer, takes up a turned-up 9.
struct DixDeal {
  int16_t type;
  bool personDeals;
  // Used both as the printed parameter and as the end of the test's name, so it may hold only
  // letters, digits and underscores.
  const char* name;
};
// The deck hook receives nothing but the card order, so the case reaches it through this global.
// It must be set before Start.
DixDeal gDixDeal{};
// gtest finds this by argument type and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const DixDeal& d, std::ostream* os) { *os << d.name; }

int32_t PersonSeat(const PinochleTable& t) {
  for (int32_t p = 0; p < t.Players(); ++p)
    if (t.Seat(p).IsPerson()) return p;
  return kNoPlayer;
}

// Deals the case's hands when the person's seat fits it (a trader must not
// be the dealer); any other hand is dealt shuffled.
void DixDealHook(CardList& order) {
  // The shuffled order is laid down first, so both early returns below leave a complete pack to
  // deal.
  tricktest::SeededOrder(order, 17);
  const PinochleGame* g = ThePinochleGame();
  if (!g) return;
  const PinochleTable& t = g->table;
  // For the first hand the dealer is taken from FindSeatIndex and not from the table's own field.
  const int32_t dealer = t.handNumber <= 1 ? FindSeatIndex(t, 0) : t.dealer;
  const int32_t person = PersonSeat(t);
  if ((person == dealer) != gDixDeal.personDeals) return;
  std::vector<Card> rest(order.begin(), order.end());
  // Takes one copy of the named card out of the rest, so the pack keeps its right number of each.
  // A copy must still be there: AD can be taken twice, not three times.
  auto take = [&rest](const char* name) {
    const Card c = pinochle_test::C(name);
    rest.erase(std::find(rest.begin(), rest.end(), c));
    return c;
  };
  // With the 48-card pack this is 12. The person's 11 named cards and one nine fill his hand
  // exactly, so no filler card can change what he is able to meld.
  const int32_t perHand = order.Size() / 4;
  std::array<std::vector<Card>, 4> hands;
  for (const char* name : {"KH", "QH", "AD", "AD", "10D", "10D", "AC", "10C", "AS", "10S", "JS"})
    hands[static_cast<size_t>(person)].push_back(take(name));
  // A trader holds one 9 of trump, the dealer (who cannot trade) the other.
  if (!gDixDeal.personDeals) {
    hands[static_cast<size_t>(person)].push_back(take("9H"));
    hands[static_cast<size_t>(dealer)].push_back(take("9H"));
  }
  const Card up = take(gDixDeal.personDeals ? "9H" : "JH");
  for (int32_t p = 0; p < 4; ++p) {
    auto& hand = hands[static_cast<size_t>(p)];
    // The dealer is filled to one card fewer, 11 of 12, to leave room for the turned-up card.
    while (static_cast<int32_t>(hand.size()) < perHand - (p == dealer ? 1 : 0)) {
      hand.push_back(rest.front());
      rest.erase(rest.begin());
    }
  }
  // The round starts left of the dealer and ends with him, so his last card is the last of the
  // whole deal. `up` must therefore be appended after the filling.
  hands[static_cast<size_t>(dealer)].push_back(up);
  // The deal goes one card at a time from the top, starting left of the dealer.
  std::array<size_t, 4> given{};
  std::vector<Card> top;
  for (int32_t i = 0, r = NextPlayer(t, dealer); i < order.Size(); ++i, r = NextPlayer(t, r))
    top.push_back(hands[static_cast<size_t>(r)][given[static_cast<size_t>(r)]++]);
  order.Clear();
  // The top of the pack is the end of the list, so the dealing order is written backwards: the
  // first card dealt is appended last, and `up`, dealt last, comes first.
  for (auto c = top.rbegin(); c != top.rend(); ++c) order.Append(*c);
}

class PinochleDixMeldTest : public PinochleRoomTest, public ::testing::WithParamInterface<DixDeal> {
 protected:
  void SetUp() override {}
  void Select(PinochleSeat& s, const std::string& name) {
    // Marks each copy of the named card. The person's dealt hand has only one king, queen and nine
    // of hearts, so at most one card is marked per call.
    for (int32_t k = 0; k < s.HandSize(); ++k)
      if (s.hand.At(k) == pinochle_test::C(name)) s.Mark(k).selected = true;
  }
};

TEST_P(PinochleDixMeldTest, ThePersonsDixCountsOnceInHisMeld) {
  const DixDeal& d = GetParam();
  gDixDeal = d;
  Start(d.type, 0, &DixDealHook);
  if (HasFatalFailure()) return;
  const int32_t person = PersonSeat(T());
  ASSERT_NE(person, kNoPlayer);
  // Plays on until the deal has come round to a dealer that fits the case. The hook leaves the
  // other hands shuffled, so nothing in them is checked.
  for (int32_t hand = 0; hand < 4 && (T().dealer == person) != d.personDeals; ++hand) {
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    dynamic_cast<PinochleStandingsDialog*>(G().standings)->okButton->DoClick(0);
    ASSERT_TRUE(RunUntil([this] { return !IsDealing(T()) && NextStage(T()) == Stage::kDix; }, 3000));
  }
  ASSERT_EQ(T().dealer == person, d.personDeals);
  ASSERT_EQ(T().trumpSuit, trick::kHearts);
  bool traded = false;
  // PlayUntil cannot be used here, because PersonActs answers the dix question with No. This loop
  // says Yes, and stops as soon as the person's own meld entry opens, before PersonActs could
  // press "Done".
  ASSERT_TRUE(RunUntil(
      [&] {
        if (G().dixPanel && G().dixPanel->IsShown()) {
          G().dixPanel->yes->DoClick(0);
          traded = true;
          return false;
        }
        if (G().meldPhase == PinochleGame::kEntering && G().reviewed == person) return true;
        PersonActs();
        return false;
      },
      60000));
  // Only the trader is asked; the dealer gets his nine without a question.
  EXPECT_EQ(traded, !d.personDeals);
  PinochleSeat& s = T().Seat(person);
  // Both ways end in the same entry, worth 10 before the person has laid anything down.
  EXPECT_EQ(FindMeldEntry(s, kTradedDix, trick::kHearts), 1);
  EXPECT_EQ(s.meldPoints, 10);
  // The dealer's taken-up nine was counted already and melds no dix.
  Select(s, "9H");
  // After a trade the hand has no nine left to select; the dealer does have one, but it has
  // already been counted. Either way 0 points are added.
  EXPECT_EQ(G().PersonAddsMeld(), 0);
  Select(s, "KH");
  Select(s, "QH");
  EXPECT_EQ(G().PersonAddsMeld(), 40);
  // 10 for the dix and 40 for the royal marriage.
  EXPECT_EQ(s.meldPoints, 50);
  G().PersonMeldDone();
  ASSERT_TRUE(RunUntil([&] { return T().Seat(person).hasMelded != 0; }, 3000));
  // Checked again after the meld has been sent, when the stored points and the total worked out
  // from the entries must both still be 50. A nine counted twice would give 60.
  EXPECT_EQ(T().Seat(person).meldPoints, 50);
  EXPECT_EQ(GetMeldTotal(T().Seat(person).meld), 50);
  EXPECT_EQ(FindMeldEntry(T().Seat(person), kDix, trick::kHearts), 0);
  EXPECT_EQ(FindMeldEntry(T().Seat(person), kTradedDix, trick::kHearts), 1);
}

INSTANTIATE_TEST_SUITE_P(Deals, PinochleDixMeldTest,
                         ::testing::Values(DixDeal{kFourHand, false, "FourHandTrade"},
                                           DixDeal{kTeamPinochle, false, "TeamTrade"},
                                           DixDeal{kFourHand, true, "FourHandDealerNine"}),
                         [](const ::testing::TestParamInfo<DixDeal>& info) { return std::string(info.param.name); });

}  // namespace
