// The opener's rebid after our one-of-a-suit opening, their overcall or
// double, partner's bid and their next call. Over their double partner's
// bid is natural and the opener raises with support; over an overcall in
// another suit it is a free bid or a jump, raised or turned into game; in
// their very suit it is a cue bid, answered with 3NT, a long suit or 2NT.
// Most of the rules are shared; the cue-bid answers and four single-suit
// rules are this file's own.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The opener after partner's cue bid of the overcall ----------------------------

constexpr BidRowSource kClubOpenerAfterDiamondCueBid[] = {
    {"1", "balanced and pts(S) >= 2 and pts(H) >= 2 and pts(D) >= 3 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))", "-> 3H"},
    {"3", "len(S) >= 5", "-> 3S"},
    {"4", "len(C) >= 6", "-> 3C"},
    {"5", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"6", "len(S) >= 4", "-> 2S"},
    {"7", "otherwise", "-> 2NT"},
};
// Rows are tried from the top and the first "->" that fits settles the call. Diamonds come twice:
// five rank above six clubs, four only after clubs and a spade suit. So four spades with six clubs
// rebid 3C, not 2S.
constexpr BidRowSource kClubOpenerAfterHeartCueBid[] = {
    {"1", "balanced and pts(S) >= 2 and pts(H) >= 3 and pts(D) >= 2 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(S) >= 5", "-> 3S"},
    {"3", "len(D) >= 5", "-> 3D"},
    {"4", "len(C) >= 6", "-> 3C"},
    {"5", "len(S) >= 4", "-> 2S"},
    {"6", "len(D) >= 4", "-> 3D"},
    {"7", "otherwise", "-> 2NT"},
};
// Four hearts have no row here, since 2H is no longer available over partner's 2S. With 1-4-3-5
// shape (spades first) and no 3NT, the hand drops to 2NT, while 0-4-4-5 shows its diamonds with
// 3D.
constexpr BidRowSource kClubOpenerAfterSpadeCueBid[] = {
    {"1", "balanced and pts(S) >= 3 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(H) >= 5", "-> 3H"},
    {"3", "len(D) >= 5", "-> 3D"},
    {"4", "len(C) >= 6", "-> 3C"},
    {"5", "len(D) >= 4", "-> 3D"},
    {"6", "otherwise", "-> 2NT"},
};
// Four clubs have no row: 3-1-5-4 ends in 2NT. Four spades do, because 2S is still below 2NT.
constexpr BidRowSource kDiamondOpenerAfterHeartCueBid[] = {
    {"1", "balanced and pts(S) >= 2 and pts(H) >= 3 and pts(D) >= 2 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(S) >= 5", "-> 3S"},
    {"3", "len(C) >= 5", "-> 3C"},
    {"4", "len(D) >= 6", "-> 3D"},
    {"5", "len(S) >= 4", "-> 2S"},
    {"6", "otherwise", "-> 2NT"},
};
// Six diamonds are tested before four clubs, so a 6-4 hand repeats diamonds and only a fifth club
// reverses that.
constexpr BidRowSource kDiamondOpenerAfterSpadeCueBid[] = {
    {"1", "balanced and pts(S) >= 3 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(H) >= 5", "-> 3H"},
    {"3", "len(C) >= 5", "-> 3C"},
    {"4", "len(D) >= 6", "-> 3D"},
    {"5", "len(C) >= 4", "-> 3C"},
    {"6", "otherwise", "-> 2NT"},
};
// The fallback is 3H rather than 2NT, so 3H does not promise a sixth heart. Row 2 still matters
// for its place: with six hearts and five clubs it gives 3H, where five hearts and five clubs give
// 3C.
constexpr BidRowSource kHeartOpenerAfterSpadeCueBid[] = {
    {"1", "balanced and pts(S) >= 3 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 2", "-> 3NT"},
    {"2", "len(H) >= 6", "-> 3H"},
    {"3", "len(C) >= 5", "-> 3C"},
    {"4", "len(D) >= 5", "-> 3D"},
    {"5", "otherwise", "-> 3H"},
};

// ---- Single-suit rules ---------------------------------------------------------------

constexpr BidRowSource kFiveDiamondsWithFourElseThreeNT[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "otherwise", "-> 3NT"},
};
// Strength is not tested; three clubs pass even with a maximum.
constexpr BidRowSource kFiveClubsWithFour[] = {
    {"1", "len(C) >= 4", "-> 5C"},
    {"2", "otherwise", "-> Pass"},
};
// Rows 1 and 2 make the same call, so their order is free. Three spades with 14 points pass, with
// 15 they bid 4S; a fourth spade removes the point test.
constexpr BidRowSource kFourSpadesWithFourOrThreeAnd15[] = {
    {"1", "len(S) >= 3 and hcp >= 15", "-> 4S"},
    {"2", "len(S) >= 4", "-> 4S"},
    {"3", "otherwise", "-> Pass"},
};
// There is no Pass row: the hand reaches game whatever its strength.
constexpr BidRowSource kFourHeartsWithFiveElseThreeNT[] = {
    {"1", "len(H) >= 5", "-> 4H"},
    {"2", "otherwise", "-> 3NT"},
};

// The dispatch rows below refer to these rules by the text of the name, so a renamed rule must be
// changed in both places.
constexpr BidRuleSource kRules[] = {
    {"RuleClubOpenerAfterDiamondCueBid", kClubOpenerAfterDiamondCueBid},
    {"RuleClubOpenerAfterHeartCueBid", kClubOpenerAfterHeartCueBid},
    {"RuleClubOpenerAfterSpadeCueBid", kClubOpenerAfterSpadeCueBid},
    {"RuleDiamondOpenerAfterHeartCueBid", kDiamondOpenerAfterHeartCueBid},
    {"RuleDiamondOpenerAfterSpadeCueBid", kDiamondOpenerAfterSpadeCueBid},
    {"RuleHeartOpenerAfterSpadeCueBid", kHeartOpenerAfterSpadeCueBid},
    {"RuleFiveDiamondsWithFourElseThreeNT", kFiveDiamondsWithFourElseThreeNT},
    {"RuleFiveClubsWithFour", kFiveClubsWithFour},
    {"RuleFourSpadesWithFourOrThreeAnd15", kFourSpadesWithFourOrThreeAnd15},
    {"RuleFourHeartsWithFiveElseThreeNT", kFourHeartsWithFiveElseThreeNT},
};

// ---- The sub-dispatchers: their call before partner's bid, then after it -------------

constexpr BidDispatchSource kOneClubTwoDiamonds[] = {
    {"1C 2D | 1D then (P, X, 2H-4NT)", "RuleClubOpenerAfterDiamondCueBid"},
    {"1C 2D | (1H, 1S, 2C) then (P, X, 2H-4NT); X then (P, 2H, 2S, 2NT, 3C)",
     "RuleThreeDiamondsWithSupport"},
};
// The left side holds our two bids, the right their first call and then their next. Row 1 thus
// covers 1C 1H 2H followed by a pass, a double or any bid from 2S, the first above partner's, up
// to 4NT.
constexpr BidDispatchSource kOneClubTwoHearts[] = {
    {"1C 2H | 1H then (P, X, 2S-4NT)", "RuleClubOpenerAfterHeartCueBid"},
    {"1C 2H | (1D, 1S, 2D) then (P, X, 2S-4NT)", "RuleThreeOrFourHearts"},
    {"1C 2H | X then (P, 2S, 2NT, 3C, 3D)", "RuleThreeHeartsWithSupport"},
};
// Their 2C, in the opener's own suit, is kept apart from the new-suit overcalls that share a
// raise.
constexpr BidDispatchSource kOneClubTwoSpades[] = {
    {"1C 2S | 1S then (P, X, 2NT-4NT)", "RuleClubOpenerAfterSpadeCueBid"},
    {"1C 2S | (1D, 1H, 2D, 2H) then (P, X, 2NT-4NT)", "RuleThreeOrFourSpades"},
    {"1C 2S | X then (P, 2NT, 3C, 3D, 3H)", "RuleThreeSpadesWithSupport"},
    {"1C 2S | 2C then (P, X, 2NT-4NT)", "RuleFiveClubsElseThreeNT"},
};
// After 3D the next calls are spelled out because 4H is left out; writing 3S-4NT would add it.
// Over 2D partner's 3H skips a level, while over 2S, 2NT or 3D it is the cheapest heart bid, which
// matches the split between the two raising rules.
constexpr BidDispatchSource kOneClubThreeHearts[] = {
    {"1C 3H | (2S, 2NT) then (P, X, 3S-4NT); 3D then (P, X, 3S, 3NT, 4C, 4D, 4S, 4NT)",
     "RuleFourHeartsWithFourOrThreeAnd15"},
    {"1C 3H | 2H then (P, X, 3S-4NT)", "RuleFiveClubsElseThreeNT"},
    {"1C 3H | 2D then (P, X, 3S-4NT)", "RuleFourHeartsWithSupport"},
};
// Jumps (over 2D, 2H) and cheapest spade bids (over 2NT, 3D, 3H) share one rule here, unlike the
// 3H table.
constexpr BidDispatchSource kOneClubThreeSpades[] = {
    {"1C 3S | (2D, 2H, 2NT, 3H) then (P, X, 3NT-4NT); 3D then (P, X, 3NT, 4C, 4D, 4S, 4NT)",
     "RuleFourSpadesWithSupport"},
    {"1C 3S | 2S then (P, X, 3NT-4NT)", "RuleFiveClubsElseThreeNT"},
};
constexpr BidDispatchSource kOneDiamondTwoHearts[] = {
    {"1D 2H | 1H then (P, X, 2S-4NT)", "RuleDiamondOpenerAfterHeartCueBid"},
    {"1D 2H | (1S, 2C) then (P, X, 2S-4NT)", "RuleThreeOrFourHearts"},
    {"1D 2H | X then (P, 2S-4NT)", "RuleThreeHeartsWithSupport"},
};
// No row takes a double of 2S as their next call, whereas the 2H table accepts one after an
// overcall.
constexpr BidDispatchSource kOneDiamondTwoSpades[] = {
    {"1D 2S | 1S then (P, 2NT-4NT)", "RuleDiamondOpenerAfterSpadeCueBid"},
    {"1D 2S | (1H, 2C, 2H) then (P, 2NT-4NT)", "RuleThreeOrFourSpades"},
    {"1D 2S | 2D then (P, 2NT-4NT)", "RuleFiveDiamondsWithFourElseThreeNT"},
    {"1D 2S | X then (P, 2NT-4NT)", "RuleThreeSpadesWithSupport"},
};
// Once they have doubled 1D, the opener passes 3C on every hand; only after an overcall does a
// rule look at the cards.
constexpr BidDispatchSource kOneDiamondThreeClubs[] = {
    {"1D 3C | 2C then (P, X, 3D-4NT)", "RuleFiveDiamondsWithFiveElseThreeNT"},
    {"1D 3C | (2D, 2H, 2S) then (P, 3D-4NT)", "RuleFiveClubsWithFour"},
    {"1D 3C | X then (P, 3D-4NT)", "Pass"},
};
// Their 2NT goes with the 2H cue-bid case, not with the suits that lead to a heart raise.
constexpr BidDispatchSource kOneDiamondThreeHearts[] = {
    {"1D 3H | (2S, 3C) then (P, X, 3S-4NT)", "RuleFourHeartsWithFourOrThreeAnd15"},
    {"1D 3H | (2H, 2NT) then (P, X, 3S-4NT)", "RuleFiveDiamondsWithFiveElseThreeNT"},
    {"1D 3H | 2C then (P, X, 3S-4NT)", "RuleFourHeartsWithSupport"},
};
// Only the three-level overcalls use the rule that wants 15 points with three spades: after 1D 3H
// 3S and a pass, three spades and 14 points stay in 3S.
constexpr BidDispatchSource kOneDiamondThreeSpades[] = {
    {"1D 3S | (2C, 2H, 2NT) then (P, X, 3NT-4NT)", "RuleFourSpadesWithSupport"},
    {"1D 3S | 2S then (P, X, 3NT-4NT)", "RuleFiveDiamondsWithFiveElseThreeNT"},
    {"1D 3S | (3C, 3H) then (P, X, 3NT-4NT)", "RuleFourSpadesWithFourOrThreeAnd15"},
};
// After the 1S overcall the opener never passes the cue bid, as that rule ends in 3H.
constexpr BidDispatchSource kOneHeartTwoSpades[] = {
    {"1H 2S | 1S then (P, 2NT-4NT)", "RuleHeartOpenerAfterSpadeCueBid"},
    {"1H 2S | (2C, 2D) then (P, 2NT-4NT)", "RuleThreeOrFourSpades"},
    {"1H 2S | 2H then (P, 2NT-4NT)", "RuleFourHeartsWithFiveElseThreeNT"},
    {"1H 2S | X then (P, 2NT-4NT)", "RuleThreeSpadesWithSupport"},
};
// The 3D case again omits 4H, so it cannot be folded into the range used for 2C, 2D and 3C.
constexpr BidDispatchSource kOneHeartThreeSpades[] = {
    {"1H 3S | (2C, 2D, 3C) then (P, X, 3NT-4NT); 3D then (P, X, 3NT, 4C, 4D, 4S, 4NT)",
     "RuleFourSpadesWithSupport"},
    {"1H 3S | 2S then (P, X, 3NT-4NT)", "RuleFourHeartsElseThreeNT"},
};
// Partner's 3H over 2H is the cue bid, yet it shares its rule with their 2S, a bid of the opener's
// suit. Over 3C and 3D the hearts are natural.
constexpr BidDispatchSource kOneSpadeThreeHearts[] = {
    {"1S 3H | (2H, 2S) then (P, X, 3S-4NT)", "RuleFourSpadesWithFiveElseThreeNT"},
    {"1S 3H | 3C then (P, X, 3S-4NT); 3D then (P, X, 3S, 3NT, 4C, 4D, 4S, 4NT)",
     "RuleFourHeartsElseThreeNT"},
    {"1S 3H | X then (P, 3S-4NT)", "Pass"},
};

// Each table is picked by our two bids and sorts their calls itself. These are plain const
// objects, not constexpr like the rows, so another file's static initializer must not count on
// them being built already.
const BidDispatchTable kTables[] = {
    {"DispatchAfterOurOneClubAndTwoDiamonds", kOneClubTwoDiamonds},
    {"DispatchAfterOurOneClubAndTwoHearts", kOneClubTwoHearts},
    {"DispatchAfterOurOneClubAndTwoSpades", kOneClubTwoSpades},
    {"DispatchAfterOurOneClubAndThreeHearts", kOneClubThreeHearts},
    {"DispatchAfterOurOneClubAndThreeSpades", kOneClubThreeSpades},
    {"DispatchAfterOurOneDiamondAndTwoHearts", kOneDiamondTwoHearts},
    {"DispatchAfterOurOneDiamondAndTwoSpades", kOneDiamondTwoSpades},
    {"DispatchAfterOurOneDiamondAndThreeClubs", kOneDiamondThreeClubs},
    {"DispatchAfterOurOneDiamondAndThreeHearts", kOneDiamondThreeHearts},
    {"DispatchAfterOurOneDiamondAndThreeSpades", kOneDiamondThreeSpades},
    {"DispatchAfterOurOneHeartAndTwoSpades", kOneHeartTwoSpades},
    {"DispatchAfterOurOneHeartAndThreeSpades", kOneHeartThreeSpades},
    {"DispatchAfterOurOneSpadeAndThreeHearts", kOneSpadeThreeHearts},
};

}  // namespace

// constinit makes the build fail if the rule list stops being a constant expression. No family
// list is passed, since every rule here has its own complete rows.
constinit const BidRuleFile kOpenerAfterBidOverInterferenceRules{
    "Opener's rebid after partner's bid over their interference", kRules};

}  // namespace bid
