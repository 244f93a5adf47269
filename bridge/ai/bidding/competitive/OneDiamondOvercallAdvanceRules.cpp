// They opened 1C, partner overcalled 1D and the opener's partner called:
// the advances. A weak hand with six diamonds and a singleton or void jumps
// in diamonds to the level that completes a game with the part score (only
// to 4D where they bid on at the two level or higher); vulnerable with fewer
// than 4 points it keeps 5D as a lesser call and goes on. A strong hand
// bids a five-card major at the two level (17), 3NT with four diamonds
// (16) or 2NT (13-15); a major of four or more is bid at the one level
// where the auction allows; otherwise the diamonds are raised by strength,
// 1NT denying three of them.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// The weak diamond hand, and the jump it makes unless vulnerable with
// fewer than 4.
#define JUMP_HAND "hcp <= 6 and len(D) >= 6 and shortest <= 1"
#define JUMP JUMP_HAND " and not (weVulnerable and hcp < 4)"
#define KEEP_FIVE(label) {label, JUMP_HAND " and weVulnerable and hcp < 4", "5D:1, go on"}
// The jump by the part score: 5D, 4D, 3D or 2D.
#define JUMP_ROWS(a, b, c, d)                                         \
  {a, JUMP " and ourPartScore < 20", "-> 5D (decided)"},              \
      {b, JUMP " and ourPartScore < 40", "-> 4D (decided)"},          \
      {c, JUMP " and ourPartScore < 60", "-> 3D (decided)"}, {d, JUMP, "-> 2D (decided)"}
// Where they bid on at the two level: 5D below 20, else 4D.
#define HIGH_JUMP_ROWS(a, b) \
  {a, JUMP " and ourPartScore < 20", "-> 5D (decided)"}, {b, JUMP, "-> 4D (decided)"}
// The diamond raise by strength and 1NT, the last rows of the one-level
// advances.
#define RAISE_ROWS(a, b, c, d, e)                                                \
  {a, "len(D) >= 3 and hcp >= 11 and ourPartScore < 60", "-> 3D (decided)"},    \
      {b, "len(D) >= 3 and hcp >= 11", "-> 2D (decided)"},                       \
      {c, "hcp < 6 or hcp > 10", "-> Pass"}, {d, "len(D) < 3", "-> 1NT"},        \
      {e, "otherwise", "-> 2D (decided)"}

// Theirs: 1C P.
constexpr BidRowSource kAfterPass[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    {"2", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    KEEP_FIVE("3"),
    JUMP_ROWS("4", "5", "6", "7"),
    {"8", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"9", "hcp >= 6 and len(H) >= 6", "-> 1H"},
    {"10", "hcp >= 6 and len(S) >= 6", "-> 1S"},
    {"11", "hcp >= 6 and len(H) >= 5 and pts(H) >= 5", "-> 1H"},
    {"12", "hcp >= 6 and len(S) >= 5 and pts(S) >= 5", "-> 1S"},
    {"13", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"14", "hcp >= 6 and len(H) >= 5", "-> 1H"},
    {"15", "hcp >= 6 and len(S) >= 5", "-> 1S"},
    {"16", "hcp >= 6 and len(H) >= 4", "-> 1H"},
    {"17", "hcp >= 6 and len(S) >= 4", "-> 1S"},
    RAISE_ROWS("18", "19", "20", "21", "22"),
};

// Theirs: 1C X.
constexpr BidRowSource kAfterDouble[] = {
    KEEP_FIVE("1"),
    JUMP_ROWS("2", "3", "4", "5"),
    {"6", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"7", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    RAISE_ROWS("8", "9", "10", "11", "12"),
};

// Theirs: 1C 1H.
constexpr BidRowSource kAfterOneHeart[] = {
    {"1", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    KEEP_FIVE("2"),
    JUMP_ROWS("3", "4", "5", "6"),
    {"7", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"8", "hcp >= 6 and len(S) >= 6", "-> 1S"},
    {"9", "hcp >= 6 and len(S) >= 5 and pts(S) >= 5", "-> 1S"},
    {"10", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"11", "hcp >= 6 and len(S) >= 4", "-> 1S"},
    RAISE_ROWS("12", "13", "14", "15", "16"),
};

// Theirs: 1C 1S.
constexpr BidRowSource kAfterOneSpade[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    KEEP_FIVE("2"),
    JUMP_ROWS("3", "4", "5", "6"),
    {"7", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"8", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    RAISE_ROWS("9", "10", "11", "12", "13"),
};

// Theirs: 1C 2C or 1C 1NT; no 1NT of ours.
constexpr BidRowSource kAfterRaiseOrOneNT[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    {"2", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    KEEP_FIVE("3"),
    JUMP_ROWS("4", "5", "6", "7"),
    {"8", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"9", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"10", "len(D) >= 3 and hcp >= 11 and ourPartScore < 60", "-> 3D (decided)"},
    {"11", "len(D) >= 3 and hcp >= 11", "-> 2D (decided)"},
    {"12", "hcp < 6 or hcp > 10 or len(D) < 3", "-> Pass"},
    {"13", "otherwise", "-> 2D (decided)"},
};

// Theirs: 1C 2D, a bid of partner's suit.
constexpr BidRowSource kAfterTwoDiamonds[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    {"2", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    KEEP_FIVE("3"),
    HIGH_JUMP_ROWS("4", "5"),
    {"6", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"7", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"8", "len(D) >= 3 and hcp >= 11", "-> 3D"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: 1C 2H.
constexpr BidRowSource kAfterTwoHearts[] = {
    {"1", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    KEEP_FIVE("2"),
    HIGH_JUMP_ROWS("3", "4"),
    {"5", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"6", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"7", "len(D) >= 3 and hcp >= 11", "-> 3D"},
    {"8", "otherwise", "-> Pass"},
};

// Theirs: 1C 2S; the raise to 3D is decided.
constexpr BidRowSource kAfterTwoSpades[] = {
    KEEP_FIVE("1"),
    HIGH_JUMP_ROWS("2", "3"),
    {"4", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"5", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"6", "len(D) >= 3 and hcp >= 11", "-> 3D (decided)"},
    {"7", "otherwise", "-> Pass"},
};

// Theirs: 1C 3C or 1C 2NT.
constexpr BidRowSource kAfterJumpRaiseOrTwoNT[] = {
    KEEP_FIVE("1"),
    HIGH_JUMP_ROWS("2", "3"),
    {"4", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"5", "len(D) >= 3 and hcp >= 11", "-> 3D (decided)"},
    {"6", "otherwise", "-> Pass"},
};

// Theirs: 1C 5C: 5D on the weak hand only.
constexpr BidRowSource kAfterFiveClubs[] = {
    KEEP_FIVE("1"),
    {"2", JUMP, "-> 5D"},
    {"3", "otherwise", "-> Pass"},
};

#undef JUMP_HAND
#undef JUMP
#undef KEEP_FIVE
#undef JUMP_ROWS
#undef HIGH_JUMP_ROWS
#undef RAISE_ROWS

constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOneDiamondAfterOneClubPass", kAfterPass},
    {"RuleAdvanceOneDiamondAfterOneClubDouble", kAfterDouble},
    {"RuleAdvanceOneDiamondAfterOneClubOneHeart", kAfterOneHeart},
    {"RuleAdvanceOneDiamondAfterOneClubOneSpade", kAfterOneSpade},
    {"RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT", kAfterRaiseOrOneNT},
    {"RuleAdvanceOneDiamondAfterOneClubTwoDiamonds", kAfterTwoDiamonds},
    {"RuleAdvanceOneDiamondAfterOneClubTwoHearts", kAfterTwoHearts},
    {"RuleAdvanceOneDiamondAfterOneClubTwoSpades", kAfterTwoSpades},
    {"RuleAdvanceOneDiamondAfterOneClubJumpRaiseOrTwoNT", kAfterJumpRaiseOrTwoNT},
    {"RuleAdvanceOneDiamondAfterOneClubFiveClubs", kAfterFiveClubs},
};

}  // namespace

constinit const BidRuleFile kOneDiamondOvercallAdvanceRules{
    "Advances of partner's 1D overcall of their 1C", kRules};

}  // namespace bid
