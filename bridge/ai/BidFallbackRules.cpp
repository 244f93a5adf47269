// The two fallback rules the engine runs after the dispatched rules: a part
// score cuts a raise of our own strain down to the cheapest game, and a
// Pass over the opponents' slam becomes a double with the defence for it.
#include "bridge/ai/BidEngine.h"

namespace bid {

namespace {

// Trick points of an undoubled contract, as the rules count them.
int TrickScore(int level, int strain) {
  if (strain == kNoTrump) return 30 * level + 10;
  return (strain >= kHearts ? 30 : 20) * level;
}
int StepValue(int strain) { return strain >= kHearts ? 30 : 20; }
int GameLevel(int strain) { return strain == kNoTrump ? 3 : strain >= kHearts ? 4 : 5; }

}  // namespace

void FallbackPartScoreGame(BidContext& ctx) {
  if (ctx.ourPartScore == 0) return;
  int chosen = -1, threes = 0;
  for (int i = 0; i < kCallCount; ++i)
    if (ctx.ratings[size_t(i)] == 3) chosen = i, ++threes;
  if (threes != 1) return;
  uint8_t bid = CallAt(chosen);
  uint8_t contract = ctx.auction->ContractBid();
  if (!IsBid(bid) || !IsBid(contract) || StrainOf(bid) != StrainOf(contract)) return;
  int strain = StrainOf(bid);
  if (LevelOf(bid) > GameLevel(strain)) return;
  int multiple = 1 << ctx.auction->ContractDoubling();
  if (ctx.ourPartScore + multiple * TrickScore(LevelOf(contract), strain) >= 100) {
    ctx.ratings[size_t(chosen)] = 2;
    ctx.ratings[0] = 3;
    return;
  }
  int step = StepValue(strain);
  int t = ctx.ourPartScore + TrickScore(LevelOf(bid), strain);
  int candidate = chosen;
  while (t >= 100 + step) {
    ctx.ratings[size_t(candidate)] = 2;
    candidate -= 5;  // the same strain one level lower
    ctx.ratings[size_t(candidate)] = 3;
    t -= step;
  }
}

void FallbackDoubleSlam(BidContext& ctx) {
  if (ctx.ratings[kDoubleIndex] == -1 || ctx.ratings[0] != 3) return;
  // The contract is the highest bid that is illegal now.
  int contract = 0;
  for (int i = 1; i <= 35; ++i)
    if (ctx.ratings[size_t(i)] == -1) contract = i;
  if (contract == 0) return;
  uint8_t bid = CallAt(contract);
  int level = LevelOf(bid), strain = StrainOf(bid);
  bool defence = false;
  if (strain == kNoTrump)
    defence = (level == 7 && ctx.aces >= 1) || (level == 6 && ctx.aces >= 2);
  else
    defence = (level == 7 && ctx.suitPoints[size_t(strain - 1)] >= 4) ||
              (level == 6 && ctx.suitPoints[size_t(strain - 1)] >= 7);
  if (!defence) return;
  ctx.ratings[0] = 2;
  ctx.ratings[kDoubleIndex] = 3;
}

}  // namespace bid
