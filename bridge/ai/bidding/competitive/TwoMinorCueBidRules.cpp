// Partner bid their opened minor (1C then 2C, 1D then 2D): the cue bid shows
// both majors and the bidder chooses one, at the level its strength allows
// where the opponents passed or bid on, at the two level over their double.
// Hearts are chosen when longer than the spades, or as long with more
// points. Also the choice after the cue bid of 1C when they bid 2D.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr char kHeartsFirst[] = "(len(S) < len(H) or pts(S) < pts(H))";

// Rows 1-8 (the game and invitational jumps) are kept where the opponents
// passed or bid on; row 9 ends the choice over their bid; row 16 is kept
// after the club cue bid, row 17 after the diamond one.
constexpr BidRowSource kMajorChoiceRows[] = {
    {"1", "hcp >= 13 and len(H) >= 5", "-> 4H"},
    {"2", "hcp >= 13 and len(S) >= 5", "-> 4S"},
    {"3", "hcp >= 13 and pts(H) >= 2 and len(H) >= 4", "-> 4H"},
    {"4", "hcp >= 13 and pts(S) >= 2 and len(S) >= 4", "-> 4S"},
    {"5", "hcp >= 8 and len(H) >= 5", "-> 3H"},
    {"6", "hcp >= 8 and len(S) >= 5", "-> 3S"},
    {"7", "hcp >= 8 and len(H) >= 4 and {heartsFirst}", "-> 3H"},
    {"8", "hcp >= 8 and len(S) >= 4", "-> 3S"},
    {"9", "otherwise", "-> Pass"},
    {"10", "len(H) >= 5", "-> 2H"},
    {"11", "len(S) >= 5", "-> 2S"},
    {"12", "len(H) >= 4 and {heartsFirst}", "-> 2H"},
    {"13", "len(S) >= 4", "-> 2S"},
    {"14", "len(H) >= 3 and {heartsFirst}", "-> 2H"},
    {"15", "len(S) >= 3", "-> 2S"},
    {"16", "len(D) >= 5", "-> 2D"},
    {"17", "len(C) >= 5", "-> 3C"},
    {"18", "otherwise", "-> 2NT"},
};
constexpr BidVariantSource kMajorChoiceVariants[] = {
    {"heartsFirst", kHeartsFirst},
};
// Over their bid the choice ends at row 9, so it keeps rows 1-9 only.
constexpr BidMemberSource kMajorChoiceMembers[] = {
    {"RuleMajorsAfterClubCueBid", "1-8, 10-16, 18", {}},
    {"RuleMajorsAfterClubCueBidDoubled", "10-16, 18", {}},
    {"RuleMajorsAfterCueBidAndTheirBid", "1-9", {}},
    {"RuleMajorsAfterDiamondCueBid", "1-8, 10-15, 17, 18", {}},
    {"RuleMajorsAfterDiamondCueBidDoubled", "10-15, 17, 18", {}},
};

// Ours: 2C | theirs: 1C 2D.
constexpr BidRowSource kClubCueBidOverTwoDiamonds[] = {
    {"1", "hcp <= 7", "-> Pass"},
    {"2", "len(H) >= 5", "-> 2H"},
    {"3", "len(S) >= 5", "-> 2S"},
    {"4", "pts(H) >= 2 and len(H) >= 4", "-> 2H"},
    {"5", "pts(S) >= 2 and len(S) >= 4", "-> 2S"},
    {"6", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleMajorsAfterClubCueBidAndTwoDiamonds", kClubCueBidOverTwoDiamonds},
};

constexpr BidFamilySource kFamilies[] = {
    {"", kMajorChoiceRows, kMajorChoiceMembers, kMajorChoiceVariants},
};

}  // namespace

constinit const BidRuleFile kTwoMinorCueBidRules{"The major choice after partner's minor cue bid",
                                                 kRules, kFamilies};

}  // namespace bid
