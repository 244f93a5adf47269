// The responder's second call after 1D, its response of 1NT, 2C, 2D, 2H, 2S
// or 3C, and the opener's rebid (the opponents passed). The 4NT bids are
// ace asks.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Below row 3 the hand has at most two clubs, so it must leave 2C: to 2D with five diamonds,
// otherwise to 2NT.
constexpr BidRowSource kAfter1D1NT2C[] = {
    {"1", "hcp >= 13 and pts(S) >= 3 and pts(H) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "hcp >= 9 and len(C) >= 5", "-> 3C"},
    {"3", "len(C) >= 3", "-> Pass"},
    {"4", "len(D) >= 5", "-> 2D"},
    {"5", "otherwise", "-> 2NT"},
};

// Row 1 comes first because 3D completes the game at 40, so even 13 with points in all three other
// suits raises there.
constexpr BidRowSource kAfter1D1NT2D[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp >= 13 and pts(C) >= 3 and pts(S) >= 3 and pts(H) >= 3",
     "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "len(D) <= 1", "-> 2NT"},
    {"4", "otherwise", "-> Pass"},
};

// No part-score test, unlike the rule after 1C 1NT 2H.
constexpr BidRowSource kAfter1D1NT2H[] = {
    {"1", "hcp >= 9", "-> 3NT"},
    {"2", "len(H) >= 3", "-> Pass"},
    {"3", "otherwise", "-> 2NT"},
};

// Five clubs with 8 points miss row 1 and bid 3NT, unless a part score of 40 lets row 2 pass.
constexpr BidRowSource kAfter1D1NT3C[] = {
    {"1", "hcp >= 9 and len(C) >= 5", "-> 5C"},
    {"2", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

// Rows 3 and 4 cover two diamonds or fewer. Row 5 is left with three or more: 16 with three
// diamonds passes, while 16 with four bids 5D unless the part score reaches 40.
constexpr BidRowSource kAfter1D2C2D[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp >= 15 and len(D) >= 4", "-> 5D"},
    {"3", "hcp >= 13 and len(D) <= 2", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"4", "len(D) <= 2", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

// The six-card club rebid needs at most two cards in the suit nobody bid.
constexpr BidRowSource kOverMajorAfterTwoClubsRows[] = {
    {"1", "len(C) >= 6 and len({u}) <= 2", "-> 3C"},
    {"2", "ourPartScore >= 30", "-> 2NT"},
    {"3", "otherwise", "-> 3NT"},
};
// {u} is the major the opener did not bid, so the 2H rule tests spades and the 2S rule hearts.
// Over 2H, six clubs with three spades go to no-trump instead of 3C.
constexpr BidMemberSource kOverMajorsAfterTwoClubs[] = {
    {"ResponderAfter1D2C2H", nullptr, {"S"}},
    {"ResponderAfter1D2C2S", nullptr, {"H"}},
};

// There is no part-score test: 13 bids 3NT even at 30, where 2NT would complete the game.
constexpr BidRowSource kAfter1D2C2NT[] = {
    {"1", "hcp >= 13", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

// Fewer points need a longer suit: 14 bids 5C with six clubs but passes with five, while 15 needs
// only five.
constexpr BidRowSource kAfter1D2C3C[] = {
    {"1", "hcp >= 13 and len(C) >= 6", "-> 5C"},
    {"2", "hcp >= 15 and len(C) >= 5", "-> 5C"},
    {"3", "otherwise", "-> Pass"},
};

// Row 1 takes three or more diamonds at any part score, so row 2 passes with exactly two.
constexpr BidRowSource kAfter1D2C3D[] = {
    {"1", "len(D) >= 3", "-> 5D"},
    {"2", "len(D) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

// Row 2 sees at most 13, because stronger hands ask for aces first. It leaves 3NT for diamonds and
// stops in 4D from a part score of 20, where that completes the game.
constexpr BidRowSource kAfter1D2C3NT[] = {
    {"1", "hcp >= 14", "-> 4NT"},
    {"2", "len(D) >= 5", "ourPartScore >= 20 -> 4D; otherwise -> 5D"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1D2C4C[] = {
    {"1", "hcp >= 15 and len(C) >= 5", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

// This ask starts at 13 with four-card support; the one over 4C needs 15 and five.
constexpr BidRowSource kAfter1D2C4D[] = {
    {"1", "hcp >= 13 and len(D) >= 4", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAceAskWith15ElseThreeNT[] = {
    {"1", "hcp >= 15", "-> 4NT"},
    {"2", "otherwise", "-> 3NT"},
};

// Both tests must hold: 8 with five diamonds passes, and so does 12 with four.
constexpr BidRowSource kAfter1D2D3D[] = {
    {"1", "hcp >= 9 and len(D) >= 5", "-> 5D"},
    {"2", "otherwise", "-> Pass"},
};

// Row 3 is reached only with five or more diamonds. Its part-score tests run from high to low,
// since 40 also satisfies the test for 20: 40 gives 3D, 25 gives 4D and 10 gives 5D.
constexpr BidRowSource kAfter1D2H2S[] = {
    {"1", "len(S) >= 4", "-> 4S"},
    {"2", "len(D) <= 4", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "otherwise", "ourPartScore >= 40 -> 3D; ourPartScore >= 20 -> 4D; otherwise -> 5D"},
};

// Over the opener's 3D after the responder's major jump shift.
constexpr BidRowSource kOverDiamondsAfterJumpShiftRows[] = {
    {"1", "len(D) >= 3", "-> 5D"},
    {"2", "len(D) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"3", "len({M}) >= 6", "-> 3{M}"},
    {"4", "otherwise", "-> 3NT"},
};
// Row 2 sees exactly two diamonds, as row 1 takes more. A six-card major is therefore shown only
// with at most two diamonds.
constexpr BidMemberSource kOverDiamondsAfterJumpShift[] = {
    {"ResponderAfter1D2H3D", nullptr, {"H"}},
    {"ResponderAfter1D2S3D", nullptr, {"S"}},
};

// Over the opener's 3C after the responder's major jump shift.
constexpr BidRowSource kOverClubsAfterJumpShiftRows[] = {
    {"1", "len(C) >= 5", "-> 5C"},
    {"2", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(D) <= 2 and len({M}) >= 6", "-> 3{M}"},
    {"4", "len(D) <= 4", "-> 3NT"},
    {"5", "otherwise", "ourPartScore >= 40 -> 3D; ourPartScore >= 20 -> 4D; otherwise -> 5D"},
};
// The major rebid needs at most two diamonds, so six hearts with three diamonds and three clubs
// bid 3NT. Five diamonds go back to the opener's first suit, at the lowest level that completes
// the game.
constexpr BidMemberSource kOverClubsAfterJumpShift[] = {
    {"ResponderAfter1D2H3C", nullptr, {"H"}},
    {"ResponderAfter1D2S3C", nullptr, {"S"}},
};

// Row 1 must precede row 2: at 40, a doubleton passes 3D instead of bidding 3NT. Below 40, two
// diamonds bid 3NT and three bid 5D.
constexpr BidRowSource kAfter1D3C3D[] = {
    {"1", "len(D) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(D) <= 2", "-> 3NT"},
    {"3", "otherwise", "-> 5D"},
};

// No row passes 4C: 19 or fewer go on to 5C at any part score.
constexpr BidRowSource kAfter1D3C4C[] = {
    {"1", "hcp >= 20", "-> 4NT"},
    {"2", "otherwise", "-> 5C"},
};

constexpr BidFamilySource kFamilies[] = {
    {"u", kOverMajorAfterTwoClubsRows, kOverMajorsAfterTwoClubs},
    {"M", kOverDiamondsAfterJumpShiftRows, kOverDiamondsAfterJumpShift},
    {"M", kOverClubsAfterJumpShiftRows, kOverClubsAfterJumpShift},
};

constexpr BidRuleSource kRules[] = {
    {"ResponderAfter1D1NT2C", kAfter1D1NT2C},
    {"ResponderAfter1D1NT2D", kAfter1D1NT2D},
    {"ResponderAfter1D1NT2H", kAfter1D1NT2H},
    {"ResponderAfter1D1NT3C", kAfter1D1NT3C},
    {"ResponderAfter1D2C2D", kAfter1D2C2D},
    {"ResponderAfter1D2C2NT", kAfter1D2C2NT},
    {"ResponderAfter1D2C3C", kAfter1D2C3C},
    {"ResponderAfter1D2C3D", kAfter1D2C3D},
    {"ResponderAfter1D2C3NT", kAfter1D2C3NT},
    {"ResponderAfter1D2C4C", kAfter1D2C4C},
    {"ResponderAfter1D2C4D", kAfter1D2C4D},
    {"RuleAceAskWith15ElseThreeNT", kAceAskWith15ElseThreeNT},
    {"ResponderAfter1D2D3D", kAfter1D2D3D},
    {"ResponderAfter1D2H2S", kAfter1D2H2S},
    {"ResponderAfter1D3C3D", kAfter1D3C3D},
    {"ResponderAfter1D3C4C", kAfter1D3C4C},
};

}  // namespace

constinit const BidRuleFile kResponderAfterOneDiamondHigherRules{
    "Responder's rebid after 1D and a response of 1NT or higher", kRules, kFamilies};

}  // namespace bid
