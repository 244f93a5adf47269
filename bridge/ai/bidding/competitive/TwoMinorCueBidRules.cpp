// Partner bid their opened minor (1C then 2C, 1D then 2D): the cue bid shows
// both majors and the bidder chooses one, at the level its strength allows
// where the opponents passed or bid on, at the two level over their double.
// Hearts are chosen when longer than the spades, or as long with more
// points. Also the choice after the cue bid of 1C when they bid 2D.
#include "bridge/ai/BidDispatch.h"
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

// ---- DispatchAfterOurTwoClubs and DispatchAfterOurTwoDiamonds ------------

// Partner's 2C over their call: the cue bid of their 1C, or the natural
// overcall of their 1D, 1H, 1S or 1NT; after partner's 2C opening, and for
// ours P 2C, every auction rates Pass.
constexpr BidDispatchSource kTwoClubsEntries[] = {
    {"2C (+P)", "Pass"},
    {"2C | 1C P", "RuleMajorsAfterClubCueBid"},
    {"2C | 1C X", "RuleMajorsAfterClubCueBidDoubled"},
    {"2C | 1C 2D", "RuleMajorsAfterClubCueBidAndTwoDiamonds"},
    {"2C | 1C 2S, 1C 3C", "RuleMajorsAfterCueBidAndTheirBid"},
    {"2C | 1D X", "RuleAdvanceTwoClubsAfterOneDiamondDouble"},
    {"2C | 1D P, 1D 2D", "RuleAdvanceTwoClubsAfterOneDiamond"},
    {"2C | 1D 2H", "RuleAdvanceTwoClubsAfterOneDiamondTwoHearts"},
    {"2C | 1D 2S", "RuleAdvanceTwoClubsAfterOneDiamondTwoSpades"},
    {"2C | 1H P", "RuleAdvanceTwoClubsAfterOneHeartPass"},
    {"2C | 1H X", "RuleAdvanceTwoClubsAfterOneHeartDouble"},
    {"2C | 1H 2D", "RuleAdvanceTwoClubsAfterOneHeartTwoDiamonds"},
    {"2C | 1H 2H", "RuleAdvanceTwoClubsAfterOneHeartRaise"},
    {"2C | 1H 2S", "RuleAdvanceTwoClubsAfterOneHeartTwoSpades"},
    {"2C | 1S P", "RuleAdvanceTwoClubsAfterOneSpadePass"},
    {"2C | 1S X", "RuleAdvanceTwoClubsAfterOneSpadeDouble"},
    {"2C | 1S 2D", "RuleAdvanceTwoClubsAfterOneSpadeTwoDiamonds"},
    {"2C | 1S 2H", "RuleAdvanceTwoClubsAfterOneSpadeTwoHearts"},
    {"2C | 1S 2S", "RuleAdvanceTwoClubsAfterOneSpadeRaise"},
    {"2C | 1NT P", "RuleAdvanceTwoClubsAfterOneNTPass"},
    {"2C | 1NT 2D", "RuleAdvanceTwoClubsAfterOneNTTwoDiamonds"},
    {"2C | 1NT 2H", "RuleAdvanceTwoClubsAfterOneNTTwoHearts"},
    {"2C | 1D 2NT, 1H 2NT, 1S 2NT, 1NT 2S, 1NT 2NT", "RuleAdvanceTwoClubsRaiseOnly"},
    {"2C | 1D 3C, 1D 3D, 1H 3C, 1S 3C, 1NT 3C, 1NT 3NT", "RulePass"},
};

const BidDispatchTable kTwoClubsTable("DispatchAfterOurTwoClubs", kTwoClubsEntries);

// Partner's 2D over their call: the weak two opening over the right-hand
// opponent's call, the weak jump over their 1C, the cue bid of their 1D,
// or the natural overcall of their 1H, 1S or 1NT; for ours P 2D every
// auction rates Pass.
constexpr BidDispatchSource kTwoDiamondsEntries[] = {
    {"2D (+P)", "Pass"},
    {"2D | X", "RuleWeakTwoDiamondsDoubled"},
    {"2D | 2H", "RuleWeakTwoDiamondsAfterTheirTwoHearts"},
    {"2D | 2S", "RuleWeakTwoDiamondsAfterTheirTwoSpades"},
    {"2D | 2NT", "RuleWeakTwoDiamondsAfterTheirTwoNT"},
    {"2D | 3C", "RuleWeakTwoDiamondsAfterTheirThreeClubs"},
    {"2D | 4H, 4S", "RuleWeakTwoDiamondsAfterTheirMajorGame"},
    {"2D | 1C P", "RuleJumpTwoDiamondsAfterOneClubPass"},
    {"2D | 1C X, 1C 2H, 1C 2S, 1C 2NT, 1C 3C", "RuleJumpTwoDiamondsAfterOneClubAndTheirCall"},
    {"2D | 1D P", "RuleMajorsAfterDiamondCueBid"},
    {"2D | 1D X", "RuleMajorsAfterDiamondCueBidDoubled"},
    {"2D | 1D 2S, 1D 3D", "RuleMajorsAfterCueBidAndTheirBid"},
    {"2D | 1D 3C", "RulePass"},
    {"2D | 1H P, 1H 2H", "RuleAdvanceTwoDiamondsAfterOneHeart"},
    {"2D | 1H X, 1H 2S", "RuleAdvanceTwoDiamondsAfterOneHeartDoubleOrSpades"},
    {"2D | 1S P", "RuleAdvanceTwoDiamondsAfterOneSpadePass"},
    {"2D | 1S X, 1S 2H", "RuleAdvanceTwoDiamondsAfterOneSpadeDoubleOrHearts"},
    {"2D | 1S 2S", "RuleAdvanceTwoDiamondsAfterOneSpadeRaise"},
    {"2D | 1NT P", "RuleAdvanceTwoDiamondsAfterOneNTPass"},
    {"2D | 1NT 2H", "RuleAdvanceTwoDiamondsAfterOneNTTwoHearts"},
    {"2D | 1H 2NT, 1S 2NT, 1NT 2S, 1NT 2NT, 1NT 3C", "RuleAdvanceTwoDiamondsRaiseOnly"},
};

const BidDispatchTable kTwoDiamondsTable("DispatchAfterOurTwoDiamonds", kTwoDiamondsEntries);

}  // namespace

constinit const BidRuleFile kTwoMinorCueBidRules{"The major choice after partner's minor cue bid",
                                                 kRules, kFamilies};

}  // namespace bid
