// Uncontested auctions after our 1H or 1S opening. Looks our side's calls
// up in its table and runs the entry's rule; 0 when the table does not list
// the auction.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// The entries come with the rules of these auctions:
//   constexpr BidDispatchSource kEntries[] = {{"1C 1D", "RuleName"}, ...};
const BidDispatchTable kTable("BidAfterMajorOpening", {});

}  // namespace

int BidAfterMajorOpening(BidContext& ctx) { return kTable.Dispatch(ctx); }

const BidDispatchTable& MajorOpeningTable() { return kTable; }

}  // namespace bid
