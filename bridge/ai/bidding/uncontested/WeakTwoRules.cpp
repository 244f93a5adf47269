// After partner's weak 2D, 2H or 2S: the responder's first call (a
// preemptive raise, game in the opener's suit, a new suit, or 2NT asking
// for a feature: an ace or king in a side suit of three or more cards), the
// opener's rebid and the responder's next call. {X} is the opener's suit,
// {Y} a suit the responder bid; the three openings share their rules as
// families whose member tables hold the differences.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The responder's first call --------------------------------------------

// Ours: 2D, 2H and 2S. Row 3 wants 3 points in each of the other three
// suits for 3NT; row 4 lists the new suits in the opening's order.
constexpr BidRowSource kResponseToWeakTwoRows[] = {
    {"1", "ourPartScore >= {limit}", "-> Pass"},
    {"2", "hcp >= {bigHcp} and len({X}) >= {bigLen}", "-> {game}"},
    {"3", "hcp >= 15",
     "pts({a}) >= 3 and pts({b}) >= 3 and pts({c}) >= 3 and ourPartScore >= 30 -> 2NT; "
     "pts({a}) >= 3 and pts({b}) >= 3 and pts({c}) >= 3 -> 3NT; otherwise -> 2NT"},
    {"4", "hcp 12-14", "{newSuits}; otherwise -> Pass"},
    // The preemptive raise by the suit's points and the vulnerability.
    {"5", "hcp <= 11 and len({X}) >= 3 and hcp >= 7",
     "weVulnerable and theyVulnerable and pts({X}) < 1 -> Pass, 3{X}:1; "
     "weVulnerable and not theyVulnerable and pts({X}) < 2 -> Pass, 3{X}:1; "
     "weVulnerable and pts({X}) <= 4 -> Pass, 3{X}:2; "
     "not weVulnerable and not theyVulnerable and pts({X}) = 0 -> Pass, 3{X}:2; "
     "otherwise -> 3{X}, Pass:2"},
    {"6", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kResponseToWeakTwoMembers[] = {
    {"RuleResponseToWeakTwoDiamonds",
     nullptr,
     {"D", "60", "20", "4", "5D", "S", "H", "C",
      "len(H) >= 5 and pts(H) >= 9 -> 2H; len(S) >= 5 and pts(S) >= 9 -> 2S; "
      "len(C) >= 6 and pts(C) >= 9 -> 3C"}},
    {"RuleResponseToWeakTwoHearts",
     nullptr,
     {"H", "40", "18", "3", "4H", "S", "D", "C",
      "len(S) >= 5 and pts(S) >= 9 -> 2S; len(C) >= 6 and pts(C) >= 9 -> 3C; "
      "len(D) >= 6 and pts(D) >= 9 -> 3D"}},
    {"RuleResponseToWeakTwoSpades",
     nullptr,
     {"S", "40", "18", "3", "4S", "H", "D", "C",
      "len(H) >= 5 and pts(H) >= 9 -> 3H; len(C) >= 6 and pts(C) >= 9 -> 3C; "
      "len(D) >= 6 and pts(D) >= 9 -> 3D"}},
};

// ---- The opener's rebid ------------------------------------------------------

// Ours: 2D 2NT, 2H 2NT and 2S 2NT: a side ace or king in a suit of three or
// more, the side suits in the member's order.
constexpr BidRowSource kFeatureAnswerRows[] = {
    {"1", "hcp <= 8", "-> 3{X}"},
    {"2{a}", "(has({a}A) or has({a}K)) and len({a}) >= 3", "-> 3{a}"},
    {"2{b}", "(has({b}A) or has({b}K)) and len({b}) >= 3", "-> 3{b}"},
    {"2{c}", "(has({c}A) or has({c}K)) and len({c}) >= 3", "-> 3{c}"},
    {"3", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kFeatureAnswerMembers[] = {
    {"RuleWeakTwoDiamondsFeature", nullptr, {"D", "C", "H", "S"}},
    {"RuleWeakTwoHeartsFeature", nullptr, {"H", "C", "D", "S"}},
    {"RuleWeakTwoSpadesFeature", nullptr, {"S", "C", "D", "H"}},
};

// Ours: 2D 2H, 2D 2S and 2H 2S.
constexpr BidRowSource kOpenerOverNewMajorRows[] = {
    {"1", "hcp <= 8", "len({Y}) <= 2 -> 3{X}; otherwise -> 3{Y}"},
    {"2", "len({Y}) <= 2", "-> 2NT"},
    {"3", "otherwise", "-> 4{Y}"},
};
constexpr BidMemberSource kOpenerOverNewMajorMembers[] = {
    {"RuleWeakTwoDiamondsOverTwoHearts", nullptr, {"D", "H"}},
    {"RuleWeakTwoDiamondsOverTwoSpades", nullptr, {"D", "S"}},
    {"RuleWeakTwoHeartsOverTwoSpades", nullptr, {"H", "S"}},
};

// Ours: 2D 3C, 2H 3C, 2H 3D, 2S 3C, 2S 3D and 2S 3H; the part score that
// stops short is 10 over hearts, 40 over a minor.
constexpr BidRowSource kOpenerOverThreeLevelSuitRows[] = {
    {"1", "len({Y}) >= 2 and ourPartScore >= {limit}", "-> Pass"},
    {"2", "hcp <= 8", "len({Y}) <= 2 -> 3{X}; otherwise -> Pass"},
    {"3", "len({Y}) <= 2", "-> 3NT"},
    {"4", "otherwise", "-> 4{Y}"},
};
constexpr BidMemberSource kOpenerOverThreeLevelSuitMembers[] = {
    {"RuleWeakTwoDiamondsOverThreeClubs", nullptr, {"D", "C", "40"}},
    {"RuleWeakTwoHeartsOverThreeClubs", nullptr, {"H", "C", "40"}},
    {"RuleWeakTwoHeartsOverThreeDiamonds", nullptr, {"H", "D", "40"}},
    {"RuleWeakTwoSpadesOverThreeClubs", nullptr, {"S", "C", "40"}},
    {"RuleWeakTwoSpadesOverThreeDiamonds", nullptr, {"S", "D", "40"}},
    {"RuleWeakTwoSpadesOverThreeHearts", nullptr, {"S", "H", "10"}},
};

// ---- The responder after the opener's answer over a new major --------------

// Ours: 2D 2H 3H, 2D 2S 3S and 2H 2S 3S.
constexpr BidRowSource kFourMajorWith16Rows[] = {
    {"1", "hcp <= 15", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kFourMajorWith16Members[] = {
    {"RuleFourHeartsWith16", nullptr, {"H"}},
    {"RuleFourSpadesWith16", nullptr, {"S"}},
};

// Ours: 2D 2H 2NT and 2D 2S 2NT.
constexpr BidRowSource kAfterWeakTwoDiamondsNT[] = {
    {"1", "hcp >= 17 and len(D) >= 3",
     "ourPartScore < 20 -> 5D; ourPartScore < 40 -> 4D; otherwise -> 3D"},
    {"2", "hcp >= 15 and len(D) <= 2", "-> 3NT"},
    {"3", "len(D) <= 2", "-> Pass"},
    {"4", "otherwise", "-> 3D"},
};

// Ours: 2H 2S 2NT: the opener has at most two spades.
constexpr BidRowSource kHeartsOverSpadesThenTwoNT[] = {
    {"1", "hcp >= 15", "len(H) >= 2 and ourPartScore >= 10 -> 3H; len(H) >= 2 -> 4H; otherwise -> 3NT"},
    {"2", "len(H) >= 2", "-> 3H"},
    {"3", "otherwise", "-> Pass"},
};

// ---- The responder after the feature answer ---------------------------------

// Ours: 2D 2NT 3C.
constexpr BidRowSource kDiamondsFeatureClubs[] = {
    {"1", "hcp >= 17 and len(D) >= 4",
     "ourPartScore >= 40 -> 3D; ourPartScore < 20 -> 5D; otherwise -> 4D"},
    {"2", "len(C) >= 6", "-> 5C"},
    {"3", "len(C) <= 3 or ourPartScore < 40", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};

// Ours: 2D 2NT 3H and 2D 2NT 3S.
constexpr BidRowSource kDiamondsFeatureMajorRows[] = {
    {"1", "hcp >= 17 and len(D) >= 4", "ourPartScore < 20 -> 5D; otherwise -> 4D"},
    {"2", "len({M}) >= 5", "-> 4{M}"},
    {"3", "len({M}) <= 3 or ourPartScore < 10", "-> 3NT"},
    {"4", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kDiamondsFeatureMajorMembers[] = {
    {"RuleWeakTwoDiamondsAfterHeartFeature", nullptr, {"H"}},
    {"RuleWeakTwoDiamondsAfterSpadeFeature", nullptr, {"S"}},
};

// A thin suit: two or more cards and two points or less.
#define THIN(s) "len(" s ") >= 2 and pts(" s ") <= 2"

// Ours: 2H 2NT 3C, 2S 2NT 3C and 2S 2NT 3D: a minor feature under the
// major; {t} and {u} are the suits whose thinness steers to 3NT.
constexpr BidRowSource kMajorFeatureMinorRows[] = {
    {"1", "len({Y}) >= 6", "-> 5{Y}"},
    {"2", "len({Y}) >= 5 and ourPartScore >= 40", "-> Pass"},
    {"3", "len({X}) <= 1 or " THIN("{t}") " or " THIN("{u}"),
     "len({Y}) <= 3 or ourPartScore < 40 -> 3NT; otherwise -> Pass"},
    {"4", "ourPartScore < 10", "-> 4{X}"},
    {"5", "otherwise", "-> 3{X}"},
};
constexpr BidMemberSource kMajorFeatureMinorMembers[] = {
    {"RuleWeakTwoHeartsAfterClubFeature", nullptr, {"H", "C", "D", "S"}},
    {"RuleWeakTwoSpadesAfterClubFeature", nullptr, {"S", "C", "D", "H"}},
    {"RuleWeakTwoSpadesAfterDiamondFeature", nullptr, {"S", "D", "C", "H"}},
};

// Ours: 2H 2NT 3D.
constexpr BidRowSource kHeartsFeatureDiamonds[] = {
    {"1", "len(D) >= 6", "-> 5D"},
    {"2", "len(H) <= 1", "-> 3NT"},
    {"3", THIN("C"), "-> 3NT"},
    {"4", THIN("S"), "-> 3NT"},
    {"5", "ourPartScore < 10", "-> 4H"},
    {"6", "otherwise", "-> 3H"},
};

// Ours: 2H 2NT 3S.
constexpr BidRowSource kHeartsFeatureSpades[] = {
    {"1", "len(S) >= 5", "-> 4S"},
    {"2", "len(S) >= 4 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(H) <= 1 or " THIN("C") " or " THIN("D"),
     "len(S) <= 2 or ourPartScore < 10 -> 3NT; otherwise -> Pass"},
    {"4", "otherwise", "-> 4H"},
};

// Ours: 2S 2NT 3H.
constexpr BidRowSource kSpadesFeatureHearts[] = {
    {"1", "len(H) >= 5", "-> 4H"},
    {"2", "len(H) >= 4 and ourPartScore >= 10", "-> Pass"},
    {"3", "len(S) <= 1", "-> 3NT"},
    {"4", THIN("C"), "-> 3NT"},
    {"5", THIN("D"), "-> 3NT"},
    {"6", "ourPartScore < 10", "-> 4S"},
    {"7", "otherwise", "-> 3S"},
};

#undef THIN

// Ours: 2H 2NT 3NT and 2S 2NT 3NT.
constexpr BidRowSource kFourMajorWithTwoRows[] = {
    {"1", "len({M}) <= 1", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kFourMajorWithTwoMembers[] = {
    {"RuleFourHeartsWithTwo", nullptr, {"H"}},
    {"RuleFourSpadesWithTwo", nullptr, {"S"}},
};

// ---- The responder after the opener's answer over a new minor --------------

// Ours: 2D 3C 4C, 2H 3C 4C, 2S 3C 4C; 2H 3D 4D, 2S 3D 4D.
constexpr BidRowSource kFiveMinorWith15Rows[] = {
    {"1", "hcp <= 14", "-> Pass"},
    {"2", "otherwise", "-> 5{m}"},
};
constexpr BidMemberSource kFiveMinorWith15Members[] = {
    {"RuleFiveClubsWith15", nullptr, {"C"}},
    {"RuleFiveDiamondsWith15", nullptr, {"D"}},
};

// Ours: 2D 2NT 3NT and 2D 3C 3NT.
constexpr BidRowSource kDiamondGameOverThreeNT[] = {
    {"1", "hcp >= 17 and len(D) >= 4", "ourPartScore < 20 -> 5D; otherwise -> 4D"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleAfterWeakTwoDiamondsNT", kAfterWeakTwoDiamondsNT},
    {"RuleWeakTwoHeartsOverSpadesThenTwoNT", kHeartsOverSpadesThenTwoNT},
    {"RuleWeakTwoDiamondsAfterClubFeature", kDiamondsFeatureClubs},
    {"RuleWeakTwoHeartsAfterDiamondFeature", kHeartsFeatureDiamonds},
    {"RuleWeakTwoHeartsAfterSpadeFeature", kHeartsFeatureSpades},
    {"RuleWeakTwoSpadesAfterHeartFeature", kSpadesFeatureHearts},
    {"RuleDiamondGameOverThreeNT", kDiamondGameOverThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"X limit bigHcp bigLen game a b c newSuits", kResponseToWeakTwoRows, kResponseToWeakTwoMembers},
    {"X a b c", kFeatureAnswerRows, kFeatureAnswerMembers},
    {"X Y", kOpenerOverNewMajorRows, kOpenerOverNewMajorMembers},
    {"X Y limit", kOpenerOverThreeLevelSuitRows, kOpenerOverThreeLevelSuitMembers},
    {"M", kFourMajorWith16Rows, kFourMajorWith16Members},
    {"M", kDiamondsFeatureMajorRows, kDiamondsFeatureMajorMembers},
    {"X Y t u", kMajorFeatureMinorRows, kMajorFeatureMinorMembers},
    {"M", kFourMajorWithTwoRows, kFourMajorWithTwoMembers},
    {"m", kFiveMinorWith15Rows, kFiveMinorWith15Members},
};

}  // namespace

constinit const BidRuleFile kWeakTwoRules{"Bidding after a weak two-bid", kRules, kFamilies};

}  // namespace bid
