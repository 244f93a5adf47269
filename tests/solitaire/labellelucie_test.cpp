// La Belle Lucie in the solitaire room: the seeded deal (the Aces home
// first, sixteen fans of three), the fan rules against Klondike's, the
// redeals and how they share out the cards left, the no-move test, and a
// saved game with its redeal count.
#include "solitaire/games/LaBelleLucie.h"

#include <gtest/gtest.h>

#include "solitaire/SolButtons.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// The fixture treats piles 0 to 15 as the fans and 16 to 19 as the foundations, one for each suit
// number. A test sets its shuffle or options first, then deals, and only then clears the table and
// puts cards by hand, since a deal lays out a table of its own.
class LaBelleTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(LaBelleLucie::kNumber);
  }
  // Null as long as no La Belle Lucie game is running, which one test below uses to choose between
  // a first deal and a restart.
  LaBelleLucie* L() const { return dynamic_cast<LaBelleLucie*>(G()); }
  // Foundations hold all but the hearts from `firstLeft` up; those lie in
  // fan 0.
  void LeaveHeartsFrom(int32_t firstLeft) {
    ClearTable();
    for (int32_t suit = 0; suit < 4; ++suit) {
      const int32_t last = suit == kHearts ? firstLeft - 1 : 13;
      for (int32_t rank = 1; rank <= last; ++rank) Put({rank, suit}, 16 + suit);
    }
    // Each heart left goes to the fan numbered by its rank: with firstLeft 4, the ten cards from 4
    // to 13 lie singly in fans 4 to 13.
    for (int32_t rank = firstLeft; rank <= 13; ++rank) Put({rank, kHearts}, rank % 16);
    // The count is set to agree with the table just built: for firstLeft 4 it is 52 - 10 = 42,
    // three full suits and three hearts.
    G()->foundationCount = 52 - (14 - firstLeft);
  }
};

TEST_F(LaBelleTest, TheSeedOneDealPutsTheAcesHomeAndFansOfThree) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("labelle_deal");
  ASSERT_NE(L(), nullptr);
  std::vector<int32_t> deck;
  // The low four bits of a code are the rank, so this drops the four Aces and keeps the other 48
  // cards in deck order.
  for (int32_t code : soltest::SeedOneCodes()) {
    if ((code & 15) != 1) deck.push_back(code);
  }
  for (int32_t suit = 0; suit < 4; ++suit) {
    ASSERT_EQ(Pile(16 + suit)->Size(), 1);
    EXPECT_EQ(Pile(16 + suit)->GetTopCard()->GetCode(), suit << 4 | 1);
  }
  // The 48 others in their shuffled order, fans 0-15 in turn.
  for (int32_t i = 0; i < 48; ++i) {
    SolCard* card = Pile(i % 16)->CardAt(i / 16);
    ASSERT_NE(card, nullptr);
    // The deal takes cards from the end of the deck. Card i = 17 is deck[30] and becomes the
    // second card of fan 1, at y 35 + 15 = 50; fans 8 to 15 start lower, at 193.
    EXPECT_EQ(card->GetCode(), deck[static_cast<size_t>(47 - i)]) << i;
    EXPECT_EQ(card->GetY(), (i % 16 < 8 ? 35 : 193) + 15 * (i / 16));
  }
  EXPECT_EQ(L()->GetScore(), 4);
  EXPECT_TRUE(L()->GetReDealButton()->IsShown());
  // The Aces sent home by the deal count in the score but not as a move by the player.
  EXPECT_TRUE(L()->IsUnplayed());
  EXPECT_EQ(MissingResources(), std::vector<std::string>());
}

TEST_F(LaBelleTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    bool accepted;
  };
  const Case cases[] = {
      {"down in suit", {{8, kSpades}}, 0, {7, kSpades}, true},
      {"not in another suit", {{8, kSpades}}, 0, {7, kClubs}, false},
      {"not up", {{8, kSpades}}, 0, {9, kSpades}, false},
      {"an empty fan takes nothing", {}, 0, {13, kSpades}, false},
      {"up in suit at home", {{1, kSpades}}, 16, {2, kSpades}, true},
      {"not another suit at home", {{1, kSpades}}, 16, {2, kClubs}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.onPile) Put(id, c.pile);
    // The card waits on fan 5 while the pile under test is asked about it; the question alone is
    // checked, and no move is made.
    SolCard* card = Put(c.card, 5);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
  // A fan holds 7 cards at most.
  ClearTable();
  for (int32_t rank = 13; rank >= 7; --rank) Put({rank, kClubs}, 0);
  // The six of clubs follows the seven in suit, so only the limit of seven cards can refuse it.
  EXPECT_FALSE(Pile(0)->CanAccept(Put({6, kClubs}, 1)));
}

TEST_F(LaBelleTest, ARedealOfTenCardsFillsFansThreeThreeTwoTwo) {
  EnterAndDeal();
  LeaveHeartsFrom(4);
  L()->GetReDealButton()->DoClick(0);
  ASSERT_TRUE(RunUntilIdle(600));
  // Ten cards need four fans at three to a fan. Dealt in turn they give two full rounds of four
  // and two cards over, hence 3, 3, 2, 2.
  const int32_t sizes[4] = {3, 3, 2, 2};
  for (int32_t f = 0; f < 16; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(Pile(f)->Size(), f < 4 ? sizes[f] : 0);
    for (int32_t k = 0; k < Pile(f)->Size(); ++k) {
      EXPECT_EQ(Pile(f)->CardAt(k)->GetY(), 35 + 15 * k);
      EXPECT_EQ(Pile(f)->CardAt(k)->GetSuit(), kHearts);
    }
  }
  EXPECT_EQ(Pile(19)->Size(), 3);
  EXPECT_EQ(L()->GetRedealCount(), 1);
  EXPECT_FALSE(L()->IsUnplayed());
  // Nothing before the redeal can be undone.
  EXPECT_EQ(L()->deck->moveCounter, 0);
  L()->UndoMove();
  EXPECT_EQ(Pile(0)->Size(), 3);
}

// The redeal button does nothing while a card is dragged or flies.
TEST_F(LaBelleTest, NoRedealWhileACardMoves) {
  EnterAndDeal();
  G()->cardInMotion = 1;
  L()->GetReDealButton()->DoClick(0);
  EXPECT_EQ(L()->GetRedealCount(), 0);
  G()->cardInMotion = 0;
  // The same click on the same table now works, so the flag alone held back the first one.
  L()->GetReDealButton()->DoClick(0);
  EXPECT_EQ(L()->GetRedealCount(), 1);
}

TEST_F(LaBelleTest, AfterTheLastRedealTheButtonGoesAndTheGameCanEnd) {
  struct Case {
    bool onlyTwo;
    int32_t redeals;
  };
  for (const Case c : {Case{false, 3}, Case{true, 2}}) {
    SCOPED_TRACE(c.redeals);
    ClearOptions();
    if (c.onlyTwo) SetOption(0);
    if (L() == nullptr) {
      EnterAndDeal();
    } else {
      L()->RestartGame();
      ASSERT_TRUE(RunUntilIdle(3000));
    }
    for (int32_t n = 0; n < c.redeals; ++n) {
      // A redeal still to come counts as a legal move, whatever the fans show.
      EXPECT_EQ(L()->HasLegalMove(), 1);
      EXPECT_TRUE(L()->GetReDealButton()->IsShown());
      L()->Redeal();
      ASSERT_TRUE(RunUntilIdle(600));
    }
    EXPECT_FALSE(L()->GetReDealButton()->IsShown());
    EXPECT_FALSE(L()->GetReDealButton()->IsEnabled());
    // One call past the limit must leave the count as it is.
    L()->Redeal();
    EXPECT_EQ(L()->GetRedealCount(), c.redeals);
    // With no redeal left only the cards decide.
    LeaveHeartsFrom(12);
    ClearTable();
    for (int32_t suit = 0; suit < 3; ++suit) {
      for (int32_t rank = 1; rank <= 13; ++rank) Put({rank, suit}, 16 + suit);
    }
    Put({1, kHearts}, 19);
    Put({3, kHearts}, 0);
    Put({2, kHearts}, 1);
    EXPECT_EQ(L()->HasLegalMove(), 1);  // the two goes home
    // The King covers the two. The three cannot go home before the two, and an empty fan takes
    // nothing, so no move is left.
    Put({13, kHearts}, 1);
    EXPECT_EQ(L()->HasLegalMove(), 0);
  }
}

TEST_F(LaBelleTest, ASavedGameKeepsItsRedealCount) {
  EnterAndDeal();
  L()->Redeal();
  ASSERT_TRUE(RunUntilIdle(600));
  L()->Redeal();
  ASSERT_TRUE(RunUntilIdle(600));
  // The action handed over is a third redeal, which would use up the last one; the count must
  // still read 2 afterwards and the button must still show.
  ExpectSaveRestoreKeepsTable([this] { L()->Redeal(); });
  EXPECT_EQ(L()->GetRedealCount(), 2);
  EXPECT_TRUE(L()->GetReDealButton()->IsShown());
  EXPECT_EQ(G()->GetSaveRecord()[LaBelleLucie::kRedealCountByte], 2);
}

}  // namespace
