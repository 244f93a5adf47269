// Small game rules that the dispatchers of several openings name: game in
// partner's major with three-card support, and five of partner's diamonds
// with four, else 3NT.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kFourMajorWithSupportRows[] = {
    {"1", "len({M}) >= 3", "-> 4{M}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kFourMajorWithSupportMembers[] = {
    {"RuleFourHeartsWithSupport", nullptr, {"H"}},
    {"RuleFourSpadesWithSupport", nullptr, {"S"}},
};

constexpr BidRowSource kFiveDiamondsElseThreeNT[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "len(D) <= 2 or ourPartScore < 40", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleFiveDiamondsElseThreeNT", kFiveDiamondsElseThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kFourMajorWithSupportRows, kFourMajorWithSupportMembers},
};

}  // namespace

constinit const BidRuleFile kFitGameRules{"Game rules of a known fit", kRules, kFamilies};

}  // namespace bid
