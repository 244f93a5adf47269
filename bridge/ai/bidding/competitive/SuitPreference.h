// The preference between two suits that the doubler's and the opener's
// later calls test: suit A is preferred to suit B when it is longer or
// holds more points, so B wins only when at least as long and as strong.
// Written as variants a rule template puts after a length test; "yes" keeps
// a row that a member may leave out with "-".
#pragma once
#include "bridge/ai/BidRule.h"

namespace bid {

inline constexpr BidVariantSource kSuitPreferenceVariants[] = {
    {"none", ""},
    {"yes", ""},
    {"heartsFirst", " and (len(H) > len(S) or pts(H) > pts(S))"},
    {"diamondsFirst", " and (len(D) > len(C) or pts(D) > pts(C))"},
    // The minor of a jump advance short: two cards or fewer.
    {"short", "len({M}) <= 2 and "},
};

}  // namespace bid
