// Small game rules that the dispatchers of several openings name: five of
// partner's diamonds with four, else 3NT. (Game in partner's major with
// three-card support is among the shared competitive rules.)
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kFiveDiamondsElseThreeNT[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "len(D) <= 2 or ourPartScore < 40", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleFiveDiamondsElseThreeNT", kFiveDiamondsElseThreeNT},
};

}  // namespace

constinit const BidRuleFile kFitGameRules{"Game rules of a known fit", kRules};

}  // namespace bid
