// Uncontested auctions after our 1NT, two-level, 2NT and higher openings;
// the last dispatcher of the engine's order. An auction that no dispatcher
// lists reaches its default, which answers partner's 4NT or 5NT and
// otherwise passes.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"

namespace bid {

namespace {

// The entries come with the rules of these auctions:
//   constexpr BidDispatchSource kEntries[] = {{"1C 1D", "RuleName"}, ...};
const BidDispatchTable kTable("BidAfterNotrumpOrTwoLevelOpening", {});

}  // namespace

int BidAfterNotrumpOrTwoLevelOpening(BidContext& ctx) {
  if (kTable.Dispatch(ctx)) return 1;
  static const BidRule* const aceAnswer = FindRule("RuleAceAnswer");
  static const BidRule* const kingAnswer = FindRule("RuleKingAnswer");
  uint8_t contract = ctx.auction->ContractBid();
  const BidRule* answer = nullptr;
  if (ctx.weBidLast == 1 && contract == MakeBid(4, kNoTrump)) answer = aceAnswer;
  if (ctx.weBidLast == 1 && contract == MakeBid(5, kNoTrump)) answer = kingAnswer;
  if (answer)
    answer->Run(ctx);
  else
    ctx.ratings[0] = 3;
  return 1;
}

}  // namespace bid
