// The responder's second call after 1D and its 1H or 1S response, once the
// opener has rebid (the opponents passed). The 4NT bids are ace asks.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Rows are tried from the top, so row 5 passes only with 9 points or fewer. The part-score limits
// follow rubber scoring, where game is 100: 60 + 40 for 1NT, or 30 + 70 for 2NT.
constexpr BidRowSource kAfter1D1H1S[] = {
    {"1", "hcp >= 13 and len(S) >= 4", "-> 4S"},
    {"2", "hcp >= 13 and pts(C) >= 3", "ourPartScore >= 60 -> 1NT; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp >= 11 and len(S) <= 3", "ourPartScore >= 60 -> 1NT; otherwise -> 2NT"},
    {"4", "hcp >= 10 and len(S) >= 4", "-> 2S"},
    {"5", "len(S) >= 4", "-> Pass"},
    {"6", "len(H) >= 6", "-> 2H"},
    {"7", "otherwise", "-> 1NT"},
};

// Row 2 also takes hands of 13 or more that lack three points in spades or clubs, which leaves
// rows 3 to 5 with 10 or fewer.
constexpr BidRowSource kAfter1D1H1NT[] = {
    {"1", "hcp >= 13 and pts(S) >= 3 and pts(C) >= 3", "-> 3NT"},
    {"2", "hcp >= 11", "len(S) >= 5 -> 3S; len(H) >= 6 -> 3H; otherwise -> 2NT"},
    {"3", "len(S) >= 5", "-> 2S"},
    {"4", "len(H) >= 6", "-> 2H"},
    {"5", "otherwise", "-> Pass"},
};

// Row 2 settles every hand up to 10, so six spades bid 2S with 10 points but 3S with 11.
constexpr BidRowSource kAfter1D1S1NT[] = {
    {"1", "hcp >= 13 and pts(H) >= 3 and pts(C) >= 3", "-> 3NT"},
    {"2", "hcp <= 10", "len(S) >= 6 -> 2S; otherwise -> Pass"},
    {"3", "len(S) >= 6", "-> 3S"},
    {"4", "otherwise", "-> 2NT"},
};

// Row 2 asks about the suit nobody has bid: three cards or three points.
constexpr BidRowSource kAfter1D1H2C[] = {
    {"1", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"2", "hcp >= 13 and (len(S) >= 3 or pts(S) >= 3)", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp <= 10",
     "len(S) >= 5 -> 2S; len(H) >= 6 -> 2H; len(C) <= 3 and len(D) >= 3 -> 2D; otherwise -> Pass"},
    {"4", "len(C) >= 4", "-> 3C"},
    {"5", "len(S) >= 5", "-> 3S"},
    {"6", "len(H) >= 6", "-> 3H"},
    {"7", "otherwise", "-> 2NT"},
};

// Row 1 ignores strength because 3C scores 60 and completes game from 40. Rows 4 to 6 see only 11
// points or more, since row 3 ends the weaker hands.
constexpr BidRowSource kAfter1D1S2C[] = {
    {"1", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"2", "hcp >= 13 and (len(H) >= 3 or pts(H) >= 3)", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp <= 10", "len(S) >= 6 -> 2S; len(C) <= 3 and len(D) >= 3 -> 2D; otherwise -> Pass"},
    {"4", "len(C) >= 4", "-> 3C"},
    {"5", "len(S) >= 6", "-> 3S"},
    {"6", "otherwise", "-> 2NT"},
};

// Row 5 has no point test: 6 points with five hearts and one diamond still bid 2NT.
constexpr BidRowSource kAfter1D1H2D[] = {
    {"1", "hcp >= 13 and pts(S) >= 3 and pts(C) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"3", "hcp >= 11 and len(S) >= 5", "-> 2S"},
    {"4", "len(H) >= 6", "-> 2H"},
    {"5", "len(D) <= 1", "-> 2NT"},
    {"6", "otherwise", "-> Pass"},
};

// The part-score row comes first here, second after 1D 1H 2D.
constexpr BidRowSource kAfter1D1S2D[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp >= 13 and pts(H) >= 3 and pts(C) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "len(S) >= 6", "-> 2S"},
    {"4", "len(D) <= 1", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

// Over the opener's 2NT rebid; the slam try needs 15 after 1H, 14 after 1S.
constexpr BidRowSource kOverTwoNTRebidRows[] = {
    {"1", "hcp >= {slam}", "-> 4NT"},
    {"2", "len(D) >= 3", "-> 3D"},
    {"3", "otherwise", "-> 3NT"},
};
// The value replaces {slam} in row 1: 14 points bid 4NT after 1S, but go on to the diamond test
// after 1H.
constexpr BidMemberSource kOverTwoNTRebids[] = {
    {"ResponderAfter1D1H2NT", nullptr, {"15"}},
    {"ResponderAfter1D1S2NT", nullptr, {"14"}},
};

// Row 2 stands above the part-score pass, so five clubs go to 5C even at 40; exactly four clubs
// pass there.
constexpr BidRowSource kAfter1D1H3C[] = {
    {"1", "hcp >= 14 and len(C) >= 4", "-> 4NT"},
    {"2", "len(C) >= 5", "-> 5C"},
    {"3", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(C) <= 2 and len(S) >= 5", "-> 3S"},
    {"5", "len(C) <= 2 and len(H) >= 5", "-> 3H"},
    {"6", "otherwise", "-> 3NT"},
};

// The ace ask needs five clubs here, against four after 1H. With 14 points and four clubs this
// hand passes at a part score of 40 and otherwise bids 3NT.
constexpr BidRowSource kAfter1D1S3C[] = {
    {"1", "hcp >= 14 and len(C) >= 5", "-> 4NT"},
    {"2", "len(C) >= 5", "-> 5C"},
    {"3", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(C) <= 2 and len(S) >= 5", "-> 3S"},
    {"5", "otherwise", "-> 3NT"},
};

// Row 2 passes with three diamonds; the club twins after 1C need four.
constexpr BidRowSource kAfter1D1H3D[] = {
    {"1", "hcp >= 11 and len(D) >= 4", "-> 5D"},
    {"2", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp >= 11", "-> 3NT"},
    {"4", "len(S) >= 5", "-> 3S"},
    {"5", "len(H) >= 5", "-> 3H"},
    {"6", "len(D) <= 1", "-> 3NT"},
    {"7", "otherwise", "-> Pass"},
};

// Rows 1 to 3 settle all hands of 11 or more. Below that, 8 points with four spades bid 3NT on one
// diamond but pass on two.
constexpr BidRowSource kAfter1D1S3D[] = {
    {"1", "hcp >= 11 and len(D) >= 4", "-> 5D"},
    {"2", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp >= 11", "-> 3NT"},
    {"4", "len(S) >= 5", "-> 3S"},
    {"5", "len(D) <= 1", "-> 3NT"},
    {"6", "otherwise", "-> Pass"},
};

// The first string names the placeholder and must match the {slam} written in the rows.
constexpr BidFamilySource kFamilies[] = {
    {"slam", kOverTwoNTRebidRows, kOverTwoNTRebids},
};

// The two rules over 2NT are absent here because kFamilies supplies them from one shared set of
// rows.
constexpr BidRuleSource kRules[] = {
    {"ResponderAfter1D1H1S", kAfter1D1H1S},  {"ResponderAfter1D1H1NT", kAfter1D1H1NT},
    {"ResponderAfter1D1S1NT", kAfter1D1S1NT}, {"ResponderAfter1D1H2C", kAfter1D1H2C},
    {"ResponderAfter1D1S2C", kAfter1D1S2C},  {"ResponderAfter1D1H2D", kAfter1D1H2D},
    {"ResponderAfter1D1S2D", kAfter1D1S2D},  {"ResponderAfter1D1H3C", kAfter1D1H3C},
    {"ResponderAfter1D1S3C", kAfter1D1S3C},  {"ResponderAfter1D1H3D", kAfter1D1H3D},
    {"ResponderAfter1D1S3D", kAfter1D1S3D},
};

}  // namespace

// constinit demands a constant initializer, so the rules are ready before any dynamic
// initialization runs.
constinit const BidRuleFile kResponderAfterOneDiamondMajorRules{
    "Responder's rebid after 1D 1H and 1D 1S", kRules, kFamilies};

}  // namespace bid
