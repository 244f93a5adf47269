// The rules after our 1H or 1S: rules made from one template print as the
// rules written out in full, and where the part-score fallback changes the
// call a rule chose, the rule's own rating and the final call both stand.
#include <gtest/gtest.h>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

TEST(MajorRules, TemplateRulesPrintAsWrittenOutInFull) {
  struct Case {
    const char* rule;
    const char* printed;
  };
  const Case cases[] = {
      {"After1S2NT",
       "After1S2NT\n"
       "  1 | len(C) = 0 | -> 3C\n"
       "  2 | len(D) = 0 | -> 3D\n"
       "  3 | len(H) = 0 | -> 3H\n"
       "  4 | len(C) = 1 | -> 3C\n"
       "  5 | len(D) = 1 | -> 3D\n"
       "  6 | len(H) = 1 | -> 3H\n"
       "  7 | hcp >= 18 | -> 3S\n"
       "  8 | hcp 15-17 | -> 3NT\n"
       "  9 | ourPartScore < 10 | -> 4S\n"
       "  10 | otherwise | -> 3S\n"},
      {"After1H2NT",
       "After1H2NT\n"
       "  1 | len(C) = 0 | -> 3C\n"
       "  2 | len(D) = 0 | -> 3D\n"
       "  3 | len(S) = 0 | -> 3S\n"
       "  4 | len(C) = 1 | -> 3C\n"
       "  5 | len(D) = 1 | -> 3D\n"
       "  6 | len(S) = 1 | -> 3S\n"
       "  7 | hcp >= 18 | -> 3H\n"
       "  8 | hcp 15-17 | -> 3NT\n"
       "  9 | ourPartScore < 10 | -> 4H\n"
       "  10 | otherwise | -> 3H\n"},
      {"RuleAfterTwoSpadesRebid",
       "RuleAfterTwoSpadesRebid\n"
       "  1 | hcp >= 13 and len(S) >= 3 | -> 4S\n"
       "  2 | hcp >= 13 and len(S) <= 1 | ourPartScore >= 30 -> 2NT; otherwise -> 3NT\n"
       "  3 | len(S) >= 2 | -> Pass\n"
       "  4 | otherwise | -> 2NT\n"},
      {"RuleDiamondGameAfterRaise",
       "RuleDiamondGameAfterRaise\n"
       "  1 | hcp >= 15 and len(D) >= 5 or hcp >= 13 and len(D) >= 6 | -> 5D\n"
       "  2 | otherwise | -> Pass\n"},
      {"After1H1S2D",
       "After1H1S2D\n"
       "  1 | len(D) >= 3 and ourPartScore >= 40 | -> 3D\n"
       "  2 | hcp <= 10 and len(H) >= 2 and len(D) <= 3 | -> 2H\n"
       "  3 | hcp <= 10 and len(S) >= 6 | -> 2S\n"
       "  4 | hcp <= 10 | -> Pass\n"
       "  5 | hcp >= 13 and (len(C) >= 3 or pts(C) >= 3) | ourPartScore >= 30 -> 2NT; "
       "otherwise -> 3NT\n"
       "  6 | len(D) >= 4 | -> 3D\n"
       "  7 | len(S) >= 6 | -> 3S\n"
       "  8 | otherwise | -> 2NT\n"},
      {"After1S2D2H3C",
       "After1S2D2H3C\n"
       "  1 | len(C) >= 5 | -> 5C\n"
       "  2 | len(C) >= 4 and ourPartScore >= 40 | -> Pass\n"
       "  3 | len(H) <= 4 | -> 3NT\n"
       "  4 | ourPartScore < 10 | -> 4H\n"
       "  5 | otherwise | -> 3H\n"},
      {"After1S2NT3H",
       "After1S2NT3H\n"
       "  1 | hcp >= 18 | -> 4NT\n"
       "  2 | (hcp <= 14 or len(D) >= 2 and pts(D) <= 6 or len(C) >= 2 and pts(C) <= 6) and "
       "ourPartScore < 10 | -> 4S\n"
       "  3 | otherwise | -> 3S\n"},
  };
  for (const Case& c : cases) {
    const bid::BidRule* rule = bid::FindRule(c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    EXPECT_EQ(rule->Print(), c.printed);
  }
}

// A rule's choice that the part-score fallback then cuts: the rule rates the
// game 3; the engine's answer is the fallback's.
TEST(MajorRules, TheFallbackChangesAGameTheRuleChoseWithAPartScore) {
  struct Case {
    const char* calls;
    const char* hand;
    const char* rule;
    uint8_t ruleCall;
    uint8_t finalCall;
  };
  const Case cases[] = {
      // 1H 3C with three clubs at 40: the rule raises to 4C; 3C already
      // makes the game, so the fallback passes.
      {"1H P 3C P", "SK32.HAKJ32.D32.CQ32", "After1H3C", bid::MakeBid(4, bid::kClubs), bid::kPass},
      // 1H 1S 3C with five clubs, two hearts and 12 at 40: the rule bids 5C.
      {"1H P 1S P 3C P", "SKQ32.H32.D32.CAKT32", "After1H1S3C", bid::MakeBid(5, bid::kClubs),
       bid::kPass},
  };
  for (const Case& c : cases) {
    bid::BidAuction a = bidtest::Auction(bid::kNorth, c.calls);
    bid::BidContext own = bidtest::Context(a, c.hand, 0, 0, 40);
    const bid::BidRule* rule = bid::FindRule(c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    rule->Run(own);
    EXPECT_EQ(own.ratings[size_t(bid::IndexOf(c.ruleCall))], 3) << c.rule;
    bid::BidContext whole = bidtest::Context(a, c.hand, 0, 0, 40);
    bid::RateCalls(whole);
    EXPECT_EQ(bid::ChosenCall(whole), c.finalCall) << c.calls;
  }
}

}  // namespace
