// The table of the advances of partner's takeout double, for the tests.
#pragma once

namespace bid {

class BidDispatchTable;
const BidDispatchTable& DoubleAdvanceTable();

}  // namespace bid
