// Partner's weak 2D opening after the right-hand opponent doubled,
// overcalled or jumped, and partner's weak jump to 2D over their 1C. Game
// in diamonds needs 20 and four of them; 3NT 15 and every other suit
// stopped; a new suit 12 and 9 points in it; with 7 to 11 and three
// diamonds the raise to 3D goes by the vulnerability and the diamond
// honours (made not vulnerable unless both sides are and no diamond honour
// is held, made vulnerable only with 5 or more points in diamonds).
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/PreemptiveRaiseTest.h"

namespace bid {

namespace {

constexpr char kAllStopped[] = "pts(S) >= 3 and pts(H) >= 3 and pts(C) >= 3";

// Ours: 2D | theirs: X, 2H or 2S. The two new suits of rows 6 and 7 are
// the member's ("-" leaves the row out): hearts and spades over the double,
// spades over 2H, six hearts over 2S.
constexpr BidRowSource kOverTwoLevelRows[] = {
    {"1", "hcp >= 20 and len(D) >= 4", "-> 5D"},
    {"2", "hcp >= 15 and {allStopped}", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"3", "hcp >= 15", "-> 2NT"},
    {"4", "hcp 7-11 and len(D) >= 3", "{raiseTest}"},
    {"5", "hcp <= 11", "-> Pass"},
    {"6", "len({a}) >= {ka} and pts({a}) >= 9", "-> {ba}"},
    {"7", "len({b}) >= {kb} and pts({b}) >= 9", "-> {bb}"},
    {"8", "len(C) >= 6 and pts(C) >= 9", "-> 3C"},
    {"9", "len(D) >= 3", "-> 3D"},
    {"10", "otherwise", "-> Pass"},
};
// Columns: a ka ba b kb bb.
constexpr BidMemberSource kOverTwoLevelMembers[] = {
    {"RuleWeakTwoDiamondsDoubled", nullptr, {"H", "5", "2H", "S", "5", "2S"}},
    {"RuleWeakTwoDiamondsAfterTheirTwoHearts", nullptr, {"S", "5", "2S", "-", "-", "-"}},
    {"RuleWeakTwoDiamondsAfterTheirTwoSpades", nullptr, {"-", "-", "-", "H", "6", "3H"}},
};

// Ours: 2D | theirs: 2NT or 3C. No 2NT is left: without the stoppers a
// strong hand goes on to the suit rows; row 7 (six clubs) only over 2NT.
constexpr BidRowSource kOverThreeLevelRows[] = {
    {"1", "hcp >= 20 and len(D) >= 4", "-> 5D"},
    {"2", "hcp >= 15 and {allStopped}", "-> 3NT"},
    {"3", "hcp 7-11 and len(D) >= 3", "{raiseTest}"},
    {"4", "hcp <= 11", "-> Pass"},
    {"5", "len(H) >= 6 and pts(H) >= 9", "-> 3H"},
    {"6", "len(S) >= 6 and pts(S) >= 9", "-> 3S"},
    {"7", "len(C) >= 6 and pts(C) >= 9", "-> 3C"},
    {"8", "len(D) >= 3", "-> 3D"},
    {"9", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverThreeLevelMembers[] = {
    {"RuleWeakTwoDiamondsAfterTheirTwoNT", nullptr, {}},
    {"RuleWeakTwoDiamondsAfterTheirThreeClubs", "1-6, 8, 9", {}},
};

// The raise test is partner's suit's: {t} is diamonds.
constexpr BidVariantSource kVariants[] = {
    {"raiseTest", kPreemptiveRaiseTest},
    {"t", "D"},
    {"allStopped", kAllStopped},
};

// Ours: 2D | theirs: 4H or 4S.
constexpr BidRowSource kOverMajorGame[] = {
    {"1", "hcp >= 20 and len(D) >= 4", "-> 5D"},
    {"2", "otherwise", "-> Pass"},
};

// Ours: 2D | theirs: 1C P (the weak jump overcall passed round to us):
// never a raise.
constexpr BidRowSource kJumpOverClubPassed[] = {
    {"1", "hcp >= 20 and len(D) >= 4", "-> 5D"},
    {"2", "hcp >= 15 and pts(S) >= 3 and pts(H) >= 3 and pts(C) >= 3", "-> 3NT"},
    {"3", "hcp >= 12 and len(H) >= 5 and pts(H) >= 9", "-> 2H"},
    {"4", "hcp >= 12 and len(S) >= 5 and pts(S) >= 9", "-> 2S"},
    {"5", "otherwise", "-> Pass"},
};

// Ours: 2D | theirs: 1C X, 1C 2H, 1C 2S, 1C 2NT or 1C 3C: the raise test at
// any strength above 6, and not at a part score of 60 or more.
constexpr BidRowSource kJumpOverClubAndTheirCall[] = {
    {"1", "len(D) <= 2 or hcp <= 6", "-> Pass"},
    {"2", "weVulnerable and theyVulnerable and pts(D) = 0", "-> Pass, 3D:1"},
    {"3", "weVulnerable and not theyVulnerable and pts(D) <= 1", "-> Pass, 3D:1"},
    {"4", "weVulnerable and pts(D) <= 4", "-> Pass, 3D:2"},
    {"5", "not weVulnerable and not theyVulnerable and pts(D) = 0", "-> Pass, 3D:2"},
    {"6", "ourPartScore < 60", "-> 3D, Pass:2"},
    {"7", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleWeakTwoDiamondsAfterTheirMajorGame", kOverMajorGame},
    {"RuleJumpTwoDiamondsAfterOneClubPass", kJumpOverClubPassed},
    {"RuleJumpTwoDiamondsAfterOneClubAndTheirCall", kJumpOverClubAndTheirCall},
};

constexpr BidFamilySource kFamilies[] = {
    {"a ka ba b kb bb", kOverTwoLevelRows, kOverTwoLevelMembers, kVariants},
    {"", kOverThreeLevelRows, kOverThreeLevelMembers, kVariants},
};

}  // namespace

constinit const BidRuleFile kTwoDiamondsInCompetitionRules{
    "Partner's weak 2D and weak jump to 2D in competition", kRules, kFamilies};

}  // namespace bid
