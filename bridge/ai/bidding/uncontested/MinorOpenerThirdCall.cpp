// The fourth and later calls of our side in the uncontested 1C and 1D
// auctions: the opener's third call after the responder's rebid, and one
// responder's call after that.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kFourSpadesWith15[] = {
    {"1", "hcp >= 15", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

// Partner's preference to two of a major: pass with two of it, else 2NT
// (the rule after 1C 1D 1NT 2H and its spade twin).
constexpr BidRowSource kPassWithTwoElseTwoNTRows[] = {
    {"1", "len({M}) >= 2", "-> Pass"},
    {"2", "otherwise", "-> 2NT"},
};
constexpr BidMemberSource kPassWithTwoElseTwoNT[] = {
    {"OpenerAfter1C1D1NT2H", nullptr, {"H"}},
    {"RulePassWithTwoSpadesElseTwoNT", nullptr, {"S"}},
};

// The responder's new major over the opener's club or diamond rebid (the
// rule after 1C 1D 2C 2H and its spade twin).
constexpr BidRowSource kOverResponderMajorRows[] = {
    {"1", "hcp >= 14 and len({M}) >= 3", "-> 4{M}"},
    {"2", "len({M}) <= 1", "-> 2NT"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverResponderMajors[] = {
    {"OpenerAfter1C1D2C2H", nullptr, {"H"}},
    {"RuleOverResponderTwoSpades", nullptr, {"S"}},
};

constexpr BidRowSource kFiveClubsWithFiveElseThreeNT[] = {
    {"1", "len(C) >= 5", "-> 5C"},
    {"2", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kPassWithTwoElseThreeNTRows[] = {
    {"1", "len({M}) >= 2", "-> Pass"},
    {"2", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kPassWithTwoElseThreeNT[] = {
    {"RulePassWithTwoHeartsElseThreeNT", nullptr, {"H"}},
    {"RulePassWithTwoSpadesElseThreeNT", nullptr, {"S"}},
};

constexpr BidRowSource kMajorWithThreeElseThreeNTRows[] = {
    {"1", "len({M}) >= 3", "-> 4{M}"},
    {"2", "len({M}) >= 2 and ourPartScore >= 10", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kMajorWithThreeElseThreeNT[] = {
    {"RuleFourHeartsWithThreeElseThreeNT", nullptr, {"H"}},
    {"RuleFourSpadesWithThreeElseThreeNT", nullptr, {"S"}},
};

// Unlike RuleFourSpadesWithThreeElseThreeNT, three or more spades pass
// once the part score is 10 or more.
constexpr BidRowSource kAfterSpadeRebidOverJumpShift[] = {
    {"1", "len(S) >= 2 and ourPartScore >= 10", "-> Pass"},
    {"2", "len(S) <= 2", "-> 3NT"},
    {"3", "otherwise", "-> 4S"},
};

constexpr BidRowSource kFiveClubsWithThreeElseThreeNT[] = {
    {"1", "len(C) >= 3", "-> 5C"},
    {"2", "len(C) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfter1C1D1H1S[] = {
    {"1", "len(S) >= 4", "-> Pass"},
    {"2", "otherwise", "-> 1NT"},
};

constexpr BidRowSource kAfter1C1D1H2S[] = {
    {"1", "hcp >= 15 and len(S) >= 4", "-> 4S"},
    {"2", "len(S) >= 4", "-> 3S"},
    {"3", "len(S) <= 2", "-> 2NT"},
    {"4", "otherwise", "-> Pass"},
};

// The responder after the opener's raise to 3S.
constexpr BidRowSource kAfter1C1D1H2S3S[] = {
    {"1", "hcp >= 12", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D1S2H[] = {
    {"1", "hcp >= 13 and len(H) >= 4", "-> 4H"},
    {"2", "len(H) <= 1", "-> 2NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1D1NT3H[] = {
    {"1", "hcp >= 15 and len(H) >= 3", "-> 4H"},
    {"2", "hcp >= 15", "-> 3NT"},
    {"3", "len(H) <= 1", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

// After 1NT and partner's 3S: with 15 or more and exactly two spades, 3NT
// only below a part score of 10 after 1C 1D, always after 1C 1H and 1D 1H.
constexpr BidRowSource kAfter1C1D1NT3S[] = {
    {"1", "hcp >= 15 and len(S) >= 3", "-> 4S"},
    {"2", "len(S) <= 1", "-> 3NT"},
    {"3", "hcp >= 15 and ourPartScore <= 9", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfterOneHeartOneNTThreeSpades[] = {
    {"1", "hcp >= 15 and len(S) >= 3", "-> 4S"},
    {"2", "len(S) <= 1", "-> 3NT"},
    {"3", "hcp >= 15", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1D1H2C3H[] = {
    {"1", "hcp <= 14", "-> Pass"},
    {"2", "len(H) >= 2", "-> 4H"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfter1D1H2C3S[] = {
    {"1", "len(S) <= 1", "-> 3NT"},
    {"2", "ourPartScore <= 9 and hcp >= 15 and len(S) >= 3", "-> 4S"},
    {"3", "ourPartScore <= 9 and hcp >= 15", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

// Five diamonds bid 5D whatever the part score after 1D 1H; after 1D 1S
// four or more pass once the part score is 40.
constexpr BidRowSource kAfter1D1H2NT3D[] = {
    {"1", "len(D) >= 5", "-> 5D"},
    {"2", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfter1D1S2NT3D[] = {
    {"1", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(D) <= 4", "-> 3NT"},
    {"3", "otherwise", "-> 5D"},
};

constexpr BidRowSource kAfter1D1S2C3C[] = {
    {"1", "hcp <= 16", "-> Pass"},
    {"2", "len(C) >= 5", "-> 5C"},
    {"3", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"4", "otherwise", "-> 3NT"},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kPassWithTwoElseTwoNTRows, kPassWithTwoElseTwoNT},
    {"M", kOverResponderMajorRows, kOverResponderMajors},
    {"M", kPassWithTwoElseThreeNTRows, kPassWithTwoElseThreeNT},
    {"M", kMajorWithThreeElseThreeNTRows, kMajorWithThreeElseThreeNT},
};

constexpr BidRuleSource kRules[] = {
    {"RuleFourSpadesWith15", kFourSpadesWith15},
    {"RuleFiveClubsWithFiveElseThreeNT", kFiveClubsWithFiveElseThreeNT},
    {"RuleAfterSpadeRebidOverJumpShift", kAfterSpadeRebidOverJumpShift},
    {"RuleFiveClubsWithThreeElseThreeNT", kFiveClubsWithThreeElseThreeNT},
    {"OpenerAfter1C1D1H1S", kAfter1C1D1H1S},
    {"OpenerAfter1C1D1H2S", kAfter1C1D1H2S},
    {"ResponderAfter1C1D1H2S3S", kAfter1C1D1H2S3S},
    {"OpenerAfter1C1D1S2H", kAfter1C1D1S2H},
    {"OpenerAfter1C1D1NT3H", kAfter1C1D1NT3H},
    {"OpenerAfter1C1D1NT3S", kAfter1C1D1NT3S},
    {"OpenerAfterMinor1H1NT3S", kAfterOneHeartOneNTThreeSpades},
    {"OpenerAfter1D1H2C3H", kAfter1D1H2C3H},
    {"OpenerAfter1D1H2C3S", kAfter1D1H2C3S},
    {"OpenerAfter1D1H2NT3D", kAfter1D1H2NT3D},
    {"OpenerAfter1D1S2NT3D", kAfter1D1S2NT3D},
    {"OpenerAfter1D1S2C3C", kAfter1D1S2C3C},
};

}  // namespace

constinit const BidRuleFile kMinorOpenerThirdCallRules{
    "Opener's third call after a 1C or 1D opening", kRules, kFamilies};

}  // namespace bid
