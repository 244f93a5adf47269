// Rows that the auctions after 1H and after 1S write alike, with the major
// M (and where named the other suits) as placeholders. Each rule file makes
// its own rule of a template through a family with one member, so the heart
// and the spade rule come from one source.
#pragma once
#include "bridge/ai/BidRule.h"

namespace bid::twin {

// The opener after the single raise 1M 2M.
inline constexpr BidRowSource kAfterSingleRaise[] = {
    {"1", "hcp >= 19", "-> 4{M}"},
    {"2", "hcp <= 16", "-> Pass"},
    {"3", "otherwise", "-> 3{M}"},
};

// The opener after the limit raise 1M 3M.
inline constexpr BidRowSource kAfterLimitRaise[] = {
    {"1", "hcp <= 14 and len({M}) <= 6", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};

// The opener after the balanced 3NT response.
inline constexpr BidRowSource kAfterThreeNT[] = {
    {"1", "hcp >= 19", "-> 4NT"},
    {"2", "len({M}) <= 5", "-> Pass"},
    {"3", "hcp <= 16", "-> 4{M}"},
    {"4", "otherwise", "-> 4NT"},
};

// The opener after the forcing raise 1M 2NT: a void before a singleton,
// clubs before diamonds before the other major O.
inline constexpr BidRowSource kAfterForcingRaise[] = {
    {"1", "len(C) = 0", "-> 3C"},
    {"2", "len(D) = 0", "-> 3D"},
    {"3", "len({O}) = 0", "-> 3{O}"},
    {"4", "len(C) = 1", "-> 3C"},
    {"5", "len(D) = 1", "-> 3D"},
    {"6", "len({O}) = 1", "-> 3{O}"},
    {"7", "hcp >= 18", "-> 3{M}"},
    {"8", "hcp 15-17", "-> 3NT"},
    {"9", "ourPartScore < 10", "-> 4{M}"},
    {"10", "otherwise", "-> 3{M}"},
};

// The opener's third call after the forcing raise and the responder's sign
// of a minimum.
inline constexpr BidRowSource kFourMajorOrAceAskWith17[] = {
    {"1", "hcp <= 16", "-> 4{M}"},
    {"2", "otherwise", "-> 4NT"},
};

// The responder after the opener's rebid of his major at the two level.
inline constexpr BidRowSource kAfterTwoMajorRebid[] = {
    {"1", "hcp >= 13 and len({M}) >= 3", "-> 4{M}"},
    {"2", "hcp >= 13 and len({M}) <= 1", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "len({M}) >= 2", "-> Pass"},
    {"4", "otherwise", "-> 2NT"},
};

// The responder after the opener's 2NT rebid.
inline constexpr BidRowSource kAfterTwoNTRebid[] = {
    {"1", "hcp <= 12", "-> Pass"},
    {"2", "len({M}) <= 3", "-> 3NT"},
    {"3", "ourPartScore < 10", "-> 4{M}"},
    {"4", "otherwise", "-> 3{M}"},
};

// The opener after the responder's 3NT over his jump to three of his major.
inline constexpr BidRowSource kAceAskOrFourMajor[] = {
    {"1", "hcp >= 14", "-> 4NT"},
    {"2", "len({M}) <= 3", "-> Pass"},
    {"3", "otherwise", "-> 4{M}"},
};

// The responder after the opener's jump to game in his major.
inline constexpr BidRowSource kAceAskOverFourMajor[] = {
    {"1", "hcp >= 14 and len({M}) >= 3", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

// The opener's game in his major after the responder's invitation.
inline constexpr BidRowSource kFourMajorWith17[] = {
    {"1", "hcp <= 16", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};

// The responder after the opener's jump raise of his minor m to four.
inline constexpr BidRowSource kAfterFourOfMinor[] = {
    {"1", "len({m}) >= 5 or len({M}) <= 3", "-> 5{m}"},
    {"2", "otherwise", "-> 4{M}"},
};

// The opener after the responder raised his jump in the minor m to four.
inline constexpr BidRowSource kAfterMinorRaisedToFour[] = {
    {"1", "hcp >= 20", "-> 4NT"},
    {"2", "len({M}) <= 2", "-> 5{m}"},
    {"3", "otherwise", "-> 4{M}"},
};

// A call after a bid of the minor m at the three level: its game with five,
// a pass with four and a part score, else 3NT with at most n cards of the
// major M, else the major.
inline constexpr BidRowSource kAfterThreeOfMinor[] = {
    {"1", "len({m}) >= 5", "-> 5{m}"},
    {"2", "len({m}) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "len({M}) <= {n}", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4{M}"},
    {"5", "otherwise", "-> 3{M}"},
};

// The responder after the opener's jump to four of the minor m.
inline constexpr BidRowSource kOverJumpToFourOfMinor[] = {
    {"1", "hcp >= 14 and len({m}) >= 5", "-> 4NT"},
    {"2", "len({m}) <= 2", "-> 4{M}"},
    {"3", "otherwise", "-> 5{m}"},
};

// The responder after the opener's jump shift to 3D over his 2C response.
inline constexpr BidRowSource kAfterJumpShiftToDiamonds[] = {
    {"1", "hcp >= 14 and len(D) >= 5", "-> 4NT"},
    {"2", "len(D) >= 4", "-> 5D"},
    {"3", "len(D) = 3 and ourPartScore >= 40", "-> Pass"},
    {"4", "len({M}) <= 2", "-> 3NT"},
    {"5", "ourPartScore < 10", "-> 4{M}"},
    {"6", "otherwise", "-> 3{M}"},
};

// The opener after the responder's 2NT over his reverse or new suit.
inline constexpr BidRowSource kAfterResponderTwoNT[] = {
    {"1", "hcp <= 16", "balanced -> Pass; otherwise -> 3{M}"},
    {"2", "balanced", "-> 3NT"},
    {"3", "otherwise", "ourPartScore >= 10 -> 3{M}; otherwise -> 4{M}"},
};

// The opener after the responder's preference to three of the minor m.
inline constexpr BidRowSource kOpenerAfterMinorPreference[] = {
    {"1", "len({m}) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"2", "hcp >= 17", "len({m}) >= 3 -> 5{m}; balanced -> 3NT; otherwise -> 3S"},
    {"3", "len({m}) <= 2", "-> 3S"},
    {"4", "otherwise", "-> Pass"},
};

// The opener after the responder's 3S preference: 3NT with points in the
// suit s the responder did not show.
inline constexpr BidRowSource kAfterThreeSpadesPreference[] = {
    {"1", "len(S) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"2", "balanced and pts({s}) >= 3", "-> 3NT"},
    {"3", "otherwise", "-> 4S"},
};

// The opener after the responder raised his jump shift in the minor m to
// four: the minor's game with five of it or at most n cards of the major M.
inline constexpr BidRowSource kAfterJumpShiftRaised[] = {
    {"1", "len({m}) >= 5 or len({M}) <= {n}", "-> 5{m}"},
    {"2", "otherwise", "-> 4{M}"},
};

// A game in the minor m with 17 or more.
inline constexpr BidRowSource kMinorGameWith17[] = {
    {"1", "hcp >= 17 and len({m}) >= 5", "-> 5{m}"},
    {"2", "hcp >= 17 and (len({m}) <= 3 or ourPartScore < 40)", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

}  // namespace bid::twin
