// Partner opened 1H and the right-hand opponent called: the answers over a
// double, 1S, 1NT, and a two- or three-level bid. A weak hand with five
// hearts and a singleton or void raises preemptively, to game where the
// part score allows; with 13 or more and three hearts the cue bid of their
// suit is the strong raise below the three level, the heart game itself
// from 3C up; 10-12 with three hearts jumps to 3H.
//
// The table at the end picks the rule by their calls: their one call, or
// their 1C or 1D and the call of the opener's partner (the advances of
// partner's 1H overcall, OneHeartOvercallAdvanceRules.cpp). Every auction
// that reaches it is handled: calls of theirs that no entry lists rate
// Pass (after our pass and a later 1H they have called three times).
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/OpeningInCompetitionTables.h"

namespace bid {

namespace {

// The preemptive raise, and from 3C up the game raise with 13 beside it.
#define HEART_RAISE "hcp <= 10 and len(H) >= 5 and shortest <= 1 and not (weVulnerable and hcp < 5)"
#define HEART_JUMP "(" HEART_RAISE " or len(H) >= 3 and hcp >= 13)"
// 4H below a part score of 10, else 3H.
#define RAISE_ROWS(raise)                                     \
  {"1", raise " and ourPartScore < 10", "-> 4H"}, {"2", raise, "-> 3H"}

// Ours: 1H | theirs: X.
constexpr BidRowSource kOverDouble[] = {
    {"1", "len(S) >= 6 and pts(S) >= 4 and hcp 5-9", "-> 2S"},
    {"2", "len(C) >= 7 and pts(C) >= 5 and hcp 5-9", "-> 3C"},
    {"3", "len(D) >= 7 and pts(D) >= 5 and hcp 5-9", "-> 3D"},
    {"4", "len(H) >= 3 and hcp >= 10", "-> 2NT"},
    {"5", "len(S) >= 6 and hcp >= 6", "-> 1S"},
    {"6", "len(C) >= 6 and hcp 6-10", "-> 2C"},
    {"7", "len(D) >= 6 and hcp 6-10", "-> 2D"},
    {"8", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"9", "hcp >= 10", "-> XX"},
    {"10", "len(H) >= 3 and pts(H) >= 3 and hcp >= 5", "-> 3H (decided)"},
    {"11", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 1S; the preemptive raise stops at 2H from 40.
constexpr BidRowSource kOverOneSpade[] = {
    {"1", HEART_RAISE " and ourPartScore >= 40", "-> 2H"},
    {"2", HEART_RAISE " and ourPartScore < 10", "-> 4H"},
    {"3", HEART_RAISE, "-> 3H"},
    {"4", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"5", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"6", "len(H) >= 3 and hcp >= 13", "-> 2S"},
    {"7", "len(C) >= 5 and hcp >= 11", "-> 2C"},
    {"8", "len(D) >= 5 and hcp >= 11", "-> 2D"},
    {"9", "hcp >= 16 and pts(S) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"10", "hcp >= 13 and pts(S) >= 3", "-> 2NT"},
    {"11", "hcp >= 13", "-> 2S"},
    {"12", "hcp 8-10 and pts(S) >= 3 and len(H) <= 1", "-> 1NT"},
    {"13", "len(H) < 3 or hcp < 6", "-> Pass"},
    {"14", "otherwise", "-> 2H"},
};

// Ours: 1H | theirs: 1NT.
constexpr BidRowSource kOverOneNT[] = {
    {"1", "len(H) >= 4 and hcp >= 13", "-> 4H"},
    {"2", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"3", "len(H) >= 3 and hcp >= 6", "-> 2H"},
    {"4", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 2C.
constexpr BidRowSource kOverTwoClubs[] = {
    RAISE_ROWS(HEART_RAISE),
    {"3", "len(S) >= 5 and pts(S) >= 5 and hcp >= 17", "-> 3S"},
    {"4", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"5", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"6", "len(H) >= 3 and hcp >= 13", "-> 3C"},
    {"7", "len(D) >= 5 and hcp >= 11", "-> 2D"},
    {"8", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"9", "hcp >= 16 and pts(C) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"10", "hcp >= 13 and pts(C) >= 3", "-> 2NT"},
    {"11", "len(H) >= 3 and hcp >= 6", "-> 2H"},
    {"12", "len(S) >= 4 and hcp >= 11", "-> X"},
    {"13", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 2D.
constexpr BidRowSource kOverTwoDiamonds[] = {
    RAISE_ROWS(HEART_RAISE),
    {"3", "len(S) >= 5 and pts(S) >= 5 and hcp >= 17", "-> 3S"},
    {"4", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"5", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"6", "len(H) >= 3 and hcp >= 13", "-> 3D"},
    {"7", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"8", "hcp >= 16 and pts(D) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"9", "hcp >= 13 and pts(D) >= 3", "-> 2NT"},
    {"10", "len(H) >= 3 and hcp >= 6", "-> 2H"},
    {"11", "len(S) >= 4 and hcp >= 11", "-> X"},
    {"12", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 2H, a bid of partner's suit; 2S is the strong raise.
constexpr BidRowSource kOverTwoHearts[] = {
    RAISE_ROWS(HEART_RAISE),
    {"3", "len(H) >= 3 and hcp >= 13", "-> 2S"},
    {"4", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"5", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"6", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"7", "hcp >= 11", "-> X"},
    {"8", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 2S.
constexpr BidRowSource kOverTwoSpades[] = {
    RAISE_ROWS(HEART_RAISE),
    {"3", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"4", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"5", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"6", "len(H) >= 3 and hcp >= 13", "-> 3S"},
    {"7", "hcp >= 16 and pts(S) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"8", "hcp >= 13 and pts(S) >= 3", "-> 2NT"},
    {"9", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 2NT (the minors); 2NT of ours is not legal here and
// leaves the choice to the engine's repair.
constexpr BidRowSource kOverTwoNT[] = {
    RAISE_ROWS(HEART_RAISE),
    {"3", "hcp >= 16 and pts(C) >= 3 and pts(D) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"4", "hcp >= 16 and pts(C) >= 3 and pts(D) >= 3", "-> 2NT"},
    {"5", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"6", "len(H) >= 3 and hcp >= 13", "-> 3D"},
    {"7", "len(S) >= 5 and pts(S) >= 5 and hcp >= 11", "-> 3S"},
    {"8", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 3C.
constexpr BidRowSource kOverThreeClubs[] = {
    RAISE_ROWS(HEART_JUMP),
    {"3", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"4", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"5", "hcp >= 14 and pts(C) >= 3", "-> 3NT"},
    {"6", "len(S) >= 5 and pts(S) >= 5 and hcp >= 11", "-> 3S"},
    {"7", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 3D.
constexpr BidRowSource kOverThreeDiamonds[] = {
    RAISE_ROWS(HEART_JUMP),
    {"3", "len(H) >= 3 and hcp 10-12", "-> 3H"},
    {"4", "hcp >= 14 and pts(D) >= 3", "-> 3NT"},
    {"5", "len(S) >= 5 and pts(S) >= 5 and hcp >= 11", "-> 3S"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 1H | theirs: 3S.
constexpr BidRowSource kOverThreeSpades[] = {
    RAISE_ROWS(HEART_JUMP),
    {"3", "hcp >= 14 and pts(S) >= 3", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

#undef HEART_RAISE
#undef HEART_JUMP
#undef RAISE_ROWS

constexpr BidRuleSource kRules[] = {
    {"RuleOneHeartAnswerOverDouble", kOverDouble},
    {"RuleOneHeartAnswerOverOneSpade", kOverOneSpade},
    {"RuleOneHeartAnswerOverOneNT", kOverOneNT},
    {"RuleOneHeartAnswerOverTwoClubs", kOverTwoClubs},
    {"RuleOneHeartAnswerOverTwoDiamonds", kOverTwoDiamonds},
    {"RuleOneHeartAnswerOverTwoHearts", kOverTwoHearts},
    {"RuleOneHeartAnswerOverTwoSpades", kOverTwoSpades},
    {"RuleOneHeartAnswerOverTwoNT", kOverTwoNT},
    {"RuleOneHeartAnswerOverThreeClubs", kOverThreeClubs},
    {"RuleOneHeartAnswerOverThreeDiamonds", kOverThreeDiamonds},
    {"RuleOneHeartAnswerOverThreeSpades", kOverThreeSpades},
};

// ---- The table ---------------------------------------------------------------

constexpr BidDispatchSource kAfterOneHeart[] = {
    // Partner opened 1H.
    {"1H | X", "RuleOneHeartAnswerOverDouble"},
    {"1H | 1S", "RuleOneHeartAnswerOverOneSpade"},
    {"1H | 1NT", "RuleOneHeartAnswerOverOneNT"},
    {"1H | 2C", "RuleOneHeartAnswerOverTwoClubs"},
    {"1H | 2D", "RuleOneHeartAnswerOverTwoDiamonds"},
    {"1H | 2H", "RuleOneHeartAnswerOverTwoHearts"},
    {"1H | 2S", "RuleOneHeartAnswerOverTwoSpades"},
    {"1H | 2NT", "RuleOneHeartAnswerOverTwoNT"},
    {"1H | 3C", "RuleOneHeartAnswerOverThreeClubs"},
    {"1H | 3D", "RuleOneHeartAnswerOverThreeDiamonds"},
    {"1H | 3S", "RuleOneHeartAnswerOverThreeSpades"},
    // Partner overcalled their 1C.
    {"1H | 1C P", "RuleAdvanceOneHeartAfterOneClubPass"},
    {"1H | 1C X", "RuleAdvanceOneHeartAfterOneClubDouble"},
    {"1H | 1C 1S", "RuleAdvanceOneHeartAfterOneClubOneSpade"},
    {"1H | 1C 2C; 1C 1NT", "RuleAdvanceOneHeartAfterOneClubRaiseOrOneNT"},
    {"1H | 1C 2D", "RuleAdvanceOneHeartAfterOneClubTwoDiamonds"},
    {"1H | 1C 2H", "RuleAdvanceOneHeartAfterOneClubTwoHearts"},
    {"1H | 1C 2S", "RuleAdvanceOneHeartAfterOneClubTwoSpades"},
    {"1H | 1C 3C; 1C 2NT", "RuleAdvanceOneHeartAfterOneClubJumpRaiseOrTwoNT"},
    // Partner overcalled their 1D.
    {"1H | 1D P", "RuleAdvanceOneHeartAfterOneDiamondPass"},
    {"1H | 1D X", "RuleAdvanceOneHeartAfterOneDiamondDouble"},
    {"1H | 1D 1S", "RuleAdvanceOneHeartAfterOneDiamondOneSpade"},
    {"1H | 1D 1NT", "RuleAdvanceOneHeartAfterOneDiamondOneNT"},
    {"1H | 1D 2C", "RuleAdvanceOneHeartAfterOneDiamondTwoClubs"},
    {"1H | 1D 2D", "RuleAdvanceOneHeartAfterOneDiamondRaise"},
    {"1H | 1D 2H", "RuleAdvanceOneHeartAfterOneDiamondTwoHearts"},
    {"1H | 1D 2S", "RuleAdvanceOneHeartAfterOneDiamondTwoSpades"},
    {"1H | 1D 2NT", "RuleAdvanceOneHeartAfterOneDiamondTwoNT"},
    {"1H | 1D 3D", "RuleAdvanceOneHeartAfterOneDiamondJumpRaise"},
    {"1H | 1C 3NT; 1C 5C; 1D 3NT; 1D 5D", "RulePass"},
    {"1H (+P)", "Pass"},
};

const BidDispatchTable kOneHeartTable("DispatchAfterOurOneHeart", kAfterOneHeart);

}  // namespace

constinit const BidRuleFile kOneHeartOpeningInCompetitionRules{
    "Answers to partner's 1H opening over their call", kRules};

const BidDispatchTable& OneHeartInCompetitionTable() { return kOneHeartTable; }

}  // namespace bid
