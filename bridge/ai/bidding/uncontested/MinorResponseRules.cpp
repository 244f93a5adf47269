// The responder's first call over partner's 1C or 1D (the opponents
// passed), and five small game rules that several dispatch tables share.
// Where a game or an invitation would be bid, a part score that already
// makes game with a lower contract bids that one instead.
//
// The two responses differ in more than their suits: the preemptive raise
// needs seven clubs but six diamonds; the no-trump answers five clubs but
// four diamonds; over 1C the four-card majors are bid only with three or
// fewer diamonds (four diamonds answer 1D); over 1C a 6-10 hand raises only
// with five clubs; over 1D a hand of 11 or more with four clubs and nothing
// else answers 2C, while over 1C it passes.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kResponseToOneClub[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    {"2", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    {"3", "hcp >= 17 and len(D) >= 5", "-> 2D"},
    {"4", "hcp <= 6 and len(C) >= 7 and shortest <= 1 and (not weVulnerable or hcp >= 4)",
     "ourPartScore >= 60 -> 2C; ourPartScore >= 40 -> 3C; ourPartScore >= 20 -> 4C; "
     "otherwise -> 5C; each (decided)"},
    {"5", "hcp <= 6 and len(C) >= 7 and shortest <= 1", "5C:1, go on"},
    {"6", "len(C) >= 5 and hcp >= 16", "-> 3NT"},
    {"7", "hcp >= 6 and len(H) >= 6", "-> 1H"},
    {"8", "hcp >= 6 and len(S) >= 6", "-> 1S"},
    {"9", "hcp >= 6 and len(H) >= 5 and pts(H) >= 5", "-> 1H"},
    {"10", "hcp >= 6 and len(S) >= 5 and pts(S) >= 5", "-> 1S"},
    {"11", "len(C) >= 5 and hcp 13-15", "-> 2NT"},
    {"12", "len(D) <= 3 and hcp >= 6",
     "len(H) >= 5 -> 1H; len(S) >= 5 -> 1S; len(H) >= 4 -> 1H; len(S) >= 4 -> 1S"},
    {"13", "len(D) >= 4 and hcp >= 6", "-> 1D"},
    {"14", "len(C) >= 5 and hcp 11-12", "ourPartScore >= 60 -> 2C; otherwise -> 3C; each (decided)"},
    {"15", "hcp <= 5 or hcp >= 11", "-> Pass"},
    {"16", "len(C) <= 4", "-> 1NT"},
    {"17", "otherwise", "-> 2C (decided)"},
};

constexpr BidRowSource kResponseToOneDiamond[] = {
    {"1", "hcp >= 17 and len(H) >= 5", "-> 2H"},
    {"2", "hcp >= 17 and len(S) >= 5", "-> 2S"},
    {"3", "hcp >= 17 and len(C) >= 5", "-> 3C"},
    {"4", "hcp <= 6 and len(D) >= 6 and shortest <= 1 and (not weVulnerable or hcp >= 4)",
     "ourPartScore >= 60 -> 2D; ourPartScore >= 40 -> 3D; ourPartScore >= 20 -> 4D; "
     "otherwise -> 5D; each (decided)"},
    {"5", "hcp <= 6 and len(D) >= 6 and shortest <= 1", "5D:1, go on"},
    {"6", "len(D) >= 4 and hcp >= 16", "-> 3NT"},
    {"7", "hcp >= 6 and len(H) >= 6", "-> 1H"},
    {"8", "hcp >= 6 and len(S) >= 6", "-> 1S"},
    {"9", "hcp >= 6 and len(H) >= 5 and pts(H) >= 5", "-> 1H"},
    {"10", "hcp >= 6 and len(S) >= 5 and pts(S) >= 5", "-> 1S"},
    {"11", "len(D) >= 4 and hcp 13-15", "-> 2NT"},
    {"12", "hcp >= 6", "len(H) >= 5 -> 1H; len(S) >= 5 -> 1S; len(H) >= 4 -> 1H; len(S) >= 4 -> 1S"},
    {"13", "len(D) >= 4 and hcp 11-12", "ourPartScore >= 60 -> 2D; otherwise -> 3D; each (decided)"},
    {"14", "hcp 6-10", "len(D) >= 4 -> 2D (decided); otherwise -> 1NT"},
    {"15", "len(C) >= 4 and hcp >= 11", "-> 2C"},
    {"16", "otherwise", "-> Pass"},
};

constexpr BidRowSource kThreeNTWith15[] = {
    {"1", "hcp >= 15", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kThreeNTWith17[] = {
    {"1", "hcp >= 17", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourHeartsWith8[] = {
    {"1", "hcp >= 8", "-> 4H"},
    {"2", "otherwise", "-> Pass"},
};

// The major game with two cards of partner's rebid major, else 3NT.
constexpr BidRowSource kMajorGameWithTwoRows[] = {
    {"1", "len({M}) >= 2", "-> 4{M}"},
    {"2", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kMajorGameWithTwo[] = {
    {"RuleFourHeartsWithTwoElseThreeNT", nullptr, {"H"}},
    {"RuleFourSpadesWithTwoElseThreeNT", nullptr, {"S"}},
};
constexpr BidFamilySource kFamilies[] = {
    {"M", kMajorGameWithTwoRows, kMajorGameWithTwo},
};

constexpr BidRuleSource kRules[] = {
    {"ResponseToOneClub", kResponseToOneClub},
    {"ResponseToOneDiamond", kResponseToOneDiamond},
    {"RuleThreeNTWith15", kThreeNTWith15},
    {"RuleThreeNTWith17", kThreeNTWith17},
    {"RuleFourHeartsWith8", kFourHeartsWith8},
};

}  // namespace

constinit const BidRuleFile kMinorResponseRules{"Responses to 1C and 1D, and shared game rules",
                                                kRules, kFamilies};

}  // namespace bid
