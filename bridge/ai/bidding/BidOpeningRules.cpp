// The opening bids: nobody has bid yet (passes before do not count). The
// steps run in order; a row with an arrow ends the rule, a row that only
// rates lesser candidates lets the later steps run, and "continue with N"
// skips to step N. No fallback rule runs after an opening.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Step 5, the preempts, one group of rows per suit: the suit is the one of
// seven or more cards (spades first, then hearts, diamonds, clubs). The
// class of the suit's points by vulnerability:
//   we / they       weak      modest    sound
//   not / not       never     p <= 2    p >= 3
//   not / vul       never     p = 0     p >= 1
//   vul / not       p <= 3    p 4-6     p >= 7
//   vul / vul       p <= 2    p 3-5     p >= 6
// A sound suit with four cards of the other major counts as modest. The game
// bid is off with a part score of 10 (majors) or 40 (minors).
constexpr BidRowSource kPreemptRows[] = {
    {"5{X}1", "{open} and {weak} and {game}", "3{X}:1, {G}{X}:1, continue with 6"},
    {"5{X}2", "{open} and {weak}", "3{X}:1, continue with 6"},
    {"5{X}3", "{open} and ({modest}{shape}) and {game}", "3{X}:2, {G}{X}:2, continue with 6"},
    {"5{X}4", "{open} and ({modest}{shape})", "3{X}:2, continue with 6"},
    {"5{X}5", "{open} and {game}", "1{X}:1, 2{X}:1, 3{X}:2, Pass:2, -> {G}{X}"},
    {"5{X}6", "{open}", "2{X}:1, Pass:2, -> 3{X}"},
};

constexpr BidVariantSource kPreemptTerms[] = {
    {"open",
     "position <= 3 and (longest >= 7 and hcp 5-9 or longest >= 8 and hcp 8-13) and len({X}) >= 7"},
    {"weak",
     "(weVulnerable and not theyVulnerable and pts({X}) <= 3 or "
     "weVulnerable and theyVulnerable and pts({X}) <= 2)"},
    {"modest",
     "not weVulnerable and not theyVulnerable and pts({X}) <= 2 or "
     "not weVulnerable and theyVulnerable and pts({X}) = 0 or "
     "weVulnerable and not theyVulnerable and pts({X}) 4-6 or "
     "weVulnerable and theyVulnerable and pts({X}) 3-5"},
    {"game", "longest >= 8 and pts({X}) >= 8 and ourPartScore < {limit}"},
};

constexpr BidMemberSource kPreemptSuits[] = {
    {"spades", nullptr, {"S", "4", "10", " or len(H) >= 4"}},
    {"hearts", nullptr, {"H", "4", "10", " or len(S) >= 4"}},
    {"diamonds", nullptr, {"D", "5", "40", ""}},
    {"clubs", nullptr, {"C", "5", "40", ""}},
};

constexpr BidFamilySource kPreempts{"X G limit shape", kPreemptRows,
                                    kPreemptSuits, kPreemptTerms};

// Step 7 opens with 13-21, with 12 and a five-card suit or a singleton, or
// with 11, a five-card suit and a singleton.
#define OPENS                                                                 \
  "(hcp 13-21 or hcp = 12 and (longest >= 5 or shortest <= 1) or "            \
  "hcp = 11 and longest >= 5 and shortest <= 1)"

constexpr BidRowSource kOpeningRows[] = {
    // Step 1, balanced 15-17. Spades need 6 points in the suit at any of
    // 15-17, hearts 8 at 16 and 6 at 17, and are never bid at 15; a major
    // that is bid goes on to the two-club test of step 4.
    {"1a", "balanced and hcp 15-17 and len(C) = 5", "1C:1"},
    {"1b", "balanced and hcp 15-17 and len(D) = 5", "1D:1"},
    {"1c", "balanced and hcp 15-17 and len(S) = 5 and pts(S) >= 6", "1NT:2, continue with 4"},
    {"1d", "balanced and hcp 15-17 and len(S) = 5", "1S:2, -> 1NT"},
    {"1e",
     "balanced and hcp 15-17 and len(H) = 5 and (hcp = 16 and pts(H) >= 8 or hcp = 17 and "
     "pts(H) >= 6)",
     "1NT:2, continue with 4"},
    {"1f", "balanced and hcp 15-17 and len(H) = 5", "1H:2, -> 1NT"},
    {"1g", "balanced and hcp 15-17", "-> 1NT"},
    // Step 2, balanced 21-22.
    {"2a", "balanced and hcp 21-22 and len(C) = 5", "1C:1"},
    {"2b", "balanced and hcp 21-22 and len(D) = 5", "1D:1"},
    {"2c", "balanced and hcp 21-22 and len(H) = 5", "1H:1"},
    {"2d", "balanced and hcp 21-22 and len(S) = 5", "1S:1"},
    {"2e", "balanced and hcp = 22", "2C:1"},
    {"2f", "balanced and hcp 21-22", "-> 2NT"},
    // Step 3, balanced 25-27.
    {"3", "balanced and hcp 25-27", "2C:2, -> 3NT"},
    // Step 4, the strong two clubs.
    {"4", "hcp >= 20 and hcp + dist >= 22", "-> 2C"},
    // Step 5, the preempts (never in fourth seat).
    {"5", "expand", ""},
    // Step 6, weak twos: a six-card suit, no second suit of five, 5-11.
    {"6a", "longest >= 6 and second <= 4 and hcp 5-11 and len(S) >= 6 and pts(S) <= 3",
     "2S:1, continue with 7"},
    {"6b", "longest >= 6 and second <= 4 and hcp 5-11 and len(S) >= 6 and len(H) = 4",
     "2S:2, continue with 7"},
    {"6c", "longest >= 6 and second <= 4 and hcp 5-11 and len(S) >= 6", "Pass:1, -> 2S"},
    {"6d", "longest >= 6 and second <= 4 and hcp 5-11 and len(H) >= 6 and pts(H) <= 3",
     "2H:1, continue with 7"},
    {"6e", "longest >= 6 and second <= 4 and hcp 5-11 and len(H) >= 6 and len(S) = 4",
     "2H:2, continue with 7"},
    {"6f", "longest >= 6 and second <= 4 and hcp 5-11 and len(H) >= 6", "Pass:1, -> 2H"},
    {"6g", "longest >= 6 and second <= 4 and hcp 5-11 and len(D) >= 6 and pts(D) <= 3",
     "2D:1, continue with 7"},
    {"6h",
     "longest >= 6 and second <= 4 and hcp 5-11 and len(D) >= 6 and (len(S) = 4 or len(H) = 4)",
     "2D:2, continue with 7"},
    {"6i", "longest >= 6 and second <= 4 and hcp 5-11 and len(D) >= 6", "Pass:1, -> 2D"},
    // Step 7, the one-level openings.
    {"7", "not " OPENS, "-> Pass"},
    {"7a", "hcp <= 12", "Pass:1"},
    // The longest suit; of equally long ones the highest, the others :1.
    {"7b", "longest >= 5 and len(C) = longest", "1C:1"},
    {"7c", "longest >= 5 and len(D) = longest", "1D:1"},
    {"7d", "longest >= 5 and len(H) = longest", "1H:1"},
    {"7e", "longest >= 5 and len(S) = longest", "-> 1S"},
    {"7f", "longest >= 5 and len(H) = longest", "-> 1H"},
    {"7g", "longest >= 5 and len(D) = longest", "-> 1D"},
    {"7h", "longest >= 5", "-> 1C"},
    // No five-card suit: the longer minor; 3-3 clubs, 4-4 diamonds.
    {"7i", "len(C) > len(D)", "1C:3"},
    {"7j", "len(D) > len(C)", "1D:3"},
    {"7k", "len(C) = 3 and len(D) = 3", "1C:3, 1D:1"},
    {"7l", "len(C) = 4 and len(D) = 4", "1D:3, 1C:1"},
    {"7m", "position <= 2", "stop"},
    // Third and fourth seat: a four-card major as a candidate, and with a
    // light hand and no four-card minor the major instead of the minor.
    {"7n", "len(S) = 4", "1S:1"},
    {"7o", "len(H) = 4", "1H:1"},
    {"7p", "hcp <= 13 and len(C) <= 3 and len(D) <= 3 and len(S) = 4 and len(D) > len(C)",
     "1D:2, -> 1S"},
    {"7q", "hcp <= 13 and len(C) <= 3 and len(D) <= 3 and len(S) = 4", "1C:2, -> 1S"},
    {"7r", "hcp <= 13 and len(C) <= 3 and len(D) <= 3 and len(H) = 4 and len(D) > len(C)",
     "1D:2, -> 1H"},
    {"7s", "hcp <= 13 and len(C) <= 3 and len(D) <= 3 and len(H) = 4", "1C:2, -> 1H"},
};

#undef OPENS

constexpr BidRuleSource kRules[] = {
    {"BidOpening", kOpeningRows, &kPreempts},
};

}  // namespace

constinit const BidRuleFile kOpeningRules{"Opening bids", kRules};

}  // namespace bid
