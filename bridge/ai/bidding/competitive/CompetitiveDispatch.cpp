// DispatchCompetitive: the auctions in which the opponents called over our
// side's calls. Their calls are screened first: when they have only passed
// (or passed twice and then only passed or doubled), the auction is left to
// the uncontested dispatchers. Otherwise our calls, and for some entries
// theirs, pick the entry: a table of its own for our first call (always
// handled), a table of the second call that reports whether it matched,
// a call rated here or a rule; an auction the table does not list is not
// handled.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The rules written into the table --------------------------------------

// The major game with 15 and three cards of it, else Pass.
constexpr BidRowSource kGameWith15AndThreeRows[] = {
    {"1", "hcp >= 15 and len({M}) >= 3", "-> 4{M}"},
    {"2", "otherwise", "-> Pass"},
};
// Each string in the braces fills the family's M column, so {"H"} turns the first row into a test
// of len(H) with the call 4H. With it, 15 HCP and three hearts bid 4H, while 14 HCP with five
// hearts or 20 HCP with two hearts fall to the second row and pass. The entries for 2H 3H and 2S
// 3S reach these rules by the text of the name, so a rename has to be made in both places.
constexpr BidMemberSource kGameWith15AndThreeMembers[] = {
    {"RuleFourHeartsWith15AndThreeElsePass", nullptr, {"H"}},
    {"RuleFourSpadesWith15AndThreeElsePass", nullptr, {"S"}},
};

// Partner's 2NT over their major showed the minors: the longer-clubs
// preference.
constexpr BidRowSource kMinorPreference[] = {
    {"1", "len(C) >= 5", "-> 3C"},
    {"2", "otherwise", "-> 3D"},
};

// A rule with fixed suits goes here because its rows have no placeholder to fill. Its row order
// matters: with five clubs and five diamonds the first row already gives 3C. Four clubs and two
// diamonds give 3D, since the diamond length is not looked at.
constexpr BidRuleSource kRules[] = {
    {"RuleThreeClubsWithFiveElseThreeDiamonds", kMinorPreference},
};
// The first string names the placeholders in column order, and each member has to supply its
// values in that same order. Here the single column M stands for {M} in the rows, so each member
// has one value.
constexpr BidFamilySource kFamilies[] = {
    {"M", kGameWith15AndThreeRows, kGameWith15AndThreeMembers},
};

// An entry that returns its table's own result.
constexpr BidDispatchSource Reports(const char* keys, const char* table) {
  // The true in the last field is what separates these entries from the plain ones for our first
  // call: a table named here may find no match, and that result has to come through as not
  // handled. The helper is constexpr because it is called inside the constexpr array below.
  return {keys, table, nullptr, true};
}

// The advancer's four auctions after a cue bid of their one-level opening:
// their opening, a pass or the opener's partner's pass, then P or X and P.
#define CUE_OVER(o) "| " o " P then (X, P) then P; " o " P P then (X, P) then P"

// Left of the bar stand our calls, right of it theirs; an entry without a bar accepts whatever
// they called. "then" combines a prefix with each item in the brackets, so "2C then (X, P)" lists
// 2C X and 2C P, and CUE_OVER("1C") lists 1C P X P, 1C P P P, 1C P P X P and 1C P P P P. The
// second string is a table, a rule or a plain call such as Pass or 3C. Some calls of ours have
// several entries with different answers, as 2D 2H has, so a new auction of theirs belongs in the
// entry whose answer fits it.
constexpr BidDispatchSource kEntries[] = {
    // Our first call: its own table, whatever they called.
    {"1C (+P)", "DispatchAfterOurOneClub"},
    {"1D (+P)", "DispatchAfterOurOneDiamond"},
    {"1H (+P)", "DispatchAfterOurOneHeart"},
    {"1S (+P)", "DispatchAfterOurOneSpade"},
    {"1NT (+P)", "DispatchAfterOurOneNoTrump"},
    {"2C (+P)", "DispatchAfterOurTwoClubs"},
    {"2D (+P)", "DispatchAfterOurTwoDiamonds"},
    {"2H (+P)", "DispatchAfterOurTwoHearts"},
    {"2S (+P)", "DispatchAfterOurTwoSpades"},
    {"2NT (+P)", "DispatchAfterOurTwoNoTrump"},
    {"X (+P)", "DispatchAfterOurDouble"},
    {"3C (+P)", "DispatchAfterOurThreeClubs"},
    {"3D (+P)", "DispatchAfterOurThreeDiamonds"},
    {"3H (+P)", "DispatchAfterOurThreeHearts"},
    {"3S (+P)", "DispatchAfterOurThreeSpades"},

    // Our second call: a table that reports whether it matched.
    Reports("X 1S (+P)", "DispatchAfterOurDoubleAndOneSpade"),
    Reports("X 1NT (+P)", "DispatchAfterOurDoubleAndOneNT"),
    Reports("X 2C (+P)", "DispatchAfterOurDoubleAndTwoClubs"),
    Reports("X 2D (+P)", "DispatchAfterOurDoubleAndTwoDiamonds"),
    Reports("X 2H (+P)", "DispatchAfterOurDoubleAndTwoHearts"),
    Reports("X 2S (+P)", "DispatchAfterOurDoubleAndTwoSpades"),
    Reports("X 2NT (+P)", "DispatchAfterOurDoubleAndTwoNT"),
    Reports("X 3D (+P)", "DispatchAfterOurDoubleAndThreeDiamonds"),
    Reports("1C X (+P)", "DispatchAfterOurOneClubAndDouble"),
    Reports("1D X (+P)", "DispatchAfterOurOneDiamondAndDouble"),
    Reports("1C 2D (+P)", "DispatchAfterOurOneClubAndTwoDiamonds"),
    Reports("1C 2H (+P)", "DispatchAfterOurOneClubAndTwoHearts"),
    Reports("1C 2S (+P)", "DispatchAfterOurOneClubAndTwoSpades"),
    Reports("1C 3H (+P)", "DispatchAfterOurOneClubAndThreeHearts"),
    Reports("1C 3S (+P)", "DispatchAfterOurOneClubAndThreeSpades"),
    Reports("1D 2H (+P)", "DispatchAfterOurOneDiamondAndTwoHearts"),
    Reports("1D 2S (+P)", "DispatchAfterOurOneDiamondAndTwoSpades"),
    Reports("1D 3C (+P)", "DispatchAfterOurOneDiamondAndThreeClubs"),
    Reports("1D 3H (+P)", "DispatchAfterOurOneDiamondAndThreeHearts"),
    Reports("1D 3S (+P)", "DispatchAfterOurOneDiamondAndThreeSpades"),
    Reports("1H 2S (+P)", "DispatchAfterOurOneHeartAndTwoSpades"),
    Reports("1H 3S (+P)", "DispatchAfterOurOneHeartAndThreeSpades"),
    Reports("1S 3H (+P)", "DispatchAfterOurOneSpadeAndThreeHearts"),
    Reports("1NT 2S (+P)", "DispatchAfterOurOneNTAndTwoSpades"),
    Reports("1NT 3C (+P)", "DispatchAfterOurOneNTAndThreeClubs"),
    Reports("1NT 3H (+P)", "DispatchAfterOurOneNTAndThreeHearts"),
    Reports("1NT 3S (+P)", "DispatchAfterOurOneNTAndThreeSpades"),
    Reports("2C 2D (+P)", "DispatchAfterOurTwoClubsAndTwoDiamonds"),
    Reports("2C 2H (+P)", "DispatchAfterOurTwoClubsAndTwoHearts"),
    Reports("2C 2S (+P)", "DispatchAfterOurTwoClubsAndTwoSpades"),
    Reports("2C 2NT (+P)", "DispatchAfterOurTwoClubsAndTwoNT"),
    Reports("2C 3C (+P)", "DispatchAfterOurTwoClubsAndThreeClubs"),
    Reports("2D 2NT (+P)", "DispatchAfterOurTwoDiamondsAndTwoNT"),
    Reports("2H 2S (+P)", "DispatchAfterOurTwoHeartsAndTwoSpades"),
    Reports("2NT 3C (+P)", "DispatchAfterOurTwoNTAndThreeClubs"),
    Reports("2NT 3D (+P)", "DispatchAfterOurTwoNTAndThreeDiamonds"),
    Reports("2NT 3H (+P)", "DispatchAfterOurTwoNTAndThreeHearts"),
    Reports("2NT 3S (+P)", "DispatchAfterOurTwoNTAndThreeSpades"),

    // Whatever they called.
    {"1C 2D then (3C, 3D, 2H, 2S, 2NT, 3NT); 1C 2H then (3C, 3D, 3H, 2S, 2NT, 3NT); "
     "1C 2S then (3C, 3D, 3S, 2NT, 3NT); 1D 2C 3C; 1D 2H then (3C, 3D, 3H, 2S, 2NT, 3NT); "
     "1D 2S then (3C, 3D, 3S, 2NT, 3NT); 1H 2S then (3C, 3D, 3S, 3NT); 2H 2NT then (3C, 3D); "
     "2S 2NT then (3C, 3D)",
     "Pass"},
    {"1C 2D 3H; 1C 2S 3H; 1D 2S 3H; 1H 2S 3H", "RuleFourHeartsWithSupport"},
    {"1C 2D 3S; 1C 2H 3S; 1D 2H 3S", "RuleFourSpadesWithSupport"},
    {"1C XX 2C", "RuleThreeClubsWithSupport"},
    {"1D XX 2D (+P)", "RuleThreeDiamondsWithSupport"},
    {"1H XX 2H (+P)", "RuleFourHeartsWithSupport"},
    {"1S XX 2S (+P)", "RuleFourSpadesWithSupport"},

    // Only over the calls of theirs listed.
    {"1C 3C (+P) | X then (X, P, 3D-4NT)", "Pass"},
    {"1C 2NT (+P) | X then (X, P, 3C-4NT)", "3C"},
    {"1C XX | X then (P, 1D, 1H, 1S)", "RuleTwoClubsWithFive"},
    {"1C 3D (+P) | 2H then (X, P, 3H-4NT); 2S then (X, P, 3H-4NT)", "RuleFiveDiamondsWithFour"},
    {"1C 3D (+P) | 2D then (X, P, 3H-4NT)", "RuleFiveClubsElseThreeNT"},
    {"1D 2C (+P) | X then (P, 2C-4NT)", "RuleThreeClubsWithSupport"},
    {"1D 3D (+P) | X then (P, 3H-4NT)", "Pass"},
    {"1D 2NT (+P) | X then (X, P, 3C-4NT)", "3D"},
    {"1D XX (+P) | X then (P, 1H, 1S, 2C)", "RuleTwoDiamondsWithFive"},
    {"1H 2C (+P); 1S 2C (+P) | X then (P, 2D-4NT)", "RuleThreeClubsWithSupport"},
    {"1H 2D (+P); 1S 2D (+P) | X then (P, 2H-4NT)", "RuleThreeDiamondsWithSupport"},
    {"1H 3C (+P) | 2C then (X, P, 3D-4NT)", "RuleFourHeartsElseThreeNT"},
    {"1H 3C (+P) | X then (P, 3D-4NT)", "Pass"},
    {"1H 3D (+P) | 2D then (X, P, 3D-4NT); 2NT then (X, P, 3D-4NT)", "RuleFourHeartsElseThreeNT"},
    {"1H 3D (+P) | X then (P, 3H-4NT)", "Pass"},
    {"1H 3H (+P) | X then (P, 3S-4NT)", "Pass"},
    {"1H 2NT (+P) | X then (X, P, 3C-4NT)", "RuleFourHeartsWith15AndThreeElseThreeHearts"},
    {"1H X (+P) | 2C then (XX, P, 2D-3NT); 2C P then (XX, P)",
     "RuleHeartOpenerAfterNegativeDoubleOfTwoClubs"},
    {"1H X (+P) | 2D then (XX, P, 2H-3NT); 2D P then (XX, P)",
     "RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds"},
    {"1H XX (+P) | X then (P, 1S, 2C, 2D)", "RuleTwoHeartsWithSix"},
    {"1S 2H (+P) | X then (P, 2S-4NT)", "RuleThreeHeartsWithSupport"},
    {"1S 3C (+P) | 2C then (X, P, 3D-4NT)", "RuleFourSpadesWithFiveElseThreeNT"},
    {"1S 3C (+P) | X then (P, 3D-4NT)", "Pass"},
    {"1S 3D (+P) | 2D then (X, P, 3H-4NT)", "RuleFourSpadesWithFiveElseThreeNT"},
    {"1S 3D (+P) | X then (P, 3H-4NT)", "Pass"},
    {"1S 3S (+P) | X then (P, 3NT, 4C, 4D, 4H, 4S, 4NT)", "Pass"},
    {"1S 2NT (+P) | X then (P, 3C-4NT)", "RuleFourSpadesWith15AndThreeElseThreeSpades"},
    {"1S X (+P) | 2C then (XX, P, 2D-3NT); 2C P then (XX, P)",
     "RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs"},
    {"1S X (+P) | 2D then (XX, P, 2H-3NT); 2D P then (XX, P)",
     "RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds"},
    {"1S XX (+P) | X then (P, 2C, 2D, 2H)", "RuleTwoSpadesWithSix"},
    {"1NT 2D (+P) | 2C then (X, P); P 2C then (X, P); 1C 2C P; 1C P P; 1H 2C P; 1H P P; "
     "1S 2C P; 1S P P; 1C P 2C P; 1C P P P; 1H P 2C P; 1H P P P; 1S P 2C P; 1S P P P",
     "Pass"},
    {"1NT 2H (+P) | 2C then (X, P); 2D then (X, P); P 2C then (X, P); P 2D then (X, P); "
     "1C 2C P; 1C 2D P; 1C P P; 1D 2C P; 1D 2D P; 1D P P; 1C P 2C P; 1C P 2D P; 1C P P P; "
     "1D P 2C P; 1D P 2D P; 1D P P P",
     "Pass"},
    {"1NT 3D (+P) | (2H, 2S, 2NT, 3C) then (X, P); P then (2H, 2S, 2NT, 3C) then (X, P); "
     "1H then (2C, 2D, 2H, 3C, 2S, 2NT, P) then P; 1H P then (2C, 2D, 2H, 3C, 2S, 2NT, P) then P",
     "Pass"},
    {"1NT 3D (+P) | 2D then (X, P); P 2D then (X, P)", "RuleThreeOfAMajorElseThreeNT"},
    {"2C 3H (+P) | 1C then (3C, 2D, 2H, 2S, 2NT, 3D, P) then (X, P); 1C X P", "Pass"},
    {"2C 3S (+P) | 1C then (3C, 2D, 2H, 2S, 2NT, 3D, 3H, P) then (X, P); 1C X P", "Pass"},
    {"2D 3C (+P) | 1D then (2H, 2S, 2NT, P) then (X, P); 1D X P", "Pass"},
    {"2D 3H (+P) | 1D then (3C, 3D, 2H, 2S, 2NT, P) then (X, P); 1D X P", "Pass"},
    {"2D 2H (+P) | 1D X P; 1D P then (X, P); 1NT P then (X, P); 1NT P P then (X, P)", "Pass"},
    {"2D 2H (+P) | 1S P P; 1S P P P", "RuleThreeOrFourHearts"},
    {"2D 2S (+P) | 1D 2H then (X, P); 1D X P; 1D P then (X, P); 1NT 2H P; 1NT P P; 1NT P 2H P; "
     "1NT P P P",
     "Pass"},
    {"2D 2S (+P) | 1H 2H P; 1H P P; 1H P 2H P; 1H P P P", "RuleThreeOrFourSpades"},
    {"2H 3C (+P); 2H 3D (+P) | 1H X then (X, P); 1H P then (X, P); 1H P X then (X, P); "
     "1H P P then (X, P)",
     "Pass"},
    {"2H 3H (+P) | 1S then (2D, 2S, 3C, 2NT, P) then P", "RuleFourHeartsWith15"},
    {"2H 3H (+P) | 2D then (3C, 3D, 2S, 2NT, P) then P", "RuleFourHeartsWith15AndThreeElsePass"},
    {"2H 2NT (+P) | 1H X then (X, P); 1H P then (X, P); 1H P X then (X, P); 1H P P then (X, P)",
     "RuleThreeClubsWithFiveElseThreeDiamonds"},
    {"2H 2NT (+P) | 1S 2S P; 1S P P; 1S P P P", "RuleThreeNTWith15AndMinorHonours"},
    {"2H 3S (+P) | 1H then (3H, 2S, P) then (X, P); 1H P P then (X, P)", "Pass"},
    {"2S 3C (+P); 2S 3D (+P); 2S 3H (+P) | 1S X then (X, P); 1S P then (X, P); "
     "1S P X then (X, P); 1S P P then (X, P)",
     "Pass"},
    {"2S 3S (+P) | 2D then (3C, 3D, 2H, 2NT, P) then P; 2H then (3C, 3D, 3H, 2NT, P) then P",
     "RuleFourSpadesWith15AndThreeElsePass"},
    {"2S 2NT (+P) | 1S X then (X, P); 1S P then (X, P); 1S P X then (X, P); 1S P P then (X, P)",
     "RuleThreeClubsWithFiveElseThreeDiamonds"},
    {"X 1D (+P) | 1C P P; 1C P P P", "RuleDoublerAfterOneDiamondAdvanceOverOneClub"},
    {"X 1H (+P) | 1C 1D then (P, 1S, 1NT, 2C, 2D, 2S, 2NT, 3C, 3D)", "RuleTwoHeartsWithFour"},
    {"X 1H (+P) | 1C P P; 1C P P P", "RuleDoublerAfterOneHeartAdvanceOverOneClub"},
    {"X 1H (+P) | 1D P P; 1D P P P", "RuleDoublerAfterOneHeartAdvanceOverOneDiamond"},
    {"X P (+P) | 1C XX P; 1C P XX P", "RuleDoublerAfterRedoubleOverOneClub"},
    {"X P (+P) | 1D XX P; 1D P XX P", "RuleDoublerAfterRedoubleOverOneDiamond"},
    {"X P (+P) | 1H XX P; 1H P XX P", "RuleDoublerAfterRedoubleOverOneHeart"},
    {"X P (+P) | 1S XX P; 1S P XX P", "RuleDoublerAfterRedoubleOverOneSpade"},
    {"X 3C (+P) | 1D P P; 1D P P P", "RuleDoublerAfterThreeClubAdvanceOverOneDiamond"},
    {"X 3C (+P) | 1H P P; 1H P P P", "RuleDoublerAfterThreeClubAdvanceOverOneHeart"},
    {"X 3C (+P) | 1S P P; 1S P P P", "RuleDoublerAfterThreeClubAdvanceOverOneSpade"},
    {"X 3H (+P) | 1S P P; 1S P P P", "RuleDoublerAfterThreeHeartAdvanceOverOneSpade"},
    {"X 2C 3D (+P) " CUE_OVER("1C"), "RuleAdvancerAfterClubCueAndThreeDiamonds"},
    {"X 2C 3H (+P) " CUE_OVER("1C"), "RuleAdvancerAfterClubCueAndThreeHearts"},
    {"X 2C 3S (+P) " CUE_OVER("1C"), "RuleAdvancerAfterClubCueAndThreeSpades"},
    {"X 2D 3C (+P) " CUE_OVER("1D"), "RuleAdvancerAfterDiamondCueAndThreeClubs"},
    {"X 2D 3H (+P) " CUE_OVER("1D"), "RuleAdvancerAfterDiamondCueAndThreeHearts"},
    {"X 2D 3H (+P) | 1C 1D then (X, P) then P",
     "RuleAdvancerAfterDiamondCueOverClubsAndThreeHearts"},
    {"X 2D 3S (+P) " CUE_OVER("1D"), "RuleAdvancerAfterDiamondCueAndThreeSpades"},
    {"X 2D 3S (+P) | 1C 1D then (X, P) then P",
     "RuleAdvancerAfterDiamondCueOverClubsAndThreeSpades"},
    {"X 3D 3H | 1D 2D then (X, P) then P", "RuleAdvancerAfterDiamondCueAndThreeHearts"},
    {"X 3D 3H | 1C 2D then (X, P) then P", "RuleAdvancerAfterDiamondCueOverClubsAndThreeHearts"},
    {"X 3D 3S | 1D 2D then (X, P) then P", "RuleAdvancerAfterDiamondCueAndThreeSpades"},
    {"X 3D 3S | 1C 2D then (X, P) then P", "RuleAdvancerAfterDiamondCueOverClubsAndThreeSpades"},
    {"X 2H 3S | 1C 1H then (X, P) then P; 1H 2C then (X, P) then P",
     "RuleAdvancerAfterHeartCueWithClubsAndThreeSpades"},
    {"X 2H 3S | 1D 1H then (X, P) then P; 1H 2D then (X, P) then P",
     "RuleAdvancerAfterHeartCueWithDiamondsAndThreeSpades"},
    {"X 2H 3S | 1H P then (X, P) then P", "RuleAdvancerAfterHeartCueAndThreeSpades"},
    {"X 2S 3H | 1C 1S then (X, P) then P",
     "RuleAdvancerAfterSpadeCueOverClubOpeningAndThreeHearts"},
    {"X 2S 3H | 1D 1S then (X, P) then P",
     "RuleAdvancerAfterSpadeCueOverDiamondOpeningAndThreeHearts"},
    {"X 2S 3H | 1S P then (X, P) then P", "RuleAdvancerAfterSpadeCueAndThreeHearts"},
    {"X 2S 3H | 1S 2C then (X, P) then P",
     "RuleAdvancerAfterSpadeCueOverClubResponseAndThreeHearts"},
    {"X 2S 3H | 1S 2D then (X, P) then P",
     "RuleAdvancerAfterSpadeCueOverDiamondResponseAndThreeHearts"},
};

#undef CUE_OVER

// Unlike the constinit rule file at the end, this table carries no guarantee of being built at
// compile time, so the static initialisers of other source files must not rely on it.
const BidDispatchTable kTable("DispatchCompetitive", kEntries);

// An auction code holds one call in each group of four bits, with the first call in the highest
// group used and the latest in the lowest. Pass, pass, double is therefore 0xEEB. A pass has a
// value other than zero, so even an auction of passes alone has a length that can be counted.
constexpr AuctionCode kPassNibble = 0xE;
// A double counts as harmless only after two passes: 0xEEB is left to the uncontested dispatchers,
// but 0xB and 0xEB are not. A redouble has no such exception.
constexpr AuctionCode kDoubleNibble = 0xB;

// Their calls that leave the auction to the uncontested dispatchers: one or
// two passes; two passes and then one to five passes or doubles; eight
// passes; more calls than the code holds.
bool TheyOnlyPassed(AuctionCode theirs) {
  // This test comes first because the marker does not spell out calls, so reading it four bits at
  // a time below would mean nothing. The auction is given up even if they did bid in it.
  if (theirs == kAuctionCodeTooLong) return true;
  // These lengths need exact values because the general test below takes only three to seven
  // calls. With eight calls only passes qualify: 0xEEEEEEEB, whose last call is a double, is
  // turned down further on.
  if (theirs == 0xE || theirs == 0xEE || theirs == 0xEEEEEEEEu) return true;
  // The count stays 0 when they have not called yet, and the range test then answers false.
  int nibbles = 0;
  // Each turn drops the latest call until nothing is left: 0xEEB becomes 0xEE, 0xE and 0, which
  // counts three. This works only because the first call is not coded as zero.
  for (AuctionCode c = theirs; c != 0; c >>= 4) ++nibbles;
  // The lower limit also protects the shift in the next test, which would be by a negative amount
  // for fewer than two calls. Two calls other than pass, pass end here as well.
  if (nibbles < 3 || nibbles > 7) return false;
  // Shifting out all but two groups leaves their first two calls. For 0xEEBE the shift is 8 bits
  // and leaves 0xEE, which goes on; 0xBEEE leaves 0xBE and fails, because they doubled at their
  // first turn.
  if ((theirs >> (4 * (nibbles - 2))) != 0xEE) return false;
  // The two calls just tested are left out, and the rest are read from the latest back to the
  // third.
  for (int i = 0; i < nibbles - 2; ++i) {
    AuctionCode n = (theirs >> (4 * i)) & 0xF;
    // One bid or redouble among the later calls is enough to make the auction contested.
    if (n != kPassNibble && n != kDoubleNibble) return false;
  }
  // Pass, pass, double, pass (0xEEBE) is an auction that gets here.
  return true;
}

}  // namespace

// A result of 0 means that the auction is not handled here.
int DispatchCompetitive(BidContext& ctx) {
  // The screen has to run before the table, because the entries for our first call accept any
  // calls of theirs. Without it, our 1C with a single pass from them would go to
  // DispatchAfterOurOneClub instead of being left to the uncontested dispatchers.
  if (TheyOnlyPassed(ctx.theirCode)) return 0;
  // The table's result is returned unchanged, so an auction it does not list is reported as not
  // handled too.
  return kTable.Dispatch(ctx);
}

// The table is private to this source file, and this is the way to reach it from elsewhere. A
// caller that dispatches through it directly skips the TheyOnlyPassed screen.
const BidDispatchTable& CompetitiveTable() { return kTable; }

// Fixed rules come before families in the argument list. Only the three rules written above are in
// this object; the other rules named in kEntries have to be supplied by rule files of their own,
// as RuleDoublerAfterThreeHeartAdvanceOverOneSpade is. Being constinit, it is ready before any
// start-up code runs.
constinit const BidRuleFile kCompetitiveDispatchRules{"Rules written into the competitive dispatch",
                                                      kRules, kFamilies};

}  // namespace bid
