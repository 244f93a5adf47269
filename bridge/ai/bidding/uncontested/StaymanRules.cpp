// After 1NT 2C (Stayman) and the opener's answer: the responder's second
// call and the opener's third. The heart and spade rules are twins; the
// sign-offs that follow are passes of the dispatcher.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 1NT 2C 2D, no four-card major in the opener's hand.
constexpr BidRowSource kResponderAfterDenial[] = {
    {"1", "hcp >= 16 and len(C) >= 5", "-> 3C"},
    {"2", "hcp >= 16 and len(D) >= 5", "-> 3D"},
    {"3", "hcp 9-15 and len(H) = 5 and len(S) = 4", "-> 3H"},
    {"4", "hcp 9-15 and len(S) = 5 and len(H) = 4", "-> 3S"},
    {"5", "hcp 10-15 and balanced and (len(H) >= 4 or len(S) >= 4)",
     "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"6", "hcp 9-14 and len(H) >= 6 and len(S) = 4",
     "ourPartScore >= 40 -> 2H; ourPartScore >= 10 -> 3H; otherwise -> 4H"},
    {"7", "hcp 9-14 and len(S) >= 6 and len(H) = 4",
     "ourPartScore >= 40 -> 2S; ourPartScore >= 10 -> 3S; otherwise -> 4S"},
    {"8", "hcp >= 11 and pts(S) >= 2 and pts(H) >= 2", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"9", "len(H) = 5 and len(S) = 4", "-> 2H"},
    {"10", "len(S) = 5 and len(H) = 4", "-> 2S"},
    {"11", "otherwise", "-> 2NT"},
};

// Ours: 1NT 2C 2D 2H and 1NT 2C 2D 2S.
constexpr BidRowSource kOpenerOverWeakMajorRows[] = {
    {"1", "hcp = 15", "len({M}) = 2 -> 2NT; otherwise -> Pass"},
    {"2", "len({M}) = 2", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp = 17", "-> 4{M}"},
    {"4", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOpenerOverWeakMajorMembers[] = {
    {"RuleOpenerAfterDenialTwoHearts", nullptr, {"H"}},
    {"RuleOpenerAfterDenialTwoSpades", nullptr, {"S"}},
};

// Ours: 1NT 2C 2D 2NT.
constexpr BidRowSource kOpenerAfterDenialTwoNT[] = {
    {"1", "hcp = 15", "-> Pass"},
    {"2", "otherwise", "-> 3NT"},
};

// Ours: 1NT 2C 2D 3C and 1NT 2C 2D 3D. The diamond twin's row 4 needs
// exactly four diamonds: 16 with five diamonds asks for aces.
constexpr BidRowSource kOpenerAfterDenialMinorRows[] = {
    {"1", "len({m}) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"2", "len({m}) <= 3", "-> 3NT"},
    {"3", "hcp = 15", "-> 5{m}"},
    {"4", "hcp = 16 and len({m}) {four}", "-> 5{m}"},
    {"5", "otherwise", "-> 4NT"},
};
constexpr BidMemberSource kOpenerAfterDenialMinorMembers[] = {
    {"RuleOpenerAfterDenialThreeClubs", nullptr, {"C", ">= 4"}},
    {"RuleOpenerAfterDenialThreeDiamonds", nullptr, {"D", "= 4"}},
};

// Ours: 1NT 2C 2D 3H and 1NT 2C 2D 3S.
constexpr BidRowSource kOpenerAfterDenialMajorRows[] = {
    {"1", "len({M}) >= 2 and ourPartScore >= 10", "-> Pass"},
    {"2", "len({M}) = 2", "-> 3NT"},
    {"3", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kOpenerAfterDenialMajorMembers[] = {
    {"RuleOpenerAfterDenialThreeHearts", nullptr, {"H"}},
    {"RuleOpenerAfterDenialThreeSpades", nullptr, {"S"}},
};

// Ours: 1NT 2C 2H and 1NT 2C 2S.
constexpr BidRowSource kResponderAfterMajorRows[] = {
    {"1", "len({M}) >= 4", "hcp <= 9 -> 3{M}; otherwise -> 4{M}"},
    {"2", "hcp >= 10",
     "len(C) >= 5 and pts(C) >= 6 -> 3C; len(D) >= 5 and pts(D) >= 6 -> 3D; ourPartScore < 30 -> 3NT; "
     "otherwise -> 2NT"},
    {"3", "otherwise", "-> 2NT"},
};
constexpr BidMemberSource kResponderAfterMajorMembers[] = {
    {"RuleResponderAfterStaymanHearts", nullptr, {"H"}},
    {"RuleResponderAfterStaymanSpades", nullptr, {"S"}},
};

// Ours: 1NT 2C 2H 2NT: the responder holds four spades.
constexpr BidRowSource kOpenerHeartsThenTwoNT[] = {
    {"1", "len(S) <= 3", "hcp = 17 -> 3NT; otherwise -> Pass"},
    {"2", "hcp = 17", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"3", "hcp = 16", "-> 3S"},
    {"4", "otherwise", "-> Pass"},
};

// Ours: 1NT 2C 2S 2NT.
constexpr BidRowSource kOpenerSpadesThenTwoNT[] = {
    {"1", "hcp = 17", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

// Ours: 1NT 2C 2H 3H and 1NT 2C 2S 3S.
constexpr BidRowSource kOpenerOverInviteRaiseRows[] = {
    {"1", "hcp = 15", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kOpenerOverInviteRaiseMembers[] = {
    {"RuleOpenerOverStaymanHeartRaise", nullptr, {"H"}},
    {"RuleOpenerOverStaymanSpadeRaise", nullptr, {"S"}},
};

// Ours: 1NT 2C 2H 3NT: the responder holds four spades.
constexpr BidRowSource kOpenerHeartsThenThreeNT[] = {
    {"1", "len(S) <= 3 or hcp <= 15", "-> Pass"},
    {"2", "otherwise", "-> 4S"},
};

// Ours: 1NT 2C 2H 3C, 1NT 2C 2S 3C and 2C 2H 2S 3C.
constexpr BidRowSource kFiveClubsWithFourElseThreeNT[] = {
    {"1", "len(C) >= 4", "-> 5C"},
    {"2", "len(C) <= 2 or ourPartScore < 40", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleResponderAfterStaymanDenial", kResponderAfterDenial},
    {"RuleOpenerAfterDenialTwoNT", kOpenerAfterDenialTwoNT},
    {"RuleOpenerAfterHeartsTwoNT", kOpenerHeartsThenTwoNT},
    {"RuleOpenerAfterSpadesTwoNT", kOpenerSpadesThenTwoNT},
    {"RuleOpenerAfterHeartsThreeNT", kOpenerHeartsThenThreeNT},
    {"RuleFiveClubsWithFourElseThreeNT", kFiveClubsWithFourElseThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kOpenerOverWeakMajorRows, kOpenerOverWeakMajorMembers},
    {"m four", kOpenerAfterDenialMinorRows, kOpenerAfterDenialMinorMembers},
    {"M", kOpenerAfterDenialMajorRows, kOpenerAfterDenialMajorMembers},
    {"M", kResponderAfterMajorRows, kResponderAfterMajorMembers},
    {"M", kOpenerOverInviteRaiseRows, kOpenerOverInviteRaiseMembers},
};

}  // namespace

constinit const BidRuleFile kStaymanRules{"Bidding after Stayman over 1NT", kRules, kFamilies};

}  // namespace bid
