// After partner's three-level preempt (3C, 3D, 3H, 3S): the responder's
// call. After partner's 3NT opening: the responder's call and the
// continuations of its 4C Stayman; its 4D and 4H transfers are completed by
// RuleFourHearts and RuleFourSpades. The 4NT of these continuations is a
// contract, and the dispatcher passes it.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 3C, 3D, 3H and 3S. {X} is the opener's suit; a void is a shortest
// suit of no card. Each member keeps the rows its opening has.
constexpr BidRowSource kResponseToPreemptRows[] = {
    {"1", "hcp >= {big} and len({X}) >= {fitLen} and shortest = 0", "-> {game}"},
    {"1b", "hcp >= 16 and len({X}) >= 3", "-> 4{X}"},
    {"2", "len({X}) >= 2 and ourPartScore >= {limit}", "-> Pass"},
    {"3", "hcp >= 18 and pts({a}) >= 3 and pts({b}) >= 3 and pts({c}) >= 3", "-> 3NT"},
    {"4", "len({X}) >= 2", "-> Pass"},
    {"5", "hcp >= 15", "{newSuits}"},
    {"6", "otherwise", "-> Pass"},
};

#define NEW_SUIT(s) "len(" s ") >= 6 -> 3" s "; len(" s ") >= 5 and pts(" s ") >= 9 -> 3" s

constexpr BidMemberSource kResponseToPreemptMembers[] = {
    {"RuleResponseToThreeClubs",
     "1, 2, 3, 4, 5, 6",
     {"C", "18", "3", "5C", "40", "D", "H", "S", NEW_SUIT("D") "; " NEW_SUIT("H") "; " NEW_SUIT("S")}},
    {"RuleResponseToThreeDiamonds",
     "1, 3, 4, 5, 6",
     {"D", "18", "3", "5D", "-", "C", "H", "S", NEW_SUIT("H") "; " NEW_SUIT("S")}},
    {"RuleResponseToThreeHearts",
     "1, 1b, 3, 4, 5, 6",
     {"H", "16", "2", "4H", "-", "C", "D", "S", NEW_SUIT("S")}},
    {"RuleResponseToThreeSpades", "1, 1b, 2, 3, 6", {"S", "16", "2", "4S", "10", "C", "D", "H", "-"}},
};

#undef NEW_SUIT

// Ours: 3NT.
constexpr BidRowSource kResponseToThreeNT[] = {
    {"1", "hcp >= 12", "-> 7NT"},
    {"2", "hcp >= 8", "-> 6NT"},
    {"3", "len(H) >= 5 and pts(H) >= 2", "-> 4D"},
    {"4", "len(S) >= 5 and pts(S) >= 2", "-> 4H"},
    {"5", "len(S) >= 4 and len(H) >= 4 and hcp >= 3", "-> 4C"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 3NT 4C.
constexpr BidRowSource kThreeNTOpenerAnswersStayman[] = {
    {"1", "len(H) <= 3 and len(S) <= 3", "-> 4D"},
    {"2", "len(H) < len(S)", "-> 4S"},
    {"3a", "len(H) = len(S)", "4S:1, -> 4H"},
    {"3b", "otherwise", "-> 4H"},
};

// Ours: 3NT 4C 4D.
constexpr BidRowSource kThreeNTResponderAfterDenial[] = {
    {"1", "len(H) >= 5", "-> 4H"},
    {"2", "len(S) <= 4", "-> 4NT"},
    {"3", "otherwise", "-> 4S"},
};

// Ours: 3NT 4C 4D 4H and 3NT 4C 4D 4S.
constexpr BidRowSource kThreeNTOpenerOverFiveCardMajorRows[] = {
    {"1", "len({M}) <= 2 or pts({M}) <= 3", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kThreeNTOpenerOverFiveCardMajorMembers[] = {
    {"RuleThreeNTOpenerOverFiveHearts", nullptr, {"H"}},
    {"RuleThreeNTOpenerOverFiveSpades", nullptr, {"S"}},
};

// Ours: 3NT 4C 4H.
constexpr BidRowSource kThreeNTResponderOverHearts[] = {
    {"1", "len(H) <= 3", "-> 4S"},
    {"2", "otherwise", "-> Pass"},
};

// Ours: 3NT 4C 4S and 3NT 4C 4H 4S.
constexpr BidRowSource kFourNTWithoutFourSpades[] = {
    {"1", "len(S) <= 3", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleResponseToThreeNT", kResponseToThreeNT},
    {"RuleThreeNTOpenerAnswersStayman", kThreeNTOpenerAnswersStayman},
    {"RuleThreeNTResponderAfterDenial", kThreeNTResponderAfterDenial},
    {"RuleThreeNTResponderOverHearts", kThreeNTResponderOverHearts},
    {"RuleFourNTWithoutFourSpades", kFourNTWithoutFourSpades},
};

constexpr BidFamilySource kFamilies[] = {
    {"X big fitLen game limit a b c newSuits", kResponseToPreemptRows, kResponseToPreemptMembers},
    {"M", kThreeNTOpenerOverFiveCardMajorRows, kThreeNTOpenerOverFiveCardMajorMembers},
};

}  // namespace

constinit const BidRuleFile kPreemptAndThreeNotrumpRules{
    "Bidding after three-level preempts and a 3NT opening", kRules, kFamilies};

}  // namespace bid
