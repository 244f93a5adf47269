// Partner's call after our side's only bid, three of a suit (a preempt, or a
// three-level overcall or balancing bid over their opening), was contested.
// Over their double or overcall of our preempt: a minor-suit game with a
// void, 3NT with every side suit stopped, a constructive new suit or the
// major game, limited to the calls above their bid. Over their weak opening:
// 3NT with a stopper in their suit, or partner's major raised to game (one
// point more after our initial pass). Every auction of theirs the tables do
// not list passes.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Our minor {M}; {o1} {o2} {o3} the other three suits.
constexpr BidRowSource kMinorPreemptRows[] = {
    {"1", "hcp >= 18 and len({M}) >= 3 and shortest = 0", "-> 5{M}"},
    {"2", "hcp >= 18 and pts({o1}) >= 3 and pts({o2}) >= 3 and pts({o3}) >= 3", "-> 3NT"},
    {"3", "hcp >= 15 and len(D) >= 6", "-> 3D"},
    {"4", "hcp >= 15 and len(D) >= 5 and pts(D) >= 9", "-> 3D"},
    {"5", "hcp >= 15 and len(H) >= 6", "-> 3H"},
    {"6", "hcp >= 15 and len(H) >= 5 and pts(H) >= 9", "-> 3H"},
    {"7", "hcp >= 15 and len(S) >= 6", "-> 3S"},
    {"8", "hcp >= 15 and len(S) >= 5 and pts(S) >= 9", "-> 3S"},
    {"9", "otherwise", "-> Pass"},
};
// Columns: M o1 o2 o3. Over their bid only the rows above it are kept.
constexpr BidMemberSource kMinorPreemptMembers[] = {
    {"RuleAfterThreeClubsDoubled", nullptr, {"C", "D", "H", "S"}},
    {"RuleAfterThreeClubsOvercalledThreeDiamonds", "1, 2, 5-9", {"C", "D", "H", "S"}},
    {"RuleAfterThreeClubsOvercalledThreeHearts", "1, 2, 7-9", {"C", "D", "H", "S"}},
    {"RuleAfterThreeClubsOvercalledThreeSpades", "1, 2, 9", {"C", "D", "H", "S"}},
    {"RuleAfterThreeClubsOvercalledAtFour", "1, 9", {"C", "D", "H", "S"}},
    {"RuleAfterThreeDiamondsDoubled", "1, 2, 5-9", {"D", "C", "H", "S"}},
    {"RuleAfterThreeDiamondsOvercalledThreeHearts", "1, 2, 7-9", {"D", "C", "H", "S"}},
    {"RuleAfterThreeDiamondsOvercalledThreeSpades", "1, 2, 9", {"D", "C", "H", "S"}},
    {"RuleAfterThreeDiamondsOvercalledAtFour", "1, 9", {"D", "C", "H", "S"}},
};

// Our major {R}; {o1} {o2} {o3} the other three suits.
constexpr BidRowSource kMajorPreemptRows[] = {
    {"1", "hcp >= 16 and len({R}) >= 2 and shortest = 0", "-> 4{R}"},
    {"2", "hcp >= 16 and len({R}) >= 3", "-> 4{R}"},
    {"3", "hcp >= 18 and pts({o1}) >= 3 and pts({o2}) >= 3 and pts({o3}) >= 3", "-> 3NT"},
    {"4", "hcp >= 15 and len(S) >= 6", "-> 3S"},
    {"5", "hcp >= 15 and len(S) >= 5 and pts(S) >= 9", "-> 3S"},
    {"6", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kMajorPreemptMembers[] = {
    {"RuleAfterThreeHeartsDoubled", nullptr, {"H", "C", "D", "S"}},
    {"RuleAfterThreeHeartsOvercalledThreeSpades", "1, 2, 3, 6", {"H", "C", "D", "S"}},
    {"RuleAfterThreeSpadesDoubled", "1, 2, 3, 6", {"S", "C", "D", "H"}},
};

// 3NT over their weak opening with a stopper in their suit {X}.
constexpr BidRowSource kStopperRows[] = {
    {"1", "hcp >= 15 and balanced and pts({X}) >= 3", "-> 3NT"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kStopperMembers[] = {
    {"RuleBalancedThreeNTWithClubStopper", nullptr, {"C"}},
    {"RuleBalancedThreeNTWithDiamondStopper", nullptr, {"D"}},
    {"RuleBalancedThreeNTWithHeartStopper", nullptr, {"H"}},
    {"RuleBalancedThreeNTWithSpadeStopper", nullptr, {"S"}},
};

// Partner's major overcall raised to game: {n} points directly, one more
// in the balancing seat.
constexpr BidRowSource kMajorRaiseRows[] = {
    {"1", "hcp >= {n} and len({R}) >= 3", "-> 4{R}"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kMajorRaiseMembers[] = {
    {"RuleFourHeartsWith10AndThreeElsePass", nullptr, {"H", "10"}},
    {"RuleFourHeartsWith11AndThreeElsePass", nullptr, {"H", "11"}},
    {"RuleFourSpadesWith10AndThreeElsePass", nullptr, {"S", "10"}},
    {"RuleFourSpadesWith11AndThreeElsePass", nullptr, {"S", "11"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"M o1 o2 o3", kMinorPreemptRows, kMinorPreemptMembers},
    {"R o1 o2 o3", kMajorPreemptRows, kMajorPreemptMembers},
    {"X", kStopperRows, kStopperMembers},
    {"R n", kMajorRaiseRows, kMajorRaiseMembers},
};

// ---- The sub-dispatchers: their calls after ours; the rest passes ---------

constexpr BidDispatchSource kAfterThreeClubs[] = {
    {"3C | X", "RuleAfterThreeClubsDoubled"},
    {"3C | 3D", "RuleAfterThreeClubsOvercalledThreeDiamonds"},
    {"3C | 3H", "RuleAfterThreeClubsOvercalledThreeHearts"},
    {"3C | 3S", "RuleAfterThreeClubsOvercalledThreeSpades"},
    {"3C | 4H, 4S", "RuleAfterThreeClubsOvercalledAtFour"},
    {"3C | 2D 3D, 2D P", "RuleBalancedThreeNTWithDiamondStopper"},
    {"3C | 2H 3H, 2H P", "RuleBalancedThreeNTWithHeartStopper"},
    {"3C | 2S 3S, 2S P", "RuleBalancedThreeNTWithSpadeStopper"},
    {"3C (+P)", "Pass"},
};
constexpr BidDispatchSource kAfterThreeDiamonds[] = {
    {"3D | X", "RuleAfterThreeDiamondsDoubled"},
    {"3D | 3H", "RuleAfterThreeDiamondsOvercalledThreeHearts"},
    {"3D | 3S", "RuleAfterThreeDiamondsOvercalledThreeSpades"},
    {"3D | 4H, 4S", "RuleAfterThreeDiamondsOvercalledAtFour"},
    {"3D | 3C P", "RuleBalancedThreeNTWithClubStopper"},
    {"3D | 2H 3H, 2H P", "RuleBalancedThreeNTWithHeartStopper"},
    {"3D | 2S 3S, 2S P", "RuleBalancedThreeNTWithSpadeStopper"},
    {"3D (+P)", "Pass"},
};
constexpr BidDispatchSource kAfterThreeHearts[] = {
    {"3H | X", "RuleAfterThreeHeartsDoubled"},
    {"3H | 3S", "RuleAfterThreeHeartsOvercalledThreeSpades"},
    {"3H | (2S, 3C, 3D) then (3S, 3NT, P)", "RuleFourHeartsWith10AndThreeElsePass"},
    {"P 3H | 2S P P, 3C P P, 3D P P", "RuleFourHeartsWith11AndThreeElsePass"},
    {"3H (+P)", "Pass"},
};
constexpr BidDispatchSource kAfterThreeSpades[] = {
    {"3S | X", "RuleAfterThreeSpadesDoubled"},
    {"3S | 3D 3NT, 3D P", "RuleFourSpadesWith10AndThreeElsePass"},
    {"P 3S | 3C P P, 3D P P, 3H P P", "RuleFourSpadesWith11AndThreeElsePass"},
    {"3S (+P)", "Pass"},
};

const BidDispatchTable kThreeClubsTable("DispatchAfterOurThreeClubs", kAfterThreeClubs);
const BidDispatchTable kThreeDiamondsTable("DispatchAfterOurThreeDiamonds", kAfterThreeDiamonds);
const BidDispatchTable kThreeHeartsTable("DispatchAfterOurThreeHearts", kAfterThreeHearts);
const BidDispatchTable kThreeSpadesTable("DispatchAfterOurThreeSpades", kAfterThreeSpades);

}  // namespace

constinit const BidRuleFile kContestedThreeLevelBidRules{
    "Partner's call after our contested three-level bid", {}, kFamilies};

}  // namespace bid
