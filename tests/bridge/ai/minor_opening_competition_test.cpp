// The answers to partner's 1C or 1D opening over the right-hand opponent's
// call, run directly on measured hands: the weak jumps in partner's minor
// by vulnerability and part score, the order of the cue bid, the double and
// 1NT, the decided raise over a double; and the twins built from one
// template printed as the tables write them out in full. (Every row at its
// thresholds is in the corpus files after_1c_overcall.jsonl and
// after_1d_overcall.jsonl.)
#include <gtest/gtest.h>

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

// A row one member has and the other lacks: the template leaves it out and
// the rows after it keep the numbers the tables give them.
TEST(MinorOpeningInCompetition, TheTwinsPrintAsWrittenOut) {
  const char* kDiamondJumpRows =
      "  1 | hcp <= 6 and len(D) >= 6 and shortest <= 1 and not (weVulnerable and hcp < 5) and "
      "ourPartScore < 20 | -> 5D\n"
      "  2 | hcp <= 6 and len(D) >= 6 and shortest <= 1 and not (weVulnerable and hcp < 5) and "
      "ourPartScore < 40 | -> 4D\n"
      "  3 | hcp <= 6 and len(D) >= 6 and shortest <= 1 and not (weVulnerable and hcp < 5) | -> 3D\n";
  EXPECT_EQ(bid::FindRule("RuleOneDiamondAnswerOverTwoClubs")->Print(),
            std::string("RuleOneDiamondAnswerOverTwoClubs\n") + kDiamondJumpRows +
                "  4 | len(D) >= 4 and hcp >= 16 and pts(C) >= 3 and ourPartScore < 30 | -> 3NT\n"
                "  5 | len(D) >= 4 and hcp >= 16 and pts(C) >= 3 | -> 2NT\n"
                "  6 | len(H) >= 5 and pts(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S)) and "
                "hcp >= 17 | -> 3H\n"
                "  7 | len(S) >= 5 and pts(S) >= 5 and hcp >= 17 | -> 3S\n"
                "  8 | len(D) >= 4 and hcp >= 13 and pts(C) >= 3 | -> 2NT\n"
                "  9 | len(D) >= 4 and hcp 10-12 | -> 3D\n"
                "  10 | len(D) >= 4 and hcp >= 13 | -> 3C\n"
                "  11 | len(H) >= 5 and hcp >= 11 | -> 2H\n"
                "  12 | len(S) >= 5 and hcp >= 11 | -> 2S\n"
                "  13 | len(S) >= 4 and len(H) >= 4 and hcp >= 11 | -> X\n"
                "  14 | len(D) >= 4 and hcp >= 6 | -> 2D\n"
                "  15 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleOneDiamondAnswerOverThreeClubs")->Print(),
            std::string("RuleOneDiamondAnswerOverThreeClubs\n") + kDiamondJumpRows +
                "  4 | len(D) >= 4 and hcp >= 16 and pts(C) >= 3 and ourPartScore < 30 | -> 3NT\n"
                "  5 | len(D) >= 4 and hcp >= 16 and pts(C) >= 3 | -> 2NT\n"
                "  6 | len(H) >= 5 and pts(H) >= 5 and hcp >= 11 | -> 3H\n"
                "  7 | len(S) >= 5 and pts(S) >= 5 and hcp >= 11 | -> 3S\n"
                "  8 | len(D) >= 4 and hcp >= 10 | -> 3D\n"
                "  9 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleOneClubAnswerOverThreeHearts")->Print(),
            "RuleOneClubAnswerOverThreeHearts\n"
            "  1 | hcp <= 6 and len(C) >= 7 and shortest <= 1 and not (weVulnerable and hcp < 5) and "
            "ourPartScore < 20 | -> 5C\n"
            "  2 | hcp <= 6 and len(C) >= 7 and shortest <= 1 and not (weVulnerable and hcp < 5) and "
            "ourPartScore < 40 | -> 4C\n"
            "  3 | hcp <= 6 and len(C) >= 7 and shortest <= 1 and not (weVulnerable and hcp < 5) | -> 3C\n"
            "  4 | len(C) >= 5 and hcp >= 16 and pts(H) >= 3 and ourPartScore < 30 | -> 3NT\n"
            "  5 | len(C) >= 5 and hcp >= 16 and pts(H) >= 3 | -> 2NT\n"
            "  6 | len(S) >= 5 and pts(S) >= 5 and hcp >= 11 | -> 3S\n"
            "  7 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleOneClubAnswerOverTwoClubs")->Print(),
            "RuleOneClubAnswerOverTwoClubs\n"
            "  1 | len(C) >= 5 and hcp >= 15 | -> 2S\n"
            "  2 | len(C) >= 5 and hcp >= 13 and pts(H) >= 3 and pts(S) >= 3 | -> 2S\n"
            "  3 | len(D) >= 4 and hcp >= 11 | -> 2D\n"
            "  4 | len(C) >= 5 and hcp >= 10 | -> 3C\n"
            "  5 | hcp >= 11 | -> X\n"
            "  6 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleOneClubAnswerOverOneSpade")->PrintRow(11),
            "12 | len(H) >= 5 and hcp >= 5 or len(H) >= 4 and hcp >= 6 | -> X");
}

}  // namespace
