// The rules of Euchre over plain tables: the pack, the bowers and the
// effective suit in counting and following, the trick's winner and the
// void marks it sets, the hand's sort orders, the course of the bidding
// (an all-pass redeal, stick the dealer, ordering up, lone hands with and
// without the dealer sitting out) and the score of a hand.
#include <gtest/gtest.h>

#include <string>

#include "games/tricks/euchre/EuchreRules.h"
#include "tests/tricks/EuchreFixtures.h"

namespace {

using namespace euchre;
using euchretest::C;
using euchretest::Cards;
using euchretest::DealtTable;
using euchretest::EmptyTable;
using euchretest::FixTrump;
using euchretest::Text;

TEST(EuchrePack, ANewDeckListsTheAceOfHeartsFirstAndDealsTheNineOfSpadesFirst) {
  const CardList deck = FreshEuchreDeck();
  ASSERT_EQ(deck.Size(), 24);
  EXPECT_EQ(deck.At(0), C("AH"));
  EXPECT_EQ(deck.At(5), C("9H"));
  EXPECT_EQ(deck.At(6), C("AD"));
  EXPECT_EQ(deck.At(23), C("9S"));
  EXPECT_EQ(C("9S").code, 0x09);
  EXPECT_EQ(C("AH").code, 0x3E);
  EuchreTable t = EmptyTable();
  StartHand(t, deck);
  t.dealer = 3;
  EXPECT_EQ(DealNextCard(t, 0), C("9S"));
}

TEST(EuchreBowers, TheLeftBowerIsATrumpInEveryRespect) {
  const Trump hearts{kHearts};
  EXPECT_EQ(hearts.RightBower(), C("JH"));
  EXPECT_EQ(hearts.LeftBower(), C("JD"));
  EXPECT_EQ(hearts.EffectiveSuit(C("JD")), kHearts);
  EXPECT_EQ(hearts.EffectiveSuit(C("QD")), kDiamonds);
  EXPECT_EQ(hearts.PlayRank(C("JH")), 16);
  EXPECT_EQ(hearts.PlayRank(C("JD")), 15);
  EXPECT_EQ(hearts.PlayRank(C("JD"), false), 11);
  EXPECT_EQ(hearts.PlayRank(C("JS")), 11);
  const CardList hand = Cards("JD 9D AH KS 9C");
  EXPECT_EQ(CountSuit(hand, kHearts, hearts), 2);
  EXPECT_EQ(CountSuit(hand, kDiamonds, hearts), 1);
  EXPECT_EQ(CountSuit(hand, kDiamonds, Trump()), 2);
}

// Following suit: each row a lead, a hand and the cards it may play.
TEST(EuchreFollowing, TheLedSuitIsTheEffectiveSuitOfTheLead) {
  struct Row {
    const char* lead;
    int16_t trump;
    const char* hand;
    const char* legal;
  } rows[] = {
      // The left bower is this hand's only printed diamond: any card.
      {"AD", kHearts, "JD KS 9C QC 10S", "JD KS 9C QC 10S"},
      // With another diamond the diamond must be played, not the bower.
      {"AD", kHearts, "JD 9D KS 9C QC", "9D"},
      // A heart lead: the left bower is the only heart held and must go.
      {"9H", kHearts, "JD KS 9C QC 10S", "JD"},
      // The left bower led makes hearts the led suit.
      {"JD", kHearts, "QD KD JH 9S 10S", "JH"},
      // The jack of spades is clubs' left bower: it does not follow spades.
      {"KS", kClubs, "JS 9S AD QH 10H", "9S"},
      {"KS", kClubs, "JS AD QH 10H 9D", "JS AD QH 10H 9D"},
  };
  for (const Row& row : rows) {
    EuchreTable t = EmptyTable();
    FixTrump(t, row.trump, 0);
    t.current = 1;
    AddToTrick(t, C(row.lead), 0);
    const CardList hand = Cards(row.hand);
    CardList legal;
    for (Card c : hand)
      if (IsLegalPlay(t.trick, c, hand)) legal.Append(c);
    EXPECT_EQ(Text(legal), row.legal) << "lead " << row.lead << ", hand " << row.hand;
  }
}

TEST(EuchreTrick, TheRightBowerBeatsTheLeftAndTrumpBeatsTheLedSuit) {
  EuchreTable t = EmptyTable();
  FixTrump(t, kHearts, 0);
  AddToTrick(t, C("JD"), 0);
  EXPECT_EQ(t.trick.ledSuit, kHearts);
  EXPECT_EQ(t.trick.winner, 0);
  AddToTrick(t, C("AH"), 1);
  EXPECT_EQ(t.trick.winner, 0);
  AddToTrick(t, C("JH"), 2);
  EXPECT_EQ(t.trick.winner, 2);
  EXPECT_EQ(t.trick.highTrump, 16);
  AddToTrick(t, C("9H"), 3);
  EXPECT_EQ(t.trick.winner, 2);
  EXPECT_EQ(t.trick.winningCard, C("JH"));

  EuchreTable plain = EmptyTable();
  FixTrump(plain, kSpades, 0);
  AddToTrick(plain, C("KD"), 0);
  AddToTrick(plain, C("AD"), 1);
  EXPECT_EQ(plain.trick.winner, 1);
  AddToTrick(plain, C("9S"), 2);
  EXPECT_EQ(plain.trick.winner, 2);
  AddToTrick(plain, C("AC"), 3);  // off-suit: never wins
  EXPECT_EQ(plain.trick.winner, 2);
  EXPECT_EQ(plain.trick.suitLeader[kDiamonds], 0);
}

// A plain show-out while the trick goes to the other side marks the
// player void in the led suit and in trump, unless he is a beginner.
TEST(EuchreTrick, ShowingOutMarksVoidsBySkill) {
  struct Row {
    int16_t skill;
    int16_t kind;
    bool trumpMark;
  } rows[] = {{0, 1, false}, {1, 1, true}, {2, 1, true}, {1, 0, true}};
  for (const Row& row : rows) {
    EuchreTable t = EmptyTable();
    FixTrump(t, kSpades, 0);
    t.Seat(1).skill = row.skill;
    t.Seat(1).kind = row.kind;
    t.Seat(1).voidIn[kClubs] = 1;
    AddToTrick(t, C("AD"), 0);
    AddToTrick(t, C("9H"), 1);
    EXPECT_EQ(t.Seat(1).GetSuitFlag(kDiamonds), 1);
    EXPECT_EQ(t.Seat(1).GetSuitFlag(kSpades), row.trumpMark ? 1 : 0) << "skill " << row.skill;
    EXPECT_EQ(t.Seat(1).GetSuitFlag(kClubs), 1);
    EXPECT_EQ(t.Seat(1).GetSuitFlag(kHearts), 0);
    EXPECT_EQ(t.Seat(1).GetSuitFlag(7), 1);
  }
  // Partner winning: no trump mark.
  EuchreTable t = EmptyTable();
  FixTrump(t, kSpades, 0);
  AddToTrick(t, C("AD"), 1);
  AddToTrick(t, C("9H"), 3);
  EXPECT_EQ(t.Seat(3).GetSuitFlag(kSpades), 0);
}

TEST(EuchreHand, RankOrdersShowHeartsClubsDiamondsSpadesWithTheLeftBowerUnderTheRight) {
  const CardList dealt = Cards("AS JD 9H JH 10C");
  struct Row {
    int16_t order;
    const char* dealtShows;
    const char* resorted;
  } rows[] = {
      {kOrderNone, "AS JD 9H JH 10C", "AS JD 9H JH 10C"},
      {kOrderAscending, "9H JH 10C JD AS", "9H JD JH 10C AS"},
      {kOrderDescending, "JH 9H 10C JD AS", "JH JD 9H 10C AS"},
  };
  for (const Row& row : rows) {
    EuchreSeat seat;
    for (Card c : dealt) AddToHand(seat, c, Trump(), false, row.order);
    EXPECT_EQ(Text(seat.hand), row.dealtShows);
    ResortHand(seat, Trump{kHearts}, row.order);
    EXPECT_EQ(Text(seat.hand), row.resorted);
    EXPECT_TRUE(RemoveFromHand(seat, C("JD")));
    EXPECT_FALSE(RemoveFromHand(seat, C("JD")));
    EXPECT_EQ(seat.hand.Size(), 4);
  }
}

// --- The course of a hand ----------------------------------------------------------

EuchreTable Bidding(int16_t stick = 0) {
  EuchreTable t = DealtTable({"9S 10S QS KS AS", "9C 10C QC KC AC", "9D 10D QD KD AD",
                              "JS JC 9H 10H QH"},
                             3, "KH");
  t.stickDealer = stick;
  return t;
}

TEST(EuchreBidding, EverybodyPassingTwiceAsksForANewDeal) {
  EuchreTable t = Bidding();
  for (int32_t k = 0; k < 7; ++k) {
    NextBidder(t);
    EXPECT_EQ(t.current, k % 4);
    EXPECT_EQ(ApplyBid(t, kPass, 0), BidOutcome::kNextBidder);
  }
  EXPECT_EQ(t.round, 2);
  NextBidder(t);
  EXPECT_EQ(t.current, 3);
  EXPECT_TRUE(IsLegalBid(t, kPass));
  EXPECT_EQ(ApplyBid(t, kPass, 0), BidOutcome::kRedeal);
  EXPECT_EQ(t.round, 3);
  EXPECT_TRUE(t.turnedCard.IsNull());
}

TEST(EuchreBidding, WhatEachRoundAllowsAndTheStuckDealer) {
  EuchreTable t = Bidding(1);
  NextBidder(t);
  EXPECT_TRUE(IsLegalBid(t, kOrderUp));
  EXPECT_FALSE(IsLegalBid(t, kSpades));
  EXPECT_TRUE(IsLegalBid(t, kPass));
  t.round = 2;
  EXPECT_FALSE(IsLegalBid(t, kOrderUp));
  EXPECT_FALSE(IsLegalBid(t, kHearts)) << "the turned-down suit";
  EXPECT_TRUE(IsLegalBid(t, kSpades));
  EXPECT_TRUE(IsLegalBid(t, kPass));
  t.current = t.dealer;
  EXPECT_FALSE(IsLegalBid(t, kPass)) << "the stuck dealer";
  t.stickDealer = 0;
  EXPECT_TRUE(IsLegalBid(t, kPass));
  EXPECT_FALSE(IsLegalBid(t, 7));
}

TEST(EuchreBidding, OrderingUpTheDealerWhoPicksUpAndDiscards) {
  EuchreTable t = Bidding();
  NextBidder(t);  // player 0, left of the dealer (3)
  EXPECT_EQ(ApplyBid(t, kOrderUp, 0), BidOutcome::kPickUp);
  EXPECT_EQ(t.maker, 0);
  EXPECT_EQ(t.trick.trump, kHearts);
  EXPECT_EQ(t.current, 3);
  EXPECT_EQ(t.trick.cardsPerTrick, 4);
  EXPECT_EQ(t.preGame, 0);
  PickUp(t);
  EXPECT_EQ(t.Seat(3).hand.Size(), 6);
  EXPECT_FALSE(ApplyDiscard(t, C("9S")));
  EXPECT_TRUE(ApplyDiscard(t, C("JS")));
  EXPECT_EQ(t.discarded, C("JS"));
  EXPECT_EQ(t.knownDiscardSuit, kSpades);
  AfterDiscard(t);
  EXPECT_EQ(t.current, 0);
}

TEST(EuchreBidding, NamingASuitLetsTheDealersLeftLead) {
  EuchreTable t = Bidding();
  t.round = 2;
  t.current = 1;
  EXPECT_EQ(ApplyBid(t, kClubs, 0), BidOutcome::kPlay);
  EXPECT_EQ(t.maker, 1);
  EXPECT_EQ(t.trick.trump, kClubs);
  EXPECT_EQ(t.current, 0);
}

// A lone hand: the maker's partner sits out; tricks have three cards.
TEST(EuchreBidding, LoneHands) {
  struct Row {
    int32_t maker;
    int32_t dealer;
    int32_t leader;
  } rows[] = {
      {1, 3, 2},  // the partner deals: he sits out, nobody discards
      {0, 3, 1},  // an opponent deals: he picks up, left of the maker leads
      {3, 3, 0},  // the dealer orders himself up alone
  };
  for (const Row& row : rows) {
    EuchreTable t = Bidding();
    t.dealer = static_cast<int16_t>(row.dealer);
    t.current = static_cast<int16_t>(row.maker);
    EXPECT_EQ(ApplyBid(t, kOrderUp, 1), BidOutcome::kLoneHand);
    EXPECT_EQ(t.trick.cardsPerTrick, 3);
    EXPECT_EQ(t.current, t.Partner(row.maker));
    const bool dealerPicksUp = t.Partner(row.maker) != row.dealer;
    EXPECT_EQ(SetUpLoneHand(t), dealerPicksUp) << "maker " << row.maker;
    if (dealerPicksUp) {
      EXPECT_EQ(t.current, row.dealer);
      PickUp(t);
      ASSERT_TRUE(ApplyDiscard(t, t.Seat(row.dealer).hand.At(0)));
      AfterDiscard(t);
    }
    EXPECT_EQ(t.current, row.leader) << "maker " << row.maker;
    EXPECT_TRUE(t.SitsOut(t.Partner(row.maker)));
    EXPECT_EQ(t.NextInPlay(t.PreviousPlayer(t.Partner(row.maker))), t.NextPlayer(t.Partner(row.maker)));
  }
}

// --- Scoring -----------------------------------------------------------------------

TEST(EuchreScoring, OneTwoOrFourPointsForTheSideWithThreeTricks) {
  struct Row {
    int32_t maker;
    bool alone;
    int16_t southTricks, westTricks;
    int32_t side;  // 0 South's, 1 West's
    int32_t points;
  } rows[] = {
      {0, false, 3, 2, 0, 1}, {0, false, 4, 1, 0, 1}, {0, false, 5, 0, 0, 2},
      {0, true, 5, 0, 0, 4},  {0, true, 3, 2, 0, 1},  {0, false, 2, 3, 1, 2},
      {0, true, 0, 5, 1, 2},  {1, false, 5, 0, 0, 2}, {1, true, 1, 4, 1, 1},
  };
  for (const Row& row : rows) {
    EuchreTable t = EmptyTable();
    t.winningScore = 10;
    FixTrump(t, kSpades, row.maker, 1, row.alone);
    t.Seat(0).tricks = row.southTricks;
    t.Seat(1).tricks = row.westTricks;
    const HandScore score = ScoreHand(t);
    EXPECT_EQ(score.side % 2, row.side);
    EXPECT_EQ(score.points, row.points) << "maker " << row.maker << " " << row.southTricks;
    EXPECT_EQ(t.Seat(row.side).points, row.points);
    EXPECT_EQ(t.Seat(row.side + 2).points, row.points);
    EXPECT_EQ(t.Seat(row.side + 2).lastPoints, row.points);
    EXPECT_EQ(t.Seat(1 - row.side).points, 0);
  }
}

TEST(EuchreScoring, PointsAreCappedAtTheWinningScoreWhichEndsTheGame) {
  EuchreTable t = EmptyTable();
  t.winningScore = 5;
  for (int32_t p : {0, 2}) t.Seat(p).points = 4;
  FixTrump(t, kSpades, 0, 1, true);
  t.Seat(0).tricks = 5;
  ScoreHand(t);
  EXPECT_EQ(t.Seat(0).points, 8);
  EXPECT_EQ(t.GetPoints(0), 5);
  EXPECT_EQ(t.GetPoints(2), 5);
  EXPECT_EQ(t.gameOver, 1);
  EXPECT_EQ(WinningSide(t), 0);
}

TEST(EuchrePlay, AHandIsPlayedTrickByTrick) {
  EuchreTable t = Bidding();
  NextBidder(t);
  ASSERT_EQ(ApplyBid(t, kOrderUp, 0), BidOutcome::kPickUp);
  PickUp(t);
  ASSERT_TRUE(ApplyDiscard(t, C("JC")));
  AfterDiscard(t);
  StartPlay(t);
  EXPECT_EQ(t.playOrder[0], 0);
  int32_t cards = 0;
  bool over = false;
  while (!over && cards < 40) {
    const Card c = FirstLegalCard(t, t.current);
    ASSERT_TRUE(PlayCard(t, c));
    ++cards;
    if (t.trick.IsFull()) TrickWon(t);
    over = NextAfterCard(t);
  }
  EXPECT_EQ(cards, 20);
  EXPECT_EQ(t.pile.Size(), 20);
  int32_t tricks = 0;
  for (const EuchreSeat& s : t.seats) tricks += s.tricks;
  EXPECT_EQ(tricks, 5);
  EXPECT_FALSE(PlayCard(t, C("9S")));
}

}  // namespace
