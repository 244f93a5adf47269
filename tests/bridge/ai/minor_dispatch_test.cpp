// The dispatch of uncontested 1C and 1D auctions: its counts, whole-sequence
// matching, and the slam family's trump choice, on contexts built the way
// a decision builds them.
#include <gtest/gtest.h>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

bid::AuctionCode Code(std::string_view calls) {
  std::string error;
  auto seqs = bid::ExpandSequences(calls, error);
  return bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
}

TEST(MinorOpeningDispatch, HoldsEveryListedSequenceOnce) {
  const bid::BidDispatchTable& table = bid::MinorOpeningTable();
  // 211 sequences to a rule, 1 to RulePass, 327 direct passes and 39 ace
  // asks of 25 sequences each.
  EXPECT_EQ(table.KeyCount(), 1514);
  EXPECT_EQ(table.SlamKeyCount(), 975);
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
}

TEST(MinorOpeningDispatch, MatchesWholeSequencesOfBidsOnly) {
  const bid::BidDispatchTable& table = bid::MinorOpeningTable();
  struct Case {
    const char* ours;
    bool listed;
  };
  const Case cases[] = {
      {"1C 1D 1H 1S 1NT", true},   {"1C 1D 1H 1S 1NT 2NT", false}, {"1C 1D 1H 2S 3S", true},
      {"1C 1D 1H 2S 3S 4S", true}, {"1C 1D 2S 4H", true},          {"1C 1D 2S 4S", false},
      {"1D 3D 5C", true},          {"1D 3D 5D", false},            {"1C 4C", false},
      {"1D 4D", false},            {"1C 5C", true},                {"1D 5D", true},
      {"1C P 1S", false},          {"1C 1S", true},                {"1C 2S 4NT 5H 5NT 6C", true},
      {"1H 1S", false},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Lists(Code(c.ours), 0), c.listed) << c.ours;
  // Their calls play no part.
  EXPECT_TRUE(table.Lists(Code("1C 1D"), Code("P P")));
  EXPECT_TRUE(table.Lists(Code("1C 1D"), Code("X")));
}

struct SlamCase {
  const char* auction;  // North deals; North-South bid, East-West pass
  const char* hand;
  const char* expect;
};

TEST(MinorOpeningDispatch, TheSlamFamilyTellsTheTrumpFromTheAskersHand) {
  const SlamCase cases[] = {
      // 1C 2S 4NT 5H: two aces shown; the asker with two more asks for kings.
      {"1C P 2S P 4NT P 5H P", "SK432.HA2.DA32.CKQ32", "5NT"},
      // One ace: the slam in spades with four of them, in no trump with three.
      {"1C P 2S P 4NT P 5H P", "SK432.HA2.DK32.CKQ32", "6S"},
      {"1C P 2S P 4NT P 5H P", "SK32.HA32.DK32.CKQ2", "6NT"},
      // 1D 3NT 4NT 5C 5NT 6D: diamonds with five of them (partner's 6D is
      // then the slam), else no trump.
      {"1D P 3NT P 4NT P 5C P 5NT P 6D P", "SQ2.HQ2.DAQ432.CKQ2", "P"},
      {"1D P 3NT P 4NT P 5C P 5NT P 6D P", "SQ32.HQ32.DAQ32.CKQ2", "6NT"},
      // The answers themselves: partner asked after 1C 2S.
      {"1C P 2S P 4NT P", "SAKQ432.HA2.D432.C32", "5H"},
      {"1C P 2S P 4NT P 5D P 5NT P", "SAKQ432.HK2.D432.C32", "6H"},
  };
  for (const SlamCase& c : cases) {
    bid::BidAuction a = bidtest::Auction(bid::kNorth, c.auction);
    bid::BidContext ctx = bidtest::Context(a, c.hand);
    bid::RateCalls(ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), c.expect) << c.auction << " " << c.hand;
  }
}

}  // namespace

namespace {

// The rules built from one template print as the tables write them out.
TEST(MinorOpeningRules, TemplateBuiltRulesPrintAsWrittenOut) {
  struct Case {
    const char* rule;
    const char* printed;
  };
  const Case cases[] = {
      {"RuleOverJumpShiftToTwoSpades",
       "RuleOverJumpShiftToTwoSpades\n"
       "  1 | hcp >= 11 and len(S) <= 3 | ourPartScore >= 30 -> 2NT; otherwise -> 3NT\n"
       "  2 | hcp >= 9 and len(S) >= 4 | -> 4S\n"
       "  3 | len(S) >= 3 | -> Pass\n"
       "  4 | otherwise | -> 2NT\n"},
      // The reverse rule has no part-score row: the template's rows 2-5.
      {"RuleOverReverseToTwoHearts",
       "RuleOverReverseToTwoHearts\n"
       "  2 | hcp <= 8 and len(H) >= 3 | -> Pass\n"
       "  3 | hcp <= 8 and len(S) >= 6 | -> 2S\n"
       "  4 | hcp >= 9 and ourPartScore <= 29 | -> 3NT\n"
       "  5 | otherwise | -> 2NT\n"},
      {"ResponderAfter1C1H2D",
       "ResponderAfter1C1H2D\n"
       "  1 | len(D) >= 3 and ourPartScore >= 40 | -> 3D\n"
       "  2 | hcp <= 8 and len(D) >= 3 | -> Pass\n"
       "  3 | hcp <= 8 and len(H) >= 6 | -> 2H\n"
       "  4 | hcp >= 9 and ourPartScore <= 29 | -> 3NT\n"
       "  5 | otherwise | -> 2NT\n"},
      // 1D 2D: the 1C 2C rule with the length limits of rows 4 to 6 one higher.
      {"RebidAfter1D2D",
       "RebidAfter1D2D\n"
       "  1 | ourPartScore >= 40 | -> 3D\n"
       "  2 | balanced and hcp >= 19 and len(D) <= 4 | ourPartScore >= 30 -> 2NT; otherwise -> 3NT\n"
       "  3 | balanced and hcp <= 16 | -> Pass\n"
       "  4 | balanced and len(D) <= 5 | -> 2NT\n"
       "  5 | hcp >= 17 and len(D) >= 6 | -> 3D\n"
       "  6 | hcp >= 19 and len(D) >= 5 | -> 3D\n"
       "  7 | otherwise | -> Pass\n"},
      {"RebidAfter1D2H",
       "RebidAfter1D2H\n"
       "  1 | hcp >= 17 | -> 4NT\n"
       "  2 | len(S) >= 4 | -> 2S\n"
       "  3 | len(C) >= 4 | -> 3C\n"
       "  4 | len(H) >= 3 | -> 3H\n"
       "  5 | len(D) >= 6 | -> 3D\n"
       "  6 | otherwise | -> 2NT\n"},
      {"RuleFourSpadesWithTwoElseThreeNT",
       "RuleFourSpadesWithTwoElseThreeNT\n"
       "  1 | len(S) >= 2 | -> 4S\n"
       "  2 | otherwise | -> 3NT\n"},
  };
  for (const Case& c : cases) {
    const bid::BidRule* rule = bid::FindRule(c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    EXPECT_EQ(rule->Print(), c.printed);
  }
  // A row with cases and "each (decided)" prints back whole.
  EXPECT_EQ(bid::FindRule("ResponseToOneClub")->PrintRow(3),
            "4 | hcp <= 6 and len(C) >= 7 and shortest <= 1 and (not weVulnerable or hcp >= 4) | "
            "ourPartScore >= 60 -> 2C; ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; "
            "otherwise -> 5C; each (decided)");
}

}  // namespace
