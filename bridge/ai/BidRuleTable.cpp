/*
 * Expands the include list into one constant array of rule-file addresses, exposed as a span that
 * stays valid throughout.
 */
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {
constexpr const BidRuleFile* kFiles[] = {
#define VARDEK_BID_RULES(name) &name,
#include "bridge/ai/BidRuleFiles.inc"
#undef VARDEK_BID_RULES
};
}  // namespace

std::span<const BidRuleFile* const> RuleFiles() { return kFiles; }

}  // namespace bid
