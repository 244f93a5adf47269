/*
 * Turns a filled context into 38 ratings and reads the choice from them. The two auction codes
 * pick one branch, whose handlers write ratings, and a 3 left on an illegal call then moves to
 * Pass. ChosenCall needs the ratings RateCalls leaves, after its fallbacks.
 */
#include "bridge/ai/BidEngine.h"

#include "bridge/ai/BidRule.h"

namespace bid {

namespace {
BidTrace lastTrace;
}  // namespace

BidTrace LastTrace() { return lastTrace; }

void RunRule(const char* name, BidContext& ctx) {
  if (const BidRule* rule = FindRule(name)) rule->Run(ctx);
}

void RateCalls(BidContext& ctx) {
  for (int i = 0; i < kCallCount; ++i) ctx.ratings[size_t(i)] = ctx.legal[size_t(i)] ? 0 : -1;
  ctx.decided = 0;
  if (ctx.ourCode == kAuctionCodeTooLong) {
    ctx.ratings[0] = 3;
  } else if (ctx.ourCode == 0 && ctx.theirCode == 0) {
    BidOpening(ctx);
  } else if (ctx.ourCode == 0) {
    BidOverOpening(ctx);
  } else if (ctx.ourCode == kCodeOnePass) {
    BidAfterPassOverOpening(ctx);
  } else if (!DispatchCompetitive(ctx) && !BidAfterMajorOpening(ctx) && !BidAfterMinorOpening(ctx)) {
    BidAfterNotrumpOrTwoLevelOpening(ctx);
  }
  // A chosen call that is illegal now becomes Pass.
  for (int i = 0; i < kCallCount; ++i) {
    int32_t& r = ctx.ratings[size_t(i)];
    if (ctx.legal[size_t(i)] || r == -1) continue;
    if (r == 3) ctx.ratings[0] = 3;
    r = -1;
  }
  // Copied ahead of the fallbacks, so the trace holds what the dispatched rules recorded.
  lastTrace = BidTrace{ctx.lastRule, ctx.lastRow};
  if (ctx.ourCode == 0) return;
  if (ctx.weBidLast == 1 && ctx.decided == 0) FallbackPartScoreGame(ctx);
  if (ctx.weBidLast == 0) FallbackDoubleSlam(ctx);
}

uint8_t ChosenCall(const BidContext& ctx) {
  // The lowest index wins, so Pass at index 0 beats another call also rated 3.
  for (int i = 0; i < kCallCount; ++i)
    if (ctx.ratings[size_t(i)] == 3) return CallAt(i);
  return kPass;
}

void BidOpening(BidContext& ctx) {
  static const BidRule* const rule = FindRule("BidOpening");
  if (rule) rule->Run(ctx);
}

}  // namespace bid
