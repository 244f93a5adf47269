// Advancing partner's 1S overcall of their 1C, 1D or 1H after the opener's
// partner called: one procedure whose rows each rule keeps or leaves out by
// its line of the member table. {j1} {j2} are the jump-shift suits, {u1}
// {u2} the new suits at the two level; P1 bids the preemptive spade game at
// the level the part score needs, P2 leaves a vulnerable 5-point raise as a
// lesser 4S; R, N1 and N2 are kept where the column reads yes; L is the
// invitation with three spades.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kAdvanceRows[] = {
    {"J1", "hcp >= 17 and len({j1}) >= 5", "-> 3{j1}"},
    {"J2", "hcp >= 17 and len({j2}) >= 5", "-> 3{j2}"},
    {"P1", "hcp <= 10 and len(S) >= 5 and shortest <= 1 and (not weVulnerable or hcp >= 6)",
     "{P1}"},
    {"P2", "hcp <= 10 and len(S) >= 5 and shortest <= 1", "4S:1, go on"},
    {"R", "hcp 6-10 and len(S) >= 3{R}", "-> 2S (decided)"},
    {"N1", "hcp 6-10 and len(H) <= 3{N1}", "-> 1NT"},
    {"N3", "balanced and len(S) = 2 and hcp 15-17", "{N3}"},
    {"N2", "hcp >= 13 and len(S) >= 4{N2}", "-> 2NT"},
    {"L", "{L}", "{Lcall}"},
    {"U1", "len({u1}) >= 4 and hcp >= 11", "-> 2{u1}"},
    {"U2", "len({u2}) >= 4 and hcp >= 11", "-> 2{u2}"},
    {"Z", "otherwise", "-> Pass"},
};

constexpr BidVariantSource kAdvanceVariants[] = {
    {"yes", ""},
    // The spade game at the cheapest level the part score completes.
    {"G3", "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S; each (decided)"},
    {"G2", "ourPartScore < 10 -> 4S; otherwise -> 3S; each (decided)"},
    {"G1", "-> 4S"},
    {"a", "ourPartScore >= 60 -> 1NT; otherwise -> 3NT"},
    {"b", "-> 3NT"},
    {"L1", "len(S) >= 3 and hcp 10-12"},
    {"L2", "len(S) >= 3 and hcp >= 10"},
    {"L3", "len(S) >= 3 and hcp >= 10"},
    {"L4", "len(S) >= 3 and hcp >= 10"},
    {"invite", "ourPartScore >= 40 -> 2S; otherwise -> 3S; each (decided)"},
    {"raiseDecided", "-> 3S (decided)"},
    {"raise", "-> 3S"},
};

// Columns: j1 j2 P1 R N1 N3 N2 L Lcall u1 u2.
constexpr BidMemberSource kAdvanceMembers[] = {
    {"RuleAdvanceOneSpadeAfterOneClubPass", nullptr,
     {"H", "D", "G3", "yes", "yes", "a", "yes", "L1", "invite", "D", "H"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondPass", nullptr,
     {"H", "C", "G3", "yes", "yes", "a", "yes", "L1", "invite", "C", "H"}},
    {"RuleAdvanceOneSpadeAfterOneHeartPass", nullptr,
     {"C", "D", "G3", "yes", "yes", "a", "yes", "L1", "invite", "C", "D"}},
    {"RuleAdvanceOneSpadeAfterOneClubDouble", nullptr,
     {"D", "-", "G3", "yes", "yes", "a", "yes", "L1", "invite", "D", "-"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondDouble", nullptr,
     {"C", "-", "G3", "yes", "yes", "a", "yes", "L1", "invite", "C", "-"}},
    {"RuleAdvanceOneSpadeAfterOneClubOneNT", nullptr,
     {"H", "D", "G3", "yes", "-", "b", "yes", "L1", "invite", "D", "H"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondOneNT", nullptr,
     {"H", "C", "G3", "yes", "-", "b", "yes", "L1", "invite", "C", "H"}},
    {"RuleAdvanceOneSpadeAfterOneHeartOneNT", nullptr,
     {"C", "D", "G3", "yes", "-", "b", "yes", "L1", "invite", "C", "D"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondRaise", nullptr,
     {"H", "C", "G3", "yes", "-", "b", "yes", "L1", "invite", "H", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartRaise", nullptr,
     {"C", "D", "G3", "yes", "-", "b", "yes", "L1", "invite", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterMinorNewMinor", nullptr,
     {"H", "-", "G3", "yes", "-", "b", "yes", "L1", "invite", "H", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoClubs", nullptr,
     {"D", "-", "G3", "yes", "-", "b", "yes", "L1", "invite", "D", "-"}},
    {"RuleAdvanceOneSpadeAfterOneClubTwoHearts", nullptr,
     {"D", "-", "G3", "yes", "-", "b", "yes", "L1", "invite", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoDiamonds", nullptr,
     {"C", "-", "G3", "yes", "-", "b", "yes", "L1", "invite", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoHearts", nullptr,
     {"C", "-", "G3", "yes", "-", "b", "yes", "L2", "invite", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneClubTwoSpades", nullptr,
     {"H", "D", "G2", "-", "-", "b", "yes", "L4", "raise", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoSpades", nullptr,
     {"H", "C", "G2", "-", "-", "b", "yes", "L3", "raiseDecided", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoSpades", nullptr,
     {"C", "D", "G2", "-", "-", "b", "yes", "L4", "raise", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondTwoNT", nullptr,
     {"H", "C", "G2", "-", "-", "b", "-", "L3", "raiseDecided", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneClubTwoNT", nullptr,
     {"H", "D", "G2", "-", "-", "b", "-", "L4", "raise", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartTwoNT", nullptr,
     {"C", "D", "G2", "-", "-", "b", "-", "L4", "raise", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneDiamondJumpRaise", nullptr,
     {"H", "-", "G2", "-", "-", "b", "-", "L3", "raiseDecided", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartThreeLevel", nullptr,
     {"-", "-", "G2", "-", "-", "b", "-", "L4", "raise", "-", "-"}},
    {"RuleAdvanceOneSpadeAfterOneHeartGame", nullptr,
     {"-", "-", "G1", "-", "-", "-", "-", "-", "-", "-", "-"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"j1 j2 P1 R N1 N3 N2 L Lcall u1 u2", kAdvanceRows, kAdvanceMembers, kAdvanceVariants},
};

}  // namespace

constinit const BidRuleFile kOneSpadeOvercallAdvanceRules{"Advances of partner's 1S overcall",
                                                          {}, kFamilies};

}  // namespace bid
