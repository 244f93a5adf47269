// The Euchre computer player: the trump-holding table and the bidding
// thresholds (lone hands by partner and score, the stuck dealer's forced
// suit, the promoted holding when a jack is turned down), the dealer's
// discard, and card play on small tables (trump leads, safe winners,
// voids from counting, the partner's suits); then a seeded sample of the
// harness: no illegal move, every game ends, experts beat random players.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "games/tricks/euchre/EuchreAI.h"
#include "games/tricks/euchre/EuchreSimulation.h"
#include "tests/tricks/EuchreFixtures.h"

namespace {

using namespace euchre;
using euchretest::C;
using euchretest::Cards;
using euchretest::DealtTable;
using euchretest::EmptyTable;
using euchretest::FixTrump;

TEST(EuchreAIBid, TheTrumpHoldingTable) {
  struct Row {
    int32_t mask, value;
  } rows[] = {{112, 38}, {120, 46}, {124, 50}, {96, 20}, {31, 50}, {28, 14}, {0, 0}, {127, 0}};
  for (const Row& row : rows) EXPECT_EQ(EuchreAI::TrumpHoldingTableValue(row.mask), row.value);
}

// Player 0 (left of the dealer 3) holds right, left and ace of the turned
// suit with a singleton queen: 38 + 2 = 40 before the turned card's value.
EuchreTable StrongFirstBidder() {
  EuchreTable t = DealtTable({"JH JD AH QC 9S", "9C 10C KC AC 10D", "QD KD AD 9D 10S",
                              "QS KS AS JS JC"},
                             3, "9H");
  t.winningScore = 10;
  t.current = 0;
  return t;
}

TEST(EuchreAIBid, AnExpertGoesAloneByItsPartnerAndTheScore) {
  struct Row {
    const char* what;
    bool partnerPerson;
    int16_t ourPoints, theirPoints;
    int32_t winningScore;
    int32_t alone;
  } rows[] = {
      {"computer partner: 39 is enough", false, 0, 0, 10, 1},
      {"a person partner needs 41", true, 0, 0, 10, 0},
      {"four behind: 38 is enough", true, 0, 4, 10, 1},
      {"two points from the game: never alone", false, 3, 0, 5, 0},
  };
  for (const Row& row : rows) {
    EuchreTable t = StrongFirstBidder();
    t.winningScore = static_cast<int16_t>(row.winningScore);
    if (row.partnerPerson) t.Seat(2).kind = 0;
    for (int32_t p : {0, 2}) t.Seat(p).points = row.ourPoints;
    for (int32_t p : {1, 3}) t.Seat(p).points = row.theirPoints;
    EuchreAI ai;
    Random random;
    int32_t alone = -1;
    EXPECT_EQ(ai.Bid(t, random, alone), kOrderUp) << row.what;
    EXPECT_EQ(alone, row.alone) << row.what;
  }
}

TEST(EuchreAIBid, AHoldingWorthNothingGivesNoTotal) {
  // The dealer's partner holding ace and king of the turned suit (mask 24,
  // worth 0): the turned card's value for the partner is not added.
  EuchreTable t = DealtTable({"9S 10S KD 9D QC", "AH KH 9C 10C KS", "QH 10D JC JS QS",
                              "AS AC AD 10H JH"},
                             3, "9H");
  t.current = 1;
  const struct {
    int16_t skill;
    int32_t bid;
  } rows[] = {{0, kPass}, {1, kPass}, {2, kPass}};
  for (const auto& row : rows) {
    t.Seat(1).skill = row.skill;
    EuchreAI ai;
    Random random;
    int32_t alone = 0;
    EXPECT_EQ(ai.Bid(t, random, alone), row.bid);
    EXPECT_EQ(t.Seat(1).bidEvaluation, 0);
  }
}

TEST(EuchreAIBid, TheStuckDealerNamesASuit) {
  struct Row {
    const char* hand;
    const char* turned;
    int32_t suit;
  } rows[] = {
      {"9S 10C 9D 10D QD", "KH", kDiamonds},  // the longest suit
      {"9H 10H QH KH AH", "JH", kSpades},     // nothing but the turned suit
  };
  for (const Row& row : rows) {
    EuchreTable t = DealtTable({"", "", "", row.hand}, 3, row.turned, 0);
    t.stickDealer = 1;
    t.round = 2;
    EuchreAI ai;
    Random random;
    int32_t alone = 0;
    EXPECT_EQ(ai.Bid(t, random, alone), row.suit) << row.hand;
    t.stickDealer = 0;
    EXPECT_EQ(ai.Bid(t, random, alone), kPass) << row.hand;
  }
}

TEST(EuchreAIBid, AJackTurnedDownPromotesItsColourForAnIntermediate) {
  EuchreTable t = DealtTable({"9H 10H QH KH AC", "9C 10C QC KC AS", "9S 10S QS KS AD",
                              "9D 10D QD KD JS"},
                             3, "JD");
  t.round = 2;
  t.current = 0;
  EuchreAI ai;
  Random random;
  int32_t alone = 0;
  t.Seat(0).skill = 1;
  EXPECT_EQ(ai.Bid(t, random, alone), kHearts);
  EXPECT_EQ(t.Seat(0).bidEvaluation, 30 + 7);
  t.Seat(0).skill = 0;
  EXPECT_EQ(ai.Bid(t, random, alone), kPass);
}

TEST(EuchreAIDiscard, TheDealersDiscard) {
  struct Row {
    const char* six;
    int16_t skill;
    const char* discard;
  } rows[] = {
      {"9H 10H QH KH AH JH", 2, "9H"},  // six trumps: the lowest
      {"JD 10H QH KH AH JH", 2, "10H"},
      {"JH AH QC KS AS 10S", 1, "QC"},  // two trumps: the singleton queen
      {"JH AH QC KS AS 10S", 2, "QC"},
      {"JH AH QH KH 9C KS", 1, "9C"},   // four trumps: the lowest plain card
  };
  for (const Row& row : rows) {
    EuchreTable t = EmptyTable(row.skill);
    FixTrump(t, kHearts, 0);
    t.dealer = t.current = 3;
    for (Card c : Cards(row.six)) AddToHand(t.Seat(3), c, Trump(), false, t.rankOrder);
    EuchreAI ai;
    Random random;
    EXPECT_EQ(ai.ChooseDiscard(t, random), C(row.discard)) << row.six;
  }
}

// --- Card play ---------------------------------------------------------------------

EuchreTable PlayTable(const std::array<std::string, 4>& hands, int32_t trump, int32_t maker,
                      int32_t current) {
  EuchreTable t = EmptyTable();
  for (int32_t p = 0; p < 4; ++p)
    for (Card c : Cards(hands[static_cast<size_t>(p)]))
      AddToHand(t.Seat(p), c, Trump{static_cast<int16_t>(trump)}, true, t.rankOrder);
  FixTrump(t, trump, maker, 2);
  t.dealer = 3;
  t.turnedCard = C(trump == kHearts ? "9S" : "9H");
  t.current = static_cast<int16_t>(current);
  StartPlay(t);
  return t;
}

TEST(EuchreAIPlay, AMakerWithTheTwoTopTrumpsLeadsTrumpTwice) {
  EuchreTable t = PlayTable({"JS JC KS KH QD", "9S 10S 9H 10H 9D", "QS AS QH KD AD",
                             "AH 10D 9C 10C QC"},
                            kSpades, 0, 0);
  EuchreAI ai;
  Random random;
  EXPECT_EQ(ai.ChooseCard(t, random), C("JS"));
  EXPECT_EQ(ai.LeadMemory(), 1);
  // The right bower gone and the ace out, the maker leads again: the
  // memory of his first lead makes it trump.
  ASSERT_TRUE(PlayCard(t, C("JS")));
  t.trick.cards.Clear();
  t.trick.ledSuit = -1;
  t.pile.Append(C("JS"));
  t.current = 0;
  EXPECT_EQ(ai.ChooseCard(t, random), C("JC"));
  EXPECT_EQ(ai.LeadMemory(), 0);
}

TEST(EuchreAIPlay, ADefenderWhoCannotBeatTheWinnerPlaysLow) {
  EuchreTable t = PlayTable({"KD 10D 9C 10C QC", "AD 9S 10S 9H 10H", "QS KS QH KH QD",
                             "JS JC AS 9D AH"},
                            kSpades, 1, 1);
  ASSERT_TRUE(PlayCard(t, C("AD")));
  t.current = 2;
  ASSERT_TRUE(PlayCard(t, C("QD")));
  t.current = 3;
  ASSERT_TRUE(PlayCard(t, C("9D")));
  t.current = 0;
  EuchreAI ai;
  Random random;
  EXPECT_EQ(ai.ChooseCard(t, random), C("10D"));
}

// A defender's partner wins a trump lead with the ace; the defender holds
// the left bower. With the right bower gone the ace is safe: play low.
TEST(EuchreAIPlay, APartnersSafeWinnerIsNotOvertaken) {
  for (bool rightGone : {true, false}) {
    EuchreTable t = PlayTable({"JC 9S KD QD 9C", "10S KH QH 10H 9H", "AS AD 10D AC KC",
                               "QS KS 10C QC 9D"},
                              kSpades, 1, 2);
    if (rightGone) t.pile.Append(C("JS"));
    ASSERT_TRUE(PlayCard(t, C("AS")));
    t.current = 3;
    ASSERT_TRUE(PlayCard(t, C("QS")));
    t.current = 0;
    EuchreAI ai;
    Random random;
    EXPECT_EQ(ai.ChooseCard(t, random), rightGone ? C("9S") : C("JC")) << rightGone;
  }
}

TEST(EuchreAIPlay, AllSevenTrumpsAccountedForMarkBothOpponentsVoid) {
  EuchreTable t = PlayTable({"JS JC AS KH QD", "9H 10H 9D 10D QH", "KD AD KC AC QC",
                             "AH 9C 10C JH JD"},
                            kSpades, 0, 0);
  for (const char* c : {"KS", "QS", "10S", "9S"}) t.pile.Append(C(c));
  EuchreAI ai;
  Random random;
  ai.ChooseCard(t, random);
  EXPECT_EQ(t.Seat(1).GetSuitFlag(kSpades), 1);
  EXPECT_EQ(t.Seat(3).GetSuitFlag(kSpades), 1);
  EXPECT_EQ(t.Seat(2).GetSuitFlag(kSpades), 0);
}

TEST(EuchreAIPlay, TheMakerLeadsTheSuitHisPartnerLedThatHeStillHolds) {
  EuchreTable t = PlayTable({"9S KH QH QD 10D", "10S 9H 10H 9D JD", "QS KS AH KD AD",
                             "JS JC AS AC KC"},
                            kSpades, 0, 0);
  t.trick.suitLeader[kClubs] = 2;
  t.trick.suitLeader[kDiamonds] = 2;
  EuchreAI ai;
  Random random;
  EXPECT_EQ(ai.ChooseCard(t, random), C("QD"));
}

// --- The harness, a seeded sample ----------------------------------------------------

TEST(EuchreAIHarness, SeededGamesEndWithoutAnIllegalMove) {
  for (int16_t skill = 0; skill <= 2; ++skill) {
    for (uint32_t g = 0; g < 20; ++g) {
      EuchreSimulation sim(100 + g);
      std::array<EuchreSimSeat, 4> seats{};
      for (EuchreSimSeat& s : seats) s.skill = skill;
      const EuchreSimResult r = sim.PlayGame(seats, 10, g % 2 == 1);
      EXPECT_TRUE(r.finished);
      EXPECT_EQ(r.illegalBids, 0);
      EXPECT_EQ(r.badDiscards, 0);
      EXPECT_EQ(r.illegalCards, 0);
    }
  }
}

TEST(EuchreAIHarness, ExpertsBeatPlayersWhoPassAndPlayAtRandom) {
  int32_t wins = 0;
  constexpr int32_t kGames = 40;
  for (int32_t g = 0; g < kGames; ++g) {
    EuchreSimulation sim(static_cast<uint32_t>(7000 + g));
    const bool expertsNorthSouth = g % 2 == 0;
    std::array<EuchreSimSeat, 4> seats{};
    for (int32_t i = 0; i < 4; ++i) seats[static_cast<size_t>(i)].random = (i % 2 == 0) != expertsNorthSouth;
    const EuchreSimResult r = sim.PlayGame(seats, 10);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.illegalCards + r.illegalBids + r.badDiscards, 0);
    wins += r.winningSide == (expertsNorthSouth ? 0 : 1) ? 1 : 0;
  }
  EXPECT_GE(wins * 10, kGames * 9);
}

}  // namespace
