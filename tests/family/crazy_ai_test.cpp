// The Crazy Eights computer player: its order of preference at each skill,
// the expert's attacks, the suit an eight names, and that it only ever
// answers with a card the rules let a person play.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyAI.h"
#include "tests/family/CrazyFixtures.h"

namespace {

using namespace crazytest;

Code Choose(const Table& t, int16_t skill, uint32_t seed = 1) {
  Random random;
  random.Seed(seed);
  CrazyComputer computer;
  return computer.ChooseCard(t, skill, random).card;
}

TEST(CrazyComputerChoice, BeginnerAndIntermediateFollowRankThenSuitThenEight) {
  struct Case {
    Code top;
    Hand hand;
    Code expected;
  } cases[] = {
      {C(5, kHearts), HandOf({C(9, kHearts), C(5, kClubs), C(8, kSpades)}), C(5, kClubs)},
      {C(5, kHearts), HandOf({C(9, kClubs), C(8, kSpades), C(kJack, kHearts)}), C(kJack, kHearts)},
      {C(5, kHearts), HandOf({C(9, kClubs), C(8, kSpades)}), C(8, kSpades)},
      {C(5, kHearts), HandOf({C(9, kClubs), C(3, kSpades)}), kNoCard},
  };
  for (const Case& c : cases) {
    Table t = TableWith(c.top);
    HandAt(t, kSouth) = c.hand;
    EXPECT_EQ(Choose(t, 0), c.expected);
    EXPECT_EQ(Choose(t, 1), c.expected);
  }
}

TEST(CrazyComputerChoice, ExpertFollowsWhatItHoldsMoreOf) {
  Table t = TableWith(C(5, kHearts));
  // Hearts keep a heart to follow; the king takes the most points out.
  HandAt(t, kSouth) = HandOf({C(5, kClubs), C(9, kHearts), C(kKing, kHearts)});
  EXPECT_EQ(Choose(t, 2), C(kKing, kHearts));
  // The five of clubs turns the play to the suit it holds more of.
  HandAt(t, kSouth) = HandOf({C(5, kClubs), C(5, kSpades), C(3, kClubs), C(9, kHearts)});
  EXPECT_EQ(Choose(t, 2), C(5, kClubs));
  // An eight waits while anything else is legal, and goes out when last.
  HandAt(t, kSouth) = HandOf({C(8, kClubs), C(2, kHearts)});
  EXPECT_EQ(Choose(t, 2), C(2, kHearts));
  HandAt(t, kSouth) = HandOf({C(8, kClubs)});
  EXPECT_EQ(Choose(t, 2), C(8, kClubs));
}

TEST(CrazyComputerChoice, ExpertAttacksANearlyEmptyHandOnlyUnderVeryCrazyRules) {
  for (int32_t variant : {kNormal, kVeryCrazy}) {
    Table t = TableWith(C(5, kSpades), 4, variant);
    HandAt(t, kSouth) = HandOf({C(kQueen, kSpades), C(5, kHearts), C(3, kHearts)});
    HandAt(t, kWest) = HandOf({C(3, kClubs), C(4, kClubs)});
    EXPECT_EQ(Choose(t, 2), variant == kNormal ? C(5, kHearts) : C(kQueen, kSpades)) << variant;
  }
  Table jack = TableWith(C(kJack, kDiamonds), 4, kVeryCrazy);
  HandAt(jack, kSouth) = HandOf({C(3, kDiamonds), C(4, kDiamonds), C(kJack, kClubs)});
  HandAt(jack, kWest) = HandOf({C(3, kClubs)});
  EXPECT_EQ(Choose(jack, 2), C(kJack, kClubs));
}

TEST(CrazyComputerChoice, EveryAnswerIsLegalWhileATwoIsPending) {
  // A two on the talon, the hand holds one two and more hearts: the rank
  // count loses to the suit count, yet only the two may be played.
  Table t = TableWith(C(2, kHearts), 4, kVeryCrazy);
  t.twosInRow = 1;
  HandAt(t, kSouth) = HandOf({C(2, kClubs), C(7, kHearts), C(9, kHearts), C(4, kHearts), C(8, kSpades)});
  for (int16_t skill : {0, 1, 2})
    for (uint32_t seed = 1; seed < 20; ++seed) EXPECT_EQ(Choose(t, skill, seed), C(2, kClubs)) << skill;
  for (uint32_t seed = 1; seed < 20; ++seed) {
    Random random;
    random.Seed(seed);
    EXPECT_EQ(CrazyComputer::ChooseRandomLegal(t, random).card, C(2, kClubs));
  }
}

TEST(CrazyComputerSuit, TheLongestSuitMostlyAndSpadesForALastEight) {
  // The eight of clubs is not counted: hearts (2) outnumber clubs (1 + 1).
  const Hand hand = HandOf({C(8, kClubs), C(3, kClubs), C(4, kHearts), C(5, kHearts)});
  int32_t hearts = 0, other = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Random random;
    random.Seed(seed);
    const int16_t s = CrazyComputer::ChooseSuit(kClubs, hand, random);
    (s == kHearts ? hearts : other) += 1;
    EXPECT_TRUE(s == kHearts || s == kClubs) << "only held suits are named";
  }
  EXPECT_GT(hearts, 140);
  EXPECT_GT(other, 0);
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    Random random;
    random.Seed(seed);
    EXPECT_EQ(CrazyComputer::ChooseSuit(kHearts, HandOf({C(8, kHearts)}), random), kSpades);
  }
  // Equal counts: the first of spades, clubs, diamonds, hearts.
  Random random;
  random.Seed(3);
  int32_t firstOfEqual = 0;
  for (int32_t i = 0; i < 50; ++i)
    if (CrazyComputer::ChooseSuit(kSpades, HandOf({C(3, kDiamonds), C(4, kClubs)}), random) == kClubs) ++firstOfEqual;
  EXPECT_GT(firstOfEqual, 25);
}

}  // namespace
