// The doubler's second call after our takeout double of their one-level
// opening, when the advancer answered at the one level or passed their
// redouble. After the redouble the doubler bids the longest of the three
// suits it can bid cheapest; after a one-level advance passed back it raises
// with five, passes with three or four and else shows a suit of its own,
// their suit the last resort; over the opener's partner's response it
// raises a major with four. No rule looks at the doubler's strength.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/DoublerRebidRows.h"
#include "bridge/ai/bidding/competitive/SuitPreference.h"

namespace bid {

namespace {

// ---- After their redouble ---------------------------------------------------

// The suit choice without its row 0. Columns: zero zeroCall a aBid b bBid c cBid ap bp.
constexpr BidMemberSource kAfterRedoubleMembers[] = {
    {"RuleDoublerAfterRedoubleOverOneClub", nullptr,
     {"-", "-", "H", "1H", "S", "1S", "D", "1D", "heartsFirst", "none"}},
    {"RuleDoublerAfterRedoubleOverOneDiamond", nullptr,
     {"-", "-", "H", "1H", "S", "1S", "C", "2C", "heartsFirst", "none"}},
    {"RuleDoublerAfterRedoubleOverOneHeart", nullptr,
     {"-", "-", "S", "1S", "D", "2D", "C", "2C", "none", "diamondsFirst"}},
    {"RuleDoublerAfterRedoubleOverOneSpade", nullptr,
     {"-", "-", "H", "2H", "D", "2D", "C", "2C", "none", "diamondsFirst"}},
};

// ---- A one-level advance passed back ---------------------------------------------

// The 1D advance of their 1C: the majors, spades first at six and five
// cards, hearts first (when preferred) at four and three.
constexpr BidRowSource kOneDiamondAdvanceOverOneClub[] = {
    {"1", "len(D) >= 5", "-> 2D"},
    {"2", "len(D) >= 3", "-> Pass"},
    {"3", "len(S) >= 6", "-> 1S"},
    {"4", "len(H) >= 6", "-> 1H"},
    {"5", "len(S) >= 5", "-> 1S"},
    {"6", "len(H) >= 5", "-> 1H"},
    {"7", "len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S))", "-> 1H"},
    {"8", "len(S) >= 4", "-> 1S"},
    {"9", "len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S))", "-> 1H"},
    {"10", "len(S) >= 3", "-> 1S"},
    {"11", "otherwise", "-> 2C"},
};

// The advanced suit {adv}, raised to {raise}; the candidates {A} (with the
// preference {ap} over {B}) and {B} from six cards down to three; {T}, the
// cheapest bid of their suit, the last resort.
constexpr BidRowSource kAdvancePassedBackRows[] = {
    {"1", "len({adv}) >= 5", "-> {raise}"},
    {"2", "len({adv}) >= 3", "-> Pass"},
    {"3", "len({A}) >= 6{ap}", "-> {ABid}"},
    {"4", "len({B}) >= 6", "-> {BBid}"},
    {"5", "len({A}) >= 5{ap}", "-> {ABid}"},
    {"6", "len({B}) >= 5", "-> {BBid}"},
    {"7", "len({A}) >= 4{ap}", "-> {ABid}"},
    {"8", "len({B}) >= 4", "-> {BBid}"},
    {"9", "len({A}) >= 3{ap}", "-> {ABid}"},
    {"10", "len({B}) >= 3", "-> {BBid}"},
    {"11", "otherwise", "-> {T}"},
};
// Columns: adv raise A ABid B BBid T ap.
constexpr BidMemberSource kAdvancePassedBackMembers[] = {
    {"RuleDoublerAfterOneHeartAdvanceOverOneClub", nullptr,
     {"H", "2H", "S", "1S", "D", "2D", "2C", "none"}},
    {"RuleDoublerAfterOneHeartAdvanceOverOneDiamond", nullptr,
     {"H", "2H", "S", "1S", "C", "2C", "2D", "none"}},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneClub", nullptr,
     {"S", "2S", "H", "2H", "D", "2D", "2C", "none"}},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneDiamond", nullptr,
     {"S", "2S", "H", "2H", "C", "2C", "2D", "none"}},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneHeart", nullptr,
     {"S", "2S", "D", "2D", "C", "2C", "2H", "diamondsFirst"}},
};

// ---- After the opener's partner responded ---------------------------------------

constexpr BidRowSource kRaiseWithFourRows[] = {
    {"1", "len({M}) >= 4", "-> 2{M}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kRaiseWithFourMembers[] = {
    {"RuleTwoHeartsWithFour", nullptr, {"H"}},
    {"RuleTwoSpadesWithFour", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", kOneDiamondAdvanceOverOneClub},
};

constexpr BidFamilySource kFamilies[] = {
    {"zero zeroCall a aBid b bBid c cBid ap bp", kSuitChoiceRows, kAfterRedoubleMembers, kSuitPreferenceVariants},
    {"adv raise A ABid B BBid T ap", kAdvancePassedBackRows, kAdvancePassedBackMembers,
     kSuitPreferenceVariants},
    {"M", kRaiseWithFourRows, kRaiseWithFourMembers},
};

// ---- Ours X 1S: the advance passed back, or their response and a call --------

constexpr BidDispatchSource kAfterDoubleAndOneSpade[] = {
    {"X 1S | 1C P P", "RuleDoublerAfterOneSpadeAdvanceOverOneClub"},
    {"P X 1S | 1C P P P", "RuleDoublerAfterOneSpadeAdvanceOverOneClub"},
    {"X 1S | 1D P P", "RuleDoublerAfterOneSpadeAdvanceOverOneDiamond"},
    {"P X 1S | 1D P P P", "RuleDoublerAfterOneSpadeAdvanceOverOneDiamond"},
    {"X 1S | 1H P P", "RuleDoublerAfterOneSpadeAdvanceOverOneHeart"},
    {"P X 1S | 1H P P P", "RuleDoublerAfterOneSpadeAdvanceOverOneHeart"},
    {"X 1S | 1C 1D then (P, 1NT-3S); 1C 1H then (P, 1NT-3S); 1D 1H P", "RuleTwoSpadesWithFour"},
};

const BidDispatchTable kDoubleAndOneSpadeTable("DispatchAfterOurDoubleAndOneSpade",
                                               kAfterDoubleAndOneSpade);

}  // namespace

constinit const BidRuleFile kDoublerAfterOneLevelAdvanceRules{
    "The doubler's rebid after a one-level advance or a redouble", kRules, kFamilies};

}  // namespace bid
