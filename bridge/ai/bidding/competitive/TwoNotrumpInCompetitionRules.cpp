// Partner's 2NT over their opening: over one of a suit or 1NT it shows two
// suits (hearts and diamonds over 1C, hearts and clubs over 1D, the minors
// over 1H, 1S and 1NT) and the bidder chooses one; over their weak two it
// is natural, and the bidder bids 3NT with 11 or shows a five- or six-card
// suit. Also partner's balancing 2NT over their weak two.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The two-suited 2NT --------------------------------------------------------

// Ours: 2NT | theirs: 1C or 1D and a pass or double. {m} is partner's
// minor, {q} the other one (their suit): the longer of hearts and {m},
// hearts on a tie, else a long suit of our own.
constexpr BidRowSource kRedOrHeartsClubsRows[] = {
    {"1", "hcp >= 15 and len(H) >= 5", "-> 4H"},
    {"2", "len(H) >= 4", "-> 3H"},
    {"3", "len({m}) >= 4", "-> 3{m}"},
    {"4", "len(H) >= 3", "-> 3H"},
    {"5", "len({m}) >= 3", "-> 3{m}"},
    {"6", "len(H) >= 2", "-> 3H"},
    {"7", "len({m}) >= 2", "-> 3{m}"},
    {"8", "len(S) >= 6 and pts(S) >= 7", "-> 3S"},
    {"9", "len({q}) >= 6 and pts({q}) >= 7", "-> 3{q}"},
    {"10", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kRedOrHeartsClubsMembers[] = {
    {"RuleAdvanceTwoNTOverOneClub", nullptr, {"D", "C"}},
    {"RuleAdvanceTwoNTOverOneDiamond", nullptr, {"C", "D"}},
};

// Ours: 2NT | theirs: 1C 3C or 1D 3D: only a five-card suit with 8.
constexpr BidRowSource kOverMinorRaiseRows[] = {
    {"1", "hcp >= 8 and len(H) >= 5", "-> 3H"},
    {"2", "hcp >= 8 and len(D) >= 5", "-> 3D"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverMinorRaiseMembers[] = {
    {"RuleAdvanceTwoNTOverOneClubRaise", nullptr, {}},
    {"RuleAdvanceTwoNTOverOneDiamondRaise", "1, 3", {}},
};

// Ours: 2NT | theirs: 1H, 1S or 1NT and a pass or double: the longer minor,
// diamonds when longer or as long with more points; else a long major of
// {ks} spades or {kh} hearts.
constexpr char kDiamondsFirst[] = "(len(C) < len(D) or pts(C) < pts(D))";
constexpr BidRowSource kMinorsRows[] = {
    {"1", "len(D) >= 5 and {diamondsFirst}", "-> 3D"},
    {"2", "len(C) >= 5", "-> 3C"},
    {"3", "len(D) >= 4 and {diamondsFirst}", "-> 3D"},
    {"4", "len(C) >= 4", "-> 3C"},
    {"5", "len(D) >= 3 and {diamondsFirst}", "-> 3D"},
    {"6", "len(C) >= 3", "-> 3C"},
    {"7", "len(D) >= 2 and {diamondsFirst}", "-> 3D"},
    {"8", "len(C) >= 2", "-> 3C"},
    {"9", "len(S) >= {ks} and pts(S) >= 7", "-> 3S"},
    {"10", "len(H) >= {kh} and pts(H) >= 7", "-> 3H"},
    {"11", "otherwise", "-> Pass"},
};
constexpr BidVariantSource kMinorsVariants[] = {
    {"diamondsFirst", kDiamondsFirst},
};
// Columns: ks kh.
constexpr BidMemberSource kMinorsMembers[] = {
    {"RuleAdvanceTwoNTOverOneHeart", nullptr, {"6", "7"}},
    {"RuleAdvanceTwoNTOverOneSpade", nullptr, {"7", "6"}},
    {"RuleAdvanceTwoNTOverOneNT", nullptr, {"6", "6"}},
};

// ---- The natural 2NT over their weak two ----------------------------------------

// {s1} {s2} {s3}: the suits the rule may show, in the order tested ("-"
// where the rule has fewer); row 1 only where 3NT is still open to us.
constexpr BidRowSource kNaturalRows[] = {
    {"1", "hcp >= 11", "-> 3NT"},
    {"2", "len({s1}) >= 5 and pts({s1}) >= 5", "-> 3{s1}"},
    {"3", "len({s1}) >= 6", "-> 3{s1}"},
    {"4", "len({s2}) >= 5 and pts({s2}) >= 5", "-> 3{s2}"},
    {"5", "len({s2}) >= 6", "-> 3{s2}"},
    {"6", "len({s3}) >= 5 and pts({s3}) >= 5", "-> 3{s3}"},
    {"7", "len({s3}) >= 6", "-> 3{s3}"},
    {"8", "otherwise", "-> Pass"},
};
// Columns: s1 s2 s3.
constexpr BidMemberSource kNaturalMembers[] = {
    {"RuleAdvanceTwoNTOverTwoDiamonds", nullptr, {"S", "H", "C"}},
    {"RuleAdvanceTwoNTOverTwoHearts", nullptr, {"S", "D", "C"}},
    {"RuleAdvanceTwoNTOverTwoSpades", nullptr, {"H", "D", "C"}},
    {"RuleAdvanceTwoNTOverTwoDiamondsAndThreeMinor", "2-8", {"S", "H", "-"}},
    {"RuleAdvanceTwoNTOverTwoHeartsAndThreeClubs", "2-8", {"S", "D", "-"}},
    {"RuleAdvanceTwoNTOverTwoSpadesAndThreeClubs", "2-8", {"H", "D", "-"}},
    {"RuleAdvanceTwoNTOverRedTwoAndOtherRed", "2-8", {"S", "-", "-"}},
    {"RuleAdvanceTwoNTOverTwoSpadesAndThreeDiamonds", "2-8", {"H", "-", "-"}},
    {"RuleAdvanceTwoNTOverTwoHeartsRaised", nullptr, {"S", "-", "-"}},
};

// ---- The balancing 2NT over their weak two ------------------------------------

// Ours: P 2NT | theirs: 2D P P, 2H P P or 2S P P.
constexpr BidRowSource kBalancing[] = {
    {"1", "hcp >= 11", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleBalancingTwoNTOverWeakTwo", kBalancing},
};

constexpr BidFamilySource kFamilies[] = {
    {"m q", kRedOrHeartsClubsRows, kRedOrHeartsClubsMembers},
    {"", kOverMinorRaiseRows, kOverMinorRaiseMembers},
    {"ks kh", kMinorsRows, kMinorsMembers, kMinorsVariants},
    {"s1 s2 s3", kNaturalRows, kNaturalMembers},
};

// ---- DispatchAfterOurTwoNoTrump -----------------------------------------------

// Partner's 2NT over their opening (theirs the opening and the opener's
// partner's call) or in the balancing seat over their weak two; after
// partner's 2NT opening, and for every other auction of ours, Pass.
constexpr BidDispatchSource kEntries[] = {
    {"2NT (+P)", "Pass"},
    {"2NT | 1C P, 1C X", "RuleAdvanceTwoNTOverOneClub"},
    {"2NT | 1D P, 1D X", "RuleAdvanceTwoNTOverOneDiamond"},
    {"2NT | 1C 3C", "RuleAdvanceTwoNTOverOneClubRaise"},
    {"2NT | 1D 3D", "RuleAdvanceTwoNTOverOneDiamondRaise"},
    {"2NT | 1H P, 1H X", "RuleAdvanceTwoNTOverOneHeart"},
    {"2NT | 1S P, 1S X", "RuleAdvanceTwoNTOverOneSpade"},
    {"2NT | 1NT P, 1NT X", "RuleAdvanceTwoNTOverOneNT"},
    {"2NT | 2D P", "RuleAdvanceTwoNTOverTwoDiamonds"},
    {"2NT | 2H P", "RuleAdvanceTwoNTOverTwoHearts"},
    {"2NT | 2S P", "RuleAdvanceTwoNTOverTwoSpades"},
    {"2NT | 2D 3C, 2D 3D", "RuleAdvanceTwoNTOverTwoDiamondsAndThreeMinor"},
    {"2NT | 2H 3C", "RuleAdvanceTwoNTOverTwoHeartsAndThreeClubs"},
    {"2NT | 2S 3C", "RuleAdvanceTwoNTOverTwoSpadesAndThreeClubs"},
    {"2NT | 2D 3H, 2H 3D", "RuleAdvanceTwoNTOverRedTwoAndOtherRed"},
    {"2NT | 2S 3D", "RuleAdvanceTwoNTOverTwoSpadesAndThreeDiamonds"},
    {"2NT | 2H 3H", "RuleAdvanceTwoNTOverTwoHeartsRaised"},
    {"P 2NT | 2D P P, 2H P P, 2S P P", "RuleBalancingTwoNTOverWeakTwo"},
};

const BidDispatchTable kTable("DispatchAfterOurTwoNoTrump", kEntries);

}  // namespace

constinit const BidRuleFile kTwoNotrumpInCompetitionRules{
    "Partner's 2NT in competition", kRules, kFamilies};

}  // namespace bid
