// Advancing partner's 1D overcall of their 1C, run directly on measured
// hands: the diamond jump by part score and vulnerability (a vulnerable
// hand of 3 keeps 5D as a lesser call), the 2NT and 1NT rows, and the
// raises that set decided and those that do not. (Every row at its
// thresholds is in the corpus file advance_1d_over_1c.jsonl.)
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;
using bidtest::RatingOf;

constexpr int kVul = 1;

constexpr const char* kFiveWithVoid = "S5432.H.DKQ5432.C432";
constexpr const char* kThreeWithSingleton = "S5432.H2.DK65432.C32";
// 8 with three diamonds and no four-card major; the same with two.
constexpr const char* kThreeDiamonds8 = "S432.HK32.DQ32.CQJ32";
constexpr const char* kTwoDiamonds8 = "S432.HK32.DQ2.CQJ432";
// 12 with three diamonds and no four-card major.
constexpr const char* kThreeDiamonds12 = "SK32.HK32.DQ32.CKJ32";

const RuleCase kCases[] = {
    {"RuleAdvanceOneDiamondAfterOneClubPass", kFiveWithVoid, "5D", "4", 0, 0, 1},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kFiveWithVoid, "3D", "6", 0, 40, 1},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kFiveWithVoid, "2D", "7", 0, 60, 1},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kThreeWithSingleton, "P", "20", kVul},
    {"RuleAdvanceOneDiamondAfterOneClubPass", "SK32.HA32.DKQ32.CQ32", "2NT", "13"},
    {"RuleAdvanceOneDiamondAfterOneClubPass", "S432.HKJ32.DQ32.CQ32", "1H", "16"},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kThreeDiamonds8, "2D", "22", 0, 0, 1},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kTwoDiamonds8, "1NT", "21"},
    {"RuleAdvanceOneDiamondAfterOneClubPass", kThreeDiamonds12, "3D", "18", 0, 0, 1},
    // After 1C 2C there is no 1NT row: two diamonds pass.
    {"RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT", kTwoDiamonds8, "P", "12"},
    {"RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT", kThreeDiamonds8, "2D", "13", 0, 0, 1},
    // The raise over their 2D is not decided, over their 2S it is.
    {"RuleAdvanceOneDiamondAfterOneClubTwoDiamonds", kThreeDiamonds12, "3D", "8"},
    {"RuleAdvanceOneDiamondAfterOneClubTwoSpades", kThreeDiamonds12, "3D", "6", 0, 0, 1},
    // Over their 5C the weak hand bids 5D unless vulnerable with fewer than 4.
    {"RuleAdvanceOneDiamondAfterOneClubFiveClubs", "S5432.H.DQ65432.C432", "P", "3", kVul},
    {"RuleAdvanceOneDiamondAfterOneClubFiveClubs", "S5432.H.DQ65432.C432", "5D", "2"},
};

TEST(OneDiamondOvercallAdvance, TheEdgeCasesEndOnTheirRows) {
  bidtest::CheckRuleCases(kCases);
  EXPECT_EQ(bidtest::RulesOfFile("Advances of partner's 1D overcall of their 1C").size(), 10u);
}

// The vulnerable weak hand keeps 5D at 1 whichever row then chooses.
TEST(OneDiamondOvercallAdvance, TheVulnerableWeakHandKeepsFiveDiamondsAsALesserCall) {
  for (const char* rule : {"RuleAdvanceOneDiamondAfterOneClubPass", "RuleAdvanceOneDiamondAfterOneClubDouble",
                           "RuleAdvanceOneDiamondAfterOneClubOneHeart",
                           "RuleAdvanceOneDiamondAfterOneClubTwoHearts",
                           "RuleAdvanceOneDiamondAfterOneClubFiveClubs"}) {
    EXPECT_EQ(RatingOf(rule, kThreeWithSingleton, "5D", kVul), 1) << rule;
    EXPECT_EQ(RatingOf(rule, kThreeWithSingleton, "P", kVul), 3) << rule;
    // Not vulnerable the jump is chosen instead.
    EXPECT_EQ(RatingOf(rule, kThreeWithSingleton, "5D"), 3) << rule;
  }
}

}  // namespace
