// The look-ahead's deals (uniform, true to the counts and the shown
// voids), their grades and the choice of the deals played out, the weights,
// and the time budget.
#include <gtest/gtest.h>

#include <map>

#include "bridge/ai/BridgeCardChooser.h"
#include "bridge/ai/BridgeLookAhead.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;
using testing::FixedStream;
using testing::Position;
using testing::ScriptedKnowledge;

const auto& kDeal = testing::kVoidsDeal;

// Five tricks in: East showed out of clubs, West out of diamonds.
BridgePlayPosition MidPlay() {
  return Position(kDeal, 3, kNoTrump,
                  {"C4", "C2", "S8", "CA",    // South wins; East discards
                   "D7", "D6", "D2", "DK",    // East wins
                   "HA", "H9", "H6", "H2",    // East wins
                   "DQ", "DA", "C5", "D3"});  // South wins; West shows out of diamonds
}

CardPlayContext Decision(const BridgePlayPosition& play, BridgeAuctionKnowledge& k,
                         int32_t declarer = 2) {
  BridgeDealFacts deal;
  deal.declarer = declarer;
  CardPlayContext c;
  c.knowledge = &k;
  BuildCardPlayContext(c, play, deal);
  ReadShownSuits(c);
  return c;
}

TEST(BridgeLookAhead, DealsKeepCountsAndShownVoids) {
  const BridgePlayPosition play = MidPlay();
  ASSERT_EQ(play.SeatOnTurn(), 2);
  ScriptedKnowledge k;
  const CardPlayContext c = Decision(play, k);  // South, declarer: East and West unseen
  const auto seats = BridgeLookAhead::UnseenSeats(c);
  ASSERT_EQ(seats[0], 3);  // West
  ASSERT_EQ(seats[1], 1);  // East
  FixedStream random(7);
  for (int32_t i = 0; i < 10000; ++i) {
    const LookAheadSample s = BridgeLookAhead::DealUniform(c, random);
    for (int32_t h = 0; h < 2; ++h) {
      ASSERT_EQ(CountCards(s.hands[h]), CountCards(play.held[seats[h]])) << i;
      for (int32_t suit = 0; suit < 4; ++suit)
        if ((play.showedOut[seats[h]] >> suit) & 1) {
          ASSERT_EQ(s.hands[h][suit], 0) << i;
        }
    }
    for (int32_t suit = 0; suit < 4; ++suit) {
      ASSERT_EQ(s.hands[0][suit] & s.hands[1][suit], 0);
      ASSERT_EQ(s.hands[0][suit] | s.hands[1][suit], c.unseenCards[suit]);
    }
  }
}

// Six and six unseen cards with no void: every layout is equally likely,
// the real one no more than the others (1 in 924), and each card goes to
// either hand half of the time.
TEST(BridgeLookAhead, DealsAreUniform) {
  // Six cards each; East leads.
  const std::array<std::string, 4> hands = {"AKQ.JT9..", "JT9.876..", "876.543..", "543.AKQ.."};
  const BridgePlayPosition play = Position(hands, 1, kNoTrump);
  ScriptedKnowledge k;
  CardPlayContext c = Decision(play, k, 0);  // East, the left-hand opponent, on turn
  ASSERT_EQ(c.role, kLeftDefender);
  const auto seats = BridgeLookAhead::UnseenSeats(c);  // North and West
  // The cards the two unseen hands hold between them.
  for (int32_t s = 0; s < 4; ++s)
    c.unseenCards[s] = static_cast<uint16_t>(play.held[seats[0]][s] | play.held[seats[1]][s]);
  FixedStream random(11);
  constexpr int32_t kDeals = 10000;
  int32_t real = 0;
  std::map<uint8_t, int32_t> toA;
  for (int32_t i = 0; i < kDeals; ++i) {
    const LookAheadSample s = BridgeLookAhead::DealUniform(c, random);
    if (s.hands[0] == play.held[seats[0]]) ++real;
    for (int32_t suit = 0; suit < 4; ++suit)
      for (uint32_t m = s.hands[0][suit]; m != 0; m &= m - 1)
        ++toA[MakeCard(suit, std::countr_zero(m) + 1)];
  }
  EXPECT_LT(real, 35) << "expected about " << kDeals / 924;
  ASSERT_EQ(toA.size(), 12u);
  for (const auto& [card, n] : toA)
    EXPECT_NEAR(n / double(kDeals), 0.5, 0.03) << testing::CardName(card);
}

// The skill sets how many deals are made and played out; dealing stops
// early once enough deals have the best grade (later ones would never be
// played out).
TEST(BridgeLookAhead, SizeBySkill) {
  // Dummy plays to the opening lead: West's one call and lead grade a deal.
  const BridgePlayPosition play = Position(kDeal, 3, kNoTrump, {"C4"});
  for (const int32_t callRating : {2, 3}) {
    ScriptedKnowledge k;
    k.rateCall = [&](int32_t, const SuitMasks&) { return callRating; };
    const CardPlayContext c = Decision(play, k);
    for (const auto& [skill, samples, playOuts] :
         {std::tuple{1, 75, 4}, std::tuple{2, 150, 8}, std::tuple{3, 300, 15},
          std::tuple{9, 300, 15}}) {
      FixedStream random(3);
      BridgeLookAhead look(c, BridgeDealFacts{2, 3, 3, 1}, random, {}, LookAheadSizeFor(skill));
      look.DealSamples();
      EXPECT_EQ(look.SampleCount(), callRating == 3 ? playOuts : samples) << skill;
      EXPECT_EQ(look.ChosenCount(), playOuts) << skill;
    }
  }
}

// The deals played out are the best graded, by grade and then in dealing
// order; a rating outside the scale grades a deal below every real grade.
TEST(BridgeLookAhead, ChoosesTheBestGradedDeals) {
  // Dummy (North) plays to the opening lead: the deals are graded by
  // West's one call and lead only.
  const BridgePlayPosition play = Position(kDeal, 3, kNoTrump, {"C4"});
  ScriptedKnowledge k;
  int32_t calls = 0;
  // Grades 3, 2, 9 (outside the scale), 0, -7 (outside), 1 ... by deal.
  k.rateCall = [&](int32_t, const SuitMasks&) {
    static const int32_t kRatings[] = {3, 2, 9, 0, -7, 1};
    return kRatings[calls++ % 6];
  };
  const CardPlayContext c = Decision(play, k);
  ASSERT_EQ(c.role, kDummy);
  FixedStream random(5);
  BridgeLookAhead look(c, BridgeDealFacts{2, 3, 3, 1}, random, {}, {12, 10});
  look.DealSamples();
  ASSERT_EQ(look.SampleCount(), 12);
  ASSERT_EQ(look.ChosenCount(), 10);
  // A deal graded -1 by its call is not graded further.
  EXPECT_EQ(k.leadsRated, 8);
  const int32_t expected[] = {0, 6, 1, 7, 5, 11, 3, 9, 2, 4};
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(look.Chosen(i), expected[i]) << i;
  EXPECT_EQ(look.Sample(2).grade, kLowestGrade);
  EXPECT_EQ(look.Sample(4).grade, kLowestGrade);
}

// Two tricks left; the seat on lead holds the last two spades, the ace and
// king, and takes both tricks on every deal. A play-out is worth 0.1 a
// trick of the side plus 0.5 when its goal is reached: declarer making
// exactly the contract reaches it, the defenders reach theirs when
// declarer falls one trick short.
TEST(BridgeLookAhead, PlayOutValueByTricksAndGoal) {
  struct Case {
    int32_t leader;  // South (declarer) or West (a defender)
    int32_t level;
    double value;
  };
  const Case cases[] = {
      {2, 3, 0.5 + 0.9},  // declarer's side ends with nine tricks of nine
      {2, 4, 0.9},        // nine of ten
      {3, 1, 0.6},        // the defence six, declarer seven of seven
      {3, 2, 0.5 + 0.6},  // declarer seven of eight
  };
  for (const Case& k : cases) {
    std::array<SuitMasks, 4> hands{};
    hands[k.leader][3] = 0x1800;  // SA SK
    int32_t small = 0;
    for (int32_t seat = 0; seat < 4; ++seat)
      if (seat != k.leader) hands[seat][small++] = 0x0003;  // two small cards of another suit
    BridgePlayPosition play;
    play.Start(hands, 3, kNoTrump);
    for (int32_t s = 0; s < 4; ++s)
      play.played[s] = static_cast<uint16_t>(
          kFullSuit & ~(hands[0][s] | hands[1][s] | hands[2][s] | hands[3][s]));
    // Eleven tricks done: North-South won seven (declarer's side) or,
    // with West on lead, seven and West the last.
    const std::array<uint8_t, 11> southLast = {0, 2, 1, 3, 0, 2, 1, 3, 0, 2, 2};
    const std::array<uint8_t, 11> westLast = {0, 2, 1, 0, 0, 2, 1, 3, 0, 2, 3};
    const auto& winners = k.leader == 2 ? southLast : westLast;
    for (int32_t t = 0; t < 11; ++t) play.leaders[t + 1] = winners[t];
    play.trick = 12;
    ASSERT_EQ(play.SeatOnTurn(), k.leader);
    ScriptedKnowledge knowledge;
    CardPlayContext c = Decision(play, knowledge);
    c.contractTricks = k.level + 6;
    RateLegalCards(c);
    MakeEntries(c);
    c.scores.fill(0);
    FixedStream random(1);
    BridgeLookAhead look(c, BridgeDealFacts{2, k.level, 0, 0}, random, {}, LookAheadSizeFor(1));
    look.DealSamples();
    look.PlayOutSamples(c);
    ASSERT_EQ(look.PlayedOutCount(), 4);
    for (int32_t e = 0; e < c.entryCount; ++e)
      EXPECT_NEAR(c.scores[e], k.value, 1e-12) << k.leader << " " << k.level;
  }
}

TEST(BridgeLookAhead, SampleWeights) {
  EXPECT_DOUBLE_EQ(SampleWeight(3, 3), 1.0);
  EXPECT_DOUBLE_EQ(SampleWeight(2, 3), 0.75);
  EXPECT_DOUBLE_EQ(SampleWeight(2, 2), 0.9);
  EXPECT_DOUBLE_EQ(SampleWeight(1, 1), 0.75);
  EXPECT_DOUBLE_EQ(SampleWeight(0, 0), 0.6);
  EXPECT_DOUBLE_EQ(SampleWeight(0, 3), 0.1);
  // A grade outside the scale weighs as the lowest grade, never more.
  EXPECT_DOUBLE_EQ(SampleWeight(kLowestGrade, 3), 0.1);
  EXPECT_DOUBLE_EQ(SampleWeight(17, 2), SampleWeight(0, 2));
  EXPECT_DOUBLE_EQ(SampleWeight(kLowestGrade, kLowestGrade), 0.6);
}

// With a clock that moves 1 ms a reading and a budget of 20 ms, dealing
// stops at half the budget and the play-outs at all of it; the same clock
// gives the same decision every time.
TEST(BridgeLookAhead, TimeBudgetStopsSamplingAndPlayOuts) {
  const BridgePlayPosition play = MidPlay();
  ScriptedKnowledge k;
  uint8_t first = kNoCard;
  for (int32_t run = 0; run < 2; ++run) {
    testing::SteppingClock clock(1000);
    const CardPlayContext c = Decision(play, k);
    FixedStream random(9);
    BridgeLookAhead look(c, BridgeDealFacts{2, 3, 0, 0}, random, {&clock, 20000},
                         LookAheadSizeFor(3));
    look.DealSamples();
    EXPECT_EQ(look.SampleCount(), 10);
    CardPlayContext d = c;
    RateLegalCards(d);
    MakeEntries(d);
    look.PlayOutSamples(d);
    EXPECT_EQ(look.PlayedOutCount(), 10);

    testing::SteppingClock decisionClock(1000);
    BridgeCardChoiceSetup setup;
    setup.budget = {&decisionClock, 20000};
    FixedStream again(9);
    const uint8_t card = ChooseCardInPlay(play, BridgeDealFacts{2, 3, 0, 0}, k, again, setup);
    EXPECT_TRUE(Holds(play.held[2], card));
    if (run == 0) first = card;
    EXPECT_EQ(card, first);
  }
}

}  // namespace
}  // namespace bridgeplay
