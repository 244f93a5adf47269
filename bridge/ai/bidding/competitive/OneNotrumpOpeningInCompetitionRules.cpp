// Partner opened 1NT and the right-hand opponent called: the answers over a
// double (the uncontested methods stay on: 2D and 2H transfer, 2C asks for
// a major, 2S shows a weak six-card minor) and over a natural bid from 2C to
// 3S (3NT with their suit stopped, a jump in a good major, a two-level suit
// of five, 2NT with a stopper).
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 1NT | theirs: X.
constexpr BidRowSource kOverDouble[] = {
    {"1", "balanced and hcp <= 7", "-> Pass"},
    {"2", "len(H) >= 5", "-> 2D"},
    {"3", "len(S) >= 5", "-> 2H"},
    {"4", "(len(S) >= 4 or len(H) >= 4) and hcp >= 8", "-> 2C"},
    {"5", "hcp <= 7 and (len(D) >= 6 or len(C) >= 6)", "-> 2S, Pass:1"},
    {"6", "hcp >= 9 and len(C) >= 6", "-> 3C"},
    {"7", "hcp >= 9 and len(D) >= 6", "-> 3D"},
    {"8", "hcp >= 8", "-> XX"},
    {"9", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 2C.
constexpr BidRowSource kOverTwoClubs[] = {
    {"1", "balanced and hcp >= 10 and pts(C) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "hcp >= 10", "-> 3C"},
    {"3", "len(H) >= 5 and pts(H) >= 3 and hcp >= 6", "-> 2H"},
    {"4", "len(S) >= 5 and pts(S) >= 3 and hcp >= 6", "-> 2S"},
    {"5", "len(D) >= 5 and pts(D) >= 3 and hcp >= 6", "-> 2D"},
    {"6", "len(C) >= 2 and pts(C) >= 3 and hcp >= 6", "-> 2NT"},
    {"7", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 2D.
constexpr BidRowSource kOverTwoDiamonds[] = {
    {"1", "balanced and hcp >= 10 and pts(D) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "hcp >= 10", "-> 3D"},
    {"3", "len(H) >= 5 and pts(H) >= 3 and hcp >= 6", "-> 2H"},
    {"4", "len(S) >= 5 and pts(S) >= 3 and hcp >= 6", "-> 2S"},
    {"5", "len(C) >= 6 and pts(C) >= 3 and hcp >= 6", "-> 3C"},
    {"6", "len(D) >= 2 and pts(D) >= 3 and hcp >= 6", "-> 2NT"},
    {"7", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 2H.
constexpr BidRowSource kOverTwoHearts[] = {
    {"1", "len(H) >= 2 and pts(H) >= 3 and hcp >= 10", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(S) >= 6 and pts(S) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"3", "len(S) >= 5 and pts(S) >= 5 and hcp >= 10", "-> 3S"},
    {"4", "len(S) >= 5 and pts(S) >= 3 and hcp >= 6", "-> 2S"},
    {"5", "len(C) >= 6 and pts(C) >= 3 and hcp >= 6", "-> 3C"},
    {"6", "len(D) >= 6 and pts(D) >= 3 and hcp >= 6", "-> 3D"},
    {"7", "len(H) >= 2 and pts(H) >= 3 and hcp >= 6", "-> 2NT"},
    {"8", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 2S.
constexpr BidRowSource kOverTwoSpades[] = {
    {"1", "len(S) >= 2 and pts(S) >= 3 and hcp >= 10", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(H) >= 6 and pts(H) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "len(H) >= 5 and pts(H) >= 5 and hcp >= 10", "-> 3H"},
    {"4", "len(C) >= 6 and pts(C) >= 3 and hcp >= 6", "-> 3C"},
    {"5", "len(D) >= 6 and pts(D) >= 3 and hcp >= 6", "-> 3D"},
    {"6", "len(S) >= 2 and pts(S) >= 3 and hcp >= 6", "-> 2NT"},
    {"7", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 2NT, and (the family below) 3C or 3D: 3NT with their
// suits stopped, then a good major of six or five.
constexpr BidRowSource kOverTwoNT[] = {
    {"1", "len(C) >= 2 and pts(C) >= 3 and len(D) >= 2 and pts(D) >= 3 and hcp >= 10", "-> 3NT"},
    {"2", "len(H) >= 6 and pts(H) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "len(S) >= 6 and pts(S) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"4", "len(H) >= 5 and pts(H) >= 5 and hcp >= 10", "-> 3H"},
    {"5", "len(S) >= 5 and pts(S) >= 5 and hcp >= 10", "-> 3S"},
    {"6", "otherwise", "-> Pass"},
};

// {m} their minor; row 6 (3D over their 3C) is kept by the club member only.
constexpr BidRowSource kOverThreeMinorRows[] = {
    {"1", "len({m}) >= 2 and pts({m}) >= 3 and hcp >= 10", "-> 3NT"},
    {"2", "len(H) >= 6 and pts(H) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4H; otherwise -> 3H"},
    {"3", "len(S) >= 6 and pts(S) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"4", "len(H) >= 5 and pts(H) >= 5 and hcp >= 10", "-> 3H"},
    {"5", "len(S) >= 5 and pts(S) >= 5 and hcp >= 10", "-> 3S"},
    {"6", "len(D) >= 6 and pts(D) >= 3 and hcp >= 6{diamonds}", "-> 3D"},
    {"7", "otherwise", "-> Pass"},
};
constexpr BidVariantSource kOverThreeMinorVariants[] = {
    {"yes", ""},
};
constexpr BidMemberSource kOverThreeMinorMembers[] = {
    {"RuleOneNTAnswerOverThreeClubs", nullptr, {"C", "yes"}},
    {"RuleOneNTAnswerOverThreeDiamonds", nullptr, {"D", "-"}},
};

// Ours: 1NT | theirs: 3H.
constexpr BidRowSource kOverThreeHearts[] = {
    {"1", "len(H) >= 2 and pts(H) >= 3 and hcp >= 10", "-> 3NT"},
    {"2", "len(S) >= 6 and pts(S) >= 6 and hcp >= 10", "ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"3", "len(S) >= 5 and pts(S) >= 5 and hcp >= 10", "-> 3S"},
    {"4", "otherwise", "-> Pass"},
};

// Ours: 1NT | theirs: 3S; 4H whatever the part score.
constexpr BidRowSource kOverThreeSpades[] = {
    {"1", "len(S) >= 2 and pts(S) >= 3 and hcp >= 10", "-> 3NT"},
    {"2", "len(H) >= 6 and pts(H) >= 6 and hcp >= 10", "-> 4H"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleOneNTAnswerOverDouble", kOverDouble},
    {"RuleOneNTAnswerOverTwoClubs", kOverTwoClubs},
    {"RuleOneNTAnswerOverTwoDiamonds", kOverTwoDiamonds},
    {"RuleOneNTAnswerOverTwoHearts", kOverTwoHearts},
    {"RuleOneNTAnswerOverTwoSpades", kOverTwoSpades},
    {"RuleOneNTAnswerOverTwoNT", kOverTwoNT},
    {"RuleOneNTAnswerOverThreeHearts", kOverThreeHearts},
    {"RuleOneNTAnswerOverThreeSpades", kOverThreeSpades},
};

constexpr BidFamilySource kFamilies[] = {
    {"m diamonds", kOverThreeMinorRows, kOverThreeMinorMembers, kOverThreeMinorVariants},
};

// ---- DispatchAfterOurOneNoTrump --------------------------------------------

// Partner's 1NT over their call: partner opened (theirs one call),
// overcalled their opening (theirs the opening and the opener's partner's
// call) or balanced over it (ours P 1NT, theirs the opening and two
// passes). Every other auction of ours 1NT or P 1NT rates Pass.
constexpr BidDispatchSource kEntries[] = {
    {"1NT (+P)", "Pass"},
    {"1NT | X", "RuleOneNTAnswerOverDouble"},
    {"1NT | 2C", "RuleOneNTAnswerOverTwoClubs"},
    {"1NT | 2D", "RuleOneNTAnswerOverTwoDiamonds"},
    {"1NT | 2H", "RuleOneNTAnswerOverTwoHearts"},
    {"1NT | 2S", "RuleOneNTAnswerOverTwoSpades"},
    {"1NT | 2NT", "RuleOneNTAnswerOverTwoNT"},
    {"1NT | 3C", "RuleOneNTAnswerOverThreeClubs"},
    {"1NT | 3D", "RuleOneNTAnswerOverThreeDiamonds"},
    {"1NT | 3H", "RuleOneNTAnswerOverThreeHearts"},
    {"1NT | 3S", "RuleOneNTAnswerOverThreeSpades"},
    {"1NT | 1C P", "RuleAdvanceOneNTAfterOneClubPass"},
    {"1NT | 1D P", "RuleAdvanceOneNTAfterOneDiamondPass"},
    {"1NT | 1H P", "RuleAdvanceOneNTAfterOneHeartPass"},
    {"1NT | 1S P", "RuleAdvanceOneNTAfterOneSpadePass"},
    {"1NT | 1C 2C", "RuleAdvanceOneNTAfterOneClubRaise"},
    {"1NT | 1D 2D", "RuleAdvanceOneNTAfterOneDiamondRaise"},
    {"1NT | 1H 2H", "RuleAdvanceOneNTAfterOneHeartRaise"},
    {"1NT | 1S 2S", "RuleAdvanceOneNTAfterOneSpadeRaise"},
    {"1NT | 1C 3C, 1D 3D", "RuleAdvanceOneNTAfterMinorJumpRaise"},
    {"1NT | 1H 3H", "RuleAdvanceOneNTAfterOneHeartJumpRaise"},
    {"1NT | 1S 3S", "RuleAdvanceOneNTAfterOneSpadeJumpRaise"},
    {"1NT | 1H 4H, 1S 4S", "RulePass"},
    {"P 1NT | 1C P P", "RuleAdvanceBalancingOneNTAfterOneClub"},
    {"P 1NT | 1D P P", "RuleAdvanceBalancingOneNTAfterOneDiamond"},
    {"P 1NT | 1H P P", "RuleAdvanceBalancingOneNTAfterOneHeart"},
    {"P 1NT | 1S P P", "RuleAdvanceBalancingOneNTAfterOneSpade"},
};

const BidDispatchTable kTable("DispatchAfterOurOneNoTrump", kEntries);

}  // namespace

constinit const BidRuleFile kOneNotrumpOpeningInCompetitionRules{
    "Answers to partner's 1NT opening over their call", kRules, kFamilies};

}  // namespace bid
