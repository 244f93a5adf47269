// Auctions in which the opponents have bid: the screen of their calls and
// its entries. Looks both sides' calls up in its table and runs the entry's
// rule; 0 when the table does not list the auction.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// The entries come with the rules of these auctions:
//   constexpr BidDispatchSource kEntries[] = {{"1C 1D", "RuleName"}, ...};
const BidDispatchTable kTable("DispatchCompetitive", {});

}  // namespace

int DispatchCompetitive(BidContext& ctx) { return kTable.Dispatch(ctx); }

const BidDispatchTable& CompetitiveTable() { return kTable; }

}  // namespace bid
