// The responder's second call after 1C and its 1H or 1S response, once the
// opener has rebid (the opponents passed); five of the rules serve the 1D
// auctions too. The 4NT bids are ace asks.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

// Rows are tried from the top, so each one narrows the next. Row 3 also collects 13 or more when
// diamonds, the unbid suit, lack 3 points: 14 with three spades and pts(D) = 2 bids 2NT. Row 5
// therefore sees at most 9, and rows 6 and 7 at most 10 with three spades or fewer.
constexpr BidRowSource kAfter1C1H1S[] = {
    {"1", "hcp >= 13 and len(S) >= 4", "-> 4S"},
    {"2", "hcp >= 13 and pts(D) >= 3", "ourPartScore >= 60 -> 1NT; ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"3", "hcp >= 11 and len(S) <= 3", "ourPartScore >= 60 -> 1NT; otherwise -> 2NT"},
    {"4", "hcp >= 10 and len(S) >= 4", "-> 2S"},
    {"5", "len(S) >= 4", "-> Pass"},
    {"6", "len(H) >= 6", "-> 2H"},
    {"7", "otherwise", "-> 1NT"},
};

// Row 2 also takes stronger hands that fail row 1, so 15 with pts(S) = 2 still only invites.
// Spades are tested before hearts, and the call is the same at every part score.
constexpr BidRowSource kAfter1C1H1NT[] = {
    {"1", "hcp >= 13 and pts(S) >= 3 and pts(D) >= 3", "-> 3NT"},
    {"2", "hcp >= 11", "len(S) >= 5 -> 3S; len(H) >= 6 -> 3H; otherwise -> 2NT"},
    {"3", "len(S) >= 5", "-> 2S"},
    {"4", "len(H) >= 6", "-> 2H"},
    {"5", "otherwise", "-> Pass"},
};

// Row 2 takes every hand up to 10, which leaves rows 3 and 4 with 11 or more. With row 3 placed
// first, a weak hand with six spades would jump to 3S.
constexpr BidRowSource kAfter1C1S1NT[] = {
    {"1", "hcp >= 13 and pts(H) >= 3 and pts(D) >= 3", "-> 3NT"},
    {"2", "hcp <= 10", "len(S) >= 6 -> 2S; otherwise -> Pass"},
    {"3", "len(S) >= 6", "-> 3S"},
    {"4", "otherwise", "-> 2NT"},
};

// Row 2 has no strength test because 3C completes the game at 40: a 6-count with three clubs
// raises. Row 4 stands before row 5 so that six hearts are rebid even with a singleton club.
constexpr BidRowSource kAfter1C1H2C[] = {
    {"1", "hcp >= 13 and pts(S) >= 3 and pts(D) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"3", "hcp >= 11 and len(S) >= 5", "-> 2S"},
    {"4", "len(H) >= 6", "-> 2H"},
    {"5", "len(C) <= 1", "-> 2NT"},
    {"6", "otherwise", "-> Pass"},
};

// Row 3 asks only for six spades: if rows 1 and 2 fail, hands of 6 and of 14 both bid 2S.
constexpr BidRowSource kAfter1C1S2C[] = {
    {"1", "hcp >= 13 and pts(H) >= 3 and pts(D) >= 3", "ourPartScore >= 30 -> 2NT; otherwise -> 3NT"},
    {"2", "len(C) >= 3 and ourPartScore >= 40", "-> 3C"},
    {"3", "len(S) >= 6", "-> 2S"},
    {"4", "len(C) <= 1", "-> 2NT"},
    {"5", "otherwise", "-> Pass"},
};

// Over the opener's reverse: {f} the suit whose support passes, {M} the
// responder's major.
constexpr BidRowSource kOverReverseRows[] = {
    {"1", "len(D) >= 3 and ourPartScore >= 40", "-> 3D"},
    {"2", "hcp <= 8 and len({f}) >= 3", "-> Pass"},
    {"3", "hcp <= 8 and len({M}) >= 6", "-> 2{M}"},
    {"4", "hcp >= 9 and ourPartScore <= 29", "-> 3NT"},
    {"5", "otherwise", "-> 2NT"},
};
// Values fill {f} and {M} in that order: with D and S, row 2 passes on three diamonds and row 3
// bids 2S on six spades. The 2H reverse keeps rows 2-5, leaving out the diamond raise. Row 4 stops
// at 29 because 2NT completes the game from 30.
constexpr BidMemberSource kOverReverses[] = {
    {"ResponderAfter1C1H2D", nullptr, {"D", "H"}},
    {"ResponderAfter1C1S2D", nullptr, {"D", "S"}},
    {"RuleOverReverseToTwoHearts", "2-5", {"H", "S"}},
};

// Row 1 has no length test; only 11 and 12 need the fifth heart. So 12 with four hearts passes.
constexpr BidRowSource kFourHeartsWith13[] = {
    {"1", "hcp >= 13", "-> 4H"},
    {"2", "hcp >= 11 and len(H) >= 5", "-> 4H"},
    {"3", "otherwise", "-> Pass"},
};

// After row 3 the hand has at most 10, and spades are shown before hearts. Ten with four clubs, no
// part score and no five-card major passes at row 7.
constexpr BidRowSource kAfter1C1H3C[] = {
    {"1", "hcp >= 11 and len(C) >= 4", "-> 5C"},
    {"2", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp >= 11", "-> 3NT"},
    {"4", "len(S) >= 5", "-> 3S"},
    {"5", "len(H) >= 5", "-> 3H"},
    {"6", "len(C) <= 1", "-> 3NT"},
    {"7", "otherwise", "-> Pass"},
};

constexpr BidRowSource kAfter1C1S3C[] = {
    {"1", "hcp >= 11 and len(C) >= 4", "-> 5C"},
    {"2", "len(C) >= 4 and ourPartScore >= 40", "-> Pass"},
    {"3", "hcp >= 11", "-> 3NT"},
    {"4", "len(S) >= 5", "-> 3S"},
    {"5", "len(C) <= 1", "-> 3NT"},
    {"6", "otherwise", "-> Pass"},
};

// The major rows need at most two diamonds, so three or four diamonds with a part score below 40
// bid 3NT even with a five-card major.
constexpr BidRowSource kAfter1C1H3D[] = {
    {"1", "hcp >= 14 and len(D) >= 5", "-> 4NT"},
    {"2", "len(D) >= 5", "-> 5D"},
    {"3", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"4", "len(D) <= 2 and len(S) >= 5", "-> 3S"},
    {"5", "len(D) <= 2 and len(H) >= 5", "-> 3H"},
    {"6", "otherwise", "-> 3NT"},
};

// Rows 3 and 4 cannot both match, since one needs at most two diamonds and the other at least
// three.
constexpr BidRowSource kAfter1C1S3D[] = {
    {"1", "hcp >= 14 and len(D) >= 5", "-> 4NT"},
    {"2", "len(D) >= 5", "-> 5D"},
    {"3", "len(D) <= 2 and len(S) >= 5", "-> 3S"},
    {"4", "len(D) >= 3 and ourPartScore >= 40", "-> Pass"},
    {"5", "otherwise", "-> 3NT"},
};

// In row 2, three hearts or fewer means exactly three, as row 1 took the shorter holdings. From a
// part score of 10, 3H completes the game and three-card support passes.
constexpr BidRowSource kOverJumpToThreeHearts[] = {
    {"1", "hcp >= 8 and len(H) <= 2", "-> 3NT"},
    {"2", "hcp >= 8 and ourPartScore <= 9", "len(H) <= 3 -> 3NT; otherwise -> 4H"},
    {"3", "otherwise", "-> Pass"},
};

// Over the opener's raise to game in the responder's major.
constexpr BidRowSource kAceAskWithFiveRows[] = {
    {"1", "hcp >= 14 and len({M}) >= 5", "-> 4NT"},
    {"2", "otherwise", "-> Pass"},
};
constexpr BidMemberSource kAceAsksWithFive[] = {
    {"RuleAceAskWithFiveHearts", nullptr, {"H"}},
    {"RuleAceAskWithFiveSpades", nullptr, {"S"}},
};

constexpr BidFamilySource kFamilies[] = {
    {"f M", kOverReverseRows, kOverReverses},
    {"M", kAceAskWithFiveRows, kAceAsksWithFive},
};

constexpr BidRuleSource kRules[] = {
    {"ResponderAfter1C1H1S", kAfter1C1H1S},  {"ResponderAfter1C1H1NT", kAfter1C1H1NT},
    {"ResponderAfter1C1S1NT", kAfter1C1S1NT}, {"ResponderAfter1C1H2C", kAfter1C1H2C},
    {"ResponderAfter1C1S2C", kAfter1C1S2C},  {"RuleFourHeartsWith13", kFourHeartsWith13},
    {"ResponderAfter1C1H3C", kAfter1C1H3C},  {"ResponderAfter1C1S3C", kAfter1C1S3C},
    {"ResponderAfter1C1H3D", kAfter1C1H3D},  {"ResponderAfter1C1S3D", kAfter1C1S3D},
    {"RuleOverJumpToThreeHearts", kOverJumpToThreeHearts},
};

}  // namespace

constinit const BidRuleFile kResponderAfterOneClubMajorRules{
    "Responder's rebid after 1C 1H and 1C 1S", kRules, kFamilies};

}  // namespace bid
