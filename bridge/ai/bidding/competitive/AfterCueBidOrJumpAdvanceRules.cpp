// Later calls after our takeout double: the advancer's second call after its
// cue bid of their suit and the doubler's three-level suit (game in the
// doubler's major with support, 3NT with their suits covered, a long suit
// of its own, or Pass), and the doubler's second call after the advancer's
// jump to 3C or 3H passed back. The competitive dispatch names these rules
// itself.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoublerRebidRows.h"
#include "bridge/ai/bidding/competitive/SuitPreference.h"

namespace bid {

namespace {

// ---- The advancer after the doubler's three-level major -------------------------

// Support for the doubler's major {R} ({n} cards) bids game; 3NT with the
// other suits {x} {y} {z} covered (points {a} {b} {c}, two cards each);
// {spades} keeps a long good spade suit after the heart answers.
constexpr BidRowSource kAfterMajorAnswerRows[] = {
    {"1", "len({R}) >= {n}", "-> 4{R}"},
    {"2",
     "pts({x}) >= {a} and pts({y}) >= {b} and pts({z}) >= {c} and len({x}) >= 2 and len({y}) >= 2 "
     "and len({z}) >= 2",
     "-> 3NT"},
    {"3", "{spades}len(S) >= 6 and pts(S) >= 8", "-> 3S"},
    {"4", "otherwise", "-> Pass"},
};
// Columns: R n x a y b z c spades.
constexpr BidMemberSource kAfterMajorAnswerMembers[] = {
    {"RuleAdvancerAfterClubCueAndThreeHearts", nullptr, {"H", "3", "S", "2", "D", "2", "C", "3", "yes"}},
    {"RuleAdvancerAfterClubCueAndThreeSpades", nullptr, {"S", "3", "H", "2", "D", "2", "C", "3", "-"}},
    {"RuleAdvancerAfterDiamondCueOverClubsAndThreeHearts", nullptr,
     {"H", "3", "S", "2", "D", "3", "C", "3", "yes"}},
    {"RuleAdvancerAfterDiamondCueOverClubsAndThreeSpades", nullptr,
     {"S", "3", "H", "2", "D", "3", "C", "3", "-"}},
    {"RuleAdvancerAfterDiamondCueAndThreeHearts", nullptr,
     {"H", "3", "S", "2", "D", "3", "C", "2", "yes"}},
    {"RuleAdvancerAfterDiamondCueAndThreeSpades", nullptr, {"S", "3", "H", "2", "D", "3", "C", "2", "-"}},
    {"RuleAdvancerAfterHeartCueWithClubsAndThreeSpades", nullptr,
     {"S", "3", "H", "3", "D", "2", "C", "3", "-"}},
    {"RuleAdvancerAfterHeartCueWithDiamondsAndThreeSpades", nullptr,
     {"S", "3", "H", "3", "D", "3", "C", "2", "-"}},
    {"RuleAdvancerAfterHeartCueAndThreeSpades", nullptr, {"S", "3", "H", "3", "D", "2", "C", "2", "-"}},
    {"RuleAdvancerAfterSpadeCueOverClubOpeningAndThreeHearts", nullptr,
     {"H", "3", "S", "3", "D", "2", "C", "3", "-"}},
    {"RuleAdvancerAfterSpadeCueOverDiamondOpeningAndThreeHearts", nullptr,
     {"H", "3", "S", "3", "D", "3", "C", "2", "-"}},
    {"RuleAdvancerAfterSpadeCueAndThreeHearts", nullptr, {"H", "3", "S", "3", "D", "2", "C", "2", "-"}},
    // Over their response to the spade opening the heart game needs four.
    {"RuleAdvancerAfterSpadeCueOverClubResponseAndThreeHearts", nullptr,
     {"H", "4", "S", "3", "D", "2", "C", "3", "-"}},
    {"RuleAdvancerAfterSpadeCueOverDiamondResponseAndThreeHearts", nullptr,
     {"H", "4", "S", "3", "D", "3", "C", "2", "-"}},
};

// ---- The advancer after the doubler's three-level minor ------------------------

// The doubler's minor {M}, the cue-bid suit {T}.
constexpr BidRowSource kAfterMinorAnswerRows[] = {
    {"1", "hcp >= 15 and len({M}) >= 4", "-> 5{M}"},
    {"2",
     "pts(S) >= 2 and pts(H) >= 2 and pts({T}) >= 3 and len(S) >= 2 and len(H) >= 2 and "
     "len({T}) >= 2",
     "-> 3NT"},
    {"3",
     "len({M}) <= 1 and len(H) >= 6 and pts(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))",
     "-> 3H"},
    {"4", "len({M}) <= 1 and len(S) >= 6 and pts(S) >= 5", "-> 3S"},
    {"5", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterMinorAnswerMembers[] = {
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", nullptr, {"D", "C"}},
    {"RuleAdvancerAfterDiamondCueAndThreeClubs", nullptr, {"C", "D"}},
};

// ---- The doubler after the jump advance passed back ----------------------------

// Columns: M x a y b z c pass3 short X Y.
constexpr BidMemberSource kJumpClubAdvanceMembers[] = {
    {"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", nullptr,
     {"C", "H", "2", "D", "3", "S", "2", "-", "short", "H", "S"}},
    {"RuleDoublerAfterThreeClubAdvanceOverOneHeart", nullptr,
     {"C", "H", "3", "D", "2", "S", "2", "-", "short", "D", "S"}},
    {"RuleDoublerAfterThreeClubAdvanceOverOneSpade", nullptr,
     {"C", "H", "2", "D", "2", "S", "3", "-", "short", "D", "H"}},
};

// The 3H jump over their 1S: the heart game with three and 15 or with four.
constexpr BidRowSource kThreeHeartAdvanceOverOneSpade[] = {
    {"1", "hcp >= 15 and len(H) >= 3", "-> 4H"},
    {"2", "len(H) >= 4", "-> 4H"},
    {"3",
     "hcp >= 15 and pts(D) >= 2 and pts(C) >= 2 and pts(S) >= 3 and len(D) >= 2 and len(C) >= 2 "
     "and len(S) >= 2",
     "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleDoublerAfterThreeHeartAdvanceOverOneSpade", kThreeHeartAdvanceOverOneSpade},
};

constexpr BidFamilySource kFamilies[] = {
    {"R n x a y b z c spades", kAfterMajorAnswerRows, kAfterMajorAnswerMembers,
     kSuitPreferenceVariants},
    {"M T", kAfterMinorAnswerRows, kAfterMinorAnswerMembers},
    {"M x a y b z c pass3 short X Y", kJumpMinorAdvanceRows, kJumpClubAdvanceMembers,
     kSuitPreferenceVariants},
};

}  // namespace

constinit const BidRuleFile kAfterCueBidOrJumpAdvanceRules{
    "Later calls after a cue bid or a jump advance", kRules, kFamilies};

}  // namespace bid
