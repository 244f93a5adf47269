// DispatchAfterOurDouble: partner doubled their opening (or doubled after
// we passed once) and they called again; the advance is chosen by their
// calls alone. This file holds the whole table and the advances over a 1C
// opening; those over 1D, over a major and over 1NT and higher openings
// have files of their own. Each advance rates one call.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceDispatch.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceTerms.h"

namespace bid {

namespace {

// Theirs: 1C P, or 1C P P after a balancing double.
constexpr BidRowSource kAfterPass[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_GOOD_FIVE(S), "-> 4S"},
    {"3", BID_STOP(C) " and hcp >= 13", "-> 3NT"},
    {"4", "hcp >= 13", "-> 2C"},
    {"5", "len(D) >= 6 and hcp >= 10", "-> 2D"},
    {"6", "len(H) >= 4 and " BID_PREF(H, S) " and hcp >= 10", "-> 2H"},
    {"7", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"8", BID_STOP(C) " and hcp >= 10", "-> 2NT"},
    {"9", "len(D) >= 4 and hcp >= 10", "-> 2D"},
    {"10", "len(D) >= 6", "-> 1D"},
    {"11", "len(H) >= 4 and " BID_PREF(H, S), "-> 1H"},
    {"12", "len(S) >= 4", "-> 1S"},
    {"13", "pts(C) >= 3 and hcp >= 6", "-> 1NT"},
    {"14", "len(D) >= 4", "-> 1D"},
    {"15", "len(H) >= 3 and " BID_PREF(H, S), "-> 1H"},
    {"16", "len(S) >= 3", "-> 1S"},
    {"17", "otherwise", "-> 1D"},
};

// Theirs: 1C XX or 1C P XX.
constexpr BidRowSource kAfterRedouble[] = {
    {"1", "len(D) >= 6", "-> 1D"},
    {"2", "len(H) >= 4 and " BID_PREF(H, S), "-> 1H"},
    {"3", "len(S) >= 4", "-> 1S"},
    {"4", "len(D) >= 4", "-> 1D"},
    {"5", "otherwise", "-> Pass"},
};

// Theirs: 1C 1D.
constexpr BidRowSource kOverOneDiamond[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_GOOD_FIVE(S), "-> 4S"},
    {"3", BID_STOP(C) " and " BID_STOP(D) " and hcp >= 13", "-> 3NT"},
    {"4", "hcp >= 13", "-> 2D"},
    {"5", "len(H) >= 4 and " BID_PREF(H, S) " and hcp >= 10", "-> 2H"},
    {"6", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"7", BID_STOP(C) " and " BID_STOP(D) " and hcp >= 10", "-> 2NT"},
    {"8", "hcp >= 6 and len(H) >= 4 and " BID_PREF(H, S), "-> 1H"},
    {"9", "hcp >= 6 and len(S) >= 4", "-> 1S"},
    {"10", "hcp >= 6 and pts(C) >= 3 and pts(D) >= 3", "-> 1NT"},
    {"11", "otherwise", "-> Pass"},
};

// Theirs: 1C 2D or 1D 2C, both minors bid.
constexpr BidRowSource kOverBothMinors[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_GOOD_FIVE(S), "-> 4S"},
    {"3", BID_STOP(C) " and " BID_STOP(D) " and hcp >= 13", "-> 3NT"},
    {"4", "hcp >= 13", "-> 3D"},
    {"5", "len(H) >= 4 and " BID_PREF(H, S) " and hcp >= 10", "-> 2H"},
    {"6", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"7", BID_STOP(C) " and " BID_STOP(D) " and hcp >= 10", "-> 2NT"},
    {"8", "otherwise", "-> Pass"},
};

// These four rules have their conditions written out in full, while the families below fill theirs
// from templates. The strings are the names kEntries selects by, so a rename has to be made in
// both places. RuleAdvanceOverBothMinors answers 1C 2D as well as 1D 2C, which works because its
// rows treat the two minors alike: both must be stopped for no trump, and 3D is a bid in their
// suit either way.
constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOverOneClubPass", kAfterPass},
    {"RuleAdvanceOverOneClubRedouble", kAfterRedouble},
    {"RuleAdvanceOverOneClubOneDiamond", kOverOneDiamond},
    {"RuleAdvanceOverBothMinors", kOverBothMinors},
};

// Theirs 1C 1H, 1C 1S, 1C 2H, 1C 2S, and 1C 3C or 1C 2NT.
constexpr BidMemberSource kOverOneHeart[] = {
    {"RuleAdvanceOverOneClubOneHeart", nullptr, {"C", "D"}}};
// Here x is C and o is D, so the no trump rows ask for clubs and spades stopped, and the minor we
// may bid is diamonds. Row order settles two-suited hands: with 11 HCP, six diamonds and four
// hearts, row 4 gives 2D before row 5 can give 2H.
constexpr BidMemberSource kOverOneSpade[] = {
    {"RuleAdvanceOverOneClubOneSpade", nullptr, {"C", "D"}}};
// With x as C, row 2 needs clubs and hearts stopped. A hand of 14 HCP with four spades and both
// stoppers therefore bids 3NT, and without the club stopper it falls to row 3 and bids 2S. These
// rows have no bid in their suit for strong hands, so 14 HCP with three spades and no club stopper
// passes.
constexpr BidMemberSource kOverTwoHearts[] = {{"RuleAdvanceOverOneClubTwoHearts", nullptr, {"C"}}};
// The second value is a whole condition, not a suit: it replaces {stops}, and the row adds its HCP
// test with another "and". With both suits stopped, 13 HCP gives 3NT and 10 to 12 gives 2NT, which
// is still available over 2S.
constexpr BidMemberSource kOverTwoSpades[] = {
    {"RuleAdvanceOverOneClubTwoSpades", nullptr, {"H", BID_STOPS(C, S)}}};
// One rule can serve both 3C and 2NT because its bids, 3NT, 4H and 4S, are higher than either.
// Hearts are A and so are tested first: a hand with five cards and 5 points in each major and 13
// HCP bids 4H.
constexpr BidMemberSource kOverRaise[] = {
    {"RuleAdvanceOverOneClubRaise", nullptr, {"H", "S", BID_STOP(C)}}};

// Each family joins column names, row templates and members. A member's values match the column
// names by position, so {"C", "D"} under "x o" puts C for {x} and D for {o}; the order must agree
// on both sides. Two templates take "A stops", and the one used here includes a 2NT row, which
// suits 2S but would be too low over a three-level bid.
constexpr BidFamilySource kFamilies[] = {
    {"x o", kOverMinorAndOneHeartRows, kOverOneHeart},
    {"x o", kOverMinorAndOneSpadeRows, kOverOneSpade},
    {"x", kOverMinorAndTwoHeartsRows, kOverTwoHearts},
    {"A stops", kMajorGameOrStoppedNTRows, kOverTwoSpades},
    {"A B stops", kTwoMajorGamesOrNTRows, kOverRaise},
};

// Their opening and one call answer partner's double (ours X); their
// opening and two calls, a double after our pass (ours P X).
#define OVER(theirs) "X | " theirs
// Adjacent string literals are joined, so the argument must itself be a literal. The prefix is
// added once, in front of the whole list: BALANCING("2D P P; 2D P XX") becomes "P X | 2D P P; 2D P
// XX". Auctions with different calls of ours therefore need separate entries, even when they lead
// to the same rule.
#define BALANCING(theirs) "P X | " theirs

// The hand plays no part here; it is weighed later by the rows of the named rule. Auctions share
// an entry only where the rule's bids are legal over each, as with 1S 3H, 2S 3H and 3H 3S, where
// the choice is 3NT or Pass. An auction with no line of its own, such as 1C 3D, comes to the last
// entry and passes.
constexpr BidDispatchSource kEntries[] = {
    // Over 1C.
    {OVER("1C P"), "RuleAdvanceOverOneClubPass"},
    {BALANCING("1C P P"), "RuleAdvanceOverOneClubPass"},
    {OVER("1C XX"), "RuleAdvanceOverOneClubRedouble"},
    {BALANCING("1C P XX"), "RuleAdvanceOverOneClubRedouble"},
    {OVER("1C 1D"), "RuleAdvanceOverOneClubOneDiamond"},
    {OVER("1C 1H"), "RuleAdvanceOverOneClubOneHeart"},
    {OVER("1C 1S"), "RuleAdvanceOverOneClubOneSpade"},
    {OVER("1C 2D; 1D 2C"), "RuleAdvanceOverBothMinors"},
    {OVER("1C 2H"), "RuleAdvanceOverOneClubTwoHearts"},
    {OVER("1C 2S"), "RuleAdvanceOverOneClubTwoSpades"},
    {OVER("1C 3C; 1C 2NT"), "RuleAdvanceOverOneClubRaise"},
    // Over 1D.
    {OVER("1D P"), "RuleAdvanceOverOneDiamondPass"},
    {BALANCING("1D P P"), "RuleAdvanceOverOneDiamondPass"},
    {OVER("1D XX"), "RuleAdvanceOverOneDiamondRedouble"},
    {BALANCING("1D P XX"), "RuleAdvanceOverOneDiamondRedouble"},
    {OVER("1D 1H"), "RuleAdvanceOverOneDiamondOneHeart"},
    {OVER("1D 1S"), "RuleAdvanceOverOneDiamondOneSpade"},
    {OVER("1D 3C"), "RuleAdvanceOverOneDiamondThreeClubs"},
    {OVER("1D 2H; 2D 2H"), "RuleAdvanceOverDiamondsTwoHearts"},
    {OVER("1D 2S; 2D 2S"), "RuleAdvanceOverDiamondsTwoSpades"},
    {OVER("1D 3D; 1D 2NT; 2D 3D; 2D 2NT"), "RuleAdvanceOverDiamondsRaise"},
    // Over 1H.
    {OVER("1H P"), "RuleAdvanceOverOneHeartPass"},
    {BALANCING("1H P P"), "RuleAdvanceOverOneHeartPass"},
    {OVER("1H XX"), "RuleAdvanceOverOneHeartRedouble"},
    {BALANCING("1H P XX"), "RuleAdvanceOverOneHeartRedouble"},
    {OVER("1H 1S"), "RuleAdvanceOverOneHeartOneSpade"},
    {OVER("1H 2C"), "RuleAdvanceOverOneHeartTwoClubs"},
    {OVER("1H 2D"), "RuleAdvanceOverOneHeartTwoDiamonds"},
    {OVER("1H 2S"), "RuleAdvanceOverOneHeartTwoSpades"},
    {OVER("1H 3C; 2H 3C"), "RuleAdvanceOverHeartsThreeClubs"},
    {OVER("1H 3D; 2H 3D"), "RuleAdvanceOverHeartsThreeDiamonds"},
    {OVER("1H 3H; 1H 2NT; 2H 3H; 2H 2NT"), "RuleAdvanceOverHeartsRaise"},
    // Over 1S.
    {OVER("1S P"), "RuleAdvanceOverOneSpadePass"},
    {BALANCING("1S P P"), "RuleAdvanceOverOneSpadePass"},
    {OVER("1S XX"), "RuleAdvanceOverOneSpadeRedouble"},
    {BALANCING("1S P XX"), "RuleAdvanceOverOneSpadeRedouble"},
    {OVER("1S 2C"), "RuleAdvanceOverOneSpadeTwoClubs"},
    {OVER("1S 2D"), "RuleAdvanceOverOneSpadeTwoDiamonds"},
    {OVER("1S 2H; 2H 2S"), "RuleAdvanceOverBothMajors"},
    {OVER("1S 3C; 2S 3C"), "RuleAdvanceOverSpadesThreeClubs"},
    {OVER("1S 3D; 2S 3D"), "RuleAdvanceOverSpadesThreeDiamonds"},
    {OVER("1S 3S; 1S 2NT; 2S 3S; 2S 2NT"), "RuleAdvanceOverSpadesRaise"},
    {OVER("1S 3H; 2S 3H; 3H 3S"), "RuleAdvanceOverMajorsAtThree"},
    // Over 1NT.
    {OVER("1NT P"), "RuleAdvanceOverOneNTPass"},
    {BALANCING("1NT P P"), "RuleAdvanceOverOneNTPass"},
    {OVER("1NT XX"), "RuleAdvanceOverOneNTRedouble"},
    {BALANCING("1NT P XX"), "RuleAdvanceOverOneNTRedouble"},
    {OVER("1NT 2C"), "RuleAdvanceOverOneNTTwoClubs"},
    {OVER("1NT 2D"), "RuleAdvanceOverOneNTTwoDiamonds"},
    {OVER("1NT 2H"), "RuleAdvanceOverOneNTTwoHearts"},
    // Over the weak twos.
    {OVER("2D P; 2D XX"), "RuleAdvanceOverTwoDiamonds"},
    {BALANCING("2D P P; 2D P XX"), "RuleAdvanceOverTwoDiamonds"},
    {OVER("2D 3C"), "RuleAdvanceOverTwoDiamondsThreeClubs"},
    {OVER("2H P; 2H XX"), "RuleAdvanceOverTwoHearts"},
    {BALANCING("2H P P; 2H P XX"), "RuleAdvanceOverTwoHearts"},
    {OVER("2S P; 2S XX"), "RuleAdvanceOverTwoSpades"},
    {BALANCING("2S P P; 2S P XX"), "RuleAdvanceOverTwoSpades"},
    // Over the three-level preempts.
    {OVER("3C P; 3C XX"), "RuleAdvanceOverThreeClubs"},
    {BALANCING("3C P P; 3C P XX"), "RuleAdvanceOverThreeClubs"},
    {OVER("3C 3D"), "RuleAdvanceOverThreeClubsThreeDiamonds"},
    {OVER("3C 3H"), "RuleAdvanceOverThreeClubsThreeHearts"},
    {OVER("3C 3S"), "RuleAdvanceOverThreeClubsThreeSpades"},
    {OVER("3D P; 3D XX"), "RuleAdvanceOverThreeDiamonds"},
    {BALANCING("3D P P; 3D P XX"), "RuleAdvanceOverThreeDiamonds"},
    {OVER("3D 3H"), "RuleAdvanceOverThreeDiamondsThreeHearts"},
    {OVER("3D 3S"), "RuleAdvanceOverThreeDiamondsThreeSpades"},
    {OVER("3H P; 3H XX"), "RuleAdvanceOverThreeHearts"},
    {BALANCING("3H P P; 3H P XX"), "RuleAdvanceOverThreeHearts"},
    {OVER("3H 4H"), "RuleAdvanceOverThreeHeartsFourHearts"},
    {OVER("3S P; 3S XX"), "RuleAdvanceOverThreeSpades"},
    {BALANCING("3S P P; 3S P XX"), "RuleAdvanceOverThreeSpades"},
    // Their game or a raise past our advances.
    {OVER("1NT 2S; 1NT 3C; 1NT 3D; 2D 3NT; 2D 5D; 2H 4H; 2H 3NT; 2S 4S; 2S 3NT; 3C 3NT; "
          "3C 5C; 3D 3NT; 3D 5D; 3H 3NT; 3S 4S; 3S 3NT"),
     "RulePass"},
    // Every other call of theirs.
    {"X (+P)", "Pass"},
};

#undef OVER
#undef BALANCING

// Unlike the rule file below, this object is not marked constinit, so code that runs during
// another source file's static initialization should not count on it being built.
const BidDispatchTable kTable("DispatchAfterOurDouble", kEntries);

}  // namespace

// The table has internal linkage, so other source files reach it through this function. It hands
// out a reference to the single static object, which callers neither copy nor own.
const BidDispatchTable& DoubleAdvanceTable() { return kTable; }

// constinit makes the build fail unless this is initialized at compile time, so it is ready before
// any dynamic initialization runs. It carries just the 1C rules and families, although kEntries
// also names rules held by the other openings' files.
constinit const BidRuleFile kDoubleOfOneClubAdvanceRules{
    "Advances of partner's double of 1C", kRules, kFamilies};

}  // namespace bid
