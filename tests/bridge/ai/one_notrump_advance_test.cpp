// Advancing partner's 1NT overcall and balancing 1NT: each of the four
// tables probed row by row with one hand a row, in every rule that keeps
// the row (the rows a rule has are exactly the rows probed for it); rows
// that only rate a lesser call and go on are probed by that rating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::HandOf;
using bidtest::Probe;
using bidtest::RatingOf;
using bidtest::ProbeRule;
using bidtest::RunRuleOn;

TEST(OneNotrumpAdvance, AfterTheirOpeningAndAPass) {
  const std::vector<Probe> probes = {
      {"1", "S432.HK5432.DQ2.C432", nullptr, "2H"},
      {"2", "SK5432.H432.DQ2.C432", nullptr, "2S"},
      {"3", "S5432.HK32.DQ32.C432", "P"},
      {"4", "S2.H432.DKQ432.C5432", "P", nullptr, 0, 60},
      {"5", "S32.HKJ432.DK32.CJ32", "3H"},
      {"6", "SKJ432.H32.DK32.CJ32", "3S"},
      {"7", "S32.H65432.DAK2.CQ32", "2H"},
      // Five weak hearts and four spades: 2H rated 2, then 2C (or on).
      {"8", "SQ432.H65432.DAK2.C2", nullptr, "2H"},
      {"9", "S65432.H32.DAK2.CQ32", "2S"},
      {"10", "S65432.HQ432.DAK2.C2", nullptr, "2S"},
      {"11", "SQ432.H65432.DAK2.C2", "2C"},
      {"12", "S432.HK32.DKJ32.CJ32", "2NT", "P", 1},
      {"13", "S432.HK32.DKQ32.CJ32", "2NT"},
      {"14", "S432.HK32.DKJ32.CJ32", nullptr, "2NT"},
      {"15", "S432.HK32.DKQ32.CQ32", nullptr, "2NT"},
      {"16", "S432.HK32.DKQ32.CQ32", "3NT"},
      {"16", "S432.HK32.DKQ32.CQ32", "2NT", nullptr, 0, 30},
      {"17", "S2.H432.DK32.CQJ5432", "3C"},
      {"18", "S2.H432.DKQ432.C5432", "2D"},
      {"19", "S2.H432.D5432.CQ5432", "P"},
  };
  for (const char* name : {"RuleAdvanceOneNTAfterOneClubPass", "RuleAdvanceOneNTAfterOneDiamondPass",
                           "RuleAdvanceOneNTAfterOneHeartPass", "RuleAdvanceOneNTAfterOneSpadePass"})
    ProbeRule(name, probes);
  // Over their 1S, five weak hearts with four spades rate 2H 2 and go on
  // to the no-trump and minor rows; the balanced 8 not vulnerable with five
  // diamonds bids 2D after 2NT rated 2.
  EXPECT_EQ(RunRuleOn("RuleAdvanceOneNTAfterOneSpadePass", "SQ432.H65432.DAK2.C2").call, "P");
  EXPECT_EQ(RunRuleOn("RuleAdvanceOneNTAfterOneClubPass", "S32.HK32.DKJ432.CJ32").call, "2D");
  EXPECT_EQ(RatingOf("RuleAdvanceOneNTAfterOneClubPass", "S32.HK32.DKJ432.CJ32", "2NT"), 2);
  // With 60 on the score every hand passes; a weak balanced major keeps its rating.
  EXPECT_EQ(RunRuleOn("RuleAdvanceOneNTAfterOneClubPass", "S32.HKJ432.DK32.CJ32", 0, 60).call, "P");
  EXPECT_EQ(RatingOf("RuleAdvanceOneNTAfterOneClubPass", "S432.HK5432.DQ2.C432", "2H", 0, 60), 2);
}

TEST(OneNotrumpAdvance, AfterTheirOpeningAndARaise) {
  const std::vector<Probe> probes = {
      {"1", "S5432.H432.D432.CQ32", "P"},
      {"2", "S32.HKJ432.DK32.CJ32", "3H"},
      {"3", "SKJ432.H32.DK32.CJ32", "3S"},
      {"4", "S432.HK32.DQ32.CK432", "2NT"},
      {"5", "S32.HK432.DAQ432.CJ2", nullptr, "2NT"},
      {"6", "S32.HKQ32.DAQ432.CJ2", "3NT"},
      {"6", "S32.HKQ32.DAQ432.CJ2", "2NT", nullptr, 0, 30},
      {"7", "S2.HQ5432.D5432.CK32", "2H"},
      {"8", "SQ5432.H2.D5432.CK32", "2S"},
      {"9", "S2.H432.DQ5432.CK432", "2D"},
      {"10", "S2.H432.DK32.CQJ432", "3C"},
      {"11", "S2.H432.DQJ432.CK432", "3D"},
      {"12", "S2.H5432.D5432.CKJ32", "P"},
  };
  for (const char* name : {"RuleAdvanceOneNTAfterOneClubRaise", "RuleAdvanceOneNTAfterOneDiamondRaise",
                           "RuleAdvanceOneNTAfterOneHeartRaise", "RuleAdvanceOneNTAfterOneSpadeRaise"})
    ProbeRule(name, probes);
  // A balanced hand of 6 or more bids 2NT however strong.
  EXPECT_EQ(RunRuleOn("RuleAdvanceOneNTAfterOneHeartRaise", "S432.HAK2.DKQ32.CK32").call, "2NT");
}

TEST(OneNotrumpAdvance, AfterTheirOpeningAndAJumpRaise) {
  const std::vector<Probe> probes = {
      {"1", "S32.HKJ432.DK32.CJ32", "3H"},
      {"2", "SKJ432.H32.DK32.CJ32", "3S"},
      {"3", "S32.HK32.DAQ432.CJ32", "3NT"},
      {"4", "S2.H5432.D5432.CKJ32", "P"},
  };
  for (const char* name : {"RuleAdvanceOneNTAfterMinorJumpRaise", "RuleAdvanceOneNTAfterOneHeartJumpRaise",
                           "RuleAdvanceOneNTAfterOneSpadeJumpRaise"})
    ProbeRule(name, probes);
}

TEST(OneNotrumpAdvance, AfterTheBalancingOneNT) {
  struct Member {
    const char* rule;
    char their, s1, s2, s3;
  };
  const Member members[] = {
      {"RuleAdvanceBalancingOneNTAfterOneClub", 'C', 'S', 'H', 'D'},
      {"RuleAdvanceBalancingOneNTAfterOneDiamond", 'D', 'S', 'H', 'C'},
      {"RuleAdvanceBalancingOneNTAfterOneHeart", 'H', 'S', 'D', 'C'},
      {"RuleAdvanceBalancingOneNTAfterOneSpade", 'S', 'D', 'H', 'C'},
  };
  for (const Member& m : members) {
    auto two = [](char s) { return std::string("2") + s; };
    auto good = [&](char a, char b, char c) { return HandOf({{a, "KJ432"}, {b, "5432"}, {c, "5432"}}); };
    auto six = [&](char a, char b, char c) {
      return HandOf({{a, "765432"}, {b, "432"}, {c, "432"}, {m.their, "2"}});
    };
    const std::string b1 = two(m.s1), b2 = two(m.s2), b3 = two(m.s3);
    ProbeRule(m.rule, {
                          {"1", "S432.HK32.DQ32.CK432", "P"},
                          {"2", good(m.s1, m.s2, m.s3), b1.c_str()},
                          {"3", good(m.s2, m.s1, m.s3), b2.c_str()},
                          {"4", good(m.s3, m.s1, m.s2), b3.c_str()},
                          {"5", six(m.s1, m.s2, m.s3), b1.c_str()},
                          {"6", six(m.s2, m.s1, m.s3), b2.c_str()},
                          {"7", six(m.s3, m.s1, m.s2), b3.c_str()},
                          {"8", HandOf({{m.s1, "65432"}, {m.s2, "5432"}, {m.s3, "432"}, {m.their, "2"}}),
                           "P"},
                      });
    // A good five-card suit tested first wins over a longer one tested later.
    EXPECT_EQ(RunRuleOn(m.rule, HandOf({{m.s1, "KJ432"}, {m.s3, "765432"}, {m.s2, "2"}, {m.their, "2"}})).call,
              b1);
  }
}

}  // namespace
