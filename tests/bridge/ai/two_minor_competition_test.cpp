// After partner's 2C or 2D in competition: the major choice after the cue
// bid of their minor and the advances of the natural minor overcall, each
// table probed row by row with one hand a row in every rule that keeps the
// row (the rows a rule has are exactly the rows probed for it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::Probe;
using bidtest::ProbeRule;
using bidtest::RunRuleOn;

const std::vector<Probe> kMajorChoice = {
    {"1", "S32.HAK432.DKQ2.CJ32", "4H"},
    {"2", "SAK432.H32.DKQ2.CJ32", "4S"},
    {"3", "S32.HAK32.DKQ32.CJ32", "4H"},
    // Four hearts with the jack only and four good spades: 4S.
    {"4", "SAK32.HJ432.DKQ2.C32", "4S"},
    {"5", "S32.HKJ432.DK32.CJ32", "3H"},
    {"6", "SKJ432.H32.DK32.CJ32", "3S"},
    {"7", "S432.HKJ32.DK32.CJ32", "3H"},
    // 4-4 with equal points: spades.
    {"8", "SK432.HK432.DJ32.CJ2", "3S"},
    {"9", "S432.HK32.DJ32.C5432", "P"},
    {"10", "S32.HK5432.DJ32.C32", "2H"},
    {"11", "SK5432.H32.DJ32.C32", "2S"},
    {"12", "S432.HK432.DJ32.C432", "2H"},
    {"13", "SK432.HK432.D32.C432", "2S"},
    {"14", "S32.HK32.DJ432.C5432", "2H"},
    {"15", "S432.H432.DJ432.CK32", "2S"},
    {"16", "S32.H32.DK5432.CJ32", "2D"},
    {"17", "S32.H32.DJ32.CK5432", "3C"},
};

TEST(TwoMinorInCompetition, TheMajorChoiceAfterTheCueBid) {
  // Row 18 (2NT) with no major and no five-card minor of the rule's row.
  std::vector<Probe> clubs = kMajorChoice, diamonds = kMajorChoice;
  clubs.push_back({"18", "S32.H32.DJ432.CK5432", "2NT"});
  diamonds.push_back({"18", "S32.H32.DK5432.CJ32", "2NT"});
  for (const char* name : {"RuleMajorsAfterClubCueBid", "RuleMajorsAfterClubCueBidDoubled"})
    ProbeRule(name, clubs);
  for (const char* name : {"RuleMajorsAfterDiamondCueBid", "RuleMajorsAfterDiamondCueBidDoubled"})
    ProbeRule(name, diamonds);
  ProbeRule("RuleMajorsAfterCueBidAndTheirBid", kMajorChoice);
  // Over their double the choice stays at the two level however strong.
  EXPECT_EQ(RunRuleOn("RuleMajorsAfterClubCueBidDoubled", "S32.HAKQ32.DKQ2.CJ32").call, "2H");
  // Over their bid a hand of 7 passes whatever its shape.
  EXPECT_EQ(RunRuleOn("RuleMajorsAfterCueBidAndTheirBid", "S32.HK5432.DJ32.C32").call, "P");
}

TEST(TwoMinorInCompetition, TheClubCueBidOverTheirTwoDiamonds) {
  ProbeRule("RuleMajorsAfterClubCueBidAndTwoDiamonds",
            {
                {"1", "S432.HK432.DJ32.C432", "P"},
                {"2", "S32.HK5432.DAQ2.C32", "2H"},
                {"3", "SK5432.H32.DAQ2.C32", "2S"},
                {"4", "S432.HK432.DAQ2.C432", "2H"},
                {"5", "SK432.H432.DAQ2.C432", "2S"},
                // Four hearts to the jack and three spades: Pass.
                {"6", "S432.HJ432.DAK2.CQ32", "P"},
            });
}

// Each advance: partner's minor, whether their suits are to be stopped
// (rows 1 and 4), and the new suits in order with their point minimums.
struct Advance {
  const char* rule;
  char minor;
  bool stoppers;
  const char* newSuits;  // "S6D8": suit then minimum
};

const Advance kAdvances[] = {
    {"RuleAdvanceTwoClubsAfterOneDiamondDouble", 'C', true, ""},
    {"RuleAdvanceTwoClubsAfterOneDiamond", 'C', true, "H6S6"},
    {"RuleAdvanceTwoClubsAfterOneDiamondTwoHearts", 'C', true, "S6"},
    {"RuleAdvanceTwoClubsAfterOneDiamondTwoSpades", 'C', true, ""},
    {"RuleAdvanceTwoClubsAfterOneHeartPass", 'C', true, "S6D8"},
    {"RuleAdvanceTwoClubsAfterOneHeartDouble", 'C', true, "D8"},
    {"RuleAdvanceTwoClubsAfterOneHeartTwoDiamonds", 'C', true, "S6"},
    {"RuleAdvanceTwoClubsAfterOneHeartRaise", 'C', true, "S6"},
    {"RuleAdvanceTwoClubsAfterOneHeartTwoSpades", 'C', true, ""},
    {"RuleAdvanceTwoClubsAfterOneSpadePass", 'C', true, "H6D8"},
    {"RuleAdvanceTwoClubsAfterOneSpadeDouble", 'C', true, "D8"},
    {"RuleAdvanceTwoClubsAfterOneSpadeTwoDiamonds", 'C', true, "H6"},
    {"RuleAdvanceTwoClubsAfterOneSpadeTwoHearts", 'C', true, ""},
    {"RuleAdvanceTwoClubsAfterOneSpadeRaise", 'C', true, ""},
    {"RuleAdvanceTwoClubsAfterOneNTPass", 'C', false, "S6H6D8"},
    {"RuleAdvanceTwoClubsAfterOneNTTwoDiamonds", 'C', false, "S6H6"},
    {"RuleAdvanceTwoClubsAfterOneNTTwoHearts", 'C', false, "S6"},
    {"RuleAdvanceTwoClubsRaiseOnly", 'C', false, ""},
    {"RuleAdvanceTwoDiamondsAfterOneHeart", 'D', true, "S6"},
    {"RuleAdvanceTwoDiamondsAfterOneHeartDoubleOrSpades", 'D', true, ""},
    {"RuleAdvanceTwoDiamondsAfterOneSpadePass", 'D', true, "H6"},
    {"RuleAdvanceTwoDiamondsAfterOneSpadeDoubleOrHearts", 'D', true, ""},
    {"RuleAdvanceTwoDiamondsAfterOneSpadeRaise", 'D', true, ""},
    {"RuleAdvanceTwoDiamondsAfterOneNTPass", 'D', false, "S6H6"},
    {"RuleAdvanceTwoDiamondsAfterOneNTTwoHearts", 'D', false, "S6"},
    {"RuleAdvanceTwoDiamondsRaiseOnly", 'D', false, ""},
};

TEST(TwoMinorInCompetition, TheAdvancesOfTheNaturalMinor) {
  EXPECT_EQ(bidtest::RulesOfFile("Advances of partner's natural 2C or 2D overcall").size(), 26u);
  for (const Advance& a : kAdvances) {
    const std::string raise = std::string("3") + a.minor;
    std::vector<Probe> probes = {
        // 20, every suit stopped: 3NT before the raise.
        {"1", "SKQ2.HKQ2.DKQ32.CKQ2", "3NT"},
        // Exactly 10 with three of partner's minor.
        {"2", "SK432.HK32.DJ32.CK32", raise.c_str()},
        // 12 or 14, balanced, two of partner's minor, every other suit stopped.
        {"4", a.minor == 'C' ? "SK32.HKJ32.DKQ32.C32" : "SK32.HKJ32.DQ2.CKQ32", "2NT"},
        {"5", "S5432.H5432.D432.C32", "P"},
    };
    std::vector<std::string> keep;  // the texts the probes point into
    keep.reserve(8);
    for (size_t i = 0; a.newSuits[i]; i += 2) {
      char suit = a.newSuits[i];
      // Six of the suit with at least its minimum, 12 in all, both minors short.
      const char* hand = suit == 'S' ? "SAK5432.HK32.DQ2.C32"
                         : suit == 'H' ? "S432.HAK5432.DQ2.CK2"
                                       : "S32.HK32.DAKQ432.C32";
      keep.push_back(std::string("3") + suit);
      keep.push_back(std::string("2") + suit);
      probes.push_back({keep[keep.size() - 2].c_str(), hand, keep.back().c_str()});
    }
    ProbeRule(a.rule, probes);
    // A six-card major of 5 points is not enough; a balanced 13 with no
    // major stopped passes where a major is their suit.
    EXPECT_EQ(RunRuleOn(a.rule, "SKQ5432.HK32.DQ2.C32").call, "P") << a.rule;
    if (a.stoppers && std::string_view(a.rule) != "RuleAdvanceTwoClubsAfterOneDiamond") {
      EXPECT_EQ(RunRuleOn(a.rule, a.minor == 'C' ? "S532.HJ32.DKQ32.CAK" : "S532.HJ32.DAK.CKQ32").call, "P")
          << a.rule;
    }
  }
}

TEST(TwoMinorInCompetition, TheRulesBuiltFromTheTemplatePrintAsWrittenOut) {
  EXPECT_EQ(bid::FindRule("RuleAdvanceTwoClubsAfterOneHeartPass")->Print(),
            "RuleAdvanceTwoClubsAfterOneHeartPass\n"
            "  1 | balanced and pts(H) >= 3 and hcp >= 15 | -> 3NT\n"
            "  2 | hcp >= 10 and len(C) >= 3 | -> 3C\n"
            "  3S | hcp >= 11 and pts(S) >= 6 and len(S) >= 6 | -> 2S\n"
            "  3D | hcp >= 11 and pts(D) >= 8 and len(D) >= 6 | -> 2D\n"
            "  4 | balanced and pts(H) >= 3 and hcp >= 11 | -> 2NT\n"
            "  5 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleAdvanceTwoDiamondsRaiseOnly")->Print(),
            "RuleAdvanceTwoDiamondsRaiseOnly\n"
            "  2 | hcp >= 10 and len(D) >= 3 | -> 3D\n"
            "  5 | otherwise | -> Pass\n");
}

}  // namespace
