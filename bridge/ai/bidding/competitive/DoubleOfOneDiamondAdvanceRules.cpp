// The advances of partner's takeout double of their 1D opening, and of
// their weak 2D when the responder bid a major (DispatchAfterOurDouble
// selects them). Each rates one call.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceTerms.h"

namespace bid {

namespace {

// Theirs: 1D P, or 1D P P after a balancing double.
constexpr BidRowSource kAfterPass[] = {
    {"1", BID_GOOD_FIVE(H), "-> 4H"},
    {"2", BID_GOOD_FIVE(S), "-> 4S"},
    {"3", "hcp >= 13 and " BID_STOP(D), "-> 3NT"},
    {"4", "hcp >= 13", "-> 2D"},
    {"5", "len(C) >= 6 and hcp >= 10", "-> 3C"},
    {"6", "len(H) >= 4 and " BID_PREF(H, S) " and hcp >= 10", "-> 2H"},
    {"7", "len(S) >= 4 and hcp >= 10", "-> 2S"},
    {"8", BID_STOP(D) " and hcp >= 10", "-> 2NT"},
    {"9", "len(C) >= 5 and pts(C) >= 3 and hcp >= 10", "-> 3C"},
    {"10", "len(H) >= 4 and " BID_PREF(H, S), "-> 1H"},
    {"11", "len(S) >= 4", "-> 1S"},
    {"12", BID_STOP(D) " and hcp >= 6", "-> 1NT"},
    {"13", "len(C) >= 4", "-> 2C"},
    {"14", "len(H) >= 3 and " BID_PREF(H, S), "-> 1H"},
    {"15", "len(S) >= 3", "-> 1S"},
    {"16", "otherwise", "-> 2C"},
};

// Theirs: 1D XX or 1D P XX.
constexpr BidRowSource kAfterRedouble[] = {
    {"1", "len(C) >= 6", "-> 2C"},
    {"2", "len(H) >= 4 and " BID_PREF(H, S), "-> 1H"},
    {"3", "len(S) >= 4", "-> 1S"},
    {"4", "len(C) >= 4", "-> 2C"},
    {"5", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleAdvanceOverOneDiamondPass", kAfterPass},
    {"RuleAdvanceOverOneDiamondRedouble", kAfterRedouble},
};

// Theirs 1D 1H, 1D 1S, 1D 2H or 2D 2H, 1D 2S or 2D 2S, and 1D 3C.
constexpr BidMemberSource kOverOneHeart[] = {
    {"RuleAdvanceOverOneDiamondOneHeart", nullptr, {"D", "C"}}};
constexpr BidMemberSource kOverOneSpade[] = {
    {"RuleAdvanceOverOneDiamondOneSpade", nullptr, {"D", "C"}}};
constexpr BidMemberSource kOverTwoHearts[] = {{"RuleAdvanceOverDiamondsTwoHearts", nullptr, {"D"}}};
constexpr BidMemberSource kOverTwoSpades[] = {
    {"RuleAdvanceOverDiamondsTwoSpades", nullptr, {"H", BID_STOPS(D, S)}}};
constexpr BidMemberSource kOverThreeClubs[] = {
    {"RuleAdvanceOverOneDiamondThreeClubs", nullptr, {"H", "S", BID_STOPS(C, D)}}};

constexpr BidFamilySource kFamilies[] = {
    {"x o", kOverMinorAndOneHeartRows, kOverOneHeart},
    {"x o", kOverMinorAndOneSpadeRows, kOverOneSpade},
    {"x", kOverMinorAndTwoHeartsRows, kOverTwoHearts},
    {"A stops", kMajorGameOrStoppedNTRows, kOverTwoSpades},
    {"A B stops", kTwoMajorGamesOrNTRows, kOverThreeClubs},
};

}  // namespace

constinit const BidRuleFile kDoubleOfOneDiamondAdvanceRules{
    "Advances of partner's double of 1D", kRules, kFamilies};

}  // namespace bid
