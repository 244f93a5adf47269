// What the table tells the player: the count dialog's lines with their
// running totals, the Muggins settlement, and the remarks a play earns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageRules.h"
#include "games/cribgin/cribbage/CribbageTalk.h"

namespace cribbage {
namespace {

using Lines = std::vector<std::string>;

// CountLines gets only the points of each category, so it has to work out the single combinations
// from the sums. The lines follow a fixed order: fifteens, pairs, runs, flush, nobs. Each "for"
// figure is the running total, not the worth of that line.
TEST(CribbageTexts, CountLinesListEveryScoreWithItsRunningTotal) {
  struct Case {
    HandScore score;
    Lines lines;
  };
  // Row two: 16 points of fifteens give eight lines up to 16, 12 pair points become one four of a
  // kind for 28, and nobs makes 29. In row three, 12 run points beside 4 pair points are four runs
  // of three. 8 pair points are a three of a kind and a pair.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {"Nothing for Zero"}},
      {{16, 12, 0, 0, 1},
       {"Fifteen for 2", "Fifteen for 4", "Fifteen for 6", "Fifteen for 8", "Fifteen for 10",
        "Fifteen for 12", "Fifteen for 14", "Fifteen for 16", "Four of a kind for 28",
        "Nobs for 29"}},
      {{4, 4, 12, 0, 0},
       {"Fifteen for 2", "Fifteen for 4", "Pair for 6", "Pair for 8", "Run of Three for 11",
        "Run of Three for 14", "Run of Three for 17", "Run of Three for 20"}},
      {{0, 8, 0, 0, 0}, {"Three of a kind for 6", "Pair for 8"}},
      {{2, 0, 4, 5, 1}, {"Fifteen for 2", "Run of Four for 6", "Flush for 11", "Nobs for 12"}},
      {{0, 2, 6, 0, 0}, {"Pair for 2", "Run of Three for 5", "Run of Three for 8"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountLines(c.score), c.lines) << c.score.Total();
}

// The claimant gets the smaller of the entered and the actual count, the opponent the difference
// either way. Entering 14 for a hand of 12 pays 12 and gives 2 away; entering 10 pays 10 and also
// gives 2.
TEST(CribbageTexts, MugginsGivesTheMissedOrOverclaimedPointsToTheOpponent) {
  struct Case {
    int32_t entered, actual, claimant, opponent;
  };
  const Case cases[] = {
      {10, 12, 10, 2}, {14, 12, 12, 2}, {12, 12, 12, 0}, {0, 7, 0, 7}, {5, 0, 0, 5}};
  for (const Case& c : cases) {
    const MugginsResult r = SettleMuggins(c.entered, c.actual);
    EXPECT_EQ(r.claimant, c.claimant) << c.entered << " for " << c.actual;
    EXPECT_EQ(r.opponent, c.opponent) << c.entered << " for " << c.actual;
  }
}

TEST(CribbageTexts, RemarksOfPlaysAndGames) {
  // A play earns at most two remarks here, and -1 fills a free slot. A run's code is kTalkRun3
  // plus its length less three, so a run of four is kTalkRun3 + 1, and it comes before the
  // thirty-one.
  EXPECT_EQ(PegRemarks({2, 0, 2, 0, 0}), (std::array<int32_t, 2>{kTalkFifteen, kTalkPair}));
  EXPECT_EQ(PegRemarks({0, 2, 0, 4, 0}), (std::array<int32_t, 2>{kTalkRun3 + 1, kTalkThirtyOne}));
  EXPECT_EQ(PegRemarks({0, 0, 0, 0, 1}), (std::array<int32_t, 2>{kTalkLastCard, -1}));
  EXPECT_EQ(PegRemarks({}), (std::array<int32_t, 2>{-1, -1}));
  struct Case {
    int32_t code;
    bool personWon, seatZeroWon, ahead;
    int32_t game, generic;
  };
  // In each row one of the two numbers is -1: a code leads either to a game situation or to a
  // generic one. The winner matters for a skunk, 114 when the person won and 113 when not.
  const Case cases[] = {
      {kTalkHeels, false, false, false, 100, -1},   {kTalkRun3 + 4, false, false, false, 109, -1},
      {kTalkGo, false, false, false, 111, -1},      {kTalkSkunk, true, true, false, 114, -1},
      {kTalkSkunk, false, false, false, 113, -1},   {kTalkDoubleSkunk, true, true, false, 116, -1},
      {kTalkMuggins, false, false, false, 117, -1}, {kTalkCloseWin, true, true, false, -1, 210},
      {kTalkWideWin, false, false, false, -1, 10},  {kTalkNothing, false, false, false, -1, 226},
      {kTalkAhead, false, false, true, -1, 12},     {kTalkBehind, false, false, false, -1, 16},
  };
  for (const Case& c : cases) {
    const TalkSituations s = SituationsOf(c.code, c.personWon, c.seatZeroWon, c.ahead);
    EXPECT_EQ(s.game, c.game) << c.code;
    EXPECT_EQ(s.generic, c.generic) << c.code;
  }
}

}  // namespace
}  // namespace cribbage
