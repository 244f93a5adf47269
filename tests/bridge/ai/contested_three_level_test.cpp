// Partner's call after our contested three-level bid: the minor and major
// preempt families probed row by row for each member's own rows, the 3NT
// over their weak bid and the major raises at their thresholds, the Part's
// edge hands, and one call from every rule on random hands.
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleFileChecks.h"

namespace {

using bidtest::Probe;
using bidtest::ProbeRule;
using bidtest::RuleCase;

constexpr const char* kTitle = "Partner's call after our contested three-level bid";

// Rows shared by both minors; row 1 bids five of the minor.
std::vector<Probe> MinorProbes(const char* game) {
  return {
      // 24 with a void and three or more of either minor.
      {"1", "SAKQJ2.H.DAK32.CAK32", game},
      {"2", "SK32.HK32.DK32.CAKQ2", "3NT"},  // 18, every suit stopped
      {"3", "SA2.H32.DAKQ432.CK32", "3D"},
      {"4", "SA32.H32.DAKQ32.CK32", "3D"},
      {"5", "S32.HAKQ432.DA2.CK32", "3H"},
      {"6", "SA32.HAKQ32.D32.CK32", "3H"},
      {"7", "SAKQ432.H32.DA2.CK32", "3S"},
      {"8", "SAKQ32.HA32.D32.CK32", "3S"},
      {"9", "SQ32.HK32.DK32.CAKJ2", "P"},
  };
}

TEST(ContestedThreeLevel, MinorPreemptMembersKeepTheirRows) {
  for (const char* name :
       {"RuleAfterThreeClubsDoubled", "RuleAfterThreeClubsOvercalledThreeDiamonds",
        "RuleAfterThreeClubsOvercalledThreeHearts", "RuleAfterThreeClubsOvercalledThreeSpades",
        "RuleAfterThreeClubsOvercalledAtFour"})
    ProbeRule(name, MinorProbes("5C"));
  for (const char* name :
       {"RuleAfterThreeDiamondsDoubled", "RuleAfterThreeDiamondsOvercalledThreeHearts",
        "RuleAfterThreeDiamondsOvercalledThreeSpades", "RuleAfterThreeDiamondsOvercalledAtFour"})
    ProbeRule(name, MinorProbes("5D"));
  // The member tables: which rows each keeps.
  EXPECT_EQ(bid::FindRule("RuleAfterThreeDiamondsDoubled")->RowCount(), 7);
  EXPECT_EQ(bid::FindRule("RuleAfterThreeClubsOvercalledThreeHearts")->RowCount(), 5);
  EXPECT_EQ(bid::FindRule("RuleAfterThreeClubsOvercalledAtFour")->RowCount(), 2);
}

std::vector<Probe> MajorProbes(const char* game, const char* threeNT) {
  return {
      {"1", "SA2.HA2.DAKQ765432.C", game},  // 17, two of each major and a void
      {"2", "SAK2.HAK2.DQ5432.C32", game},
      {"3", threeNT, "3NT"},
      {"4", "SAKQ432.H2.DA432.CK2", "3S"},
      {"5", "SAKQ32.H2.DA5432.CK2", "3S"},
      {"6", "SQ32.HQ32.DK432.CK32", "P"},
  };
}

TEST(ContestedThreeLevel, MajorPreemptMembersKeepTheirRows) {
  // 19 with two of our major and the other three suits stopped.
  for (const char* name : {"RuleAfterThreeHeartsDoubled", "RuleAfterThreeHeartsOvercalledThreeSpades"})
    ProbeRule(name, MajorProbes("4H", "SK32.HA2.DAK32.CKQ32"));
  ProbeRule("RuleAfterThreeSpadesDoubled", MajorProbes("4S", "SA2.HK32.DAK32.CKQ32"));
}

TEST(ContestedThreeLevel, ThreeNTOverTheirWeakBidNeedsTheirSuitStopped) {
  for (const char* name : {"RuleBalancedThreeNTWithClubStopper", "RuleBalancedThreeNTWithDiamondStopper",
                           "RuleBalancedThreeNTWithHeartStopper", "RuleBalancedThreeNTWithSpadeStopper"})
    ProbeRule(name, {{"1", "SK32.HK32.DKJ2.CAJ32", "3NT"}, {"2", "SK32.HK32.DKJ2.CAT32", "P"}});
}

const RuleCase kCases[] = {
    // 18 and four clubs with a void: five clubs, though two side suits are
    // stopped (a void leaves the third suit without its stopper, so the
    // 3NT row can never hold beside row 1); 17 with the void passes.
    {"RuleAfterThreeClubsDoubled", "SAKQ32.H.DAK32.CQ432", "5C", "1"},
    {"RuleAfterThreeClubsDoubled", "SAKJ32.H.DAK32.CQ432", "P", "9"},
    {"RuleAfterThreeClubsDoubled", "SK32.HK32.DK32.CAKJ2", "P", "9"},   // 17, stopped
    {"RuleAfterThreeClubsDoubled", "SQ32.HK32.DK32.CAKQJ", "P", "9"},   // 18, spades 2
    // Six diamonds and six hearts: the diamond rows come first.
    {"RuleAfterThreeClubsDoubled", "S.HAKJ432.DAKJ432.C2", "3D", "3"},
    {"RuleAfterThreeClubsDoubled", "SQ2.H32.DAKQ432.CK32", "P", "9"},   // 14
    {"RuleAfterThreeClubsDoubled", "SA32.HJ2.DAKJ32.CK32", "P", "9"},   // diamonds 8
    // Five hearts of 8 points: no 3H.
    {"RuleAfterThreeClubsDoubled", "SA32.HAKJ32.D432.CK2", "P", "9"},
    // Over their 3D the diamond rows are gone: six diamonds pass.
    {"RuleAfterThreeClubsOvercalledThreeDiamonds", "SA2.H32.DAKQ432.CK32", "P", "9"},
    // Two hearts and 16, no void: no game; 18 with the side suits stopped: 3NT.
    {"RuleAfterThreeHeartsDoubled", "SAK32.HA2.DK432.CQ32", "P", "6"},
    {"RuleAfterThreeHeartsDoubled", "SAK32.HA2.DKQ32.CK32", "3NT", "3"},
    {"RuleAfterThreeHeartsDoubled", "SAK2.HK32.DQJ32.CQ32", "P", "6"},  // 15 with three hearts
    // The raises of partner's major: 10 directly, 11 after our pass.
    {"RuleFourHeartsWith10AndThreeElsePass", "SK32.HK32.DQ432.CQ32", "4H", "1"},
    {"RuleFourHeartsWith10AndThreeElsePass", "SK32.HK32.DQ432.CJ32", "P", "2"},
    {"RuleFourHeartsWith10AndThreeElsePass", "SK432.HK2.DQ432.CQ32", "P", "2"},
    {"RuleFourHeartsWith11AndThreeElsePass", "SK32.HK32.DQ432.CK32", "4H", "1"},
    {"RuleFourHeartsWith11AndThreeElsePass", "SK32.HK32.DQ432.CQ32", "P", "2"},
    {"RuleFourSpadesWith10AndThreeElsePass", "SK32.HK32.DQ432.CQ32", "4S", "1"},
    {"RuleFourSpadesWith10AndThreeElsePass", "SK2.HK432.DQ432.CQ32", "P", "2"},
    {"RuleFourSpadesWith11AndThreeElsePass", "SK32.HK32.DQ432.CK32", "4S", "1"},
    {"RuleFourSpadesWith11AndThreeElsePass", "SK32.HK32.DQ432.CQ32", "P", "2"},
    // 15 balanced over their 3C: king and another, queen-jack doubleton
    // (both 3 points) bid 3NT; queen and another passes.
    {"RuleBalancedThreeNTWithClubStopper", "SK32.HAJ2.DKJ32.CK32", "3NT", "1"},
    {"RuleBalancedThreeNTWithClubStopper", "SK32.HAJ32.DKQ32.CQJ", "3NT", "1"},
    {"RuleBalancedThreeNTWithClubStopper", "SK32.HAJ32.DKQ32.CQ2", "P", "2"},
    {"RuleBalancedThreeNTWithClubStopper", "SK2.HAJ2.DKQ.CKJ5432", "P", "2"},  // unbalanced
};

TEST(ContestedThreeLevel, ThresholdsAndTheEdgeHands) {
  auto reached = bidtest::CheckRuleCases(kCases);
  bidtest::ExpectEveryRowReached({"RuleFourHeartsWith10AndThreeElsePass", "RuleFourHeartsWith11AndThreeElsePass",
                                  "RuleFourSpadesWith10AndThreeElsePass", "RuleFourSpadesWith11AndThreeElsePass"},
                                 reached);
}

TEST(ContestedThreeLevel, EveryRuleRatesOneCall) {
  bidtest::ExpectEveryRuleRatesOneCall(kTitle, 20, 150, 144);
}

TEST(ContestedThreeLevel, TemplateBuiltRulesPrintAsTheTablesWriteThem) {
  EXPECT_EQ(bid::FindRule("RuleAfterThreeClubsOvercalledThreeSpades")->Print(),
            "RuleAfterThreeClubsOvercalledThreeSpades\n"
            "  1 | hcp >= 18 and len(C) >= 3 and shortest = 0 | -> 5C\n"
            "  2 | hcp >= 18 and pts(D) >= 3 and pts(H) >= 3 and pts(S) >= 3 | -> 3NT\n"
            "  9 | otherwise | -> Pass\n");
  // The member that keeps every row prints the list the table writes out.
  EXPECT_EQ(bid::FindRule("RuleAfterThreeClubsDoubled")->Print(),
            "RuleAfterThreeClubsDoubled\n"
            "  1 | hcp >= 18 and len(C) >= 3 and shortest = 0 | -> 5C\n"
            "  2 | hcp >= 18 and pts(D) >= 3 and pts(H) >= 3 and pts(S) >= 3 | -> 3NT\n"
            "  3 | hcp >= 15 and len(D) >= 6 | -> 3D\n"
            "  4 | hcp >= 15 and len(D) >= 5 and pts(D) >= 9 | -> 3D\n"
            "  5 | hcp >= 15 and len(H) >= 6 | -> 3H\n"
            "  6 | hcp >= 15 and len(H) >= 5 and pts(H) >= 9 | -> 3H\n"
            "  7 | hcp >= 15 and len(S) >= 6 | -> 3S\n"
            "  8 | hcp >= 15 and len(S) >= 5 and pts(S) >= 9 | -> 3S\n"
            "  9 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleAfterThreeSpadesDoubled")->Print(),
            "RuleAfterThreeSpadesDoubled\n"
            "  1 | hcp >= 16 and len(S) >= 2 and shortest = 0 | -> 4S\n"
            "  2 | hcp >= 16 and len(S) >= 3 | -> 4S\n"
            "  3 | hcp >= 18 and pts(C) >= 3 and pts(D) >= 3 and pts(H) >= 3 | -> 3NT\n"
            "  6 | otherwise | -> Pass\n");
}

}  // namespace
