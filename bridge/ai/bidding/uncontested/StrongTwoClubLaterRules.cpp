// The later calls of strong 2C auctions: the opener's third call after the
// waiting 2D, the responder's third, and the responder's second call after
// a positive response and the opener's rebid. Their 4NT asks for aces (the
// dispatcher carries the ask on); most of their game bids are followed by
// the dispatcher's passes. RuleFourHearts and RuleFourSpades also complete
// the 4D and 4H transfers over a 3NT opening.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// ---- The opener after the waiting 2D --------------------------------------

// Ours: 2C 2D 2H 2S.
constexpr BidRowSource kOpenerOverSpadesAfterHearts[] = {
    {"1", "len(S) >= 3 and pts(S) >= 7", "-> 4S"},
    {"2", "len(S) >= 4", "-> 4S"},
    {"3", "ourPartScore < 30", "-> 3NT"},
    {"4", "otherwise", "-> 2NT"},
};

// Ours: 2C 2D 2H 2NT and 2C 2D 2S 2NT.
constexpr BidRowSource kOpenerOverTwoNTRows[] = {
    {"1", "hcp >= 25", "-> 3NT"},
    {"2", "shortest <= 1", "-> 3{M}"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOpenerOverTwoNTMembers[] = {
    {"RuleTwoClubsOpenerHeartsOverTwoNT", nullptr, {"H"}},
    {"RuleTwoClubsOpenerSpadesOverTwoNT", nullptr, {"S"}},
};

// Ours: 2C 2D 2H 4H and 2C 2D 2S 4S.
constexpr BidRowSource kOpenerOverMajorGameRows[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len({M}) >= 6", "-> 4NT"},
    {"3", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kOpenerOverMajorGameMembers[] = {
    {"RuleTwoClubsOpenerOverFourHearts", nullptr, {"H"}},
    {"RuleTwoClubsOpenerOverFourSpades", nullptr, {"S"}},
};

// Ours: 2C 2D 3C 3NT and 2C 2D 3D 3NT.
constexpr BidRowSource kOpenerMinorOverThreeNTRows[] = {
    {"1", "shortest >= 1", "-> Pass"},
    {"2", "otherwise", "-> 4{m}"},
};
constexpr BidMemberSource kOpenerMinorOverThreeNTMembers[] = {
    {"RuleTwoClubsOpenerClubsOverThreeNT", nullptr, {"C"}},
    {"RuleTwoClubsOpenerDiamondsOverThreeNT", nullptr, {"D"}},
};

// Ours: 2C 2D 3C 4C and 2C 2D 3D 4D.
constexpr BidRowSource kOpenerOverMinorRaiseRows[] = {
    {"1", "hcp >= 25", "-> 4NT"},
    {"2", "hcp >= 23 and len({m}) >= 6", "-> 4NT"},
    {"3", "otherwise", "-> 5{m}"},
};
constexpr BidMemberSource kOpenerOverMinorRaiseMembers[] = {
    {"RuleTwoClubsOpenerOverClubRaise", nullptr, {"C"}},
    {"RuleTwoClubsOpenerOverDiamondRaise", nullptr, {"D"}},
};

// ---- The responder's third call after the waiting 2D ----------------------

// Ours: 2C 2D 3C 3NT 4C and 2C 2D 3D 3NT 4D.
constexpr BidRowSource kResponderOverMinorRebidRows[] = {
    {"1", "len({m}) <= 1", "-> Pass"},
    {"2", "otherwise", "-> 5{m}"},
};
constexpr BidMemberSource kResponderOverMinorRebidMembers[] = {
    {"RuleTwoClubsResponderOverFourClubs", nullptr, {"C"}},
    {"RuleTwoClubsResponderOverFourDiamonds", nullptr, {"D"}},
};

// ---- Shared rules of these auctions ---------------------------------------

constexpr BidRowSource kFourMajorRows[] = {
    {"1", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kFourMajorMembers[] = {
    {"RuleFourHearts", nullptr, {"H"}},
    {"RuleFourSpades", nullptr, {"S"}},
};

constexpr BidRowSource kFourNTWith25[] = {
    {"1", "hcp <= 24", "-> Pass"},
    {"2", "otherwise", "-> 4NT"},
};

// ---- The responder after a positive response and the opener's rebid -------

// Ours: 2C 2H 2S.
constexpr BidRowSource kResponderHeartsOverSpades[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "hcp >= 10 and len(S) >= 4", "-> 4NT"},
    {"3", "len(S) >= 3", "-> 4S"},
    {"4", "len(C) >= 5 and pts(C) >= 4", "-> 3C"},
    {"5", "len(D) >= 5 and pts(D) >= 4", "-> 3D"},
    {"6", "ourPartScore < 30", "-> 3NT"},
    {"7", "otherwise", "-> 2NT"},
};

// Ours: 2C 2H 2NT and 2C 2S 2NT.
constexpr BidRowSource kResponderMajorOverTwoNTRows[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "len({M}) <= 5", "-> 3NT"},
    {"3", "ourPartScore < 10", "-> 4{M}"},
    {"4", "otherwise", "-> 3{M}"},
};
constexpr BidMemberSource kResponderMajorOverTwoNTMembers[] = {
    {"RuleTwoClubsResponderHeartsOverTwoNT", nullptr, {"H"}},
    {"RuleTwoClubsResponderSpadesOverTwoNT", nullptr, {"S"}},
};

// Ours: 2C 2H 3H and 2C 2S 3S.
constexpr BidRowSource kResponderOverMajorRaiseRows[] = {
    {"1", "hcp >= 10", "-> 4NT"},
    {"2", "len({M}) >= 6", "-> 4NT"},
    {"3", "otherwise", "-> 4{M}"},
};
constexpr BidMemberSource kResponderOverMajorRaiseMembers[] = {
    {"RuleTwoClubsResponderOverHeartRaise", nullptr, {"H"}},
    {"RuleTwoClubsResponderOverSpadeRaise", nullptr, {"S"}},
};

// Ours: 2C 2NT 3C.
constexpr BidRowSource kResponderTwoNTOverClubs[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "hcp >= 10 and len(C) >= 4", "-> 4NT"},
    {"3", "hcp >= 10 and len(C) >= 3", "-> 5C"},
    {"4", "len(C) >= 4", "-> 5C"},
    {"5", "len(C) <= 1 or ourPartScore < 40", "-> 3NT"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 2C 3C 3NT and 2C 3D 3NT.
constexpr BidRowSource kResponderMinorOverThreeNTRows[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "len({m}) <= 6", "-> Pass"},
    {"3", "ourPartScore < 20", "-> 5{m}"},
    {"4", "otherwise", "-> 4{m}"},
};
constexpr BidMemberSource kResponderMinorOverThreeNTMembers[] = {
    {"RuleTwoClubsResponderClubsOverThreeNT", nullptr, {"C"}},
    {"RuleTwoClubsResponderDiamondsOverThreeNT", nullptr, {"D"}},
};

// Ours: 2C 3C 4C and 2C 3D 4D.
constexpr BidRowSource kResponderOverMinorRaiseRows[] = {
    {"1", "hcp >= 10", "-> 4NT"},
    {"2", "len({m}) >= 6", "-> 4NT"},
    {"3", "otherwise", "-> 5{m}"},
};
constexpr BidMemberSource kResponderOverMinorRaiseMembers[] = {
    {"RuleTwoClubsResponderOverClubRaise", nullptr, {"C"}},
    {"RuleTwoClubsResponderOverDiamondRaise", nullptr, {"D"}},
};

// Ours: 2C 2H 3C and 2C 2S 3C.
constexpr BidRowSource kAfterOpenerClubs[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "hcp >= 10 and len(C) >= 4", "-> 4NT"},
    {"3", "hcp >= 10 and len(C) >= 3", "-> 5C"},
    {"4", "len(C) >= 4", "-> 5C"},
    {"5", "len(C) >= 2 and ourPartScore >= 40", "-> Pass"},
    {"6", "len(D) >= 5 and pts(D) >= 3", "-> 3D"},
    {"7", "otherwise", "-> 3NT"},
};

// Ours: 2C 2H 3D, 2C 2S 3D, 2C 2NT 3D and 2C 3C 3D.
constexpr BidRowSource kAfterOpenerDiamonds[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "hcp >= 10 and len(D) >= 4", "-> 4NT"},
    {"3", "hcp >= 10 and len(D) >= 3", "-> 5D"},
    {"4", "len(D) >= 4", "-> 5D"},
    {"5", "len(D) <= 2 or ourPartScore < 40", "-> 3NT"},
    {"6", "otherwise", "-> Pass"},
};

// Ours: 2C 2NT 3H, 2C 3C 3H, 2C 3D 3H, and the spade twins.
constexpr BidRowSource kAfterOpenerMajorRows[] = {
    {"1", "hcp >= 13", "-> 4NT"},
    {"2", "hcp >= 10 and len({M}) >= 4", "-> 4NT"},
    {"3", "len({M}) >= 3", "-> 4{M}"},
    {"4", "len({M}) <= 1 or ourPartScore < 10", "-> 3NT"},
    {"5", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAfterOpenerMajorMembers[] = {
    {"RuleAfterOpenerHearts", nullptr, {"H"}},
    {"RuleAfterOpenerSpades", nullptr, {"S"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleTwoClubsOpenerSpadesAfterHearts", kOpenerOverSpadesAfterHearts},
    {"RuleFourNTWith25", kFourNTWith25},
    {"RuleTwoClubsResponderHeartsOverSpades", kResponderHeartsOverSpades},
    {"RuleTwoClubsResponderTwoNTOverClubs", kResponderTwoNTOverClubs},
    {"RuleAfterOpenerClubs", kAfterOpenerClubs},
    {"RuleAfterOpenerDiamonds", kAfterOpenerDiamonds},
};

constexpr BidFamilySource kFamilies[] = {
    {"M", kOpenerOverTwoNTRows, kOpenerOverTwoNTMembers},
    {"M", kOpenerOverMajorGameRows, kOpenerOverMajorGameMembers},
    {"m", kOpenerMinorOverThreeNTRows, kOpenerMinorOverThreeNTMembers},
    {"m", kOpenerOverMinorRaiseRows, kOpenerOverMinorRaiseMembers},
    {"m", kResponderOverMinorRebidRows, kResponderOverMinorRebidMembers},
    {"M", kFourMajorRows, kFourMajorMembers},
    {"M", kResponderMajorOverTwoNTRows, kResponderMajorOverTwoNTMembers},
    {"M", kResponderOverMajorRaiseRows, kResponderOverMajorRaiseMembers},
    {"m", kResponderMinorOverThreeNTRows, kResponderMinorOverThreeNTMembers},
    {"m", kResponderOverMinorRaiseRows, kResponderOverMinorRaiseMembers},
    {"M", kAfterOpenerMajorRows, kAfterOpenerMajorMembers},
};

}  // namespace

constinit const BidRuleFile kStrongTwoClubLaterRules{"Strong 2C: later calls", kRules, kFamilies};

}  // namespace bid
