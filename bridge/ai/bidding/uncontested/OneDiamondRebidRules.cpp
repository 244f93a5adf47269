// The opener's second call after 1D and partner's response (the opponents
// passed). Strength classes as after 1C: strong 19 or more HCP, medium
// 17-18, minimum 16 or fewer. After 1D 1H, 1D 1S and 1D 1NT the strong
// class is tried first; then four clubs rebid 2C in either lesser class,
// and only then does the rule split by class. The 4NT bids are ace asks.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MinorRebidTemplates.h"

namespace bid {

namespace {

constexpr BidRowSource kAfter1D1H[] = {
    {"strong", "hcp >= 19", "len(C) >= 4 -> 3C; len(S) >= 4 -> 3S; len(H) >= 4 -> 4H; otherwise -> 2NT"},
    {"then", "len(C) >= 4", "-> 2C"},
    {"medium", "hcp 17-18", "len(H) >= 4 -> 3H; len(S) >= 4 -> 2S; otherwise -> 3D"},
    {"minimum", "otherwise",
     "len(H) >= 4 -> 2H; len(H) = 3 and pts(H) >= 5 -> 2H; len(S) >= 4 -> 1S; len(D) >= 5 -> 2D; "
     "otherwise -> 1NT"},
};

constexpr BidRowSource kAfter1D1S[] = {
    {"strong", "hcp >= 19", "len(C) >= 4 -> 3C; len(H) >= 4 -> 3H; len(S) >= 4 -> 4S; otherwise -> 2NT"},
    {"then", "len(C) >= 4", "-> 2C"},
    {"medium", "hcp 17-18", "len(S) >= 4 -> 3S; len(H) >= 4 -> 2H; otherwise -> 3D"},
    {"minimum", "otherwise",
     "len(S) >= 4 -> 2S; len(S) = 3 and pts(S) >= 5 -> 2S; len(D) >= 5 -> 2D; otherwise -> 1NT"},
};

constexpr BidRowSource kAfter1D1NT[] = {
    {"strong", "hcp >= 19", "len(C) >= 4 -> 3C; len(H) >= 4 -> 3H; len(S) >= 4 -> 3S; otherwise -> 3NT"},
    {"then", "len(C) >= 4", "-> 2C"},
    {"medium", "hcp 17-18", "len(H) >= 4 -> 2H; len(S) >= 4 -> 2S; len(D) >= 5 -> 3D; otherwise -> 2NT"},
    {"minimum", "otherwise", "len(D) >= 6 -> 2D; otherwise -> Pass"},
};

constexpr BidRowSource kAfter1D2C[] = {
    {"strong", "hcp >= 19",
     "len(H) >= 4 -> 3H; len(S) >= 4 -> 3S; len(D) >= 6 -> 4D; len(C) >= 5 -> 4C; "
     "ourPartScore <= 29 -> 3NT; otherwise -> 2NT"},
    {"medium", "hcp 17-18", "len(C) >= 5 -> 4C; len(H) >= 4 -> 2H; len(S) >= 4 -> 2S; otherwise -> 3D"},
    {"minimum", "otherwise", "len(C) >= 4 -> 3C; len(D) >= 5 -> 2D; otherwise -> 2NT"},
};

constexpr BidRowSource kAfter1D2NT[] = {
    {"1", "hcp >= 19 and len(D) >= 5", "-> 4NT"},
    {"2", "hcp >= 17 and len(D) >= 5", "ourPartScore >= 40 -> 3D; ourPartScore >= 20 -> 4D; otherwise -> 5D"},
    {"3", "len(D) <= 5", "-> 3NT"},
    {"4", "otherwise", "ourPartScore >= 40 -> 3D; ourPartScore >= 20 -> 4D; otherwise -> 5D"},
};

constexpr BidRowSource kAfter1D3C[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp >= 15 and len(C) >= 4", "-> 4NT"},
    {"3", "len(C) >= 4", "-> 4C"},
    {"4", "len(C) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"5", "len(D) >= 6 and len(C) <= 2", "-> 3D"},
    {"6", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfter1D3D[] = {
    {"1", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "hcp 14-16 and len(D) >= 6", "-> 5D"},
    {"3", "hcp >= 17 and len(D) >= 5", "-> 5D"},
    {"4", "hcp >= 19", "-> 3NT"},
    {"5", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1D3NT[] = {
    {"1", "hcp >= 19", "-> 4NT"},
    {"2", "hcp >= 17 and len(D) >= 5", "-> 4NT"},
    {"3", "len(D) >= 5", "ourPartScore >= 20 -> 4D; otherwise -> 5D"},
    {"4", "otherwise", "-> Pass"},
};

// The rules of the same form as after 1C 2C, 1C 2H and 1C 2S.
constexpr BidMemberSource kMinorRaises[] = {
    {"RebidAfter1D2D", nullptr, {"D", "5", "6", "5"}},
};
constexpr BidMemberSource kMajorJumpShifts[] = {
    {"RebidAfter1D2H", nullptr, {"H", "2S", "C", "D"}},
    {"RebidAfter1D2S", nullptr, {"S", "3S", "C", "D"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"m short long long19", kMinorRaiseRebidRows, kMinorRaises},
    {"M spades o m", kMajorJumpShiftRebidRows, kMajorJumpShifts},
};

constexpr BidRuleSource kRules[] = {
    {"RebidAfter1D1H", kAfter1D1H},   {"RebidAfter1D1S", kAfter1D1S},
    {"RebidAfter1D1NT", kAfter1D1NT}, {"RebidAfter1D2C", kAfter1D2C},
    {"RebidAfter1D2NT", kAfter1D2NT}, {"RebidAfter1D3C", kAfter1D3C},
    {"RebidAfter1D3D", kAfter1D3D},   {"RebidAfter1D3NT", kAfter1D3NT},
};

}  // namespace

constinit const BidRuleFile kOneDiamondRebidRules{"Opener's rebid after 1D", kRules, kFamilies};

}  // namespace bid
