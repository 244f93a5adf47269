// The uncontested auction after 1S 2C: the opener's rebid, the responder's
// second call, the opener's third call and the responder's third call after
// 1S 2C 2D 2H. Several rules here also serve 1S 2D and 1S 2H. The opener's
// bands: strong 19 or more, medium 17-18, minimum 16 or less.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// Five hearts come before diamonds and four hearts after them, so a hand with four of both red
// suits bids 2D. The medium band in row 9 comes after those tests: 17 points with four hearts bids
// 2H, not 3S or 4C. At 19 or more, clubs need five cards for 5C; with four clubs and no earlier
// row matching, the hand bids notrump, 2NT when 70 plus a part score of 30 makes game.
constexpr BidRowSource kOpenerRebid[] = {
    {"1", "hcp >= 19 and len(D) >= 4", "-> 3D"},
    {"2", "hcp >= 19 and len(H) >= 4", "-> 3H"},
    {"3", "hcp >= 19 and len(S) >= 6",
     "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"4", "hcp >= 19 and len(C) >= 5", "-> 5C"},
    {"5", "hcp >= 19", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"6", "len(H) >= 5", "-> 2H"},
    {"7", "len(D) >= 4", "-> 2D"},
    {"8", "len(H) = 4", "-> 2H"},
    {"9", "hcp 17-18", "len(C) >= 4 -> 4C; otherwise -> 3S"},
    {"10", "len(C) >= 4", "-> 3C"},
    {"11", "balanced", "-> 2NT"},
    {"12", "otherwise", "-> 2S"},
};

// In row 2 the order is spades, then hearts, then notrump. The 2H call there promises no more than
// three hearts, which is why the opener's next table asks for five before he bids 4H. Rows 3-6 see
// 12 points or fewer.
constexpr BidRowSource kAfterTwoDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp >= 13",
     "len(S) >= 3 -> 3S; len(H) >= 3 -> 2H; ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"3", "len(C) >= 7", "-> 3C"},
    {"4", "len(D) >= 4", "-> 3D"},
    {"5", "len(S) <= 2", "-> 2NT"},
    {"6", "otherwise", "-> 2S"},
};

// At 13 or more a 3D call may rest on three diamonds, and a real heart fit has no row of its own
// in that range. For example, 13 points with two spades and two diamonds bids 3NT at a part score
// of 20 and 2NT at 30.
constexpr BidRowSource kAfterTwoHearts[] = {
    {"1", "hcp >= 13",
     "len(S) >= 3 -> 3S; len(D) >= 3 -> 3D; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(C) >= 7", "-> 3C"},
    {"3", "len(H) >= 4", "-> 3H"},
    {"4", "len(S) <= 2", "-> 2NT"},
    {"5", "otherwise", "-> 2S"},
};

// Four hearts take precedence over spade support of any length. Row 1 needs both conditions: 14
// points with four hearts, or 13 with five, goes on to 4H. Pass in row 3 rests on 3H scoring 90
// with at least 10 already there.
constexpr BidRowSource kOverJumpShiftToHearts[] = {
    {"1", "hcp >= 14 and len(H) >= 5", "-> 4NT"},
    {"2", "len(H) >= 4", "-> 4H"},
    {"3", "len(H) = 3 and ourPartScore >= 10", "-> Pass"},
    {"4", "len(S) <= 2", "-> 3NT"},
    {"5", "ourPartScore < 10", "-> 4S"},
    {"6", "otherwise", "-> 3S"},
};

// The two alternatives are 17 points with any spade length, or 15 with six spades; 16 points with
// five spades passes.
constexpr BidRowSource kFourSpadesWith17OrSixWith15[] = {
    {"1", "hcp >= 17 or hcp >= 15 and len(S) >= 6", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

// The responder's game in the minor m after his 3NT: Pass with four or
// fewer or a balanced hand.
constexpr BidRowSource kMinorGameAfterThreeNTRows[] = {
    {"1", "len({m}) <= 4 or balanced", "-> Pass"},
    {"2", "ourPartScore < 20", "-> 5{m}"},
    {"3", "otherwise", "-> 4{m}"},
};

// The opener's third call.
constexpr BidRowSource kThirdAfterTwoHearts[] = {
    {"1", "len(C) >= 5", "ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; otherwise -> 5C"},
    {"2", "len(H) >= 5", "-> 4H"},
    {"3", "len(D) >= 5", "-> 3D"},
    {"4", "hcp >= 15 and ourPartScore < 30", "-> 3NT"},
    {"5", "otherwise", "-> 2NT"},
};

// The part-score Pass asks for four diamonds, where the matching table after 1H 2C 2D 3D asks for
// three. Rows 2 and 3 see 17 points or more.
constexpr BidRowSource kThirdAfterThreeDiamonds[] = {
    {"1", "len(D) >= 4 and ourPartScore >= 40 or hcp <= 16", "-> Pass"},
    {"2", "balanced", "-> 3NT"},
    {"3", "otherwise", "-> 5D"},
};

// The responder's third call after 1S 2C 2D 2H 2NT.
constexpr BidRowSource kResponderAfterTwoNT[] = {
    {"1", "len(C) <= 4 or balanced", "-> 3NT"},
    {"2", "ourPartScore >= 40", "-> 3C"},
    {"3", "ourPartScore < 20", "-> 5C"},
    {"4", "otherwise", "-> 4C"},
};

constexpr BidMemberSource kTwoSpadesMembers[] = {{"RuleAfterTwoSpadesRebid", nullptr, {"S"}}};
constexpr BidMemberSource kTwoNTMembers[] = {{"RuleAfterTwoNTRebidSpades", nullptr, {"S"}}};
constexpr BidMemberSource kAceAskMembers[] = {{"RuleAceAskOrFourSpades", nullptr, {"S"}}};
constexpr BidMemberSource kAceAskOverMembers[] = {{"RuleAceAskOverFourSpades", nullptr, {"S"}}};
constexpr BidMemberSource kJumpShiftMembers[] = {{"After1S2C3D", nullptr, {"S"}}};
constexpr BidMemberSource kFourOfMinorMembers[] = {{"After1S2C4C", nullptr, {"C", "S"}}};
// M is H although the opening was 1S: it takes the suit of the 2H rebid, the major just shown. Do
// not derive it from the first call.
constexpr BidMemberSource kThreeOfMinorMembers[] = {{"After1S2C2H3D", nullptr, {"D", "H", "4"}}};
// For the second member the minor is D, from the responder's own 3D, not the clubs of his first
// response. With five diamonds and an unbalanced hand he bids 5D at a part score of 10, and 4D at
// 20, where 80 and 20 make game.
constexpr BidMemberSource kMinorGameMembers[] = {
    {"RuleClubGameAfterThreeNT", nullptr, {"C"}},
    {"After1S2C2H3D3NT", nullptr, {"D"}},
};
// The value for s is the suit neither partner has named: hearts after 2C and 2D, diamonds after 2C
// and 2H.
constexpr BidMemberSource kThreeSpadesMembers[] = {
    {"After1S2C2D3S", nullptr, {"H"}},
    {"After1S2C2H3S", nullptr, {"D"}},
};

constexpr BidMemberSource kResponderTwoNTMembers[] = {{"RuleAfterResponderTwoNT", nullptr, {"S"}}};
constexpr BidMemberSource kPreferenceMembers[] = {
    {"RuleOpenerAfterClubPreference", nullptr, {"C"}}};

// The rows from the twin namespace are shared with the auctions after 1H, which fill M with H.
// Changing such a row changes both majors, so a spade-only difference needs a table of its own.
constexpr BidFamilySource kFamilies[] = {
    {"M", twin::kAfterResponderTwoNT, kResponderTwoNTMembers},
    {"m", twin::kOpenerAfterMinorPreference, kPreferenceMembers},
    {"M", twin::kAfterTwoMajorRebid, kTwoSpadesMembers},
    {"M", twin::kAfterTwoNTRebid, kTwoNTMembers},
    {"M", twin::kAceAskOrFourMajor, kAceAskMembers},
    {"M", twin::kAceAskOverFourMajor, kAceAskOverMembers},
    {"M", twin::kAfterJumpShiftToDiamonds, kJumpShiftMembers},
    {"m M", twin::kAfterFourOfMinor, kFourOfMinorMembers},
    {"m M n", twin::kAfterThreeOfMinor, kThreeOfMinorMembers},
    {"m", kMinorGameAfterThreeNTRows, kMinorGameMembers},
    {"s", twin::kAfterThreeSpadesPreference, kThreeSpadesMembers},
};

// After1S2C2D2H2NT is five calls deep and is again the responder's turn, while the four-call names
// belong to the opener.
constexpr BidRuleSource kRules[] = {
    {"After1S2C", kOpenerRebid},
    {"After1S2C2D", kAfterTwoDiamonds},
    {"After1S2C2H", kAfterTwoHearts},
    {"RuleOverJumpShiftToHearts", kOverJumpShiftToHearts},
    {"RuleFourSpadesWith17OrSixWith15", kFourSpadesWith17OrSixWith15},
    {"After1S2C2D2H", kThirdAfterTwoHearts},
    {"After1S2C2D3D", kThirdAfterThreeDiamonds},
    {"After1S2C2D2H2NT", kResponderAfterTwoNT},
};

}  // namespace

constinit const BidRuleFile kAfterOneSpadeTwoClubsRules{"Bidding after 1S 2C", kRules, kFamilies};

}  // namespace bid
