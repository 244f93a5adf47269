// The advances of partner's double of their 1NT, weak two or three-level
// opening, and of their one-level opening followed by a jump (1D 3D or
// 1D 2NT, 1S 3H) that share a rule with them (DispatchAfterOurDouble
// selects them). Over 1NT the longest suit is bid at the two level; over
// the preempts a major game with a good five cards and 13, 3NT with their
// suits stopped, else a suit at the cheapest level. Each rates one call.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceTerms.h"

namespace bid {

namespace {

// Theirs: 1NT P or 1NT P P.
constexpr BidRowSource kOverOneNTPass[] = {
    {"1", "len(H) >= 6 and " BID_PREF(H, S), "-> 2H"},
    {"2", "len(S) >= 6", "-> 2S"},
    {"3", "len(C) >= 6 and " BID_PREF(C, D), "-> 2C"},
    {"4", "len(D) >= 6", "-> 2D"},
    {"5", "len(H) >= 5 and " BID_PREF(H, S), "-> 2H"},
    {"6", "len(S) >= 5", "-> 2S"},
    {"7", "len(C) >= 5 and " BID_PREF(C, D), "-> 2C"},
    {"8", "len(D) >= 5", "-> 2D"},
    {"9", "len(H) >= 4 and " BID_PREF(H, S), "-> 2H"},
    {"10", "len(S) >= 4", "-> 2S"},
    {"11", "len(C) >= 4 and " BID_PREF(C, D), "-> 2C"},
    {"12", "otherwise", "-> 2D"},
};

// Theirs: 1NT XX or 1NT P XX. A hand that reaches the last row holds four
// or more diamonds.
constexpr BidRowSource kOverOneNTRedouble[] = {
    {"1", "len(H) >= 6", "-> 2H"},  {"2", "len(S) >= 6", "-> 2S"},
    {"3", "len(C) >= 6", "-> 2C"},  {"4", "len(D) >= 6", "-> 2D"},
    {"5", "len(H) >= 5", "-> 2H"},  {"6", "len(S) >= 5", "-> 2S"},
    {"7", "len(C) >= 5", "-> 2C"},  {"8", "len(D) >= 5", "-> 2D"},
    {"9", "len(H) >= 4", "-> 2H"},  {"10", "len(S) >= 4", "-> 2S"},
    {"11", "len(C) >= 4", "-> 2C"}, {"12", "otherwise", "-> 2D"},
};

// Theirs: 1NT 2C.
constexpr BidRowSource kOverOneNTTwoClubs[] = {
    {"1", "len(H) >= 6", "-> 2H"}, {"2", "len(S) >= 6", "-> 2S"}, {"3", "len(D) >= 6", "-> 2D"},
    {"4", "len(H) >= 5", "-> 2H"}, {"5", "len(S) >= 5", "-> 2S"}, {"6", "len(D) >= 5", "-> 2D"},
    {"7", "otherwise", "-> Pass"},
};

// Theirs: 1NT 2D.
constexpr BidRowSource kOverOneNTTwoDiamonds[] = {
    {"1", "len(H) >= 6", "-> 2H"}, {"2", "len(S) >= 6", "-> 2S"}, {"3", "len(H) >= 5", "-> 2H"},
    {"4", "len(S) >= 5", "-> 2S"}, {"5", "otherwise", "-> Pass"},
};

// Theirs: 1NT 2H.
constexpr BidRowSource kOverOneNTTwoHearts[] = {
    {"1", "len(S) >= 5", "-> 2S"},
    {"2", "otherwise", "-> Pass"},
};

// Theirs: 2D P, 2D P P, 2D XX or 2D P XX.
constexpr BidRowSource kOverTwoDiamonds[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_GOOD_FIVE(H), "-> 4H"},
    {"3", BID_STOP(D) " and hcp >= 13", "-> 3NT"},
    {"4", "hcp >= 13", "-> 3D"},
    {"5", "len(C) >= 6", "-> 3C"},
    {"6", "len(H) >= 4 and " BID_PREF(H, S), "-> 2H"},
    {"7", "len(S) >= 4", "-> 2S"},
    {"8", BID_STOP(D) " and hcp >= 10", "-> 2NT"},
    {"9", "len(C) >= 4", "-> 3C"},
    {"10", "len(H) >= 3 and " BID_PREF(H, S), "-> 2H"},
    {"11", "len(S) >= 3", "-> 2S"},
    {"12", "otherwise", "-> 3C"},
};

// Theirs: 2H P, 2H P P, 2H XX or 2H P XX.
constexpr BidRowSource kOverTwoHearts[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_STOP(H) " and hcp >= 13", "-> 3NT"},
    {"3", "len(C) >= 6", "-> 3C"},
    {"4", "len(D) >= 6", "-> 3D"},
    {"5", "len(S) >= 4", "-> 2S"},
    {"6", BID_STOP(H) " and hcp >= 10", "-> 2NT"},
    {"7", "len(C) >= 4 and " BID_PREF(C, D), "-> 3C"},
    {"8", "len(D) >= 4", "-> 3D"},
    {"9", "len(S) >= 3", "-> 2S"},
    {"10", "len(D) >= 3 and " BID_PREF(D, C), "-> 3D"},
    {"11", "otherwise", "-> 3C"},
};

// Theirs: 2S P, 2S P P, 2S XX or 2S P XX.
constexpr BidRowSource kOverTwoSpades[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_STOP(S) " and hcp >= 13", "-> 3NT"},
    {"3", "len(C) >= 6", "-> 3C"},
    {"4", "len(D) >= 6", "-> 3D"},
    {"5", "len(H) >= 5", "-> 3H"},
    {"6", BID_STOP(S) " and hcp >= 10", "-> 2NT"},
    {"7", "len(H) >= 4", "-> 3H"},
    {"8", "len(C) >= 4 and " BID_PREF(C, D), "-> 3C"},
    {"9", "len(D) >= 4", "-> 3D"},
    {"10", "len(H) >= 3", "-> 3H"},
    {"11", "len(D) >= 3 and " BID_PREF(D, C), "-> 3D"},
    {"12", "otherwise", "-> 3C"},
};

// Theirs: 1S 3H, 2S 3H or 3H 3S.
constexpr BidRowSource kOverBothMajorsAtThree[] = {
    {"1", BID_STOPS(S, H) " and hcp >= 13", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

// Theirs: 3H P, 3H P P, 3H XX or 3H P XX.
constexpr BidRowSource kOverThreeHearts[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_STOP(H) " and hcp >= 13", "-> 3NT"},
    {"3", "len(C) >= 6", "-> 4C"},
    {"4", "len(D) >= 6", "-> 4D"},
    {"5", "len(S) >= 4", "-> 3S"},
    {"6", "len(C) >= 4 and " BID_PREF(C, D), "-> 4C"},
    {"7", "len(D) >= 4", "-> 4D"},
    {"8", "len(S) >= 3", "-> 3S"},
    {"9", "len(C) >= 3 and " BID_PREF(C, D), "-> 4C"},
    {"10", "otherwise", "-> 4D"},
};

// Theirs: 3H 4H.
constexpr BidRowSource kOverThreeHeartsRaised[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

// Theirs: 3S P, 3S P P, 3S XX or 3S P XX; the heart game needs no points
// beyond the suit's.
constexpr BidRowSource kOverThreeSpades[] = {
    {"1", "len(H) >= 5 and pts(H) >= 5", "-> 4H"},
    {"2", BID_STOP(S) " and hcp >= 13", "-> 3NT"},
    {"3", "len(H) >= 6", "-> 4H"},
    {"4", "len(C) >= 6", "-> 4C"},
    {"5", "len(D) >= 6", "-> 4D"},
    {"6", "len(H) >= 5", "-> 4H"},
    {"7", "len(C) >= 5", "-> 4C"},
    {"8", "len(D) >= 5", "-> 4D"},
    {"9", "len(H) >= 4", "-> 4H"},
    {"10", "len(C) >= 4 and " BID_PREF(C, D), "-> 4C"},
    {"11", "len(D) >= 4", "-> 4D"},
    {"12", "len(H) >= 3", "-> 4H"},
    {"13", "len(C) >= 3 and " BID_PREF(C, D), "-> 4C"},
    {"14", "otherwise", "-> 4D"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOverOneNTPass", kOverOneNTPass},
    {"RuleAdvanceOverOneNTRedouble", kOverOneNTRedouble},
    {"RuleAdvanceOverOneNTTwoClubs", kOverOneNTTwoClubs},
    {"RuleAdvanceOverOneNTTwoDiamonds", kOverOneNTTwoDiamonds},
    {"RuleAdvanceOverOneNTTwoHearts", kOverOneNTTwoHearts},
    {"RuleAdvanceOverTwoDiamonds", kOverTwoDiamonds},
    {"RuleAdvanceOverTwoHearts", kOverTwoHearts},
    {"RuleAdvanceOverTwoSpades", kOverTwoSpades},
    {"RuleAdvanceOverMajorsAtThree", kOverBothMajorsAtThree},
    {"RuleAdvanceOverThreeHearts", kOverThreeHearts},
    {"RuleAdvanceOverThreeHeartsFourHearts", kOverThreeHeartsRaised},
    {"RuleAdvanceOverThreeSpades", kOverThreeSpades},
};

// Over their minor preempt x: the major games, 3NT, the other minor o
// with six (the bid `ob`), a major with four or three by preference, the
// other minor with four, else the other minor. Columns "x o ob".
constexpr BidRowSource kOverMinorPreemptRows[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_GOOD_FIVE(H), "-> 4H"},
    {"3", BID_STOP({x}) " and hcp >= 13", "-> 3NT"},
    {"4", "len({o}) >= 6", "-> {ob}"},
    {"5", "len(H) >= 4 and " BID_PREF(H, S), "-> 3H"},
    {"6", "len(S) >= 4", "-> 3S"},
    {"7", "len({o}) >= 4", "-> {ob}"},
    {"8", "len(H) >= 3 and " BID_PREF(H, S), "-> 3H"},
    {"9", "len(S) >= 3", "-> 3S"},
    {"10", "otherwise", "-> {ob}"},
};
constexpr BidMemberSource kOverMinorPreempt[] = {
    {"RuleAdvanceOverThreeClubs", nullptr, {"C", "D", "3D"}},
    {"RuleAdvanceOverThreeDiamonds", nullptr, {"D", "C", "4C"}},
};

// A new suit or a raise over their opening: both major games (spades or
// hearts first) or one, else 3NT with their suits stopped.
constexpr BidMemberSource kTwoMajorGames[] = {
    {"RuleAdvanceOverTwoDiamondsThreeClubs", nullptr, {"H", "S", BID_STOPS(D, C)}},
    {"RuleAdvanceOverDiamondsRaise", nullptr, {"H", "S", BID_STOP(D)}},
    {"RuleAdvanceOverThreeClubsThreeDiamonds", nullptr, {"S", "H", BID_STOPS(C, D)}},
};
constexpr BidMemberSource kOneMajorGame[] = {
    {"RuleAdvanceOverThreeClubsThreeHearts", nullptr, {"S", BID_STOPS(C, H)}},
    {"RuleAdvanceOverThreeClubsThreeSpades", nullptr, {"H", BID_STOPS(C, S)}},
    {"RuleAdvanceOverThreeDiamondsThreeHearts", nullptr, {"S", BID_STOPS(D, H)}},
    {"RuleAdvanceOverThreeDiamondsThreeSpades", nullptr, {"H", BID_STOPS(D, S)}},
};

constexpr BidFamilySource kFamilies[] = {
    {"x o ob", kOverMinorPreemptRows, kOverMinorPreempt},
    {"A B stops", kTwoMajorGamesOrNTRows, kTwoMajorGames},
    {"A stops", kMajorGameOrNTRows, kOneMajorGame},
};

}  // namespace

constinit const BidRuleFile kDoubleOfHigherOpeningAdvanceRules{
    "Advances of partner's double of 1NT, a weak two or a preempt", kRules, kFamilies};

}  // namespace bid
