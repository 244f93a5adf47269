// The uncontested auctions after 1H 2C and 1H 2D: the opener's rebid, the
// responder's second call and the opener's third call after 1H 2C 2D. The
// opener's bands: strong 19 or more, medium 17-18, minimum 16 or less. The
// minor game rules after a raise also serve 1S 2C 3C and 1S 2D 3D.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// Rows are read from the top, so order carries meaning. Rows 1-4 between them take all hands of 19
// or more, which leaves 17-18 for row 6 and 16 or less for rows 7-9. Row 5 stands before the
// medium band: 17 points with four diamonds and four clubs bids 2D, not 4C. In row 2 the heart
// level follows the 100 points needed for game: 2H scores 60 and is enough with 40 on the score,
// 3H scores 90 and needs 10, and 4H needs nothing.
constexpr BidRowSource kRebidAfterTwoClubs[] = {
    {"1", "hcp >= 19 and len(D) >= 4", "-> 3D"},
    {"2", "hcp >= 19 and len(H) >= 6",
     "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "hcp >= 19 and len(C) >= 5", "-> 5C"},
    {"4", "hcp >= 19", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"5", "len(D) >= 4", "-> 2D"},
    {"6", "hcp 17-18", "len(C) >= 4 -> 4C; otherwise -> 3H"},
    {"7", "len(C) >= 4", "-> 3C"},
    {"8", "balanced", "-> 2NT"},
    {"9", "otherwise", "-> 2H"},
};

// Row 5 tests diamonds before clubs, so 17 points with four of both raises to 4D. Clubs are shown
// with five cards at 19 or more and with four at 17-18; a minimum hand with four clubs and fewer
// than four diamonds falls to 2NT if balanced, otherwise to 2H.
constexpr BidRowSource kRebidAfterTwoDiamonds[] = {
    {"1", "hcp >= 19 and len(C) >= 5", "-> 4C"},
    {"2", "hcp >= 19 and len(H) >= 6",
     "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "hcp >= 19 and len(D) >= 5", "-> 5D"},
    {"4", "hcp >= 19", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"5", "hcp 17-18", "len(D) >= 4 -> 4D; len(C) >= 4 -> 4C; otherwise -> 3H"},
    {"6", "len(D) >= 4", "-> 3D"},
    {"7", "balanced", "-> 2NT"},
    {"8", "otherwise", "-> 2H"},
};

// Row 1 comes before the strength test because 3D scores 60 and completes a game from 40. Row 2
// then takes all remaining hands of 13 or more, so rows 3-6 deal with 12 or fewer. Reaching row 6
// means three or more hearts, since row 5 has removed the shorter holdings.
constexpr BidRowSource kAfterTwoClubsTwoDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp >= 13", "len(H) >= 3 -> 3H; ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"3", "len(C) >= 7", "-> 3C"},
    {"4", "len(D) >= 4", "-> 3D"},
    {"5", "len(H) <= 2", "-> 2NT"},
    {"6", "otherwise", "-> 2H"},
};

// Row 3 carries more than it says: after rows 1 and 2 it is left with exactly three clubs and a
// part score of 40 or more, where 3C (60) already gives game. Rows 4 and 5 hold three or more
// hearts, and stop in 3H when 10 on the score lifts its 90 to 100.
constexpr BidRowSource kAfterTwoDiamondsThreeClubs[] = {
    {"1", "len(C) >= 4", "-> 5C"},
    {"2", "len(H) <= 2 and (len(C) <= 2 or ourPartScore < 40)", "-> 3NT"},
    {"3", "len(H) <= 2", "-> Pass"},
    {"4", "ourPartScore < 10", "-> 4H"},
    {"5", "otherwise", "-> 3H"},
};

// The responder's game in his minor m after the opener's raise.
constexpr BidRowSource kMinorGameAfterRaiseRows[] = {
    {"1", "hcp >= 15 and len({m}) >= 5 or hcp >= 13 and len({m}) >= 6", "-> 5{m}"},
    {"2", "otherwise", "-> Pass"},
};

// The opener's third call after 1H 2C 2D.
constexpr BidRowSource kThirdAfterTwoHearts[] = {
    {"1", "hcp >= 17 or hcp >= 15 and len(H) >= 6", "-> 4H"},
    {"2", "otherwise", "-> Pass"},
};

// Row 4 gathers what the first three leave: 16 or less with three or more clubs, and any strength
// with exactly two clubs and 40 on the score, when 3C is game. For example, 14 points with two
// clubs bids 3H at a part score of 30 but passes at 40.
constexpr BidRowSource kThirdAfterThreeClubs[] = {
    {"1", "hcp >= 17 and len(C) >= 3", "-> 5C"},
    {"2", "hcp >= 17 and (len(C) <= 1 or ourPartScore < 40)", "balanced -> 3NT; otherwise -> 3H"},
    {"3", "hcp <= 16 and (len(C) <= 1 or len(C) = 2 and ourPartScore < 40)", "-> 3H"},
    {"4", "otherwise", "-> Pass"},
};

// In row 1 "and" binds before "or": any hand of 16 or less passes, and a stronger one passes with
// three diamonds and 40 on the score. Rows 2 and 3 therefore need no strength test, as they see 17
// or more.
constexpr BidRowSource kThirdAfterThreeDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40 or hcp <= 16", "-> Pass"},
    {"2", "balanced", "-> 3NT"},
    {"3", "otherwise", "-> 5D"},
};

// 3H scores 90, so a part score of 10 makes it a game and nothing more is bid. The spade test in
// row 2 guards the suit that neither partner has named in 1H 2C 2D 3H; a king there is enough for
// its 3 points.
constexpr BidRowSource kThirdAfterThreeHearts[] = {
    {"1", "ourPartScore >= 10", "-> Pass"},
    {"2", "balanced and pts(S) >= 3", "-> 3NT"},
    {"3", "otherwise", "-> 4H"},
};

// The values fill the family's letters by position. This family is declared as "m M", so
// After1H2C4C gets m = C and M = H; the minor must stay first.
constexpr BidMemberSource kFourOfMinorMembers[] = {
    {"After1H2C4C", nullptr, {"C", "H"}},
    {"After1H2D4D", nullptr, {"D", "H"}},
};
constexpr BidMemberSource kJumpShiftMembers[] = {{"After1H2C3D", nullptr, {"H"}}};
constexpr BidMemberSource kJumpToFourMembers[] = {{"After1H2D4C", nullptr, {"C", "H"}}};
constexpr BidMemberSource kTwoHeartsMembers[] = {{"RuleAfterTwoHeartsRebid", nullptr, {"H"}}};
constexpr BidMemberSource kTwoNTMembers[] = {{"RuleAfterTwoNTRebidHearts", nullptr, {"H"}}};
constexpr BidMemberSource kAceAskMembers[] = {{"RuleAceAskOrFourHearts", nullptr, {"H"}}};
constexpr BidMemberSource kAceAskOverMembers[] = {{"RuleAceAskOverFourHearts", nullptr, {"H"}}};
// One table yields both rules: with C for m, the test len({m}) >= 5 reads len(C) >= 5 and the call
// 5{m} reads 5C. A hand of 14 points passes with five cards in the minor and bids game with six.
constexpr BidMemberSource kMinorGameMembers[] = {
    {"RuleClubGameAfterRaise", nullptr, {"C"}},
    {"RuleDiamondGameAfterRaise", nullptr, {"D"}},
};

constexpr BidMemberSource kResponderTwoNTMembers[] = {{"After1H2C2D2NT", nullptr, {"H"}}};

// The letter string, the rows and the member values of an entry depend on one another. Adding or
// reordering a letter means changing the value list of all members of that family as well.
constexpr BidFamilySource kFamilies[] = {
    {"M", twin::kAfterResponderTwoNT, kResponderTwoNTMembers},
    {"m M", twin::kAfterFourOfMinor, kFourOfMinorMembers},
    {"m", kMinorGameAfterRaiseRows, kMinorGameMembers},
    {"M", twin::kAfterJumpShiftToDiamonds, kJumpShiftMembers},
    {"m M", twin::kOverJumpToFourOfMinor, kJumpToFourMembers},
    {"M", twin::kAfterTwoMajorRebid, kTwoHeartsMembers},
    {"M", twin::kAfterTwoNTRebid, kTwoNTMembers},
    {"M", twin::kAceAskOrFourMajor, kAceAskMembers},
    {"M", twin::kAceAskOverFourMajor, kAceAskOverMembers},
};

// These tables name their suits outright and need no letters. The rule name spells the calls made
// so far, so After1H2C2D is the responder's turn and After1H2C2D3H the opener's.
constexpr BidRuleSource kRules[] = {
    {"After1H2C", kRebidAfterTwoClubs},
    {"After1H2D", kRebidAfterTwoDiamonds},
    {"After1H2C2D", kAfterTwoClubsTwoDiamonds},
    {"After1H2D3C", kAfterTwoDiamondsThreeClubs},
    {"After1H2C2D2H", kThirdAfterTwoHearts},
    {"After1H2C2D3C", kThirdAfterThreeClubs},
    {"After1H2C2D3D", kThirdAfterThreeDiamonds},
    {"After1H2C2D3H", kThirdAfterThreeHearts},
};

}  // namespace

// constinit makes the compiler reject this object if it would need run-time initialisation, so no
// other static object can see it half built. Tables added to it must stay constant expressions.
constinit const BidRuleFile kAfterOneHeartTwoMinorRules{"Bidding after 1H 2C and 1H 2D", kRules,
                                                        kFamilies};

}  // namespace bid
