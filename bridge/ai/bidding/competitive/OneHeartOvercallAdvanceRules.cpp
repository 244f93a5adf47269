// They opened 1C or 1D, partner overcalled 1H and the opener's partner
// called: the advances. A weak hand with five hearts and a singleton or
// void jumps in hearts to the level that completes a game with the part
// score; vulnerable with fewer than 6 points it keeps 4H as a lesser call
// and goes on. A strong hand bids a five-card suit of its own (17), 3NT
// with 15-17 balanced and two hearts, 2NT with 13 and three hearts; 6-10
// raises to 2H or bids 1NT, 10-12 with three hearts invites at 3H.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// The test is kept as a string literal so that RAISE and KEEP_FOUR can append further conditions
// to it by literal concatenation; the appended text must begin with a space. It joins its parts
// with "and" alone, so a later " and ..." narrows the whole test; an "or" added here would need
// brackets. Ten points also meets the 10-12 rows, and row order settles it: with 10 points, five
// hearts and a singleton, the RAISE rows stand higher in each table and take the hand first.
#define RAISE_HAND "hcp <= 10 and len(H) >= 5 and shortest <= 1"
// The brackets make "not" cover both conditions together: vulnerable with 5 points fails,
// vulnerable with 6 passes, and not vulnerable even 0 passes. The part score limits used with it
// follow the trick score: 4H is worth 120, 3H 90 and 2H 60, so 3H reaches 100 from 10 and 2H from
// 40. After 1C P and 1C X the 2H row must stand above RAISE_ROWS, whose second row has no part
// score test: at 50 that row would otherwise answer 3H.
#define RAISE RAISE_HAND " and not (weVulnerable and hcp < 6)"
// This is the other half of RAISE_HAND: a hand that meets RAISE_HAND matches either this row or
// RAISE, not both, so the 6 here and the 6 in RAISE must change together. The row notes 4H
// whatever the part score and lets the later rows run. Take 4 points, vulnerable, with six hearts
// and a void: 4H is noted, the rows below that name a point range ask for at least 6, and the hand
// ends at the "otherwise" row with Pass. The label is a parameter because the row's place differs
// from table to table.
#define KEEP_FOUR(label) {label, RAISE_HAND " and weVulnerable and hcp < 6", "4H:1, go on"}
// The jump by the part score: 4H below 10, else 3H.
#define RAISE_ROWS(a, b)                                        \
  {a, RAISE " and ourPartScore < 10", "-> 4H (decided)"}, {b, RAISE, "-> 3H (decided)"}
// Exactly two hearts keeps this hand apart from the raises and from 2NT, which need three or more,
// so its order against those rows does not matter. Its order against STRONG_SUIT does, since both
// accept 17 points and the suit row comes first. After 1C P and 1C X it is used twice: below a
// part score of 60 it bids 3NT, and the bare second row then catches 60 and up with 1NT, whose 40
// points complete the 100. Swapping those two rows would make 3NT unreachable.
#define NT_HAND "balanced and len(H) = 2 and hcp 15-17"
// The # turns the suit letter into text, so STRONG_SUIT("1", S, "2S") gives the test "hcp >= 17
// and len(S) >= 5" and the result "-> 2S". The call is passed separately because its level is not
// the same for each suit: 2S, but 3C and 3D. These rows open the tables that have them, so 17
// points with five spades and three hearts shows the spades before the 2NT row is reached. Where
// two are listed spades come first and win when both suits have five cards.
#define STRONG_SUIT(label, X, call) {label, "hcp >= 17 and len(" #X ") >= 5", "-> " call}

// ---- After their 1C -----------------------------------------------------------

// Theirs: 1C P; the weak raise stops at 2H from 40, 3NT at 1NT from 60.
constexpr BidRowSource kOneClubPass[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", D, "3D"),
    KEEP_FOUR("3"),
    {"4", RAISE " and ourPartScore >= 40", "-> 2H (decided)"},
    RAISE_ROWS("5", "6"),
    {"7", "hcp 6-10 and len(S) < 4 and len(H) >= 3", "-> 2H (decided)"},
    {"8", "hcp 6-10 and len(S) < 4", "-> 1NT"},
    {"9", NT_HAND " and ourPartScore < 60", "-> 3NT"},
    {"10", NT_HAND, "-> 1NT"},
    {"11", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"12", "len(H) >= 3 and hcp 10-12 and ourPartScore < 40", "-> 3H (decided)"},
    {"13", "len(H) >= 3 and hcp 10-12", "-> 2H (decided)"},
    {"14", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"15", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"16", "otherwise", "-> Pass"},
};

// Theirs: 1C X.
constexpr BidRowSource kOneClubDouble[] = {
    STRONG_SUIT("1", D, "3D"),
    KEEP_FOUR("2"),
    {"3", RAISE " and ourPartScore >= 40", "-> 2H (decided)"},
    RAISE_ROWS("4", "5"),
    {"6", "hcp 6-10 and len(S) < 4 and len(H) >= 3", "-> 2H (decided)"},
    {"7", "hcp 6-10 and len(S) < 4", "-> 1NT"},
    {"8", NT_HAND " and ourPartScore < 60", "-> 3NT"},
    {"9", NT_HAND, "-> 1NT"},
    {"10", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"11", "len(H) >= 3 and hcp 10-12 and ourPartScore < 40", "-> 3H (decided)"},
    {"12", "len(H) >= 3 and hcp 10-12", "-> 2H (decided)"},
    {"13", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"14", "otherwise", "-> Pass"},
};

// Theirs: 1C 1S.
constexpr BidRowSource kOneClubOneSpade[] = {
    STRONG_SUIT("1", D, "3D"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", "hcp 6-10 and len(H) < 3", "-> 1NT"},
    {"6", "hcp 6-10", "-> 2H (decided)"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12 and ourPartScore >= 40", "-> 2H (decided)"},
    {"10", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"11", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"12", "otherwise", "-> Pass"},
};

// Theirs: 1C 2C or 1C 1NT.
constexpr BidRowSource kOneClubRaiseOrOneNT[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", D, "3D"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12 and ourPartScore >= 40", "-> 2H (decided)"},
    {"10", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"11", "len(D) >= 4 and hcp >= 11", "-> 2D"},
    {"12", "otherwise", "-> Pass"},
};

// Theirs: 1C 2D.
constexpr BidRowSource kOneClubTwoDiamonds[] = {
    STRONG_SUIT("1", S, "2S"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"6", NT_HAND, "-> 3NT"},
    {"7", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"8", "len(H) >= 3 and hcp 10-12 and ourPartScore < 40", "-> 3H (decided)"},
    {"9", "len(H) >= 3 and hcp 10-12", "-> 2H (decided)"},
    {"10", "otherwise", "-> Pass"},
};

// Theirs: 1C 2H, a bid of partner's suit.
constexpr BidRowSource kOneClubTwoHearts[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", D, "3D"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", NT_HAND, "-> 3NT"},
    {"7", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"8", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: 1C 2S.
constexpr BidRowSource kOneClubTwoSpades[] = {
    STRONG_SUIT("1", D, "3D"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", NT_HAND, "-> 3NT"},
    {"6", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"7", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"8", "otherwise", "-> Pass"},
};

// Theirs: 1C 3C or 1C 2NT.
constexpr BidRowSource kOneClubJumpRaiseOrTwoNT[] = {
    STRONG_SUIT("1", D, "3D"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", NT_HAND, "-> 3NT"},
    {"6", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"7", "otherwise", "-> Pass"},
};

// ---- After their 1D -----------------------------------------------------------

// Theirs: 1D P.
constexpr BidRowSource kOneDiamondPass[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", C, "3C"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", "hcp 6-10 and len(S) < 4 and len(H) >= 3", "-> 2H (decided)"},
    {"7", "hcp 6-10 and len(S) < 4", "-> 1NT"},
    {"8", NT_HAND, "-> 3NT"},
    {"9", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"10", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"11", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"12", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"13", "otherwise", "-> Pass"},
};

// Theirs: 1D X.
constexpr BidRowSource kOneDiamondDouble[] = {
    STRONG_SUIT("1", C, "3C"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", "hcp 6-10 and len(S) < 4 and len(H) >= 3", "-> 2H (decided)"},
    {"6", "hcp 6-10 and len(S) < 4", "-> 1NT"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"10", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"11", "otherwise", "-> Pass"},
};

// Theirs: 1D 1S.
constexpr BidRowSource kOneDiamondOneSpade[] = {
    STRONG_SUIT("1", C, "3C"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"6", "hcp 6-10", "-> 1NT"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"10", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"11", "otherwise", "-> Pass"},
};

// Theirs: 1D 1NT.
constexpr BidRowSource kOneDiamondOneNT[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", C, "3C"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"10", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"11", "otherwise", "-> Pass"},
};

// Theirs: 1D 2C.
constexpr BidRowSource kOneDiamondTwoClubs[] = {
    STRONG_SUIT("1", S, "2S"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"6", NT_HAND, "-> 3NT"},
    {"7", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"8", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: 1D 2D.
constexpr BidRowSource kOneDiamondTwoDiamonds[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", C, "3C"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", "hcp 6-10 and len(H) >= 3", "-> 2H (decided)"},
    {"7", NT_HAND, "-> 3NT"},
    {"8", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"9", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"10", "otherwise", "-> Pass"},
};

// Theirs: 1D 2H, a bid of partner's suit.
constexpr BidRowSource kOneDiamondTwoHearts[] = {
    STRONG_SUIT("1", S, "2S"),
    STRONG_SUIT("2", C, "3C"),
    KEEP_FOUR("3"),
    RAISE_ROWS("4", "5"),
    {"6", NT_HAND, "-> 3NT"},
    {"7", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"8", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: 1D 2S.
constexpr BidRowSource kOneDiamondTwoSpades[] = {
    STRONG_SUIT("1", C, "3C"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", NT_HAND, "-> 3NT"},
    {"6", "hcp >= 13 and len(H) >= 3", "-> 2NT"},
    {"7", "len(H) >= 3 and hcp 10-12", "-> 3H (decided)"},
    {"8", "otherwise", "-> Pass"},
};

// Theirs: 1D 2NT.
constexpr BidRowSource kOneDiamondTwoNT[] = {
    STRONG_SUIT("1", C, "3C"),
    KEEP_FOUR("2"),
    RAISE_ROWS("3", "4"),
    {"5", NT_HAND, "-> 3NT"},
    {"6", "len(H) >= 3 and hcp >= 10", "-> 3H (decided)"},
    {"7", "otherwise", "-> Pass"},
};

// Theirs: 1D 3D.
constexpr BidRowSource kOneDiamondJumpRaise[] = {
    KEEP_FOUR("1"),
    RAISE_ROWS("2", "3"),
    {"4", NT_HAND, "-> 3NT"},
    {"5", "len(H) >= 3 and hcp >= 10", "-> 3H (decided)"},
    {"6", "otherwise", "-> Pass"},
};

#undef RAISE_HAND
#undef RAISE
#undef KEEP_FOUR
#undef RAISE_ROWS
#undef NT_HAND
#undef STRONG_SUIT

// The names are the link to the dispatch table kAfterOneHeart in
// OneHeartOpeningInCompetitionRules.cpp, which refers to these rules by the same strings, so a
// rename has to be made in both places. The compiler does not compare the two spellings. For
// example, the auction "1H | 1D 2D" leads to RuleAdvanceOneHeartAfterOneDiamondRaise and from
// there to kOneDiamondTwoDiamonds. One rule may serve two auctions, as 1C 2C and 1C 1NT do. Their
// jumps to 3NT or five of the minor go to RulePass and have no row here.
constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOneHeartAfterOneClubPass", kOneClubPass},
    {"RuleAdvanceOneHeartAfterOneClubDouble", kOneClubDouble},
    {"RuleAdvanceOneHeartAfterOneClubOneSpade", kOneClubOneSpade},
    {"RuleAdvanceOneHeartAfterOneClubRaiseOrOneNT", kOneClubRaiseOrOneNT},
    {"RuleAdvanceOneHeartAfterOneClubTwoDiamonds", kOneClubTwoDiamonds},
    {"RuleAdvanceOneHeartAfterOneClubTwoHearts", kOneClubTwoHearts},
    {"RuleAdvanceOneHeartAfterOneClubTwoSpades", kOneClubTwoSpades},
    {"RuleAdvanceOneHeartAfterOneClubJumpRaiseOrTwoNT", kOneClubJumpRaiseOrTwoNT},
    {"RuleAdvanceOneHeartAfterOneDiamondPass", kOneDiamondPass},
    {"RuleAdvanceOneHeartAfterOneDiamondDouble", kOneDiamondDouble},
    {"RuleAdvanceOneHeartAfterOneDiamondOneSpade", kOneDiamondOneSpade},
    {"RuleAdvanceOneHeartAfterOneDiamondOneNT", kOneDiamondOneNT},
    {"RuleAdvanceOneHeartAfterOneDiamondTwoClubs", kOneDiamondTwoClubs},
    {"RuleAdvanceOneHeartAfterOneDiamondRaise", kOneDiamondTwoDiamonds},
    {"RuleAdvanceOneHeartAfterOneDiamondTwoHearts", kOneDiamondTwoHearts},
    {"RuleAdvanceOneHeartAfterOneDiamondTwoSpades", kOneDiamondTwoSpades},
    {"RuleAdvanceOneHeartAfterOneDiamondTwoNT", kOneDiamondTwoNT},
    {"RuleAdvanceOneHeartAfterOneDiamondJumpRaise", kOneDiamondJumpRaise},
};

}  // namespace

// The tables above have internal linkage, so this object is what presents them outside the file.
// constinit makes the compiler reject any initializer that would have to run at startup; the
// object is therefore ready before constructors of static objects in other files run, whatever
// their order. constinit does not imply const, hence both words. A const at namespace scope is
// also internal unless an earlier declaration says extern, so its name must agree with that
// declaration to be visible elsewhere.
constinit const BidRuleFile kOneHeartOvercallAdvanceRules{
    "Advances of partner's 1H overcall of their minor", kRules};

}  // namespace bid
