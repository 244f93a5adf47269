// The first call of a side over the opponents' one-level suit opening or
// 1NT, from the seat directly after the opening. Each rule chooses exactly
// one call (Pass when nothing else fits) and never sets decided.
//
// The differences between the rules are kept as written: the two-suited cue
// bids need 8 HCP (11 vulnerable) over a minor but 10 (13 vulnerable) over a
// major; over 1C and 1D the one-level overcalls try hearts before spades;
// over 1S there is no one-level overcall and no weak jump overcall; over
// 1NT the two-suited 2NT needs 4 points in each minor.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/OverOpeningTerms.h"

namespace bid {

namespace {

// clang-format off
// A jump preempt in suit s: seven cards, 5-9 HCP and the suit's points at
// least 3 with nobody vulnerable, 1 with only them, 7 with only us and 6
// with both.
#define PREEMPT(s)                                                   \
  "longest >= 7 and hcp 5-9 and len(" #s ") >= 7 and ("              \
  "not weVulnerable and not theyVulnerable and pts(" #s ") >= 3 or " \
  "not weVulnerable and theyVulnerable and pts(" #s ") >= 1 or "     \
  "weVulnerable and not theyVulnerable and pts(" #s ") >= 7 or "     \
  "weVulnerable and theyVulnerable and pts(" #s ") >= 6)"
// 15-18 balanced with a stopper's worth of points in their suit x.
#define NOTRUMP(x) "hcp 15-18 and balanced and pts(" #x ") >= 3"
// Two five-card suits a and b with 2 points in each, at h HCP (v vulnerable).
#define TWO_SUITER(a, b, h, v)                                                       \
  "len(" #a ") >= 5 and len(" #b ") >= 5 and pts(" #a ") >= 2 and pts(" #b ") >= 2 " \
  "and hcp >= " #h " and (not weVulnerable or hcp >= " #v ")"
// The unusual 2NT: both suits, 8 HCP, never vulnerable.
#define MINORS(a, b)                                                                 \
  "len(" #a ") >= 5 and len(" #b ") >= 5 and pts(" #a ") >= 2 and pts(" #b ") >= 2 " \
  "and hcp >= 8 and not weVulnerable"

constexpr BidRowSource kOverOneClub[] = {
    {"1a", PREEMPT(D), "-> 3D"},
    {"1b", PREEMPT(H), "-> 3H"},
    {"1c", PREEMPT(S), "-> 3S"},
    {"2", NOTRUMP(C), "-> 1NT"},
    {"3", "hcp >= 17", "-> X"},
    {"4", TWO_SUITER(S, H, 8, 11), "-> 2C"},
    {"5", MINORS(D, H), "-> 2NT"},
    {"6", BID_LIGHT_OVERCALL(H), "-> 1H"},
    {"7", BID_SOUND_OVERCALL(H), "-> 1H"},
    {"8", BID_LIGHT_OVERCALL(S), "-> 1S"},
    {"9", BID_SOUND_OVERCALL(S), "-> 1S"},
    {"10", BID_LIGHT_OVERCALL(D), "-> 1D"},
    {"11", BID_SOUND_OVERCALL(D), "-> 1D"},
    {"12", BID_TAKEOUT_SHAPE(C, D, H, S), "-> X"},
    {"13", BID_WEAK_JUMP(H), "-> 2H"},
    {"14", BID_WEAK_JUMP(S), "-> 2S"},
    {"15", BID_WEAK_JUMP(D), "-> 2D"},
    {"16", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverOneDiamond[] = {
    {"1a", PREEMPT(C), "-> 3C"},
    {"1b", PREEMPT(H), "-> 3H"},
    {"1c", PREEMPT(S), "-> 3S"},
    {"2", NOTRUMP(D), "-> 1NT"},
    {"3", "hcp >= 17", "-> X"},
    {"4", TWO_SUITER(S, H, 8, 11), "-> 2D"},
    {"5", MINORS(C, H), "-> 2NT"},
    {"6", BID_LIGHT_OVERCALL(H), "-> 1H"},
    {"7", BID_SOUND_OVERCALL(H), "-> 1H"},
    {"8", BID_LIGHT_OVERCALL(S), "-> 1S"},
    {"9", BID_SOUND_OVERCALL(S), "-> 1S"},
    {"10", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"11", BID_TAKEOUT_SHAPE(D, C, H, S), "-> X"},
    {"12", BID_WEAK_JUMP(H), "-> 2H"},
    {"13", BID_WEAK_JUMP(S), "-> 2S"},
    {"14", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverOneHeart[] = {
    {"1a", PREEMPT(C), "-> 3C"},
    {"1b", PREEMPT(D), "-> 3D"},
    {"1c", PREEMPT(S), "-> 3S"},
    {"2", NOTRUMP(H), "-> 1NT"},
    {"3", "hcp >= 17", "-> X"},
    {"4", TWO_SUITER(S, D, 10, 13), "-> 2H"},
    {"5", TWO_SUITER(S, C, 10, 13), "-> 2H"},
    {"6", MINORS(C, D), "-> 2NT"},
    {"7", BID_LIGHT_OVERCALL(S), "-> 1S"},
    {"8", BID_SOUND_OVERCALL(S), "-> 1S"},
    {"9", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"10", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"11", BID_TAKEOUT_SHAPE(H, C, D, S), "-> X"},
    {"12", BID_WEAK_JUMP(S), "-> 2S"},
    {"13", "otherwise", "-> Pass"},
};

constexpr BidRowSource kOverOneSpade[] = {
    {"1a", PREEMPT(C), "-> 3C"},
    {"1b", PREEMPT(D), "-> 3D"},
    {"1c", PREEMPT(H), "-> 3H"},
    {"2", NOTRUMP(S), "-> 1NT"},
    {"3", "hcp >= 17", "-> X"},
    {"4", TWO_SUITER(H, D, 10, 13), "-> 2S"},
    {"5", TWO_SUITER(H, C, 10, 13), "-> 2S"},
    {"6", MINORS(C, D), "-> 2NT"},
    {"7", BID_LONG_SUIT(H, 3, 6), "-> 2H"},
    {"8", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"9", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"10", BID_TAKEOUT_SHAPE(S, C, D, H), "-> X"},
    {"11", "otherwise", "-> Pass"},
};

// The long suit over 1NT (hearts, else diamonds, else clubs, else spades)
// must have more points than 6 with nobody vulnerable, 4 with only them
// and 9 with both; only us vulnerable, never.
#define OVER_NOTRUMP_PREEMPT(s)                                     \
  "longest >= 7 and hcp 8-14 and len(" #s ") >= 7 and ("            \
  "not weVulnerable and not theyVulnerable and pts(" #s ") > 6 or " \
  "not weVulnerable and theyVulnerable and pts(" #s ") > 4 or "     \
  "weVulnerable and theyVulnerable and pts(" #s ") > 9)"

constexpr BidRowSource kOverOneNotrump[] = {
    {"1a", OVER_NOTRUMP_PREEMPT(H), "-> 3H"},
    {"1b", OVER_NOTRUMP_PREEMPT(D), "-> 3D"},
    {"1c", OVER_NOTRUMP_PREEMPT(C), "-> 3C"},
    {"1d", OVER_NOTRUMP_PREEMPT(S), "-> 3S"},
    {"2", "hcp >= 17", "-> X"},
    {"3", "len(C) >= 5 and len(D) >= 5 and pts(C) >= 4 and pts(D) >= 4 and hcp >= 10 and "
          "not weVulnerable", "-> 2NT"},
    {"4", BID_LONG_SUIT(H, 3, 6), "-> 2H"},
    {"5", BID_LONG_SUIT(S, 3, 6), "-> 2S"},
    {"6", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"7", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"8", "otherwise", "-> Pass"},
};

#undef PREEMPT
#undef NOTRUMP
#undef TWO_SUITER
#undef MINORS
#undef OVER_NOTRUMP_PREEMPT

// clang-format on

constexpr BidRuleSource kRules[] = {
    {"RuleOverOneClub", kOverOneClub},       {"RuleOverOneDiamond", kOverOneDiamond},
    {"RuleOverOneHeart", kOverOneHeart},     {"RuleOverOneSpade", kOverOneSpade},
    {"RuleOverOneNotrump", kOverOneNotrump},
};

}  // namespace

constinit const BidRuleFile kOverOpeningRules{"First calls over their opening", kRules};

}  // namespace bid
