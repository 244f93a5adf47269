// Acceptance of every pile kind, building rule, empty-pile rule and leave
// rule, and the pile classes' own tests, as tables of
// (pile, cards on it, candidate, expected).
#include <gtest/gtest.h>

#include <vector>

#include "solitaire/SolLayouts.h"
#include "solitaire/SolPiles100.h"
#include "solitaire/SolPiles110.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

using soltest::SolWorld;

// Tests the pile rules without dealing a whole game: piles are built by hand or from a game's
// layout table, a few cards are put on them, and CanAccept is asked. The first group sets the rule
// fields directly and runs a table of cases, then checks what piles do as cards come and go, such
// as the base rank, the foundation count and the stack picture. The second group builds all the
// piles of one numbered game with its options and checks the rules peculiar to that game. A new
// table is set up for each case or game, since cards and base ranks stay on a table.
struct C {
  int32_t rank, suit;
};

// One question to a pile: its rules, the cards on it and the card offered. A rank of 14 stands for
// a high Ace, and a baseRank of 0 for one not yet set.
struct AcceptCase {
  const char* what;
  int32_t kind, build, empty, capacity, wraps, step, baseRank;
  // Bottom card first; the last one is the card that is built on.
  std::vector<C> onPile;
  int32_t fromKind, fromLeave;  // the candidate's pile
  C candidate;
  // With 2 carried the run is three cards long, and the pile must have room for all three.
  int32_t carried;  // cards lifted above the candidate
  bool expected;
};

// Suits: 0 spades, 1 clubs (black); 2 diamonds, 3 hearts (red).
const std::vector<AcceptCase> kAcceptCases = {
    {"rule 0 refuses even when empty", 0, 0, 4, 20, 0, 1, 0, {}, 0, 0, {5, 0}, 0, false},
    {"rule 1 up", 0, 1, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {5, 2}, 0, true},
    {"rule 1 not down", 0, 1, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {3, 2}, 0, false},
    {"rule 2 down", 0, 2, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {3, 0}, 0, true},
    {"rule 3 up", 0, 3, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {5, 0}, 0, true},
    {"rule 3 down", 0, 3, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {3, 3}, 0, true},
    {"rule 3 same rank", 0, 3, 0, 20, 0, 1, 0, {{4, 0}}, 0, 0, {4, 3}, 0, false},
    {"rule 4 up in suit", 1, 4, 1, 13, 0, 1, 0, {{1, 3}}, 0, 0, {2, 3}, 0, true},
    {"rule 4 other suit", 1, 4, 1, 13, 0, 1, 0, {{1, 3}}, 0, 0, {2, 2}, 0, false},
    {"rule 5 down in suit", 0, 5, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 1}, 0, true},
    {"rule 5 other suit", 0, 5, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 0}, 0, false},
    {"rule 6 up other colour", 0, 6, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {10, 3}, 0, true},
    {"rule 6 same colour", 0, 6, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {10, 0}, 0, false},
    {"rule 7 down other colour", 0, 7, 2, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 2}, 0, true},
    {"rule 7 same colour", 0, 7, 2, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 0}, 0, false},
    {"rule 8 down other suit", 0, 8, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 0}, 0, true},
    {"rule 8 same suit", 0, 8, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 1}, 0, false},
    {"rule 9 up other colour", 0, 9, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {10, 2}, 0, true},
    {"rule 9 down other colour", 0, 9, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 3}, 0, true},
    {"rule 9 same colour", 0, 9, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {8, 0}, 0, false},
    {"rule 10 anything", 0, 10, 0, 20, 0, 1, 0, {{9, 1}}, 0, 0, {2, 1}, 0, true},
    {"wrap: king on ace, down", 0, 2, 0, 20, 1, 1, 0, {{1, 0}}, 0, 0, {13, 2}, 0, true},
    {"no wrap: king on ace", 0, 2, 0, 20, 0, 1, 0, {{1, 0}}, 0, 0, {13, 2}, 0, false},
    {"wrap: ace on king, up", 1, 4, 3, 13, 1, 1, 0, {{13, 0}}, 0, 0, {1, 0}, 0, true},
    {"wrap step 2: queen up to ace", 0, 1, 0, 20, 1, 2, 0, {{12, 0}}, 0, 0, {1, 2}, 0, true},
    {"step 2 up", 0, 1, 0, 20, 0, 2, 0, {{5, 0}}, 0, 0, {7, 2}, 0, true},
    {"high ace never wraps", 0, 1, 0, 20, 1, 1, 0, {{13, 0}}, 0, 0, {14, 0}, 0, true},
    {"empty rule 0", 0, 7, 0, 20, 0, 1, 0, {}, 0, 0, {13, 0}, 0, false},
    {"empty rule 1 ace", 1, 4, 1, 13, 0, 1, 0, {}, 0, 0, {1, 0}, 0, true},
    {"empty rule 1 high ace", 1, 4, 1, 13, 0, 1, 0, {}, 0, 0, {14, 0}, 0, true},
    {"empty rule 1 two", 1, 4, 1, 13, 0, 1, 0, {}, 0, 0, {2, 0}, 0, false},
    {"empty rule 2 king", 0, 7, 2, 20, 0, 1, 0, {}, 0, 0, {13, 3}, 0, true},
    {"empty rule 2 queen", 0, 7, 2, 20, 0, 1, 0, {}, 0, 0, {12, 3}, 0, false},
    {"empty rule 3 unset base", 1, 4, 3, 13, 0, 1, 0, {}, 0, 0, {6, 3}, 0, true},
    {"empty rule 3 base", 1, 4, 3, 13, 0, 1, 6, {}, 0, 0, {6, 1}, 0, true},
    {"empty rule 3 other rank", 1, 4, 3, 13, 0, 1, 6, {}, 0, 0, {7, 1}, 0, false},
    {"empty rule 4 any", 4, 10, 4, 1, 0, 1, 0, {}, 0, 0, {7, 1}, 0, true},
    {"capacity full", 4, 10, 4, 1, 0, 1, 0, {{3, 0}}, 0, 0, {7, 1}, 0, false},
    {"capacity counts the run", 0, 7, 4, 3, 0, 1, 0, {{9, 1}}, 0, 0, {8, 2}, 2, false},
    {"run fits capacity", 0, 7, 4, 4, 0, 1, 0, {{9, 1}}, 0, 0, {8, 2}, 2, true},
    {"foundation refuses a run", 1, 4, 1, 13, 0, 1, 0, {{1, 3}}, 0, 0, {2, 3}, 1, false},
    {"leave rule 1 to a tableau", 0, 10, 4, 20, 0, 1, 0, {}, 0, 1, {5, 0}, 0, false},
    {"leave rule 1 to a foundation", 1, 10, 4, 20, 0, 1, 0, {}, 0, 1, {5, 0}, 0, true},
    {"leave rule 2", 1, 10, 4, 20, 0, 1, 0, {}, 4, 2, {5, 0}, 0, false},
    {"waste refuses a tableau card", 2, 10, 4, 24, 0, 1, 0, {}, 0, 0, {5, 0}, 0, false},
    {"waste takes a reserve card", 2, 10, 4, 24, 0, 1, 0, {}, 4, 0, {5, 0}, 0, true},
    {"stock-fed pile, base test", 3, 10, 4, 52, 0, 1, 0, {}, 4, 0, {5, 0}, 0, true},
};

TEST_F(SolWorld, AcceptanceTable) {
  for (const AcceptCase& c : kAcceptCases) {
    SCOPED_TRACE(c.what);
    UseGame(116);
    SolHand* pile = AddPile(c.kind, c.build, c.empty, c.capacity);
    // With wraps on, a rank past 13 starts again at 1: on a Queen with step 2, 12 + 2 = 14 becomes
    // 1, so an Ace fits.
    pile->wraps = c.wraps;
    pile->rankStep = c.step;
    pile->baseRank = c.baseRank;
    for (const C& on : c.onPile) Deal(pile, on.rank == 14 ? 1 : on.rank, on.suit);
    // Takes any card, empty or not, so that only the pile under test and the leave rule decide the
    // result.
    SolHand* from = AddPile(c.fromKind, 10, 4, 20, 300, 0);
    from->leaveRule = c.fromLeave;
    // Lets the candidate be lifted whatever lies on it; the carried cards form no proper run.
    from->runRule = SolHand::kRunAnyCard;
    SolCard* candidate =
        Deal(from, c.candidate.rank == 14 ? 1 : c.candidate.rank, c.candidate.suit);
    // The deck has no rank 14, so a high Ace is dealt as an Ace and given its rank here. On a King
    // it is then accepted as 13 + 1, with no wrapping.
    candidate->SetRank(c.candidate.rank);
    for (int32_t i = 0; i < c.carried; ++i) Deal(from, 11 + i, i % 2);
    if (c.carried > 0) {
      // Picking the card up gathers the cards above it into the run that CanAccept counts. One
      // card on the pile, the candidate and two carried make 4: refused at capacity 3, taken at
      // capacity 4.
      ASSERT_TRUE(candidate->PickUp(0, 0));
      // The lift was only needed to form the run, so the table's mark for a moving card is cleared
      // again.
      table->cardInMotion = 0;
    }
    EXPECT_EQ(pile->CanAccept(candidate), c.expected) << c.what;
  }
}

TEST_F(SolWorld, BaseRankFromTheFirstFoundationCard) {
  SolHand* f1 = AddPile(SolHand::kFoundation, SolHand::kBuildUpSuit, SolHand::kEmptyBase, 13);
  SolHand* f2 = AddPile(SolHand::kFoundation, SolHand::kBuildUpSuit, SolHand::kEmptyBase, 13);
  SolHand* from = AddPile(SolHand::kTableau, 10, 4);
  SolCard* five = Deal(from, 5, 0);
  SolCard* other = Deal(AddPile(SolHand::kTableau, 10, 4), 7, 2);
  // While no base rank is set, an empty foundation takes any rank, here a Seven.
  EXPECT_TRUE(f2->CanAccept(other));
  // One card fixes the rank for all foundations, also for those still empty, and leaves the
  // tableau at 0. The Five itself has not been moved.
  SetFoundationBaseRank(five);
  EXPECT_EQ(f1->baseRank, 5);
  EXPECT_FALSE(f2->CanAccept(other));
  EXPECT_EQ(from->baseRank, 0);
}

TEST_F(SolWorld, FoundationCountFollowsTheFoundations) {
  SolHand* f = AddPile(SolHand::kFoundation, SolHand::kBuildUpSuit, SolHand::kEmptyAce, 13);
  SolHand* t = AddPile(SolHand::kTableau, 10, 4);
  Deal(f, 1, 2);  // during the deal: no count, no history
  EXPECT_EQ(table->foundationCount, 0);
  EXPECT_FALSE(f->GetTopCard()->History().HasEntry());
  SolCard* two = Deal(t, 2, 2);
  Move(two, f);
  // The foundation holds two cards but the count is 1, because the dealt Ace was never counted.
  EXPECT_EQ(table->foundationCount, 1);
  table->UndoMove();
  EXPECT_EQ(table->foundationCount, 0);
  EXPECT_EQ(two->GetPile(), t);
}

TEST_F(SolWorld, StackPictureFollowsTheCount) {
  SolHand* f = AddPile(SolHand::kFoundation, 10, 4, 52, 200, 100);
  // Without a spread the cards lie on one spot, and the stack picture stands in for those
  // underneath.
  f->SetSpread(0);
  f->FinishLayout(1, 1);
  // The counts sit at the borders between pictures: 11 cards give the large one, 10 already the
  // medium one. The top card is shifted to look as if it lay on the stack, so with 11 cards it is
  // at 204, 96.
  struct Case {
    int32_t cards, view, dx, dy;
  } cases[] = {{11, SolHand::kStackLarge, 4, -4},
               {10, SolHand::kStackMedium, 2, -2},
               {5, SolHand::kStackSmall, 0, 0}};
  for (const Case& c : cases) {
    while (f->Size() > 0) {
      SolCard* top = f->GetTopCard();
      f->RemoveCard(top);
      // A removed card has to be reset before the next case can deal it again.
      top->Reset();
    }
    // Runs through a suit and then on to the next, so no card is asked for twice.
    for (int32_t i = 0; i < c.cards; ++i) Deal(f, 1 + i % 13, i / 13);
    f->UpdateStackImage(-1);
    ASSERT_NE(f->GetStackView(), nullptr);
    EXPECT_TRUE(f->GetStackView()->IsShown());
    EXPECT_EQ(f->GetStackView()->GetView(), c.view);
    EXPECT_EQ(f->GetTopCard()->GetX(), 200 + c.dx);
    EXPECT_EQ(f->GetTopCard()->GetY(), 100 + c.dy);
    // The third card from the top, index 8 of 11, is already hidden behind the picture.
    EXPECT_FALSE(f->CardAt(c.cards - 3)->IsShown());
  }
  while (f->Size() > 1) f->RemoveCard(f->GetTopCard());
  // UpdateStackImage is not called here: RemoveCard has to refresh the picture and put the last
  // card back on the pile's own position.
  EXPECT_FALSE(f->GetStackView()->IsShown());
  EXPECT_EQ(f->GetTopCard()->GetX(), 200);
  // The last card is drawn directly above the outline of the empty pile.
  EXPECT_EQ(f->GetTopCard()->GetPriority(), f->GetOutlineView()->GetPriority() + 1);
}

// Piles of a game laid out from its table, options as given.
class GameWorld : public SolWorld {
 protected:
  // Makes the piles in the order of the game's table, so P(i) is the pile laid out as number i. A
  // second call in a test starts afresh, and pile or card pointers from before it must not be used
  // again.
  void Build(int32_t game, uint32_t options = 0) {
    UseGame(game);
    table->options = options;
    for (int32_t i = 0; i < SolPileCount(game); ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(game);
      pile->Layout(i);
      // Comes after Layout, because the options change rules that the layout has just set.
      ApplyPileOptions(*pile, game, options);
      table->AddPile(std::move(pile));
    }
  }
  SolHand* P(int32_t i) { return table->GetPile(i); }
};

TEST_F(GameWorld, AcesUp) {
  Build(100);
  Deal(P(0), 5, 3);
  SolCard* two = Deal(P(1), 2, 3);
  SolCard* seven = Deal(P(2), 7, 0);
  EXPECT_TRUE(P(5)->CanAccept(two));     // a higher heart shows on pile 0
  EXPECT_FALSE(P(5)->CanAccept(seven));  // no higher spade
  // Pile 3 is shown to accept the Seven on the next line, so this one holds only if pile 0, which
  // has a card, refuses it.
  EXPECT_FALSE(P(3)->CanAccept(seven) && P(0)->CanAccept(seven));
  EXPECT_TRUE(P(3)->CanAccept(seven));  // empty column
  EXPECT_TRUE(P(4)->CanAccept(seven));
  Build(100, 1);  // "No waste pile"
  SolCard* card = Deal(P(0), 4, 1);
  EXPECT_FALSE(P(4)->CanAccept(card));
}

TEST_F(GameWorld, BowlingPinsRiseWithTheirIndex) {
  Build(103);
  Deal(P(1), 3, 0);
  Deal(P(5), 7, 0);
  SolHand* source = P(10);
  struct Case {
    int32_t rank;
    // Strictly between: with a 3 on pin 1 and a 7 on pin 5, pin 3 takes a 5 but neither a 3 nor a
    // 7.
    bool expected;
  } cases[] = {{5, true}, {3, false}, {7, false}};
  for (const Case& c : cases) {
    SolCard* card = Deal(source, c.rank, 2);
    EXPECT_EQ(P(3)->CanAccept(card), c.expected) << c.rank;  // between pins 1 and 5
    // The source is emptied again each time, so the offered card is the only one on it.
    source->RemoveCard(card);
    card->Reset();
  }
  SolCard* three = Deal(source, 3, 3);
  EXPECT_TRUE(P(1)->CanAccept(three));  // same rank as the pin's card
  EXPECT_TRUE(P(11)->CanAccept(three));
  EXPECT_FALSE(P(12)->CanAccept(three));  // pile 11 not full yet
  Build(103, 1);
  // The option gives pile 12 room for two cards.
  EXPECT_EQ(P(12)->capacity, 2);
}

TEST_F(GameWorld, CalculationFoundationSteps) {
  Build(105);
  SolHand* feed = P(5);
  // Each foundation has its own step. On foundation 8 it is 3: after a Queen comes 12 + 3 = 15,
  // less 13, a Two. A King ends foundation 6, so no Ace follows it.
  struct Case {
    int32_t foundation;
    std::vector<int32_t> onTop;
    int32_t rank;
    bool expected;
  } cases[] = {
      {6, {}, 2, true},   {7, {}, 4, true},    {8, {}, 6, true},   {9, {}, 8, true},
      {8, {12}, 2, true}, {6, {13}, 1, false}, {9, {4}, 9, false},
  };
  for (const Case& c : cases) {
    Build(105);
    // Build has replaced the piles, so the old pointer is of no use any more.
    feed = P(5);
    for (int32_t r : c.onTop) Deal(P(c.foundation), r, 1);
    SolCard* card = Deal(feed, c.rank, 0);
    EXPECT_EQ(P(c.foundation)->CanAccept(card), c.expected) << c.foundation << "/" << c.rank;
  }
  Build(105);
  SolCard* fromColumn = Deal(P(0), 9, 0);
  // Columns take cards from the feed pile only, never from one another, even when empty.
  EXPECT_FALSE(P(1)->CanAccept(fromColumn));
  SolCard* fromFeed = Deal(P(5), 3, 0);
  EXPECT_TRUE(P(1)->CanAccept(fromFeed));
  Build(105, 1);  // "Only four columns"
  SolCard* again = Deal(P(5), 3, 0);
  // With the option only columns 0 to 3 are open, so column 4 refuses even a card from the feed
  // pile.
  EXPECT_FALSE(P(4)->CanAccept(again));
}

TEST_F(GameWorld, CanfieldRefillsAnEmptyColumnFromTheReserve) {
  Build(106);
  SolCard* lone = Deal(P(0), 9, 0);
  // Lies face down under the Six, to show that the reserve turns up its new top card.
  Deal(P(5), 4, 3, false);
  SolCard* reserveTop = Deal(P(5), 6, 3);
  // Moving the only card off pile 0 sets off the refill; the test itself never touches the
  // reserve.
  Move(lone, P(1));
  EXPECT_EQ(P(0)->GetTopCard(), reserveTop);
  EXPECT_EQ(P(5)->Size(), 1);
  EXPECT_TRUE(P(5)->GetTopCard()->IsFaceUp());
  EXPECT_EQ(table->sounds.back(), kSoundStockDeal);
  EXPECT_FALSE(P(4)->CanAccept(reserveTop));  // the stock-fed pile takes stock cards only
}

TEST_F(GameWorld, EliminatorGolfAndPenguinOptions) {
  Build(110);
  SolCard* card = Deal(P(0), 5, 0);
  // The reserve pile exists without the option too, but then takes nothing.
  EXPECT_FALSE(P(4)->CanAccept(card));
  Build(110, 2);  // "Use one-card reserve"
  card = Deal(P(0), 5, 0);
  EXPECT_TRUE(P(4)->CanAccept(card));
  Move(card, P(4));
  EXPECT_FALSE(P(4)->CanAccept(Deal(P(1), 6, 0)));  // full

  Build(115, 2);  // "Can't play on kings"
  Deal(P(7), 13, 0);
  SolCard* queen = Deal(P(0), 12, 1);
  EXPECT_FALSE(P(7)->CanAccept(queen));
  Build(115);
  Deal(P(7), 13, 0);
  queen = Deal(P(0), 12, 1);
  SolCard* ace = Deal(P(1), 1, 1);
  EXPECT_TRUE(P(7)->CanAccept(queen));
  // Ranks do not go round here: a Queen fits on a King, an Ace does not.
  EXPECT_FALSE(P(7)->CanAccept(ace));

  Build(119, 1);      // "Filling empty columns restricted"
  Deal(P(14), 1, 0);  // the beak: an ace
  // The restricted columns start one rank below the beak. Below an Ace that goes round to the
  // King, so the Nine is refused.
  SolCard* king = Deal(P(7), 13, 2);
  SolCard* nine = Deal(P(8), 9, 2);
  EXPECT_TRUE(P(0)->CanAccept(king));
  EXPECT_FALSE(P(0)->CanAccept(nine));
}

TEST_F(GameWorld, FortressFirstFoundationCardFixesTheBaseRank) {
  Build(112);
  SolCard* five = Deal(P(0), 5, 0);
  SolCard* otherFive = Deal(P(1), 5, 2);
  SolCard* six = Deal(P(2), 6, 1);
  Move(five, P(10));
  // Moving the Five to one foundation sets the base rank on all four, so another Five may start
  // pile 11 and a Six may not.
  for (int32_t f = 10; f <= 13; ++f) EXPECT_EQ(P(f)->baseRank, 5);
  EXPECT_TRUE(P(11)->CanAccept(otherFive));
  EXPECT_FALSE(P(11)->CanAccept(six));
  table->UndoMove();
  EXPECT_EQ(P(10)->baseRank, 5);  // undo keeps the base rank
  // Rows fan 12 px to the right.
  Deal(P(3), 9, 3);
  // The first card of the row lies at x 134, so the next one goes to 146.
  EXPECT_EQ(P(3)->GetNextX(), 134 + 12);
}

TEST_F(GameWorld, GapsSpotsAndLaBelleFans) {
  Build(114);
  for (int32_t k = 0; k < 3; ++k) {
    SolCard* card = Card(k + 2, 0);
    P(0)->AddCard(card);
    // The cards are added straight to the pile, so the table's mark for a moving card is cleared
    // by hand before the next one.
    table->cardInMotion = 0;
    EXPECT_EQ(card->GetX(), 61 + 30 * k);
    // Priorities rise by two, 7, 9, 11, so each card is drawn over its left neighbour.
    EXPECT_EQ(card->GetPriority(), 2 * (k + 1) + 5);
  }
  Build(117);
  SolCard* a = Card(9, 0);
  P(0)->AddCard(a);
  SolCard* b = Card(8, 0);
  P(0)->AddCard(b);
  // The second card lies 15 px below the first, at y 50.
  EXPECT_EQ(b->GetY(), 35 + 15);
}

TEST_F(GameWorld, NestorFoundationWakesTheRoomScript) {
  Build(118);
  // Set by hand, since no game has been dealt that would have worked it out.
  table->legalMove = 1;
  SolCard* card = Deal(P(0), 4, 0);
  Move(card, P(16));
  // The move onto the foundation alone must put the room script into its idle state; the test runs
  // no script.
  EXPECT_EQ(table->scriptState, static_cast<int32_t>(SolScriptState::kIdle));
}

TEST_F(GameWorld, KlondikeColumnSixHoldsNineteen) {
  Build(116);
  EXPECT_EQ(P(6)->GetFaceDownDeal(), 6);
  EXPECT_EQ(P(6)->GetFaceUpDeal(), 1);
  // Room for the longest column that can arise: 6 face-down cards and a run of 13 from King to
  // Ace.
  EXPECT_EQ(P(6)->capacity, 19);
  SolCard* king = Deal(P(11), 13, 3);
  EXPECT_TRUE(P(0)->CanAccept(king));
  SolCard* ace = Deal(P(11), 1, 3);
  EXPECT_TRUE(P(7)->CanAccept(ace));
  // An empty column takes Kings only, while the same Ace may start a foundation.
  EXPECT_FALSE(P(0)->CanAccept(ace));
}

}  // namespace
