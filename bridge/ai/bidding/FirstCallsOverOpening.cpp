// The first call over the opponents' opening and the calls after our pass
// over it. No rules yet: nothing is rated, so the answer is Pass.
#include "bridge/ai/BidEngine.h"

namespace bid {

void BidOverOpening(BidContext&) {}
void BidAfterPassOverOpening(BidContext&) {}

}  // namespace bid
