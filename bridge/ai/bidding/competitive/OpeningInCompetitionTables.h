// The tables that pick the rule after our 1C, 1D or 1H and their call, for
// the tests (the competitive dispatch finds them by name).
#pragma once

namespace bid {

class BidDispatchTable;
const BidDispatchTable& OneClubInCompetitionTable();
const BidDispatchTable& OneDiamondInCompetitionTable();
const BidDispatchTable& OneHeartInCompetitionTable();

}  // namespace bid
