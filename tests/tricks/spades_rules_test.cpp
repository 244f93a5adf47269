// The Spades rules over plain tables: legality, spades broken, the trick's
// winner, the bidding, the course of a hand, taking a trick back, dealing
// again and the end of a game.
#include <gtest/gtest.h>

#include "games/tricks/spades/SpadesRules.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using namespace spades;
using spades_test::C;
using spades_test::Cards;
using spades_test::Put;
using spades_test::Table;

TEST(SpadesLegality, LeadAndFollowRules) {
  // The seat under test is West, whose hand is given. The pile decides whether spades are broken,
  // and the led card whether West must follow suit.
  struct Case {
    const char* name;
    const char* hand;
    const char* pile;
    const char* led;  // the leader's card, "" when the seat leads
    const char* card;
    int32_t legal, reason;
  } cases[] = {
      {"a spade lead before spades are broken", "2S 5H", "", "", "2S", 0, kSpadesNotBroken},
      {"a spade lead from a hand of spades only", "2S 9S", "", "", "2S", 1, kNoCard},
      {"a spade lead once a spade lies in the pile", "2S 5H", "3S 4D 5D 6D", "", "2S", 1, kNoCard},
      {"a side lead", "2S 5H", "", "", "5H", 1, kNoCard},
      {"another suit while holding the led one", "2S 5H", "", "KH", "2S", 0, kMustFollowSuit},
      {"following suit", "2S 5H", "", "KH", "5H", 1, kNoCard},
      {"trumping in when void", "2S 5D", "", "KH", "2S", 1, kNoCard},
      {"a card not in the hand", "2S 5H", "", "", "AS", 0, kNoCard},
  };
  for (const Case& c : cases) {
    SpadesTable t = Table({"", c.hand, "", ""});
    t.pile = Cards(c.pile);
    // With an empty led text no card lies on the table, so West's card counts as a lead.
    if (*c.led) {
      t.leader = 0;
      t.seats[0].played = C(c.led);
    }
    int32_t reason = -1;
    EXPECT_EQ(IsLegalPlay(t, 1, C(c.card), &reason), c.legal) << c.name;
    // A card that isn't in the hand gives kNoCard, the same reason as a legal play. The return
    // value, not the reason, tells whether a play is allowed.
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

TEST(SpadesLegality, OnlyASpadeOfAFinishedTrickBreaksSpades) {
  SpadesTable t = Table({"AH", "2S 3H", "KH", "4S"});
  t.leader = 2;
  Put(t, 2, "KH");
  Put(t, 3, "4S");  // a spade on the current trick
  // East's 4S lies on the table but not on the pile, and SpadesBroken answers from finished
  // tricks, so it still says no.
  EXPECT_FALSE(SpadesBroken(t));
  // CollectTrick comes before ClearTrick: the first needs the cards on the table to find the
  // winner and fill the pile, the second takes them away.
  CollectTrick(t);
  ClearTrick(t);
  EXPECT_TRUE(SpadesBroken(t));
  // The 4S beats the led KH, so East leads the next trick.
  EXPECT_EQ(t.leader, 3);
}

TEST(SpadesTricks, SpadesWinOverTheLedSuitAndOtherSuitsNeverWin) {
  // The cards stand in seat order, not in order of play. In the third case West leads AH, both 2S
  // and 3S trump it, and South's 3S wins as the higher spade.
  struct Case {
    const char* cards[4];  // South, West, North, East; West leads
    int32_t winner;
  } cases[] = {
      {{"5H", "AH", "KH", "2H"}, 1},
      {{"5H", "AH", "2S", "KH"}, 2},   // a low spade over the ace
      {{"3S", "AH", "2S", "KH"}, 0},   // the higher spade
      {{"AD", "9H", "AC", "10H"}, 3},  // third suits never win
  };
  for (const Case& c : cases) {
    // The leader is not set here: the cases rely on Table making West the leader, as the led suit
    // depends on it.
    SpadesTable t = Table({"", "", "", ""});
    for (int32_t i = 0; i < 4; ++i) t.seats[i].played = C(c.cards[i]);
    EXPECT_EQ(TrickWinner(t), c.winner);
  }
}

TEST(SpadesTricks, PlayingShowsVoids) {
  SpadesTable t = Table({"2S 3S", "4D", "5D", "6D"});
  t.leader = 0;
  // Leading a spade while none has been broken is allowed only from a hand of nothing but spades,
  // so the lead tells everyone that the other three suits are missing.
  PlayCard(t, 0, C("2S"));  // spades only: void in the three other suits
  for (int32_t suit : {1, 2, 3}) EXPECT_EQ(t.seats[0].IsVoid(suit), 1);
  EXPECT_EQ(t.seats[0].IsVoid(4), 0);
  PlayCard(t, 1, C("4D"));  // off the led suit
  // Spades were led and West played a diamond, so West has no spades. That says nothing about the
  // suits not led, which the next check confirms.
  EXPECT_EQ(t.seats[1].IsVoid(4), 1);
  EXPECT_EQ(t.seats[1].IsVoid(1), 0);
}

TEST(SpadesBidding, BidValuesAndDoubleNil) {
  // The bids 0 to 13 are taken as they are, and 100 becomes bid 0 with the Double Nil flag. Values
  // such as 14 and 105 are refused and leave the seat at -1, not yet bid.
  struct Case {
    int32_t value;
    bool taken;
    int16_t bid;
    int32_t doubleNil;
  } cases[] = {{4, true, 4, 0},   {0, true, 0, 0},    {13, true, 13, 0},
               {100, true, 0, 1}, {14, false, -1, 0}, {105, false, -1, 0}};
  for (const Case& c : cases) {
    SpadesTable t = Table({"", "", "", ""}, kNoBid);
    // West has to be a person here, because personBid is raised for a person's bid and not for a
    // computer's.
    t.seats[1].kind = 0;
    t.current = 1;
    EXPECT_EQ(ApplyBid(t, c.value), c.taken) << c.value;
    EXPECT_EQ(t.seats[1].bid, c.bid) << c.value;
    EXPECT_EQ(t.seats[1].doubleNil, c.doubleNil) << c.value;
    EXPECT_EQ(t.personBid, c.taken ? 1 : 0) << c.value << ": only a person's bid taken starts the game";
  }
  SpadesTable t = Table({"", "", "", ""}, 5);
  t.current = 2;
  // The value 7 is within range, so the refusal comes from the seat having bid already. The first
  // bid must stay.
  EXPECT_FALSE(ApplyBid(t, 7));
  EXPECT_EQ(t.seats[2].bid, 5);
  EXPECT_EQ(t.personBid, 0);
}

TEST(SpadesHands, SouthDealsFirstThenTheDealPassesClockwise) {
  SpadesTable t;
  for (int32_t i = 0; i < 4; ++i) t.seats[i].position = static_cast<int16_t>(i);
  StartGame(t);
  BeginHand(t);
  ASSERT_TRUE(ApplyDeal(t, FreshDeckOrder()));
  EXPECT_EQ(t.dealer, 0);
  EXPECT_EQ(FindCurrentPlayer(t), 0) << "the dealer acts while dealing";
  for (int32_t r = t.NextPlayer(t.dealer); t.IsDealing(); r = t.NextPlayer(r)) DealNextCard(t, r);
  for (const SpadesSeat& s : t.seats) EXPECT_EQ(s.hand.Size(), 13);
  EXPECT_EQ(t.seats[1].hand.At(0), C("2D")) << "West gets the first card, index 51";
  // The first card goes to seat 1 and the 52nd to seat (1 + 51) % 4 = 0, the dealer, with the deck
  // index down from 51 to 0.
  EXPECT_EQ(t.seats[0].hand.At(12), C("AS")) << "South the last, index 0";
  EXPECT_EQ(FindCurrentPlayer(t), 1) << "West bids first";
  for (int32_t k = 0; k < 4; ++k) {
    // FindCurrentPlayer moves on to the next seat once the present one has bid, so four rounds of
    // this loop give each seat one bid.
    t.current = static_cast<int16_t>(FindCurrentPlayer(t));
    ApplyBid(t, 3);
  }
  EXPECT_EQ(FindCurrentPlayer(t), 1) << "West leads";
  // The deal is passed on before the next hand is begun and dealt. The dealer then is West and the
  // leader the seat after, North.
  PassTheDeal(t);
  NextHand(t);
  BeginHand(t);
  ASSERT_TRUE(ApplyDeal(t, FreshDeckOrder()));
  EXPECT_EQ(t.dealer, 1);
  EXPECT_EQ(t.leader, 2);
  EXPECT_EQ(t.handNumber, 2);
}

TEST(SpadesHands, ADealOfAnythingButThe52CardsIsRefused) {
  SpadesTable t;
  CardList twice = FreshDeckOrder();
  CardList broken;
  // Replacing 2D with a second AS keeps the count at 52, so counting the cards is not enough to
  // refuse this deal.
  for (Card c : twice) broken.Append(c == C("2D") ? C("AS") : c);
  EXPECT_FALSE(ApplyDeal(t, broken));
  EXPECT_FALSE(ApplyDeal(t, Cards("AS KS")));
  // Neither refused deal moved the trick number, so a refusal leaves the table undealt.
  EXPECT_EQ(t.trickNumber, -1);
}

// West led the first trick and North won it; North has led the second and
// East has played to it.
SpadesTable AfterOneTrick() {
  SpadesTable t = Table({"2H 3D", "5H 4D", "AH 6D", "9H 8D"});
  t.leader = 1;
  Put(t, 1, "5H");
  Put(t, 2, "AH");
  Put(t, 3, "9H");
  Put(t, 0, "2H");
  // North wins with AH and so leads the second trick. When the function returns, South and West
  // still have to play to it.
  CollectTrick(t);
  ClearTrick(t);
  Put(t, 2, "6D");
  Put(t, 3, "8D");
  return t;
}

TEST(SpadesTakeBack, TheLastTrickReturnsToItsHandsOnce) {
  SpadesTable t = AfterOneTrick();
  // The pile holds the trick from the winner onwards, not from the leader: North, East, South,
  // West. With North at seat 2, card k belongs to seat (2 + k) % 4, so 5H at k = 3 goes back to
  // seat 1.
  ASSERT_EQ(t.pile, Cards("AH 9H 2H 5H"));
  ASSERT_EQ(t.seats[2].tricks, 1);
  ASSERT_TRUE(TakeBackLastTrick(t));
  EXPECT_TRUE(t.pile.Empty());
  EXPECT_EQ(t.seats[0].hand, Cards("3D 2H"));
  EXPECT_EQ(t.seats[1].hand, Cards("4D 5H"));
  // North gets two cards back, 6D from the unfinished trick and AH from the finished one.
  EXPECT_EQ(t.seats[2].hand, Cards("6D AH"));
  EXPECT_EQ(t.seats[3].hand, Cards("8D 9H"));
  EXPECT_EQ(t.seats[2].tricks, 0);
  // North's lead came from winning the trick that is now undone, so the lead has to go back as
  // well.
  EXPECT_EQ(t.leader, 1) << "West led the trick taken back";
  EXPECT_EQ(t.trickNumber, 1);
  for (const SpadesSeat& s : t.seats) EXPECT_TRUE(s.played.IsNull());
  EXPECT_FALSE(TakeBackLastTrick(t)) << "nothing left to take back";
}

TEST(SpadesTakeBack, WithoutAFinishedTrickOnlyTheTableReturns) {
  SpadesTable t = Table({"2H 3D", "5H 4D", "AH 6D", "9H 8D"});
  Put(t, 1, "5H");
  Put(t, 2, "AH");
  // The call succeeds without a finished trick as long as cards lie on the table. Leader and trick
  // number stay as they were.
  ASSERT_TRUE(TakeBackLastTrick(t));
  EXPECT_EQ(t.seats[1].hand, Cards("4D 5H"));
  EXPECT_EQ(t.seats[2].hand, Cards("6D AH"));
  EXPECT_EQ(t.leader, 1);
  EXPECT_EQ(t.trickNumber, 1);
}

TEST(SpadesRedeal, DealingAgainEmptiesThePile) {
  SpadesTable t = AfterOneTrick();
  PrepareRedeal(t);
  EXPECT_TRUE(t.pile.Empty());
  EXPECT_EQ(t.trickNumber, 0);
  t.seats[0].hand = Cards("3S");
  t.leader = 0;
  // The pile was emptied, so spades are unbroken again and the lead is legal just because the hand
  // has nothing else. A caller that doesn't want the reason may pass null.
  EXPECT_EQ(IsLegalPlay(t, 0, C("3S"), nullptr), 1) << "spades only";
}

TEST(SpadesGameEnd, TargetsAndWinner) {
  // A game ends when a partnership reaches 500 or falls to -300, both limits included, and the
  // higher score wins: 510 against 520 gives team 1. The winner is -1 for a tie as well as for a
  // game still going on, so IsGameOver has to tell those apart.
  struct Case {
    int16_t ns, ew;
    bool over, northSouthWon;
    int32_t winner;
  } cases[] = {
      {499, 499, false, false, -1}, {500, 120, true, true, 0},     {510, 520, true, false, 1},
      {-300, 50, true, false, 1},   {-299, 0, false, false, -1},   {20, -310, true, true, 0},
      {520, 520, true, false, -1},  {-300, -300, true, false, -1},
  };
  for (const Case& c : cases) {
    SpadesTable t = Table({"", "", "", ""});
    // A partnership's score is kept on one of its seats, South for North-South and East for
    // East-West.
    t.seats[0].score = c.ns;
    t.seats[3].score = c.ew;
    EXPECT_EQ(IsGameOver(t), c.over) << c.ns << " " << c.ew;
    EXPECT_EQ(NorthSouthWon(t), c.northSouthWon) << c.ns << " " << c.ew;
    EXPECT_EQ(WinningTeam(t), c.winner) << c.ns << " " << c.ew;
  }
}

}  // namespace
