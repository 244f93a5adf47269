// The opener's second call after 1C and partner's response (the opponents
// passed). Several rules sort the hand by strength first: strong 19 or more
// HCP, medium 17-18, minimum 16 or fewer; then the first suit that
// qualifies, in the order the class gives, names the call. The 4NT bids are
// ace asks (the slam family of the 1C and 1D dispatch answers them).
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MinorRebidTemplates.h"

namespace bid {

namespace {

constexpr BidRowSource kAfter1C1D[] = {
    {"strong", "hcp >= 19", "len(H) >= 4 -> 3H; len(S) >= 4 -> 3S; len(D) >= 4 -> 4D; otherwise -> 2NT"},
    {"medium", "hcp 17-18", "len(H) >= 4 -> 2H; len(S) >= 4 -> 2S; len(D) >= 4 -> 3D; otherwise -> 3C"},
    {"minimum", "otherwise",
     "len(H) >= 4 -> 1H; len(S) >= 4 -> 1S; len(D) >= 4 -> 2D; len(C) >= 5 -> 2C; otherwise -> 1NT"},
};

// The medium class names a new suit before it raises hearts.
constexpr BidRowSource kAfter1C1H[] = {
    {"strong", "hcp >= 19", "len(D) >= 4 -> 3D; len(S) >= 4 -> 3S; len(H) >= 4 -> 4H; otherwise -> 2NT"},
    {"medium", "hcp 17-18", "len(D) >= 4 -> 2D; len(S) >= 4 -> 2S; len(H) >= 4 -> 3H; otherwise -> 3C"},
    {"minimum", "otherwise",
     "len(H) >= 4 -> 2H; len(H) = 3 and pts(H) >= 5 -> 2H; len(S) >= 4 -> 1S; len(C) >= 5 -> 2C; "
     "otherwise -> 1NT"},
};

// The medium class raises spades before it names a new suit; a minimum
// with four hearts has no heart bid.
constexpr BidRowSource kAfter1C1S[] = {
    {"strong", "hcp >= 19", "len(D) >= 4 -> 3D; len(H) >= 4 -> 3H; len(S) >= 4 -> 4S; otherwise -> 2NT"},
    {"medium", "hcp 17-18", "len(S) >= 4 -> 3S; len(D) >= 4 -> 2D; len(H) >= 4 -> 2H; otherwise -> 3C"},
    {"minimum", "otherwise",
     "len(S) >= 4 -> 2S; len(S) = 3 and pts(S) >= 5 -> 2S; len(C) >= 5 -> 2C; otherwise -> 1NT"},
};

constexpr BidRowSource kAfter1C1NT[] = {
    {"strong", "hcp >= 19", "len(D) >= 4 -> 3D; len(H) >= 4 -> 3H; len(S) >= 4 -> 3S; otherwise -> 3NT"},
    {"medium", "hcp 17-18",
     "len(D) >= 4 -> 2D; len(H) >= 4 -> 2H; len(S) >= 4 -> 2S; len(C) >= 5 -> 3C; otherwise -> 2NT"},
    {"minimum", "otherwise", "len(C) >= 6 -> 2C; otherwise -> Pass"},
};

constexpr BidRowSource kAfter1C2D[] = {
    {"1", "hcp >= 17", "-> 4NT"},
    {"2", "hcp >= 15 and len(D) >= 4", "-> 4NT"},
    {"3", "len(D) >= 4", "-> 3D"},
    {"4", "len(C) >= 6", "-> 3C"},
    {"5", "otherwise", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
};

constexpr BidRowSource kAfter1C2NT[] = {
    {"1", "hcp >= 19 and len(C) >= 5", "-> 4NT"},
    {"2", "hcp >= 17 and len(C) >= 4", "ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; otherwise -> 5C"},
    {"3", "len(C) <= 4", "-> 3NT"},
    {"4", "otherwise", "ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; otherwise -> 5C"},
};

constexpr BidRowSource kAfter1C3C[] = {
    {"1", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "hcp 14-16 and len(C) >= 6", "-> 5C"},
    {"3", "hcp >= 17 and len(C) >= 4", "-> 5C"},
    {"4", "hcp >= 19", "-> 3NT"},
    {"5", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C3NT[] = {
    {"1", "hcp >= 19", "-> 4NT"},
    {"2", "hcp >= 17 and len(C) >= 5", "-> 4NT"},
    {"3", "len(C) >= 5", "ourPartScore >= 20 -> 4C; otherwise -> 5C"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidMemberSource kMinorRaises[] = {
    {"RebidAfter1C2C", nullptr, {"C", "4", "5", "4"}},
};
constexpr BidMemberSource kMajorJumpShifts[] = {
    {"RebidAfter1C2H", nullptr, {"H", "2S", "D", "C"}},
    {"RebidAfter1C2S", nullptr, {"S", "3S", "D", "C"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"m short long long19", kMinorRaiseRebidRows, kMinorRaises},
    {"M spades o m", kMajorJumpShiftRebidRows, kMajorJumpShifts},
};

constexpr BidRuleSource kRules[] = {
    {"RebidAfter1C1D", kAfter1C1D},   {"RebidAfter1C1H", kAfter1C1H},
    {"RebidAfter1C1S", kAfter1C1S},   {"RebidAfter1C1NT", kAfter1C1NT},
    {"RebidAfter1C2D", kAfter1C2D},   {"RebidAfter1C2NT", kAfter1C2NT},
    {"RebidAfter1C3C", kAfter1C3C},   {"RebidAfter1C3NT", kAfter1C3NT},
};

}  // namespace

constinit const BidRuleFile kOneClubRebidRules{"Opener's rebid after 1C", kRules, kFamilies};

}  // namespace bid
