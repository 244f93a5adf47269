// The dispatchers of the call engine, tried in the fixed order: over the
// opponents' opening, after our pass over it, competitive, after 1H or 1S,
// after 1C or 1D, after no trump and two-level openings. Their tables are
// filled by the rule files of those auctions; an auction none of them lists
// reaches the last dispatcher's default, which answers partner's 4NT or 5NT
// and otherwise passes.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"

namespace bid {

namespace {

const BidDispatchTable kCompetitive("DispatchCompetitive", {});
const BidDispatchTable kAfterMajor("BidAfterMajorOpening", {});
const BidDispatchTable kAfterMinor("BidAfterMinorOpening", {});
const BidDispatchTable kAfterNotrump("BidAfterNotrumpOrTwoLevelOpening", {});

}  // namespace

// The first call over the opponents' opening and the calls after our pass
// over it have no rules yet: nothing is rated, so the answer is Pass.
void BidOverOpening(BidContext&) {}
void BidAfterPassOverOpening(BidContext&) {}

int DispatchCompetitive(BidContext& ctx) { return kCompetitive.Dispatch(ctx); }
int BidAfterMajorOpening(BidContext& ctx) { return kAfterMajor.Dispatch(ctx); }
int BidAfterMinorOpening(BidContext& ctx) { return kAfterMinor.Dispatch(ctx); }

int BidAfterNotrumpOrTwoLevelOpening(BidContext& ctx) {
  if (kAfterNotrump.Dispatch(ctx)) return 1;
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
