// Partner opened 1C or 1D and the right-hand opponent called: the
// responder's answers over a double, an overcall, 1NT, a cue bid of our
// minor, a two-level bid and a three-level jump. A weak hand with a long
// minor and a singleton or void jumps preemptively in partner's minor (to
// the five level below a part score of 20, the four level below 40, else
// the three level); a five-card club or four-card diamond fit with 13 and
// their suit stopped bids no trump; the cue bid of their suit is the strong
// raise.
//
// Most answers after 1D are those after 1C with diamonds in place of clubs:
// those twins are one template each below, with a member for each minor.
// The fit partner's minor needs is {n} cards (five clubs, four diamonds),
// the cue bid over a major {cue} (four clubs, three diamonds), and 1NT
// allows at most {nt} of it (three clubs, two diamonds); {o} is the other
// minor.
//
// The tables at the end pick the rule by their calls: after 1C their one
// call, after 1D also their 1C and the call of the opener's partner (the
// advances of partner's 1D overcall, OneDiamondOvercallAdvanceRules.cpp).
// Every auction that reaches a table is handled: calls of theirs that no
// entry lists rate Pass. After our pass and a later 1D (P 1D) they have
// called three times, which no entry but the last lists.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/competitive/OpeningInCompetitionTables.h"

namespace bid {

namespace {

// The weak jump in partner's minor, rows 1-3 of every answer over a bid but
// 1NT and the cue bid: seven clubs, or six diamonds.
#define CLUB_PREEMPT "hcp <= 6 and len(C) >= 7 and shortest <= 1 and not (weVulnerable and hcp < 5)"
#define DIAMOND_PREEMPT "hcp <= 6 and len(D) >= 6 and shortest <= 1 and not (weVulnerable and hcp < 5)"

// ---- Over a takeout double -------------------------------------------------

// Ours: 1C | theirs: X. A weak jump in a six-card suit, then the longest
// suit at the one level, the redouble or 2NT with 10, the club raise.
constexpr BidRowSource kOneClubOverDouble[] = {
    {"1", "len(H) >= 6 and pts(H) >= 4 and hcp 5-9", "-> 2H"},
    {"2", "len(S) >= 6 and pts(S) >= 4 and hcp 5-9", "-> 2S"},
    {"3", "len(D) >= 6 and pts(D) >= 4 and hcp 5-9", "-> 2D"},
    {"4", "len(H) >= 6 and hcp >= 6", "-> 1H"},
    {"5", "len(S) >= 6 and hcp >= 6", "-> 1S"},
    {"6", "len(D) >= 6 and hcp >= 6", "-> 1D"},
    {"7", "len(H) >= 5 and hcp >= 6", "-> 1H"},
    {"8", "len(S) >= 5 and hcp >= 6", "-> 1S"},
    {"9", "len(D) >= 5 and hcp >= 6", "-> 1D"},
    {"10", "len(H) >= 4 and hcp >= 6", "-> 1H"},
    {"11", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"12", "len(D) >= 4 and hcp >= 6", "-> 1D"},
    {"13", "hcp >= 10 and len(C) < 5", "-> XX"},
    {"14", "hcp >= 10", "-> 2NT"},
    {"15", "len(C) >= 5 and pts(C) >= 3 and hcp >= 5", "-> 3C (decided)"},
    {"16", "otherwise", "-> Pass"},
};

// Ours: 1D | theirs: X. Clubs need seven for the weak jump and six (6-10)
// for 2C; diamonds are raised with four.
constexpr BidRowSource kOneDiamondOverDouble[] = {
    {"1", "len(H) >= 6 and pts(H) >= 4 and hcp 5-9", "-> 2H"},
    {"2", "len(S) >= 6 and pts(S) >= 4 and hcp 5-9", "-> 2S"},
    {"3", "len(C) >= 7 and pts(C) >= 5 and hcp 5-9", "-> 3C"},
    {"4", "len(H) >= 6 and hcp >= 6", "-> 1H"},
    {"5", "len(S) >= 6 and hcp >= 6", "-> 1S"},
    {"6", "len(C) >= 6 and hcp 6-10", "-> 2C"},
    {"7", "len(H) >= 5 and hcp >= 6", "-> 1H"},
    {"8", "len(S) >= 5 and hcp >= 6", "-> 1S"},
    {"9", "len(H) >= 4 and hcp >= 6", "-> 1H"},
    {"10", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"11", "hcp >= 10 and len(D) < 4", "-> XX"},
    {"12", "hcp >= 10", "-> 2NT"},
    {"13", "len(D) >= 4 and pts(D) >= 3 and hcp >= 5", "-> 3D (decided)"},
    {"14", "otherwise", "-> Pass"},
};


// ---- Ours: 1C | theirs: 1D --------------------------------------------------

constexpr BidRowSource kOneClubOverOneDiamond[] = {
    {"1", CLUB_PREEMPT " and ourPartScore < 20", "-> 5C"},
    {"2", CLUB_PREEMPT " and ourPartScore < 40", "-> 4C"},
    {"3", CLUB_PREEMPT, "-> 3C"},
    {"4", "len(C) >= 5 and hcp >= 16 and pts(D) >= 3 and ourPartScore >= 30", "-> 2NT"},
    {"5", "len(C) >= 5 and hcp >= 16 and pts(D) >= 3", "-> 3NT"},
    {"6", "len(C) >= 5 and hcp >= 13 and pts(D) >= 3", "-> 2NT"},
    {"7", "len(C) >= 5 and hcp 10-12", "-> 3C"},
    {"8", "len(C) >= 5 and hcp >= 6", "-> 2C"},
    {"9", "len(C) >= 4 and hcp >= 13", "-> 2D"},
    {"10", "len(H) >= 5 and hcp >= 11", "-> 2H"},
    {"11", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"12", "hcp >= 13", "-> 2D"},
    {"13", "len(S) >= 4 and len(H) >= 4 and hcp >= 6", "-> X"},
    {"14", "len(H) >= 4 and hcp >= 6", "-> 1H"},
    {"15", "len(S) >= 4 and hcp >= 6", "-> 1S"},
    {"16", "hcp 8-10 and pts(D) >= 3 and len(C) <= 3", "-> 1NT"},
    {"17", "otherwise", "-> Pass"},
};

// ---- The twins: one template each, a member for each minor -----------------

// The first three rows of every template over a bid but 1NT and the cue bid.
#define PREEMPT_ROWS                                             \
  {"1", "{pre} and ourPartScore < 20", "-> 5{m}"},               \
      {"2", "{pre} and ourPartScore < 40", "-> 4{m}"}, {"3", "{pre}", "-> 3{m}"}

// Theirs: 1H. After 1C the cue bid needs four clubs, after 1D three
// diamonds.
constexpr BidRowSource kOverOneHeartRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts(H) >= 3 and ourPartScore >= 30", "-> 2NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts(H) >= 3", "-> 3NT"},
    {"6", "len({m}) >= {n} and hcp >= 13 and pts(H) >= 3", "-> 2NT"},
    {"7", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"8", "len({m}) >= {n} and hcp >= 6", "-> 2{m}"},
    {"9", "len({m}) >= {cue} and hcp >= 13", "-> 2H"},
    {"10", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"11", "len({o}) >= 4 and hcp >= 11", "-> 2{o}"},
    {"12", "len(S) = 4 and hcp >= 6", "-> X"},
    {"13", "hcp >= 13", "-> 2H"},
    {"14", "len(S) >= 5 and hcp >= 6", "-> 1S"},
    {"15", "hcp 8-10 and pts(H) >= 3 and len({m}) <= {nt}", "-> 1NT"},
    {"16", "otherwise", "-> Pass"},
};

// Theirs: 1S; the double shows hearts ({double}).
constexpr BidRowSource kOverOneSpadeRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts(S) >= 3 and ourPartScore >= 30", "-> 2NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts(S) >= 3", "-> 3NT"},
    {"6", "len({m}) >= {n} and hcp >= 13 and pts(S) >= 3", "-> 2NT"},
    {"7", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"8", "len({m}) >= {n} and hcp >= 6", "-> 2{m}"},
    {"9", "len({m}) >= {cue} and hcp >= 13", "-> 2S"},
    {"10", "len(H) >= 5 and hcp >= 11", "-> 2H"},
    {"11", "len({o}) >= 4 and hcp >= 11", "-> 2{o}"},
    {"12", "{double}", "-> X"},
    {"13", "hcp >= 13", "-> 2S"},
    {"14", "hcp 8-10 and pts(S) >= 3 and len({m}) <= {nt}", "-> 1NT"},
    {"15", "otherwise", "-> Pass"},
};

// Theirs: 1NT.
constexpr BidRowSource kOverOneNTRows[] = {
    {"1", "len({m}) >= {n} and hcp >= 10", "-> 3{m}"},
    {"2", "len({m}) >= {n} and hcp >= 6", "-> 2{m}"},
    {"3", "otherwise", "-> Pass"},
};

// Theirs: a cue bid of partner's minor. Row 3 is the member's own.
constexpr BidRowSource kOverCueBidRows[] = {
    {"1", "len({m}) >= {n} and hcp >= 15", "-> 2S"},
    {"2", "len({m}) >= {n} and hcp >= 13 and pts(H) >= 3 and pts(S) >= 3", "-> 2S"},
    {"3", "{s3}", "{c3}"},
    {"4", "len({m}) >= {n} and hcp >= 10", "-> 3{m}"},
    {"5", "hcp >= 11", "-> X"},
    {"6", "otherwise", "-> Pass"},
};

// Theirs: two of the other minor {o}. After their 2C the raise to 2D is
// still open (row 14, the diamond member's only).
constexpr BidRowSource kOverOtherMinorRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts({o}) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts({o}) >= 3", "-> 2NT"},
    {"6", "len(H) >= 5 and pts(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S)) and hcp >= 17",
     "-> 3H"},
    {"7", "len(S) >= 5 and pts(S) >= 5 and hcp >= 17", "-> 3S"},
    {"8", "len({m}) >= {n} and hcp >= 13 and pts({o}) >= 3", "-> 2NT"},
    {"9", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"10", "len({m}) >= {n} and hcp >= 13", "-> 3{o}"},
    {"11", "len(H) >= 5 and hcp >= 11", "-> 2H"},
    {"12", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"13", "len(S) >= 4 and len(H) >= 4 and hcp >= 11", "-> X"},
    {"14{raise}", "len({m}) >= {n} and hcp >= 6", "-> 2{m}"},
    {"{pass}", "otherwise", "-> Pass"},
};

// Theirs: 2H.
constexpr BidRowSource kOverTwoHeartsRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts(H) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts(H) >= 3", "-> 2NT"},
    {"6", "len(S) >= 5 and pts(S) >= 5 and hcp >= 17", "-> 3S"},
    {"7", "len({o}) >= 5 and pts({o}) >= 5 and hcp >= 17", "-> 3{o}"},
    {"8", "len({m}) >= {n} and hcp >= 13 and pts(H) >= 3", "-> 2NT"},
    {"9", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"10", "len({m}) >= {n} and hcp >= 13", "-> 3H"},
    {"11", "len(S) >= 5 and hcp >= 11", "-> 2S"},
    {"12", "len(S) = 4 and pts(S) >= 3 and hcp >= 13", "-> X"},
    {"13", "otherwise", "-> Pass"},
};

// Theirs: 2S.
constexpr BidRowSource kOverTwoSpadesRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts(S) >= 3 and ourPartScore >= 30", "-> 2NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts(S) >= 3", "-> 3NT"},
    {"6", "len({o}) >= 5 and pts({o}) >= 5 and hcp >= 17", "-> 3{o}"},
    {"7", "len({m}) >= {n} and hcp >= 13 and pts(S) >= 3", "-> 2NT"},
    {"8", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"9", "len({m}) >= {n} and hcp >= 13", "-> 3S"},
    {"10", "len(H) >= 5 and pts(H) >= 5 and hcp >= 11", "-> 3H"},
    {"11", "len(H) = 4 and pts(H) >= 3 and hcp >= 13", "-> X"},
    {"12", "otherwise", "-> Pass"},
};

// Theirs: 2NT (the two lowest unbid suits).
constexpr BidRowSource kOverTwoNTRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts({o}) >= 3 and pts(H) >= 3 and ourPartScore < 30",
     "-> 3NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts({o}) >= 3 and pts(H) >= 3", "-> 2NT"},
    {"6", "len({m}) >= {n} and hcp 10-12", "-> 3{m}"},
    {"7", "len({m}) >= {n} and hcp >= 13", "-> 3H"},
    {"8", "len(S) >= 5 and pts(S) >= 5 and hcp >= 11", "-> 3S"},
    {"9", "otherwise", "-> Pass"},
};

// Theirs: a three-level bid in {X}. Over a minor both majors are bid (rows
// 6 and 7) and over 3C the raise to 3D is open (row 8); over 3H only the
// spades (row 6); over 3S neither.
constexpr BidRowSource kOverThreeLevelRows[] = {
    PREEMPT_ROWS,
    {"4", "len({m}) >= {n} and hcp >= 16 and pts({X}) >= 3 and ourPartScore < 30", "-> 3NT"},
    {"5", "len({m}) >= {n} and hcp >= 16 and pts({X}) >= 3", "-> 2NT"},
    {"6{hearts}", "len(H) >= 5 and pts(H) >= 5 and hcp >= 11", "-> 3H"},
    {"{spades}", "len(S) >= 5 and pts(S) >= 5 and hcp >= 11", "-> 3S"},
    {"8{raise}", "len(D) >= 4 and hcp >= 10", "-> 3D"},
    {"{pass}", "otherwise", "-> Pass"},
};

#undef PREEMPT_ROWS

constexpr BidVariantSource kVariants[] = {
    {"C preempt", CLUB_PREEMPT},
    {"D preempt", DIAMOND_PREEMPT},
    {"yes", ""},
    // The double over 1S: five hearts from 5 points after 1C, exactly four
    // after 1D.
    {"C double", "(len(H) >= 5 and hcp >= 5 or len(H) >= 4 and hcp >= 6)"},
    {"D double", "len(H) = 4 and hcp >= 6"},
    // Row 3 over the cue bid: four diamonds after 1C, a strong club suit
    // after 1D.
    {"C new suit", "len(D) >= 4 and hcp >= 11"},
    {"C new suit call", "-> 2D"},
    {"D new suit", "len(C) >= 5 and pts(C) >= 5 and hcp >= 17"},
    {"D new suit call", "-> 3C"},
};

#undef CLUB_PREEMPT
#undef DIAMOND_PREEMPT

// Columns: m pre n cue o nt double.
constexpr BidMemberSource kOverOneHeartMembers[] = {
    {"RuleOneClubAnswerOverOneHeart", nullptr, {"C", "C preempt", "5", "4", "D", "3"}},
    {"RuleOneDiamondAnswerOverOneHeart", nullptr, {"D", "D preempt", "4", "3", "C", "2"}},
};
constexpr BidMemberSource kOverOneSpadeMembers[] = {
    {"RuleOneClubAnswerOverOneSpade", nullptr, {"C", "C preempt", "5", "4", "D", "3", "C double"}},
    {"RuleOneDiamondAnswerOverOneSpade", nullptr, {"D", "D preempt", "4", "3", "C", "2", "D double"}},
};
constexpr BidMemberSource kOverOneNTMembers[] = {
    {"RuleOneClubAnswerOverOneNT", nullptr, {"C", "5"}},
    {"RuleOneDiamondAnswerOverOneNT", nullptr, {"D", "4"}},
};
// Columns: m n s3 c3 (row 3).
constexpr BidMemberSource kOverCueBidMembers[] = {
    {"RuleOneClubAnswerOverTwoClubs", nullptr, {"C", "5", "C new suit", "C new suit call"}},
    {"RuleOneDiamondAnswerOverTwoDiamonds", nullptr, {"D", "4", "D new suit", "D new suit call"}},
};
// Columns: m pre n o raise pass.
constexpr BidMemberSource kOverOtherMinorMembers[] = {
    {"RuleOneClubAnswerOverTwoDiamonds", nullptr, {"C", "C preempt", "5", "D", "-", "14"}},
    {"RuleOneDiamondAnswerOverTwoClubs", nullptr, {"D", "D preempt", "4", "C", "yes", "15"}},
};
// Columns: m pre n o.
constexpr BidMemberSource kOverTwoHeartsMembers[] = {
    {"RuleOneClubAnswerOverTwoHearts", nullptr, {"C", "C preempt", "5", "D"}},
    {"RuleOneDiamondAnswerOverTwoHearts", nullptr, {"D", "D preempt", "4", "C"}},
};
constexpr BidMemberSource kOverTwoSpadesMembers[] = {
    {"RuleOneClubAnswerOverTwoSpades", nullptr, {"C", "C preempt", "5", "D"}},
    {"RuleOneDiamondAnswerOverTwoSpades", nullptr, {"D", "D preempt", "4", "C"}},
};
constexpr BidMemberSource kOverTwoNTMembers[] = {
    {"RuleOneClubAnswerOverTwoNT", nullptr, {"C", "C preempt", "5", "D"}},
    {"RuleOneDiamondAnswerOverTwoNT", nullptr, {"D", "D preempt", "4", "C"}},
};
// Columns: m pre n X hearts spades raise pass (the labels of the rows
// that move).
constexpr BidMemberSource kOverThreeLevelMembers[] = {
    {"RuleOneClubAnswerOverThreeDiamonds", nullptr,
     {"C", "C preempt", "5", "D", "yes", "7", "-", "8"}},
    {"RuleOneDiamondAnswerOverThreeClubs", nullptr,
     {"D", "D preempt", "4", "C", "yes", "7", "yes", "9"}},
    {"RuleOneClubAnswerOverThreeHearts", nullptr, {"C", "C preempt", "5", "H", "-", "6", "-", "7"}},
    {"RuleOneDiamondAnswerOverThreeHearts", nullptr,
     {"D", "D preempt", "4", "H", "-", "6", "-", "7"}},
    {"RuleOneClubAnswerOverThreeSpades", nullptr, {"C", "C preempt", "5", "S", "-", "-", "-", "6"}},
    {"RuleOneDiamondAnswerOverThreeSpades", nullptr,
     {"D", "D preempt", "4", "S", "-", "-", "-", "6"}},
};

constexpr BidRuleSource kRules[] = {
    {"RuleOneClubAnswerOverDouble", kOneClubOverDouble},
    {"RuleOneClubAnswerOverOneDiamond", kOneClubOverOneDiamond},
    {"RuleOneDiamondAnswerOverDouble", kOneDiamondOverDouble},
};

constexpr BidFamilySource kFamilies[] = {
    {"m pre n cue o nt double", kOverOneHeartRows, kOverOneHeartMembers, kVariants},
    {"m pre n cue o nt double", kOverOneSpadeRows, kOverOneSpadeMembers, kVariants},
    {"m n", kOverOneNTRows, kOverOneNTMembers, kVariants},
    {"m n s3 c3", kOverCueBidRows, kOverCueBidMembers, kVariants},
    {"m pre n o raise pass", kOverOtherMinorRows, kOverOtherMinorMembers, kVariants},
    {"m pre n o", kOverTwoHeartsRows, kOverTwoHeartsMembers, kVariants},
    {"m pre n o", kOverTwoSpadesRows, kOverTwoSpadesMembers, kVariants},
    {"m pre n o", kOverTwoNTRows, kOverTwoNTMembers, kVariants},
    {"m pre n X hearts spades raise pass", kOverThreeLevelRows, kOverThreeLevelMembers, kVariants},
};

// ---- The tables --------------------------------------------------------------

constexpr BidDispatchSource kAfterOneClub[] = {
    {"1C | X", "RuleOneClubAnswerOverDouble"},
    {"1C | 1D", "RuleOneClubAnswerOverOneDiamond"},
    {"1C | 1H", "RuleOneClubAnswerOverOneHeart"},
    {"1C | 1S", "RuleOneClubAnswerOverOneSpade"},
    {"1C | 1NT", "RuleOneClubAnswerOverOneNT"},
    {"1C | 2C", "RuleOneClubAnswerOverTwoClubs"},
    {"1C | 2D", "RuleOneClubAnswerOverTwoDiamonds"},
    {"1C | 2H", "RuleOneClubAnswerOverTwoHearts"},
    {"1C | 2S", "RuleOneClubAnswerOverTwoSpades"},
    {"1C | 2NT", "RuleOneClubAnswerOverTwoNT"},
    {"1C | 3D", "RuleOneClubAnswerOverThreeDiamonds"},
    {"1C | 3H", "RuleOneClubAnswerOverThreeHearts"},
    {"1C | 3S", "RuleOneClubAnswerOverThreeSpades"},
    {"1C", "Pass"},
};

constexpr BidDispatchSource kAfterOneDiamond[] = {
    // Partner opened 1D.
    {"1D | X", "RuleOneDiamondAnswerOverDouble"},
    {"1D | 1H", "RuleOneDiamondAnswerOverOneHeart"},
    {"1D | 1S", "RuleOneDiamondAnswerOverOneSpade"},
    {"1D | 1NT", "RuleOneDiamondAnswerOverOneNT"},
    {"1D | 2C", "RuleOneDiamondAnswerOverTwoClubs"},
    {"1D | 2D", "RuleOneDiamondAnswerOverTwoDiamonds"},
    {"1D | 2H", "RuleOneDiamondAnswerOverTwoHearts"},
    {"1D | 2S", "RuleOneDiamondAnswerOverTwoSpades"},
    {"1D | 2NT", "RuleOneDiamondAnswerOverTwoNT"},
    {"1D | 3C", "RuleOneDiamondAnswerOverThreeClubs"},
    {"1D | 3H", "RuleOneDiamondAnswerOverThreeHearts"},
    {"1D | 3S", "RuleOneDiamondAnswerOverThreeSpades"},
    // Partner overcalled their 1C.
    {"1D | 1C P", "RuleAdvanceOneDiamondAfterOneClubPass"},
    {"1D | 1C X", "RuleAdvanceOneDiamondAfterOneClubDouble"},
    {"1D | 1C 1H", "RuleAdvanceOneDiamondAfterOneClubOneHeart"},
    {"1D | 1C 1S", "RuleAdvanceOneDiamondAfterOneClubOneSpade"},
    {"1D | 1C 2C; 1C 1NT", "RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT"},
    {"1D | 1C 2D", "RuleAdvanceOneDiamondAfterOneClubTwoDiamonds"},
    {"1D | 1C 2H", "RuleAdvanceOneDiamondAfterOneClubTwoHearts"},
    {"1D | 1C 2S", "RuleAdvanceOneDiamondAfterOneClubTwoSpades"},
    {"1D | 1C 3C; 1C 2NT", "RuleAdvanceOneDiamondAfterOneClubJumpRaiseOrTwoNT"},
    {"1D | 1C 5C", "RuleAdvanceOneDiamondAfterOneClubFiveClubs"},
    {"1D | 1C 3NT", "RulePass"},
    {"1D (+P)", "Pass"},
};

const BidDispatchTable kOneClubTable("DispatchAfterOurOneClub", kAfterOneClub);
const BidDispatchTable kOneDiamondTable("DispatchAfterOurOneDiamond", kAfterOneDiamond);

}  // namespace

constinit const BidRuleFile kMinorOpeningInCompetitionRules{
    "Answers to partner's 1C or 1D opening over their call", kRules, kFamilies};

const BidDispatchTable& OneClubInCompetitionTable() { return kOneClubTable; }
const BidDispatchTable& OneDiamondInCompetitionTable() { return kOneDiamondTable; }

}  // namespace bid
