// The first call of a side over the opponents' opening, and its calls after
// passing over it. Each looks their calls up in its table and runs the
// entry's rule; an auction the table does not list rates Pass.
#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// Directly over the opening (no call of ours yet).
constexpr BidDispatchSource kOverOpening[] = {
    {"| 1C", "RuleOverOneClub"},     {"| 1D", "RuleOverOneDiamond"},
    {"| 1H", "RuleOverOneHeart"},    {"| 1S", "RuleOverOneSpade"},
    {"| 1NT", "RuleOverOneNotrump"}, {"| 2D", "RuleOverTwoDiamonds"},
    {"| 2H", "RuleOverTwoHearts"},   {"| 2S", "RuleOverTwoSpades"},
    {"| 3C", "RuleOverThreeClubs"},  {"| 3D", "RuleOverThreeDiamonds"},
    {"| 3H", "RuleOverThreeHearts"}, {"| 3S", "RuleOverThreeSpades"},
};

// Our pass over the opening, then the opener's partner's call.
constexpr BidDispatchSource kAfterPass[] = {
    {"P | 1C P", "RuleOverOneClubPass"},
    {"P | 1D P", "RuleOverOneDiamondPass"},
    {"P | 1H P", "RuleOverOneHeartPass"},
    {"P | 1S P", "RuleOverOneSpadePass"},
    {"P | 1NT P", "RuleOverOneNotrumpPass"},
    {"P | 1C 1D", "RuleOverOneClubOneDiamond"},
    {"P | 1C 1H", "RuleOverOneClubOneHeart"},
    {"P | 1C 1S", "RuleOverOneClubOneSpade"},
    {"P | 1C 2C; 1C 1NT", "RuleOverOneClubRaiseOrNotrump"},
    {"P | 1D 1H", "RuleOverOneDiamondOneHeart"},
    {"P | 1D 1S", "RuleOverOneDiamondOneSpade"},
    {"P | 1D 1NT", "RuleOverOneDiamondOneNotrump"},
    {"P | 1D 2D", "RuleOverOneDiamondTwoDiamonds"},
    {"P | 1H 1S", "RuleOverOneHeartOneSpade"},
    {"P | 1H 1NT", "RuleOverOneHeartOneNotrump"},
    {"P | 1H 2H", "RuleOverOneHeartTwoHearts"},
    {"P | 1S 2S", "RulePass"},
    {"P | 1S 1NT", "RuleOverOneSpadeOneNotrump"},
    {"P | 2D P", "RuleOverTwoDiamonds"},
    {"P | 2H P", "RuleOverTwoHearts"},
    {"P | 2S P", "RuleOverTwoSpades"},
    {"P | 3C P", "RuleOverThreeClubs"},
    {"P | 3D P", "RuleOverThreeDiamonds"},
    {"P | 3H P", "RuleOverThreeHearts"},
    {"P | 3S P", "RuleOverThreeSpades"},
};

const BidDispatchTable kOverOpeningTable("BidOverOpening", kOverOpening);
const BidDispatchTable kAfterPassTable("BidAfterPassOverOpening", kAfterPass);

}  // namespace

void BidOverOpening(BidContext& ctx) {
  if (!kOverOpeningTable.Dispatch(ctx)) ctx.ratings[0] = 3;
}

void BidAfterPassOverOpening(BidContext& ctx) {
  if (!kAfterPassTable.Dispatch(ctx)) ctx.ratings[0] = 3;
}

}  // namespace bid
