// The opener's rebids that 1C and 1D share in form: after partner's single
// raise and after partner's jump shift in a major. Each rebid file gives
// its own members.
#pragma once
#include "bridge/ai/BidRule.h"

namespace bid {

// Partner's single raise; the 1D 2D rule has the same form with the length
// limits of rows 4 to 6 one card higher.
inline constexpr BidRowSource kMinorRaiseRebidRows[] = {
    {"1", "ourPartScore >= 40", "-> 3{m}"},
    {"2", "balanced and hcp >= 19 and len({m}) <= 4", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "balanced and hcp <= 16", "-> Pass"},
    {"4", "balanced and len({m}) <= {short}", "-> 2NT"},
    {"5", "hcp >= 17 and len({m}) >= {long}", "-> 3{m}"},
    {"6", "hcp >= 19 and len({m}) >= {long19}", "-> 3{m}"},
    {"7", "otherwise", "-> Pass"},
};

// Partner's major jump shift: spades first (2S over 2H, a raise over 2S),
// then four of the other minor, support for partner's major, six of ours.
inline constexpr BidRowSource kMajorJumpShiftRebidRows[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "len(S) >= 4", "-> {spades}"},
    {"3", "len({o}) >= 4", "-> 3{o}"},
    {"4", "len({M}) >= 3", "-> 3{M}"},
    {"5", "len({m}) >= 6", "-> 3{m}"},
    {"6", "otherwise", "-> 2NT"},
};

}  // namespace bid
