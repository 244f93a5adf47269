// The Bridge call engine's speed: four computer players bid seeded random
// deals to the end. Reports the calls per second, the longest single
// decision, and over the sweep how many deals were opened and passed out
// and how long the auctions ran (every call is checked legal).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "bridge/ai/BidRule.h"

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

// Four computer players bid one deal to the end; returns the calls made,
// keeps the longest decision and counts illegal answers (made Pass).
int64_t BidOneDeal(BridgeSAYCPlayerAI& player, const BridgeRubber& scoring, const Deal& d,
                   uint32_t dealer, BridgeAuction& auction, double& longest, int64_t& illegal) {
  int64_t calls = 0;
  auction.Start(BridgeSeat::FromSeatCode(dealer));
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
  return calls;
}

void BM_BidRandomDeals(benchmark::State& state) {
  bridge::SeedRandom(1);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  int64_t calls = 0, deals = 0, passedOut = 0, illegal = 0;
  double longest = 0;
  for (auto _ : state) {
    BridgeAuction auction;
    calls += BidOneDeal(player, scoring, NextDeal(), uint32_t(deals), auction, longest, illegal);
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

// How many rows of each rule file acted so far.
std::map<std::string, uint64_t> FileActs() {
  std::map<std::string, uint64_t> acts;
  for (const bid::BidRule& rule : bid::AllRules()) {
    uint64_t& n = acts[rule.File() ? rule.File()->title : "?"];
    for (int r = 0; r < rule.RowCount(); ++r) n += bid::RowHits(rule, r);
  }
  return acts;
}

// The share of 10,000 auctions of four computer players on seeded deals in
// which a rule of each rule file made a call (a row of it acted).
void BM_AuctionsReachingEachRuleFile(benchmark::State& state) {
  bridge::SeedRandom(2);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  std::map<std::string, int64_t> reached;
  int64_t deals = 0;
  bid::ClearRowHits();
  bid::CountRowHits(true);
  for (auto _ : state) {
    std::map<std::string, uint64_t> before = FileActs();
    BridgeAuction auction;
    double longest = 0;
    int64_t illegal = 0;
    BidOneDeal(player, scoring, NextDeal(), uint32_t(deals), auction, longest, illegal);
    for (const auto& [file, n] : FileActs()) reached[file] += n > before[file];
    ++deals;
  }
  bid::CountRowHits(false);
  for (const auto& [file, n] : reached)
    state.counters["% " + file] = 100.0 * double(n) / double(std::max<int64_t>(deals, 1));
}
BENCHMARK(BM_AuctionsReachingEachRuleFile)->Iterations(10000)->Unit(benchmark::kMillisecond);

}  // namespace
