// The shared competitive rules, run directly on a measured hand: the row
// each hand ends on at and beside every threshold (every row reached), the
// 3NT-with-stoppers members by the suits each needs, one rated call and no
// decided flag from every rule on random hands, and the rules the family
// templates build printed as the tables write them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;
using bidtest::RunRuleOn;

// Hands at each threshold and one below it (lengths, then points).
const RuleCase kCases[] = {
    {"RuleTwoClubsWithFive", "S432.H432.D32.CAK432", "2C", "1"},
    {"RuleTwoClubsWithFive", "S5432.H432.D32.CAK32", "P", "2"},
    {"RuleTwoDiamondsWithFive", "S432.H432.DAK432.C32", "2D", "1"},
    {"RuleTwoDiamondsWithFive", "S5432.H432.DAK32.C32", "P", "2"},
    {"RuleTwoHeartsWithSix", "S32.HAK5432.D432.C32", "2H", "1"},
    {"RuleTwoHeartsWithSix", "S432.HAK432.D432.C32", "P", "2"},
    {"RuleTwoSpadesWithSix", "SAK5432.H32.D432.C32", "2S", "1"},
    {"RuleTwoSpadesWithSix", "SAK432.H432.D432.C32", "P", "2"},
    {"RuleThreeClubsWithSupport", "S5432.H5432.D32.CK32", "3C", "1"},
    {"RuleThreeClubsWithSupport", "S5432.H5432.D432.CK2", "P", "2"},
    {"RuleThreeDiamondsWithSupport", "S5432.H5432.DK32.C32", "3D", "1"},
    {"RuleThreeDiamondsWithSupport", "S5432.H5432.DK2.C432", "P", "2"},
    {"RuleThreeHeartsWithSupport", "S5432.HK32.D5432.C32", "3H", "1"},
    {"RuleThreeHeartsWithSupport", "S5432.HK2.D5432.C432", "P", "2"},
    {"RuleThreeSpadesWithSupport", "SK32.H5432.D5432.C32", "3S", "1"},
    {"RuleThreeSpadesWithSupport", "SK2.H5432.D5432.C432", "P", "2"},
    {"RuleFourHeartsWithSupport", "S5432.HK32.D5432.C32", "4H", "1"},
    {"RuleFourHeartsWithSupport", "S5432.HK2.D5432.C432", "P", "2"},
    {"RuleFourSpadesWithSupport", "SK32.H5432.D5432.C32", "4S", "1"},
    {"RuleFourSpadesWithSupport", "SK2.H5432.D5432.C432", "P", "2"},
    {"RuleFourHeartsWith15", "SAKJ2.HAK2.D432.C432", "4H", "1"},
    {"RuleFourHeartsWith15", "SAK32.HAK2.D432.C432", "P", "2"},
    {"RuleFiveDiamondsWithFour", "S5432.H432.DAK32.C32", "5D", "1"},
    {"RuleFiveDiamondsWithFour", "S5432.H5432.DK32.C32", "P", "2"},
    // Four hearts and 8 points bid game; three need 15.
    {"RuleFourHeartsWithFourOrThreeAnd15", "SAKJ2.HAK2.D432.C432", "4H", "1"},
    {"RuleFourHeartsWithFourOrThreeAnd15", "S432.HAK32.D432.CJ32", "4H", "2"},
    {"RuleFourHeartsWithFourOrThreeAnd15", "SAK32.HAK2.D432.C432", "P", "3"},
    // 15 and two hearts pass; 14 and three invite; 15 and three bid game.
    {"RuleThreeOrFourHearts", "SAKJ2.HAK2.D432.C432", "4H", "1"},
    {"RuleThreeOrFourHearts", "SAKJ2.HAK.D5432.C432", "P", "2"},
    {"RuleThreeOrFourHearts", "SAK32.HAK2.D432.C432", "3H", "3"},
    {"RuleThreeOrFourSpades", "SAK2.HAKJ2.D432.C432", "4S", "1"},
    {"RuleThreeOrFourSpades", "SAK.HAKJ2.D5432.C432", "P", "2"},
    {"RuleThreeOrFourSpades", "SAK2.HAK32.D432.C432", "3S", "3"},
    // Never a pass: two hearts bid 3H whatever the strength.
    {"RuleFourHeartsWith15AndThreeElseThreeHearts", "SAKJ2.HAK2.D432.C432", "4H", "1"},
    {"RuleFourHeartsWith15AndThreeElseThreeHearts", "SAK32.HAK2.D432.C432", "3H", "2"},
    {"RuleFourHeartsWith15AndThreeElseThreeHearts", "SAKQJ.HAK.DAK32.C432", "3H", "2"},
    {"RuleFourSpadesWith15AndThreeElseThreeSpades", "SAK2.HAKJ2.D432.C432", "4S", "1"},
    {"RuleFourSpadesWith15AndThreeElseThreeSpades", "SAK2.HAK32.D432.C432", "3S", "2"},
    {"RuleFourSpadesWith15AndThreeElseThreeSpades", "SAK.HAKJ2.D5432.C432", "3S", "2"},
    {"RuleFiveClubsElseThreeNT", "S5432.H432.D32.CAK32", "5C", "1"},
    {"RuleFiveClubsElseThreeNT", "S5432.H5432.D32.CK32", "3NT", "2"},
    {"RuleFiveDiamondsWithFiveElseThreeNT", "S432.H432.DAK432.C32", "5D", "1"},
    {"RuleFiveDiamondsWithFiveElseThreeNT", "S5432.H432.DAK32.C32", "3NT", "2"},
    {"RuleFourHeartsElseThreeNT", "S5432.HK32.D5432.C32", "4H", "1"},
    {"RuleFourHeartsElseThreeNT", "S5432.HK2.D5432.C432", "3NT", "2"},
    {"RuleFourSpadesWithFiveElseThreeNT", "SAK432.H432.D432.C32", "4S", "1"},
    {"RuleFourSpadesWithFiveElseThreeNT", "S5432.H432.DAK32.C32", "3NT", "2"},
    // Five spades before five hearts; four spades before four hearts.
    {"RuleThreeOfAMajorElseThreeNT", "SAK432.HAK432.D32.C2", "3S", "1"},
    {"RuleThreeOfAMajorElseThreeNT", "SAK32.HAK432.D32.C32", "3H", "2"},
    {"RuleThreeOfAMajorElseThreeNT", "SAK32.HAK32.D432.C32", "3S", "3"},
    {"RuleThreeOfAMajorElseThreeNT", "SAK2.HAK32.D5432.C32", "3H", "4"},
    {"RuleThreeOfAMajorElseThreeNT", "SAK2.HAK2.D5432.C432", "3NT", "5"},
    // The opener after the negative double: the other major with four, a
    // rebid with six, the minor only with a doubleton in the other major.
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", "SAK32.HAK432.D32.C2", "2S", "1"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", "SAK2.HAK5432.D32.C32", "2H", "2"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", "SAK.HAK432.D65432.C2", "2D", "3"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", "SAK.HAK432.D5432.C32", "2S", "4"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", "SA32.HAK432.DK5432", "2S", "4"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK32.HAK432.D32.C2", "2S", "1"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK2.HAK5432.D32.C32", "2H", "2"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK.HAK432.D2.C65432", "3C", "3"},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK.HAK432.D32.C5432", "2S", "4"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs", "SAK432.HAK32.D32.C2", "2H", "1"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs", "SAK5432.HAK2.D32.C32", "2S", "2"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs", "SAK432.HAK.D65432.C2", "2D", "3"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs", "SAK432.HAK.D5432.C32", "2H", "4"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK432.HAK32.D32.C2", "2H", "1"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK5432.HAK2.D32.C32", "2S", "2"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK432.HAK.D2.C65432", "3C", "3"},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK432.HAK.D32.C5432", "2H", "4"},
    // 15 points, 3 in spades and 2 in hearts.
    {"RuleThreeNTWith15AndMajorHonours", "SK32.HQ32.DAJ32.CAJ2", "P", "2"},
};

TEST(SharedCompetitiveRules, EachHandEndsOnItsRowAndEveryRowIsReached) {
  auto reached = bidtest::CheckRuleCases(kCases);
  // The 3NT members' rows are reached by the next test.
  std::set<std::string> names = bidtest::RulesOfFile("Shared competitive rules");
  std::erase_if(names, [](const std::string& n) { return n.rfind("RuleThreeNTWith15", 0) == 0; });
  bidtest::ExpectEveryRowReached(names, reached);
}

// Every member against hands that fall short in one suit's points or in
// strength: 3NT exactly when it has 15 and every suit it needs is stopped.
TEST(SharedCompetitiveRules, ThreeNTWith15BidsOnlyWithItsStoppers) {
  const std::map<std::string, std::string> needs = {
      {"RuleThreeNTWith15AndSpadeHonours", "S"},        {"RuleThreeNTWith15AndHeartHonours", "H"},
      {"RuleThreeNTWith15AndDiamondHonours", "D"},      {"RuleThreeNTWith15AndClubHonours", "C"},
      {"RuleThreeNTWith15AndMajorHonours", "SH"},       {"RuleThreeNTWith15AndSpadeDiamondHonours", "SD"},
      {"RuleThreeNTWith15AndSpadeClubHonours", "SC"},   {"RuleThreeNTWith15AndHeartDiamondHonours", "HD"},
      {"RuleThreeNTWith15AndHeartClubHonours", "HC"},   {"RuleThreeNTWith15AndMinorHonours", "DC"},
  };
  struct Hand {
    const char* text;
    char weak;  // the suit with 2 points, 0 when none
  };
  const Hand hands[] = {
      {"SKJ2.HKJ2.DKJ32.CK32", 0},  // 15, every suit 3 or 4
      {"SQ32.HAKQ.DAKQ2.CK32", 'S'}, {"SAKQ.HQ32.DAKQ2.CK32", 'H'},
      {"SAKQ.HK32.DQ432.CAKQ", 'D'}, {"SAKQ.HK32.DAKQ2.CQ32", 'C'},
  };
  for (const auto& [name, suits] : needs) {
    for (const Hand& h : hands) {
      bool stopped = h.weak == 0 || suits.find(h.weak) == std::string::npos;
      bidtest::RuleRun ran = RunRuleOn(name.c_str(), h.text);
      EXPECT_EQ(ran.call, stopped ? "3NT" : "P") << name << " " << h.text;
      EXPECT_EQ(ran.row, stopped ? "1" : "2") << name << " " << h.text;
    }
    // 14 points with every suit stopped.
    EXPECT_EQ(RunRuleOn(name.c_str(), "SKJ2.HKJ2.DK432.CK32").call, "P") << name;
  }
  EXPECT_EQ(needs.size(), 10u);
}

// Every rule rates exactly one call 3, nothing else, and never sets decided.
TEST(SharedCompetitiveRules, EveryRuleRatesExactlyOneCall) {
  const std::set<std::string> names = bidtest::RulesOfFile("Shared competitive rules");
  EXPECT_EQ(names.size(), 36u);
  const bid::BidAuction auction = bidtest::Auction(bid::kNorth, "1H 2C X P");
  std::mt19937 rng(54);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[size_t(i)] = i;
  for (int deal = 0; deal < 200; ++deal) {
    std::shuffle(deck.begin(), deck.end(), rng);
    std::string hand;
    const char* suits = "SHDC";
    for (int s = 0; s < 4; ++s) {
      hand += suits[s];
      for (int i = 0; i < 13; ++i)
        if (deck[size_t(i)] / 13 == 3 - s) hand += "23456789TJQKA"[deck[size_t(i)] % 13];
    }
    for (const std::string& name : names) {
      bid::BidContext ctx = bidtest::Context(auction, hand);
      bid::FindRule(name)->Run(ctx);
      int chosen = 0, other = 0;
      for (int32_t r : ctx.ratings) {
        if (r == 3) ++chosen;
        else if (r != 0) ++other;
      }
      EXPECT_EQ(chosen, 1) << name << " " << hand;
      EXPECT_EQ(other, 0) << name << " " << hand;
      EXPECT_EQ(ctx.decided, 0) << name;
    }
  }
}

// Rules built from a template print as the tables write the member out.
TEST(SharedCompetitiveRules, TemplateBuiltRulesPrintAsTheTablesWriteThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"RuleTwoHeartsWithSix",
       "RuleTwoHeartsWithSix\n  1 | len(H) >= 6 | -> 2H\n  2 | otherwise | -> Pass\n"},
      {"RuleFourSpadesWithSupport",
       "RuleFourSpadesWithSupport\n  1 | len(S) >= 3 | -> 4S\n  2 | otherwise | -> Pass\n"},
      {"RuleThreeOrFourSpades",
       "RuleThreeOrFourSpades\n  1 | hcp >= 15 and len(S) >= 3 | -> 4S\n"
       "  2 | len(S) <= 2 | -> Pass\n  3 | otherwise | -> 3S\n"},
      {"RuleFiveDiamondsWithFiveElseThreeNT",
       "RuleFiveDiamondsWithFiveElseThreeNT\n  1 | len(D) >= 5 | -> 5D\n"
       "  2 | otherwise | -> 3NT\n"},
      {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds",
       "RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds\n  1 | len(S) >= 4 | -> 2S\n"
       "  2 | len(H) >= 6 | -> 2H\n  3 | len(S) <= 2 and len(C) >= 5 | -> 3C\n"
       "  4 | otherwise | -> 2S\n"},
      {"RuleThreeNTWith15AndMinorHonours",
       "RuleThreeNTWith15AndMinorHonours\n  1 | hcp >= 15 and pts(D) >= 3 and pts(C) >= 3 | -> 3NT\n"
       "  2 | otherwise | -> Pass\n"},
  };
  for (const auto& [name, printed] : cases) {
    const bid::BidRule* rule = bid::FindRule(name);
    ASSERT_NE(rule, nullptr) << name;
    EXPECT_EQ(rule->Print(), printed);
  }
}

}  // namespace
