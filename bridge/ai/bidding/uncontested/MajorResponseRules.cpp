// The responder's answer to partner's 1H or 1S when the opponents have not
// competed, and small game rules that the dispatchers after 1H or 1S, after
// 1C or 1D and after no trump share (RuleFiveDiamondsElseThreeNT, which the
// no-trump auctions reached first, is in FitGameRules.cpp). The two
// responses are written out apart: they differ in more than their suits
// (over 1H the 2NT raise needs three hearts and 6-10 with four spades bids
// 1S; over 1S 2NT needs four spades and 6-10 with two spades and four hearts
// passes).
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

constexpr BidRowSource kResponseToOneHeart[] = {
    {"1", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    {"2", "hcp >= 17 and len(C) >= 5", "-> 3C"},
    {"3", "hcp >= 17 and len(D) >= 5", "-> 3D"},
    {"4", "hcp <= 10 and len(H) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 6)",
     "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H; each (decided)"},
    {"5", "hcp <= 10 and len(H) >= 5 and shortest <= 1", "4H:1, go on"},
    {"6", "hcp 6-10 and len(S) <= 3 and len(H) >= 3", "-> 2H (decided)"},
    {"7", "hcp 6-10 and len(S) <= 3 and len(H) <= 2", "-> 1NT"},
    {"8", "balanced and len(H) = 2 and hcp 15-17", "ourPartScore >= 60 -> 1NT; otherwise -> 3NT"},
    {"9", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"10", "len(H) >= 3 and hcp 10-12",
     "ourPartScore >= 40 -> 2H; otherwise -> 3H; each (decided)"},
    {"11", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"12", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"13", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"14", "otherwise", "-> Pass"},
};

constexpr BidRowSource kResponseToOneSpade[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 3H"},
    {"2", "hcp >= 17 and len(C) >= 5", "-> 3C"},
    {"3", "hcp >= 17 and len(D) >= 5", "-> 3D"},
    {"4", "hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 6)",
     "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S; each (decided)"},
    {"5", "hcp <= 10 and len(S) >= 5 and shortest <= 1", "4S:1, go on"},
    {"6", "hcp 6-10 and len(S) >= 3", "-> 2S (decided)"},
    {"7", "hcp 6-10 and len(H) <= 3", "-> 1NT"},
    {"8", "balanced and len(S) = 2 and hcp 15-17", "ourPartScore >= 60 -> 1NT; otherwise -> 3NT"},
    {"9", "hcp >= 13 and len(S) >= 4", "-> 2NT"},
    {"10", "len(S) >= 3 and hcp 10-12",
     "ourPartScore >= 40 -> 2S; otherwise -> 3S; each (decided)"},
    {"11", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"12", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"13", "len(H) >= 4 and hcp >= 11", "-> 2H"},
    {"14", "otherwise", "-> Pass"},
};

// The shared game rules: each rates exactly one call 3.
constexpr BidRowSource kFourSpadesWith13[] = {
    {"1", "hcp >= 13 or hcp >= 11 and len(S) >= 5", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourSpadesWith8[] = {
    {"1", "hcp >= 8", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidMemberSource kClubGameMembers[] = {{"RuleClubGameWith17", nullptr, {"C"}}};
constexpr BidFamilySource kFamilies[] = {{"m", twin::kMinorGameWith17, kClubGameMembers}};

constexpr BidRuleSource kRules[] = {
    {"After1H", kResponseToOneHeart},
    {"After1S", kResponseToOneSpade},
    {"RuleFourSpadesWith13", kFourSpadesWith13},
    {"RuleFourSpadesWith8", kFourSpadesWith8},
};

}  // namespace

constinit const BidRuleFile kMajorResponseRules{"Responses to 1H and 1S, and shared game rules",
                                                kRules, kFamilies};

}  // namespace bid
