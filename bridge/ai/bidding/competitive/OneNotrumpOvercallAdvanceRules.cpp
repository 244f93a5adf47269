// Advancing partner's 1NT overcall of their one-level opening after the
// opener's partner passed or raised, and partner's balancing 1NT after
// their opening and two passes. Each group is one table of rows that its
// rules keep or leave out (the row labels each keeps are its member's), so
// a row means the same in every rule that has it.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- After their opening and a pass ------------------------------------------

// A weak balanced hand with a five-card major keeps the major as a lesser
// call; the transfer-like major bids, 2C asking for a major, then 2NT and
// 3NT by the points and the minors.
constexpr BidRowSource kAfterPassRows[] = {
    {"1", "balanced and hcp <= 7 and len(H) = 5", "2H:2, go on"},
    {"2", "balanced and hcp <= 7 and len(S) = 5", "2S:2, go on"},
    {"3", "balanced and hcp <= 7", "-> Pass"},
    {"4", "ourPartScore >= 60", "-> Pass"},
    {"5", "hcp >= 8 and pts(H) >= 2 and len(H) >= 5", "-> 3H"},
    {"6", "hcp >= 8 and pts(S) >= 2 and len(S) >= 5", "-> 3S"},
    {"7", "len(H) >= 5 and (len(S) <= 3 or hcp <= 7)", "-> 2H"},
    {"8", "len(H) >= 5", "2H:2, go on"},
    {"9", "len(S) >= 5 and (len(H) <= 3 or hcp <= 7)", "-> 2S"},
    {"10", "len(S) >= 5", "2S:2, go on"},
    {"11", "(len(S) >= 4 or len(H) >= 4) and hcp >= 8", "-> 2C"},
    {"12", "balanced and hcp = 8 and weVulnerable", "-> 2NT, Pass:2"},
    {"13", "balanced and hcp = 9", "-> 2NT"},
    {"14", "balanced and hcp = 8", "2NT:2, go on"},
    {"15", "hcp = 10 and shortest >= 2", "2NT:2, go on"},
    {"16", "hcp >= 10 and shortest >= 2", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"17", "len(C) >= 6", "-> 3C"},
    {"18", "len(D) >= 5", "-> 2D"},
    {"19", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterPassMembers[] = {
    {"RuleAdvanceOneNTAfterOneClubPass", "1-16, 18, 19", {}},
    {"RuleAdvanceOneNTAfterOneDiamondPass", "1-17, 19", {}},
    {"RuleAdvanceOneNTAfterOneHeartPass", "2, 3, 4, 6, 9, 10, 12-19", {}},
    {"RuleAdvanceOneNTAfterOneSpadePass", "1, 3, 4, 5, 7, 8, 12-19", {}},
};

// ---- After their opening and a raise to two ----------------------------------

// A balanced hand of 6 or more bids 2NT before the 3NT rows, however strong.
constexpr BidRowSource kAfterRaiseRows[] = {
    {"1", "hcp <= 3", "-> Pass"},
    {"2", "hcp >= 8 and pts(H) >= 2 and len(H) >= 5", "-> 3H"},
    {"3", "hcp >= 8 and pts(S) >= 2 and len(S) >= 5", "-> 3S"},
    {"4", "balanced and hcp >= 6", "-> 2NT"},
    {"5", "hcp = 10 and shortest >= 2", "2NT:2, go on"},
    {"6", "hcp >= 10 and shortest >= 2", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"7", "len(H) >= 5", "-> 2H"},
    {"8", "len(S) >= 5", "-> 2S"},
    {"9", "len(D) >= 5", "-> 2D"},
    {"10", "hcp >= 6 and pts(C) >= 2 and len(C) >= 5", "-> 3C"},
    {"11", "hcp >= 6 and pts(D) >= 2 and len(D) >= 5", "-> 3D"},
    {"12", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterRaiseMembers[] = {
    {"RuleAdvanceOneNTAfterOneClubRaise", "1-9, 12", {}},
    {"RuleAdvanceOneNTAfterOneDiamondRaise", "1-8, 10, 12", {}},
    {"RuleAdvanceOneNTAfterOneHeartRaise", "1, 3-6, 8, 10-12", {}},
    {"RuleAdvanceOneNTAfterOneSpadeRaise", "1, 2, 4-6, 10-12", {}},
};

// ---- After their opening and a raise to three --------------------------------

constexpr BidRowSource kAfterJumpRaiseRows[] = {
    {"1", "hcp >= 8 and pts(H) >= 2 and len(H) >= 5", "-> 3H"},
    {"2", "hcp >= 8 and pts(S) >= 2 and len(S) >= 5", "-> 3S"},
    {"3", "hcp >= 10 and shortest >= 2", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterJumpRaiseMembers[] = {
    {"RuleAdvanceOneNTAfterMinorJumpRaise", nullptr, {}},
    {"RuleAdvanceOneNTAfterOneHeartJumpRaise", "2-4", {}},
    {"RuleAdvanceOneNTAfterOneSpadeJumpRaise", "3, 4", {}},
};

// ---- After partner's balancing 1NT -------------------------------------------

// {s1} {s2} {s3}: the three unbid suits in the order tested; a five-card
// suit with 4 honour points comes before any longer suit.
constexpr BidRowSource kAfterBalancingRows[] = {
    {"1", "balanced", "-> Pass"},
    {"2", "hcp >= 4 and pts({s1}) >= 4 and len({s1}) >= 5", "-> 2{s1}"},
    {"3", "hcp >= 4 and pts({s2}) >= 4 and len({s2}) >= 5", "-> 2{s2}"},
    {"4", "hcp >= 4 and pts({s3}) >= 4 and len({s3}) >= 5", "-> 2{s3}"},
    {"5", "len({s1}) >= 6", "-> 2{s1}"},
    {"6", "len({s2}) >= 6", "-> 2{s2}"},
    {"7", "len({s3}) >= 6", "-> 2{s3}"},
    {"8", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterBalancingMembers[] = {
    {"RuleAdvanceBalancingOneNTAfterOneClub", nullptr, {"S", "H", "D"}},
    {"RuleAdvanceBalancingOneNTAfterOneDiamond", nullptr, {"S", "H", "C"}},
    {"RuleAdvanceBalancingOneNTAfterOneHeart", nullptr, {"S", "D", "C"}},
    {"RuleAdvanceBalancingOneNTAfterOneSpade", nullptr, {"D", "H", "C"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"", kAfterPassRows, kAfterPassMembers},
    {"", kAfterRaiseRows, kAfterRaiseMembers},
    {"", kAfterJumpRaiseRows, kAfterJumpRaiseMembers},
    {"s1 s2 s3", kAfterBalancingRows, kAfterBalancingMembers},
};

}  // namespace

constinit const BidRuleFile kOneNotrumpOvercallAdvanceRules{
    "Advances of partner's 1NT overcall and balancing 1NT", {}, kFamilies};

}  // namespace bid
