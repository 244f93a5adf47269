// Uncontested auctions after our 1C or 1D opening. Looks our side's calls
// up in its table and runs the entry's rule; 0 when the table does not list
// the auction.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// The entries come with the rules of these auctions:
//   constexpr BidDispatchSource kEntries[] = {{"1C 1D", "RuleName"}, ...};
const BidDispatchTable kTable("BidAfterMinorOpening", {});

}  // namespace

int BidAfterMinorOpening(BidContext& ctx) { return kTable.Dispatch(ctx); }

}  // namespace bid
