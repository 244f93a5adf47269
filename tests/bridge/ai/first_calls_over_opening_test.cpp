// The first calls over their opening, after passing over it and over their
// weak twos and preempts, in auctions of four computer players on random
// deals: every auction legal and finished, and the share of auctions in
// which one of these rules chose a call.
#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {

bool IsFirstCallRule(std::string_view name) {
  return name.starts_with("RuleOverOne") || name.starts_with("RuleOverTwo") ||
         name.starts_with("RuleOverThree");
}

TEST(FirstCallsOverOpening, RandomAuctionsReachTheRules) {
  bridge::SeedRandom(20261229);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  constexpr int kAuctions = 10000;
  int reached = 0, overcalled = 0;
  for (int round = 0; round < kAuctions; ++round) {
    BridgeDeal deal;
    deal.Shuffle();
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(round)));
    bool hit = false, bid = false;
    while (!auction.IsOver()) {
      ASSERT_LT(auction.GetCallCount(), 320) << "round " << round;
      const BridgeHand hand = deal.GetHand(auction.GetNextCaller());
      const BridgeCall call = player.ChooseCall(hand, auction, scoring, player);
      ASSERT_TRUE(auction.IsLegalCall(call)) << "round " << round;
      const bid::BidTrace trace = bid::LastTrace();
      if (trace.rule != nullptr && IsFirstCallRule(trace.rule->Name())) {
        hit = true;
        bid = bid || call != BridgeCall::Pass;
      }
      auction.AddCall(call);
    }
    reached += hit;
    overcalled += bid;
  }
  std::printf("auctions reaching a first-call rule: %.1f%%, with a call other than Pass: %.1f%%\n",
              100.0 * reached / kAuctions, 100.0 * overcalled / kAuctions);
  // Most random deals are opened, and the next seat then always asks these rules.
  EXPECT_GT(reached, kAuctions / 2);
  EXPECT_GT(overcalled, kAuctions / 10);
}

}  // namespace
