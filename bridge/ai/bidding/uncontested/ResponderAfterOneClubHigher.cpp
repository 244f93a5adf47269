// The responder's second call after 1C, its response of 1NT, 2C, 2D, 2H or
// 2S, and the opener's rebid (the opponents passed); several rules serve
// the 1D auctions too. The 4NT bids are ace asks.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kAfter1C1NT2C[] = {
    {"1", "len(C) <= 1", "-> 2NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1NT2D[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp <= 8 and len(D) >= 3", "-> Pass"},
    {"3", "hcp >= 9 and ourPartScore <= 29", "-> 3NT"},
    {"4", "otherwise", "-> 2NT"},
};

// The rule after 1C 1NT 2H and the one over 2S: the same rows with the
// suit exchanged.
constexpr BidRowSource kOverMajorAfterOneNTRows[] = {
    {"1", "hcp <= 8 and len({M}) >= 3", "-> Pass"},
    {"2", "hcp <= 8", "-> 2NT"},
    {"3", "ourPartScore >= 30", "-> 2NT"},
    {"4", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kOverMajorsAfterOneNT[] = {
    {"ResponderAfter1C1NT2H", nullptr, {"H"}},
    {"RuleOverTwoSpadesAfterOneNT", nullptr, {"S"}},
};

constexpr BidRowSource kAfter1C1NT3D[] = {
    {"1", "hcp >= 9 and len(D) >= 5", "-> 5D"},
    {"2", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kThreeNTWith9[] = {
    {"1", "hcp >= 9", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourHeartsWithFourElseThreeNT[] = {
    {"1", "len(H) >= 4", "-> 4H"},
    {"2", "len(H) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

// Over the opener's raise of the responder's jump shift.
constexpr BidRowSource kMajorOrAceAskWith20Rows[] = {
    {"1", "hcp >= 20 and pts({M}) >= 5", "-> 4NT"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kMajorsOrAceAskWith20[] = {
    {"RuleFourHeartsOrAceAskWith20", nullptr, {"H"}},
    {"RuleFourSpadesOrAceAskWith20", nullptr, {"S"}},
};

// Over the opener's 2NT after the responder's jump shift.
constexpr BidRowSource kMajorWithSixRows[] = {
    {"1", "len({M}) >= 6", "-> 3{M}"},
    {"2", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kMajorsWithSix[] = {
    {"RuleThreeHeartsWithSixElseThreeNT", nullptr, {"H"}},
    {"RuleThreeSpadesWithSixElseThreeNT", nullptr, {"S"}},
};

constexpr BidRowSource kAfter1C2C3C[] = {
    {"1", "hcp >= 9 and len(C) >= 5", "-> 5C"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C2D3C[] = {
    {"1", "len(C) <= 2", "-> 3NT"},
    {"2", "otherwise", "-> 5C"},
};

constexpr BidRowSource kAfter1C2D3D[] = {
    {"1", "hcp >= 20", "-> 4NT"},
    {"2", "otherwise", "-> 5D"},
};

constexpr BidRowSource kAfter1C2H2S[] = {
    {"1", "len(S) >= 4", "-> 4S"},
    {"2", "len(C) <= 4", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "otherwise", "ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; otherwise -> 5C"},
};

// Over the opener's 3C after the responder's major jump shift.
constexpr BidRowSource kOverClubsAfterJumpShiftRows[] = {
    {"1", "len(C) >= 3", "-> 5C"},
    {"2", "len({M}) >= 6", "-> 3{M}"},
    {"3", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kOverClubsAfterJumpShift[] = {
    {"ResponderAfter1C2H3C", nullptr, {"H"}},
    {"ResponderAfter1C2S3C", nullptr, {"S"}},
};

// Over the opener's 3D after the responder's major jump shift; a six-card
// major is rebid only with at most two clubs.
constexpr BidRowSource kOverDiamondsAfterJumpShiftRows[] = {
    {"1", "len(D) >= 5", "-> 5D"},
    {"2", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(C) <= 2 and len({M}) >= 6", "-> 3{M}"},
    {"4", "len(C) <= 4", "-> 3NT"},
    {"5", "otherwise", "ourPartScore >= 20 -> 4C; otherwise -> 5C"},
};
constexpr BidMemberSource kOverDiamondsAfterJumpShift[] = {
    {"ResponderAfter1C2H3D", nullptr, {"H"}},
    {"ResponderAfter1C2S3D", nullptr, {"S"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kOverMajorAfterOneNTRows, kOverMajorsAfterOneNT},
    {"M", kMajorOrAceAskWith20Rows, kMajorsOrAceAskWith20},
    {"M", kMajorWithSixRows, kMajorsWithSix},
    {"M", kOverClubsAfterJumpShiftRows, kOverClubsAfterJumpShift},
    {"M", kOverDiamondsAfterJumpShiftRows, kOverDiamondsAfterJumpShift},
};

constexpr BidRuleSource kRules[] = {
    {"ResponderAfter1C1NT2C", kAfter1C1NT2C},
    {"ResponderAfter1C1NT2D", kAfter1C1NT2D},
    {"ResponderAfter1C1NT3D", kAfter1C1NT3D},
    {"RuleThreeNTWith9", kThreeNTWith9},
    {"RuleFourHeartsWithFourElseThreeNT", kFourHeartsWithFourElseThreeNT},
    {"ResponderAfter1C2C3C", kAfter1C2C3C},
    {"ResponderAfter1C2D3C", kAfter1C2D3C},
    {"ResponderAfter1C2D3D", kAfter1C2D3D},
    {"ResponderAfter1C2H2S", kAfter1C2H2S},
};

}  // namespace

constinit const BidRuleFile kResponderAfterOneClubHigherRules{
    "Responder's rebid after 1C and a response of 1NT or higher", kRules, kFamilies};

}  // namespace bid
