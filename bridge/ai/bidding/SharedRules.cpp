// Rules that many dispatch tables name.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kPass[] = {
    {"1", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RulePass", kPass},
};

}  // namespace

constinit const BidRuleFile kSharedRules{"Shared rules", kRules};

}  // namespace bid
