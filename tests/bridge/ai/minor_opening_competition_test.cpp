// The answers to partner's 1C or 1D opening over the right-hand opponent's
// call, run directly on measured hands: the weak jumps in partner's minor
// by vulnerability and part score, the order of the cue bid, the double and
// 1NT, the decided raise over a double; and the twins built from one
// template printed as golden/minor_opening_twins.txt writes them out.
// (Every row at its thresholds is in the corpus files
// after_1c_overcall.jsonl and after_1d_overcall.jsonl.)
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;

constexpr int kVul = 1;

// Four points, seven clubs and a void; three points, six diamonds and a
// singleton.
constexpr const char* kClubJump = "S5432.H.D32.CKJ65432";
constexpr const char* kDiamondJump = "S5432.H2.DK65432.C32";

const RuleCase kCases[] = {
    // 1C, theirs X: the weak jump needs 4 points in hearts; 10 bids 1H.
    {"RuleOneClubAnswerOverDouble", "S32.HKJ5432.DQ32.CJ2", "2H", "1"},
    {"RuleOneClubAnswerOverDouble", "S32.HKJ5432.DKQ2.CJ2", "1H", "4"},
    {"RuleOneClubAnswerOverDouble", "S32.HK65432.DQ32.CQ2", "1H", "4"},
    // 11 with four clubs redoubles, with five bids 2NT; 5 with five clubs
    // raises to 3C, decided.
    {"RuleOneClubAnswerOverDouble", "SK32.HA32.DJ32.CQJ32", "XX", "13"},
    {"RuleOneClubAnswerOverDouble", "SK32.HA32.DJ2.CQJ432", "2NT", "14"},
    {"RuleOneClubAnswerOverDouble", "S432.H432.D32.CKQ432", "3C", "15", 0, 0, 1},
    // 1C, theirs 1D: the club jump by part score; vulnerable it needs 5.
    {"RuleOneClubAnswerOverOneDiamond", kClubJump, "5C", "1"},
    {"RuleOneClubAnswerOverOneDiamond", kClubJump, "4C", "2", 0, 20},
    {"RuleOneClubAnswerOverOneDiamond", kClubJump, "3C", "3", 0, 40},
    {"RuleOneClubAnswerOverOneDiamond", kClubJump, "P", "17", kVul},
    // 17 with five clubs and diamonds stopped: 3NT, 2NT from a part score of 30.
    {"RuleOneClubAnswerOverOneDiamond", "SAQ2.HK2.DK32.CKQ432", "3NT", "5"},
    {"RuleOneClubAnswerOverOneDiamond", "SAQ2.HK2.DK32.CKQ432", "2NT", "4", 0, 30},
    // 1C, theirs 1H: 8 with four spades doubles, with five bids 1S.
    {"RuleOneClubAnswerOverOneHeart", "SK432.HQ32.DQ32.CJ32", "X", "12"},
    {"RuleOneClubAnswerOverOneHeart", "SK5432.HQ32.DQ32.CJ2", "1S", "14"},
    // 1C, theirs 1S: 14 with five clubs bids 2NT with spades stopped, else 2C.
    {"RuleOneClubAnswerOverOneSpade", "SK32.HA32.DK2.CKJ432", "2NT", "6"},
    {"RuleOneClubAnswerOverOneSpade", "SQ32.HKJ2.DA2.CKJ432", "2C", "8"},
    // 1C, theirs 3H: 18 with five clubs and hearts stopped at a part score
    // of 40 rates 2NT, which the engine turns into Pass (not legal over 3H).
    {"RuleOneClubAnswerOverThreeHearts", "SA2.HK32.DAQ2.CKQ432", "2NT", "5", 0, 40},

    // 1D, theirs X: six clubs of 5 points bid 2C at 8, seven bid 3C.
    {"RuleOneDiamondAnswerOverDouble", "S32.H432.DQJ.CAJ5432", "2C", "6"},
    {"RuleOneDiamondAnswerOverDouble", "S2.H32.DQJ2.CAJ65432", "3C", "3"},
    // 11 with three diamonds redoubles, with four bids 2NT; 5 with four
    // diamonds raises to 3D, decided.
    {"RuleOneDiamondAnswerOverDouble", "SK32.HA32.DJ32.CQJ32", "XX", "11"},
    {"RuleOneDiamondAnswerOverDouble", "SK32.HA32.DQJ32.CJ32", "2NT", "12"},
    {"RuleOneDiamondAnswerOverDouble", "S432.H432.DK432.CQ32", "3D", "13", 0, 0, 1},
    // 1D, theirs 1H: six diamonds jump at 3 points, not vulnerable only.
    {"RuleOneDiamondAnswerOverOneHeart", kDiamondJump, "5D", "1"},
    {"RuleOneDiamondAnswerOverOneHeart", kDiamondJump, "P", "16", kVul},
    // 13 with three diamonds cue-bids before the double of four spades.
    {"RuleOneDiamondAnswerOverOneHeart", "SK432.HA32.DK32.CK32", "2H", "9"},
    // 9 with two diamonds and hearts stopped: 1NT; with three: Pass.
    {"RuleOneDiamondAnswerOverOneHeart", "S432.HK32.DQ2.CKJ432", "1NT", "15"},
    {"RuleOneDiamondAnswerOverOneHeart", "S432.HK32.DQ32.CKJ32", "P", "16"},
    // 1D, theirs 2C: 12 with four diamonds raises to 3D; 13 without clubs
    // stopped cue-bids.
    {"RuleOneDiamondAnswerOverTwoClubs", "SK432.HK32.DAJ32.CJ2", "3D", "9"},
    {"RuleOneDiamondAnswerOverTwoClubs", "SK432.HK32.DAQ32.CJ2", "3C", "10"},
    // 1D, theirs 2D: 15 with four diamonds cue-bids 2S; 12 raises; 12
    // with three diamonds doubles.
    {"RuleOneDiamondAnswerOverTwoDiamonds", "SK432.HA32.DKQ32.CK2", "2S", "1"},
    {"RuleOneDiamondAnswerOverTwoDiamonds", "SK432.HK32.DAJ32.CJ2", "3D", "4"},
    {"RuleOneDiamondAnswerOverTwoDiamonds", "SK432.HK32.DAJ2.CJ32", "X", "5"},
};

TEST(MinorOpeningInCompetition, TheEdgeCasesEndOnTheirRows) {
  bidtest::CheckRuleCases(kCases);
  EXPECT_EQ(bidtest::RulesOfFile("Answers to partner's 1C or 1D opening over their call").size(), 25u);
}

// Every rule built from a template, printed, is the rule as the golden file
// writes it out in full; where a row one member has and the other lacks is
// left out, the rows after it keep the numbers the tables give them.
TEST(MinorOpeningInCompetition, TheTwinsPrintAsWrittenOut) {
  std::ifstream in(std::string(VARDEK_SOURCE_DIR) + "/tests/bridge/ai/golden/minor_opening_twins.txt");
  ASSERT_TRUE(in) << "the golden file is missing";
  std::map<std::string, std::string> written;
  std::string line, name;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] != ' ') name = line;
    written[name] += line + "\n";
  }
  size_t members = 0;
  for (const bid::BidFamilySource& f : bid::kMinorOpeningInCompetitionRules.families)
    members += f.members.size();
  EXPECT_EQ(written.size(), members);
  for (const auto& [rule, text] : written) {
    const bid::BidRule* built = bid::FindRule(rule);
    ASSERT_NE(built, nullptr) << rule;
    EXPECT_EQ(built->Print(), text);
  }
}

}  // namespace
