// The responder's second call after 1C 1D and the opener's rebid (the
// opponents passed), and three rules that other auctions share: over the
// opener's jump shift to 2S, over the double jump to 3S, and after the
// 2NT rebid of a 1C opener. The 4NT bids are ace asks.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// The no-trump game needs 3 points in the suit nobody has bid.
constexpr BidRowSource kAfter1C1D1H[] = {
    {"1", "hcp >= 13 and len(H) >= 4", "-> 4H"},
    {"2", "hcp >= 13 and pts(S) >= 3", "ourPartScore >= 60 -> 1NT; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp >= 11 and len(H) <= 3", "ourPartScore >= 60 -> 1NT; otherwise -> 2NT"},
    {"4", "hcp >= 10 and len(H) >= 4", "-> 2H"},
    {"5", "hcp >= 10 and len(S) >= 4", "-> 2S"},
    {"6", "len(H) >= 4", "-> Pass"},
    {"7", "len(D) >= 6", "-> 2D"},
    {"8", "len(S) >= 4", "-> 1S"},
    {"9", "otherwise", "-> 1NT"},
};

constexpr BidRowSource kAfter1C1D1S[] = {
    {"1", "hcp >= 13 and len(S) >= 4", "-> 4S"},
    {"2", "hcp >= 13 and len(H) >= 5", "-> 3H"},
    {"3", "hcp >= 13 and pts(H) >= 3", "ourPartScore >= 60 -> 1NT; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"4", "hcp >= 11 and len(S) <= 3", "ourPartScore >= 60 -> 1NT; otherwise -> 2NT"},
    {"5", "hcp >= 10 and len(S) >= 4", "-> 2S"},
    {"6", "hcp >= 10 and len(H) >= 5", "-> 2H"},
    {"7", "len(S) >= 4", "-> Pass"},
    {"8", "len(D) >= 6", "-> 2D"},
    {"9", "otherwise", "-> 1NT"},
};

// No part-score test: 3NT and 2NT stand whatever the part score.
constexpr BidRowSource kAfter1C1D1NT[] = {
    {"1", "hcp >= 13 and pts(H) >= 3 and pts(S) >= 3", "-> 3NT"},
    {"2", "hcp >= 11", "len(H) >= 5 -> 3H; len(S) >= 5 -> 3S; len(D) >= 6 -> 3D; otherwise -> 2NT"},
    {"3", "len(H) >= 5", "-> 2H"},
    {"4", "len(S) >= 5", "-> 2S"},
    {"5", "len(D) >= 6", "-> 2D"},
    {"6", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D2C[] = {
    {"1", "hcp >= 13 and pts(H) >= 3 and pts(S) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"3", "hcp >= 11 and len(H) >= 5", "-> 2H"},
    {"4", "hcp >= 11 and len(S) >= 5", "-> 2S"},
    {"5", "len(D) >= 6", "-> 2D"},
    {"6", "len(C) <= 1", "-> 2NT"},
    {"7", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D2D[] = {
    {"1", "hcp >= 15 and len(D) >= 5", "-> 5D"},
    {"2", "hcp >= 13 and pts(H) >= 3 and pts(S) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

// Over the opener's jump shift in a major.
constexpr BidRowSource kOverJumpShiftRows[] = {
    {"1", "hcp >= 11 and len({M}) <= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "hcp >= 9 and len({M}) >= 4", "-> 4{M}"},
    {"3", "len({M}) >= 3", "-> Pass"},
    {"4", "otherwise", "-> 2NT"},
};

constexpr BidRowSource kAfterTwoNTRebidClubs[] = {
    {"1", "hcp >= 15", "-> 4NT"},
    {"2", "len(C) >= 3", "-> 3C"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfter1C1D3C[] = {
    {"1", "hcp >= 11 and len(C) >= 4", "-> 5C"},
    {"2", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp >= 11", "-> 3NT"},
    {"4", "len(H) >= 5", "-> 3H"},
    {"5", "len(S) >= 5", "-> 3S"},
    {"6", "len(C) <= 1", "-> 3NT"},
    {"7", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D3D[] = {
    {"1", "hcp >= 11", "-> 5D"},
    {"2", "otherwise", "-> Pass"},
};

// Over the opener's double jump in a major.
constexpr BidRowSource kOverDoubleJumpRows[] = {
    {"1", "hcp >= 14 and len({M}) >= 5", "-> 4NT"},
    {"2", "hcp >= 8 and len({M}) >= 4", "-> 4{M}"},
    {"3", "hcp >= 8 and (len({M}) <= 2 or ourPartScore <= 9)", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D4D[] = {
    {"1", "hcp >= 14 and len(D) >= 5", "-> 4NT"},
    {"2", "otherwise", "-> 5D"},
};

constexpr BidMemberSource kOverJumpShifts[] = {
    {"ResponderAfter1C1D2H", nullptr, {"H"}},
    {"RuleOverJumpShiftToTwoSpades", nullptr, {"S"}},
};
constexpr BidMemberSource kOverDoubleJumps[] = {
    {"ResponderAfter1C1D3H", nullptr, {"H"}},
    {"RuleOverDoubleJumpToThreeSpades", nullptr, {"S"}},
};
constexpr BidFamilySource kFamilies[] = {
    {"M", kOverJumpShiftRows, kOverJumpShifts},
    {"M", kOverDoubleJumpRows, kOverDoubleJumps},
};

constexpr BidRuleSource kRules[] = {
    {"ResponderAfter1C1D1H", kAfter1C1D1H},
    {"ResponderAfter1C1D1S", kAfter1C1D1S},
    {"ResponderAfter1C1D1NT", kAfter1C1D1NT},
    {"ResponderAfter1C1D2C", kAfter1C1D2C},
    {"ResponderAfter1C1D2D", kAfter1C1D2D},
    {"RuleAfterTwoNTRebidClubs", kAfterTwoNTRebidClubs},
    {"ResponderAfter1C1D3C", kAfter1C1D3C},
    {"ResponderAfter1C1D3D", kAfter1C1D3D},
    {"ResponderAfter1C1D4D", kAfter1C1D4D},
};

}  // namespace

constinit const BidRuleFile kResponderAfterOneClubOneDiamondRules{"Responder's rebid after 1C 1D",
                                                                  kRules, kFamilies};

}  // namespace bid
