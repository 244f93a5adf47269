// The Spades computer player: its bidding decisions (Double Nil, Nil, the
// trick estimate and its trims), a few card choices that carry its plan,
// and a small seeded sample of whole games (the full harness is
// bench_spades_ai, run by hand).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Random.h"
#include "games/tricks/spades/SpadesAI.h"
#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesSimulation.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using namespace spades;
using spades_test::C;
using spades_test::Put;
using spades_test::Table;

// South to bid with `hand`; the others' bids as given (-1 not yet).
SpadesTable Bidding(const std::string& hand, int16_t west, int16_t north, int16_t east,
                    int16_t skill = SpadesAI::kExpert) {
  // Seat 0 is South and the bidder, seat 2 the partner, and seats 1 and 3 the opponents; the tests
  // below set bids and scores by these numbers.
  SpadesTable t = Table({hand, "", "", ""}, kNoBid, skill);
  t.seats[1].bid = west;
  t.seats[2].bid = north;
  t.seats[3].bid = east;
  t.current = 0;
  return t;
}

// A new player and a freshly seeded generator for every call, so the bid depends on the table and
// the seed and not on calls made before.
int32_t BidOf(const SpadesTable& t, uint32_t seed = 1) {
  SpadesAI ai;
  Random random;
  random.Seed(seed);
  return ai.ChooseBid(t, 0, random);
}

// Two low spades and nothing above a 5 in any suit: the hand the Nil tests start from, so that a
// refusal comes from the bids or the scores and not from the cards.
const char* const kNilHand = "2S 3S 2H 3H 4H 2D 3D 4D 5D 2C 3C 4C 5C";

TEST(SpadesBids, NilFromTheShapeOfTheHand) {
  // The spade ranks are added up in one row: 10 + 9 + 8 = 27 is too much although no spade is
  // above the 10. The last two rows hold the same hearts and differ in the short suit.
  struct Case {
    const char* name;
    const char* hand;
    bool nil;
  } cases[] = {
      {"low cards everywhere", kNilHand, true},
      {"the jack of spades", "2S JS 2H 3H 4H 2D 3D 4D 5D 2C 3C 4C 5C", false},
      {"four spades", "2S 3S 4S 5S 3H 4H 2D 3D 4D 5D 2C 3C 4C", false},
      {"spades 10, 9 and 8 (27)", "10S 9S 8S 2H 3H 4H 2D 3D 4D 2C 3C 4C 5C", false},
      {"a king with two low cards", "2S 3S KH 2H 3H 2D 3D 4D 5D 2C 3C 4C 5C", false},
      {"queen and king beside three low hearts, no short suit",
       "2S 3S QH KH 2H 3H 4H 2D 3D 4D 2C 3C 4C", false},
      {"queen and king beside three low hearts and a singleton spade",
       "2S QH KH 2H 3H 4H 2D 3D 4D 2C 3C 4C 5C", true},
  };
  for (const Case& c : cases) {
    SpadesAI ai;
    Random random;
    const SpadesTable t = Bidding(c.hand, kNoBid, kNoBid, kNoBid);
    // ShouldBidNil takes no table; it judges the seat that Focus has set, so Focus must come
    // first.
    ai.Focus(t, 0, random);
    EXPECT_EQ(ai.ShouldBidNil(), c.nil) << c.name;
  }
}

TEST(SpadesBids, NoNilWhenThePartnerBidNilOrTheGameIsAlmostWon) {
  // North has bid Nil, which alone rules out a second one from the same side, even with this hand.
  SpadesTable t = Bidding(kNilHand, 3, 0, 4);
  EXPECT_NE(BidOf(t), 0);
  t = Bidding(kNilHand, kNoBid, kNoBid, kNoBid);
  // At 460 against 200 the Nil is not worth its risk. With the opponents at 300 and nothing else
  // changed, the bid is Nil again.
  t.seats[0].score = 460;
  t.seats[3].score = 200;
  EXPECT_NE(BidOf(t), 0);
  t.seats[3].score = 300;
  EXPECT_EQ(BidOf(t), 0);
}

TEST(SpadesBids, DoubleNilOnlyAfterThePartnersNumber) {
  // The opponents are about to win: 460 and bids of 3 and 2.
  SpadesTable t = Bidding("AS KS QS AH KH QH AD KD QD AC KC QC JC", 3, kNoBid, 2);
  // 460 + 30 + 20 = 510 is what the opponents reach if they make their bids. That stays the same
  // through the test, so only the partner's bid and the bags change the answer.
  t.seats[3].score = 460;
  EXPECT_NE(BidOf(t), kDoubleNilMark) << "the partner has not bid";
  t.seats[2].bid = 0;
  EXPECT_NE(BidOf(t), kDoubleNilMark) << "the partner bid Nil";
  t.seats[2].bid = 4;
  EXPECT_EQ(BidOf(t), kDoubleNilMark);
  t.seats[3].bags = 9;
  EXPECT_NE(BidOf(t), kDoubleNilMark) << "the opponents hold 9 bags";
}

TEST(SpadesBids, ABeginnersDoubleNilNeeds510AndTwiceTheBags) {
  SpadesTable t = Bidding("AS KS QS AH KH QH AD KD QD AC KC QC JC", 3, 4, 2, SpadesAI::kBeginner);
  // Ten points decide: 500 is not yet enough for a beginner, while 460 + 50 = 510 is.
  t.seats[3].score = 450;  // 450 + 30 + 20 = 500
  EXPECT_NE(BidOf(t), kDoubleNilMark);
  t.seats[3].score = 460;
  EXPECT_EQ(BidOf(t), kDoubleNilMark);
  // One bag on the other side is already enough to hold the beginner back.
  t.seats[3].bags = 1;
  EXPECT_NE(BidOf(t), kDoubleNilMark);
}

TEST(SpadesBids, TrickEstimates) {
  struct Case {
    const char* name;
    // In the second row the aces of three suits and the king of hearts make 4. With 11 tricks bid
    // by the others the same hand is cut to 2. In the fourth row the others bid 12, which would
    // leave 1, but the three top spades keep the bid at 3.
    const char* hand;
    int16_t west, north, east;
    int32_t bid;
  } cases[] = {
      {"no trick still bids 1", "2S 3S 4S 5S 6H 7H 8H 6D 7D 8D 6C 7C 8C", -1, -1, -1, 1},
      {"three aces and a guarded king", "2S 3S 4S AH KH 2H 3H AD 2D 3D AC 2C 3C", -1, -1, -1, 4},
      {"the others bid 11: 13 - 11", "2S 3S 4S AH KH 2H 3H AD 2D 3D AC 2C 3C", 4, 4, 3, 2},
      {"ace, king and queen of spades at least 3", "AS KS QS 2H 3H 4H 2D 3D 4D 5D 2C 3C 4C", 4, 4,
       4, 3},
      {"a void and a singleton beside long spades", "AS 7S 6S 5S 4S 3S 2S AH KH QH 2H 3H 4D", -1,
       -1, -1, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BidOf(Bidding(c.hand, c.west, c.north, c.east)), c.bid) << c.name;
  }
}

TEST(SpadesBids, NoOvertricksNeededForTheWinningScore) {
  // The others bid 7, so the estimate of 4 stands untrimmed. Later the score cuts it: 530 is 30
  // above 500, three tricks' worth, and 4 - 3 = 1.
  SpadesTable t = Bidding("2S 3S 4S AH KH 2H 3H AD 2D 3D AC 2C 3C", 2, 3, 2);
  EXPECT_EQ(BidOf(t), 4);
  t.seats[0].score = 460;  // 460 + 40 + 30 = 530: three tricks less are enough
  EXPECT_EQ(BidOf(t), 1);
}

// South leads the fifth trick.
SpadesTable Leading(const std::string& hand) {
  SpadesTable t = Table({hand, "9S 8S 7S", "4S 5S 6S", "10S JS QS"});
  t.trickNumber = 5;
  // Leader and current player are both South, so the card chosen is a lead and not an answer to a
  // trick.
  t.leader = 0;
  t.current = 0;
  for (SpadesSeat& s : t.seats) s.tricks = 1;
  t.seats[0].tricks = 0;
  return t;
}

Card Choice(const SpadesTable& t, int32_t seat, uint32_t seed = 1) {
  SpadesAI ai;
  Random random;
  random.Seed(seed);
  return ai.ChooseCard(t, seat, random);
}

TEST(SpadesPlay, LeadsHighOverThePartnersNil) {
  SpadesTable t = Leading("2S 3H 9H AH 4D 9C");
  t.seats[2].bid = 0;
  // The table starts this seat with one trick, which would already have broken the Nil; at 0 there
  // is still something for South's ace to protect.
  t.seats[2].tricks = 0;
  EXPECT_EQ(Choice(t, 0), C("AH"));
}

TEST(SpadesPlay, AMadeBidLeadsLowFromTheShortestSideSuit) {
  // Hearts are the shortest side suit with two cards, against three diamonds and four clubs. The
  // lone spade is shorter but is trump, so the low heart is the lead.
  SpadesTable t = Leading("2S 9H 3H 5D 6D 7D KC QC JC 10C");
  t.seats[0].bid = 2, t.seats[0].tricks = 2;
  t.seats[2].bid = 2, t.seats[2].tricks = 3;
  SpadesAI ai;
  Random random;
  ai.Focus(t, 0, random);
  // The marks read below come from this plan, which in turn needs the seat set by Focus. With 5
  // tricks taken for bids of 4, no card may be planned as a winner.
  ai.PlanTricks();
  for (Card c : t.seats[0].hand) EXPECT_NE(ai.MarkOf(c), SpadesAI::kPlannedWinner) << CardText(c);
  EXPECT_EQ(Choice(t, 0), C("3H"));
}

TEST(SpadesPlay, ANilBidderNeverWantsATrick) {
  // The ace of spades can't lose a trick, so the hand tempts a plan to win; the bid of 0 must
  // outweigh it.
  SpadesTable t = Leading("AS 2H 3H");
  t.seats[0].bid = 0;
  SpadesAI ai;
  Random random;
  ai.Focus(t, 0, random);
  EXPECT_FALSE(ai.WantTrick(ai.PlanTricks()));
  EXPECT_FALSE(ai.GetContext().duck);
}

TEST(SpadesPlay, PlayingLastLeavesANilBiddingOpponentWinning) {
  SpadesTable t = Table({"KH 3H 7D", "5H 9D", "2H 8D", "9H 10D"});
  // West leads, so South plays last and sees the whole trick: East's 9 is winning, the king would
  // take it and the 3 would leave it with East.
  t.leader = 1;
  Put(t, 1, "5H");
  Put(t, 2, "2H");
  Put(t, 3, "9H");
  t.seats[3].bid = 0;  // East on a clean Nil
  t.seats[3].tricks = 0;
  t.seats[0].bid = 5;  // South still needs tricks
  EXPECT_EQ(Choice(t, 0), C("3H"));
  // One trick has ended East's Nil, so leaving the trick there gains nothing and South, short of
  // its bid, takes it with the king.
  t.seats[3].tricks = 1;  // the Nil is already broken: take it
  EXPECT_EQ(Choice(t, 0), C("KH"));
}

// A lead the opponents can beat is a spade only once spades may be led:
// West leads trick 9 with every bid made, the hearts above his jack gone
// and no spade played yet.
TEST(SpadesLegality, NoSpadeLeadBeforeSpadesAreBroken) {
  SpadesTable t = Table({"2D 3D 6D 5H AS", "JH 5S 9S QS KS", "2S 4S 7S 8S JS", "8D 3H 3S 6S 10S"});
  // Bid and tricks taken for each seat. The tricks add up to 5 + 2 + 0 + 1 = 8, which fits trick 9
  // and the five cards left in each hand; a change to one of these needs the others changed too.
  const int16_t bids[4][2] = {{3, 5}, {2, 2}, {0, 0}, {1, 1}};
  for (int32_t i = 0; i < 4; ++i) {
    t.seats[i].bid = bids[i][0];
    t.seats[i].tricks = bids[i][1];
  }
  // The other 32 cards are the tricks played.
  for (Card c : FreshDeckOrder()) {
    bool held = false;
    for (const SpadesSeat& seat : t.seats) held = held || seat.hand.Contains(c);
    if (!held) t.pile.Append(c);
  }
  t.trickNumber = 9;
  SpadesAI ai;
  Random r;
  const Card chosen = ai.ChooseCard(t, 1, r);
  // Only legality is asked for, not a particular card, so the test holds when the player's
  // preferences change.
  EXPECT_TRUE(spades::IsLegalPlay(t, 1, chosen, nullptr)) << CardText(chosen);
}

TEST(SpadesPlay, SeededSampleOfWholeGames) {
  int32_t expertWins = 0;
  constexpr int32_t kGames = 24;
  for (int32_t g = 0; g < kGames; ++g) {
    SpadesSimulation mixed(static_cast<uint32_t>(300 + g));
    std::array<SpadesSimSeat, 4> skills{};
    // Skills 0 to 2 shift by one seat with each game: game 0 seats 0, 1, 2, 0 and game 1 seats 1,
    // 2, 0, 1.
    for (int32_t i = 0; i < 4; ++i) skills[i].skill = static_cast<int16_t>((g + i) % 3);
    const SpadesSimResult r = mixed.PlayGame(skills);
    EXPECT_TRUE(r.finished) << "seed " << 300 + g;
    EXPECT_EQ(r.bids.illegal, 0) << "seed " << 300 + g;

    SpadesSimulation versus(static_cast<uint32_t>(700 + g));
    std::array<SpadesSimSeat, 4> seats{};
    // The side playing at random changes with every game, seats 0 and 2 in the even ones, so
    // neither side's place at the table favours the computer player.
    for (int32_t i = 0; i < 4; ++i) seats[i].random = (i % 2 == 0) == (g % 2 == 0);
    const SpadesSimResult v = versus.PlayGame(seats);
    EXPECT_TRUE(v.finished);
    // In even games side 0 plays at random, so a win for the computer player is winner 1; in odd
    // games it is winner 0.
    expertWins += v.winner == (g % 2 == 0 ? 1 : 0) ? 1 : 0;
  }
  // Whole-number division makes this 24 * 9 / 10 = 21, so up to three games may be lost. The seeds
  // are fixed, which keeps the count the same from run to run.
  EXPECT_GE(expertWins, kGames * 9 / 10);
}

}  // namespace
