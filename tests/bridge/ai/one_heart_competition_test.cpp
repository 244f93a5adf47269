// The answers to partner's 1H opening over the right-hand opponent's call,
// run directly on measured hands: the preemptive raise by part score, the
// 2NT raise and the redouble over a double, the cue bid and 1NT over 1S,
// and 3NT over their jump. (Every row at its thresholds is in the corpus
// file after_1h_overcall.jsonl.)
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;

// 6 with five hearts and a singleton.
constexpr const char* kWeakRaise = "S2.HKJ432.D5432.CQ32";

const RuleCase kCases[] = {
    {"RuleOneHeartAnswerOverDouble", "SK32.HJ32.DA32.CQJ32", "2NT", "4"},
    {"RuleOneHeartAnswerOverDouble", "SK32.HJ2.DA432.CQJ32", "XX", "9"},
    {"RuleOneHeartAnswerOverDouble", "S32.H432.DQJ.CAJ5432", "2C", "6"},
    {"RuleOneHeartAnswerOverDouble", "S2.H32.DQJ2.CAJ65432", "3C", "2"},
    {"RuleOneHeartAnswerOverDouble", "S432.HK32.D5432.CQ32", "3H", "10", 0, 0, 1},
    {"RuleOneHeartAnswerOverOneSpade", kWeakRaise, "4H", "2"},
    {"RuleOneHeartAnswerOverOneSpade", kWeakRaise, "3H", "3", 0, 10},
    {"RuleOneHeartAnswerOverOneSpade", kWeakRaise, "3H", "3", 0, 39},
    {"RuleOneHeartAnswerOverOneSpade", kWeakRaise, "2H", "1", 0, 40},
    {"RuleOneHeartAnswerOverOneSpade", "SK32.H32.DAQ32.CAJ32", "2NT", "10"},
    {"RuleOneHeartAnswerOverOneSpade", "S432.HK2.DAQ32.CAJ32", "2S", "11"},
    {"RuleOneHeartAnswerOverOneSpade", "SK432.H2.DK5432.CQJ2", "1NT", "12"},
    {"RuleOneHeartAnswerOverOneSpade", "SK432.H32.DK543.CQJ2", "P", "13"},
    // Over 1NT the game needs four hearts.
    {"RuleOneHeartAnswerOverOneNT", "SK32.HQ32.DAK32.CJ32", "3H", "2"},
    {"RuleOneHeartAnswerOverTwoClubs", "S432.HK32.DQ432.CQ32", "2H", "11"},
    {"RuleOneHeartAnswerOverTwoClubs", "SKQ32.H32.DAQ32.CJ32", "X", "12"},
    {"RuleOneHeartAnswerOverThreeSpades", "SK32.H32.DAQ32.CAJ32", "3NT", "3"},
    // From 3C up 13 with three hearts bids the game.
    {"RuleOneHeartAnswerOverThreeClubs", "SK32.HQ32.DAK32.CJ32", "4H", "1"},
    {"RuleOneHeartAnswerOverThreeClubs", "SK32.HQ32.DAK32.CJ32", "3H", "2", 0, 10},
};

TEST(OneHeartInCompetition, TheEdgeCasesEndOnTheirRows) {
  bidtest::CheckRuleCases(kCases);
  EXPECT_EQ(bidtest::RulesOfFile("Answers to partner's 1H opening over their call").size(), 11u);
}

// Vulnerable, the preemptive raise needs 5 points; with 4 the hand falls
// through to the rows below (2H needs 6, so it passes).
TEST(OneHeartInCompetition, TheVulnerableRaiseNeedsFivePoints) {
  EXPECT_EQ(bidtest::RunRuleOn("RuleOneHeartAnswerOverTwoClubs", "S2.HKJ432.D5432.C432", 1).call, "P");
  EXPECT_EQ(bidtest::RunRuleOn("RuleOneHeartAnswerOverTwoClubs", "S2.HKQ432.D5432.C432", 1).call, "4H");
  EXPECT_EQ(bidtest::RunRuleOn("RuleOneHeartAnswerOverTwoClubs", "S2.HKQ432.D5432.C432", 1, 10).call, "3H");
}

}  // namespace
