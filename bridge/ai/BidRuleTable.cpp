#include "bridge/ai/BidRuleTable.h"

#include <array>

namespace bid {

namespace {
constexpr std::array<const BidRuleFile*, 3> kFiles = {
    &kOpeningRules,
    &kSlamAnswerRules,
    &kSharedRules,
};
}  // namespace

std::span<const BidRuleFile* const> RuleFiles() { return kFiles; }

}  // namespace bid
