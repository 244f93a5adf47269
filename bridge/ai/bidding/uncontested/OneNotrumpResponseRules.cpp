// The responder's first call over partner's 1NT and the opener's answer to
// it: 2C Stayman, 2D and 2H transfers to hearts and spades, 2S a puppet to
// 3C for a weak minor, 2NT and 3C/3D invitations, 3H/3S strong six-card
// majors, 4C Gerber, 4NT quantitative, 6NT and 7NT. Also three small game
// rules that other dispatchers share.
//
// Part scores stop the bidding below game where a lower contract completes
// it: 10 three of a major, 20 four of a minor, 30 2NT, 40 three of a minor,
// 60 two of a minor.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

#define SIX_CARD_SUIT_WITH_8                                                                  \
  "(len(C) >= 6 and pts(C) >= 8 or len(D) >= 6 and pts(D) >= 8 or len(H) >= 6 and pts(H) >= 8 " \
  "or len(S) >= 6 and pts(S) >= 8)"

// Ours: 1NT.
constexpr BidRowSource kResponseToOneNT[] = {
    {"1a", "balanced and hcp <= 7 and len(H) = 5", "2D:2"},
    {"1b", "balanced and hcp <= 7 and len(S) = 5", "2H:2"},
    {"1c", "balanced and hcp <= 7", "-> Pass"},
    {"2", "balanced and hcp 16-17", "-> 4NT"},
    {"3", "hcp >= 18 and " SIX_CARD_SUIT_WITH_8, "-> 4C"},
    {"4", "balanced and hcp 18-22", "-> 6NT"},
    {"5", "balanced and hcp >= 23", "-> 7NT"},
    {"6", "len(H) >= 5", "len(S) <= 3 or hcp <= 7 -> 2D; otherwise 2D:2"},
    {"7", "len(S) >= 5", "len(H) <= 3 or hcp <= 7 -> 2H; otherwise 2H:2"},
    {"8", "(len(S) >= 4 or len(H) >= 4) and hcp >= 8", "-> 2C"},
    {"9", "hcp <= 7 and ourPartScore < 60 and (len(D) >= 6 or len(C) >= 6)", "Pass:1, -> 2S"},
    // Balanced 8 or 9 (7 or less passed at row 1): vulnerable invite; not
    // vulnerable invite with 9, and with 8 leave 2NT as a candidate.
    {"10", "balanced and hcp < 10",
     "weVulnerable and hcp = 8 -> 2NT, Pass:2; weVulnerable -> 2NT; hcp = 9 -> 2NT; otherwise 2NT:2"},
    {"11", "hcp 9-11 and ourPartScore < 60 and len(C) >= 6", "-> 3C"},
    {"12", "hcp 9-11 and ourPartScore < 60 and len(D) >= 6", "-> 3D"},
    {"13", "hcp 15-18 and len(H) >= 6", "-> 3H"},
    {"14", "hcp 15-18 and len(S) >= 6", "-> 3S"},
    {"15a", "hcp = 10 and shortest >= 2", "2NT:2"},
    {"15b", "hcp >= 10 and shortest >= 2", "ourPartScore < 30 -> 3NT; otherwise -> 2NT"},
    {"16", "otherwise", "-> Pass"},
};

#undef SIX_CARD_SUIT_WITH_8

// Ours: 1NT 2C.
constexpr BidRowSource kOpenerAnswersStayman[] = {
    {"1", "len(H) <= 3 and len(S) <= 3", "-> 2D"},
    {"2", "len(H) < len(S)", "-> 2S"},
    {"3a", "len(H) = len(S)", "2S:1, -> 2H"},
    {"3b", "otherwise", "-> 2H"},
};

// Ours: 1NT 2D (hearts) and 1NT 2H (spades): the maximum acceptance at the
// three level with exactly 17 and four-card support.
constexpr BidRowSource kCompleteTransferRows[] = {
    {"1", "hcp = 17 and len({M}) >= 4 and ourPartScore < 40", "2{M}:1, -> 3{M}"},
    {"2", "otherwise", "-> 2{M}"},
};
constexpr BidMemberSource kCompleteTransferMembers[] = {
    {"RuleOpenerCompletesHeartTransfer", nullptr, {"H"}},
    {"RuleOpenerCompletesSpadeTransfer", nullptr, {"S"}},
};

// Ours: 1NT 2S.
constexpr BidRowSource kOpenerOverPuppet[] = {
    {"1", "otherwise", "-> 3C"},
};

// Ours: 1NT 2NT.
constexpr BidRowSource kOpenerOverInvitation[] = {
    {"1", "hcp >= 17", "-> 3NT"},
    {"2", "hcp = 16", "3NT:1, -> Pass"},
    {"3", "otherwise", "-> Pass"},
};

// Ours: 1NT 3C and 1NT 3D.
constexpr BidRowSource kMinorInvitationRows[] = {
    {"1", "len({m}) >= 5", "-> 5{m}"},
    {"2", "len({m}) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp <= 15", "-> Pass"},
    {"4", "otherwise", "-> 3NT"},
};
constexpr BidMemberSource kMinorInvitationMembers[] = {
    {"RuleOpenerOverClubInvitation", nullptr, {"C"}},
    {"RuleOpenerOverDiamondInvitation", nullptr, {"D"}},
};

// Ours: 1NT 3H and 1NT 3S.
constexpr BidRowSource kStrongMajorRows[] = {
    {"1", "len({M}) <= 4", "-> 4{M}"},
    {"2", "otherwise", "-> 6{M}"},
};
constexpr BidMemberSource kStrongMajorMembers[] = {
    {"RuleOpenerOverThreeHearts", nullptr, {"H"}},
    {"RuleOpenerOverThreeSpades", nullptr, {"S"}},
};

// Ours: 1NT 4NT.
constexpr BidRowSource kOpenerOverQuantitative[] = {
    {"1", "hcp <= 15", "6NT:1, -> Pass"},
    {"2", "hcp = 16", "Pass:2, -> 6NT"},
    {"3", "otherwise", "-> 6NT"},
};

// Shared game rules.
constexpr BidRowSource kFourSpadesWithFourElseThreeNT[] = {
    {"1", "len(S) >= 4", "-> 4S"},
    {"2", "len(S) <= 2 or ourPartScore < 10", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

constexpr BidRowSource kFourMajorWith15AndTwoRows[] = {
    {"1", "hcp >= 15 and len({M}) >= 2", "-> 4{M}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kFourMajorWith15AndTwoMembers[] = {
    {"RuleFourHeartsWith15AndTwo", nullptr, {"H"}},
    {"RuleFourSpadesWith15AndTwo", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleResponseToOneNT", kResponseToOneNT},
    {"RuleOpenerAnswersStayman", kOpenerAnswersStayman},
    {"RuleOpenerOverMinorPuppet", kOpenerOverPuppet},
    {"RuleOpenerOverTwoNTInvitation", kOpenerOverInvitation},
    {"RuleOpenerOverQuantitativeFourNT", kOpenerOverQuantitative},
    {"RuleFourSpadesWithFourElseThreeNT", kFourSpadesWithFourElseThreeNT},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kCompleteTransferRows, kCompleteTransferMembers},
    {"m", kMinorInvitationRows, kMinorInvitationMembers},
    {"M", kStrongMajorRows, kStrongMajorMembers},
    {"M", kFourMajorWith15AndTwoRows, kFourMajorWith15AndTwoMembers},
};

}  // namespace

constinit const BidRuleFile kOneNotrumpResponseRules{"Responses to 1NT and the opener's second call",
                                                     kRules, kFamilies};

}  // namespace bid
