// The doubler's second call after our takeout double of their one-level
// opening and partner's 1NT or 2C advance. 1NT passed back: a balanced hand
// passes, else a long suit at the two level; over the opener's partner's
// response only a long unbid suit. The 2C cue bid of their 1C: 3NT with
// everything covered, else a suit at the three level. A 2C advance passed
// back: raised with six clubs, passed with three to five, else a suit; a
// free 2C: the club game, 3NT, or the unbid major.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoublerRebidRows.h"
#include "bridge/ai/bidding/competitive/SuitPreference.h"

namespace bid {

namespace {

constexpr char kCueBidThreeNT[] =
    "balanced and pts(S) >= 2 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 3";

// ---- 1NT passed back, and the 2C cue bid -----------------------------------------

// Columns: zero zeroCall a aBid b bBid c cBid ap bp. Two majors and a minor
// test hearts against spades; one major and the minors test diamonds
// against clubs.
constexpr BidMemberSource kSuitChoiceMembers[] = {
    {"RuleDoublerAfterOneNTAdvanceOverOneClub", nullptr,
     {"balanced", "Pass", "H", "2H", "S", "2S", "D", "2D", "heartsFirst", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverOneDiamond", nullptr,
     {"balanced", "Pass", "H", "2H", "S", "2S", "C", "2C", "heartsFirst", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverOneHeart", nullptr,
     {"balanced", "Pass", "S", "2S", "D", "2D", "C", "2C", "none", "diamondsFirst"}},
    {"RuleDoublerAfterOneNTAdvanceOverOneSpade", nullptr,
     {"balanced", "Pass", "H", "2H", "D", "2D", "C", "2C", "none", "diamondsFirst"}},
    {"RuleDoublerAfterTwoClubCueBid", nullptr,
     {kCueBidThreeNT, "3NT", "H", "3H", "S", "3S", "D", "3D", "heartsFirst", "none"}},
};

// 1NT passed back over their opening and response: a six-card, then a
// five-card unbid suit, {A} (with the preference {ap}) before {B}.
constexpr BidRowSource kUnbidSuitRows[] = {
    {"0", "balanced", "-> Pass"},
    {"1", "len({A}) >= 6{ap}", "-> 2{A}"},
    {"2", "len({B}) >= 6", "-> 2{B}"},
    {"3", "len({A}) >= 5{ap}", "-> 2{A}"},
    {"4", "len({B}) >= 5", "-> 2{B}"},
    {"5", "otherwise", "-> Pass"},
};
// Columns: A B ap.
constexpr BidMemberSource kUnbidSuitMembers[] = {
    {"RuleDoublerAfterOneNTAdvanceOverClubsAndDiamonds", nullptr, {"H", "S", "heartsFirst"}},
    {"RuleDoublerAfterOneNTAdvanceOverClubsAndHearts", nullptr, {"S", "D", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverClubsAndSpades", nullptr, {"H", "D", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverDiamondsAndHearts", nullptr, {"S", "C", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverDiamondsAndSpades", nullptr, {"H", "C", "none"}},
    {"RuleDoublerAfterOneNTAdvanceOverHeartsAndSpades", nullptr, {"D", "C", "none"}},
};

// ---- 2C passed back, and the free 2C ----------------------------------------------

// Columns: adv raise A ABid B BBid ap.
constexpr BidMemberSource kTwoClubsPassedBackMembers[] = {
    {"RuleDoublerAfterTwoClubAdvanceOverOneDiamond", nullptr,
     {"C", "3C", "H", "2H", "S", "2S", "heartsFirst"}},
    {"RuleDoublerAfterTwoClubAdvanceOverOneHeart", nullptr,
     {"C", "3C", "S", "2S", "D", "2D", "none"}},
    {"RuleDoublerAfterTwoClubAdvanceOverOneSpade", nullptr,
     {"C", "3C", "H", "2H", "D", "2D", "none"}},
};

// Columns: M x a y b z c U.
constexpr BidMemberSource kFreeClubAdvanceMembers[] = {
    {"RuleDoublerAfterTwoClubAdvanceOverDiamondsAndMajor", nullptr,
     {"C", "S", "2", "H", "3", "D", "3", "S"}},
    {"RuleDoublerAfterTwoClubAdvanceOverHeartsAndSpades", nullptr,
     {"C", "S", "3", "H", "3", "D", "2", "D"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"zero zeroCall a aBid b bBid c cBid ap bp", kSuitChoiceRows, kSuitChoiceMembers,
     kSuitPreferenceVariants},
    {"A B ap", kUnbidSuitRows, kUnbidSuitMembers, kSuitPreferenceVariants},
    {"adv raise A ABid B BBid ap", kSimpleAdvancePassedBackRows, kTwoClubsPassedBackMembers,
     kSuitPreferenceVariants},
    {"M x a y b z c U", kFreeMinorAdvanceRows, kFreeClubAdvanceMembers},
};

// ---- The sub-dispatchers ----------------------------------------------------------

constexpr BidDispatchSource kAfterDoubleAndOneNT[] = {
    {"X 1NT | 1C P P", "RuleDoublerAfterOneNTAdvanceOverOneClub"},
    {"P X 1NT | 1C P P P", "RuleDoublerAfterOneNTAdvanceOverOneClub"},
    {"X 1NT | 1D P P", "RuleDoublerAfterOneNTAdvanceOverOneDiamond"},
    {"P X 1NT | 1D P P P", "RuleDoublerAfterOneNTAdvanceOverOneDiamond"},
    {"X 1NT | 1H P P", "RuleDoublerAfterOneNTAdvanceOverOneHeart"},
    {"P X 1NT | 1H P P P", "RuleDoublerAfterOneNTAdvanceOverOneHeart"},
    {"X 1NT | 1S P P", "RuleDoublerAfterOneNTAdvanceOverOneSpade"},
    {"P X 1NT | 1S P P P", "RuleDoublerAfterOneNTAdvanceOverOneSpade"},
    {"X 1NT | 1C 1D then (P, 2C-3S)", "RuleDoublerAfterOneNTAdvanceOverClubsAndDiamonds"},
    {"X 1NT | 1C 1H then (P, 2C-3S)", "RuleDoublerAfterOneNTAdvanceOverClubsAndHearts"},
    {"X 1NT | 1C 1S then (P, 2C-3S)", "RuleDoublerAfterOneNTAdvanceOverClubsAndSpades"},
    {"X 1NT | 1D 1H P", "RuleDoublerAfterOneNTAdvanceOverDiamondsAndHearts"},
    {"X 1NT | 1D 1S P", "RuleDoublerAfterOneNTAdvanceOverDiamondsAndSpades"},
    {"X 1NT | 1H 1S P", "RuleDoublerAfterOneNTAdvanceOverHeartsAndSpades"},
    {"P X 1NT | 1H 1S P P", "RuleDoublerAfterOneNTAdvanceOverHeartsAndSpades"},
};

constexpr BidDispatchSource kAfterDoubleAndTwoClubs[] = {
    {"X 2C | 1C P P, 1C P X", "RuleDoublerAfterTwoClubCueBid"},
    {"P X 2C | 1C P P P, 1C P P X", "RuleDoublerAfterTwoClubCueBid"},
    {"X 2C | 1D P P", "RuleDoublerAfterTwoClubAdvanceOverOneDiamond"},
    {"P X 2C | 1D P P P", "RuleDoublerAfterTwoClubAdvanceOverOneDiamond"},
    {"X 2C | 1H P P", "RuleDoublerAfterTwoClubAdvanceOverOneHeart"},
    {"P X 2C | 1H P P P", "RuleDoublerAfterTwoClubAdvanceOverOneHeart"},
    {"X 2C | 1S P P", "RuleDoublerAfterTwoClubAdvanceOverOneSpade"},
    {"P X 2C | 1S P P P", "RuleDoublerAfterTwoClubAdvanceOverOneSpade"},
    {"X 2C | 1D 1H P, 1D 1S P", "RuleDoublerAfterTwoClubAdvanceOverDiamondsAndMajor"},
    {"X 2C | 1H 1S P", "RuleDoublerAfterTwoClubAdvanceOverHeartsAndSpades"},
};

const BidDispatchTable kDoubleAndOneNTTable("DispatchAfterOurDoubleAndOneNT", kAfterDoubleAndOneNT);
const BidDispatchTable kDoubleAndTwoClubsTable("DispatchAfterOurDoubleAndTwoClubs",
                                               kAfterDoubleAndTwoClubs);

}  // namespace

constinit const BidRuleFile kDoublerAfterNotrumpOrClubAdvanceRules{
    "The doubler's rebid after a 1NT or 2C advance", {}, kFamilies};

}  // namespace bid
