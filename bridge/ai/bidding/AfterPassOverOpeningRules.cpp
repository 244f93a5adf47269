// The calls of a side that passed over the opponents' opening, once the
// opener's partner has called: in the balancing seat (opening, pass, pass)
// or over a response. One rule for each pair of their calls; each chooses
// exactly one call (Pass when nothing fits) and never sets decided.
//
// A bid in the opener's suit after a response costs more (6, 9 suit points
// not vulnerable and vulnerable; seven hearts after 1H 1S), and the
// balancing notrump covers 10-15 HCP against 15-18 for the direct notrump
// overcall.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/OverOpeningTerms.h"

namespace bid {

namespace {

// clang-format off
// 10-15 balanced with 3 points in their suit x.
#define BALANCING_NOTRUMP(x) "hcp 10-15 and balanced and pts(" #x ") >= 3"
// A light or a sound one-level overcall in s.
#define OVERCALL(s) "(" BID_LIGHT_OVERCALL(s) " or " BID_SOUND_OVERCALL(s) ")"

// The notrump range stops at 15 and the strong double starts at 17, so a balanced 16 falls through
// to the suit and shape rows. The strong double stands above the overcalls, so 17 HCP with a good
// heart suit doubles instead of bidding 1H. The shape double comes after them, so a hand that fits
// both an overcall and the double names its suit.
constexpr BidRowSource kOverOneClubPass[] = {
    {"1", BALANCING_NOTRUMP(C), "-> 1NT"},
    {"2", "hcp >= 17", "-> X"},
    {"3", OVERCALL(H), "-> 1H"},
    {"4", OVERCALL(S), "-> 1S"},
    {"5", OVERCALL(D), "-> 1D"},
    {"6", BID_TAKEOUT_SHAPE(C, D, H, S), "-> X"},
    {"7", BID_WEAK_JUMP(H), "-> 2H"},
    {"8", BID_WEAK_JUMP(S), "-> 2S"},
    {"9", BID_WEAK_JUMP(D), "-> 2D"},
    {"10", "otherwise", "-> Pass"},
};

// Clubs can't be bid at the one level over 1D, so they take the long-suit test, with limits of 3
// suit points not vulnerable and 6 vulnerable, after both major overcalls have failed.
constexpr BidRowSource kOverOneDiamondPass[] = {
    {"1", BALANCING_NOTRUMP(D), "-> 1NT"},
    {"2", "hcp >= 17", "-> X"},
    {"3", OVERCALL(H), "-> 1H"},
    {"4", OVERCALL(S), "-> 1S"},
    {"5", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"6", BID_TAKEOUT_SHAPE(D, C, H, S), "-> X"},
    {"7", BID_WEAK_JUMP(H), "-> 2H"},
    {"8", BID_WEAK_JUMP(S), "-> 2S"},
    {"9", "otherwise", "-> Pass"},
};

// Spades are the only suit left at the one level, and so the only one with an overcall and a weak
// jump. Clubs are tested before diamonds: a hand that fits both bids 2C.
constexpr BidRowSource kOverOneHeartPass[] = {
    {"1", BALANCING_NOTRUMP(H), "-> 1NT"},
    {"2", "hcp >= 17", "-> X"},
    {"3", OVERCALL(S), "-> 1S"},
    {"4", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"5", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"6", BID_TAKEOUT_SHAPE(H, C, D, S), "-> X"},
    {"7", BID_WEAK_JUMP(S), "-> 2S"},
    {"8", "otherwise", "-> Pass"},
};

// Every suit call over 1S is at the two level, so the long-suit test replaces the overcall terms,
// hearts first.
constexpr BidRowSource kOverOneSpadePass[] = {
    {"1", BALANCING_NOTRUMP(S), "-> 1NT"},
    {"2", "hcp >= 17", "-> X"},
    {"3", BID_LONG_SUIT(H, 3, 6), "-> 2H"},
    {"4", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"5", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"6", BID_TAKEOUT_SHAPE(S, C, D, H), "-> X"},
    {"7", "otherwise", "-> Pass"},
};

// The only double here is the one on strength; a shapely hand below 17 HCP must fit a long-suit
// row or pass.
constexpr BidRowSource kOverOneNotrumpPass[] = {
    {"1", "hcp >= 17", "-> X"},
    {"2", BID_LONG_SUIT(H, 3, 6), "-> 2H"},
    {"3", BID_LONG_SUIT(S, 3, 6), "-> 2S"},
    {"4", BID_LONG_SUIT(C, 3, 6), "-> 2C"},
    {"5", BID_LONG_SUIT(D, 3, 6), "-> 2D"},
    {"6", "otherwise", "-> Pass"},
};

// From here down to the last table no row doubles or bids notrump: a hand that fits no suit row
// passes, whatever its HCP. The responder's suit has no row either.
constexpr BidRowSource kOverOneClubOneDiamond[] = {
    {"1", BID_LONG_SUIT(C, 6, 9), "-> 2C"},
    {"2", OVERCALL(H), "-> 1H"},
    {"3", OVERCALL(S), "-> 1S"},
    {"4", BID_WEAK_JUMP(H), "-> 2H"},
    {"5", BID_WEAK_JUMP(S), "-> 2S"},
    {"6", "otherwise", "-> Pass"},
};

// The minors are tested before the spade overcall, so a hand that fits both 2D and 1S bids 2D.
constexpr BidRowSource kOverOneClubOneHeart[] = {
    {"1", BID_LONG_SUIT(C, 6, 9), "-> 2C"},
    {"2", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"3", OVERCALL(S), "-> 1S"},
    {"4", BID_WEAK_JUMP(S), "-> 2S"},
    {"5", "otherwise", "-> Pass"},
};

// Over 1S nothing is left at the one level. Hearts go ahead of the opener's clubs, which keep the
// higher limits.
constexpr BidRowSource kOverOneClubOneSpade[] = {
    {"1", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"2", BID_LONG_SUIT(C, 6, 9), "-> 2C"},
    {"3", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"4", "otherwise", "-> Pass"},
};

// After 1C 2C and 1C 1NT.
constexpr BidRowSource kOverOneClubRaiseOrNotrump[] = {
    {"1", BID_LONG_SUIT(S, 4, 7), "-> 2S"},
    {"2", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"3", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"4", "otherwise", "-> Pass"},
};

// Clubs need 4 or 7 points here against 3 or 6 when 1D is passed round: a suit with 3 points, not
// vulnerable, can bid 2C there but not here.
constexpr BidRowSource kOverOneDiamondOneHeart[] = {
    {"1", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"2", BID_LONG_SUIT(D, 6, 9), "-> 2D"},
    {"3", OVERCALL(S), "-> 1S"},
    {"4", BID_WEAK_JUMP(S), "-> 2S"},
    {"5", "otherwise", "-> Pass"},
};

// Same order as after 1C 1S, with the higher limits moved from clubs to diamonds.
constexpr BidRowSource kOverOneDiamondOneSpade[] = {
    {"1", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"2", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"3", BID_LONG_SUIT(D, 6, 9), "-> 2D"},
    {"4", "otherwise", "-> Pass"},
};

// The opener's diamonds have no row once the response is 1NT.
constexpr BidRowSource kOverOneDiamondOneNotrump[] = {
    {"1", BID_LONG_SUIT(S, 4, 7), "-> 2S"},
    {"2", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"3", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"4", "otherwise", "-> Pass"},
};

// Clubs would have to go to the three level over 2D, so only the majors are tested.
constexpr BidRowSource kOverOneDiamondTwoDiamonds[] = {
    {"1", BID_LONG_SUIT(S, 4, 7), "-> 2S"},
    {"2", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"3", "otherwise", "-> Pass"},
};

// Row 1 is written out because it asks for seven hearts and 13 HCP. With 14 HCP and 7 points in
// seven hearts it bids 2H not vulnerable; vulnerable it needs 9 points, so the hand moves on to
// the minor rows.
constexpr BidRowSource kOverOneHeartOneSpade[] = {
    {"1", "hcp >= 13 and len(H) >= 7 and pts(H) >= 6 and (not weVulnerable or pts(H) >= 9)",
     "-> 2H"},
    {"2", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"3", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"4", "otherwise", "-> Pass"},
};

// Diamonds come before clubs here, the reverse of the rules after 1H Pass and 1H 1S: a hand that
// fits both minors bids 2D here but 2C there.
constexpr BidRowSource kOverOneHeartOneNotrump[] = {
    {"1", BID_LONG_SUIT(S, 4, 7), "-> 2S"},
    {"2", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"3", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"4", "otherwise", "-> Pass"},
};

// Spades are the only suit that still fits at the two level over 2H. After 1S 2S none does, and
// the dispatch table sends that auction to RulePass.
constexpr BidRowSource kOverOneHeartTwoHearts[] = {
    {"1", BID_LONG_SUIT(S, 4, 7), "-> 2S"},
    {"2", "otherwise", "-> Pass"},
};

// The order is the one used after 1H 1NT, with hearts in place of spades.
constexpr BidRowSource kOverOneSpadeOneNotrump[] = {
    {"1", BID_LONG_SUIT(H, 4, 7), "-> 2H"},
    {"2", BID_LONG_SUIT(D, 4, 7), "-> 2D"},
    {"3", BID_LONG_SUIT(C, 4, 7), "-> 2C"},
    {"4", "otherwise", "-> Pass"},
};

#undef BALANCING_NOTRUMP
#undef OVERCALL

// clang-format on

constexpr BidRuleSource kRules[] = {
    {"RuleOverOneClubPass", kOverOneClubPass},
    {"RuleOverOneDiamondPass", kOverOneDiamondPass},
    {"RuleOverOneHeartPass", kOverOneHeartPass},
    {"RuleOverOneSpadePass", kOverOneSpadePass},
    {"RuleOverOneNotrumpPass", kOverOneNotrumpPass},
    {"RuleOverOneClubOneDiamond", kOverOneClubOneDiamond},
    {"RuleOverOneClubOneHeart", kOverOneClubOneHeart},
    {"RuleOverOneClubOneSpade", kOverOneClubOneSpade},
    {"RuleOverOneClubRaiseOrNotrump", kOverOneClubRaiseOrNotrump},
    {"RuleOverOneDiamondOneHeart", kOverOneDiamondOneHeart},
    {"RuleOverOneDiamondOneSpade", kOverOneDiamondOneSpade},
    {"RuleOverOneDiamondOneNotrump", kOverOneDiamondOneNotrump},
    {"RuleOverOneDiamondTwoDiamonds", kOverOneDiamondTwoDiamonds},
    {"RuleOverOneHeartOneSpade", kOverOneHeartOneSpade},
    {"RuleOverOneHeartOneNotrump", kOverOneHeartOneNotrump},
    {"RuleOverOneHeartTwoHearts", kOverOneHeartTwoHearts},
    {"RuleOverOneSpadeOneNotrump", kOverOneSpadeOneNotrump},
};

}  // namespace

// The rule names in kRules are the strings that the kAfterPass dispatch table refers to, so a
// rename has to be made in both places. constinit makes the compiler reject any initializer that
// would have to run at startup, so the object doesn't depend on the order in which other files'
// globals are built.
constinit const BidRuleFile kAfterPassOverOpeningRules{"Calls after passing over their opening",
                                                       kRules};

}  // namespace bid
