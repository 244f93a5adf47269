// Advancing partner's 1H overcall of their 1C or 1D, run directly on
// measured hands: the heart jump by part score, the vulnerable 5-point
// hand that keeps 4H as a lesser call, the 2H and 1NT advances of 6-10,
// 3NT on the balanced 15-17, and the invitation with and without decided.
// (Every row at its thresholds is in the corpus file
// advance_1h_over_minor.jsonl.)
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;
using bidtest::RatingOf;

constexpr int kVul = 1;

constexpr const char* kWeakRaise8 = "S2.HKQ432.D5432.CK32";
constexpr const char* kWeakRaise5 = "S.HKQ432.D5432.C5432";
constexpr const char* kBalanced16 = "SAK32.HQ2.DKQ32.CQ32";
// 11 with three hearts.
constexpr const char* kInvite = "SK32.HQ32.DA432.CQ32";

const RuleCase kCases[] = {
    {"RuleAdvanceOneHeartAfterOneClubPass", kWeakRaise8, "4H", "5", 0, 0, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", kWeakRaise8, "3H", "6", 0, 10, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", kWeakRaise8, "3H", "6", 0, 39, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", kWeakRaise8, "2H", "4", 0, 40, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", kWeakRaise5, "P", "16", kVul},
    {"RuleAdvanceOneHeartAfterOneClubPass", "S432.HK32.DQ32.CQJ32", "2H", "7", 0, 0, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", "S432.HK2.DQ432.CQJ32", "1NT", "8"},
    {"RuleAdvanceOneHeartAfterOneClubPass", "SQ432.HK2.DQ32.CJ432", "1S", "14"},
    {"RuleAdvanceOneHeartAfterOneClubPass", kBalanced16, "3NT", "9"},
    {"RuleAdvanceOneHeartAfterOneClubPass", kBalanced16, "1NT", "10", 0, 60},
    {"RuleAdvanceOneHeartAfterOneClubPass", kInvite, "3H", "12", 0, 0, 1},
    {"RuleAdvanceOneHeartAfterOneClubPass", kInvite, "2H", "13", 0, 40, 1},
    {"RuleAdvanceOneHeartAfterOneDiamondPass", kInvite, "3H", "10", 0, 0, 1},
    {"RuleAdvanceOneHeartAfterOneDiamondPass", kInvite, "3H", "10", 0, 40, 1},
    {"RuleAdvanceOneHeartAfterOneClubTwoHearts", kInvite, "3H", "8"},
    {"RuleAdvanceOneHeartAfterOneDiamondJumpRaise", "SK32.HQ32.DA432.CK32", "3H", "5", 0, 0, 1},
    {"RuleAdvanceOneHeartAfterOneDiamondJumpRaise", kBalanced16, "3NT", "4"},
};

TEST(OneHeartOvercallAdvance, TheEdgeCasesEndOnTheirRows) {
  bidtest::CheckRuleCases(kCases);
  EXPECT_EQ(bidtest::RulesOfFile("Advances of partner's 1H overcall of their minor").size(), 18u);
}

// The vulnerable 5-point raise keeps 4H at 1 in every advance.
TEST(OneHeartOvercallAdvance, TheVulnerableWeakRaiseKeepsFourHeartsAsALesserCall) {
  for (const std::string& rule : bidtest::RulesOfFile("Advances of partner's 1H overcall of their minor")) {
    EXPECT_EQ(RatingOf(rule.c_str(), kWeakRaise5, "4H", kVul), 1) << rule;
    EXPECT_EQ(RatingOf(rule.c_str(), kWeakRaise5, "4H"), 3) << rule;
  }
}

}  // namespace
