// The doubler's second call after our takeout double and partner's 2S, 2NT
// or 3D advance. A natural 2S: the spade game with four and 15 or with five,
// 3NT with the other suits covered, a six-card suit or Pass. The spade and
// diamond cue bids: 3NT with everything covered, else a suit at the three
// level. 2NT: 3NT with 15 and the unbid suits held, else a six-card suit or
// Pass. A 3D jump passed back: the diamond game, 3NT, a six-card major. Over
// their weak two the doubler raises spades, bids 3NT with their suits
// stopped, or answers the cue bid of their 2D.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoublerRebidRows.h"
#include "bridge/ai/bidding/competitive/SuitPreference.h"

namespace bid {

namespace {

// ---- The natural 2S advance --------------------------------------------------

// Columns: M O a b c four s1 b1 s2 b2 d.
constexpr BidMemberSource kSpadeAdvanceMembers[] = {
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneClub", nullptr,
     {"S", "H", "2", "2", "3", "yes", "H", "3H", "D", "3D", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneDiamond", nullptr,
     {"S", "H", "2", "3", "2", "yes", "H", "3H", "C", "3C", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneHeart", nullptr,
     {"S", "H", "3", "2", "2", "yes", "D", "3D", "C", "3C", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverClubsAndDiamonds", nullptr,
     {"S", "H", "2", "3", "3", "yes", "H", "3H", "-", "-", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverClubsAndHearts", nullptr,
     {"S", "H", "3", "2", "3", "yes", "D", "3D", "-", "-", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndHearts", nullptr,
     {"S", "H", "3", "3", "2", "yes", "C", "3C", "-", "-", "-"}},
    {"RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndTwoHearts", nullptr,
     {"S", "H", "3", "3", "2", "-", "-", "-", "-", "-", "-"}},
};

// Their weak 2D doubled and their 2H: spades with four, the game with 15.
constexpr BidRowSource kTwoSpadeAdvanceOverWeakTwoDiamonds[] = {
    {"1", "len(S) <= 3", "-> Pass"},
    {"2", "hcp >= 15", "-> 4S"},
    {"3", "otherwise", "-> 3S"},
};

// ---- Cue bids ----------------------------------------------------------------------

// Columns: ps ph pd pc A B ap.
constexpr BidMemberSource kTwoSuitCueMembers[] = {
    {"RuleDoublerAfterSpadeCueBidOverClubsAndSpades", nullptr, {"3", "2", "2", "3", "H", "D", "none"}},
    {"RuleDoublerAfterSpadeCueBidOverDiamondsAndSpades", nullptr,
     {"3", "2", "3", "2", "H", "C", "none"}},
    {"RuleDoublerAfterSpadeCueBidOverHeartsAndSpades", nullptr, {"3", "3", "2", "2", "D", "C", "none"}},
    {"RuleDoublerAfterDiamondCueBidOverOneDiamond", nullptr,
     {"2", "2", "3", "2", "H", "S", "heartsFirst"}},
};

// Columns: zero zeroCall a aBid b bBid c cBid ap bp.
constexpr BidMemberSource kThreeSuitCueMembers[] = {
    {"RuleDoublerAfterTwoSpadeCueBid", nullptr,
     {"balanced and pts(S) >= 3 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 2", "3NT", "H", "3H",
      "C", "3C", "D", "3D", "none", "none"}},
};

// The 3D cue bid of their weak 2D: 3NT, else a major, at game with five.
constexpr BidRowSource kDiamondCueBidOfWeakTwo[] = {
    {"1", "balanced and pts(S) >= 2 and pts(H) >= 2 and pts(D) >= 3 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))", "-> 4H"},
    {"3", "len(S) >= 5", "-> 4S"},
    {"4", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 3H"},
    {"5", "len(S) >= 4", "-> 3S"},
    {"6", "len(H) >= 3 and len(S) <= 3 and (len(H) > len(S) or pts(H) > pts(S))", "-> 3H"},
    {"7", "otherwise", "-> 3S"},
};

// ---- The 2NT advance ----------------------------------------------------------------

// 3NT with 15 when the suits they have not bid, {x} {y} and {third}, hold 2
// points and two cards each; a balanced hand passes; else a six-card suit,
// {s1} (with the preference {p1}), {s2}, {s3}.
constexpr BidRowSource kTwoNTAdvanceRows[] = {
    {"1", "hcp >= 15 and pts({x}) >= 2 and len({x}) >= 2 and pts({y}) >= 2 and len({y}) >= 2{third}",
     "-> 3NT"},
    {"2", "balanced", "-> Pass"},
    {"3", "len({s1}) >= 6{p1}", "-> 3{s1}"},
    {"4", "len({s2}) >= 6", "-> 3{s2}"},
    {"5", "len({s3}) >= 6", "-> 3{s3}"},
    {"6", "otherwise", "-> Pass"},
};
constexpr BidVariantSource kTwoNTAdvanceVariants[] = {
    {"none", ""},
    {"heartsFirst", " and (len(H) > len(S) or pts(H) > pts(S))"},
    {"andDiamonds", " and pts(D) >= 2 and len(D) >= 2"},
    {"andClubs", " and pts(C) >= 2 and len(C) >= 2"},
};
// Columns: x y third s1 p1 s2 s3.
constexpr BidMemberSource kTwoNTAdvanceMembers[] = {
    {"RuleDoublerAfterTwoNTAdvanceOverOneClub", nullptr,
     {"S", "H", "andDiamonds", "H", "heartsFirst", "S", "D"}},
    {"RuleDoublerAfterTwoNTAdvanceOverOneDiamond", nullptr,
     {"S", "H", "andClubs", "H", "heartsFirst", "S", "C"}},
    {"RuleDoublerAfterTwoNTAdvanceOverOneHeart", nullptr, {"S", "D", "andClubs", "S", "none", "D", "C"}},
    {"RuleDoublerAfterTwoNTAdvanceOverOneSpade", nullptr, {"H", "D", "andClubs", "H", "none", "D", "C"}},
    {"RuleDoublerAfterTwoNTAdvanceOverClubsAndDiamonds", nullptr,
     {"S", "H", "none", "H", "heartsFirst", "S", "-"}},
    {"RuleDoublerAfterTwoNTAdvanceOverClubsAndHearts", nullptr, {"S", "D", "none", "S", "none", "D", "-"}},
    {"RuleDoublerAfterTwoNTAdvanceOverClubsAndSpades", nullptr, {"H", "D", "none", "H", "none", "D", "-"}},
    {"RuleDoublerAfterTwoNTAdvanceOverDiamondsAndHearts", nullptr,
     {"S", "C", "none", "S", "none", "C", "-"}},
    {"RuleDoublerAfterTwoNTAdvanceOverDiamondsAndSpades", nullptr,
     {"H", "C", "none", "H", "none", "C", "-"}},
    {"RuleDoublerAfterTwoNTAdvanceOverHeartsAndSpades", nullptr, {"D", "C", "none", "D", "none", "C", "-"}},
};

// Their weak two doubled and passed back (or their new suit after it): 3NT
// with 15 and 3 points in every suit they have not bid.
constexpr BidRowSource kThreeNTWith15AndThreeSuitsRows[] = {
    {"1", "hcp >= 15 and pts({x}) >= 3 and pts({y}) >= 3 and pts({z}) >= 3", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kThreeNTWith15AndThreeSuitsMembers[] = {
    {"RuleThreeNTWith15AndSpadeHeartClubHonours", nullptr, {"S", "H", "C"}},
    {"RuleThreeNTWith15AndSpadeDiamondClubHonours", nullptr, {"S", "D", "C"}},
    {"RuleThreeNTWith15AndHeartDiamondClubHonours", nullptr, {"H", "D", "C"}},
};

// ---- The 3D jump advance passed back -----------------------------------------------

// Columns: M x a y b z c pass3 short X Y.
constexpr BidMemberSource kJumpDiamondAdvanceMembers[] = {
    {"RuleDoublerAfterThreeDiamondAdvanceOverOneHeart", nullptr,
     {"D", "H", "3", "C", "2", "S", "2", "yes", "none", "S", "-"}},
    {"RuleDoublerAfterThreeDiamondAdvanceOverOneSpade", nullptr,
     {"D", "H", "2", "C", "2", "S", "3", "yes", "none", "H", "-"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds", kTwoSpadeAdvanceOverWeakTwoDiamonds},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", kDiamondCueBidOfWeakTwo},
};

constexpr BidFamilySource kFamilies[] = {
    {"M O a b c four s1 b1 s2 b2 d", kMajorAdvanceRows, kSpadeAdvanceMembers,
     kSuitPreferenceVariants},
    {"ps ph pd pc A B ap", kTwoSuitCueRows, kTwoSuitCueMembers, kSuitPreferenceVariants},
    {"zero zeroCall a aBid b bBid c cBid ap bp", kSuitChoiceRows, kThreeSuitCueMembers,
     kSuitPreferenceVariants},
    {"x y third s1 p1 s2 s3", kTwoNTAdvanceRows, kTwoNTAdvanceMembers, kTwoNTAdvanceVariants},
    {"x y z", kThreeNTWith15AndThreeSuitsRows, kThreeNTWith15AndThreeSuitsMembers},
    {"M x a y b z c pass3 short X Y", kJumpMinorAdvanceRows, kJumpDiamondAdvanceMembers,
     kSuitPreferenceVariants},
};

// ---- The sub-dispatchers ------------------------------------------------------------

constexpr BidDispatchSource kAfterDoubleAndTwoSpades[] = {
    {"X 2S | 1C P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneClub"},
    {"P X 2S | 1C P P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneClub"},
    {"X 2S | 1D P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneDiamond"},
    {"P X 2S | 1D P P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneDiamond"},
    {"X 2S | 1H P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneHeart"},
    {"P X 2S | 1H P P P", "RuleDoublerAfterTwoSpadeAdvanceOverOneHeart"},
    {"X 2S | 1S P X, 1S P P", "RuleDoublerAfterTwoSpadeCueBid"},
    {"X 2S | 1C 1D then (P, 2NT-3S); 1C 2D P; 1D 2C then (P, 2NT-3S)",
     "RuleDoublerAfterTwoSpadeAdvanceOverClubsAndDiamonds"},
    {"X 2S | 1C 1H then (P, 2NT-3S); 1C 2H P; 1H 2C then (P, 2NT-3S)",
     "RuleDoublerAfterTwoSpadeAdvanceOverClubsAndHearts"},
    {"X 2S | 1D 1H then (P, 2NT-3S); 1H 2D then (P, 2NT-3S)",
     "RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndHearts"},
    {"X 2S | 1D 2H then (P, 2NT-3S)", "RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndTwoHearts"},
    {"X 2S | 1C 1S then (P, X, 2NT-3S); 1S 2C then (P, X, 3C-3S)",
     "RuleDoublerAfterSpadeCueBidOverClubsAndSpades"},
    {"X 2S | 1D 1S then (P, X, 2NT-3S); 1S 2D then (P, X, 3C-3S)",
     "RuleDoublerAfterSpadeCueBidOverDiamondsAndSpades"},
    {"X 2S | 1H 1S then (P, X, 2NT-3S)", "RuleDoublerAfterSpadeCueBidOverHeartsAndSpades"},
    {"X 2S | 2D 2H P", "RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds"},
};

constexpr BidDispatchSource kAfterDoubleAndTwoNT[] = {
    {"X 2NT | 1C P P", "RuleDoublerAfterTwoNTAdvanceOverOneClub"},
    {"P X 2NT | 1C P P P", "RuleDoublerAfterTwoNTAdvanceOverOneClub"},
    {"X 2NT | 1D P P", "RuleDoublerAfterTwoNTAdvanceOverOneDiamond"},
    {"P X 2NT | 1D P P P", "RuleDoublerAfterTwoNTAdvanceOverOneDiamond"},
    {"X 2NT | 1H P P", "RuleDoublerAfterTwoNTAdvanceOverOneHeart"},
    {"P X 2NT | 1H P P P", "RuleDoublerAfterTwoNTAdvanceOverOneHeart"},
    {"X 2NT | 1S P P", "RuleDoublerAfterTwoNTAdvanceOverOneSpade"},
    {"P X 2NT | 1S P P P", "RuleDoublerAfterTwoNTAdvanceOverOneSpade"},
    {"X 2NT | 1C 1D then (P, 3C-3S); 1C 2D P; 1D 2C P",
     "RuleDoublerAfterTwoNTAdvanceOverClubsAndDiamonds"},
    {"X 2NT | 1C 1H then (P, 3C-3S); 1C 2H P; 1H 2C then (P, 3C-3S)",
     "RuleDoublerAfterTwoNTAdvanceOverClubsAndHearts"},
    {"X 2NT | 1C 1S then (P, 3C-3S); 1C 2S P; 1S 2C then (P, 3C-3S)",
     "RuleDoublerAfterTwoNTAdvanceOverClubsAndSpades"},
    {"X 2NT | 1D 1H then (P, 3C-3S); 1D 2H P; 1H 2D then (P, 3C-3S)",
     "RuleDoublerAfterTwoNTAdvanceOverDiamondsAndHearts"},
    {"X 2NT | 1D 1S then (P, 3C-3S); 1D 2S P; 1S 2D then (P, 3C-3S)",
     "RuleDoublerAfterTwoNTAdvanceOverDiamondsAndSpades"},
    {"X 2NT | 1H 1S then (P, 3C-3S); 1H 2S then (P, 3C-3S); 1S 2H then (P, 3C-3S)",
     "RuleDoublerAfterTwoNTAdvanceOverHeartsAndSpades"},
    {"X 2NT | 2D P P", "RuleThreeNTWith15AndSpadeHeartClubHonours"},
    {"P X 2NT | 2D P P P", "RuleThreeNTWith15AndSpadeHeartClubHonours"},
    {"X 2NT | 2H P P", "RuleThreeNTWith15AndSpadeDiamondClubHonours"},
    {"P X 2NT | 2H P P P", "RuleThreeNTWith15AndSpadeDiamondClubHonours"},
    {"X 2NT | 2S P P", "RuleThreeNTWith15AndHeartDiamondClubHonours"},
    {"P X 2NT | 2S P P P", "RuleThreeNTWith15AndHeartDiamondClubHonours"},
    {"X 2NT | 2D 2H P", "RuleThreeNTWith15AndSpadeClubHonours"},
    {"X 2NT | 2D 2S P", "RuleThreeNTWith15AndHeartClubHonours"},
    {"X 2NT | 2H 2S P", "RuleThreeNTWith15AndMinorHonours"},
};

constexpr BidDispatchSource kAfterDoubleAndThreeDiamonds[] = {
    {"X 3D | 1H P P", "RuleDoublerAfterThreeDiamondAdvanceOverOneHeart"},
    {"P X 3D | 1H P P P", "RuleDoublerAfterThreeDiamondAdvanceOverOneHeart"},
    {"X 3D | 1S P P", "RuleDoublerAfterThreeDiamondAdvanceOverOneSpade"},
    {"P X 3D | 1S P P P", "RuleDoublerAfterThreeDiamondAdvanceOverOneSpade"},
    {"X 3D | 1C 2D X, 1C 2D P", "RuleDoublerAfterDiamondCueBidOverOneClub"},
    {"X 3D | 1D 2D X, 1D 2D P", "RuleDoublerAfterDiamondCueBidOverOneDiamond"},
    {"X 3D | 2D XX X, 2D XX P, 2D P X, 2D P P", "RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds"},
    {"P X 3D | 2D P XX X, 2D P XX P, 2D P P X, 2D P P P",
     "RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds"},
};

const BidDispatchTable kDoubleAndTwoSpadesTable("DispatchAfterOurDoubleAndTwoSpades",
                                                kAfterDoubleAndTwoSpades);
const BidDispatchTable kDoubleAndTwoNTTable("DispatchAfterOurDoubleAndTwoNT", kAfterDoubleAndTwoNT);
const BidDispatchTable kDoubleAndThreeDiamondsTable("DispatchAfterOurDoubleAndThreeDiamonds",
                                                    kAfterDoubleAndThreeDiamonds);

}  // namespace

constinit const BidRuleFile kDoublerAfterSpadeOrJumpAdvanceRules{
    "The doubler's rebid after a 2S, 2NT or 3D advance", kRules, kFamilies};

}  // namespace bid
