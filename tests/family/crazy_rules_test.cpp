// The Crazy Eights rules: card points, the hand's order, legal play (the
// twos rule too), turn order, the deal, drawing, passing, the special cards
// and the hand's scoring.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/family/CrazyFixtures.h"

namespace {

using namespace crazytest;

TEST(CrazyCards, PointsOfEveryRank) {
  // Indexed by rank, so entry 0 is a filler that no card reaches.
  const int32_t expected[14] = {0, 1, 2, 3, 4, 5, 6, 7, 50, 9, 10, 10, 10, 10};
  for (int32_t rank = kAce; rank <= kKing; ++rank)
    for (int32_t suit = 0; suit < kSuits; ++suit) EXPECT_EQ(CardPoints(C(rank, suit)), expected[rank]) << rank;
  // 50 for the eight, 10 for the king, 1 for the ace and 7 for the seven make 68.
  EXPECT_EQ(HandPoints(HandOf({C(8, kHearts), C(kKing, kSpades), C(kAce, kClubs), C(7, kDiamonds)})), 68);
}

TEST(CrazyHandOrder, NewSuitsInFrontRanksRisingWithinASuit) {
  Hand hand;
  // The hearts arrive out of order and are sorted among themselves. The king of spades opens a new
  // suit and goes in front of them. The ace of spades then finds its suit already there and goes
  // before the king.
  for (Code c : {C(5, kHearts), C(3, kHearts), C(9, kHearts), C(kKing, kSpades), C(7, kHearts), C(kAce, kSpades)})
    InsertSorted(hand, c);
  EXPECT_EQ(hand, HandOf({C(kAce, kSpades), C(kKing, kSpades), C(3, kHearts), C(5, kHearts), C(7, kHearts),
                          C(9, kHearts)}));
}

TEST(CrazyLegalPlay, SuitRankOrEight) {
  // A named suit of -1 lets TableWith take the suit of the top card. In the last four cases an
  // eight of hearts lies on the talon with clubs named: the two and the king of hearts are
  // refused, because the named suit replaces the printed one, while another eight is still legal.
  struct Case {
    Code top;
    int16_t named;
    Code card;
    bool legal;
  } cases[] = {
      {C(5, kHearts), -1, C(9, kHearts), true},       {C(5, kHearts), -1, C(5, kSpades), true},
      {C(5, kHearts), -1, C(8, kClubs), true},        {C(5, kHearts), -1, C(6, kClubs), false},
      {C(8, kHearts), kClubs, C(2, kClubs), true},    {C(8, kHearts), kClubs, C(2, kHearts), false},
      {C(8, kHearts), kClubs, C(8, kDiamonds), true}, {C(8, kHearts), kClubs, C(kKing, kHearts), false},
  };
  for (const Case& c : cases) {
    const Table t = TableWith(c.top, 4, kNormal, 20, c.named);
    EXPECT_EQ(CanPlay(t, HandOf({c.card}), c.card), c.legal) << int(c.top) << " " << int(c.card);
  }
  // With no card on the talon nothing may be played, not even an eight.
  Table bare = TableWith(kNoCard);
  EXPECT_FALSE(CanPlay(bare, HandOf({C(8, kSpades)}), C(8, kSpades)));
}

TEST(CrazyLegalPlay, APendingTwoLeavesOnlyTwosToAHandHoldingOne) {
  Table t = TableWith(C(2, kHearts), 4, kVeryCrazy);
  t.twosInRow = 1;
  // The seven follows hearts and the eight is wild, so both would be legal here but for the
  // pending two.
  const Hand withTwo = HandOf({C(2, kClubs), C(7, kHearts), C(8, kSpades)});
  EXPECT_TRUE(CanPlay(t, withTwo, C(2, kClubs)));
  EXPECT_FALSE(CanPlay(t, withTwo, C(7, kHearts)));
  EXPECT_FALSE(CanPlay(t, withTwo, C(8, kSpades)));
  // Without a two the usual rule; once the penalty is drawn too.
  EXPECT_TRUE(CanPlay(t, HandOf({C(7, kHearts)}), C(7, kHearts)));
  // Drawing the penalty lifts the restriction although twosInRow is still 1.
  t.penaltyDrawn = 1;
  EXPECT_TRUE(CanPlay(t, withTwo, C(7, kHearts)));
  // Normal rules know no twos penalty.
  Table normal = TableWith(C(2, kHearts));
  normal.twosInRow = 1;
  EXPECT_TRUE(CanPlay(normal, withTwo, C(7, kHearts)));
}

TEST(CrazyTurnOrder, ClockwiseOrReversedSkippingEmptySeats) {
  // With three players West is empty: South passes to North when play runs clockwise, and North to
  // South when reversed. With two players the direction makes no difference.
  struct Case {
    int16_t players;
    int16_t reversed;
    int32_t from, next;
  } cases[] = {
      {4, 0, kNorth, kEast}, {4, 0, kEast, kSouth}, {4, 0, kSouth, kWest}, {4, 0, kWest, kNorth},
      {4, 1, kNorth, kWest}, {4, 1, kWest, kSouth}, {4, 1, kSouth, kEast}, {3, 0, kSouth, kNorth},
      {3, 0, kEast, kSouth}, {3, 1, kNorth, kSouth}, {2, 0, kSouth, kNorth}, {2, 1, kSouth, kNorth},
  };
  for (const Case& c : cases) {
    Table t = TableWith(C(3, kClubs), c.players);
    t.reversed = c.reversed;
    EXPECT_EQ(NextPlayer(t, c.from), c.next) << c.players << " players, reversed " << c.reversed << " from " << c.from;
  }
}

TEST(CrazyDeal, SouthDealsFirstAndTheDealerMovesOn) {
  // Two players get seven cards each, three or four get five. The first to play is the next
  // occupied seat after South, the dealer: West at a full table, otherwise North.
  struct Case {
    int16_t players;
    int32_t firstToPlay;
    int32_t perHand;
  } cases[] = {{2, kNorth, 7}, {3, kNorth, 5}, {4, kWest, 5}};
  for (const Case& c : cases) {
    Random random;
    random.Seed(7);
    Table t;
    t.playerCount = c.players;
    StartHand(t, random);
    EXPECT_EQ(t.dealer, kSouth);
    int32_t dealt = 0, to = t.dealer;
    // The same loop a caller has to run: move on, deal one card, count it, until DealComplete says
    // that the count is enough.
    while (!DealComplete(t, dealt)) {
      to = NextPlayer(t, to);
      DealOne(t, to);
      ++dealt;
    }
    TurnStarter(t);
    for (int32_t s = 0; s < kSeats; ++s)
      EXPECT_EQ(t.seats[static_cast<size_t>(s)].hand.size(), IsActiveSeat(c.players, s) ? size_t(c.perHand) : 0u);
    EXPECT_EQ(CardsOnTable(t), kCards);
    EXPECT_EQ(t.namedSuit, SuitOf(t.topCard));
    // BeginTurn moves to the next seat before it looks at a hand, so the turn must still rest with
    // the dealer when it is first called.
    BeginTurn(t);
    EXPECT_EQ(t.current, c.firstToPlay);
    // The next hand is dealt by the player after South.
    StartHand(t, random);
    EXPECT_EQ(t.dealer, c.firstToPlay);
  }
}

// West is empty at a table of two. The old dealer is therefore taken as South, and the deal moves
// on from there to North, not to South itself. The turn is left with the dealer, as BeginTurn
// expects.
TEST(CrazyDeal, ALostDealerSeatCountsAsSouth) {
  Random random;
  Table t;
  t.playerCount = 2;
  t.dealer = kWest;  // dealt when four played
  StartHand(t, random);
  EXPECT_EQ(t.dealer, kNorth);
  EXPECT_EQ(t.current, kNorth);
}

TEST(CrazyTurns, SkipPenaltyPlayDrawOrPass) {
  Table t = TableWith(C(5, kHearts), 2);
  // Reset to North before each call, because BeginTurn advances and it is South's hand that should
  // be judged.
  t.current = kNorth;
  HandAt(t, kSouth) = HandOf({C(9, kHearts)});
  // South holds a legal nine of hearts during the skip and the penalty, which shows that both come
  // before any play. The skip is used up by the call.
  t.skipNext = 1;
  EXPECT_EQ(BeginTurn(t), TurnStep::kSkipped);
  EXPECT_EQ(t.skipNext, 0);
  t.current = kNorth;
  t.penaltyCards = 4;
  EXPECT_EQ(BeginTurn(t), TurnStep::kPenalty);
  // BeginTurn only reports the penalty. Taking it is the job of TakePenalty, so the test clears
  // the count itself.
  t.penaltyCards = 0;
  t.current = kNorth;
  t.passCount = 1;
  EXPECT_EQ(BeginTurn(t), TurnStep::kPlay);
  // Being able to play breaks a run of passes, so the count starts again from zero.
  EXPECT_EQ(t.passCount, 0);
  HandAt(t, kSouth) = HandOf({C(9, kClubs)});
  t.current = kNorth;
  EXPECT_EQ(BeginTurn(t), TurnStep::kDraw);
  // The nine of clubs cannot follow the five of hearts. With stock left that means drawing; an
  // index of -1 is an empty stock, and the same hand now passes and is counted.
  t.nextCard = -1;
  t.current = kNorth;
  EXPECT_EQ(BeginTurn(t), TurnStep::kPass);
  EXPECT_EQ(t.passCount, 1);
}

TEST(CrazyDrawing, APersonWaitsForTheClickUnlessDrawingIsAutomatic) {
  Table t = TableWith(C(5, kHearts), 2);
  t.seats[kSouth].person = 1;
  HandAt(t, kSouth) = HandOf({C(9, kClubs)});
  // The second argument says whether the person has clicked. Neither it nor autoDraw matters once
  // the seat belongs to the computer.
  EXPECT_EQ(ChooseDraw(t, false), DrawStep::kWaitForClick);
  EXPECT_EQ(ChooseDraw(t, true), DrawStep::kDrawOne);
  t.autoDraw = 1;
  EXPECT_EQ(ChooseDraw(t, false), DrawStep::kDrawOne);
  // A computer always draws one; an empty stock with nothing legal passes.
  t.seats[kSouth].person = 0;
  t.autoDraw = 0;
  EXPECT_EQ(ChooseDraw(t, false), DrawStep::kDrawOne);
  t.nextCard = -1;
  EXPECT_EQ(ChooseDraw(t, false), DrawStep::kPass);
  EXPECT_EQ(t.passCount, 1);
  // CheckPass adds a pass to the one ChooseDraw has counted, and with two players the second pass
  // is enough for it to answer true.
  EXPECT_TRUE(CheckPass(t));
  EXPECT_EQ(t.passCount, 2);
}

TEST(CrazyDrawing, APersonHoldingATwoTakesTheTwosPenaltyByDrawing) {
  Table t = TableWith(C(2, kHearts), 4, kVeryCrazy);
  t.seats[kSouth].person = 1;
  t.twosInRow = 2;
  HandAt(t, kSouth) = HandOf({C(2, kClubs)});
  // ChooseDraw only marks the penalty as drawn; the caller must draw the cards. Two twos in a row
  // cost 2 * 2 = 4 cards, so the hand grows from one card to five.
  EXPECT_EQ(ChooseDraw(t, true), DrawStep::kDrawTwosPenalty);
  EXPECT_EQ(t.penaltyDrawn, 1);
  EXPECT_EQ(DrawCards(t, 2 * t.twosInRow), 4);
  EXPECT_EQ(HandAt(t, kSouth).size(), 5u);
  // Further clicks draw one card each.
  EXPECT_EQ(ChooseDraw(t, true), DrawStep::kDrawOne);
}

TEST(CrazyDrawing, DrawingStopsAtAnEmptyStock) {
  Table t = TableWith(C(5, kHearts), 2, kNormal, 2);
  for (int32_t i = 0; i < 2; ++i) t.deck[static_cast<size_t>(i)] = C(i + 2, kClubs);
  // Five cards are asked for and two are there. The answer is the number really drawn, so callers
  // must not assume that they got what they asked for.
  EXPECT_EQ(DrawCards(t, 5), 2);
  EXPECT_EQ(t.StockCount(), 0);
  EXPECT_EQ(DrawCards(t, 1), 0);
}

TEST(CrazyPenalties, QueenEndsTheTurnTwosLetThePlayerPlayOn) {
  Table t = TableWith(C(kQueen, kSpades), 4, kVeryCrazy);
  t.penaltyCards = 5;
  Penalty queen = TakePenalty(t);
  EXPECT_EQ(queen.cards, 5);
  EXPECT_TRUE(queen.endsTurn);
  EXPECT_EQ(t.penaltyCards, 0);
  // The top card is still the queen, and the test changes nothing but the number of cards. Five,
  // the queen's penalty, ends the turn; six, an even number as twos give, does not.
  t.penaltyCards = 6;
  Penalty twos = TakePenalty(t);
  EXPECT_EQ(twos.cards, 6);
  EXPECT_FALSE(twos.endsTurn);
  EXPECT_EQ(t.penaltyDrawn, 1);
}

TEST(CrazyPlaying, OnlyALegalCardOfTheHandLeavesIt) {
  Table t = TableWith(C(5, kHearts), 2);
  HandAt(t, kSouth) = HandOf({C(9, kHearts), C(6, kClubs)});
  // A refused card must leave the table alone, so the talon still counts one card after both
  // tries. The seven of hearts would follow suit and fails only because it is not in the hand.
  EXPECT_FALSE(PlayCard(t, C(6, kClubs)));
  EXPECT_FALSE(PlayCard(t, C(7, kHearts)));  // not held
  EXPECT_EQ(t.talonCount, 1);
  EXPECT_TRUE(PlayCard(t, C(9, kHearts)));
  EXPECT_EQ(t.topCard, C(9, kHearts));
  EXPECT_EQ(t.talonCount, 2);
  EXPECT_EQ(t.seats[kSouth].lastPlayed, C(9, kHearts));
  EXPECT_EQ(t.seats[kSouth].wentOut, 0);
  NameSuitOfPlay(t, C(9, kHearts));
  // The eight is the last card, so playing it sets wentOut and ends the round at once.
  HandAt(t, kSouth) = HandOf({C(8, kClubs)});
  EXPECT_TRUE(PlayCard(t, C(8, kClubs)));
  EXPECT_EQ(t.seats[kSouth].wentOut, 1);
  EXPECT_TRUE(IsRoundOver(t));
  // An eight leaves the suit to be named.
  NameSuitOfPlay(t, C(8, kClubs));
  // Hearts still stands from the nine, since NameSuitOfPlay does nothing for an eight. The caller
  // has to store the chosen suit itself.
  EXPECT_EQ(t.namedSuit, kHearts);
}

TEST(CrazySpecialCards, EffectsOfTheVeryCrazyCards) {
  // Each two adds two cards to the penalty, so after three earlier twos the fourth costs 2 * 4 =
  // 8. If the next player holds a two, no penalty is set yet, but the run still grows and the
  // reported value is still 4 for the second two. Any other card ends the run, as the seven shows.
  struct Case {
    Code card;
    int16_t twosBefore;
    bool nextHoldsTwo;
    Effect effect;
    int16_t penalty, twosAfter, reversed;
    int32_t skip;
  } cases[] = {
      {C(kJack, kClubs), 0, false, Effect::kSkip, 0, 0, 0, 1},
      {C(kQueen, kSpades), 0, false, Effect::kQueen, 5, 0, 0, 0},
      {C(kQueen, kHearts), 0, false, Effect::kNone, 0, 0, 0, 0},
      {C(kKing, kDiamonds), 0, false, Effect::kReverse, 0, 0, 1, 0},
      {C(2, kClubs), 0, false, Effect::kTwos, 2, 1, 0, 0},
      {C(2, kClubs), 1, false, Effect::kTwos, 4, 2, 0, 0},
      {C(2, kClubs), 2, false, Effect::kTwos, 6, 3, 0, 0},
      {C(2, kClubs), 3, false, Effect::kTwos, 8, 4, 0, 0},
      {C(2, kClubs), 1, true, Effect::kTwos, 0, 2, 0, 0},
      {C(7, kClubs), 2, false, Effect::kNone, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Table t = TableWith(c.card, 4, kVeryCrazy);
    t.twosInRow = c.twosBefore;
    // Set beforehand so that the check for 0 below proves a reset.
    t.penaltyDrawn = 1;
    HandAt(t, kWest) = c.nextHoldsTwo ? HandOf({C(2, kHearts)}) : HandOf({C(3, kHearts)});
    const PlayEffect e = ApplySpecialCard(t, c.card);
    SCOPED_TRACE(testing::Message() << "card " << int(c.card) << " after " << c.twosBefore << " twos");
    EXPECT_EQ(e.effect, c.effect);
    // West for the king too: the next seat is worked out before the direction turns.
    EXPECT_EQ(e.next, kWest);
    EXPECT_EQ(t.penaltyCards, c.penalty);
    EXPECT_EQ(t.twosInRow, c.twosAfter);
    EXPECT_EQ(t.reversed, c.reversed);
    EXPECT_EQ(t.skipNext, c.skip);
    // Every card ends the drawn penalty: a two starts a new one.
    EXPECT_EQ(t.penaltyDrawn, 0);
    if (c.effect == Effect::kTwos) {
      EXPECT_EQ(e.value, 2 * (c.twosBefore + 1));
    }
  }
}

TEST(CrazySpecialCards, NoEffectsUnderNormalRulesNorForATwoOnAnEmptyStock) {
  Table normal = TableWith(C(kJack, kClubs));
  EXPECT_EQ(ApplySpecialCard(normal, C(kJack, kClubs)).effect, Effect::kNone);
  EXPECT_EQ(normal.skipNext, 0);
  // With no stock there is nothing to draw as a penalty, so the two counts as a plain card and
  // even ends the run that was pending.
  Table empty = TableWith(C(2, kClubs), 4, kVeryCrazy, 0);
  empty.twosInRow = 1;
  EXPECT_EQ(ApplySpecialCard(empty, C(2, kClubs)).effect, Effect::kNone);
  EXPECT_EQ(empty.twosInRow, 0);
  EXPECT_EQ(empty.penaltyCards, 0);
}

TEST(CrazyScoring, TheOneWhoWentOutTakesTheOthersPoints) {
  Table t = TableWith(C(5, kHearts), 3);
  t.winningScore = 100;
  HandAt(t, kNorth) = HandOf({C(8, kClubs), C(kKing, kHearts)});  // 60
  HandAt(t, kEast) = HandOf({C(kAce, kClubs), C(4, kHearts)});    // 5
  HandAt(t, kWest) = HandOf({C(8, kDiamonds)});                   // inactive: not counted
  t.seats[kSouth].wentOut = 1;
  t.seats[kSouth].score = 40;
  // North's 60 and East's 5 make 65. The stray eight in West's empty seat would add 50 if inactive
  // seats were counted. South goes from 40 to 105, past the winning score of 100.
  EXPECT_EQ(ScoreHand(t), 65);
  EXPECT_EQ(t.seats[kSouth].score, 105);
  EXPECT_EQ(FindWinner(t), kSouth);
  // Nobody went out: nobody scores.
  Table passed = TableWith(C(5, kHearts), 2);
  HandAt(passed, kNorth) = HandOf({C(9, kClubs)});
  HandAt(passed, kSouth) = HandOf({C(9, kSpades)});
  // As many passes as players end the round even though both still hold cards.
  passed.passCount = 2;
  EXPECT_TRUE(IsRoundOver(passed));
  EXPECT_EQ(ScoreHand(passed), 0);
  EXPECT_EQ(FindWinner(passed), kNoSeat);
}

}  // namespace
