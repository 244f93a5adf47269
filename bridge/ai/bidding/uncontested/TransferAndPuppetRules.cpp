// After the transfers over 1NT (2D to hearts, 2H to spades), the minor
// puppet (2S to 3C) and the opener's completion: the responder's second call
// and the opener's third. The opener completes at the two level, or at the
// three level with exactly 17 and four-card support. Each heart rule has a
// spade twin with the majors exchanged ({M} the responder's major, {O} the
// other one); where the twins differ the member table says so.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 1NT 2D 2H and 1NT 2H 2S. The other major's three-card show is 2S
// over hearts but 3H over spades.
constexpr BidRowSource kResponderAfterTransferRows[] = {
    {"1", "hcp <= 9", "balanced and hcp >= 8 -> 2NT; otherwise -> Pass"},
    {"2", "len({M}) >= 6", "-> 4{M}"},
    {"3", "len({M}) = 5", "-> 3{M}"},
    {"4", "hcp >= 12 and len(D) >= 5", "-> 3D"},
    {"5", "hcp >= 12 and len(C) >= 5", "-> 3C"},
    {"6", "len({O}) = 3 and pts({O}) >= 6", "-> {show}"},
    {"7", "otherwise", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
};
constexpr BidMemberSource kResponderAfterTransferMembers[] = {
    {"RuleResponderAfterHeartTransfer", nullptr, {"H", "S", "2S"}},
    {"RuleResponderAfterSpadeTransfer", nullptr, {"S", "H", "3H"}},
};

// Ours: 1NT 2D 3H and 1NT 2H 3S.
constexpr BidRowSource kResponderAfterMaximumRows[] = {
    {"1", "hcp >= 9", "-> 4{M}"},
    {"2", "hcp = 8 and len({M}) >= 5", "-> 4{M}"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kResponderAfterMaximumMembers[] = {
    {"RuleResponderAfterHeartMaximum", nullptr, {"H"}},
    {"RuleResponderAfterSpadeMaximum", nullptr, {"S"}},
};

// Ours: 1NT 2D 2H 2S.
constexpr BidRowSource kOpenerOverTwoSpades[] = {
    {"1", "len(S) = 5", "-> 4S"},
    {"2", "len(H) <= 3", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"3", "otherwise", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
};

// Ours: 1NT 2H 2S 3H.
constexpr BidRowSource kOpenerOverThreeHearts[] = {
    {"1", "len(H) = 5", "-> 4H"},
    {"2", "len(H) >= 4 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(S) <= 3", "-> 3NT"},
    {"4", "otherwise", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
};

// Ours: 1NT 2D 2H 2NT and 1NT 2H 2S 2NT.
constexpr BidRowSource kOpenerOverTransferTwoNTRows[] = {
    {"1", "hcp = 17",
     "len({M}) >= 4 and ourPartScore < 10 -> 4{M}; len({M}) >= 4 -> 3{M}; otherwise -> 3NT"},
    {"2", "len({M}) >= 4", "-> 3{M}"},
    {"3", "len({M}) <= 2 or pts({M}) <= 2", "-> Pass"},
    {"4", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kOpenerOverTransferTwoNTMembers[] = {
    {"RuleOpenerAfterHeartTransferTwoNT", nullptr, {"H"}},
    {"RuleOpenerAfterSpadeTransferTwoNT", nullptr, {"S"}},
};

// Ours: 1NT 2D 2H 3C, 1NT 2D 2H 3D, 1NT 2H 2S 3C and 1NT 2H 2S 3D.
constexpr BidRowSource kOpenerOverTransferMinorRows[] = {
    {"1", "len({m}) >= 4", "-> 5{m}"},
    {"2", "len({m}) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "len({M}) <= 3", "-> 3NT"},
    {"4", "otherwise", "ourPartScore < 10 -> 4{M}; otherwise -> 3{M}"},
};
constexpr BidMemberSource kOpenerOverTransferMinorMembers[] = {
    {"RuleOpenerAfterHeartTransferClubs", nullptr, {"H", "C"}},
    {"RuleOpenerAfterHeartTransferDiamonds", nullptr, {"H", "D"}},
    {"RuleOpenerAfterSpadeTransferClubs", nullptr, {"S", "C"}},
    {"RuleOpenerAfterSpadeTransferDiamonds", nullptr, {"S", "D"}},
};

// Ours: 1NT 2D 2H 3H and 1NT 2H 2S 3S.
constexpr BidRowSource kOpenerOverTransferRaiseRows[] = {
    {"1", "hcp = 17 and len({M}) >= 4", "-> 4{M}"},
    {"2", "len({M}) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"3", "hcp != 17", "-> Pass"},
    {"4", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kOpenerOverTransferRaiseMembers[] = {
    {"RuleOpenerAfterHeartTransferRaise", nullptr, {"H"}},
    {"RuleOpenerAfterSpadeTransferRaise", nullptr, {"S"}},
};

// Ours: 1NT 2D 2H 3NT and 1NT 2H 2S 3NT.
constexpr BidRowSource kOpenerOverTransferThreeNTRows[] = {
    {"1", "len({M}) <= 3", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kOpenerOverTransferThreeNTMembers[] = {
    {"RuleOpenerAfterHeartTransferThreeNT", nullptr, {"H"}},
    {"RuleOpenerAfterSpadeTransferThreeNT", nullptr, {"S"}},
};

// Ours: 1NT 2S 3C: pass with clubs, correct to 3D with diamonds.
constexpr BidRowSource kResponderAfterPuppet[] = {
    {"1", "len(D) > len(C)", "-> 3D"},
    {"2", "len(D) = len(C)", "pts(C) < pts(D) -> 3D, Pass:2; otherwise 3D:2, -> Pass"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleOpenerAfterHeartTransferTwoSpades", kOpenerOverTwoSpades},
    {"RuleOpenerAfterSpadeTransferThreeHearts", kOpenerOverThreeHearts},
    {"RuleResponderAfterMinorPuppet", kResponderAfterPuppet},
};

constexpr BidFamilySource kFamilies[] = {
    {"M O show", kResponderAfterTransferRows, kResponderAfterTransferMembers},
    {"M", kResponderAfterMaximumRows, kResponderAfterMaximumMembers},
    {"M", kOpenerOverTransferTwoNTRows, kOpenerOverTransferTwoNTMembers},
    {"M m", kOpenerOverTransferMinorRows, kOpenerOverTransferMinorMembers},
    {"M", kOpenerOverTransferRaiseRows, kOpenerOverTransferRaiseMembers},
    {"M", kOpenerOverTransferThreeNTRows, kOpenerOverTransferThreeNTMembers},
};

}  // namespace

constinit const BidRuleFile kTransferAndPuppetRules{
    "Bidding after transfers and the minor puppet over 1NT", kRules, kFamilies};

}  // namespace bid
