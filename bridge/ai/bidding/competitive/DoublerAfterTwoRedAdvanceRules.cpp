// The doubler's second call after our takeout double of their one-level
// opening and partner's 2D or 2H advance: a simple or jump advance passed
// back, a free bid over the opener's partner's response, or a cue bid of
// their suit. The doubler bids the minor or major game, 3NT with the other
// suits covered, a long suit of its own, or passes; after the cue bid, 3NT
// with everything covered or a suit at the three level.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoublerRebidRows.h"
#include "bridge/ai/bidding/competitive/SuitPreference.h"

namespace bid {

namespace {

// ---- The 2D advance ----------------------------------------------------------------

// Over their 1C: the diamond game, 3NT, then a six-card major before the
// pass with three diamonds, a five-card major after it.
constexpr BidRowSource kTwoDiamondAdvanceOverOneClub[] = {
    {"1", "hcp >= 17 and len(D) >= 5", "-> 5D"},
    {"2", "hcp >= 16 and len(D) >= 6", "-> 5D"},
    {"3",
     "hcp >= 15 and pts(S) >= 2 and pts(H) >= 2 and pts(C) >= 3 and len(S) >= 2 and len(H) >= 2 "
     "and len(C) >= 2",
     "-> 3NT"},
    {"4", "len(D) >= 4", "-> Pass"},
    {"5", "len(H) >= 6 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"6", "len(S) >= 6", "-> 2S"},
    {"7", "len(D) >= 3", "-> Pass"},
    {"8", "len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"9", "len(S) >= 5", "-> 2S"},
    {"10", "otherwise", "-> Pass"},
};

// Over their 1H 2C: three diamonds with six, else spades with a doubleton
// diamond.
constexpr BidRowSource kTwoDiamondAdvanceOverHeartsAndClubs[] = {
    {"1", "len(D) >= 6", "-> 3D"},
    {"2", "len(D) <= 2", "-> 2S"},
    {"3", "otherwise", "-> Pass"},
};

// Over their 1S 2C: three diamonds with six, hearts with four and a
// doubleton diamond.
constexpr BidRowSource kTwoDiamondAdvanceOverSpadesAndClubs[] = {
    {"1", "len(D) >= 6", "-> 3D"},
    {"2", "len(D) >= 3", "-> Pass"},
    {"3", "len(H) <= 3", "-> Pass"},
    {"4", "otherwise", "-> 2H"},
};

// Columns: adv raise A ABid B BBid ap. Over their 1S the 2H advance keeps
// the six-card minors only.
constexpr BidMemberSource kPassedBackMembers[] = {
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneHeart", nullptr,
     {"D", "3D", "S", "2S", "C", "3C", "none"}},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneSpade", nullptr,
     {"D", "3D", "H", "2H", "C", "3C", "none"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverOneSpade", "1-4, 9",
     {"H", "3H", "D", "3D", "C", "3C", "none"}},
};

// Columns: M x a y b z c U. Over their two majors no major is left: rows
// 4-6 are absent.
constexpr BidMemberSource kFreeDiamondAdvanceMembers[] = {
    {"RuleDoublerAfterTwoDiamondAdvanceOverClubsAndHearts", nullptr,
     {"D", "S", "2", "H", "3", "C", "3", "S"}},
    {"RuleDoublerAfterTwoDiamondAdvanceOverClubsAndSpades", nullptr,
     {"D", "S", "3", "H", "2", "C", "3", "H"}},
    {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndSpades", "1-3, 7",
     {"D", "S", "3", "H", "3", "C", "2", "-"}},
};

// ---- The 2H advance --------------------------------------------------------------------

// Columns: M O a b c four s1 b1 s2 b2 d.
constexpr BidMemberSource kHeartAdvanceMembers[] = {
    {"RuleDoublerAfterTwoHeartAdvanceOverOneClub", nullptr,
     {"H", "S", "2", "2", "3", "yes", "S", "2S", "D", "3D", "yes"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverOneDiamond", nullptr,
     {"H", "S", "2", "3", "2", "yes", "S", "2S", "C", "3C", "yes"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndDiamonds", nullptr,
     {"H", "S", "2", "3", "3", "yes", "S", "2S", "-", "-", "yes"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndSpades", nullptr,
     {"H", "S", "3", "2", "3", "-", "-", "-", "-", "-", "-"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndSpades", nullptr,
     {"H", "S", "3", "3", "2", "-", "-", "-", "-", "-", "-"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndClubs", nullptr,
     {"H", "S", "2", "3", "3", "-", "-", "-", "-", "-", "-"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverSpadesAndClubs", nullptr,
     {"H", "S", "3", "2", "3", "-", "-", "-", "-", "-", "-"}},
    {"RuleDoublerAfterTwoHeartAdvanceOverSpadesAndDiamonds", nullptr,
     {"H", "S", "3", "3", "2", "-", "-", "-", "-", "-", "-"}},
};

// ---- Cue bids ------------------------------------------------------------------------

// Columns: zero zeroCall a aBid b bBid c cBid ap bp.
constexpr BidMemberSource kThreeSuitCueMembers[] = {
    {"RuleDoublerAfterTwoDiamondCueBid", nullptr,
     {"balanced and pts(S) >= 2 and pts(H) >= 2 and pts(D) >= 3 and pts(C) >= 2", "3NT", "H", "3H",
      "S", "3S", "C", "3C", "heartsFirst", "none"}},
    {"RuleDoublerAfterTwoHeartCueBid", nullptr,
     {"balanced and pts(S) >= 2 and pts(H) >= 3 and pts(D) >= 2 and pts(C) >= 2", "3NT", "S", "3S",
      "C", "3C", "D", "3D", "none", "none"}},
};

// Columns: ps ph pd pc A B ap.
constexpr BidMemberSource kTwoSuitCueMembers[] = {
    {"RuleDoublerAfterDiamondCueBidOverOneClub", nullptr, {"2", "2", "3", "3", "H", "S", "heartsFirst"}},
    {"RuleDoublerAfterHeartCueBidOverClubsAndHearts", nullptr, {"2", "3", "2", "3", "S", "D", "none"}},
    {"RuleDoublerAfterHeartCueBidOverDiamondsAndHearts", nullptr,
     {"2", "3", "3", "2", "S", "C", "none"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", kTwoDiamondAdvanceOverOneClub},
    {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs", kTwoDiamondAdvanceOverHeartsAndClubs},
    {"RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs", kTwoDiamondAdvanceOverSpadesAndClubs},
};

constexpr BidFamilySource kFamilies[] = {
    {"adv raise A ABid B BBid ap", kSimpleAdvancePassedBackRows, kPassedBackMembers,
     kSuitPreferenceVariants},
    {"M x a y b z c U", kFreeMinorAdvanceRows, kFreeDiamondAdvanceMembers},
    {"M O a b c four s1 b1 s2 b2 d", kMajorAdvanceRows, kHeartAdvanceMembers,
     kSuitPreferenceVariants},
    {"zero zeroCall a aBid b bBid c cBid ap bp", kSuitChoiceRows, kThreeSuitCueMembers,
     kSuitPreferenceVariants},
    {"ps ph pd pc A B ap", kTwoSuitCueRows, kTwoSuitCueMembers, kSuitPreferenceVariants},
};

// ---- The sub-dispatchers --------------------------------------------------------------

constexpr BidDispatchSource kAfterDoubleAndTwoDiamonds[] = {
    {"X 2D | 1C P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneClub"},
    {"P X 2D | 1C P P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneClub"},
    {"X 2D | 1D P X, 1D P P", "RuleDoublerAfterTwoDiamondCueBid"},
    {"P X 2D | 1D P P X, 1D P P P", "RuleDoublerAfterTwoDiamondCueBid"},
    {"X 2D | 1H P X, 1H P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneHeart"},
    {"P X 2D | 1H P P X, 1H P P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneHeart"},
    {"X 2D | 1S P X, 1S P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneSpade"},
    {"P X 2D | 1S P P X, 1S P P P", "RuleDoublerAfterTwoDiamondAdvanceOverOneSpade"},
    {"X 2D | 1C 1D then (P, X, 2H-3S)", "RuleDoublerAfterDiamondCueBidOverOneClub"},
    {"X 2D | 1C 1H then (P, 2H-3S)", "RuleDoublerAfterTwoDiamondAdvanceOverClubsAndHearts"},
    {"X 2D | 1C 1S then (P, 2H-3S)", "RuleDoublerAfterTwoDiamondAdvanceOverClubsAndSpades"},
    {"X 2D | 1H 1S P", "RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndSpades"},
    {"X 2D | 1H 2C then (P, 2H-3S)", "RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs"},
    {"X 2D | 1S 2C then (P, X, 2H-3S)", "RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs"},
};

constexpr BidDispatchSource kAfterDoubleAndTwoHearts[] = {
    {"X 2H | 1C P P", "RuleDoublerAfterTwoHeartAdvanceOverOneClub"},
    {"P X 2H | 1C P P P", "RuleDoublerAfterTwoHeartAdvanceOverOneClub"},
    {"X 2H | 1D P P", "RuleDoublerAfterTwoHeartAdvanceOverOneDiamond"},
    {"P X 2H | 1D P P P", "RuleDoublerAfterTwoHeartAdvanceOverOneDiamond"},
    {"X 2H | 1H P X, 1H P P", "RuleDoublerAfterTwoHeartCueBid"},
    {"P X 2H | 1H P P X, 1H P P P", "RuleDoublerAfterTwoHeartCueBid"},
    {"X 2H | 1S P P", "RuleDoublerAfterTwoHeartAdvanceOverOneSpade"},
    {"P X 2H | 1S P P P", "RuleDoublerAfterTwoHeartAdvanceOverOneSpade"},
    {"X 2H | 1C 1D then (P, 2S-3S); 1C 2D P", "RuleDoublerAfterTwoHeartAdvanceOverClubsAndDiamonds"},
    {"X 2H | 1C 1H then (P, X, 2S-3S); 1H 2C then (P, X, 2S-3S)",
     "RuleDoublerAfterHeartCueBidOverClubsAndHearts"},
    {"X 2H | 1C 1S then (P, 2S-3S)", "RuleDoublerAfterTwoHeartAdvanceOverClubsAndSpades"},
    {"X 2H | 1D 1H then (P, X, 2S-3S); 1H 2D then (P, X, 2S-3S)",
     "RuleDoublerAfterHeartCueBidOverDiamondsAndHearts"},
    {"X 2H | 1D 1S then (P, 2S-3S)", "RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndSpades"},
    {"X 2H | 1D 2C then (P, 2S-3S)", "RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndClubs"},
    {"X 2H | 1S 2C then (P, X, 2S-3S)", "RuleDoublerAfterTwoHeartAdvanceOverSpadesAndClubs"},
    {"X 2H | 1S 2D then (P, X, 2S-3S)", "RuleDoublerAfterTwoHeartAdvanceOverSpadesAndDiamonds"},
};

const BidDispatchTable kDoubleAndTwoDiamondsTable("DispatchAfterOurDoubleAndTwoDiamonds",
                                                  kAfterDoubleAndTwoDiamonds);
const BidDispatchTable kDoubleAndTwoHeartsTable("DispatchAfterOurDoubleAndTwoHearts",
                                                kAfterDoubleAndTwoHearts);

}  // namespace

constinit const BidRuleFile kDoublerAfterTwoRedAdvanceRules{
    "The doubler's rebid after a 2D or 2H advance", kRules, kFamilies};

}  // namespace bid
