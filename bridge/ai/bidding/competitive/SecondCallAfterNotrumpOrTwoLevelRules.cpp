// Our second call after a first call of 1NT, 2C, 2D, 2H or 2NT (an opening,
// an overcall or a cue bid of their suit), partner's answer and the
// opponents in the auction: the player of the first call passes, raises a
// major with support, bids 3NT with 15 and their suits stopped, or answers
// partner's cue bid of their 2C with a suit. Each table lists the
// opponents' calls it knows; any other leaves the call to the uncontested
// dispatchers. A key "P ..." is our side's calls after its initial pass.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// The 1NT opener after partner's 3C cue bid of their 2C: a five-card suit,
// spades first, then a four-card major, else diamonds.
constexpr BidRowSource kThreeOfAMajorElseThreeDiamonds[] = {
    {"1", "len(S) >= 5", "-> 3S"},
    {"2", "len(H) >= 5", "-> 3H"},
    {"3", "len(D) >= 5", "-> 3D"},
    {"4", "len(S) >= 4", "-> 3S"},
    {"5", "len(H) >= 4", "-> 3H"},
    {"6", "otherwise", "-> 3D"},
};

// This is the one rule written here; the other rule names in the tables below belong to the shared
// competitive rules and are matched as strings, so a rename there must be repeated here. Row order
// decides between two suits: five hearts and four spades fail row 1 and bid 3H on row 2, while
// five of each bid 3S.
constexpr BidRuleSource kRules[] = {
    {"RuleThreeOfAMajorElseThreeDiamonds", kThreeOfAMajorElseThreeDiamonds},
};

// ---- After our 1NT ------------------------------------------------------------------

constexpr BidDispatchSource kOneNTTwoSpades[] = {
    {"1NT 2S | (2C, 2D, 2H) then (P, X); (1C, 1D, 1H, 1S) then (P, 2C, 2D, 2H) then P", "Pass"},
    {"P 1NT 2S | (1C, 1D, 1H, 1S) then P then (P, 2C, 2D, 2H) then P", "Pass"},
};
// 3C asks for a suit only when their 2C came directly over our 1NT. After 1D 1NT 2C 3C P the key
// is "1D 2C P", which rates Pass. The form with our initial pass carries one more call of theirs,
// the P straight after their opening, so it needs its own row.
constexpr BidDispatchSource kOneNTThreeClubs[] = {
    {"1NT 3C | 2C then (P, X)", "RuleThreeOfAMajorElseThreeDiamonds"},
    {"1NT 3C | (2D, 2H, 2S, 2NT) then (P, X); (1D, 1H, 1S) then (P, 2C, 2D, 2H, 2S, 2NT) then P",
     "Pass"},
    {"P 1NT 3C | (1D, 1H, 1S) then P then (P, 2C, 2D, 2H, 2S, 2NT) then P", "Pass"},
};
// Support means three hearts: with three or more the rule bids 4H, with two it passes. A row ends
// in P because their last call comes after partner's 3H, and a double there is not matched.
constexpr BidDispatchSource kOneNTThreeHearts[] = {
    {"1NT 3H | (2S, 2NT, 3C, 3D) then P; (1C, 1D, 1S) then (P, 2C-3D) then P",
     "RuleFourHeartsWithSupport"},
};
// The heart table with the majors exchanged. The range of middle calls runs one step further, to
// 3H, the last bid that still leaves room for partner's 3S.
constexpr BidDispatchSource kOneNTThreeSpades[] = {
    {"1NT 3S | (2H, 2NT, 3C, 3D, 3H) then P; (1C, 1D, 1H) then (P, 2C-3H) then P",
     "RuleFourSpadesWithSupport"},
};

// ---- After our 2C ------------------------------------------------------------------

constexpr BidDispatchSource kTwoClubsTwoDiamonds[] = {
    {"2C 2D | (1H P, 1S P) then (P, X)", "RuleThreeDiamondsWithSupport"},
    {"P 2C 2D | (1H P P, 1S P P) then (P, X)", "RuleThreeDiamondsWithSupport"},
    {"2C 2D | (1C X, 1C P, 1H X, 1S X, 1NT P) then (P, X)", "Pass"},
    {"P 2C 2D | (1H P X, 1S P X, 1NT P P) then (P, X)", "Pass"},
};
// The rule rows want a pass as their last call; after 1D, a double of 2H turns the same auction
// into Pass. With 15 points and three hearts the rule bids 4H, with 12 and three it bids 3H, and
// with 16 but only two it passes.
constexpr BidDispatchSource kTwoClubsTwoHearts[] = {
    {"2C 2H | 1D 2D P, 1D P P, 1S 2D P, 1S P P", "RuleThreeOrFourHearts"},
    {"P 2C 2H | 1D P 2D P, 1D P P P, 1S P 2D P, 1S P P P", "RuleThreeOrFourHearts"},
    {"2C 2H | (1C 2D, 1C P, 1S X, 1NT 2D, 1NT P) then (P, X); 1C X P, 1D 2D X, 1D P X", "Pass"},
    {"P 2C 2H | (1S P X, 1NT P 2D, 1NT P P) then (P, X)", "Pass"},
};
// The first row expands to six auctions, two openings by three middle calls. The doubled endings
// sit in the Pass rows, so no auction falls under two rules.
constexpr BidDispatchSource kTwoClubsTwoSpades[] = {
    {"2C 2S | (1D, 1H) then (P, 2D, 2H) then P", "RuleThreeOrFourSpades"},
    {"P 2C 2S | (1D, 1H) then P then (P, 2D, 2H) then P", "RuleThreeOrFourSpades"},
    {"2C 2S | (1C 2D, 1C 2H, 1C P, 1H X, 1NT 2D, 1NT 2H, 1NT P) then (P, X); "
     "1C X P, 1D 2D X, 1D 2H X, 1D P X",
     "Pass"},
    {"P 2C 2S | (1H P X, 1NT P 2D, 1NT P 2H, 1NT P P) then (P, X)", "Pass"},
};
// The stopper test names the suits they have not shown, leaving out our clubs. After 1H 2H it asks
// for 3 points in both spades and diamonds, after 1H 2S only in diamonds. Their double counts as
// showing the unbid majors: 1H X asks only for diamonds, and 1D X needs just the 15 points.
constexpr BidDispatchSource kTwoClubsTwoNT[] = {
    {"2C 2NT | 1D 2D P, 1D P P", "RuleThreeNTWith15AndMajorHonours"},
    {"P 2C 2NT | 1D P P P", "RuleThreeNTWith15AndMajorHonours"},
    {"2C 2NT | 1D 2H P, 1H 2D P", "RuleThreeNTWith15AndSpadeHonours"},
    {"2C 2NT | 1D 2S P, 1S 2D P", "RuleThreeNTWith15AndHeartHonours"},
    {"P 2C 2NT | 1S P 2D P", "RuleThreeNTWith15AndHeartHonours"},
    {"2C 2NT | 1H 2S P, 1H X P, 1S 2H P, 1S X P", "RuleThreeNTWith15AndDiamondHonours"},
    {"P 2C 2NT | 1H P X P, 1S P 2H P, 1S P X P", "RuleThreeNTWith15AndDiamondHonours"},
    {"2C 2NT | 1H 2H P, 1H P P", "RuleThreeNTWith15AndSpadeDiamondHonours"},
    {"P 2C 2NT | 1H P P P", "RuleThreeNTWith15AndSpadeDiamondHonours"},
    {"2C 2NT | 1S 2S P, 1S P P", "RuleThreeNTWith15AndHeartDiamondHonours"},
    {"P 2C 2NT | 1S P 2S P, 1S P P P", "RuleThreeNTWith15AndHeartDiamondHonours"},
    {"2C 2NT | 1D X P", "RuleThreeNTWith15"},
    {"P 2C 2NT | 1D P X P", "RuleThreeNTWith15"},
    {"2C 2NT | (1C 2D, 1C 2H, 1C 2S, 1C X, 1C P, 1NT 2D, 1NT 2H, 1NT 2S, 1NT P) then (P, X); "
     "1H X X, 1S X X",
     "Pass"},
    {"P 2C 2NT | 1H P X X, 1S P X X; (1NT P 2D, 1NT P 2H, 1NT P 2S, 1NT P P) then (P, X)", "Pass"},
};
// 1H stands apart because its raise to 2H is listed only with a final pass, while the other middle
// calls also take a double. The Pass entries matter: without them the uncontested dispatcher would
// choose the call.
constexpr BidDispatchSource kTwoClubsThreeClubs[] = {
    {"2C 3C | (1D, 1S, 1NT) then (P, 2D, 2H, 2S, 2NT) then (P, X); "
     "1H then (P, 2D, 2S, 2NT) then (P, X); 1H 2H P",
     "Pass"},
    {"P 2C 3C | 1NT P then (P, 2D, 2H, 2S, 2NT) then (P, X)", "Pass"},
};

// ---- After our 2D and 2H -------------------------------------------------------------

constexpr BidDispatchSource kTwoDiamondsTwoNT[] = {
    {"2D 2NT | 1H 2H P, 1H P P", "RuleThreeNTWith15AndSpadeClubHonours"},
    {"P 2D 2NT | 1H P P P", "RuleThreeNTWith15AndSpadeClubHonours"},
    {"2D 2NT | 1H 2S P, 1H X P, 1S 2H P, 1S X P", "RuleThreeNTWith15AndClubHonours"},
    {"P 2D 2NT | 1H P X P, 1S P X P", "RuleThreeNTWith15AndClubHonours"},
    {"2D 2NT | 1S 2S P, 1S P P", "RuleThreeNTWith15AndHeartClubHonours"},
    {"P 2D 2NT | 1S P P P", "RuleThreeNTWith15AndHeartClubHonours"},
    {"2D 2NT | (1D 2H, 1D 2S, 1D P) then (P, X); 1D X P", "Pass"},
};
// Only their weak 2D passed round gets the raise rule, which needs three spades to bid at all.
// Over 1H or 1NT the hand passes, whether or not they doubled.
constexpr BidDispatchSource kTwoHeartsTwoSpades[] = {
    {"2H 2S | 2D P P", "RuleThreeOrFourSpades"},
    {"P 2H 2S | 2D P P P", "RuleThreeOrFourSpades"},
    {"2H 2S | (1H, 1NT) then (X, P) then (P, X)", "Pass"},
    {"P 2H 2S | (1H P, 1NT P) then (X, P) then (P, X)", "Pass"},
};

// ---- After our 2NT -------------------------------------------------------------------

constexpr BidDispatchSource kTwoNTThreeClubs[] = {
    {"2NT 3C | (1D X, 1H X, 1H P, 1S X, 1S P, 1NT P) then (P, X, 3D, 3H); 1D P then (P, X, 3H); "
     "2D P then (P, 3D); 2H P then (P, 3H); 2S P then (P, 3S)",
     "Pass"},
    {"P 2NT 3C | (1D P X, 1D P P, 1H P X, 1H P P, 1S P X, 1S P P, 1NT P P) then (P, X, 3D, 3H); "
     "2D P P P, 2H P P P, 2S P P P",
     "Pass"},
};
// Their last call may be a bid here, so it must be higher than partner's 3D; 3H is the usual one,
// and 4H is listed after 1NT 3C.
constexpr BidDispatchSource kTwoNTThreeDiamonds[] = {
    {"2NT 3D | (1C, 1D, 1H, 1S) then (3C, X, P) then (P, X, 3H); 1NT 3C then (P, X, 4H); "
     "1NT P then (P, X, 3H); 2H P then (P, 3H); 2S P then (P, 3S)",
     "Pass"},
    {"P 2NT 3D | (1C, 1D, 1H, 1S) then P then (X, P) then (P, X, 3H); 1NT P P then (P, X, 3H); "
     "2H P P P, 2S P P P",
     "Pass"},
};
// As partner's answer rises, more of their calls fit below it: 3C and 3D are both middle calls
// here. A final 3S is known only after their 2S, and not when 3D came between.
constexpr BidDispatchSource kTwoNTThreeHearts[] = {
    {"2NT 3H | (1C, 1D, 1H, 1S) then (3C, 3D, X, P) then (P, X); 1NT then (3C, 3D, P) then (P, X); "
     "2D 3C P, 2D 3D P, 2D P P; 2S 3C then (P, 3S); 2S 3D P; 2S P then (P, 3S)",
     "Pass"},
    {"P 2NT 3H | (1C, 1D, 1H, 1S) then P then (X, P) then (P, X); 1NT P P then (P, X); 2D P P P; "
     "2S P P then (P, 3S)",
     "Pass"},
};
// 1C has its own group because 3C is not among the middle calls listed after it. After 2D or 2H
// only a final pass is known, so a double of 3S there leaves the call to the uncontested
// dispatcher.
constexpr BidDispatchSource kTwoNTThreeSpades[] = {
    {"2NT 3S | 1C then (3D, 3H, X, P) then (P, X); (1D, 1H, 1S) then (3C, 3D, 3H, X, P) then (P, X); "
     "1NT then (3C, 3D, 3H, P) then (P, X); 2D 3C P, 2D 3D P, 2D P P; "
     "2H 3C P, 2H 3D P, 2H 3H P, 2H P P",
     "Pass"},
    {"P 2NT 3S | (1C, 1D, 1H, 1S) then P then (X, P) then (P, X); 1NT P P then (P, X)", "Pass"},
};

// Each name spells the first call and partner's answer, and must agree with the calls left of the
// bar in its array. A new pair of calls needs both an array and a line here. The forms with our
// initial pass share the table of the plain ones.
const BidDispatchTable kTables[] = {
    {"DispatchAfterOurOneNTAndTwoSpades", kOneNTTwoSpades},
    {"DispatchAfterOurOneNTAndThreeClubs", kOneNTThreeClubs},
    {"DispatchAfterOurOneNTAndThreeHearts", kOneNTThreeHearts},
    {"DispatchAfterOurOneNTAndThreeSpades", kOneNTThreeSpades},
    {"DispatchAfterOurTwoClubsAndTwoDiamonds", kTwoClubsTwoDiamonds},
    {"DispatchAfterOurTwoClubsAndTwoHearts", kTwoClubsTwoHearts},
    {"DispatchAfterOurTwoClubsAndTwoSpades", kTwoClubsTwoSpades},
    {"DispatchAfterOurTwoClubsAndTwoNT", kTwoClubsTwoNT},
    {"DispatchAfterOurTwoClubsAndThreeClubs", kTwoClubsThreeClubs},
    {"DispatchAfterOurTwoDiamondsAndTwoNT", kTwoDiamondsTwoNT},
    {"DispatchAfterOurTwoHeartsAndTwoSpades", kTwoHeartsTwoSpades},
    {"DispatchAfterOurTwoNTAndThreeClubs", kTwoNTThreeClubs},
    {"DispatchAfterOurTwoNTAndThreeDiamonds", kTwoNTThreeDiamonds},
    {"DispatchAfterOurTwoNTAndThreeHearts", kTwoNTThreeHearts},
    {"DispatchAfterOurTwoNTAndThreeSpades", kTwoNTThreeSpades},
};

}  // namespace

// Only the rules go in here; the dispatch tables are separate objects. constinit makes the
// compiler reject any initialiser that would have to run at start-up, so this object is ready
// before any dynamic initialisation.
constinit const BidRuleFile kSecondCallAfterNotrumpOrTwoLevelRules{
    "Our second call after a notrump, two-level or 2NT start in competition", kRules};

}  // namespace bid
