// Advancing partner's natural 2C or 2D overcall of their opening after the
// opener's partner called: 3NT with 15 and their suits stopped, a raise with
// 10 and three cards, a good six-card suit of our own with 11, 2NT with 11
// and the stoppers, else pass. {m} is partner's minor, {stoppers} the test
// of 3 or more points in each of their suits ("-" where no no-trump row
// applies), {n1} {n2} {n3} the new suits in the order tried with their
// point minimums.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kAdvanceRows[] = {
    {"1", "balanced and {stoppers} and hcp >= 15", "-> 3NT"},
    {"2", "hcp >= 10 and len({m}) >= 3", "-> 3{m}"},
    {"3{n1}", "hcp >= 11 and pts({n1}) >= {min1} and len({n1}) >= 6", "-> 2{n1}"},
    {"3{n2}", "hcp >= 11 and pts({n2}) >= {min2} and len({n2}) >= 6", "-> 2{n2}"},
    {"3{n3}", "hcp >= 11 and pts({n3}) >= {min3} and len({n3}) >= 6", "-> 2{n3}"},
    {"4", "balanced and {stoppers} and hcp >= 11", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

constexpr BidVariantSource kStopperVariants[] = {
    {"D stopped", "pts(D) >= 3"},
    {"H stopped", "pts(H) >= 3"},
    {"S stopped", "pts(S) >= 3"},
    {"D H stopped", "pts(D) >= 3 and pts(H) >= 3"},
    {"D S stopped", "pts(D) >= 3 and pts(S) >= 3"},
    {"H S stopped", "pts(H) >= 3 and pts(S) >= 3"},
    {"D H S stopped", "pts(D) >= 3 and pts(H) >= 3 and pts(S) >= 3"},
};

// Columns: m stoppers n1 min1 n2 min2 n3 min3.
constexpr BidMemberSource kAdvanceMembers[] = {
    {"RuleAdvanceTwoClubsAfterOneDiamondDouble", nullptr, {"C", "D H S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneDiamond", nullptr, {"C", "D stopped", "H", "6", "S", "6", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneDiamondTwoHearts", nullptr, {"C", "D H stopped", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneDiamondTwoSpades", nullptr, {"C", "D S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneHeartPass", nullptr, {"C", "H stopped", "S", "6", "D", "8", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneHeartDouble", nullptr, {"C", "H S stopped", "D", "8", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneHeartTwoDiamonds", nullptr, {"C", "D H stopped", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneHeartRaise", nullptr, {"C", "H stopped", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneHeartTwoSpades", nullptr, {"C", "H S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneSpadePass", nullptr, {"C", "S stopped", "H", "6", "D", "8", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneSpadeDouble", nullptr, {"C", "H S stopped", "D", "8", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneSpadeTwoDiamonds", nullptr, {"C", "D S stopped", "H", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneSpadeTwoHearts", nullptr, {"C", "H S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneSpadeRaise", nullptr, {"C", "S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneNTPass", nullptr, {"C", "-", "S", "6", "H", "6", "D", "8"}},
    {"RuleAdvanceTwoClubsAfterOneNTTwoDiamonds", nullptr, {"C", "-", "S", "6", "H", "6", "-", "-"}},
    {"RuleAdvanceTwoClubsAfterOneNTTwoHearts", nullptr, {"C", "-", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoClubsRaiseOnly", nullptr, {"C", "-", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneHeart", nullptr, {"D", "H stopped", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneHeartDoubleOrSpades", nullptr, {"D", "H S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneSpadePass", nullptr, {"D", "S stopped", "H", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneSpadeDoubleOrHearts", nullptr, {"D", "H S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneSpadeRaise", nullptr, {"D", "S stopped", "-", "-", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneNTPass", nullptr, {"D", "-", "S", "6", "H", "6", "-", "-"}},
    {"RuleAdvanceTwoDiamondsAfterOneNTTwoHearts", nullptr, {"D", "-", "S", "6", "-", "-", "-", "-"}},
    {"RuleAdvanceTwoDiamondsRaiseOnly", nullptr, {"D", "-", "-", "-", "-", "-", "-", "-"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"m stoppers n1 min1 n2 min2 n3 min3", kAdvanceRows, kAdvanceMembers, kStopperVariants},
};

}  // namespace

constinit const BidRuleFile kTwoMinorOvercallAdvanceRules{
    "Advances of partner's natural 2C or 2D overcall", {}, kFamilies};

}  // namespace bid
