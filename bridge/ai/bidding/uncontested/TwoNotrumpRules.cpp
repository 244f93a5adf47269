// After a strong balanced hand at the 2NT level: the 2NT opening, and 2C 2D
// 2NT (the strong 2C, the waiting 2D, the opener's 2NT rebid). The
// responder's first call (3C Stayman, 3D and 3H transfers, 4C Gerber, 4NT
// quantitative, 6NT, 7NT) and the continuations; after Stayman both
// auctions share the same rules.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Ours: 2NT.
constexpr BidRowSource kResponseToTwoNT[] = {
    {"1", "hcp >= 18", "-> 7NT"},
    {"2",
     "hcp >= 14 and (len(C) >= 6 and pts(C) >= 8 or len(D) >= 6 and pts(D) >= 8 or len(H) >= 6 and "
     "pts(H) >= 8 or len(S) >= 6 and pts(S) >= 8)",
     "-> 4C"},
    {"3", "hcp >= 13", "-> 6NT"},
    {"4", "hcp >= 12", "-> 4NT"},
    {"5", "len(H) >= 5 and pts(H) >= 5", "-> 3D"},
    {"6", "len(S) >= 5 and pts(S) >= 5", "-> 3H"},
    {"7", "len(S) >= 4 or len(H) >= 4", "hcp >= 5 -> 3C; otherwise -> Pass"},
    {"8", "hcp >= 5", "-> 3NT"},
    {"9", "otherwise", "-> Pass"},
};

// Ours: 2C 2D 2NT.
constexpr BidRowSource kResponseToTwoNTRebid[] = {
    {"1", "hcp >= 13", "-> 4C"},
    {"2", "hcp >= 10", "-> 4NT"},
    {"3", "len(H) >= 5 and pts(H) >= 7", "-> 3D"},
    {"4", "len(S) >= 5 and pts(S) >= 7", "-> 3H"},
    {"5", "hcp <= 3", "-> Pass"},
    {"6", "len(S) >= 4", "-> 3C"},
    {"7", "len(H) <= 3", "-> 3NT"},
    {"8", "otherwise", "-> 3C"},
};

// Ours: 2NT 3C.
constexpr BidRowSource kOpenerAnswersStayman[] = {
    {"1", "len(H) <= 3 and len(S) <= 3", "-> 3D"},
    {"2", "len(H) < len(S)", "-> 3S"},
    {"3a", "len(H) = len(S)", "3S:1, -> 3H"},
    {"3b", "otherwise", "-> 3H"},
};

// Ours: 2C 2D 2NT 3C: five spades first, then hearts.
constexpr BidRowSource kRebidderAnswersStayman[] = {
    {"1", "len(S) >= 5", "-> 3S"},
    {"2", "len(H) >= 4", "-> 3H"},
    {"3", "len(S) <= 3", "-> 3D"},
    {"4", "otherwise", "-> 3S"},
};

// Ours: 2NT 3D and 2NT 3H: the opener always completes.
constexpr BidRowSource kOpenerCompletesRows[] = {
    {"1", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kOpenerCompletesMembers[] = {
    {"RuleTwoNTOpenerCompletesHeartTransfer", nullptr, {"H"}},
    {"RuleTwoNTOpenerCompletesSpadeTransfer", nullptr, {"S"}},
};

// Ours: 2C 2D 2NT 3D and 2C 2D 2NT 3H: a singleton declines.
constexpr BidRowSource kRebidderCompletesRows[] = {
    {"1", "len({M}) <= 1", "-> 3NT"},
    {"2", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kRebidderCompletesMembers[] = {
    {"RuleTwoNTRebidderCompletesHeartTransfer", nullptr, {"H"}},
    {"RuleTwoNTRebidderCompletesSpadeTransfer", nullptr, {"S"}},
};

// Ours: 2NT 4NT and 2C 2D 2NT 4NT.
constexpr BidRowSource kOverQuantitativeRows[] = {
    {"1", "hcp <= {limit}", "-> Pass"},
    {"2", "otherwise", "-> 6NT"},
};
constexpr BidMemberSource kOverQuantitativeMembers[] = {
    {"RuleTwoNTOpenerOverQuantitativeFourNT", nullptr, {"20"}},
    {"RuleTwoNTRebidderOverQuantitativeFourNT", nullptr, {"22"}},
};

// ---- Shared by both auctions -----------------------------------------------

// Ours: 2NT 3C 3D and 2C 2D 2NT 3C 3D.
constexpr BidRowSource kFiveCardMajorAfterDenial[] = {
    {"1", "len(H) >= 5", "-> 3H"},
    {"2", "len(S) <= 4", "-> 3NT"},
    {"3", "otherwise", "-> 3S"},
};

// Ours: 2NT 3C 3D 3H and 3S, and the same after 2C 2D 2NT. With hearts a
// doubleton passes at a part score of 10; with spades it bids 3NT.
constexpr BidRowSource kOverShownFiveRows[] = {
    {"1", "len({M}) >= 3 and pts({M}) >= 4", "-> 4{M}"},
    {"2", "len({M}) <= {short} or ourPartScore < 10", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOverShownFiveMembers[] = {
    {"RuleOverShownFiveHearts", nullptr, {"H", "1"}},
    {"RuleOverShownFiveSpades", nullptr, {"S", "2"}},
};

// Ours: 2NT 3C 3H and 2C 2D 2NT 3C 3H.
constexpr BidRowSource kOverShownHearts[] = {
    {"1", "len(H) >= 4", "-> 4H"},
    {"2", "len(H) <= 2 or ourPartScore < 10", "-> 3S"},
    {"3", "otherwise", "-> Pass"},
};

// Ours: 2NT 3D 3H, 2NT 3H 3S and their twins after 2C 2D 2NT.
constexpr BidRowSource kFourMajorWith4Rows[] = {
    {"1", "hcp <= 3", "-> Pass"},
    {"2", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kFourMajorWith4Members[] = {
    {"RuleFourHeartsWith4", nullptr, {"H"}},
    {"RuleFourSpadesWith4", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleResponseToTwoNT", kResponseToTwoNT},
    {"RuleResponseToTwoNTRebid", kResponseToTwoNTRebid},
    {"RuleTwoNTOpenerAnswersStayman", kOpenerAnswersStayman},
    {"RuleTwoNTRebidderAnswersStayman", kRebidderAnswersStayman},
    {"RuleFiveCardMajorAfterDenial", kFiveCardMajorAfterDenial},
    {"RuleOverShownHearts", kOverShownHearts},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kOpenerCompletesRows, kOpenerCompletesMembers},
    {"M", kRebidderCompletesRows, kRebidderCompletesMembers},
    {"limit", kOverQuantitativeRows, kOverQuantitativeMembers},
    {"M short", kOverShownFiveRows, kOverShownFiveMembers},
    {"M", kFourMajorWith4Rows, kFourMajorWith4Members},
};

}  // namespace

constinit const BidRuleFile kTwoNotrumpRules{"Bidding after a 2NT opening or a 2C-2D-2NT rebid",
                                             kRules, kFamilies};

}  // namespace bid
