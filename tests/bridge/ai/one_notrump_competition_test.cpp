// The answers to partner's 1NT opening over the right-hand opponent's call,
// run directly on measured hands: every row at its thresholds (every row
// reached), the part-score levels, the lesser Pass of the weak minor over a
// double, and the 3D member of the three-level family printed without its
// club-only row.
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;

constexpr const char* kNothing = "S432.H432.D5432.CK32";
// Six good hearts or spades, five good ones, with 10 and no club points
// beyond the jack.
constexpr const char* kSixHearts = "S32.HAQ5432.DK32.CJ2";
constexpr const char* kSixSpades = "SAQ5432.H32.DK32.CJ2";
constexpr const char* kFiveHearts = "S32.HAQ432.DK32.CJ32";
constexpr const char* kFiveSpades = "SAQ432.H32.DK32.CJ32";
constexpr const char* kSixClubs6 = "S32.H432.DQ2.CKJ5432";
constexpr const char* kSixDiamonds6 = "S32.H432.DKJ5432.CQ2";

const RuleCase kCases[] = {
    // Over a double; a balanced 7 passes even with five hearts.
    {"RuleOneNTAnswerOverDouble", "S5432.HK32.DQ32.C432", "P", "1"},
    {"RuleOneNTAnswerOverDouble", "S32.HKQ432.DJ32.C432", "P", "1"},
    {"RuleOneNTAnswerOverDouble", "S32.HK5432.DJ32.C32", "2D", "2"},
    {"RuleOneNTAnswerOverDouble", "SK5432.H32.DJ32.C32", "2H", "3"},
    {"RuleOneNTAnswerOverDouble", "SK432.HK432.DQ32.C32", "2C", "4"},
    {"RuleOneNTAnswerOverDouble", "S2.H432.DKQ5432.C432", "2S", "5"},
    {"RuleOneNTAnswerOverDouble", "SK432.H2.DQ5432.C432", "P", "9"},
    {"RuleOneNTAnswerOverDouble", "S2.HK32.D432.CAQ5432", "3C", "6"},
    {"RuleOneNTAnswerOverDouble", "S2.HK32.D432.CAJ5432", "XX", "8"},
    {"RuleOneNTAnswerOverDouble", "S2.HK32.DAQ5432.C432", "3D", "7"},
    {"RuleOneNTAnswerOverDouble", "S432.HK32.DKJ32.CJ32", "XX", "8"},
    // Over 2C and 2D every hand of 10 bids at the three level or in no trump.
    {"RuleOneNTAnswerOverTwoClubs", "S432.HK32.DK32.CAJ32", "3NT", "1"},
    {"RuleOneNTAnswerOverTwoClubs", "S432.HK32.DK32.CAJ32", "2NT", "1", 0, 30},
    {"RuleOneNTAnswerOverTwoClubs", "SAK432.HK32.D32.C32", "3C", "2"},
    {"RuleOneNTAnswerOverTwoClubs", "S32.HKJ432.DQ32.C432", "2H", "3"},
    {"RuleOneNTAnswerOverTwoClubs", "SKJ432.H32.DQ32.C432", "2S", "4"},
    {"RuleOneNTAnswerOverTwoClubs", "S32.H432.DKJ432.CQ32", "2D", "5"},
    {"RuleOneNTAnswerOverTwoClubs", "S432.H432.DQJ2.CK432", "2NT", "6"},
    {"RuleOneNTAnswerOverTwoClubs", "S432.H432.D5432.CK32", "P", "7"},
    {"RuleOneNTAnswerOverTwoDiamonds", "S432.HK32.DAJ32.CK32", "3NT", "1"},
    {"RuleOneNTAnswerOverTwoDiamonds", "SAK432.HK32.D32.C32", "3D", "2"},
    {"RuleOneNTAnswerOverTwoDiamonds", "S32.HKJ432.DQ32.C432", "2H", "3"},
    {"RuleOneNTAnswerOverTwoDiamonds", "SKJ432.H32.DQ32.C432", "2S", "4"},
    {"RuleOneNTAnswerOverTwoDiamonds", kSixClubs6, "3C", "5"},
    {"RuleOneNTAnswerOverTwoDiamonds", "S432.H432.DK432.CQJ2", "2NT", "6"},
    {"RuleOneNTAnswerOverTwoDiamonds", "S432.H432.DK32.C5432", "P", "7"},
    // Over 2H: 10 with K-Q of hearts bids 3NT before the spade rows.
    {"RuleOneNTAnswerOverTwoHearts", "SAJ5432.HKQ.D432.C32", "3NT", "1"},
    {"RuleOneNTAnswerOverTwoHearts", "SAJ5432.HKQ.D432.C32", "2NT", "1", 0, 30},
    {"RuleOneNTAnswerOverTwoHearts", kSixSpades, "4S", "2"},
    {"RuleOneNTAnswerOverTwoHearts", kSixSpades, "3S", "2", 0, 10},
    {"RuleOneNTAnswerOverTwoHearts", kFiveSpades, "3S", "3"},
    {"RuleOneNTAnswerOverTwoHearts", "SKJ432.H32.DQ32.C432", "2S", "4"},
    {"RuleOneNTAnswerOverTwoHearts", kSixClubs6, "3C", "5"},
    {"RuleOneNTAnswerOverTwoHearts", kSixDiamonds6, "3D", "6"},
    {"RuleOneNTAnswerOverTwoHearts", "S432.HK32.DQJ32.C432", "2NT", "7"},
    {"RuleOneNTAnswerOverTwoHearts", kNothing, "P", "8"},
    {"RuleOneNTAnswerOverTwoSpades", "SKQ.HAJ5432.D432.C32", "3NT", "1"},
    {"RuleOneNTAnswerOverTwoSpades", kSixHearts, "4H", "2"},
    {"RuleOneNTAnswerOverTwoSpades", kSixHearts, "3H", "2", 0, 10},
    {"RuleOneNTAnswerOverTwoSpades", kFiveHearts, "3H", "3"},
    {"RuleOneNTAnswerOverTwoSpades", kSixClubs6, "3C", "4"},
    {"RuleOneNTAnswerOverTwoSpades", kSixDiamonds6, "3D", "5"},
    {"RuleOneNTAnswerOverTwoSpades", "SK32.H432.DQJ32.C432", "2NT", "6"},
    {"RuleOneNTAnswerOverTwoSpades", kNothing, "P", "7"},
    // Over 2NT: no 2NT row (it is their call).
    {"RuleOneNTAnswerOverTwoNT", "S432.H432.DAJ2.CKQ32", "3NT", "1"},
    {"RuleOneNTAnswerOverTwoNT", kSixHearts, "4H", "2"},
    {"RuleOneNTAnswerOverTwoNT", kSixHearts, "3H", "2", 0, 10},
    {"RuleOneNTAnswerOverTwoNT", kSixSpades, "4S", "3"},
    {"RuleOneNTAnswerOverTwoNT", kFiveHearts, "3H", "4"},
    {"RuleOneNTAnswerOverTwoNT", kFiveSpades, "3S", "5"},
    {"RuleOneNTAnswerOverTwoNT", kNothing, "P", "6"},
    // Over 3C and 3D: 3NT whatever the part score.
    {"RuleOneNTAnswerOverThreeClubs", "S432.H432.DAJ2.CKQ32", "3NT", "1", 0, 60},
    {"RuleOneNTAnswerOverThreeClubs", kSixHearts, "4H", "2"},
    {"RuleOneNTAnswerOverThreeClubs", kSixSpades, "4S", "3"},
    {"RuleOneNTAnswerOverThreeClubs", kSixSpades, "3S", "3", 0, 10},
    {"RuleOneNTAnswerOverThreeClubs", kFiveHearts, "3H", "4"},
    {"RuleOneNTAnswerOverThreeClubs", kFiveSpades, "3S", "5"},
    {"RuleOneNTAnswerOverThreeClubs", kSixDiamonds6, "3D", "6"},
    {"RuleOneNTAnswerOverThreeClubs", kNothing, "P", "7"},
    {"RuleOneNTAnswerOverThreeDiamonds", "S432.H432.DKQ32.CAJ2", "3NT", "1"},
    {"RuleOneNTAnswerOverThreeDiamonds", "S32.HAQ5432.D32.CKJ2", "4H", "2"},
    {"RuleOneNTAnswerOverThreeDiamonds", "SAQ5432.H32.D32.CKJ2", "4S", "3"},
    {"RuleOneNTAnswerOverThreeDiamonds", "S32.HAQ432.D32.CKJ32", "3H", "4"},
    {"RuleOneNTAnswerOverThreeDiamonds", "SAQ432.H32.D32.CKJ32", "3S", "5"},
    {"RuleOneNTAnswerOverThreeDiamonds", kSixDiamonds6, "P", "7"},
    {"RuleOneNTAnswerOverThreeHearts", "S432.HKQ2.DAJ32.C432", "3NT", "1"},
    {"RuleOneNTAnswerOverThreeHearts", kSixSpades, "4S", "2"},
    {"RuleOneNTAnswerOverThreeHearts", kSixSpades, "3S", "2", 0, 10},
    {"RuleOneNTAnswerOverThreeHearts", kFiveSpades, "3S", "3"},
    {"RuleOneNTAnswerOverThreeHearts", kNothing, "P", "4"},
    // Over 3S: 4H with six good hearts whatever the part score.
    {"RuleOneNTAnswerOverThreeSpades", "SKQ2.H432.DAJ32.C432", "3NT", "1"},
    {"RuleOneNTAnswerOverThreeSpades", kSixHearts, "4H", "2"},
    {"RuleOneNTAnswerOverThreeSpades", kSixHearts, "4H", "2", 0, 10},
    {"RuleOneNTAnswerOverThreeSpades", kNothing, "P", "3"},
};

TEST(OneNotrumpInCompetition, EachHandEndsOnItsRowAndEveryRowIsReached) {
  auto reached = bidtest::CheckRuleCases(kCases);
  std::set<std::string> names =
      bidtest::RulesOfFile("Answers to partner's 1NT opening over their call");
  EXPECT_EQ(names.size(), 10u);
  bidtest::ExpectEveryRowReached(names, reached);
}

// The weak six-card minor over the double: 2S chosen, Pass kept as a
// lesser candidate.
TEST(OneNotrumpInCompetition, TheWeakMinorKeepsPassAsALesserCall) {
  bid::BidContext ctx = bidtest::Context(bidtest::Auction(bid::kNorth, "1NT X"),
                                         "S2.H432.DKQ5432.C432");
  bid::FindRule("RuleOneNTAnswerOverDouble")->Run(ctx);
  EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::ParseCall("2S")))], 3);
  EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::kPass))], 1);
}

TEST(OneNotrumpInCompetition, TheThreeDiamondMemberHasNoClubOnlyRow) {
  EXPECT_EQ(bid::FindRule("RuleOneNTAnswerOverThreeDiamonds")->Print(),
            "RuleOneNTAnswerOverThreeDiamonds\n"
            "  1 | len(D) >= 2 and pts(D) >= 3 and hcp >= 10 | -> 3NT\n"
            "  2 | len(H) >= 6 and pts(H) >= 6 and hcp >= 10 | ourPartScore < 10 -> 4H; otherwise -> 3H\n"
            "  3 | len(S) >= 6 and pts(S) >= 6 and hcp >= 10 | ourPartScore < 10 -> 4S; otherwise -> 3S\n"
            "  4 | len(H) >= 5 and pts(H) >= 5 and hcp >= 10 | -> 3H\n"
            "  5 | len(S) >= 5 and pts(S) >= 5 and hcp >= 10 | -> 3S\n"
            "  7 | otherwise | -> Pass\n");
}

}  // namespace
