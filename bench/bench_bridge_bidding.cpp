// The Bridge call engine's speed: four computer players bid seeded random
// deals to the end. Reports the calls per second, the longest single
// decision, and over the sweep how many deals were opened and passed out
// and how long the auctions ran (every call is checked legal).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {

struct Deal {
  BridgeHand hands[4];
};

// The next deal of the game's own generator.
Deal NextDeal() {
  BridgeDeal deal;
  deal.Shuffle();
  Deal d;
  for (uint32_t s = 0; s < 4; ++s) d.hands[s] = deal.GetHand(BridgeSeat::FromSeatCode(s));
  return d;
}

void BM_BidRandomDeals(benchmark::State& state) {
  bridge::SeedRandom(1);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  int64_t calls = 0, deals = 0, passedOut = 0, illegal = 0;
  double longest = 0;
  for (auto _ : state) {
    Deal d = NextDeal();
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(deals)));
    while (!auction.IsOver() && auction.GetCallCount() < 320) {
      const BridgeHand& hand = d.hands[auction.GetNextCaller().GetSeatCode()];
      auto start = std::chrono::steady_clock::now();
      BridgeCall call = player.ChooseCall(hand, auction, scoring, player);
      longest = std::max(longest, std::chrono::duration<double, std::micro>(
                                      std::chrono::steady_clock::now() - start).count());
      if (!auction.IsLegalCall(call)) ++illegal, call = BridgeCall::Pass;
      auction.AddCall(call);
      ++calls;
    }
    passedOut += auction.GetContract().IsEmpty();
    ++deals;
  }
  state.counters["calls/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
  state.counters["calls/deal"] = double(calls) / double(std::max<int64_t>(deals, 1));
  state.counters["passed out %"] = 100.0 * double(passedOut) / double(std::max<int64_t>(deals, 1));
  state.counters["illegal"] = double(illegal);
  state.counters["longest us"] = longest;
}
BENCHMARK(BM_BidRandomDeals)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
