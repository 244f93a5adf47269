// The first call of a side over the opponents' weak two (2D, 2H, 2S) or
// three-level preempt (3C .. 3S), both directly over the opening and after
// partner and the opener's partner have passed. Each rule chooses exactly
// one call, Pass when nothing fits.
//
// The thresholds differ as written: a seven-card major jumps to game with
// 12 HCP over 2D and 2H but needs 14 over 2S; over a three-level preempt six
// cards and 16 HCP do. Two-level overcalls in a major cost (3, 6) suit points
// (not vulnerable, vulnerable), three-level overcalls (5, 7). The takeout
// double over a weak two needs 13 HCP and three cards in each other suit,
// over a three-level preempt 14 HCP and four.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/OverOpeningTerms.h"

namespace bid {

namespace {

// clang-format off
// The game try in major M with n cards at h HCP: game with no part score
// (row a), else the three-level bid (row b).
#define GAME_TRY(M, n, h)                                             \
  "hcp >= " #h " and len(" #M ") >= " #n " and pts(" #M ") >= 7 and " \
  "(not weVulnerable or pts(" #M ") >= 9)"
#define GAME_TRY_ROWS(label, M, n, h)                                 \
  {label "a", GAME_TRY(M, n, h) " and ourPartScore <= 0", "-> 4" #M}, \
  {label "b", GAME_TRY(M, n, h), "-> 3" #M}
// Over a three-level preempt: 14 HCP and four cards in each other suit.
#define FOUR_FOUR_FOUR(o1, o2, o3) \
  "hcp >= 14 and len(" #o1 ") >= 4 and len(" #o2 ") >= 4 and len(" #o3 ") >= 4"

constexpr BidRowSource kOverTwoDiamonds[] = {
    {"1", "hcp 15-18 and balanced and pts(D) >= 3", "-> 2NT"},
    {"2", "hcp >= 17", "-> X"},
    GAME_TRY_ROWS("3", H, 7, 12),
    GAME_TRY_ROWS("4", S, 7, 12),
    {"5", BID_LONG_SUIT(H, 3, 6), "-> 2H"},
    {"6", BID_LONG_SUIT(S, 3, 6), "-> 2S"},
    {"7", BID_LONG_SUIT(C, 5, 7), "-> 3C"},
    {"8", BID_TAKEOUT_SHAPE(D, C, H, S), "-> X"},
    {"9", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverTwoHearts[] = {
    {"1", "hcp 15-18 and balanced and pts(H) >= 3", "-> 2NT"},
    {"2", "hcp >= 17", "-> X"},
    GAME_TRY_ROWS("3", S, 7, 12),
    {"4", BID_LONG_SUIT(S, 3, 6), "-> 2S"},
    {"5", BID_LONG_SUIT(D, 5, 7), "-> 3D"},
    {"6", BID_LONG_SUIT(C, 5, 7), "-> 3C"},
    {"7", BID_TAKEOUT_SHAPE(H, C, D, S), "-> X"},
    {"8", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverTwoSpades[] = {
    {"1", "hcp 15-18 and balanced and pts(S) >= 3", "-> 2NT"},
    {"2", "hcp >= 17", "-> X"},
    GAME_TRY_ROWS("3", H, 7, 14),
    {"4", BID_LONG_SUIT(H, 5, 7), "-> 3H"},
    {"5", BID_LONG_SUIT(D, 5, 7), "-> 3D"},
    {"6", BID_LONG_SUIT(C, 5, 7), "-> 3C"},
    {"7", BID_TAKEOUT_SHAPE(S, C, D, H), "-> X"},
    {"8", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverThreeClubs[] = {
    GAME_TRY_ROWS("1", H, 6, 16),
    GAME_TRY_ROWS("2", S, 6, 16),
    {"3", "hcp >= 17", "-> X"},
    {"4", BID_LONG_SUIT(H, 5, 7), "-> 3H"},
    {"5", BID_LONG_SUIT(S, 5, 7), "-> 3S"},
    {"6", BID_LONG_SUIT(C, 5, 7), "-> Pass"},
    {"7", FOUR_FOUR_FOUR(D, H, S), "-> X"},
    {"8", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverThreeDiamonds[] = {
    GAME_TRY_ROWS("1", H, 6, 16),
    GAME_TRY_ROWS("2", S, 6, 16),
    {"3", "hcp >= 17", "-> X"},
    {"4", BID_LONG_SUIT(H, 5, 7), "-> 3H"},
    {"5", BID_LONG_SUIT(S, 5, 7), "-> 3S"},
    {"6", FOUR_FOUR_FOUR(C, H, S), "-> X"},
    {"7", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverThreeHearts[] = {
    GAME_TRY_ROWS("1", S, 6, 16),
    {"2", "hcp >= 17", "-> X"},
    {"3", BID_LONG_SUIT(S, 5, 7), "-> 3S"},
    {"4", FOUR_FOUR_FOUR(C, D, S), "-> X"},
    {"5", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverThreeSpades[] = {
    {"1", "hcp >= 17", "-> X"},
    {"2", FOUR_FOUR_FOUR(C, D, H), "-> X"},
    {"3", "otherwise", "-> Pass"},
};

#undef GAME_TRY
#undef GAME_TRY_ROWS
#undef FOUR_FOUR_FOUR

// clang-format on

constexpr BidRuleSource kRules[] = {
    {"RuleOverTwoDiamonds", kOverTwoDiamonds},     {"RuleOverTwoHearts", kOverTwoHearts},
    {"RuleOverTwoSpades", kOverTwoSpades},         {"RuleOverThreeClubs", kOverThreeClubs},
    {"RuleOverThreeDiamonds", kOverThreeDiamonds}, {"RuleOverThreeHearts", kOverThreeHearts},
    {"RuleOverThreeSpades", kOverThreeSpades},
};

}  // namespace

constinit const BidRuleFile kOverPreemptRules{"Calls over weak twos and preempts", kRules};

}  // namespace bid
