// The uncontested auction after 1S 1NT: the opener's rebid, the responder's
// second call and the opener's third call. It follows the plan of 1H 1NT
// with the majors exchanged, but its thresholds and the order of its tests
// are its own. The opener's bands: strong 19 or more, medium 17-18.
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/MajorTwinRows.h"

namespace bid {

namespace {

// The place of the heart tests matters. Five hearts go ahead of the minors in row 6, but four
// hearts wait until row 9, so 15 points with four hearts and four clubs bids 2C. Rows 1-5 take all
// hands of 19 or more; row 5 has six or more spades, because row 4 has removed the shorter
// holdings. Row 10 sees 17-18 with no side suit of four cards.
constexpr BidRowSource kOpenerRebid[] = {
    {"1", "hcp >= 19 and len(C) >= 4", "-> 3C"},
    {"2", "hcp >= 19 and len(D) >= 4", "-> 3D"},
    {"3", "hcp >= 19 and len(H) >= 4", "-> 3H"},
    {"4", "hcp >= 19 and len(S) <= 5", "-> 3NT"},
    {"5", "hcp >= 19", "ourPartScore >= 40 -> 2S; ourPartScore < 10 -> 4S; otherwise -> 3S"},
    {"6", "len(H) >= 5", "-> 2H"},
    {"7", "len(C) >= 4", "-> 2C"},
    {"8", "len(D) >= 4", "-> 2D"},
    {"9", "len(H) = 4", "-> 2H"},
    {"10", "hcp 17-18", "balanced -> 2NT; otherwise -> 3S"},
    {"11", "len(S) >= 6", "-> 2S"},
    {"12", "otherwise", "-> Pass"},
};

// Six hearts or six diamonds opposite short spades split at 8 and 9 points: 8 bids the suit at the
// two level if clubs are three or fewer, 9 jumps. Row 2 comes before row 3, so 10 points with five
// clubs and three spades raises clubs. Pass is left for hands such as 6 points with four clubs.
constexpr BidRowSource kAfterTwoClubs[] = {
    {"1", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"2", "len(C) >= 5 and hcp >= 9", "-> 3C"},
    {"3", "len(S) >= 3 and hcp >= 10", "-> 3S"},
    {"4", "len(S) <= 2 and len(C) <= 3 and len(H) >= 6 and hcp <= 8", "-> 2H"},
    {"5", "len(S) <= 2 and len(C) <= 3 and len(D) >= 6 and hcp <= 8", "-> 2D"},
    {"6", "len(S) <= 2 and len(H) >= 6 and hcp >= 9", "-> 3H"},
    {"7", "len(S) <= 2 and len(D) >= 6 and hcp >= 9", "-> 3D"},
    {"8", "len(S) >= 2 and len(C) <= 3", "-> 2S"},
    {"9", "otherwise", "-> Pass"},
};

// Long clubs have no point limits here, unlike long hearts, because 2C is below 2D and 3C is the
// cheapest club call. Row 7 returns to 2S with as few as two spades, provided diamonds are three
// or fewer; 6 points with two spades and four diamonds passes.
constexpr BidRowSource kAfterTwoDiamonds[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "len(S) >= 3 and hcp >= 10", "-> 3S"},
    {"3", "len(S) <= 2 and len(D) <= 3 and len(H) >= 6 and hcp <= 8", "-> 2H"},
    {"4", "len(S) <= 2 and len(C) >= 6", "-> 3C"},
    {"5", "len(S) <= 2 and len(H) >= 6 and hcp >= 9", "-> 3H"},
    {"6", "len(S) <= 2 and len(D) >= 5 and hcp >= 8", "-> 3D"},
    {"7", "len(S) >= 2 and len(D) <= 3", "-> 2S"},
    {"8", "otherwise", "-> Pass"},
};

// A six-card minor with short spades is shown before any heart raise. The raises then need both
// length and strength: 10 points with five hearts bids 4H, while 10 with four, or 9 with five,
// bids 3H. With three or more spades and 10 points row 5 prefers 3S, even with five hearts.
constexpr BidRowSource kAfterTwoHearts[] = {
    {"1", "len(S) <= 2 and len(C) >= 6", "-> 3C"},
    {"2", "len(S) <= 2 and len(D) >= 6", "-> 3D"},
    {"3", "hcp >= 10 and len(S) <= 2 and len(H) >= 5", "-> 4H"},
    {"4", "hcp >= 9 and len(S) <= 2 and len(H) >= 4", "-> 3H"},
    {"5", "hcp >= 10 and len(S) >= 3", "-> 3S"},
    {"6", "len(S) >= 2 and len(H) <= 3", "-> 2S"},
    {"7", "otherwise", "-> Pass"},
};

// Row 2 is reached when both tests of row 1 fail, so 4S needs 10 points and three spades together.
constexpr BidRowSource kAfterTwoSpades[] = {
    {"1", "hcp <= 9 or len(S) <= 2", "-> Pass"},
    {"2", "otherwise", "-> 4S"},
};

// With three spades the hand needs 10 points to move, with fewer spades 8 are enough: 9 points
// passes with three spades and bids 3NT with two. Row 1 stops in 3S from 10 on the score, as 90
// and 10 make game.
constexpr BidRowSource kAfterTwoNT[] = {
    {"1", "hcp >= 10 and len(S) >= 3", "ourPartScore >= 10 -> 3S; otherwise -> 4S"},
    {"2", "hcp >= 8 and len(S) <= 2", "-> 3NT"},
    {"3", "otherwise", "-> Pass"},
};

// The opener has shown 19 or more, so the one Pass is where 3C is already game, 60 added to a part
// score of 40. Row 2 has no point limit, and it goes before the club raise.
constexpr BidRowSource kAfterThreeClubs[] = {
    {"1", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(S) >= 3", "ourPartScore >= 10 -> 3S; otherwise -> 4S"},
    {"3", "len(C) >= 5", "-> 4C"},
    {"4", "len(H) >= 5", "-> 3H"},
    {"5", "len(D) >= 5", "-> 3D"},
    {"6", "otherwise", "-> 3NT"},
};

// The raise and the heart suit are in the opposite order to the table for 3C. Five diamonds with
// five hearts bids 3H here, while five clubs with five hearts over 3C bids 4C.
constexpr BidRowSource kAfterThreeDiamonds[] = {
    {"1", "len(D) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"2", "len(S) >= 3", "ourPartScore >= 10 -> 3S; otherwise -> 4S"},
    {"3", "len(H) >= 5", "-> 3H"},
    {"4", "len(D) >= 5", "-> 4D"},
    {"5", "otherwise", "-> 3NT"},
};

// Row 3 says nothing of hearts, but row 2 has taken three or fewer, so its 4H has four-card
// support. Rows 4 and 5 hold three or more spades.
constexpr BidRowSource kAfterThreeHearts[] = {
    {"1", "len(H) >= 3 and ourPartScore >= 10", "-> Pass"},
    {"2", "len(S) <= 2 and len(H) <= 3", "-> 3NT"},
    {"3", "len(S) <= 2", "-> 4H"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

// Three spades and 8 points are enough here, against 10 over 2S, because the opener's 3S comes
// from 17 points or more.
constexpr BidRowSource kAfterThreeSpades[] = {
    {"1", "hcp <= 7 or len(S) <= 2", "-> Pass"},
    {"2", "otherwise", "-> 4S"},
};

// The opener's third call.
constexpr BidRowSource kAfterDiamondPreference[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "len(D) <= 1", "-> 2S"},
    {"3", "otherwise", "-> Pass"},
};

// The upper limit in row 2 matters: from 40 on the score 2H (60) is already game, while from 10 to
// 30 it takes 3H (90) to reach 100.
constexpr BidRowSource kAfterTwoHeartsOverOneNT[] = {
    {"1", "len(H) <= 1", "-> 2S"},
    {"2", "hcp >= 17 and ourPartScore 10-30 and len(H) >= 3", "-> 3H"},
    {"3", "otherwise", "-> Pass"},
};

// After the responder's jump in the minor m: Pass with two of it.
constexpr BidRowSource kPassWithTwoElseThreeSpadesRows[] = {
    {"1", "len({m}) >= 2", "-> Pass"},
    {"2", "otherwise", "-> 3S"},
};

constexpr BidRowSource kAfterClubsThreeHearts[] = {
    {"1", "len(H) <= 1", "-> 3S"},
    {"2", "hcp >= 17 and len(H) >= 3", "-> 4H"},
    {"3", "otherwise", "-> Pass"},
};

// This sorts hands exactly as the table for clubs does, though in another order: 0-1 heart bids
// 3S, three hearts with 17 points bids 4H, the rest pass. A change to one order has to keep the
// short hearts away from Pass.
constexpr BidRowSource kAfterDiamondsThreeHearts[] = {
    {"1", "hcp >= 17 and len(H) >= 3", "-> 4H"},
    {"2", "len(H) >= 2", "-> Pass"},
    {"3", "otherwise", "-> 3S"},
};

// Row 2 needs exactly three diamonds, as four have gone to 5D whatever the part score. The last
// two rows choose the spade level by whether 3S (90) completes the game.
constexpr BidRowSource kAfterClubsAndDiamonds[] = {
    {"1", "len(D) >= 4", "-> 5D"},
    {"2", "len(D) = 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "len(H) >= 3 and balanced", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

// After the responder's 3H over the jump shift in m; o is the other minor,
// whose length lets the opener bid 3NT.
constexpr BidRowSource kAfterMinorAndHeartsRows[] = {
    {"1", "len(H) >= 3", "-> 4H"},
    {"2", "len(H) = 2 and ourPartScore >= 10", "-> Pass"},
    {"3", "len({o}) >= 3 and balanced", "-> 3NT"},
    {"4", "ourPartScore < 10", "-> 4S"},
    {"5", "otherwise", "-> 3S"},
};

constexpr BidMemberSource kPassWithTwoMembers[] = {
    {"RulePassWithTwoDiamondsElseThreeSpades", nullptr, {"D"}},
    {"After1S1NT2D3C", nullptr, {"C"}},
};
// The value is the minor that the auction has not named: D after 3C, C after 3D. Passing the bid
// minor instead would test the wrong suit for 3NT.
constexpr BidMemberSource kMinorAndHeartsMembers[] = {
    {"After1S1NT3C3H", nullptr, {"D"}},
    {"After1S1NT3D3H", nullptr, {"C"}},
};
// Three values for "m M n": the minor, the major and a number. The number is written as text
// because it is put into the rows like the suits.
constexpr BidMemberSource kMinorRaiseMembers[] = {
    {"After1S1NT3C4C", nullptr, {"C", "S", "5"}},
    {"After1S1NT3D4D", nullptr, {"D", "S", "5"}},
};
constexpr BidMemberSource kSpadeGameMembers[] = {{"RuleFourSpadesWith17", nullptr, {"S"}}};

constexpr BidFamilySource kFamilies[] = {
    {"m", kPassWithTwoElseThreeSpadesRows, kPassWithTwoMembers},
    {"o", kAfterMinorAndHeartsRows, kMinorAndHeartsMembers},
    {"m M n", twin::kAfterJumpShiftRaised, kMinorRaiseMembers},
    {"M", twin::kFourMajorWith17, kSpadeGameMembers},
};

// The opener acts after two or four calls and the responder after three. Names that begin with
// Rule spell out no single auction, so their tables must not rely on one.
constexpr BidRuleSource kRules[] = {
    {"After1S1NT", kOpenerRebid},
    {"After1S1NT2C", kAfterTwoClubs},
    {"After1S1NT2D", kAfterTwoDiamonds},
    {"After1S1NT2H", kAfterTwoHearts},
    {"After1S1NT2S", kAfterTwoSpades},
    {"After1S1NT2NT", kAfterTwoNT},
    {"After1S1NT3C", kAfterThreeClubs},
    {"After1S1NT3D", kAfterThreeDiamonds},
    {"After1S1NT3H", kAfterThreeHearts},
    {"After1S1NT3S", kAfterThreeSpades},
    {"After1S1NT2C2D", kAfterDiamondPreference},
    {"RuleAfterTwoHeartsOverOneNT", kAfterTwoHeartsOverOneNT},
    {"After1S1NT2C3H", kAfterClubsThreeHearts},
    {"After1S1NT2D3H", kAfterDiamondsThreeHearts},
    {"After1S1NT3C3D", kAfterClubsAndDiamonds},
};

}  // namespace

constinit const BidRuleFile kAfterOneSpadeOneNTRules{"Bidding after 1S 1NT", kRules, kFamilies};

}  // namespace bid
