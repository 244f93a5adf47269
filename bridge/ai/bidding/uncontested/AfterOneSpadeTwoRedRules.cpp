// The uncontested auctions after 1S 2D and 1S 2H: the opener's rebid, the
// responder's second call and the opener's third call after 1S 2D 2H. Many
// continuations use the rules written after 1S 2C. The opener's bands:
// strong 19 or more, medium 17-18, minimum 16 or less.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// With 19 or more, five clubs are shown ahead of four hearts. Hearts in row 6 precede the medium
// band, so 17 points with four hearts bids 2H. Four clubs without four diamonds are shown at 17-18
// but not below: 14 points with that shape bids 2NT if balanced, otherwise 2S.
constexpr BidRowSource kRebidAfterTwoDiamonds[] = {
    {"1", "hcp >= 19 and len(C) >= 5", "-> 4C"},
    {"2", "hcp >= 19 and len(H) >= 4", "-> 3H"},
    {"3", "hcp >= 19 and len(S) >= 6",
     "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"4", "hcp >= 19 and len(D) >= 5", "-> 5D"},
    {"5", "hcp >= 19", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"6", "len(H) >= 4", "-> 2H"},
    {"7", "hcp 17-18", "len(D) >= 4 -> 4D; len(C) >= 4 -> 4C; otherwise -> 3S"},
    {"8", "len(D) >= 4", "-> 3D"},
    {"9", "balanced", "-> 2NT"},
    {"10", "otherwise", "-> 2S"},
};

// Support for the responder's hearts waits behind other features. At 19 or more a five-card minor
// and then six spades come first; at 17-18 a four-card minor does, so 17 points with four diamonds
// and four hearts bids 3D, not 4H.
constexpr BidRowSource kRebidAfterTwoHearts[] = {
    {"1", "hcp >= 19 and len(C) >= 5", "-> 4C"},
    {"2", "hcp >= 19 and len(D) >= 5", "-> 4D"},
    {"3", "hcp >= 19 and len(S) >= 6",
     "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"4", "hcp >= 19 and len(H) >= 4", "-> 4H"},
    {"5", "hcp >= 19", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"6", "hcp 17-18", "len(D) >= 4 -> 3D; len(C) >= 4 -> 3C; len(H) >= 4 -> 4H; otherwise -> 3S"},
    {"7", "len(H) >= 4", "-> 3H"},
    {"8", "balanced", "-> 2NT"},
    {"9", "otherwise", "-> 2S"},
};

// This is the table for 1S 2C 2H with clubs and diamonds exchanged. From 13 points 3C can be bid
// on three clubs; with 12 or fewer, 3D needs seven diamonds.
constexpr BidRowSource kAfterTwoDiamondsTwoHearts[] = {
    {"1", "hcp >= 13",
     "len(S) >= 3 -> 3S; len(C) >= 3 -> 3C; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(D) >= 7", "-> 3D"},
    {"3", "len(H) >= 4", "-> 3H"},
    {"4", "len(S) <= 2", "-> 2NT"},
    {"5", "otherwise", "-> 2S"},
};

// Row 2 has exactly three clubs, since longer holdings have gone to 5C at any part score. Rows 4
// and 5 hold at least three spades.
constexpr BidRowSource kClubRaiseOrSpadeGame[] = {
    {"1", "len(C) >= 4", "-> 5C"},
    {"2", "len(C) = 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(S) <= 2", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

// The part score is tested before the raise, the reverse of the club table: four diamonds with 40
// on the score passes here, while four clubs there bids 5C.
constexpr BidRowSource kAfterTwoHeartsThreeDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(D) >= 4", "-> 5D"},
    {"3", "len(S) <= 2", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterTwoHeartsThreeHearts[] = {
    {"1", "hcp <= 12", "-> Pass"},
    {"2", "otherwise", "-> 4H"},
};

// Going past 4H takes both 16 points and five hearts. Passing costs no game, because 4H alone
// scores 120.
constexpr BidRowSource kAfterTwoHeartsFourHearts[] = {
    {"1", "hcp <= 15 or len(H) <= 4", "-> Pass"},
    {"2", "otherwise", "-> 4NT"},
};

constexpr BidMemberSource kJumpToFourMembers[] = {
    {"RuleOverJumpToFourClubs", nullptr, {"C", "S"}},
    {"After1S2H4D", nullptr, {"D", "S"}},
};
constexpr BidMemberSource kFourOfMinorMembers[] = {{"After1S2D4D", nullptr, {"D", "S"}}};
// M stands for the hearts of the 2H rebid and not for the spades of the opening, as it does for 3D
// after 1S 2C 2H.
constexpr BidMemberSource kThreeOfMinorMembers[] = {{"After1S2D2H3C", nullptr, {"C", "H", "4"}}};
constexpr BidMemberSource kPreferenceMembers[] = {{"After1S2D2H3D", nullptr, {"D"}}};
// Clubs are the suit not named in 1S 2D 2H 3S, and that is the value s needs.
constexpr BidMemberSource kThreeSpadesMembers[] = {{"After1S2D2H3S", nullptr, {"C"}}};

constexpr BidFamilySource kFamilies[] = {
    {"m M", twin::kOverJumpToFourOfMinor, kJumpToFourMembers},
    {"m M", twin::kAfterFourOfMinor, kFourOfMinorMembers},
    {"m M n", twin::kAfterThreeOfMinor, kThreeOfMinorMembers},
    {"m", twin::kOpenerAfterMinorPreference, kPreferenceMembers},
    {"s", twin::kAfterThreeSpadesPreference, kThreeSpadesMembers},
};

// Each name may stand for one table, so an auction moved into a family in this file has to leave
// this list.
constexpr BidRuleSource kRules[] = {
    {"After1S2D", kRebidAfterTwoDiamonds},
    {"After1S2H", kRebidAfterTwoHearts},
    {"After1S2D2H", kAfterTwoDiamondsTwoHearts},
    {"RuleClubRaiseOrSpadeGame", kClubRaiseOrSpadeGame},
    {"After1S2H3D", kAfterTwoHeartsThreeDiamonds},
    {"After1S2H3H", kAfterTwoHeartsThreeHearts},
    {"After1S2H4H", kAfterTwoHeartsFourHearts},
};

}  // namespace

constinit const BidRuleFile kAfterOneSpadeTwoRedRules{"Bidding after 1S 2D and 1S 2H", kRules,
                                                      kFamilies};

}  // namespace bid
