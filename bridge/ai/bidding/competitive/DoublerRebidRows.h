// Row templates that the doubler's second calls share after the advances of
// one level, of 1NT, 2C and 2D and of their cue bids. Each rule file keeps
// its own member tables; the templates' columns are listed above each.
#pragma once
#include "bridge/ai/BidRule.h"

namespace bid {

// A suit among three, six-card suits first, then five, then four; {ap} and
// {bp} the preference (kSuitPreferenceVariants) the first or the second suit
// needs over the next, the third the default. Row 0, when kept, comes first:
// a balanced pass, or 3NT with the suits covered.
// Columns: zero zeroCall a aBid b bBid c cBid ap bp.
inline constexpr BidRowSource kSuitChoiceRows[] = {
    {"0", "{zero}", "-> {zeroCall}"},
    {"1", "len({a}) >= 6{ap}", "-> {aBid}"},
    {"2", "len({b}) >= 6{bp}", "-> {bBid}"},
    {"3", "len({c}) >= 6", "-> {cBid}"},
    {"4", "len({a}) >= 5{ap}", "-> {aBid}"},
    {"5", "len({b}) >= 5{bp}", "-> {bBid}"},
    {"6", "len({c}) >= 5", "-> {cBid}"},
    {"7", "len({a}) >= 4{ap}", "-> {aBid}"},
    {"8", "len({b}) >= 4{bp}", "-> {bBid}"},
    {"9", "otherwise", "-> {cBid}"},
};

// A simple advance in {adv} passed back: raised to {raise} with six, passed
// with three to five, else a suit of four or more, {A} (with the preference
// {ap}) before {B} at each length.
// Columns: adv raise A ABid B BBid ap.
inline constexpr BidRowSource kSimpleAdvancePassedBackRows[] = {
    {"1", "len({adv}) >= 6", "-> {raise}"},
    {"2", "len({adv}) >= 3", "-> Pass"},
    {"3", "len({A}) >= 6{ap}", "-> {ABid}"},
    {"4", "len({B}) >= 6", "-> {BBid}"},
    {"5", "len({A}) >= 5{ap}", "-> {ABid}"},
    {"6", "len({B}) >= 5", "-> {BBid}"},
    {"7", "len({A}) >= 4{ap}", "-> {ABid}"},
    {"8", "len({B}) >= 4", "-> {BBid}"},
    {"9", "otherwise", "-> Pass"},
};

// A free advance in the minor {M} over their opening and response: the
// minor game, 3NT with the three other suits {x} {y} {z} covered (points
// {a} {b} {c} and two cards each), a pass with four of the minor, else the
// unbid major {U} with six, or five and a doubleton minor.
// Columns: M x a y b z c U.
inline constexpr BidRowSource kFreeMinorAdvanceRows[] = {
    {"1", "hcp >= 17 and len({M}) >= 5", "-> 5{M}"},
    {"2", "hcp >= 16 and len({M}) >= 6", "-> 5{M}"},
    {"3",
     "hcp >= 15 and pts({x}) >= {a} and pts({y}) >= {b} and pts({z}) >= {c} and len({x}) >= 2 "
     "and len({y}) >= 2 and len({z}) >= 2",
     "-> 3NT"},
    {"4", "len({M}) >= 4", "-> Pass"},
    {"5", "len({U}) >= 6", "-> 2{U}"},
    {"6", "len({M}) <= 2 and len({U}) >= 5", "-> 2{U}"},
    {"7", "otherwise", "-> Pass"},
};

// A natural major advance {M} (2H, 2S): game with four and 15 or with five,
// 3NT with the other major {O}, the diamonds and the clubs covered (points
// {a} {b} {c}), then the member's rows 4a-4d: {four} a pass with four of
// the major; {s1} at six cards bid {b1}; {s2} at six cards bid {b2}; {d}
// with two of the major and five of {s1}, {b1}.
// Columns: M O a b c four s1 b1 s2 b2 d.
inline constexpr BidRowSource kMajorAdvanceRows[] = {
    {"1", "hcp >= 15 and len({M}) >= 4", "-> 4{M}"},
    {"2", "len({M}) >= 5", "-> 4{M}"},
    {"3",
     "hcp >= 15 and pts({O}) >= {a} and pts(D) >= {b} and pts(C) >= {c} and len({O}) >= 2 "
     "and len(D) >= 2 and len(C) >= 2",
     "-> 3NT"},
    {"4a", "{four}len({M}) >= 4", "-> Pass"},
    {"4b", "len({s1}) >= 6", "-> {b1}"},
    {"4c", "len({s2}) >= 6", "-> {b2}"},
    {"4d", "{d}len({M}) <= 2 and len({s1}) >= 5", "-> {b1}"},
    {"5", "otherwise", "-> Pass"},
};

// After partner's cue bid: 3NT with a balanced hand and the points
// {ps} {ph} {pd} {pc} in spades, hearts, diamonds and clubs, else a suit at
// the three level, {A} (with the preference {ap}) before {B} from six cards
// down, {A} at four, {B} the default.
// Columns: ps ph pd pc A B ap.
inline constexpr BidRowSource kTwoSuitCueRows[] = {
    {"1", "balanced and pts(S) >= {ps} and pts(H) >= {ph} and pts(D) >= {pd} and pts(C) >= {pc}",
     "-> 3NT"},
    {"2", "len({A}) >= 6{ap}", "-> 3{A}"},
    {"3", "len({B}) >= 6", "-> 3{B}"},
    {"4", "len({A}) >= 5{ap}", "-> 3{A}"},
    {"5", "len({B}) >= 5", "-> 3{B}"},
    {"6", "len({A}) >= 4{ap}", "-> 3{A}"},
    {"7", "otherwise", "-> 3{B}"},
};

// A jump advance in the minor {M} passed back: the minor game, 3NT with
// the other suits {x} {y} {z} covered (points {a} {b} {c}), then the
// member's rows: {pass3} a pass with three of the minor (row 3a); a
// six-card suit {X}, then {Y}, each after {short} (the minor short,
// variant "short").
// Columns: M x a y b z c pass3 short X Y.
inline constexpr BidRowSource kJumpMinorAdvanceRows[] = {
    {"1", "hcp >= 17 and len({M}) >= 4", "-> 5{M}"},
    {"2", "hcp >= 15 and len({M}) >= 5", "-> 5{M}"},
    {"3",
     "hcp >= 15 and pts({x}) >= {a} and pts({y}) >= {b} and pts({z}) >= {c} and len({x}) >= 2 "
     "and len({y}) >= 2 and len({z}) >= 2",
     "-> 3NT"},
    {"3a", "{pass3}len({M}) >= 3", "-> Pass"},
    {"4", "{short}len({X}) >= 6", "-> 3{X}"},
    {"5", "{short}len({Y}) >= 6", "-> 3{Y}"},
    {"6", "otherwise", "-> Pass"},
};

}  // namespace bid
