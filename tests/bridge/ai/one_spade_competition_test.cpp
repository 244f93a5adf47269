// The answers to partner's 1S opening over the right-hand opponent's call,
// run directly on measured hands: each row at and beside its thresholds
// (every row reached), the preemptive raise by vulnerability and part
// score, and the decided flag of the raise over a double.
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;

// Goes in the fifth place of a case, the vulnerability. Three hands over 2C use it to bracket the
// weak raise: K5432 with 3 points and K5432 plus a side jack with 4 both pass, while KQ432 with 5
// still bids 4S. Each has five spades and a singleton, so the points alone decide.
constexpr int kVul = 1;

// The weak five-card raise with a singleton: 3 points.
constexpr const char* kWeakRaise = "SK5432.H2.D5432.C32";
// Three spades with 10 and with 13.
constexpr const char* kSpades10 = "SK32.HAK2.D5432.C432";
// Same shape as the hand above; only the diamonds change, from 5432 to QJ32, which adds the 3
// points. A different row for the two hands therefore comes from strength, not from length. With
// no suit shorter than three cards, it can't enter by the singleton half of the preemptive row.
constexpr const char* kSpades13 = "SK32.HAK2.DQJ32.C432";
// Two spades are too few for a raise and 3 points too few for the other calls, so it falls to the
// closing Pass row. Giving it a third spade or more points could stop it on an earlier row.
constexpr const char* kNothing = "S32.HK32.D5432.C5432";

// Each case gives rule, hand, expected call and row label, then optionally vulnerability, our part
// score and the decided flag. These last three go by position, so a later one needs zeros before
// it: 0, 10 sets a part score of 10, and 0, 0, 1 expects a decided call. Calls P, X and XX are
// pass, double and redouble. The row label is checked as well as the call because different rows
// can give the same call: over 3H, 3S comes from row 1 at part score 10 and from row 2 with 10
// points.
const RuleCase kCases[] = {
    // Over a double: long suits with 5-9 jump, 10 with three spades bid 2NT.
    {"RuleOneSpadeAnswerOverDouble", "S2.HKQ65432.D432.C32", "3H", "1"},
    {"RuleOneSpadeAnswerOverDouble", "S2.HAQ65432.DK32.C32", "3H", "1"},
    {"RuleOneSpadeAnswerOverDouble", "S2.HAQJ5432.DK32.C32", "2H", "5"},
    {"RuleOneSpadeAnswerOverDouble", "S2.H32.D432.CKQ65432", "3C", "2"},
    {"RuleOneSpadeAnswerOverDouble", "S2.H32.DKQ65432.C432", "3D", "3"},
    {"RuleOneSpadeAnswerOverDouble", "S2.H32.DQJ65432.C432", "P", "10"},
    {"RuleOneSpadeAnswerOverDouble", "SK32.HAQ2.DJ432.C432", "2NT", "4"},
    {"RuleOneSpadeAnswerOverDouble", "S2.H5432.D32.CAKJ432", "2C", "6"},
    {"RuleOneSpadeAnswerOverDouble", "S2.H5432.DAKJ432.C32", "2D", "7"},
    {"RuleOneSpadeAnswerOverDouble", "S32.HAK32.DK432.C432", "XX", "8"},
    {"RuleOneSpadeAnswerOverDouble", "S32.HAK32.DK432.CJ32", "XX", "8"},
    {"RuleOneSpadeAnswerOverDouble", "SK32.HQ432.D5432.C32", "3S", "9", 0, 0, 1},
    {"RuleOneSpadeAnswerOverDouble", "SQ32.HK432.D5432.C32", "P", "10"},
    // Over 1NT.
    {"RuleOneSpadeAnswerOverOneNT", "SK432.HAK2.DQJ2.C432", "4S", "1"},
    {"RuleOneSpadeAnswerOverOneNT", "SK432.HAK2.DQ32.C432", "3S", "2"},
    {"RuleOneSpadeAnswerOverOneNT", kSpades10, "3S", "2"},
    {"RuleOneSpadeAnswerOverOneNT", "SK32.HQ32.DJ432.C432", "2S", "3"},
    {"RuleOneSpadeAnswerOverOneNT", "SK32.HQ32.D5432.C432", "P", "4"},
    // Over 2C; the weak raise takes exactly 5 when vulnerable.
    {"RuleOneSpadeAnswerOverTwoClubs", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverTwoClubs", kWeakRaise, "3S", "1", 0, 10},
    {"RuleOneSpadeAnswerOverTwoClubs", kWeakRaise, "P", "12", kVul},
    {"RuleOneSpadeAnswerOverTwoClubs", "SKQ432.H2.D5432.C32", "4S", "1", kVul},
    {"RuleOneSpadeAnswerOverTwoClubs", "SK5432.H2.DJ432.C32", "P", "12", kVul},
    {"RuleOneSpadeAnswerOverTwoClubs", "S2.HAKQ32.DAK32.CJ32", "3H", "2"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S2.HAK32.DAKQ32.CJ32", "3D", "3"},
    {"RuleOneSpadeAnswerOverTwoClubs", kSpades10, "3S", "4"},
    {"RuleOneSpadeAnswerOverTwoClubs", kSpades13, "3C", "5"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HAK432.DK32.CJ32", "2H", "6"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HK32.DAK432.CJ32", "2D", "7"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HAK2.DAK32.CK432", "3NT", "8"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HAK2.DAK32.CK432", "2NT", "8", 0, 30},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HAK2.DK432.CK432", "2NT", "9"},
    {"RuleOneSpadeAnswerOverTwoClubs", "SK32.HQ32.DJ432.C432", "2S", "10"},
    {"RuleOneSpadeAnswerOverTwoClubs", "S32.HAK32.DKQ32.C432", "X", "11"},
    {"RuleOneSpadeAnswerOverTwoClubs", kNothing, "P", "12"},
    // Over 2D.
    {"RuleOneSpadeAnswerOverTwoDiamonds", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S2.HAKQ32.DJ32.CAK32", "3H", "2"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S2.HAK32.DJ32.CAKQ32", "3C", "3"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", kSpades10, "3S", "4"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", kSpades13, "3D", "5"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S32.HAK432.DK32.CJ32", "2H", "6"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S32.HAK2.DK432.CAK32", "3NT", "7"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S32.HAK2.DK432.CAK32", "2NT", "7", 0, 30},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S32.HAK2.DK432.CK432", "2NT", "8"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "SK32.HQ32.DJ432.C432", "2S", "9"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", "S32.HAK32.D432.CKQ32", "X", "10"},
    {"RuleOneSpadeAnswerOverTwoDiamonds", kNothing, "P", "11"},
    // Over 2H.
    {"RuleOneSpadeAnswerOverTwoHearts", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverTwoHearts", "S2.HJ32.DAK32.CAKQ32", "3C", "2"},
    {"RuleOneSpadeAnswerOverTwoHearts", "S2.HJ32.DAKQ32.CAK32", "3D", "3"},
    {"RuleOneSpadeAnswerOverTwoHearts", kSpades10, "3S", "4"},
    {"RuleOneSpadeAnswerOverTwoHearts", kSpades13, "3H", "5"},
    {"RuleOneSpadeAnswerOverTwoHearts", "S32.HAK2.DAK32.CK432", "3NT", "6"},
    {"RuleOneSpadeAnswerOverTwoHearts", "S32.HAK2.DK432.CK432", "2NT", "7"},
    {"RuleOneSpadeAnswerOverTwoHearts", "SK32.HQ32.DJ432.C432", "2S", "8"},
    {"RuleOneSpadeAnswerOverTwoHearts", "S32.H32.DKQ432.CKQ32", "P", "9"},
    // Over 2S: 3H is the game raise, a double shows 11 without three spades.
    {"RuleOneSpadeAnswerOverTwoSpades", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverTwoSpades", kSpades13, "3H", "2"},
    {"RuleOneSpadeAnswerOverTwoSpades", "S2.HJ32.DAK32.CAKQ32", "3C", "3"},
    {"RuleOneSpadeAnswerOverTwoSpades", "S2.HJ32.DAKQ32.CAK32", "3D", "4"},
    {"RuleOneSpadeAnswerOverTwoSpades", kSpades10, "3S", "5"},
    {"RuleOneSpadeAnswerOverTwoSpades", "S32.HAK32.DK432.CJ32", "X", "6"},
    {"RuleOneSpadeAnswerOverTwoSpades", "S32.HAK32.DK432.C432", "P", "7"},
    // Over 2NT: 3NT with 16 and both minors stopped, whatever the part score.
    {"RuleOneSpadeAnswerOverTwoNT", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverTwoNT", "S32.HAK2.DK432.CAK32", "3NT", "2"},
    {"RuleOneSpadeAnswerOverTwoNT", "S32.HAK2.DK432.CAK32", "3NT", "2", 0, 30},
    {"RuleOneSpadeAnswerOverTwoNT", kSpades10, "3S", "3"},
    {"RuleOneSpadeAnswerOverTwoNT", kSpades13, "3D", "4"},
    {"RuleOneSpadeAnswerOverTwoNT", "S32.HAK432.DK32.CJ32", "3H", "5"},
    {"RuleOneSpadeAnswerOverTwoNT", kNothing, "P", "6"},
    // From 3C up, 13 with three spades bid the spade game, not 3NT.
    {"RuleOneSpadeAnswerOverThreeClubs", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverThreeClubs", kSpades13, "4S", "1"},
    {"RuleOneSpadeAnswerOverThreeClubs", kSpades13, "3S", "1", 0, 10},
    {"RuleOneSpadeAnswerOverThreeClubs", "S2.HJ32.DAKQ32.CAK32", "3D", "2"},
    {"RuleOneSpadeAnswerOverThreeClubs", kSpades10, "3S", "3"},
    {"RuleOneSpadeAnswerOverThreeClubs", "S32.HAK2.DK432.CKQ32", "3NT", "4"},
    {"RuleOneSpadeAnswerOverThreeClubs", "S32.HAK432.DK32.CJ32", "3H", "5"},
    {"RuleOneSpadeAnswerOverThreeClubs", kNothing, "P", "6"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", kSpades13, "4S", "1"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", kSpades10, "3S", "2"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", "S32.HAK2.DKQ32.CK432", "3NT", "3"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", "S32.HAK432.DJ32.CK32", "3H", "4"},
    {"RuleOneSpadeAnswerOverThreeDiamonds", kNothing, "P", "5"},
    {"RuleOneSpadeAnswerOverThreeHearts", kWeakRaise, "4S", "1"},
    {"RuleOneSpadeAnswerOverThreeHearts", kSpades13, "3S", "1", 0, 10},
    {"RuleOneSpadeAnswerOverThreeHearts", kSpades10, "3S", "2"},
    {"RuleOneSpadeAnswerOverThreeHearts", "S32.HAK2.DKQ32.CK432", "3NT", "3"},
    {"RuleOneSpadeAnswerOverThreeHearts", kNothing, "P", "4"},
};

// The table and the rules are held against each other: a case fails if its hand ends elsewhere,
// and a row fails if no case ends on it. A new row or a new rule in this group therefore needs a
// hand in kCases too.
TEST(OneSpadeInCompetition, EachHandEndsOnItsRowAndEveryRowIsReached) {
  // Must run first, since the record it returns is what the coverage check below compares with the
  // rules.
  auto reached = bidtest::CheckRuleCases(kCases);
  // The names are looked up by the group's title, not gathered from kCases, so a rule that has no
  // case at all still counts as unreached. The text has to match that title.
  std::set<std::string> names =
      bidtest::RulesOfFile("Answers to partner's 1S opening over their call");
  // Guards the coverage check: with an empty or short set of names it would have little to test
  // and could pass unnoticed. The ten are the double, 1NT, the five calls from 2C to 2NT, and 3C,
  // 3D and 3H. Change the number when a rule is added or removed.
  EXPECT_EQ(names.size(), 10u);
  // A row counts through the hand that ends on it, so one hidden behind an earlier row shows up
  // here.
  bidtest::ExpectEveryRowReached(names, reached);
}

// The shared row 1 of the answers over 8 bids prints as the table writes it.
TEST(OneSpadeInCompetition, ThePreemptiveRaisePrintsAsWritten) {
  // The rule over 3H is short, yet its first row holds both ways into the spade game as well as
  // the part-score choice.
  const bid::BidRule* rule = bid::FindRule("RuleOneSpadeAnswerOverThreeHearts");
  // Stops the test here if the lookup fails, because the next statement uses the pointer.
  ASSERT_NE(rule, nullptr);
  // The whole text is compared, spacing and line ends included. In row 1 "and" binds tighter than
  // "or": either a weak hand with five spades and a shortage, or three spades with 13. So
  // kSpades13 enters by the second half and bids 4S at part score 0 but 3S at 10, while kSpades10
  // drops to row 2. Order matters too: 14 points with a heart stopper reach 3NT in row 3 only with
  // fewer than three spades, as rows 1 and 2 take the rest.
  EXPECT_EQ(rule->Print(),
            "RuleOneSpadeAnswerOverThreeHearts\n"
            "  1 | hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 5) "
            "or len(S) >= 3 and hcp >= 13 | ourPartScore < 10 -> 4S; otherwise -> 3S\n"
            "  2 | len(S) >= 3 and hcp 10-12 | -> 3S\n"
            "  3 | hcp >= 14 and pts(H) >= 3 | -> 3NT\n"
            "  4 | otherwise | -> Pass\n");
}

}  // namespace
