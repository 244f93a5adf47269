// The uncontested auctions after 1H and the other responses: the single
// raise 2H, the strong jump shifts 2S, 3C and 3D, the forcing raise 2NT, the
// limit raise 3H and the balanced 3NT (1H 4H is passed by the dispatcher).
// A side suit is weak when it holds two or more cards and 6 or fewer points.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// The opener after a strong jump shift: the three rules share their first
// two rows and part ways after them.
constexpr BidRowSource kAfterTwoSpades[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(S) >= 4", "-> 4NT"},
    {"3", "len(S) >= 3", "-> 4S"},
    {"4", "len(C) >= 4", "-> 3C"},
    {"5", "len(D) >= 4", "-> 3D"},
    {"6", "len(H) >= 6", "-> 3H"},
    {"7", "otherwise", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
};

constexpr BidRowSource kAfterThreeClubs[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(C) >= 4", "-> 4NT"},
    {"3", "len(C) >= 3", "-> 4C"},
    {"4", "len(C) = 2 and ourPartScore >= 40", "-> Pass"},
    {"5", "len(S) >= 4", "-> 3S"},
    {"6", "len(D) >= 4", "-> 3D"},
    {"7", "len(H) >= 6", "-> 3H"},
    {"8", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfterThreeDiamonds[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(D) >= 4", "-> 4NT"},
    {"3", "len(D) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(D) >= 3", "-> 4D"},
    {"5", "len(S) >= 4", "-> 3S"},
    {"6", "len(H) >= 6", "-> 3H"},
    {"7", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfterSpadeRaise[] = {
    {"1", "hcp >= 20", "-> 4NT"},
    {"2", "len(S) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(H) <= 3", "-> 4S"},
    {"4", "otherwise", "-> 4H"},
};

constexpr BidRowSource kSpadeRaiseOrHeartGame[] = {
    {"1", "len(S) >= 4", "-> 4S"},
    {"2", "len(S) = 3 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(H) <= 2", "-> 3NT"},
    {"4", "otherwise", "-> 4H"},
};

// The responder after the opener shows shortness in the minor over the
// forcing raise: a and b are the side suits he tests for weakness.
constexpr BidRowSource kAfterShortMinorRows[] = {
    {"1", "hcp >= 18 and len(H) >= 4", "-> 4NT"},
    {"2",
     "(hcp <= 14 or len({a}) >= 2 and pts({a}) <= 6 or len({b}) >= 2 and pts({b}) <= 6) and "
     "ourPartScore < 10",
     "-> 4H"},
    {"3", "otherwise", "-> 3H"},
};

constexpr BidRowSource kAfterShortSpades[] = {
    {"1", "len(S) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"2", "hcp >= 18 and len(H) >= 4", "-> 4NT"},
    {"3", "hcp <= 14 or len(D) >= 2 and pts(D) <= 6 or len(C) >= 2 and pts(C) <= 6", "-> 4H"},
    {"4", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfterForcingRaiseThreeHearts[] = {
    {"1", "hcp >= 15", "-> 4NT"},
    {"2", "otherwise", "-> 4H"},
};

constexpr BidRowSource kAfterForcingRaiseThreeNT[] = {
    {"1", "hcp <= 17", "-> 4H"},
    {"2", "otherwise", "-> 4NT"},
};

constexpr BidMemberSource kSingleRaiseMembers[] = {{"After1H2H", nullptr, {"H"}}};
constexpr BidMemberSource kLimitRaiseMembers[] = {{"After1H3H", nullptr, {"H"}}};
constexpr BidMemberSource kThreeNTMembers[] = {{"After1H3NT", nullptr, {"H"}}};
constexpr BidMemberSource kForcingRaiseMembers[] = {{"After1H2NT", nullptr, {"H", "S"}}};
constexpr BidMemberSource kFourHeartsOrAceAskMembers[] = {
    {"RuleFourHeartsOrAceAskWith17", nullptr, {"H"}}};
constexpr BidMemberSource kThreeOfMinorMembers[] = {
    {"After1H2S3C", nullptr, {"C", "H", "2"}},
    {"After1H2S3D", nullptr, {"D", "H", "2"}},
    {"After1H3C3D", nullptr, {"D", "H", "2"}},
};
constexpr BidMemberSource kMinorRaisedToFourMembers[] = {
    {"After1H3C4C", nullptr, {"C", "H"}},
    {"After1H3D4D", nullptr, {"D", "H"}},
};
constexpr BidMemberSource kShortMinorMembers[] = {
    {"After1H2NT3C", nullptr, {"D", "S"}},
    {"After1H2NT3D", nullptr, {"C", "S"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", twin::kAfterSingleRaise, kSingleRaiseMembers},
    {"M", twin::kAfterLimitRaise, kLimitRaiseMembers},
    {"M", twin::kAfterThreeNT, kThreeNTMembers},
    {"M O", twin::kAfterForcingRaise, kForcingRaiseMembers},
    {"M", twin::kFourMajorOrAceAskWith17, kFourHeartsOrAceAskMembers},
    {"m M n", twin::kAfterThreeOfMinor, kThreeOfMinorMembers},
    {"m M", twin::kAfterMinorRaisedToFour, kMinorRaisedToFourMembers},
    {"a b", kAfterShortMinorRows, kShortMinorMembers},
};

constexpr BidRuleSource kRules[] = {
    {"After1H2S", kAfterTwoSpades},
    {"After1H3C", kAfterThreeClubs},
    {"After1H3D", kAfterThreeDiamonds},
    {"After1H2S3S", kAfterSpadeRaise},
    {"RuleSpadeRaiseOrHeartGame", kSpadeRaiseOrHeartGame},
    {"After1H2NT3S", kAfterShortSpades},
    {"After1H2NT3H", kAfterForcingRaiseThreeHearts},
    {"After1H2NT3NT", kAfterForcingRaiseThreeNT},
};

}  // namespace

constinit const BidRuleFile kAfterOneHeartRaiseOrJumpRules{
    "Bidding after 1H 2H, 2S, 2NT, 3C, 3D, 3H and 3NT", kRules, kFamilies};

}  // namespace bid
