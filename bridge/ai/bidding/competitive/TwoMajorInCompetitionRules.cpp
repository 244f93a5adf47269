// Partner's weak 2H or 2S opening after the right-hand opponent doubled,
// overcalled or jumped, and partner's weak jump overcall to 2H or 2S over
// their lower suit. {t} is partner's major and {o} the other one. Game in
// partner's major needs 18 and three cards; 3NT 15 and the other three
// suits stopped; with 7 to 11 and three cards the raise to three goes by
// the vulnerability and the trump honours, as over partner's weak 2D.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/PreemptiveRaiseTest.h"

namespace bid {

namespace {

constexpr char kStoppers[] = "pts({o}) >= 3 and pts(D) >= 3 and pts(C) >= 3";

constexpr BidVariantSource kVariants[] = {
    {"raiseTest", kPreemptiveRaiseTest},
    {"stoppers", kStoppers},
};

// ---- The weak two opening over their call ----------------------------------

// Ours: 2H or 2S | theirs: X, 2S, 2NT, 3C, 3D. Over a double or 2S the
// strong hand bids no trump at the two level without the stoppers; from
// 2NT up only 3NT with them. A new major needs six cards after 2H (3S),
// five after 2S (3H); the minors need six.
constexpr BidRowSource kWeakTwoRows[] = {
    {"1", "hcp >= 18 and len({t}) >= 3", "-> 4{t}"},
    {"2", "hcp >= 15 and {stoppers}", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"3", "hcp >= 15", "-> 2NT"},
    {"4", "hcp >= 15 and {stoppers}", "-> 3NT"},
    {"5", "hcp 7-11 and len({t}) >= 3", "{raiseTest}"},
    {"6", "hcp <= 11", "-> Pass"},
    {"7", "len(S) >= 5 and pts(S) >= 9", "-> 2S"},
    {"8", "len(S) >= 6 and pts(S) >= 9", "-> 3S"},
    {"9", "len(H) >= 5 and pts(H) >= 9", "-> 3H"},
    {"10", "len(C) >= 6 and pts(C) >= 9", "-> 3C"},
    {"11", "len(D) >= 6 and pts(D) >= 9", "-> 3D"},
    {"12", "len({t}) >= 3", "-> 3{t}"},
    {"13", "otherwise", "-> Pass"},
};
// Columns: t o.
constexpr BidMemberSource kWeakTwoMembers[] = {
    {"RuleWeakTwoHeartsDoubled", "1, 2, 3, 5, 6, 7, 10-13", {"H", "S"}},
    {"RuleWeakTwoHeartsAfterTheirTwoSpades", "1, 2, 3, 5, 6, 10-13", {"H", "S"}},
    {"RuleWeakTwoHeartsAfterTheirTwoNT", "1, 4, 5, 6, 8, 10-13", {"H", "S"}},
    {"RuleWeakTwoHeartsAfterTheirThreeClubs", "1, 4, 5, 6, 8, 11-13", {"H", "S"}},
    {"RuleWeakTwoHeartsAfterTheirThreeDiamonds", "1, 4, 5, 6, 8, 12, 13", {"H", "S"}},
    {"RuleWeakTwoSpadesDoubled", "1, 2, 3, 5, 6, 9-13", {"S", "H"}},
    {"RuleWeakTwoSpadesAfterTheirTwoNT", "1, 4, 5, 6, 9-13", {"S", "H"}},
    {"RuleWeakTwoSpadesAfterTheirThreeClubs", "1, 4, 5, 6, 9, 11-13", {"S", "H"}},
    {"RuleWeakTwoSpadesAfterTheirThreeDiamonds", "1, 4, 5, 6, 9, 12, 13", {"S", "H"}},
};

// Ours: 2S | theirs: 3H: the raise test at any strength above 6 that is
// short of game or 3NT.
constexpr BidRowSource kOverThreeHeartsRows[] = {
    {"1", "hcp >= 18 and len({t}) >= 3", "-> 4{t}"},
    {"2", "hcp >= 15 and {stoppers}", "-> 3NT"},
    {"3", "len({t}) <= 2 or hcp <= 6", "-> Pass"},
    {"4", "otherwise", "{raiseTest}"},
};
constexpr BidMemberSource kOverThreeHeartsMembers[] = {
    {"RuleWeakTwoSpadesAfterTheirThreeHearts", nullptr, {"S", "H"}},
};

// Ours: 2S | theirs: 4H or 1H 4H.
constexpr BidRowSource kOverHeartGame[] = {
    {"1", "hcp >= 18 and len(S) >= 3", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

// ---- The weak jump overcall ----------------------------------------------------

// Ours: 2H or 2S | theirs: a lower suit and a pass. No raise: with a fit
// and less than 18 the bidder passes. {s1} needs {k} cards, {s2} six.
constexpr BidRowSource kJumpPassedRows[] = {
    {"1", "hcp >= 18 and len({t}) >= 3", "-> 4{t}"},
    {"2", "hcp >= 15 and {stoppers}", "-> 3NT"},
    {"3", "hcp >= 12 and len({s1}) >= {k} and pts({s1}) >= 9", "-> {b1}"},
    {"4", "hcp >= 12 and len({s2}) >= 6 and pts({s2}) >= 9", "-> {b2}"},
    {"5", "otherwise", "-> Pass"},
};
// Columns: t o s1 k b1 s2 b2.
constexpr BidMemberSource kJumpPassedMembers[] = {
    {"RuleJumpTwoHeartsAfterOneClubPass", nullptr, {"H", "S", "S", "5", "2S", "D", "3D"}},
    {"RuleJumpTwoHeartsAfterOneDiamondPass", nullptr, {"H", "S", "S", "5", "2S", "C", "3C"}},
    {"RuleJumpTwoSpadesAfterOneClubPass", nullptr, {"S", "H", "H", "6", "3H", "D", "3D"}},
    {"RuleJumpTwoSpadesAfterOneDiamondPass", nullptr, {"S", "H", "H", "6", "3H", "C", "3C"}},
    {"RuleJumpTwoSpadesAfterOneHeartPass", nullptr, {"S", "H", "D", "6", "3D", "C", "3C"}},
};

// Ours: 2H or 2S | theirs: a lower suit and a call other than pass: the
// raise test whatever the strength above 6.
constexpr BidRowSource kJumpContestedRows[] = {
    {"1", "len({t}) <= 2 or hcp <= 6", "-> Pass"},
    {"2", "otherwise", "{raiseTest}"},
};
constexpr BidMemberSource kJumpContestedMembers[] = {
    {"RuleJumpTwoHeartsAfterTheirCall", nullptr, {"H"}},
    {"RuleJumpTwoSpadesAfterTheirCall", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleTwoSpadesAfterTheirHeartGame", kOverHeartGame},
};

constexpr BidFamilySource kFamilies[] = {
    {"t o", kWeakTwoRows, kWeakTwoMembers, kVariants},
    {"t o", kOverThreeHeartsRows, kOverThreeHeartsMembers, kVariants},
    {"t o s1 k b1 s2 b2", kJumpPassedRows, kJumpPassedMembers, kVariants},
    {"t", kJumpContestedRows, kJumpContestedMembers, kVariants},
};

// ---- DispatchAfterOurTwoHearts and DispatchAfterOurTwoSpades --------------

// Partner's 2H or 2S over their call: the weak two opening, the weak jump
// overcall, the cue bid of their major, the natural overcall, and (ours
// P 2H or P 2S) the balancing bid over their weak 2D; every other auction
// of ours rates Pass.
constexpr BidDispatchSource kTwoHeartsEntries[] = {
    {"2H (+P)", "Pass"},
    {"2H | X", "RuleWeakTwoHeartsDoubled"},
    {"2H | 2S", "RuleWeakTwoHeartsAfterTheirTwoSpades"},
    {"2H | 2NT", "RuleWeakTwoHeartsAfterTheirTwoNT"},
    {"2H | 3C", "RuleWeakTwoHeartsAfterTheirThreeClubs"},
    {"2H | 3D", "RuleWeakTwoHeartsAfterTheirThreeDiamonds"},
    {"2H | 4S", "RulePass"},
    {"2H | 1C P", "RuleJumpTwoHeartsAfterOneClubPass"},
    {"2H | 1D P", "RuleJumpTwoHeartsAfterOneDiamondPass"},
    {"2H | 1C X, 1C 2S, 1C 2NT, 1C 3C, 1D X, 1D 2S, 1D 2NT, 1D 3D", "RuleJumpTwoHeartsAfterTheirCall"},
    {"2H | 1H P", "RuleHeartCueBidAfterPass"},
    {"2H | 1H X", "RuleHeartCueBidDoubled"},
    {"2H | 1H 2S, 1H 3H", "RuleSpadesAfterHeartCueBidAndTheirBid"},
    {"2H | 1H 4H", "RuleSpadeGameAfterHeartCueBidAndTheirGame"},
    {"2H | 1S P, 1S 2S", "RuleAdvanceTwoHeartsOverOneSpade"},
    {"2H | 1S 3S", "RuleAdvanceTwoHeartsAfterOneSpadeJumpRaise"},
    {"2H | 1NT P, 2D P", "RuleAdvanceTwoHeartsAfterPass"},
    {"2H | 1S 2NT, 1NT 2S, 1NT 2NT, 1NT 3C, 1NT 3D, 2D 2S, 2D 2NT, 2D 3C, 2D 3D",
     "RuleAdvanceTwoHeartsAfterTheirCall"},
    {"P 2H | 2D P P", "RuleBalancingTwoHeartsOverTwoDiamonds"},
};

const BidDispatchTable kTwoHeartsTable("DispatchAfterOurTwoHearts", kTwoHeartsEntries);

constexpr BidDispatchSource kTwoSpadesEntries[] = {
    {"2S (+P)", "Pass"},
    {"2S | X", "RuleWeakTwoSpadesDoubled"},
    {"2S | 2NT", "RuleWeakTwoSpadesAfterTheirTwoNT"},
    {"2S | 3C", "RuleWeakTwoSpadesAfterTheirThreeClubs"},
    {"2S | 3D", "RuleWeakTwoSpadesAfterTheirThreeDiamonds"},
    {"2S | 3H", "RuleWeakTwoSpadesAfterTheirThreeHearts"},
    {"2S | 4H, 1H 4H", "RuleTwoSpadesAfterTheirHeartGame"},
    {"2S | 1C P", "RuleJumpTwoSpadesAfterOneClubPass"},
    {"2S | 1D P", "RuleJumpTwoSpadesAfterOneDiamondPass"},
    {"2S | 1H P", "RuleJumpTwoSpadesAfterOneHeartPass"},
    {"2S | 1C X, 1C 2NT, 1C 3C, 1C 3H, 1D X, 1D 2NT, 1D 3D, 1D 3H, 1H 2NT, 1H 3H",
     "RuleJumpTwoSpadesAfterTheirCall"},
    {"2S | 1C 3S, 1D 3S, 1H 3S, 1S 4S", "RulePass"},
    {"2S | 1S P, 1S X", "RuleSpadeCueBid"},
    {"2S | 1S 3H, 1S 3S", "RuleHeartGameAfterSpadeCueBidAndTheirBid"},
    {"2S | 1NT P, 1NT 2NT, 1NT 3C, 1NT 3D, 2D P, 2D 2NT, 2D 3C, 2D 3D, 2D 3H, 2H P, 2H 2NT, "
     "2H 3C, 2H 3D, 2H 3H",
     "RuleAdvanceTwoSpadesAfterTheirCall"},
    {"2S | 2D 3NT, 2H 3NT, 2H 4H", "RuleAdvanceTwoSpadesAfterTheirGame"},
    {"P 2S | 2D P P", "RuleBalancingTwoSpadesOverTwoDiamonds"},
};

const BidDispatchTable kTwoSpadesTable("DispatchAfterOurTwoSpades", kTwoSpadesEntries);

}  // namespace

constinit const BidRuleFile kTwoMajorInCompetitionRules{
    "Partner's weak 2H or 2S and weak jump to 2H or 2S in competition", kRules, kFamilies};

}  // namespace bid
