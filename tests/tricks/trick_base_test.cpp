// The shared trick-table pieces: the table centre, the card lists' lookups
// and counts, the sort order, the seat sides and the trick winner.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/kiv/kivFeature.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"
#include "games/tricks/TrickCardActor.h"
#include "games/tricks/TrickState.h"
#include "games/tricks/TrickTableLayout.h"

namespace {

using namespace trick;

// The cards stay in the order given, so a test that needs a sorted hand has to list it sorted.
CardList ListOf(std::initializer_list<Card> cards) {
  CardList list;
  for (Card c : cards) list.Append(c);
  return list;
}

Card C(int32_t rank, int32_t suit) { return Card::Of(rank, suit); }

TEST(TrickArea, WholeCardMustLieInsideTheCentre) {
  // The limits are inclusive and apply to the card's edges, not its middle: x = 411 with width 72
  // ends at 483, one past the right limit of 482. The first case fills the centre exactly.
  struct Case {
    int32_t x, y, w, h;
    int32_t inside;
  } cases[] = {
      {145, 109, 337, 187, 1},  // left edge 145, right 482, top 109, bottom 296
      {144, 150, 71, 96, 0},    // left edge on 144
      {411, 150, 72, 96, 0},    // right edge 483
      {200, 108, 71, 96, 0},    // top 108
      {200, 201, 71, 96, 0},    // bottom 297
      {200, 200, 71, 96, 1},    // bottom 296
  };
  for (const Case& c : cases) {
    kivFeature card;
    card.SetPosition(c.x, c.y);
    card.SetSize(c.w, c.h);
    EXPECT_EQ(IsInTrickArea(card), c.inside) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
}

TEST(CardListQueries, FindCardMatchesAnyRankOrSuitGivenAsZero) {
  const CardList pile = ListOf({C(5, kHearts), C(kQueen, kSpades), C(2, kClubs)});
  // With both arguments zero the first card in the list matches, so the result is null just when
  // the list is empty.
  EXPECT_EQ(pile.FindCard(0, 0), C(5, kHearts));
  EXPECT_TRUE(CardList().FindCard(0, 0).IsNull());
  EXPECT_EQ(pile.FindCard(kQueen, kSpades), kQueenOfSpades);
  EXPECT_EQ(pile.FindCard(2, 0), kTwoOfClubs);
  EXPECT_EQ(pile.FindCard(0, kClubs), kTwoOfClubs);
  // No match gives the null card, so callers have to test for it before using the result.
  EXPECT_TRUE(pile.FindCard(0, kDiamonds).IsNull());
}

TEST(CardListQueries, SortedInsertKeepsSuitThenRankOrder) {
  CardList hand;
  // The cards go in out of order on purpose. The suits sort as diamonds, clubs, hearts, spades,
  // and the ace is the highest card within its suit.
  for (Card c : {C(kAce, kSpades), C(2, kDiamonds), C(kKing, kHearts), C(3, kClubs), C(9, kHearts),
                 C(kAce, kDiamonds)})
    hand.InsertSorted(c);
  EXPECT_EQ(hand, ListOf({C(2, kDiamonds), C(kAce, kDiamonds), C(3, kClubs), C(9, kHearts),
                          C(kKing, kHearts), C(kAce, kSpades)}));
  // The comparison gives 1 when the first card sorts after the second and 0 otherwise. Equal cards
  // and cards in the right order both give 0, so it cannot serve as a test for equality.
  EXPECT_EQ(CompareHeartsCards(kQueenOfSpades, kQueenOfSpades), 0);
  // The suit is compared before the rank, so even the lowest spade comes after the ace of hearts.
  EXPECT_EQ(CompareHeartsCards(C(2, kSpades), C(kAce, kHearts)), 1);
  EXPECT_EQ(CompareHeartsCards(C(kAce, kHearts), C(2, kSpades)), 0);
}

TEST(CardListQueries, RankAndPositionQueriesOfASortedHand) {
  // The list is written in sorted order, suit by suit and rising in rank, the order InsertSorted
  // keeps.
  const CardList hand = ListOf({C(4, kDiamonds), C(9, kDiamonds), C(2, kHearts), C(kAce, kHearts),
                                C(3, kSpades), C(kQueen, kSpades)});
  EXPECT_EQ(CountSuit(hand, kHearts), 2);
  // Both ends of the range count: from jack to ace finds the ace but not the 2.
  EXPECT_EQ(CountSuitInRange(hand, kHearts, kJack, kAce), 1);
  EXPECT_EQ(CountSuit(hand, kClubs), 0);
  EXPECT_EQ(hand.NthHighestOfSuit(kDiamonds, 1), C(9, kDiamonds));
  EXPECT_EQ(hand.NthHighestOfSuit(kDiamonds, 2), C(4, kDiamonds));
  // Asking for a card beyond those held in the suit gives the null card; the queries that return a
  // rank answer 0 instead.
  EXPECT_TRUE(hand.NthHighestOfSuit(kDiamonds, 3).IsNull());
  EXPECT_EQ(hand.NthLowestOfSuit(kSpades, 1), C(3, kSpades));
  EXPECT_EQ(hand.HighestRankOfSuit(kHearts), kAce);
  EXPECT_EQ(hand.LowestRankOfSuit(kHearts), 2);
  EXPECT_EQ(hand.HighestRankOfSuit(kClubs), 0);
  EXPECT_EQ(hand.NthHighestRankOfSuit(kSpades, 2), 3);
  EXPECT_EQ(hand.NthHighestRankOfSuit(kSpades, 3), 0);
  // The ace counts as 14, so 2 + 14 = 16.
  EXPECT_EQ(hand.SumRanksOfSuit(kHearts), 16);
  // Equal ranks: the first in list order.
  EXPECT_EQ(hand.LowestCard(), C(2, kHearts));
  // Without the hearts the lowest rank is the 3 of spades, below the 4 of diamonds: rank decides
  // here, not the place in the list.
  EXPECT_EQ(hand.LowestCardNotOfSuit(kHearts), C(3, kSpades));
}

TEST(CardText, HonoursAndSuitLetters) {
  EXPECT_EQ(CardText(kQueenOfSpades), "QS");
  EXPECT_EQ(CardText(kTwoOfClubs), "2C");
  EXPECT_EQ(CardText(C(10, kHearts)), "10H");
  EXPECT_EQ(CardText(C(kAce, kDiamonds)), "AD");
  // A card with a rank but no suit is written without a suit letter.
  EXPECT_EQ(CardText(Card(0x0B)), "J");
}

TEST(TrickDeckOrder, AFreshDeckStartsWithTheAceOfSpades) {
  const CardList order = TrickDeck::FreshOrder();
  ASSERT_EQ(order.Size(), 52);
  // Both ends of the order matter to a game that deals from the last index downwards, as the first
  // card dealt is then the 2 of diamonds.
  EXPECT_EQ(order.At(0), C(kAce, kSpades));
  EXPECT_EQ(order.At(51), C(2, kDiamonds));
}

TEST(TrickSeats, ScreenSideTurnsTheLocalPlayerToTheBottom) {
  // The second argument is the local player's seat, and the others turn with it. East is on the
  // right for South but on the left for North, since the seat after the local one always sits on
  // the left.
  EXPECT_EQ(ScreenSide(kEast, 0), kRight);
  EXPECT_EQ(ScreenSide(kNorth, kNorth), kBottom);
  EXPECT_EQ(ScreenSide(kEast, kNorth), kLeft);
  EXPECT_EQ(ScreenSide(kSouth, kNorth), kTop);
  EXPECT_EQ(ScreenSide(kWest, kNorth), kRight);
  EXPECT_TRUE(GeometryOfSide(kRight).mirrored);
  EXPECT_EQ(GeometryOfSide(kBottom).trickX, 300);
}

TEST(TrickWinner, HighestOfTheLedSuitOrTheHighestTrump) {
  TrickTableState<TrickSeatState> t;
  for (int32_t i = 0; i < 4; ++i) t.seats[i].position = static_cast<int16_t>(i);
  t.leader = 2;
  // A leader alone is not enough: with no card on the table there is no winner.
  EXPECT_EQ(t.TrickWinner(), kNoSeat);
  t.seats[2].played = C(9, kClubs);
  t.seats[3].played = C(kAce, kHearts);
  t.seats[0].played = C(kJack, kClubs);
  t.seats[1].played = C(2, kSpades);
  // Clubs were led, so without trumps the ace of hearts cannot win and the jack of clubs beats the
  // 9. Naming spades as trumps gives the trick to the 2 of spades.
  EXPECT_EQ(t.TrickWinner(), 0);
  EXPECT_EQ(t.TrickWinner(kSpades), 1);
  EXPECT_EQ(t.NextPlayer(3), 0);
  // The cards come in order of play from the leader, seats 2, 3, 0, 1, and not by seat index.
  EXPECT_EQ(t.TableCards(),
            ListOf({C(9, kClubs), C(kAce, kHearts), C(kJack, kClubs), C(2, kSpades)}));
}

}  // namespace
