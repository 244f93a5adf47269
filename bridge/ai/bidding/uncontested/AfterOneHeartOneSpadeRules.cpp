// The uncontested auction after 1H 1S: the opener's rebid, the responder's
// second call and the opener's third call. Each own rule is named after our
// side's calls it answers. The opener's bands: strong 19 or more, medium
// 17-18, minimum 16 or less. The rules after a minor that differ only in the
// minor are one family each, clubs and diamonds its members.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

constexpr BidRowSource kOpenerRebid[] = {
    {"1", "hcp >= 19 and len(C) >= 4", "-> 3C"},
    {"2", "hcp >= 19 and len(D) >= 4", "-> 3D"},
    {"3", "hcp >= 19 and len(S) >= 4", "-> 3S"},
    {"4", "hcp >= 19 and len(H) >= 6", "-> 4H"},
    {"5", "hcp >= 19", "-> 2NT"},
    {"6", "len(C) >= 4", "-> 2C"},
    {"7", "len(D) >= 4", "-> 2D"},
    {"8", "hcp 17-18 and len(S) <= 3", "-> 3H"},
    {"9", "hcp 17-18", "-> 3S"},
    {"10", "len(S) >= 4 or len(S) = 3 and pts(S) >= 5", "-> 2S"},
    {"11", "len(H) >= 6", "-> 2H"},
    {"12", "otherwise", "-> 1NT"},
};

constexpr BidRowSource kAfterOneNT[] = {
    {"1", "hcp >= 13 and pts(C) >= 3 and pts(D) >= 3", "-> 3NT"},
    {"2", "hcp >= 11 and len(S) >= 6", "-> 3S"},
    {"3", "hcp >= 11", "-> 2NT"},
    {"4", "len(S) >= 6", "-> 2S"},
    {"5", "otherwise", "-> Pass"},
};

// The responder after the opener's minor (m) at the two level; o is the
// other minor.
constexpr BidRowSource kAfterTwoMinorRows[] = {
    {"1", "len({m}) >= 3 and ourPartScore >= 40", "-> 3{m}"},
    {"2", "hcp <= 10 and len(H) >= 2 and len({m}) <= 3", "-> 2H"},
    {"3", "hcp <= 10 and len(S) >= 6", "-> 2S"},
    {"4", "hcp <= 10", "-> Pass"},
    {"5", "hcp >= 13 and (len({o}) >= 3 or pts({o}) >= 3)",
     "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"6", "len({m}) >= 4", "-> 3{m}"},
    {"7", "len(S) >= 6", "-> 3S"},
    {"8", "otherwise", "-> 2NT"},
};

constexpr BidRowSource kAfterTwoHearts[] = {
    {"1", "hcp >= 13 and len(H) >= 2", "-> 4H"},
    {"2", "hcp >= 13 and pts(C) >= 3 and pts(D) >= 3",
     "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfterTwoNT[] = {
    {"1", "hcp >= 14", "-> 4NT"},
    {"2", "len(H) <= 2", "-> 3NT"},
    {"3", "ourPartScore < 10", "-> 4H"},
    {"4", "otherwise", "-> 3H"},
};

constexpr BidRowSource kAfterThreeClubs[] = {
    {"1", "len(C) >= 5 and hcp >= 14", "-> 4NT"},
    {"2", "len(H) >= 3", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "len(C) >= 5 and hcp >= 11", "-> 5C"},
    {"4", "len(C) >= 5", "-> 4C"},
    {"5", "len(C) <= 3 or ourPartScore < 40", "len(S) >= 5 -> 3S; otherwise -> 3NT"},
    {"6", "otherwise", "-> Pass"},
};

// The pass with a diamond fit and a part score comes second here.
constexpr BidRowSource kAfterThreeDiamonds[] = {
    {"1", "len(D) >= 5 and hcp >= 14", "-> 4NT"},
    {"2", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(H) >= 3", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"4", "len(D) >= 5 and hcp >= 11", "-> 5D"},
    {"5", "len(D) <= 4", "len(S) >= 5 -> 3S; otherwise -> 3NT"},
    {"6", "otherwise", "-> 4D"},
};

constexpr BidRowSource kAfterThreeHearts[] = {
    {"1", "len(H) >= 3 and hcp >= 8", "-> 4H"},
    {"2", "len(H) >= 2", "-> Pass"},
    {"3", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfterFourHearts[] = {
    {"1", "len(H) >= 3 and hcp >= 14", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfterFourSpades[] = {
    {"1", "hcp >= 14", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourSpadesOrThreeNTWith15[] = {
    {"1", "hcp <= 14", "-> Pass"},
    {"2", "len(S) <= 1", "-> 3NT"},
    {"3", "otherwise", "-> 4S"},
};

// The opener after 3S over his jump shift in minor m (also after 1H 1NT); o
// is the other minor, whose stopper length lets him bid 3NT.
constexpr BidRowSource kAfterMinorAndThreeSpadesRows[] = {
    {"1", "len(S) >= 3", "-> 4S"},
    {"2", "len(S) = 2 and ourPartScore >= 10", "-> Pass"},
    {"3", "len({o}) >= 3 and balanced", "-> 3NT"},
    {"4", "otherwise", "-> 4H"},
};

constexpr BidMemberSource kTwoMinorMembers[] = {
    {"After1H1S2C", nullptr, {"C", "D"}},
    {"After1H1S2D", nullptr, {"D", "C"}},
};
constexpr BidMemberSource kMinorGameTryMembers[] = {
    {"After1H1S3C4C", nullptr, {"C", "H", "6"}},
    {"After1H1S3D4D", nullptr, {"D", "H", "6"}},
};
constexpr BidMemberSource kMinorAndThreeSpadesMembers[] = {
    {"RuleOpenerAfterClubsAndThreeSpades", nullptr, {"D"}},
    {"RuleOpenerAfterDiamondsAndThreeSpades", nullptr, {"C"}},
};

constexpr BidMemberSource kDiamondGameMembers[] = {{"After1H1S2D3D", nullptr, {"D"}}};

constexpr BidFamilySource kFamilies[] = {
    {"m", twin::kMinorGameWith17, kDiamondGameMembers},
    {"m o", kAfterTwoMinorRows, kTwoMinorMembers},
    {"m M n", twin::kAfterJumpShiftRaised, kMinorGameTryMembers},
    {"o", kAfterMinorAndThreeSpadesRows, kMinorAndThreeSpadesMembers},
};

constexpr BidRuleSource kRules[] = {
    {"After1H1S", kOpenerRebid},
    {"After1H1S1NT", kAfterOneNT},
    {"After1H1S2H", kAfterTwoHearts},
    {"After1H1S2NT", kAfterTwoNT},
    {"After1H1S3C", kAfterThreeClubs},
    {"After1H1S3D", kAfterThreeDiamonds},
    {"After1H1S3H", kAfterThreeHearts},
    {"After1H1S4H", kAfterFourHearts},
    {"After1H1S4S", kAfterFourSpades},
    {"RuleFourSpadesOrThreeNTWith15", kFourSpadesOrThreeNTWith15},
};

}  // namespace

constinit const BidRuleFile kAfterOneHeartOneSpadeRules{"Bidding after 1H 1S", kRules,
                                                        kFamilies};

}  // namespace bid
