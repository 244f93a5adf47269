// Partner's 2H over their 1H or 2S over their 1S (a cue bid showing the
// other major and a minor), partner's natural 2H or 2S overcall after the
// opener's partner called, and partner's 2H or 2S in the balancing seat
// over their weak 2D. {t} is the major the rule raises.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The cue bid of their major --------------------------------------------

// Ours: 2H | theirs: 1H P. Spades at the level the strength allows; with at
// most two spades a six-card minor, 2NT with both minors, a five-card
// minor, 2NT with a singleton spade; else 2S.
constexpr BidRowSource kHeartCueBidPassed[] = {
    {"1", "hcp >= 13 and len(S) >= 5", "-> 4S"},
    {"2", "hcp >= 13 and pts(S) >= 2 and len(S) >= 4", "-> 4S"},
    {"3", "hcp >= 8 and len(S) >= 4", "-> 3S"},
    {"4", "len(S) <= 2 and len(C) >= 6", "-> 3C"},
    {"5", "len(S) <= 2 and len(D) >= 6", "-> 3D"},
    {"6", "len(S) <= 2 and len(D) >= 3 and len(C) >= 3", "-> 2NT"},
    {"7", "len(S) <= 2 and len(C) >= 5", "-> 3C"},
    {"8", "len(S) <= 2 and len(D) >= 5", "-> 3D"},
    {"9", "len(S) <= 1", "-> 2NT"},
    {"10", "otherwise", "-> 2S"},
};

// Ours: 2H | theirs: 1H X: three spades always bid 2S.
constexpr BidRowSource kHeartCueBidDoubled[] = {
    {"1", "len(S) >= 3", "-> 2S"},
    {"2", "len(C) >= 6", "-> 3C"},
    {"3", "len(D) >= 6", "-> 3D"},
    {"4", "len(D) >= 3 and len(C) >= 3", "-> 2NT"},
    {"5", "len(C) >= 5", "-> 3C"},
    {"6", "len(D) >= 5", "-> 3D"},
    {"7", "len(S) <= 1", "-> 2NT"},
    {"8", "otherwise", "-> 2S"},
};

// Ours: 2S | theirs: 1S P or 1S X. A six-card minor comes before three
// hearts.
constexpr BidRowSource kSpadeCueBid[] = {
    {"1", "hcp >= 13 and len(H) >= 5", "-> 4H"},
    {"2", "hcp >= 13 and pts(H) >= 2 and len(H) >= 4", "-> 4H"},
    {"3", "len(C) >= 6", "-> 3C"},
    {"4", "len(D) >= 6", "-> 3D"},
    {"5", "len(H) >= 3", "-> 3H"},
    {"6", "(len(D) <= 2 or len(C) <= 2) and len(C) >= 5", "-> 3C"},
    {"7", "(len(D) <= 2 or len(C) <= 2) and len(D) >= 5", "-> 3D"},
    {"8", "otherwise", "-> 2NT"},
};

// Ours: 2H | theirs: 1H 2S, 1H 3H or 1H 4H (t = S); ours: 2S | theirs:
// 1S 3H or 1S 3S (t = H): the game in partner's major, and over their 2S
// or 3H the invitation at three with four cards.
constexpr BidRowSource kCueBidGameRows[] = {
    {"1", "hcp >= 13 and len({t}) >= 5", "-> 4{t}"},
    {"2", "hcp >= 13 and pts({t}) >= 2 and len({t}) >= 4", "-> 4{t}"},
    {"3", "hcp >= 8 and len({t}) >= 4", "-> 3{t}"},
    {"4", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kCueBidGameMembers[] = {
    {"RuleSpadesAfterHeartCueBidAndTheirBid", nullptr, {"S"}},
    {"RuleSpadeGameAfterHeartCueBidAndTheirGame", "1, 2, 4", {"S"}},
    {"RuleHeartGameAfterSpadeCueBidAndTheirBid", "1, 2, 4", {"H"}},
};

// ---- Partner's natural overcall ------------------------------------------------

// Ours: 2H | theirs: 1S P or 1S 2S: the heart game before any no trump.
constexpr BidRowSource kTwoHeartsOverOneSpade[] = {
    {"1", "hcp >= 13 and len(H) >= 3", "-> 4H"},
    {"2", "balanced and pts(S) >= 3 and hcp >= 15", "-> 3NT"},
    {"3", "hcp >= 10 and len(H) >= 3", "-> 3H"},
    {"4", "balanced and pts(S) >= 3 and hcp >= 11", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

// Ours: 2H | theirs: 1NT P or 2D P: a good six-card spade suit of 11.
constexpr BidRowSource kTwoHeartsPassed[] = {
    {"1", "hcp >= 13 and len(H) >= 3", "-> 4H"},
    {"2", "hcp >= 10 and len(H) >= 3", "-> 3H"},
    {"3", "hcp >= 11 and pts(S) >= 6 and len(S) >= 6", "-> 2S"},
    {"4", "otherwise", "-> Pass"},
};

// Partner's overcall after a call of theirs: the game with 13 and three
// cards; the raise with 10 only where the auction leaves room for it.
constexpr BidRowSource kOvercallRaiseRows[] = {
    {"1", "hcp >= 13 and len({t}) >= 3", "-> 4{t}"},
    {"2", "hcp >= 10 and len({t}) >= 3", "-> 3{t}"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOvercallRaiseMembers[] = {
    {"RuleAdvanceTwoHeartsAfterOneSpadeJumpRaise", "1, 3", {"H"}},
    {"RuleAdvanceTwoHeartsAfterTheirCall", nullptr, {"H"}},
    {"RuleAdvanceTwoSpadesAfterTheirCall", nullptr, {"S"}},
    {"RuleAdvanceTwoSpadesAfterTheirGame", "1, 3", {"S"}},
};

// ---- The balancing bid over their weak 2D --------------------------------------

// Ours: P 2H or P 2S | theirs: 2D P P: game with 11 and three cards.
constexpr BidRowSource kBalancingRows[] = {
    {"1", "hcp >= 11 and len({t}) >= 3", "-> 4{t}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kBalancingMembers[] = {
    {"RuleBalancingTwoHeartsOverTwoDiamonds", nullptr, {"H"}},
    {"RuleBalancingTwoSpadesOverTwoDiamonds", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleHeartCueBidAfterPass", kHeartCueBidPassed},
    {"RuleHeartCueBidDoubled", kHeartCueBidDoubled},
    {"RuleSpadeCueBid", kSpadeCueBid},
    {"RuleAdvanceTwoHeartsOverOneSpade", kTwoHeartsOverOneSpade},
    {"RuleAdvanceTwoHeartsAfterPass", kTwoHeartsPassed},
};

constexpr BidFamilySource kFamilies[] = {
    {"t", kCueBidGameRows, kCueBidGameMembers},
    {"t", kOvercallRaiseRows, kOvercallRaiseMembers},
    {"t", kBalancingRows, kBalancingMembers},
};

}  // namespace

constinit const BidRuleFile kTwoMajorCueBidAndOvercallRules{
    "Partner's 2H or 2S cue bid, natural overcall and balancing bid", kRules, kFamilies};

}  // namespace bid
