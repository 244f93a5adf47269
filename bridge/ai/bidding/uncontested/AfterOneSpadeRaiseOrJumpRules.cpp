// The uncontested auctions after 1S and the other responses: the single
// raise 2S, the forcing raise 2NT, the strong jump shifts 3C, 3D and 3H, the
// limit raise 3S and the balanced 3NT (1S 4S is passed by the dispatcher).
// A side suit is weak when it holds two or more cards and 6 or fewer points.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// The opener after a strong jump shift: the three rules share their first
// three rows and part ways after them.
constexpr BidRowSource kAfterThreeClubs[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(C) >= 4", "-> 4NT"},
    {"3", "len(C) >= 3", "-> 4C"},
    {"4", "len(C) = 2 and ourPartScore >= 40", "-> Pass"},
    {"5", "len(H) >= 4", "-> 3H"},
    {"6", "len(D) >= 4", "-> 3D"},
    {"7", "len(S) <= 5", "-> 3NT"},
    {"8", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterThreeDiamonds[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(D) >= 4", "-> 4NT"},
    {"3", "len(D) >= 3", "-> 4D"},
    {"4", "len(D) = 2 and ourPartScore >= 40", "-> Pass"},
    {"5", "len(H) >= 4", "-> 3H"},
    {"6", "len(S) <= 5", "-> 3NT"},
    {"7", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterThreeHearts[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp 15-16 and len(H) >= 4", "-> 4NT"},
    {"3", "len(H) >= 3", "-> 4H"},
    {"4", "len(H) = 2 and ourPartScore >= 10", "-> Pass"},
    {"5", "len(S) <= 5", "-> 3NT"},
    {"6", "otherwise", "-> 3S"},
};

constexpr BidRowSource kHeartRaiseOrSpadeGame[] = {
    {"1", "len(H) >= 4", "-> 4H"},
    {"2", "len(H) = 3 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(S) <= 2", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterHeartRaise[] = {
    {"1", "hcp >= 20", "-> 4NT"},
    {"2", "len(S) <= 3", "-> Pass"},
    {"3", "otherwise", "-> 4S"},
};

// The responder after the opener shows shortness over the forcing raise: a
// and b are the side suits he tests for weakness.
constexpr BidRowSource kAfterShortnessRows[] = {
    {"1", "hcp >= 18", "-> 4NT"},
    {"2",
     "(hcp <= 14 or len({a}) >= 2 and pts({a}) <= 6 or len({b}) >= 2 and pts({b}) <= 6) and "
     "ourPartScore < 10",
     "-> 4S"},
    {"3", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterForcingRaiseThreeSpades[] = {
    {"1", "hcp <= 14", "-> 4S"},
    {"2", "otherwise", "-> 4NT"},
};

constexpr BidRowSource kAfterForcingRaiseThreeNT[] = {
    {"1", "hcp <= 17", "-> 4S"},
    {"2", "otherwise", "-> 4NT"},
};

constexpr BidMemberSource kSingleRaiseMembers[] = {{"After1S2S", nullptr, {"S"}}};
constexpr BidMemberSource kLimitRaiseMembers[] = {{"After1S3S", nullptr, {"S"}}};
constexpr BidMemberSource kThreeNTMembers[] = {{"After1S3NT", nullptr, {"S"}}};
constexpr BidMemberSource kForcingRaiseMembers[] = {{"After1S2NT", nullptr, {"S", "H"}}};
constexpr BidMemberSource kFourSpadesOrAceAskMembers[] = {
    {"RuleFourSpadesOrAceAskWith17", nullptr, {"S"}}};
constexpr BidMemberSource kThreeOfMinorMembers[] = {{"After1S3C3D", nullptr, {"D", "S", "2"}}};
constexpr BidMemberSource kMinorRaisedToFourMembers[] = {
    {"After1S3C4C", nullptr, {"C", "S"}},
    {"After1S3D4D", nullptr, {"D", "S"}},
};
constexpr BidMemberSource kShortnessMembers[] = {
    {"After1S2NT3C", nullptr, {"D", "H"}},
    {"After1S2NT3D", nullptr, {"C", "H"}},
    {"After1S2NT3H", nullptr, {"D", "C"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", twin::kAfterSingleRaise, kSingleRaiseMembers},
    {"M", twin::kAfterLimitRaise, kLimitRaiseMembers},
    {"M", twin::kAfterThreeNT, kThreeNTMembers},
    {"M O", twin::kAfterForcingRaise, kForcingRaiseMembers},
    {"M", twin::kFourMajorOrAceAskWith17, kFourSpadesOrAceAskMembers},
    {"m M n", twin::kAfterThreeOfMinor, kThreeOfMinorMembers},
    {"m M", twin::kAfterMinorRaisedToFour, kMinorRaisedToFourMembers},
    {"a b", kAfterShortnessRows, kShortnessMembers},
};

constexpr BidRuleSource kRules[] = {
    {"After1S3C", kAfterThreeClubs},
    {"After1S3D", kAfterThreeDiamonds},
    {"After1S3H", kAfterThreeHearts},
    {"RuleHeartRaiseOrSpadeGame", kHeartRaiseOrSpadeGame},
    {"After1S3H4H", kAfterHeartRaise},
    {"After1S2NT3S", kAfterForcingRaiseThreeSpades},
    {"After1S2NT3NT", kAfterForcingRaiseThreeNT},
};

}  // namespace

constinit const BidRuleFile kAfterOneSpadeRaiseOrJumpRules{
    "Bidding after 1S 2S, 2NT, 3C, 3D, 3H, 3S and 3NT", kRules, kFamilies};

}  // namespace bid
