// The competitive tables of partner's single call (1S, 1NT, 2C, 2D, 2H,
// 2S, 2NT) reached through the competitive dispatch from live auctions:
// each of their rules answers its auction, and every auction of ours the
// tables do not list is passed, whatever the opponents called.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

// One auction and the outcome expected of the dispatch. The dealer letter and the number of calls
// fit together so that the turn comes to South: N goes with two calls, W with three, E with five.
// In W "1C 1S P", West opens 1C, North bids 1S, East passes and South must answer partner's 1S. A
// new case should keep to this, so that the call under test stays North's, partner's.
struct DispatchCase {
  // The first letter of a seat name, N, E, S or W, turned into a seat code by Seat.
  const char* dealer;
  // The last of these calls is the right-hand opponent's and the one two places before it is
  // partner's. In "2D P P 2NT P" partner's call is therefore the 2NT, and the bidder's own earlier
  // call is the first P.
  const char* calls;  // the calls before the bidder's turn
  // "RulePass" is not the same as "Pass" here: it names a real rule that a table entry points to,
  // so the dispatch must leave that rule in the context.
  const char* rule;   // the rule that answers, "Pass" for the table's own Pass
};

// Only the first letter counts. Anything other than E, S or W, an empty string included, gives
// North, so a mistyped dealer raises no error but starts the auction from North.
uint8_t Seat(const char* dealer) {
  switch (dealer[0]) {
    case 'E': return bid::kEast;
    case 'S': return bid::kSouth;
    case 'W': return bid::kWest;
    default: return bid::kNorth;
  }
}

// Runs the competitive dispatch on a hand that every rule answers with a
// row of its own (a flat 10 count).
void ExpectDispatch(const DispatchCase& c) {
  // The two test loops call this helper for many rows, and the failing line alone would not tell
  // which one broke. The trace adds dealer and auction to each message, for example "W: 1C 1S P".
  // The std::string is needed because a char pointer and a literal cannot be joined with +.
  SCOPED_TRACE(std::string(c.dealer) + ": " + c.calls);
  bid::BidAuction auction = bidtest::Auction(Seat(c.dealer), c.calls);
  // The same hand serves all cases, so a different outcome can come only from the auction. A
  // changed hand must still get a rating from every rule listed below.
  bid::BidContext ctx = bidtest::Context(auction, "SK32.HQ32.DK32.CJ432");
  // The dispatch must report the auction as handled, with 1, whether a rule answers or the table
  // passes by itself. On failure ASSERT returns from this helper alone, so the loop that called it
  // goes on to the next case.
  ASSERT_EQ(bid::DispatchCompetitive(ctx), 1);
  // The string_view makes this a comparison of text; two char pointers would be compared by
  // address. "RulePass" is a different text and goes to the other branch, where it is checked like
  // any rule.
  if (std::string_view(c.rule) == "Pass") {
    // No rule may have run: a null lastRule is what tells the table's own Pass from a Pass that
    // RulePass rated.
    EXPECT_EQ(ctx.lastRule, nullptr);
    // Index 0 of the ratings is Pass, and 3 is the top rating, the one that gets a call chosen. A
    // table entry whose rule is still to be written would also leave lastRule null, but it rates
    // nothing, so this line tells the two apart.
    EXPECT_EQ(ctx.ratings[0], 3);
    // Starts at 1 to step over the Pass. No other call may carry a positive rating, or it could
    // compete with the Pass; zero and negative ratings are both accepted. The index is added to
    // the message to show which call was rated.
    for (int i = 1; i < bid::kCallCount; ++i) EXPECT_LE(ctx.ratings[size_t(i)], 0) << i;
  } else {
    // Has to be an ASSERT: the next line reads the rule's name through this pointer, and a null
    // one would crash the test program instead of failing one case.
    ASSERT_NE(ctx.lastRule, nullptr);
    // Compares the names as text. Only the identity of the rule is checked, not its ratings, so
    // rows inside a rule can change without touching these cases, while renaming a rule or moving
    // an auction to another rule means editing them.
    EXPECT_STREQ(ctx.lastRule->Name(), c.rule);
  }
}

// One auction for every rule of the tables.
const DispatchCase kRules[] = {
    {"N", "1S X", "RuleOneSpadeAnswerOverDouble"},
    {"N", "1S 1NT", "RuleOneSpadeAnswerOverOneNT"},
    {"N", "1S 2C", "RuleOneSpadeAnswerOverTwoClubs"},
    {"N", "1S 2D", "RuleOneSpadeAnswerOverTwoDiamonds"},
    {"N", "1S 2H", "RuleOneSpadeAnswerOverTwoHearts"},
    {"N", "1S 2S", "RuleOneSpadeAnswerOverTwoSpades"},
    {"N", "1S 2NT", "RuleOneSpadeAnswerOverTwoNT"},
    {"N", "1S 3C", "RuleOneSpadeAnswerOverThreeClubs"},
    {"N", "1S 3D", "RuleOneSpadeAnswerOverThreeDiamonds"},
    {"N", "1S 3H", "RuleOneSpadeAnswerOverThreeHearts"},
    {"W", "1C 1S P", "RuleAdvanceOneSpadeAfterOneClubPass"},
    {"W", "1D 1S P", "RuleAdvanceOneSpadeAfterOneDiamondPass"},
    {"W", "1H 1S P", "RuleAdvanceOneSpadeAfterOneHeartPass"},
    {"W", "1C 1S X", "RuleAdvanceOneSpadeAfterOneClubDouble"},
    {"W", "1D 1S X", "RuleAdvanceOneSpadeAfterOneDiamondDouble"},
    {"W", "1C 1S 1NT", "RuleAdvanceOneSpadeAfterOneClubOneNT"},
    {"W", "1D 1S 1NT", "RuleAdvanceOneSpadeAfterOneDiamondOneNT"},
    {"W", "1H 1S 1NT", "RuleAdvanceOneSpadeAfterOneHeartOneNT"},
    {"W", "1D 1S 2D", "RuleAdvanceOneSpadeAfterOneDiamondRaise"},
    {"W", "1H 1S 2H", "RuleAdvanceOneSpadeAfterOneHeartRaise"},
    {"W", "1C 1S 2D", "RuleAdvanceOneSpadeAfterMinorNewMinor"},
    {"W", "1H 1S 2C", "RuleAdvanceOneSpadeAfterOneHeartTwoClubs"},
    {"W", "1C 1S 2H", "RuleAdvanceOneSpadeAfterOneClubTwoHearts"},
    {"W", "1H 1S 2D", "RuleAdvanceOneSpadeAfterOneHeartTwoDiamonds"},
    {"W", "1D 1S 2H", "RuleAdvanceOneSpadeAfterOneDiamondTwoHearts"},
    {"W", "1C 1S 2S", "RuleAdvanceOneSpadeAfterOneClubTwoSpades"},
    {"W", "1D 1S 2S", "RuleAdvanceOneSpadeAfterOneDiamondTwoSpades"},
    {"W", "1H 1S 2S", "RuleAdvanceOneSpadeAfterOneHeartTwoSpades"},
    {"W", "1D 1S 2NT", "RuleAdvanceOneSpadeAfterOneDiamondTwoNT"},
    {"W", "1C 1S 2NT", "RuleAdvanceOneSpadeAfterOneClubTwoNT"},
    {"W", "1H 1S 2NT", "RuleAdvanceOneSpadeAfterOneHeartTwoNT"},
    {"W", "1D 1S 3D", "RuleAdvanceOneSpadeAfterOneDiamondJumpRaise"},
    {"W", "1H 1S 3D", "RuleAdvanceOneSpadeAfterOneHeartThreeLevel"},
    {"W", "1H 1S 4H", "RuleAdvanceOneSpadeAfterOneHeartGame"},
    {"N", "1NT X", "RuleOneNTAnswerOverDouble"},
    {"N", "1NT 2C", "RuleOneNTAnswerOverTwoClubs"},
    {"N", "1NT 2D", "RuleOneNTAnswerOverTwoDiamonds"},
    {"N", "1NT 2H", "RuleOneNTAnswerOverTwoHearts"},
    {"N", "1NT 2S", "RuleOneNTAnswerOverTwoSpades"},
    {"N", "1NT 2NT", "RuleOneNTAnswerOverTwoNT"},
    {"N", "1NT 3C", "RuleOneNTAnswerOverThreeClubs"},
    {"N", "1NT 3D", "RuleOneNTAnswerOverThreeDiamonds"},
    {"N", "1NT 3H", "RuleOneNTAnswerOverThreeHearts"},
    {"N", "1NT 3S", "RuleOneNTAnswerOverThreeSpades"},
    {"W", "1C 1NT P", "RuleAdvanceOneNTAfterOneClubPass"},
    {"W", "1D 1NT P", "RuleAdvanceOneNTAfterOneDiamondPass"},
    {"W", "1H 1NT P", "RuleAdvanceOneNTAfterOneHeartPass"},
    {"W", "1S 1NT P", "RuleAdvanceOneNTAfterOneSpadePass"},
    {"W", "1C 1NT 2C", "RuleAdvanceOneNTAfterOneClubRaise"},
    {"W", "1D 1NT 2D", "RuleAdvanceOneNTAfterOneDiamondRaise"},
    {"W", "1H 1NT 2H", "RuleAdvanceOneNTAfterOneHeartRaise"},
    {"W", "1S 1NT 2S", "RuleAdvanceOneNTAfterOneSpadeRaise"},
    {"W", "1C 1NT 3C", "RuleAdvanceOneNTAfterMinorJumpRaise"},
    {"W", "1H 1NT 3H", "RuleAdvanceOneNTAfterOneHeartJumpRaise"},
    {"W", "1S 1NT 3S", "RuleAdvanceOneNTAfterOneSpadeJumpRaise"},
    {"E", "1C P P 1NT P", "RuleAdvanceBalancingOneNTAfterOneClub"},
    {"E", "1D P P 1NT P", "RuleAdvanceBalancingOneNTAfterOneDiamond"},
    {"E", "1H P P 1NT P", "RuleAdvanceBalancingOneNTAfterOneHeart"},
    {"E", "1S P P 1NT P", "RuleAdvanceBalancingOneNTAfterOneSpade"},
    {"W", "1C 2C P", "RuleMajorsAfterClubCueBid"},
    {"W", "1C 2C X", "RuleMajorsAfterClubCueBidDoubled"},
    {"W", "1C 2C 2D", "RuleMajorsAfterClubCueBidAndTwoDiamonds"},
    {"W", "1D 2D 2S", "RuleMajorsAfterCueBidAndTheirBid"},
    {"W", "1D 2D P", "RuleMajorsAfterDiamondCueBid"},
    {"W", "1D 2D X", "RuleMajorsAfterDiamondCueBidDoubled"},
    {"W", "1D 2C X", "RuleAdvanceTwoClubsAfterOneDiamondDouble"},
    {"W", "1D 2C P", "RuleAdvanceTwoClubsAfterOneDiamond"},
    {"W", "1D 2C 2H", "RuleAdvanceTwoClubsAfterOneDiamondTwoHearts"},
    {"W", "1D 2C 2S", "RuleAdvanceTwoClubsAfterOneDiamondTwoSpades"},
    {"W", "1H 2C P", "RuleAdvanceTwoClubsAfterOneHeartPass"},
    {"W", "1H 2C X", "RuleAdvanceTwoClubsAfterOneHeartDouble"},
    {"W", "1H 2C 2D", "RuleAdvanceTwoClubsAfterOneHeartTwoDiamonds"},
    {"W", "1H 2C 2H", "RuleAdvanceTwoClubsAfterOneHeartRaise"},
    {"W", "1H 2C 2S", "RuleAdvanceTwoClubsAfterOneHeartTwoSpades"},
    {"W", "1S 2C P", "RuleAdvanceTwoClubsAfterOneSpadePass"},
    {"W", "1S 2C X", "RuleAdvanceTwoClubsAfterOneSpadeDouble"},
    {"W", "1S 2C 2D", "RuleAdvanceTwoClubsAfterOneSpadeTwoDiamonds"},
    {"W", "1S 2C 2H", "RuleAdvanceTwoClubsAfterOneSpadeTwoHearts"},
    {"W", "1S 2C 2S", "RuleAdvanceTwoClubsAfterOneSpadeRaise"},
    {"W", "1NT 2C P", "RuleAdvanceTwoClubsAfterOneNTPass"},
    {"W", "1NT 2C 2D", "RuleAdvanceTwoClubsAfterOneNTTwoDiamonds"},
    {"W", "1NT 2C 2H", "RuleAdvanceTwoClubsAfterOneNTTwoHearts"},
    {"W", "1D 2C 2NT", "RuleAdvanceTwoClubsRaiseOnly"},
    {"W", "1H 2D P", "RuleAdvanceTwoDiamondsAfterOneHeart"},
    {"W", "1H 2D X", "RuleAdvanceTwoDiamondsAfterOneHeartDoubleOrSpades"},
    {"W", "1S 2D P", "RuleAdvanceTwoDiamondsAfterOneSpadePass"},
    {"W", "1S 2D X", "RuleAdvanceTwoDiamondsAfterOneSpadeDoubleOrHearts"},
    {"W", "1S 2D 2S", "RuleAdvanceTwoDiamondsAfterOneSpadeRaise"},
    {"W", "1NT 2D P", "RuleAdvanceTwoDiamondsAfterOneNTPass"},
    {"W", "1NT 2D 2H", "RuleAdvanceTwoDiamondsAfterOneNTTwoHearts"},
    {"W", "1H 2D 2NT", "RuleAdvanceTwoDiamondsRaiseOnly"},
    {"N", "2D X", "RuleWeakTwoDiamondsDoubled"},
    {"N", "2D 2H", "RuleWeakTwoDiamondsAfterTheirTwoHearts"},
    {"N", "2D 2S", "RuleWeakTwoDiamondsAfterTheirTwoSpades"},
    {"N", "2D 2NT", "RuleWeakTwoDiamondsAfterTheirTwoNT"},
    {"N", "2D 3C", "RuleWeakTwoDiamondsAfterTheirThreeClubs"},
    {"N", "2D 4H", "RuleWeakTwoDiamondsAfterTheirMajorGame"},
    {"W", "1C 2D P", "RuleJumpTwoDiamondsAfterOneClubPass"},
    {"W", "1C 2D X", "RuleJumpTwoDiamondsAfterOneClubAndTheirCall"},
    {"N", "2H X", "RuleWeakTwoHeartsDoubled"},
    {"N", "2H 2S", "RuleWeakTwoHeartsAfterTheirTwoSpades"},
    {"N", "2H 2NT", "RuleWeakTwoHeartsAfterTheirTwoNT"},
    {"N", "2H 3C", "RuleWeakTwoHeartsAfterTheirThreeClubs"},
    {"N", "2H 3D", "RuleWeakTwoHeartsAfterTheirThreeDiamonds"},
    {"N", "2S X", "RuleWeakTwoSpadesDoubled"},
    {"N", "2S 2NT", "RuleWeakTwoSpadesAfterTheirTwoNT"},
    {"N", "2S 3C", "RuleWeakTwoSpadesAfterTheirThreeClubs"},
    {"N", "2S 3D", "RuleWeakTwoSpadesAfterTheirThreeDiamonds"},
    {"N", "2S 3H", "RuleWeakTwoSpadesAfterTheirThreeHearts"},
    {"N", "2S 4H", "RuleTwoSpadesAfterTheirHeartGame"},
    {"W", "1C 2H P", "RuleJumpTwoHeartsAfterOneClubPass"},
    {"W", "1D 2H P", "RuleJumpTwoHeartsAfterOneDiamondPass"},
    {"W", "1C 2S P", "RuleJumpTwoSpadesAfterOneClubPass"},
    {"W", "1D 2S P", "RuleJumpTwoSpadesAfterOneDiamondPass"},
    {"W", "1H 2S P", "RuleJumpTwoSpadesAfterOneHeartPass"},
    {"W", "1C 2H X", "RuleJumpTwoHeartsAfterTheirCall"},
    {"W", "1C 2S X", "RuleJumpTwoSpadesAfterTheirCall"},
    {"W", "1H 2H P", "RuleHeartCueBidAfterPass"},
    {"W", "1H 2H X", "RuleHeartCueBidDoubled"},
    {"W", "1H 2H 2S", "RuleSpadesAfterHeartCueBidAndTheirBid"},
    {"W", "1H 2H 4H", "RuleSpadeGameAfterHeartCueBidAndTheirGame"},
    {"W", "1S 2S P", "RuleSpadeCueBid"},
    {"W", "1S 2S 3H", "RuleHeartGameAfterSpadeCueBidAndTheirBid"},
    {"W", "1S 2H P", "RuleAdvanceTwoHeartsOverOneSpade"},
    {"W", "1S 2H 3S", "RuleAdvanceTwoHeartsAfterOneSpadeJumpRaise"},
    {"W", "1NT 2H P", "RuleAdvanceTwoHeartsAfterPass"},
    {"W", "1NT 2H 2S", "RuleAdvanceTwoHeartsAfterTheirCall"},
    {"W", "2H 2S P", "RuleAdvanceTwoSpadesAfterTheirCall"},
    {"W", "2H 2S 4H", "RuleAdvanceTwoSpadesAfterTheirGame"},
    {"E", "2D P P 2H P", "RuleBalancingTwoHeartsOverTwoDiamonds"},
    {"E", "2D P P 2S P", "RuleBalancingTwoSpadesOverTwoDiamonds"},
    {"W", "1C 2NT P", "RuleAdvanceTwoNTOverOneClub"},
    {"W", "1D 2NT P", "RuleAdvanceTwoNTOverOneDiamond"},
    {"W", "1C 2NT 3C", "RuleAdvanceTwoNTOverOneClubRaise"},
    {"W", "1D 2NT 3D", "RuleAdvanceTwoNTOverOneDiamondRaise"},
    {"W", "1H 2NT P", "RuleAdvanceTwoNTOverOneHeart"},
    {"W", "1S 2NT P", "RuleAdvanceTwoNTOverOneSpade"},
    {"W", "1NT 2NT P", "RuleAdvanceTwoNTOverOneNT"},
    {"W", "2D 2NT P", "RuleAdvanceTwoNTOverTwoDiamonds"},
    {"W", "2H 2NT P", "RuleAdvanceTwoNTOverTwoHearts"},
    {"W", "2S 2NT P", "RuleAdvanceTwoNTOverTwoSpades"},
    {"W", "2D 2NT 3C", "RuleAdvanceTwoNTOverTwoDiamondsAndThreeMinor"},
    {"W", "2H 2NT 3C", "RuleAdvanceTwoNTOverTwoHeartsAndThreeClubs"},
    {"W", "2S 2NT 3C", "RuleAdvanceTwoNTOverTwoSpadesAndThreeClubs"},
    {"W", "2D 2NT 3H", "RuleAdvanceTwoNTOverRedTwoAndOtherRed"},
    {"W", "2S 2NT 3D", "RuleAdvanceTwoNTOverTwoSpadesAndThreeDiamonds"},
    {"W", "2H 2NT 3H", "RuleAdvanceTwoNTOverTwoHeartsRaised"},
    {"E", "2D P P 2NT P", "RuleBalancingTwoNTOverWeakTwo"},
};

// Covers the way from auction to rule, one example per rule, and not every key that leads to it.
// RuleBalancingTwoNTOverWeakTwo, for instance, appears above only after their 2D; its auction
// after their 2S is checked in the next test.
TEST(PartnersCallInCompetition, EachRuleAnswersItsAuction) {
  for (const DispatchCase& c : kRules) ExpectDispatch(c);
}

// Marks the edges of the tables by setting near neighbours against each other. After their 2D and
// two passes partner's 2NT reaches a rule, but 2S over their 2H in the same position is passed; 1S
// 2NT is answered after a pass and not after their 3S. Giving one of the "Pass" auctions an entry
// with a rule makes its case fail, and the expected name must then change with the table.
TEST(PartnersCallInCompetition, AuctionsTheTablesDoNotListArePassed) {
  const DispatchCase kCases[] = {
      // Our calls after a pass of ours: the opponents have called three
      // times, and only the balancing calls over their weak 2D or over
      // their one-level opening are listed.
      {"E", "1C P 1D 1S 2D", "Pass"},
      {"E", "1H P 2H 2S 3H", "Pass"},
      {"E", "2H P P 2S P", "Pass"},
      {"E", "2D P 2H 2S P", "Pass"},
      {"E", "2D P P 2NT P", "RuleBalancingTwoNTOverWeakTwo"},
      {"E", "2S P P 2NT P", "RuleBalancingTwoNTOverWeakTwo"},
      {"E", "1NT P P 2C X", "Pass"},
      // Partner's 2C opening, partner's 2NT opening.
      {"N", "2C X", "Pass"},
      {"N", "2NT 3C", "Pass"},
      // Calls of theirs the tables leave out.
      {"N", "1S 4D", "Pass"},
      {"W", "1C 1S 3D", "Pass"},
      {"N", "1NT 4C", "Pass"},
      {"W", "1H 2C 3H", "Pass"},
      {"N", "2D 3D", "Pass"},
      {"N", "2H 4D", "Pass"},
      {"N", "2S 2NT", "RuleWeakTwoSpadesAfterTheirTwoNT"},
      {"W", "1S 2NT 3S", "Pass"},
      // The entries of RulePass.
      {"W", "1C 1S 3NT", "RulePass"},
      {"W", "1H 1NT 4H", "RulePass"},
      {"W", "1NT 2C 3NT", "RulePass"},
      {"W", "1D 2D 3C", "RulePass"},
      {"N", "2H 4S", "RulePass"},
      {"W", "1S 2S 4S", "RulePass"},
  };
  // Rows of all three kinds go through the same helper: the table's own Pass, RulePass, and a few
  // listed auctions that prove the neighbouring entries still answer.
  for (const DispatchCase& c : kCases) ExpectDispatch(c);
}

}  // namespace
