// The advances of partner's takeout double of their 1H or 1S opening, and
// of their weak 2H or 2S followed by a raise, a new suit or 2NT
// (DispatchAfterOurDouble selects them). Each rates one call.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceTerms.h"

namespace bid {

namespace {

// Theirs: 1H P, or 1H P P after a balancing double.
constexpr BidRowSource kOverOneHeartPass[] = {
    {"1", BID_GOOD_FIVE(S), "-> 4S"},
    {"2", BID_STOP(H) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2H"},
    {"4", "len(C) >= 6 and hcp >= 10", "-> 3C"},
    {"5", "len(D) >= 6 and hcp >= 10", "-> 3D"},
    {"6", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"7", BID_STOP(H) " and hcp >= 10", "-> 2NT"},
    {"8", "len(C) >= 5 and " BID_PREF(C, D) " and hcp >= 10", "-> 3C"},
    {"9", "len(D) >= 5 and hcp >= 10", "-> 3D"},
    {"10", "len(S) >= 4", "-> 1S"},
    {"11", BID_STOP(H) " and hcp >= 6", "-> 1NT"},
    {"12", "len(C) >= 4 and " BID_PREF(C, D), "-> 2C"},
    {"13", "len(D) < 4 and len(S) >= 3", "-> 1S"},
    {"14", "len(D) < 4 and len(C) >= 3 and " BID_PREF(C, D), "-> 2C"},
    {"15", "otherwise", "-> 2D"},
};

// Theirs: 1H 1S.
constexpr BidRowSource kOverOneHeartOneSpade[] = {
    {"1", BID_STOPS(H, S) " and hcp >= 13", "-> 3NT"},
    {"2", "hcp >= 13", "-> 2S"},
    {"3", "len(C) >= 6 and hcp >= 10", "-> 2C"},
    {"4", "len(D) >= 6 and hcp >= 10", "-> 2D"},
    {"5", BID_STOPS(H, S) " and hcp >= 10", "-> 2NT"},
    {"6", "len(C) >= 4 and hcp >= 10", "-> 2C"},
    {"7", "len(D) >= 4 and hcp >= 10", "-> 2D"},
    {"8", "pts(H) >= 3 and pts(S) >= 3 and hcp >= 6", "-> 1NT"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: 1S P, or 1S P P after a balancing double.
constexpr BidRowSource kOverOneSpadePass[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_STOP(S) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2S"},
    {"4", "len(C) >= 6 and hcp >= 10", "-> 3C"},
    {"5", "len(D) >= 6 and hcp >= 10", "-> 3D"},
    {"6", "len(H) >= 5 and hcp >= 10", "-> 3H"},
    {"7", BID_STOP(S) " and hcp >= 10", "-> 2NT"},
    {"8", "len(C) >= 5 and hcp >= 10", "-> 3C"},
    {"9", "len(D) >= 5 and hcp >= 10", "-> 3D"},
    {"10", "len(H) >= 5 and " BID_PREF(H, S), "-> 2H"},
    {"11", "len(S) >= 5", "-> 2S"},
    {"12", BID_STOP(S) " and hcp >= 6", "-> 1NT"},
    {"13", "len(D) >= 5", "-> 2D"},
    {"14", "len(H) >= 4 and " BID_PREF(H, S), "-> 2H"},
    {"15", "len(S) >= 4", "-> 2S"},
    {"16", "len(D) >= 4", "-> 2D"},
    {"17", "len(H) >= 3 and " BID_PREF(H, S), "-> 2H"},
    {"18", "len(S) >= 3", "-> 2S"},
    {"19", "otherwise", "-> 2D"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOverOneHeartPass", kOverOneHeartPass},
    {"RuleAdvanceOverOneHeartOneSpade", kOverOneHeartOneSpade},
    {"RuleAdvanceOverOneSpadePass", kOverOneSpadePass},
};

// Over their major M and a redouble: a six-card minor, the other major A
// with four (the bid `a`), a four-card minor. Columns "A a".
constexpr BidRowSource kAfterRedoubleRows[] = {
    {"1", "len(C) >= 6", "-> 2C"},
    {"2", "len(D) >= 6", "-> 2D"},
    {"3", "len({A}) >= 4", "-> {a}"},
    {"4", "len(C) >= 4", "-> 2C"},
    {"5", "len(D) >= 4", "-> 2D"},
    {"6", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterRedouble[] = {
    {"RuleAdvanceOverOneHeartRedouble", nullptr, {"S", "1S"}},
    {"RuleAdvanceOverOneSpadeRedouble", nullptr, {"H", "2H"}},
};

// Over their major M and 2C: the other major A at game, 3NT, the cue bid,
// diamonds, A, 2NT. Columns "A M".
constexpr BidRowSource kOverTwoClubsRows[] = {
    {"1", BID_GOOD_FIVE({A}), "-> 4{A}"},
    {"2", BID_STOPS({M}, C) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2{M}"},
    {"4", "len(D) >= 6 and hcp >= 10", "-> 2D"},
    {"5", "len({A}) >= 4 and hcp >= 10", "-> 2{A}"},
    {"6", BID_STOPS({M}, C) " and hcp >= 10", "-> 2NT"},
    {"7", "len(D) >= 4 and hcp >= 10", "-> 2D"},
    {"8", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverTwoClubs[] = {
    {"RuleAdvanceOverOneHeartTwoClubs", nullptr, {"S", "H"}},
    {"RuleAdvanceOverOneSpadeTwoClubs", nullptr, {"H", "S"}},
};

// Over their major M and 2D. Columns "A M".
constexpr BidRowSource kOverTwoDiamondsRows[] = {
    {"1", BID_GOOD_FIVE({A}), "-> 4{A}"},
    {"2", BID_STOPS({M}, D) " and hcp >= 13", "-> 3NT"},
    {"3", "hcp >= 13", "-> 2{M}"},
    {"4", "len({A}) >= 4 and hcp >= 10", "-> 2{A}"},
    {"5", BID_STOPS({M}, D) " and hcp >= 10", "-> 2NT"},
    {"6", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverTwoDiamonds[] = {
    {"RuleAdvanceOverOneHeartTwoDiamonds", nullptr, {"S", "H"}},
    {"RuleAdvanceOverOneSpadeTwoDiamonds", nullptr, {"H", "S"}},
};

// Theirs 1H 2S; 1S 2H or 2H 2S.
constexpr BidMemberSource kBothMajors[] = {
    {"RuleAdvanceOverOneHeartTwoSpades", nullptr, {BID_STOPS(H, S)}},
    {"RuleAdvanceOverBothMajors", nullptr, {BID_STOPS(S, H)}},
};

// Their major and a raise, 2NT or a minor at the three level.
constexpr BidMemberSource kAtThree[] = {
    {"RuleAdvanceOverHeartsRaise", nullptr, {"S", BID_STOP(H)}},
    {"RuleAdvanceOverHeartsThreeClubs", nullptr, {"S", BID_STOPS(H, C)}},
    {"RuleAdvanceOverHeartsThreeDiamonds", nullptr, {"S", BID_STOPS(H, D)}},
    {"RuleAdvanceOverSpadesRaise", nullptr, {"H", BID_STOP(S)}},
    {"RuleAdvanceOverSpadesThreeClubs", nullptr, {"H", BID_STOPS(S, C)}},
    {"RuleAdvanceOverSpadesThreeDiamonds", nullptr, {"H", BID_STOPS(S, D)}},
};

constexpr BidFamilySource kFamilies[] = {
    {"A a", kAfterRedoubleRows, kAfterRedouble},
    {"A M", kOverTwoClubsRows, kOverTwoClubs},
    {"A M", kOverTwoDiamondsRows, kOverTwoDiamonds},
    {"stops", kStoppedNTRows, kBothMajors},
    {"A stops", kMajorGameOrNTRows, kAtThree},
};

}  // namespace

constinit const BidRuleFile kDoubleOfOneMajorAdvanceRules{
    "Advances of partner's double of 1H or 1S", kRules, kFamilies};

}  // namespace bid
