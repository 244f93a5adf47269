// Partner opened 1S and the right-hand opponent called: the answers over a
// double, 1NT, and a two- or three-level bid. Over a bid from 2C up, a weak
// hand with five spades and a singleton or void raises preemptively to game
// (three spades when the part score makes that game); with 13 or more and
// three spades the cue bid of their suit shows the game raise below the
// three level, the spade game itself from 3C up.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// The preemptive raise of every answer over a bid.
constexpr char kWeakRaise[] =
    "hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 5)";
constexpr char kSpadeGame[] = "ourPartScore < 10 -> 4S; otherwise -> 3S";
// From 3C up, the game raise with 13 or more joins the weak one.
constexpr char kWeakRaiseOrGame[] =
    "hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 5) or "
    "len(S) >= 3 and hcp >= 13";

// Ours: 1S | theirs: X.
constexpr BidRowSource kOverDouble[] = {
    {"1", "len(H) >= 7 and pts(H) >= 5 and hcp 5-9", "-> 3H"},
    {"2", "len(C) >= 7 and pts(C) >= 5 and hcp 5-9", "-> 3C"},
    {"3", "len(D) >= 7 and pts(D) >= 5 and hcp 5-9", "-> 3D"},
    {"4", "len(S) >= 3 and hcp >= 10", "-> 2NT"},
    {"5", "len(H) >= 6 and hcp 6-10", "-> 2H"},
    {"6", "len(C) >= 6 and hcp 6-10", "-> 2C"},
    {"7", "len(D) >= 6 and hcp 6-10", "-> 2D"},
    {"8", "hcp >= 10", "-> XX"},
    {"9", "len(S) >= 3 and pts(S) >= 3 and hcp >= 5", "-> 3S (decided)"},
    {"10", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 1NT.
constexpr BidRowSource kOverOneNT[] = {
    {"1", "len(S) >= 4 and hcp >= 13", "-> 4S"},
    {"2", "len(S) >= 3 and hcp >= 10", "-> 3S"},
    {"3", "len(S) >= 3 and hcp >= 6", "-> 2S"},
    {"4", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 2C.
constexpr BidRowSource kOverTwoClubs[] = {
    {"1", kWeakRaise, kSpadeGame},
    {"2", "len(H) >= 5 and pts(H) >= 5 and hcp >= 17", "-> 3H"},
    {"3", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"4", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"5", "len(S) >= 3 and hcp >= 13", "-> 3C"},
    {"6", "len(H) >= 5 and hcp >= 11", "-> 2H"},
    {"7", "len(D) >= 5 and hcp >= 11", "-> 2D"},
    {"8", "hcp >= 16 and pts(C) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"9", "hcp >= 13 and pts(C) >= 3", "-> 2NT"},
    {"10", "len(S) >= 3 and hcp >= 6", "-> 2S"},
    {"11", "len(H) >= 4 and hcp >= 11", "-> X"},
    {"12", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 2D.
constexpr BidRowSource kOverTwoDiamonds[] = {
    {"1", kWeakRaise, kSpadeGame},
    {"2", "len(H) >= 5 and pts(H) >= 5 and hcp >= 17", "-> 3H"},
    {"3", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"4", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"5", "len(S) >= 3 and hcp >= 13", "-> 3D"},
    {"6", "len(H) >= 5 and hcp >= 11", "-> 2H"},
    {"7", "hcp >= 16 and pts(D) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"8", "hcp >= 13 and pts(D) >= 3", "-> 2NT"},
    {"9", "len(S) >= 3 and hcp >= 6", "-> 2S"},
    {"10", "len(H) >= 4 and hcp >= 11", "-> X"},
    {"11", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 2H.
constexpr BidRowSource kOverTwoHearts[] = {
    {"1", kWeakRaise, kSpadeGame},
    {"2", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"3", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"4", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"5", "len(S) >= 3 and hcp >= 13", "-> 3H"},
    {"6", "hcp >= 16 and pts(H) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"7", "hcp >= 13 and pts(H) >= 3", "-> 2NT"},
    {"8", "len(S) >= 3 and hcp >= 6", "-> 2S"},
    {"9", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 2S, a bid of partner's suit; 3H is the game raise.
constexpr BidRowSource kOverTwoSpades[] = {
    {"1", kWeakRaise, kSpadeGame},
    {"2", "len(S) >= 3 and hcp >= 13", "-> 3H"},
    {"3", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17", "-> 3C"},
    {"4", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"5", "len(S) >= 3 and hcp >= 10", "-> 3S"},
    {"6", "hcp >= 11", "-> X"},
    {"7", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 2NT.
constexpr BidRowSource kOverTwoNT[] = {
    {"1", kWeakRaise, kSpadeGame},
    {"2", "hcp >= 16 and pts(C) >= 3 and pts(D) >= 3", "-> 3NT"},
    {"3", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"4", "len(S) >= 3 and hcp >= 13", "-> 3D"},
    {"5", "len(H) >= 5 and pts(H) >= 5 and hcp >= 11", "-> 3H"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 3C.
constexpr BidRowSource kOverThreeClubs[] = {
    {"1", kWeakRaiseOrGame, kSpadeGame},
    {"2", "len(D) >= 5 and pts(D) >= 5 and hcp >= 17", "-> 3D"},
    {"3", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"4", "hcp >= 14 and pts(C) >= 3", "-> 3NT"},
    {"5", "len(H) >= 5 and pts(H) >= 5 and hcp >= 11", "-> 3H"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 3D.
constexpr BidRowSource kOverThreeDiamonds[] = {
    {"1", kWeakRaiseOrGame, kSpadeGame},
    {"2", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"3", "hcp >= 14 and pts(D) >= 3", "-> 3NT"},
    {"4", "len(H) >= 5 and pts(H) >= 5 and hcp >= 11", "-> 3H"},
    {"5", "otherwise", "-> Pass"},
};

// Ours: 1S | theirs: 3H.
constexpr BidRowSource kOverThreeHearts[] = {
    {"1", kWeakRaiseOrGame, kSpadeGame},
    {"2", "len(S) >= 3 and hcp 10-12", "-> 3S"},
    {"3", "hcp >= 14 and pts(H) >= 3", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleOneSpadeAnswerOverDouble", kOverDouble},
    {"RuleOneSpadeAnswerOverOneNT", kOverOneNT},
    {"RuleOneSpadeAnswerOverTwoClubs", kOverTwoClubs},
    {"RuleOneSpadeAnswerOverTwoDiamonds", kOverTwoDiamonds},
    {"RuleOneSpadeAnswerOverTwoHearts", kOverTwoHearts},
    {"RuleOneSpadeAnswerOverTwoSpades", kOverTwoSpades},
    {"RuleOneSpadeAnswerOverTwoNT", kOverTwoNT},
    {"RuleOneSpadeAnswerOverThreeClubs", kOverThreeClubs},
    {"RuleOneSpadeAnswerOverThreeDiamonds", kOverThreeDiamonds},
    {"RuleOneSpadeAnswerOverThreeHearts", kOverThreeHearts},
};

// ---- DispatchAfterOurOneSpade ----------------------------------------------

// Partner's 1S over their call: partner opened (theirs one call) or
// overcalled their opening (theirs the opening and the opener's partner's
// call). Every other auction of ours 1S or P 1S rates Pass.
constexpr BidDispatchSource kEntries[] = {
    {"1S (+P)", "Pass"},
    {"1S | X", "RuleOneSpadeAnswerOverDouble"},
    {"1S | 1NT", "RuleOneSpadeAnswerOverOneNT"},
    {"1S | 2C", "RuleOneSpadeAnswerOverTwoClubs"},
    {"1S | 2D", "RuleOneSpadeAnswerOverTwoDiamonds"},
    {"1S | 2H", "RuleOneSpadeAnswerOverTwoHearts"},
    {"1S | 2S", "RuleOneSpadeAnswerOverTwoSpades"},
    {"1S | 2NT", "RuleOneSpadeAnswerOverTwoNT"},
    {"1S | 3C", "RuleOneSpadeAnswerOverThreeClubs"},
    {"1S | 3D", "RuleOneSpadeAnswerOverThreeDiamonds"},
    {"1S | 3H", "RuleOneSpadeAnswerOverThreeHearts"},
    {"1S | 1C P", "RuleAdvanceOneSpadeAfterOneClubPass"},
    {"1S | 1C X", "RuleAdvanceOneSpadeAfterOneClubDouble"},
    {"1S | 1C 1NT, 1C 2C", "RuleAdvanceOneSpadeAfterOneClubOneNT"},
    {"1S | 1C 2D, 1D 2C", "RuleAdvanceOneSpadeAfterMinorNewMinor"},
    {"1S | 1C 2H", "RuleAdvanceOneSpadeAfterOneClubTwoHearts"},
    {"1S | 1C 2S", "RuleAdvanceOneSpadeAfterOneClubTwoSpades"},
    {"1S | 1C 2NT, 1C 3C", "RuleAdvanceOneSpadeAfterOneClubTwoNT"},
    {"1S | 1D P", "RuleAdvanceOneSpadeAfterOneDiamondPass"},
    {"1S | 1D X", "RuleAdvanceOneSpadeAfterOneDiamondDouble"},
    {"1S | 1D 1NT", "RuleAdvanceOneSpadeAfterOneDiamondOneNT"},
    {"1S | 1D 2D", "RuleAdvanceOneSpadeAfterOneDiamondRaise"},
    {"1S | 1D 2H", "RuleAdvanceOneSpadeAfterOneDiamondTwoHearts"},
    {"1S | 1D 2S", "RuleAdvanceOneSpadeAfterOneDiamondTwoSpades"},
    {"1S | 1D 2NT", "RuleAdvanceOneSpadeAfterOneDiamondTwoNT"},
    {"1S | 1D 3D", "RuleAdvanceOneSpadeAfterOneDiamondJumpRaise"},
    {"1S | 1H P", "RuleAdvanceOneSpadeAfterOneHeartPass"},
    {"1S | 1H 1NT", "RuleAdvanceOneSpadeAfterOneHeartOneNT"},
    {"1S | 1H 2C", "RuleAdvanceOneSpadeAfterOneHeartTwoClubs"},
    {"1S | 1H 2D", "RuleAdvanceOneSpadeAfterOneHeartTwoDiamonds"},
    {"1S | 1H 2H", "RuleAdvanceOneSpadeAfterOneHeartRaise"},
    {"1S | 1H 2S", "RuleAdvanceOneSpadeAfterOneHeartTwoSpades"},
    {"1S | 1H 2NT", "RuleAdvanceOneSpadeAfterOneHeartTwoNT"},
    {"1S | 1H 3D, 1H 3H", "RuleAdvanceOneSpadeAfterOneHeartThreeLevel"},
    {"1S | 1H 4H", "RuleAdvanceOneSpadeAfterOneHeartGame"},
    {"1S | 1C 3NT, 1D 3NT, 1H 3NT, 1C 5C, 1D 5D", "RulePass"},
};

const BidDispatchTable kTable("DispatchAfterOurOneSpade", kEntries);

}  // namespace

constinit const BidRuleFile kOneSpadeOpeningInCompetitionRules{
    "Answers to partner's 1S opening over their call", kRules};

}  // namespace bid
