// Advancing partner's 1S overcall: the 24 rules of one template, each
// checked row by row against hands built for its own suits (every row a
// rule keeps is reached, every row it leaves out is skipped), the part-score
// levels of the spade game, the vulnerable 5-point raise left as a lesser
// 4S, and the first rule printed as the table writes it out in full.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/bridge/ai/RuleCases.h"

namespace {

using bidtest::RuleCase;
using bidtest::HandOf;
using bidtest::RunRuleOn;

// What each rule does, by the member table: the jump-shift suits, the new
// suits at the two level ('-' for none), whether rows R, N1 and N2 are
// kept, whether the spade game tests the part score, whether the raise with
// three spades and 10 or more sets decided, and whether rows N3 and L exist.
// The rows a rule has must be exactly the rows these hands reach.
struct Advance {
  const char* rule;
  char j1, j2, u1, u2;
  bool r, n1, n2;
  bool gameByPartScore;
  bool raiseDecided;
  bool n3AndL;
};

const Advance kAdvances[] = {
    {"RuleAdvanceOneSpadeAfterOneClubPass", 'H', 'D', 'D', 'H', true, true, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondPass", 'H', 'C', 'C', 'H', true, true, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartPass", 'C', 'D', 'C', 'D', true, true, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneClubDouble", 'D', '-', 'D', '-', true, true, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondDouble", 'C', '-', 'C', '-', true, true, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneClubOneNT", 'H', 'D', 'D', 'H', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondOneNT", 'H', 'C', 'C', 'H', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartOneNT", 'C', 'D', 'C', 'D', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondRaise", 'H', 'C', 'H', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartRaise", 'C', 'D', '-', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterMinorNewMinor", 'H', '-', 'H', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoClubs", 'D', '-', 'D', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneClubTwoHearts", 'D', '-', '-', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoDiamonds", 'C', '-', '-', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoHearts", 'C', '-', '-', '-', true, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneClubTwoSpades", 'H', 'D', '-', '-', false, false, true, true, false, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoSpades", 'H', 'C', '-', '-', false, false, true, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoSpades", 'C', 'D', '-', '-', false, false, true, true, false, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoNT", 'H', 'C', '-', '-', false, false, false, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneClubTwoNT", 'H', 'D', '-', '-', false, false, false, true, false, true},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoNT", 'C', 'D', '-', '-', false, false, false, true, false, true},
    {"RuleAdvanceOneSpadeAfterOneDiamondJumpRaise", 'H', '-', '-', '-', false, false, false, true, true, true},
    {"RuleAdvanceOneSpadeAfterOneHeartThreeLevel", '-', '-', '-', '-', false, false, false, true, false, true},
    {"RuleAdvanceOneSpadeAfterOneHeartGame", '-', '-', '-', '-', false, false, false, false, false, false},
};

// The three suits other than spades, `first` and `second` first.
std::string SideSuits(char first, char second = '-') {
  std::string out;
  if (first != '-') out += first;
  if (second != '-' && second != first) out += second;
  for (char s : std::string("HDC"))
    if (out.find(s) == std::string::npos) out += s;
  return out;
}

// 17 points with five of `suit` and four of the next: a jump shift.
std::string JumpHand(char suit, char avoid) {
  std::string side = SideSuits(suit, avoid);
  return HandOf({{'S', "2"}, {side[0], "AKQ32"}, {side[1], "J32"}, {side[2], "AK32"}});
}
// 11 points with four of `suit` and three of `shortSuit`: a new suit.
std::string NewSuitHand(char suit, char shortSuit) {
  std::string side = SideSuits(suit, shortSuit);
  return HandOf({{'S', "32"}, {side[0], "AKJ2"}, {side[1], "K32"}, {side[2], "5432"}});
}

constexpr const char* kWeakFive = "SK5432.H2.D5432.C32";  // 3 points, a singleton
constexpr const char* kRaise6 = "SK32.HQ32.DJ432.C432";
constexpr const char* kNT7 = "S32.HK32.DQJ32.CJ432";
constexpr const char* kBalanced16 = "S32.HAK2.DKQ32.CKJ32";
constexpr const char* kFourSpades13 = "SK432.HAK2.DQJ2.C432";
constexpr const char* kThreeSpades11 = "SK32.HAK2.DJ432.C432";
constexpr const char* kNothing = "S32.HK32.D5432.CJ432";

TEST(OneSpadeAdvance, EachRuleKeepsItsRowsAndSkipsTheOthers) {
  for (const Advance& a : kAdvances) {
    SCOPED_TRACE(a.rule);
    const bid::BidRule* rule = bid::FindRule(a.rule);
    ASSERT_NE(rule, nullptr);
    std::set<std::string> expectRows;
    auto expect = [&](const std::string& hand, const char* row, const std::string& call, int decided) {
      bidtest::RuleRun ran = RunRuleOn(a.rule, hand);
      EXPECT_EQ(ran.row, row) << hand;
      EXPECT_EQ(ran.call, call) << hand;
      EXPECT_EQ(ran.decided, decided) << hand;
      expectRows.insert(row);
    };
    if (a.j1 != '-') expect(JumpHand(a.j1, a.j2), "J1", std::string("3") + a.j1, 0);
    if (a.j2 != '-') expect(JumpHand(a.j2, a.j1), "J2", std::string("3") + a.j2, 0);
    expect(kWeakFive, "P1", "4S", a.gameByPartScore);
    if (a.r) expect(kRaise6, "R", "2S", 1);
    if (a.n1) expect(kNT7, "N1", "1NT", 0);
    if (a.n3AndL) {
      expect(kBalanced16, "N3", "3NT", 0);
      expect(kThreeSpades11, "L", "3S", a.raiseDecided);
    }
    if (a.n2) expect(kFourSpades13, "N2", "2NT", 0);
    if (a.u1 != '-') expect(NewSuitHand(a.u1, a.u2), "U1", std::string("2") + a.u1, 0);
    if (a.u2 != '-') expect(NewSuitHand(a.u2, a.u1), "U2", std::string("2") + a.u2, 0);
    expect(kNothing, "Z", "P", 0);
    // P2 acts without ending the rule, so it is checked by its rating.
    expectRows.insert("P2");
    bid::BidContext ctx = bidtest::Context(bidtest::Auction(bid::kNorth, "1C 1S P"),
                                           "SKQ432.H2.D5432.C32", 1);
    rule->Run(ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), "P");
    EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::ParseCall("4S")))], 1);
    std::set<std::string> has;
    for (int r = 0; r < rule->RowCount(); ++r) has.insert(rule->RowLabel(r));
    EXPECT_EQ(has, expectRows);
  }
}

// The part-score levels, the vulnerable 6-point raise, and the edges the
// rules' own lines give.
const RuleCase kCases[] = {
    {"RuleAdvanceOneSpadeAfterOneClubPass", kWeakFive, "3S", "P1", 0, 10, 1},
    {"RuleAdvanceOneSpadeAfterOneClubPass", kWeakFive, "2S", "P1", 0, 40, 1},
    {"RuleAdvanceOneSpadeAfterOneClubPass", "SKQJ32.H2.D5432.C32", "4S", "P1", 1, 0, 1},
    {"RuleAdvanceOneSpadeAfterOneClubPass", kBalanced16, "1NT", "N3", 0, 60},
    {"RuleAdvanceOneSpadeAfterOneClubPass", kThreeSpades11, "2S", "L", 0, 40, 1},
    // Row N1 tests hearts also over their 1H; four hearts fall through.
    {"RuleAdvanceOneSpadeAfterOneHeartPass", kNT7, "1NT", "N1"},
    {"RuleAdvanceOneSpadeAfterOneHeartPass", "S32.HK432.DQJ32.C432", "P", "Z"},
    // 13 with exactly three spades: row L stops at 12, L2 does not.
    {"RuleAdvanceOneSpadeAfterOneClubPass", "SK32.HAK2.DQJ32.C432", "2D", "U1"},
    {"RuleAdvanceOneSpadeAfterOneClubTwoHearts", "SK32.HAK2.DQJ32.C432", "P", "Z"},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoHearts", "SK32.HAK2.DQJ32.C432", "3S", "L", 0, 0, 1},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoHearts", "SK32.HAK2.DQJ32.C432", "2S", "L", 0, 40, 1},
    // Over their 2S the preemptive game from 40 is 3S; over 4H always 4S.
    {"RuleAdvanceOneSpadeAfterOneHeartTwoSpades", kWeakFive, "3S", "P1", 0, 40, 1},
    {"RuleAdvanceOneSpadeAfterOneHeartGame", kWeakFive, "4S", "P1", 0, 10, 0},
};

TEST(OneSpadeAdvance, PartScoresAndEdges) { bidtest::CheckRuleCases(kCases); }

TEST(OneSpadeAdvance, TheFirstRulePrintsAsWrittenOut) {
  const bid::BidRule* rule = bid::FindRule("RuleAdvanceOneSpadeAfterOneClubPass");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->Print(),
            "RuleAdvanceOneSpadeAfterOneClubPass\n"
            "  J1 | hcp >= 17 and len(H) >= 5 | -> 3H\n"
            "  J2 | hcp >= 17 and len(D) >= 5 | -> 3D\n"
            "  P1 | hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 6) | "
            "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S; each (decided)\n"
            "  P2 | hcp <= 10 and len(S) >= 5 and shortest <= 1 | 4S:1\n"
            "  R | hcp 6-10 and len(S) >= 3 | -> 2S (decided)\n"
            "  N1 | hcp 6-10 and len(H) <= 3 | -> 1NT\n"
            "  N3 | balanced and len(S) = 2 and hcp 15-17 | ourPartScore >= 60 -> 1NT; otherwise -> 3NT\n"
            "  N2 | hcp >= 13 and len(S) >= 4 | -> 2NT\n"
            "  L | len(S) >= 3 and hcp 10-12 | ourPartScore >= 40 -> 2S; otherwise -> 3S; each (decided)\n"
            "  U1 | len(D) >= 4 and hcp >= 11 | -> 2D\n"
            "  U2 | len(H) >= 4 and hcp >= 11 | -> 2H\n"
            "  Z | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleAdvanceOneSpadeAfterOneHeartGame")->Print(),
            "RuleAdvanceOneSpadeAfterOneHeartGame\n"
            "  P1 | hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 6) | -> 4S\n"
            "  P2 | hcp <= 10 and len(S) >= 5 and shortest <= 1 | 4S:1\n"
            "  Z | otherwise | -> Pass\n");
}

}  // namespace
