// The table of BidAfterMajorOpening, for the tests that count its keys.
#pragma once
#include <span>

#include "bridge/ai/BidDispatch.h"

namespace bid {

std::span<const BidDispatchSource> MajorOpeningEntries();
int MajorOpeningKeyCount();

}  // namespace bid
