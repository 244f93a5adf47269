// The small rules that several auctions share, most of them competitive:
// raises of partner's suit with support, a rebid of a long suit, game or
// 3NT by one suit's length, the opener's answer to partner's negative
// double of a two-level minor overcall, and 3NT with 15 points and
// stoppers. Each looks only at the bidder's hand and rates exactly one call
// (its last row has no condition); the caller has chosen the auction.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- Raises and single-suit rules --------------------------------------------

// Opener after partner's redouble of their takeout double: rebid a minor of
// five, a major of six.
constexpr BidRowSource kTwoLevelRebidRows[] = {
    {"1", "len({X}) >= {n}", "-> 2{X}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kTwoLevelRebidMembers[] = {
    {"RuleTwoClubsWithFive", nullptr, {"C", "5"}},
    {"RuleTwoDiamondsWithFive", nullptr, {"D", "5"}},
    {"RuleTwoHeartsWithSix", nullptr, {"H", "6"}},
    {"RuleTwoSpadesWithSix", nullptr, {"S", "6"}},
};

// Raise partner's suit to {level} with three cards of it.
constexpr BidRowSource kRaiseWithSupportRows[] = {
    {"1", "len({X}) >= 3", "-> {level}{X}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kRaiseWithSupportMembers[] = {
    {"RuleThreeClubsWithSupport", nullptr, {"C", "3"}},
    {"RuleThreeDiamondsWithSupport", nullptr, {"D", "3"}},
    {"RuleThreeHeartsWithSupport", nullptr, {"H", "3"}},
    {"RuleThreeSpadesWithSupport", nullptr, {"S", "3"}},
    {"RuleFourHeartsWithSupport", nullptr, {"H", "4"}},
    {"RuleFourSpadesWithSupport", nullptr, {"S", "4"}},
};

constexpr BidRowSource kFourHeartsWith15[] = {
    {"1", "hcp >= 15", "-> 4H"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFiveDiamondsWithFour[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourHeartsWithFourOrThreeAnd15[] = {
    {"1", "len(H) >= 3 and hcp >= 15", "-> 4H"},
    {"2", "len(H) >= 4", "-> 4H"},
    {"3", "otherwise", "-> Pass"},
};

// Game with 15 and three-card support; no support, no call; else invite.
constexpr BidRowSource kThreeOrFourMajorRows[] = {
    {"1", "hcp >= 15 and len({M}) >= 3", "-> 4{M}"},
    {"2", "len({M}) <= 2", "-> Pass"},
    {"3", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kThreeOrFourMajorMembers[] = {
    {"RuleThreeOrFourHearts", nullptr, {"H"}},
    {"RuleThreeOrFourSpades", nullptr, {"S"}},
};

// Never passes: three of the major whatever the support, four with 15.
constexpr BidRowSource kFourWith15ElseThreeMajorRows[] = {
    {"1", "len({M}) >= 3 and hcp >= 15", "-> 4{M}"},
    {"2", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kFourWith15ElseThreeMajorMembers[] = {
    {"RuleFourHeartsWith15AndThreeElseThreeHearts", nullptr, {"H"}},
    {"RuleFourSpadesWith15AndThreeElseThreeSpades", nullptr, {"S"}},
};

// ---- Game or 3NT ----------------------------------------------------------------

constexpr BidRowSource kSuitGameElseThreeNTRows[] = {
    {"1", "len({X}) >= {n}", "-> {game}"},
    {"2", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kSuitGameElseThreeNTMembers[] = {
    {"RuleFiveClubsElseThreeNT", nullptr, {"C", "4", "5C"}},
    {"RuleFiveDiamondsWithFiveElseThreeNT", nullptr, {"D", "5", "5D"}},
    {"RuleFourHeartsElseThreeNT", nullptr, {"H", "3", "4H"}},
    {"RuleFourSpadesWithFiveElseThreeNT", nullptr, {"S", "5", "4S"}},
};

// The 1NT opener after partner's cue bid of the overcall: a five-card major
// first (spades before hearts), then a four-card one.
constexpr BidRowSource kThreeOfAMajorElseThreeNT[] = {
    {"1", "len(S) >= 5", "-> 3S"},
    {"2", "len(H) >= 5", "-> 3H"},
    {"3", "len(S) >= 4", "-> 3S"},
    {"4", "len(H) >= 4", "-> 3H"},
    {"5", "otherwise", "-> 3NT"},
};

// ---- The opener after partner's negative double of a two-level minor -------

// {O} the other major (the suit the double promises), {X} the opened major,
// {m} the unbid minor and {mBid} its cheapest bid.
constexpr BidRowSource kAfterNegativeDoubleRows[] = {
    {"1", "len({O}) >= 4", "-> 2{O}"},
    {"2", "len({X}) >= 6", "-> 2{X}"},
    {"3", "len({O}) <= 2 and len({m}) >= 5", "-> {mBid}"},
    {"4", "otherwise", "-> 2{O}"},
};
constexpr BidMemberSource kAfterNegativeDoubleMembers[] = {
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoClubs", nullptr, {"S", "H", "D", "2D"}},
    {"RuleHeartOpenerAfterNegativeDoubleOfTwoDiamonds", nullptr, {"S", "H", "C", "3C"}},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoClubs", nullptr, {"H", "S", "D", "2D"}},
    {"RuleSpadeOpenerAfterNegativeDoubleOfTwoDiamonds", nullptr, {"H", "S", "C", "3C"}},
};

// ---- 3NT with 15 points and stoppers ---------------------------------------------

// A stopper is 3 or more points in the suit; {stoppers} lists the suits.
constexpr BidRowSource kThreeNTWith15Rows[] = {
    {"1", "hcp >= 15 and {stoppers}", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kThreeNTWith15Members[] = {
    {"RuleThreeNTWith15AndSpadeHonours", nullptr, {"pts(S) >= 3"}},
    {"RuleThreeNTWith15AndHeartHonours", nullptr, {"pts(H) >= 3"}},
    {"RuleThreeNTWith15AndDiamondHonours", nullptr, {"pts(D) >= 3"}},
    {"RuleThreeNTWith15AndClubHonours", nullptr, {"pts(C) >= 3"}},
    {"RuleThreeNTWith15AndMajorHonours", nullptr, {"pts(S) >= 3 and pts(H) >= 3"}},
    {"RuleThreeNTWith15AndSpadeDiamondHonours", nullptr, {"pts(S) >= 3 and pts(D) >= 3"}},
    {"RuleThreeNTWith15AndSpadeClubHonours", nullptr, {"pts(S) >= 3 and pts(C) >= 3"}},
    {"RuleThreeNTWith15AndHeartDiamondHonours", nullptr, {"pts(H) >= 3 and pts(D) >= 3"}},
    {"RuleThreeNTWith15AndHeartClubHonours", nullptr, {"pts(H) >= 3 and pts(C) >= 3"}},
    {"RuleThreeNTWith15AndMinorHonours", nullptr, {"pts(D) >= 3 and pts(C) >= 3"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleFourHeartsWith15", kFourHeartsWith15},
    {"RuleFiveDiamondsWithFour", kFiveDiamondsWithFour},
    {"RuleFourHeartsWithFourOrThreeAnd15", kFourHeartsWithFourOrThreeAnd15},
    {"RuleThreeOfAMajorElseThreeNT", kThreeOfAMajorElseThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"X n", kTwoLevelRebidRows, kTwoLevelRebidMembers},
    {"X level", kRaiseWithSupportRows, kRaiseWithSupportMembers},
    {"M", kThreeOrFourMajorRows, kThreeOrFourMajorMembers},
    {"M", kFourWith15ElseThreeMajorRows, kFourWith15ElseThreeMajorMembers},
    {"X n game", kSuitGameElseThreeNTRows, kSuitGameElseThreeNTMembers},
    {"O X m mBid", kAfterNegativeDoubleRows, kAfterNegativeDoubleMembers},
    {"stoppers", kThreeNTWith15Rows, kThreeNTWith15Members},
};

}  // namespace

constinit const BidRuleFile kSharedCompetitiveRules{"Shared competitive rules", kRules,
                                                    kFamilies};

}  // namespace bid
