// The opener's rebid after our 1C or 1D opening, their suit overcall,
// partner's negative double and the overcaller's partner's call. Over a
// minor overcall both majors are unbid and the opener picks one, longest
// first; over a major overcall the double shows the other major, which the
// opener bids with four, else a minor or 1NT. Strength is never consulted.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- A minor overcall: both majors unbid --------------------------------------------

constexpr BidRowSource kClubOpenerOverOneDiamond[] = {
    {"1", "len(H) >= 6 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"2", "len(S) >= 6", "-> 2S"},
    {"3", "len(C) >= 6", "-> 2C"},
    {"4", "len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"5", "len(S) >= 5", "-> 2S"},
    {"6", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"7", "len(S) >= 4", "-> 2S"},
    {"8", "len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S))", "-> 1H"},
    {"9", "otherwise", "-> 1S"},
};

// The L rows run L = 4, 3, 2, 1 (after their 2C from 3 down).
constexpr BidRowSource kClubOpenerOverTwoDiamonds[] = {
    {"1", "len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"2", "len(S) >= 5", "-> 2S"},
    {"3", "len(C) >= 6", "-> 3C"},
    {"4a", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4b", "len(S) >= 4", "-> 2S"},
    {"4c", "len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4d", "len(S) >= 3", "-> 2S"},
    {"4e", "len(H) >= 2 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4f", "len(S) >= 2", "-> 2S"},
    {"4g", "len(H) >= 1 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4h", "len(S) >= 1", "-> 2S"},
    {"5", "otherwise", "-> 2S"},
};

constexpr BidRowSource kDiamondOpenerOverTwoClubs[] = {
    {"1", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"2", "len(S) >= 4", "-> 2S"},
    {"3", "len(D) >= 6", "-> 2D"},
    {"4a", "len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4b", "len(S) >= 3", "-> 2S"},
    {"4c", "len(H) >= 2 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4d", "len(S) >= 2", "-> 2S"},
    {"4e", "len(H) >= 1 and (len(H) > len(S) or pts(H) > pts(S))", "-> 2H"},
    {"4f", "len(S) >= 1", "-> 2S"},
    {"5", "otherwise", "-> 2S"},
};

// ---- A major overcall: the other major shown -----------------------------------------

// One level: the other major {M} with four, a five-card {m5} or six-card
// {m6} minor, else 1NT.
constexpr BidRowSource kOverOneMajorRows[] = {
    {"1", "len({M}) >= 4", "-> 2{M}"},
    {"2", "len({m5}) >= 5", "-> 2{m5}"},
    {"3", "len({m6}) >= 6", "-> 2{m6}"},
    {"4", "otherwise", "-> 1NT"},
};
constexpr BidMemberSource kOverOneMajorMembers[] = {
    {"RuleClubOpenerAfterNegativeDoubleOfOneHeart", nullptr, {"S", "D", "C"}},
    {"RuleClubOpenerAfterNegativeDoubleOfOneSpade", nullptr, {"H", "D", "C"}},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneHeart", nullptr, {"S", "C", "D"}},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneSpade", nullptr, {"H", "C", "D"}},
};

// Two level, club opener: the other major {M} (bid as {MBid}) with four,
// else the diamonds, the clubs, or the major when short in diamonds.
constexpr BidRowSource kClubOpenerOverTwoMajorRows[] = {
    {"1", "len({M}) >= 4", "-> {MBid}"},
    {"2", "len(D) >= 4", "-> 3D"},
    {"3", "len(C) >= 6", "-> 3C"},
    {"4", "len({M}) <= 2 and len(D) >= 3", "-> 3D"},
    {"5", "len({M}) <= 1", "-> 3D"},
    {"6", "otherwise", "-> {MBid}"},
};
constexpr BidMemberSource kClubOpenerOverTwoMajorMembers[] = {
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", nullptr, {"S", "2S"}},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", nullptr, {"H", "3H"}},
};

// Two level, diamond opener: the other major {M} at the three level.
constexpr BidRowSource kDiamondOpenerOverTwoMajorRows[] = {
    {"1", "len({M}) >= 4", "-> 3{M}"},
    {"2", "len(D) >= 6", "-> 3D"},
    {"3", "len({M}) <= 2 and len(C) >= 5", "-> 3C"},
    {"4", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kDiamondOpenerOverTwoMajorMembers[] = {
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts", nullptr, {"S"}},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades", nullptr, {"H"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", kClubOpenerOverOneDiamond},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", kClubOpenerOverTwoDiamonds},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", kDiamondOpenerOverTwoClubs},
};

constexpr BidFamilySource kFamilies[] = {
    {"M m5 m6", kOverOneMajorRows, kOverOneMajorMembers},
    {"M MBid", kClubOpenerOverTwoMajorRows, kClubOpenerOverTwoMajorMembers},
    {"M", kDiamondOpenerOverTwoMajorRows, kDiamondOpenerOverTwoMajorMembers},
};

// ---- The sub-dispatchers: the overcall, then their call after the double -------------

constexpr BidDispatchSource kAfterOneClubAndDouble[] = {
    {"1C X | 1D then (P, XX, 1H-3NT)", "RuleClubOpenerAfterNegativeDoubleOfOneDiamond"},
    {"1C X | 1H then (P, XX, 1S-3NT)", "RuleClubOpenerAfterNegativeDoubleOfOneHeart"},
    {"1C X | 1S then (P, XX, 1NT-3NT)", "RuleClubOpenerAfterNegativeDoubleOfOneSpade"},
    {"1C X | 2D then (P, XX, 2H-3NT)", "RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds"},
    {"1C X | 2H then (P, XX, 2S-3NT)", "RuleClubOpenerAfterNegativeDoubleOfTwoHearts"},
    {"1C X | 2S then (P, XX, 2NT-3NT)", "RuleClubOpenerAfterNegativeDoubleOfTwoSpades"},
};
constexpr BidDispatchSource kAfterOneDiamondAndDouble[] = {
    {"1D X | 1H then (P, XX, 1S-3NT)", "RuleDiamondOpenerAfterNegativeDoubleOfOneHeart"},
    {"1D X | 1S then (P, XX, 1NT-3NT)", "RuleDiamondOpenerAfterNegativeDoubleOfOneSpade"},
    {"1D X | 2C then (P, XX, 2D-3NT)", "RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs"},
    {"1D X | 2H then (P, XX, 2S-3NT)", "RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts"},
    {"1D X | 2S then (P, XX, 2NT-3NT)", "RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades"},
};

const BidDispatchTable kOneClubAndDoubleTable("DispatchAfterOurOneClubAndDouble", kAfterOneClubAndDouble);
const BidDispatchTable kOneDiamondAndDoubleTable("DispatchAfterOurOneDiamondAndDouble",
                                                 kAfterOneDiamondAndDouble);

}  // namespace

constinit const BidRuleFile kMinorOpenerAfterNegativeDoubleRules{
    "Opener's rebid after partner's negative double of a minor opening", kRules, kFamilies};

}  // namespace bid
