// BidAfterMajorOpening: the uncontested auctions after our 1H or 1S. The
// dispatcher reads our side's calls only (the competitive dispatcher, tried
// first, takes the auctions the opponents competed in): each listed
// sequence goes to one rule, to a Pass the dispatcher rates itself, or to
// the ace and king answers of the Blackwood family that grows out of it.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// ---- The table -----------------------------------------------------------------

constexpr BidDispatchSource kEntries[] = {
    // The responses.
    {"1H", "After1H"},
    {"1S", "After1S"},
    // After 1H 1S.
    {"1H 1S", "After1H1S"},
    {"1H 1S 1NT", "After1H1S1NT"},
    {"1H 1S 1NT 2NT", "RuleThreeNTWith15"},
    {"1H 1S 1NT 3S", "RuleFourSpadesWith15AndTwo"},
    {"1H 1S 2C", "After1H1S2C"},
    {"1H 1S 2C 2NT", "RuleThreeNTWith17"},
    {"1H 1S 2C 3C", "RuleClubGameWith17"},
    {"1H 1S 2C 3S", "RuleFourSpadesOrThreeNTWith15"},
    {"1H 1S 2D", "After1H1S2D"},
    {"1H 1S 2D 2NT", "RuleThreeNTWith17"},
    {"1H 1S 2D 3D", "After1H1S2D3D"},
    {"1H 1S 2D 3S", "RuleFourSpadesOrThreeNTWith15"},
    {"1H 1S 2H", "After1H1S2H"},
    {"1H 1S 2S", "RuleFourSpadesWith13"},
    {"1H 1S 2NT", "After1H1S2NT"},
    {"1H 1S 3C", "After1H1S3C"},
    {"1H 1S 3C 3S", "RuleOpenerAfterClubsAndThreeSpades"},
    {"1H 1S 3C 4C", "After1H1S3C4C"},
    {"1H 1S 3D", "After1H1S3D"},
    {"1H 1S 3D 3S", "RuleOpenerAfterDiamondsAndThreeSpades"},
    {"1H 1S 3D 4D", "After1H1S3D4D"},
    {"1H 1S 3H", "After1H1S3H"},
    {"1H 1S 3S", "RuleFourSpadesWith8"},
    {"1H 1S 4H", "After1H1S4H"},
    {"1H 1S 4S", "After1H1S4S"},
    {"1H 1S 1NT + 2S; 1H 1S 1NT 2NT + 3NT; 1H 1S 1NT 3S + 4S; 1H 1S 2C + 2H, 2S, 3NT; "
     "1H 1S 2C 2NT + 3NT; 1H 1S 2C 3C + 3NT, 5C; 1H 1S 2C 3S + 3NT, 4S; 1H 1S 2D + 2H, 2S, 3NT; "
     "1H 1S 2D 2NT + 3NT; 1H 1S 2D 3D + 3NT, 5D; 1H 1S 2D 3S + 3NT, 4S; 1H 1S 2H + 4H; "
     "1H 1S 2S + 4S; 1H 1S 2NT + 3NT, 4H; 1H 1S 3C + 3NT, 4H, 5C; 1H 1S 3C 3S + 3NT, 4H, 4S; "
     "1H 1S 3C 4C + 4H, 5C; 1H 1S 3D + 3NT, 4H, 5D; 1H 1S 3D 3S + 3NT, 4H, 4S; "
     "1H 1S 3D 4D + 4H, 5D; 1H 1S 3H + 3NT, 4H; 1H 1S 3S + 4S",
     "Pass"},
    // After 1H 1NT.
    {"1H 1NT", "After1H1NT"},
    {"1H 1NT 2C", "After1H1NT2C"},
    {"1H 1NT 2C 2D", "After1H1NT2C2D"},
    {"1H 1NT 2C 3C", "RulePass"},
    {"1H 1NT 2C 3D", "After1H1NT2C3D"},
    {"1H 1NT 2C 3H", "RuleFourHeartsWith17"},
    {"1H 1NT 2D", "After1H1NT2D"},
    {"1H 1NT 2D 3C", "After1H1NT2D3C"},
    {"1H 1NT 2D 3D", "RulePass"},
    {"1H 1NT 2D 3H", "RuleFourHeartsWith17"},
    {"1H 1NT 2H", "After1H1NT2H"},
    {"1H 1NT 2NT", "After1H1NT2NT"},
    {"1H 1NT 3C", "After1H1NT3C"},
    {"1H 1NT 3C 3D", "After1H1NT3C3D"},
    {"1H 1NT 3C 3S", "RuleOpenerAfterClubsAndThreeSpades"},
    {"1H 1NT 3C 4C", "After1H1NT3C4C"},
    {"1H 1NT 3D", "After1H1NT3D"},
    {"1H 1NT 3D 3S", "RuleOpenerAfterDiamondsAndThreeSpades"},
    {"1H 1NT 3D 4D", "After1H1NT3D4D"},
    {"1H 1NT 3H", "After1H1NT3H"},
    {"1H 1NT 3S", "After1H1NT3S"},
    {"1H 1NT + 3NT, 4H; 1H 1NT 2C + 2H; 1H 1NT 2C 2D + 2H, 3D; 1H 1NT 2C 3C + 5C; "
     "1H 1NT 2C 3D + 3H, 4D; 1H 1NT 2C 3H + 4H; 1H 1NT 2D + 2H; 1H 1NT 2D 3C + 3H, 5C; "
     "1H 1NT 2D 3D + 3H, 5D; 1H 1NT 2D 3H + 4H; 1H 1NT 2H + 4H; 1H 1NT 2NT + 3NT, 4H; "
     "1H 1NT 3C + 3H, 3NT; 1H 1NT 3C 3D + 3NT, 4H, 5D; 1H 1NT 3C 3S + 3NT, 4H, 4S; "
     "1H 1NT 3C 4C + 4H, 5C; 1H 1NT 3D + 3NT, 4H; 1H 1NT 3D 3S + 3NT, 4H, 4S; "
     "1H 1NT 3D 4D + 4H, 5D; 1H 1NT 3H + 4H; 1H 1NT 3S + 3NT, 4H, 4S",
     "Pass"},
    // After 1H 2C and 1H 2D.
    {"1H 2C", "After1H2C"},
    {"1H 2C 2D", "After1H2C2D"},
    {"1H 2C 2D 2H", "After1H2C2D2H"},
    {"1H 2C 2D 2NT", "After1H2C2D2NT"},
    {"1H 2C 2D 3C", "After1H2C2D3C"},
    {"1H 2C 2D 3D", "After1H2C2D3D"},
    {"1H 2C 2D 3H", "After1H2C2D3H"},
    {"1H 2C 2H", "RuleAfterTwoHeartsRebid"},
    {"1H 2C 2NT", "RuleAfterTwoNTRebidHearts"},
    {"1H 2C 3C", "RuleClubGameAfterRaise"},
    {"1H 2C 3D", "After1H2C3D"},
    {"1H 2C 3H", "RuleFourHeartsWithTwoElseThreeNT"},
    {"1H 2C 3NT", "RuleAceAskOrFourHearts"},
    {"1H 2C 4C", "After1H2C4C"},
    {"1H 2C 4H", "RuleAceAskOverFourHearts"},
    {"1H 2D", "After1H2D"},
    {"1H 2D 2H", "RuleAfterTwoHeartsRebid"},
    {"1H 2D 2NT", "RuleAfterTwoNTRebidHearts"},
    {"1H 2D 3C", "After1H2D3C"},
    {"1H 2D 3D", "RuleDiamondGameAfterRaise"},
    {"1H 2D 3H", "RuleFourHeartsWithTwoElseThreeNT"},
    {"1H 2D 3NT", "RuleAceAskOrFourHearts"},
    {"1H 2D 4C", "After1H2D4C"},
    {"1H 2D 4D", "After1H2D4D"},
    {"1H 2D 4H", "RuleAceAskOverFourHearts"},
    {"1H 2C + 5C; 1H 2C 2D + 3NT; 1H 2C 2D 2H + 4H; 1H 2C 2D 2NT + 3H, 3NT, 4H; "
     "1H 2C 2D 3C + 3H, 3NT, 5C; 1H 2C 2D 3D + 3NT, 5D; 1H 2C 2D 3H + 3NT, 4H; "
     "1H 2C 2H + 2NT, 3NT, 4H; 1H 2C 2NT + 3NT, 4H; 1H 2C 3C + 5C; 1H 2C 3D + 3NT, 4H, 5D; "
     "1H 2C 3H + 3NT, 4H; 1H 2C 3NT + 4H; 1H 2C 4C + 4H, 5C; 1H 2D + 5D; "
     "1H 2D 2H + 2NT, 3NT, 4H; 1H 2D 2NT + 3NT, 4H; 1H 2D 3C + 3NT, 4H, 5C; 1H 2D 3D + 5D; "
     "1H 2D 3H + 3NT, 4H; 1H 2D 3NT + 4H; 1H 2D 4C + 4H, 5C; 1H 2D 4D + 4H, 5D",
     "Pass"},
    // After 1H 2H, 2S, 2NT, 3C, 3D, 3H, 3NT and 4H.
    {"1H 2H", "After1H2H"},
    {"1H 2H 3H", "RuleFourHeartsWith8"},
    {"1H 2S", "After1H2S"},
    {"1H 2S 3C", "After1H2S3C"},
    {"1H 2S 3D", "After1H2S3D"},
    {"1H 2S 3H", "RuleFourHeartsWithTwoElseThreeNT"},
    {"1H 2S 3S", "After1H2S3S"},
    {"1H 2S 3NT", "RuleFourHeartsWithSupport"},
    {"1H 2NT", "After1H2NT"},
    {"1H 2NT 3C", "After1H2NT3C"},
    {"1H 2NT 3C 3H", "RuleFourHeartsOrAceAskWith17"},
    {"1H 2NT 3D", "After1H2NT3D"},
    {"1H 2NT 3D 3H", "RuleFourHeartsOrAceAskWith17"},
    {"1H 2NT 3H", "After1H2NT3H"},
    {"1H 2NT 3S", "After1H2NT3S"},
    {"1H 2NT 3S 3NT", "RuleFourHeartsOrAceAskWith17"},
    {"1H 2NT 3NT", "After1H2NT3NT"},
    {"1H 3C", "After1H3C"},
    {"1H 3C 3D", "After1H3C3D"},
    {"1H 3C 3H", "RuleFourHeartsWithTwoElseThreeNT"},
    {"1H 3C 3S", "RuleSpadeRaiseOrHeartGame"},
    {"1H 3C 3NT", "RuleFourHeartsWithSupport"},
    {"1H 3C 4C", "After1H3C4C"},
    {"1H 3D", "After1H3D"},
    {"1H 3D 3H", "RuleFourHeartsWithTwoElseThreeNT"},
    {"1H 3D 3S", "RuleSpadeRaiseOrHeartGame"},
    {"1H 3D 3NT", "RuleFourHeartsWithSupport"},
    {"1H 3D 4D", "After1H3D4D"},
    {"1H 3H", "After1H3H"},
    {"1H 3NT", "After1H3NT"},
    {"1H + 4H; 1H 2H + 4H; 1H 2H 3H + 4H; 1H 2S 3C + 3NT, 4H, 5C; 1H 2S 3D + 3NT, 4H, 5D; "
     "1H 2S 3H + 3NT, 4H; 1H 2S 3S + 4H, 4S; 1H 2S 3NT + 4H; 1H 2NT + 4H; 1H 2NT 3C + 4H; "
     "1H 2NT 3C 3H + 4H; 1H 2NT 3D + 4H; 1H 2NT 3D 3H + 4H; 1H 2NT 3H + 4H; "
     "1H 2NT 3S 3NT + 4H; 1H 2NT 3NT + 4H; 1H 3C 3D + 3NT, 4H, 5D; 1H 3C 3H + 3NT, 4H; "
     "1H 3C 3S + 3NT, 4H, 4S; 1H 3C 3NT + 4H; 1H 3C 4C + 4H, 5C; 1H 3D 3H + 3NT, 4H; "
     "1H 3D 3S + 3NT, 4H, 4S; 1H 3D 3NT + 4H; 1H 3D 4D + 4H, 5D; 1H 3H + 4H; 1H 3NT + 4H",
     "Pass"},
    // After 1S 1NT.
    {"1S 1NT", "After1S1NT"},
    {"1S 1NT 2C", "After1S1NT2C"},
    {"1S 1NT 2C 2D", "After1S1NT2C2D"},
    {"1S 1NT 2C 2H", "RuleAfterTwoHeartsOverOneNT"},
    {"1S 1NT 2C 3C", "RulePass"},
    {"1S 1NT 2C 3D", "RulePassWithTwoDiamondsElseThreeSpades"},
    {"1S 1NT 2C 3H", "After1S1NT2C3H"},
    {"1S 1NT 2C 3S", "RuleFourSpadesWith17"},
    {"1S 1NT 2D", "After1S1NT2D"},
    {"1S 1NT 2D 2H", "RuleAfterTwoHeartsOverOneNT"},
    {"1S 1NT 2D 3C", "After1S1NT2D3C"},
    {"1S 1NT 2D 3D", "RulePass"},
    {"1S 1NT 2D 3H", "After1S1NT2D3H"},
    {"1S 1NT 2D 3S", "RuleFourSpadesWith17"},
    {"1S 1NT 2H", "After1S1NT2H"},
    {"1S 1NT 2H 3C", "After1S1NT2D3C"},
    {"1S 1NT 2H 3D", "RulePassWithTwoDiamondsElseThreeSpades"},
    {"1S 1NT 2H 3H", "RuleFourHeartsWith17"},
    {"1S 1NT 2H 3S", "RuleFourSpadesWith17"},
    {"1S 1NT 2S", "After1S1NT2S"},
    {"1S 1NT 2NT", "After1S1NT2NT"},
    {"1S 1NT 3C", "After1S1NT3C"},
    {"1S 1NT 3C 3D", "After1S1NT3C3D"},
    {"1S 1NT 3C 3H", "After1S1NT3C3H"},
    {"1S 1NT 3C 4C", "After1S1NT3C4C"},
    {"1S 1NT 3D", "After1S1NT3D"},
    {"1S 1NT 3D 3H", "After1S1NT3D3H"},
    {"1S 1NT 3D 4D", "After1S1NT3D4D"},
    {"1S 1NT 3H", "After1S1NT3H"},
    {"1S 1NT 3S", "After1S1NT3S"},
    {"1S 1NT + 3NT, 4S; 1S 1NT 2C + 2S; 1S 1NT 2C 2D + 2S, 3D; 1S 1NT 2C 2H + 2S, 3H; "
     "1S 1NT 2C 3C + 5C; 1S 1NT 2C 3D + 3S, 5D; 1S 1NT 2C 3H + 3S, 4H; 1S 1NT 2C 3S + 4S; "
     "1S 1NT 2D + 2S; 1S 1NT 2D 2H + 2S, 3H; 1S 1NT 2D 3C + 5C; 1S 1NT 2D 3D + 3S, 5D; "
     "1S 1NT 2D 3H + 3S, 4H; 1S 1NT 2D 3S + 4S; 1S 1NT 2H + 2S, 4H; 1S 1NT 2H 3C + 3S, 5C; "
     "1S 1NT 2H 3D + 3S, 5D; 1S 1NT 2H 3H + 4H; 1S 1NT 2H 3S + 4S; 1S 1NT 2S + 4S; "
     "1S 1NT 2NT + 3NT, 4S; 1S 1NT 3C + 3NT, 4S; 1S 1NT 3C 3D + 3NT, 4S, 5D; "
     "1S 1NT 3C 3H + 3NT, 4H, 4S; 1S 1NT 3C 4C + 4S, 5C; 1S 1NT 3D + 3NT, 4S; "
     "1S 1NT 3D 3H + 3NT, 4H, 4S; 1S 1NT 3D 4D + 4S, 5D; 1S 1NT 3H + 3NT, 4H, 4S; "
     "1S 1NT 3S + 4S",
     "Pass"},
    // After 1S 2C.
    {"1S 2C", "After1S2C"},
    {"1S 2C 2D", "After1S2C2D"},
    {"1S 2C 2D 2H", "After1S2C2D2H"},
    {"1S 2C 2D 2H 2NT", "After1S2C2D2H2NT"},
    {"1S 2C 2D 2H 3D", "RuleFiveDiamondsElseThreeNT"},
    {"1S 2C 2D 2H 3NT", "RuleClubGameAfterThreeNT"},
    {"1S 2C 2D 2S", "RuleFourSpadesWith17OrSixWith15"},
    {"1S 2C 2D 2NT", "RuleAfterResponderTwoNT"},
    {"1S 2C 2D 3C", "RuleOpenerAfterClubPreference"},
    {"1S 2C 2D 3D", "After1S2C2D3D"},
    {"1S 2C 2D 3S", "After1S2C2D3S"},
    {"1S 2C 2H", "After1S2C2H"},
    {"1S 2C 2H 2S", "RuleFourSpadesWith17OrSixWith15"},
    {"1S 2C 2H 2NT", "RuleAfterResponderTwoNT"},
    {"1S 2C 2H 3C", "RuleOpenerAfterClubPreference"},
    {"1S 2C 2H 3D", "After1S2C2H3D"},
    {"1S 2C 2H 3D 3NT", "After1S2C2H3D3NT"},
    {"1S 2C 2H 3H", "RuleFourHeartsWith17"},
    {"1S 2C 2H 3S", "After1S2C2H3S"},
    {"1S 2C 2S", "RuleAfterTwoSpadesRebid"},
    {"1S 2C 2NT", "RuleAfterTwoNTRebidSpades"},
    {"1S 2C 3C", "RuleClubGameAfterRaise"},
    {"1S 2C 3D", "After1S2C3D"},
    {"1S 2C 3H", "RuleOverJumpShiftToHearts"},
    {"1S 2C 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 2C 3NT", "RuleAceAskOrFourSpades"},
    {"1S 2C 4C", "After1S2C4C"},
    {"1S 2C 4S", "RuleAceAskOverFourSpades"},
    {"1S 2C + 5C; 1S 2C 2D 2H + 4H, 5C; 1S 2C 2D 2H 2NT + 3NT, 5C; 1S 2C 2D 2H 3D + 3NT, 5D; "
     "1S 2C 2D 2H 3NT + 5C; 1S 2C 2D 2S + 4S; 1S 2C 2D 2NT + 3S, 3NT, 4S; "
     "1S 2C 2D 3C + 3S, 5C; 1S 2C 2D 3D + 5D; 1S 2C 2D 3S + 4S; 1S 2C 2H + 3NT; "
     "1S 2C 2H 2S + 4S; 1S 2C 2H 2NT + 3S, 3NT, 4S; 1S 2C 2H 3C + 3S, 3NT, 5C; "
     "1S 2C 2H 3D + 4H, 5D; 1S 2C 2H 3D 3NT + 5C; 1S 2C 2H 3H + 4H; 1S 2C 2H 3S + 3NT, 4S; "
     "1S 2C 2S + 2NT, 3NT, 4S; 1S 2C 2NT + 3NT, 4S; 1S 2C 3C + 5C; 1S 2C 3D + 4S, 5D; "
     "1S 2C 3H + 3S, 3NT, 4H; 1S 2C 3S + 3NT, 4S; 1S 2C 3NT + 4S; 1S 2C 4C + 4S, 5C",
     "Pass"},
    // After 1S 2D and 1S 2H.
    {"1S 2D", "After1S2D"},
    {"1S 2D 2H", "After1S2D2H"},
    {"1S 2D 2H 2S", "RuleAfterTwoSpadesRebid"},
    {"1S 2D 2H 2NT", "RuleAfterTwoNTRebidSpades"},
    {"1S 2D 2H 3C", "After1S2D2H3C"},
    {"1S 2D 2H 3C 3NT", "RuleClubGameAfterThreeNT"},
    {"1S 2D 2H 3D", "After1S2D2H3D"},
    {"1S 2D 2H 3H", "RuleFourHeartsWith17"},
    {"1S 2D 2H 3S", "After1S2D2H3S"},
    {"1S 2D 2S", "RuleAfterTwoSpadesRebid"},
    {"1S 2D 2NT", "RuleAfterTwoNTRebidSpades"},
    {"1S 2D 3C", "RuleClubRaiseOrSpadeGame"},
    {"1S 2D 3D", "RuleDiamondGameAfterRaise"},
    {"1S 2D 3H", "RuleOverJumpShiftToHearts"},
    {"1S 2D 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 2D 3NT", "RuleAceAskOrFourSpades"},
    {"1S 2D 4C", "RuleOverJumpToFourClubs"},
    {"1S 2D 4D", "After1S2D4D"},
    {"1S 2D 4S", "RuleAceAskOverFourSpades"},
    {"1S 2H", "After1S2H"},
    {"1S 2H 2S", "RuleAfterTwoSpadesRebid"},
    {"1S 2H 2NT", "RuleAfterTwoNTRebidSpades"},
    {"1S 2H 3C", "RuleClubRaiseOrSpadeGame"},
    {"1S 2H 3D", "After1S2H3D"},
    {"1S 2H 3H", "After1S2H3H"},
    {"1S 2H 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 2H 3NT", "RuleAceAskOrFourSpades"},
    {"1S 2H 4C", "RuleOverJumpToFourClubs"},
    {"1S 2H 4D", "After1S2H4D"},
    {"1S 2H 4H", "After1S2H4H"},
    {"1S 2H 4S", "RuleAceAskOverFourSpades"},
    {"1S 2D + 5D; 1S 2D 2H + 3NT; 1S 2D 2H 2S + 2NT, 3NT, 4S; 1S 2D 2H 2NT + 3S, 3NT, 4S; "
     "1S 2D 2H 3C + 4H, 5C; 1S 2D 2H 3C 3NT + 5C; 1S 2D 2H 3D + 3S, 3NT, 5D; "
     "1S 2D 2H 3H + 4H; 1S 2D 2H 3S + 3NT, 4S; 1S 2D 2S + 4S; 1S 2D 2NT + 3NT, 4S; "
     "1S 2D 3C + 3NT, 4S, 5C; 1S 2D 3D + 5D; 1S 2D 3H + 3NT, 4H, 4S; 1S 2D 3S + 3NT, 4S; "
     "1S 2D 3NT + 4S; 1S 2D 4C + 4S, 5C; 1S 2D 4D + 4S, 5D; 1S 2H 2S + 2NT, 3NT, 4S; "
     "1S 2H 2NT + 3NT, 4S; 1S 2H 3C + 3NT, 4S, 5C; 1S 2H 3D + 3NT, 4S, 5D; 1S 2H 3H + 4H; "
     "1S 2H 3S + 3NT, 4S; 1S 2H 3NT + 4S; 1S 2H 4C + 4S, 5C; 1S 2H 4D + 4S, 5D",
     "Pass"},
    // After 1S 2S, 2NT, 3C, 3D, 3H, 3S, 3NT and 4S.
    {"1S 2S", "After1S2S"},
    {"1S 2S 3S", "RuleFourSpadesWith8"},
    {"1S 2NT", "After1S2NT"},
    {"1S 2NT 3C", "After1S2NT3C"},
    {"1S 2NT 3C 3S", "RuleFourSpadesOrAceAskWith17"},
    {"1S 2NT 3D", "After1S2NT3D"},
    {"1S 2NT 3D 3S", "RuleFourSpadesOrAceAskWith17"},
    {"1S 2NT 3H", "After1S2NT3H"},
    {"1S 2NT 3H 3S", "RuleFourSpadesOrAceAskWith17"},
    {"1S 2NT 3S", "After1S2NT3S"},
    {"1S 2NT 3NT", "After1S2NT3NT"},
    {"1S 3C", "After1S3C"},
    {"1S 3C 3D", "After1S3C3D"},
    {"1S 3C 3H", "RuleHeartRaiseOrSpadeGame"},
    {"1S 3C 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 3C 3NT", "RuleFourSpadesWithSupport"},
    {"1S 3C 4C", "After1S3C4C"},
    {"1S 3D", "After1S3D"},
    {"1S 3D 3H", "RuleHeartRaiseOrSpadeGame"},
    {"1S 3D 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 3D 3NT", "RuleFourSpadesWithSupport"},
    {"1S 3D 4D", "After1S3D4D"},
    {"1S 3H", "After1S3H"},
    {"1S 3H 3S", "RuleFourSpadesWithTwoElseThreeNT"},
    {"1S 3H 4H", "After1S3H4H"},
    {"1S 3H 3NT", "RuleFourSpadesWithSupport"},
    {"1S 3S", "After1S3S"},
    {"1S 3NT", "After1S3NT"},
    {"1S + 4S; 1S 2S + 4S; 1S 2S 3S + 4S; 1S 2NT + 4S; 1S 2NT 3C + 4S; 1S 2NT 3C 3S + 4S; "
     "1S 2NT 3D + 4S; 1S 2NT 3D 3S + 4S; 1S 2NT 3H + 4S; 1S 2NT 3H 3S + 4S; 1S 2NT 3S + 4S; "
     "1S 2NT 3NT + 4S; 1S 3C 3D + 3NT, 4S, 5D; 1S 3C 3H + 3NT, 4H, 4S; 1S 3C 3S + 3NT, 4S; "
     "1S 3C 3NT + 4S; 1S 3C 4C + 4S, 5C; 1S 3D 3H + 3NT, 4H, 4S; 1S 3D 3S + 3NT, 4S; "
     "1S 3D 3NT + 4S; 1S 3D 4D + 4S, 5D; 1S 3H 3S + 3NT, 4S; 1S 3H 3NT + 4S; 1S 3H 4H + 4S; "
     "1S 3S + 4S; 1S 3NT + 4S",
     "Pass"},
};

// The ace asks after these sequences of ours; a suit "if len" is the trump
// when the asker holds that many cards in it, tested afresh at each stage.
constexpr BidSlamSource kSlams[] = {
    {BidSlamAsk::Blackwood, "1S 2C 3NT; 1S 2D 3NT; 1S 2H 3NT", "NT"},
    {BidSlamAsk::Blackwood, "1H 1S 3C; 1H 2D 4C; 1H 3C 4C; 1S 2D 4C; 1S 2H 4C; 1S 3C 4C", "C"},
    {BidSlamAsk::Blackwood, "1H 1S 3D; 1H 2C 3D; 1H 3D 4D; 1S 2C 3D; 1S 2H 4D; 1S 3D 4D", "D"},
    {BidSlamAsk::Blackwood,
     "1H 1S 4H; 1H 2C 4H; 1H 2D 4H; 1H 2NT 3C; 1H 2NT 3C 3H; 1H 2NT 3D; 1H 2NT 3D 3H; "
     "1H 2NT 3H; 1H 2NT 3S; 1H 2NT 3S 3NT; 1H 2NT 3NT; 1S 2C 3H; 1S 2D 3H; 1S 2H 4H; 1S 3H 4H",
     "H"},
    {BidSlamAsk::Blackwood,
     "1H 1S 4S; 1H 2S 3S; 1S 2C 4S; 1S 2D 4S; 1S 2H 4S; 1S 2NT 3C; 1S 2NT 3C 3S; 1S 2NT 3D; "
     "1S 2NT 3D 3S; 1S 2NT 3H; 1S 2NT 3H 3S; 1S 2NT 3S; 1S 2NT 3NT",
     "S"},
    {BidSlamAsk::Blackwood, "1H 1S 2NT", "H if len(H) >= 3; NT"},
    {BidSlamAsk::Blackwood, "1H 2C 3NT; 1H 2D 3NT; 1S 3H", "H if len(H) >= 4; NT"},
    {BidSlamAsk::Blackwood, "1H 3NT", "H if len(H) >= 6; NT"},
    {BidSlamAsk::Blackwood, "1H 2S", "S if len(S) >= 4; NT"},
    {BidSlamAsk::Blackwood, "1S 3NT", "S if len(S) >= 6; NT"},
    {BidSlamAsk::Blackwood, "1H 3C; 1S 3C", "C if len(C) >= 4; NT"},
    {BidSlamAsk::Blackwood, "1H 3D; 1S 3D", "D if len(D) >= 4; NT"},
};

// Joins two lists that must be kept in step. kEntries names rules as plain strings, so the C++
// compiler won't notice a misspelt or renamed rule; change the name here and in its rule file
// together. One rule can serve several sequences: After1S1NT2D3C also answers 1S 1NT 2H 3C, so
// editing its rows changes both auctions. A sequence whose rule can bid 4NT needs its trump choice
// in kSlams. There the conditions come before the plain NT fallback: after 1H 2S, an asker with
// four spades has spades as trump, and one with three falls through to NT.
const BidDispatchTable kAfterMajor("BidAfterMajorOpening", kEntries, kSlams);

}  // namespace

// Hands the context straight to the table and returns its result unchanged. For example, a
// responder to 1S with 8 points and three spades first matches row 6 of After1S and bids 2S. If
// the opener goes on to 3S, the sequence 1S 2S 3S selects RuleFourSpadesWith8, whose first row
// accepts exactly 8 points and bids 4S. The sequence 1S 2S 3S 4S then falls in a Pass group, which
// ends our bidding. Keep the competitive dispatcher ahead of this call: opposing calls are not
// part of the key, so a contested 1S 2S would look the same as a quiet one.
int BidAfterMajorOpening(BidContext& ctx) { return kAfterMajor.Dispatch(ctx); }

// Gives other files access to the one table that BidAfterMajorOpening uses, which is otherwise
// hidden in the unnamed namespace. It returns a const reference, not a copy, so what a caller
// inspects is what the bidding uses, and the reference stays valid while the program runs. The
// table is const but not marked constinit as the rule files are, so don't call this from another
// file's static initialiser. When counting sequences, don't count rows of kEntries: a Pass row
// packs many together, and its part "1H 1S 2C + 2H, 2S, 3NT" alone stands for three.
const BidDispatchTable& MajorOpeningTable() { return kAfterMajor; }

}  // namespace bid
