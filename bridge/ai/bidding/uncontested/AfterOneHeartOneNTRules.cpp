// The uncontested auction after 1H 1NT: the opener's rebid, the responder's
// second call and the opener's third call. The opener's bands: strong 19 or
// more, medium 17-18, minimum 16 or less. RuleFourHeartsWith17 also serves
// the auctions after 1S.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// The first matching row decides, so order matters. Rows 1-5 take every hand of 19 or more, which
// is why rows 6-10 need no upper limit, and row 5 is left with six or more hearts. A hand of 18
// with four clubs stops at row 6 with 2C and never reaches 2NT. Row 5 follows the score: 2H is
// worth 60 and makes game from 40, 3H is worth 90 and needs 10.
constexpr BidRowSource kOpenerRebid[] = {
    {"1", "hcp >= 19 and len(C) >= 4", "-> 3C"},
    {"2", "hcp >= 19 and len(D) >= 4", "-> 3D"},
    {"3", "hcp >= 19 and len(S) >= 4", "-> 3S"},
    {"4", "hcp >= 19 and len(H) <= 5", "-> 3NT"},
    {"5", "hcp >= 19", "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"6", "len(C) >= 4", "-> 2C"},
    {"7", "len(D) >= 4", "-> 2D"},
    {"8", "hcp 17-18", "balanced -> 2NT; otherwise -> 3H"},
    {"9", "len(H) >= 6", "-> 2H"},
    {"10", "otherwise", "-> Pass"},
};

// Row 5 sees only what row 4 refused: with two hearts, three clubs and six diamonds, 8 points bid
// 2D and 9 bid 3D.
constexpr BidRowSource kAfterTwoClubs[] = {
    {"1", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"2", "len(C) >= 5 and hcp >= 9", "-> 3C"},
    {"3", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"4", "len(H) <= 2 and len(C) <= 3 and len(D) >= 6 and hcp <= 8", "-> 2D"},
    {"5", "len(H) <= 2 and len(D) >= 6 and hcp >= 9", "-> 3D"},
    {"6", "len(H) >= 2 and len(C) <= 3", "-> 2H"},
    {"7", "otherwise", "-> Pass"},
};

// Row 2 has already taken three hearts with 10 or more, so row 5 gives 2H on two hearts, or on
// three with at most 9.
constexpr BidRowSource kAfterTwoDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "len(H) >= 3 and hcp >= 10", "-> 3H"},
    {"3", "len(H) <= 2 and len(C) >= 6", "-> 3C"},
    {"4", "len(H) <= 2 and len(D) >= 5 and hcp >= 8", "-> 3D"},
    {"5", "len(H) >= 2 and len(D) <= 3", "-> 2H"},
    {"6", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfterTwoHearts[] = {
    {"1", "hcp <= 9 or len(H) <= 2", "-> Pass"},
    {"2", "otherwise", "-> 4H"},
};

constexpr BidRowSource kAfterTwoNT[] = {
    {"1", "hcp >= 10 and len(H) >= 3", "ourPartScore >= 10 -> 3H; otherwise -> 4H"},
    {"2", "hcp >= 8 and len(H) <= 2", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

// Row 3 passes because 3C is worth 60, game with 40 below the line; it must precede the new suits,
// which would bid on.
constexpr BidRowSource kAfterThreeClubs[] = {
    {"1", "len(H) >= 3", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"2", "len(C) >= 5", "-> 4C"},
    {"3", "len(C) = 4 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(S) >= 5", "-> 3S"},
    {"5", "len(D) >= 5", "-> 3D"},
    {"6", "otherwise", "-> 3NT"},
};

// Unlike after 3C, the part-score pass comes before the heart fit, so row 4 is reached only below
// 40.
constexpr BidRowSource kAfterThreeDiamonds[] = {
    {"1", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(H) >= 3", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "len(S) >= 5", "-> 3S"},
    {"4", "len(D) >= 5", "-> 4D"},
    {"5", "otherwise", "-> 3NT"},
};

constexpr BidRowSource kAfterThreeHearts[] = {
    {"1", "hcp <= 7 or len(H) <= 2", "-> Pass"},
    {"2", "otherwise", "-> 4H"},
};

// Row 4 is left with four or more spades, at most two hearts and a part score under 10.
constexpr BidRowSource kAfterThreeSpades[] = {
    {"1", "len(S) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"2", "len(H) >= 3", "-> 4H"},
    {"3", "len(S) <= 3", "-> 3NT"},
    {"4", "otherwise", "-> 4S"},
};

// At 40 or 50, 2D (worth 40) falls short of 100 while 3D (worth 60) reaches it; from 60 on 2D is
// enough, hence the upper bound.
constexpr BidRowSource kAfterDiamondPreference[] = {
    {"1", "len(D) <= 1", "-> 2H"},
    {"2", "hcp >= 17 and ourPartScore 40-50 and len(D) >= 3", "-> 3D"},
    {"3", "otherwise", "-> Pass"},
};

// The opener after the responder's jump in the other minor m: Pass with
// two of it, else back to hearts.
constexpr BidRowSource kAfterMinorJumpRows[] = {
    {"1", "len({m}) >= 2", "-> Pass"},
    {"2", "otherwise", "-> 3H"},
};

// Row 2 stands before 3NT because 3D already completes game from 40.
constexpr BidRowSource kAfterClubsAndDiamonds[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "len(D) = 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(S) >= 3 and balanced", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4H"},
    {"5", "otherwise", "-> 3H"},
};

constexpr BidMemberSource kMinorJumpMembers[] = {
    {"After1H1NT2C3D", nullptr, {"D"}},
    {"After1H1NT2D3C", nullptr, {"C"}},
};
constexpr BidMemberSource kMinorRaiseMembers[] = {
    {"After1H1NT3C4C", nullptr, {"C", "H", "6"}},
    {"After1H1NT3D4D", nullptr, {"D", "H", "6"}},
};

constexpr BidMemberSource kHeartGameMembers[] = {{"RuleFourHeartsWith17", nullptr, {"H"}}};

// The first string names the placeholders in the order in which each member lists its values:
// {"C", "H", "6"} sets m, M and n.
constexpr BidFamilySource kFamilies[] = {
    {"M", twin::kFourMajorWith17, kHeartGameMembers},
    {"m", kAfterMinorJumpRows, kMinorJumpMembers},
    {"m M n", twin::kAfterJumpShiftRaised, kMinorRaiseMembers},
};

constexpr BidRuleSource kRules[] = {
    {"After1H1NT", kOpenerRebid},
    {"After1H1NT2C", kAfterTwoClubs},
    {"After1H1NT2D", kAfterTwoDiamonds},
    {"After1H1NT2H", kAfterTwoHearts},
    {"After1H1NT2NT", kAfterTwoNT},
    {"After1H1NT3C", kAfterThreeClubs},
    {"After1H1NT3D", kAfterThreeDiamonds},
    {"After1H1NT3H", kAfterThreeHearts},
    {"After1H1NT3S", kAfterThreeSpades},
    {"After1H1NT2C2D", kAfterDiamondPreference},
    {"After1H1NT3C3D", kAfterClubsAndDiamonds},
};

}  // namespace

constinit const BidRuleFile kAfterOneHeartOneNTRules{"Bidding after 1H 1NT", kRules, kFamilies};

}  // namespace bid
