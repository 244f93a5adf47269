// Four computer players bidding seeded random deals: every call must be
// legal and every auction must end; `seen` is told the rule that chose
// each call (null when no rule rated).
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace bidtest {

// Returns the number of auctions in which `seen` returned true at least once.
inline int RunComputerAuctions(unsigned seed, int deals,
                               const std::function<bool(const bid::BidRule*)>& seen) {
  bridge::SeedRandom(seed);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  int marked = 0;
  for (int round = 0; round < deals; ++round) {
    BridgeDeal deal;
    deal.Shuffle();
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(round)));
    bool mark = false;
    while (!auction.IsOver()) {
      EXPECT_LT(auction.GetCallCount(), 320) << "the auction does not end, round " << round;
      if (auction.GetCallCount() >= 320) return marked;
      BridgeCall call = player.ChooseCall(deal.GetHand(auction.GetNextCaller()), auction, scoring, player);
      EXPECT_TRUE(auction.IsLegalCall(call)) << "round " << round;
      if (!auction.IsLegalCall(call)) return marked;
      mark = seen(bid::LastTrace().rule) || mark;
      auction.AddCall(call);
    }
    marked += mark;
  }
  return marked;
}

}  // namespace bidtest
