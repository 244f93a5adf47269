// The dispatch table of the auctions after 1NT, two-level, 2NT, three-level
// and 3NT openings, for the tests that count and walk its keys.
#pragma once
#include "bridge/ai/BidDispatch.h"

namespace bid {

const BidDispatchTable& NotrumpOpeningTable();

}  // namespace bid
