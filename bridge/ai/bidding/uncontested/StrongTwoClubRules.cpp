// After partner's strong artificial 2C: the responder's first call (2D
// waiting with 7 or less, a positive suit, 2NT, or 4NT asking for aces with
// 16 or more), the opener's rebid over each response and the responder's
// second call after 2D. The first two set decided, so no fallback rule
// touches them.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 2C.
constexpr BidRowSource kResponseToTwoClubs[] = {
    {"1", "hcp >= 16", "-> 4NT (decided)"},
    {"2", "hcp <= 7", "-> 2D (decided)"},
    {"3", "len(H) >= 5 and pts(H) >= 3", "-> 2H (decided)"},
    {"4", "len(S) >= 5 and pts(S) >= 3", "-> 2S (decided)"},
    {"5", "len(C) >= 5 and pts(C) >= 3", "-> 3C (decided)"},
    {"6", "len(D) >= 5 and pts(D) >= 3", "-> 3D (decided)"},
    {"7", "otherwise", "-> 2NT (decided)"},
};

// Ours: 2C 2D.
constexpr BidRowSource kOpenerAfterWaiting[] = {
    {"1", "hcp >= 34", "-> 4NT (decided)"},
    {"2", "len(H) >= 5 and pts(H) >= 7", "-> 2H (decided)"},
    {"3", "len(S) >= 5 and pts(S) >= 7", "-> 2S (decided)"},
    {"4", "len(C) >= 5 and pts(C) >= 9", "-> 3C (decided)"},
    {"5", "len(D) >= 5 and pts(D) >= 9", "-> 3D (decided)"},
    {"6", "len(C) >= 6 and pts(C) >= 7", "-> 3C (decided)"},
    {"7", "len(D) >= 6 and pts(D) >= 7", "-> 3D (decided)"},
    {"8", "hcp >= 25 and ourPartScore < 30", "-> 3NT (decided)"},
    {"9", "otherwise", "-> 2NT (decided)"},
};

// Ours: 2C 2H.
constexpr BidRowSource kOpenerAfterTwoHearts[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len(H) >= 5", "-> 4NT"},
    {"3", "len(H) >= 3", "-> 3H"},
    {"4", "len(S) >= 5 and pts(S) >= 7", "-> 2S"},
    {"5", "len(C) >= 5 and pts(C) >= 7", "-> 3C"},
    {"6", "len(D) >= 5 and pts(D) >= 7", "-> 3D"},
    {"7", "otherwise", "-> 2NT"},
};

// Ours: 2C 2S.
constexpr BidRowSource kOpenerAfterTwoSpades[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len(S) >= 5", "-> 4NT"},
    {"3", "len(S) >= 3", "-> 3S"},
    {"4", "len(C) >= 5 and pts(C) >= 7", "-> 3C"},
    {"5", "len(D) >= 5 and pts(D) >= 7", "-> 3D"},
    {"6", "otherwise", "-> 2NT"},
};

// Ours: 2C 2NT.
constexpr BidRowSource kOpenerAfterTwoNT[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "len(H) >= 5 and pts(H) >= 7", "-> 3H"},
    {"3", "len(S) >= 5 and pts(S) >= 7", "-> 3S"},
    {"4", "len(C) >= 5 and pts(C) >= 7", "-> 3C"},
    {"5", "len(D) >= 5 and pts(D) >= 7", "-> 3D"},
    {"6", "otherwise", "-> 3NT"},
};

// Ours: 2C 3C. Three clubs and a part score of 40 pass.
constexpr BidRowSource kOpenerAfterThreeClubs[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len(C) >= 5", "-> 4NT"},
    {"3", "len(C) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(H) >= 5 and pts(H) >= 7", "-> 3H"},
    {"5", "len(S) >= 5 and pts(S) >= 7", "-> 3S"},
    {"6", "len(C) >= 4 and not balanced", "-> 4C"},
    {"7", "len(D) >= 5 and pts(D) >= 7", "-> 3D"},
    {"8", "otherwise", "-> 3NT"},
};

// Ours: 2C 3D. Four diamonds at the first part-score test, and a second
// three-card test at the end in place of a new suit.
constexpr BidRowSource kOpenerAfterThreeDiamonds[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len(D) >= 5", "-> 4NT"},
    {"3", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(H) >= 5 and pts(H) >= 7", "-> 3H"},
    {"5", "len(S) >= 5 and pts(S) >= 7", "-> 3S"},
    {"6", "len(D) >= 4 and not balanced", "-> 4D"},
    {"7", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"8", "otherwise", "-> 3NT"},
};

// Ours: 2C 2D 2H and 2C 2D 2S; a five-card spade suit is shown over 2H
// only.
constexpr BidRowSource kResponderAfterOpenerMajorRows[] = {
    {"1", "hcp >= 12 and len({M}) >= 4", "-> 4NT"},
    {"2", "hcp >= 8 and len({M}) >= 4", "-> 4{M}"},
    {"3", "len({M}) >= 3", "-> 3{M}"},
    {"4", "hcp >= 4 and len(S) >= 5", "-> 2S"},
    {"5", "hcp <= 7 or ourPartScore >= 30", "-> 2NT"},
    {"6", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kResponderAfterOpenerMajorMembers[] = {
    {"RuleResponderAfterTwoClubsHearts", nullptr, {"H"}},
    {"RuleResponderAfterTwoClubsSpades", "1-3, 5-6", {"S"}},
};

// Ours: 2C 2D 3C and 2C 2D 3D.
constexpr BidRowSource kResponderAfterOpenerMinorRows[] = {
    {"1", "hcp >= 12 and len({m}) >= 4", "-> 4NT"},
    {"2", "hcp >= 8 and len({m}) >= 4", "-> 4{m}"},
    {"3", "len({m}) <= 2 or ourPartScore < 40", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kResponderAfterOpenerMinorMembers[] = {
    {"RuleResponderAfterTwoClubsClubs", nullptr, {"C"}},
    {"RuleResponderAfterTwoClubsDiamonds", nullptr, {"D"}},
};

// Ours: 2C 2D 3NT.
constexpr BidRowSource kResponderAfterOpenerThreeNT[] = {
    {"1", "hcp >= 8", "-> 4NT"},
    {"2", "len(H) >= 5 and pts(H) >= 3", "-> 4H"},
    {"3", "len(S) >= 5 and pts(S) >= 3", "-> 4S"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleResponseToTwoClubs", kResponseToTwoClubs},
    {"RuleOpenerAfterTwoClubsWaiting", kOpenerAfterWaiting},
    {"RuleOpenerAfterTwoClubsTwoHearts", kOpenerAfterTwoHearts},
    {"RuleOpenerAfterTwoClubsTwoSpades", kOpenerAfterTwoSpades},
    {"RuleOpenerAfterTwoClubsTwoNT", kOpenerAfterTwoNT},
    {"RuleOpenerAfterTwoClubsThreeClubs", kOpenerAfterThreeClubs},
    {"RuleOpenerAfterTwoClubsThreeDiamonds", kOpenerAfterThreeDiamonds},
    {"RuleResponderAfterTwoClubsThreeNT", kResponderAfterOpenerThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kResponderAfterOpenerMajorRows, kResponderAfterOpenerMajorMembers},
    {"m", kResponderAfterOpenerMinorRows, kResponderAfterOpenerMinorMembers},
};

}  // namespace

constinit const BidRuleFile kStrongTwoClubRules{
    "Strong 2C: responses, the opener's rebid and the responder's second call", kRules, kFamilies};

}  // namespace bid
