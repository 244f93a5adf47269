// Terms and row templates of the advances of partner's takeout double,
// shared by the advances over each opening.
#pragma once

#include "bridge/ai/BidRule.h"

// clang-format off
// A stopper in s: a card and 3 points in it.
#define BID_STOP(s) "len(" #s ") >= 1 and pts(" #s ") >= 3"
// a before b: longer, or more points in it whatever the lengths.
#define BID_PREF(a, b) "(len(" #a ") > len(" #b ") or pts(" #a ") > pts(" #b "))"
// The major game: five cards of s with 5 points in them, and 13 HCP.
#define BID_GOOD_FIVE(s) "len(" #s ") >= 5 and pts(" #s ") >= 5 and hcp >= 13"
// Stoppers in two suits.
#define BID_STOPS(a, b) BID_STOP(a) " and " BID_STOP(b)
// clang-format on

namespace bid {

// Over a bid at the three level (or a raise): the game in either major A
// or B with a good five cards, 3NT with their suits stopped, else Pass.
// Columns "A B stops".
inline constexpr BidRowSource kTwoMajorGamesOrNTRows[] = {
    {"1", BID_GOOD_FIVE({A}), "-> 4{A}"},
    {"2", BID_GOOD_FIVE({B}), "-> 4{B}"},
    {"3", "{stops} and hcp >= 13", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

// The same with one major open to us. Columns "A stops".
inline constexpr BidRowSource kMajorGameOrNTRows[] = {
    {"1", BID_GOOD_FIVE({A}), "-> 4{A}"},
    {"2", "{stops} and hcp >= 13", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

// Over their minor x and the responder's 2H: the spade game, no trump by
// strength with x and hearts stopped, 2S with four spades. Column "x".
inline constexpr BidRowSource kOverMinorAndTwoHeartsRows[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_STOPS({x}, H) " and hcp >= 13", "-> 3NT"},
    {"3", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"4", BID_STOPS({x}, H) " and hcp >= 10", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

// No trump by strength with their suits stopped (the game in the major A
// first when there is one). Columns "stops", and "A stops".
inline constexpr BidRowSource kStoppedNTRows[] = {
    {"1", "{stops} and hcp >= 13", "-> 3NT"},
    {"2", "{stops} and hcp >= 10", "-> 2NT"},
    {"3", "otherwise", "-> Pass"},
};
inline constexpr BidRowSource kMajorGameOrStoppedNTRows[] = {
    {"1", BID_GOOD_FIVE({A}), "-> 4{A}"},
    {"2", "{stops} and hcp >= 13", "-> 3NT"},
    {"3", "{stops} and hcp >= 10", "-> 2NT"},
    {"4", "otherwise", "-> Pass"},
};

// Over their minor x and the responder's 1H: the spade game, 3NT, the cue
// bid, the other minor o, 2S, 2NT, 1S and 1NT. Columns "x o".
inline constexpr BidRowSource kOverMinorAndOneHeartRows[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_STOPS({x}, H) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2H"},
    {"4", "len({o}) >= 6 and hcp >= 10", "-> 2{o}"},
    {"5", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"6", "len({o}) >= 4 and hcp >= 10", "-> 2{o}"},
    {"7", BID_STOPS({x}, H) " and hcp >= 10", "-> 2NT"},
    {"8", "hcp >= 6 and len(S) >= 4", "-> 1S"},
    {"9", "hcp >= 6 and pts({x}) >= 3 and pts(H) >= 3", "-> 1NT"},
    {"10", "otherwise", "-> Pass"},
};

// The same over the responder's 1S, with hearts in place of spades and no
// one-level bid left. Columns "x o".
inline constexpr BidRowSource kOverMinorAndOneSpadeRows[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_STOPS({x}, S) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2S"},
    {"4", "len({o}) >= 6 and hcp >= 10", "-> 2{o}"},
    {"5", "len(H) >= 4 and hcp >= 10", "-> 2H"},
    {"6", "len({o}) >= 4 and hcp >= 10", "-> 2{o}"},
    {"7", BID_STOPS({x}, S) " and hcp >= 10", "-> 2NT"},
    {"8", "hcp >= 6 and pts({x}) >= 3 and pts(S) >= 3", "-> 1NT"},
    {"9", "otherwise", "-> Pass"},
};

}  // namespace bid
