// The Spades computer player's harness, run by hand:
//   build/<kind>/bin/bench_spades_ai
// FourComputers/<skill>: 10,000 seeded games of four computer players of
// one skill; the counters say how many bids and cards the rules refused,
// how many cards were null, the answers' mean and longest time, how many
// games did not end, and how the Nil and Double Nil bids went.
// VsRandom/<skill>: 1,000 deals, each played twice, a computer partnership
// of the skill sitting North-South and then East-West, against a
// partnership that bids and plays at random (uniformly over the bids,
// Nil and Double Nil included, and the legal cards); the beginner should
// win at least 75% of the games, the expert at least 90%.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/TrickBench.h"
#include "games/tricks/spades/SpadesSimulation.h"

namespace {

using trickbench::ReportAnswers;

struct Totals {
  int32_t hands = 0, plays = 0, unfinished = 0;
  int32_t nilBids = 0, nilsMade = 0, doubleNilBids = 0, doubleNilsMade = 0;
  trick::DecisionCounts bids, cards;

  void Add(const SpadesSimResult& r) {
    hands += r.hands;
    plays += r.plays;
    unfinished += r.finished ? 0 : 1;
    nilBids += r.nilBids;
    nilsMade += r.nilsMade;
    doubleNilBids += r.doubleNilBids;
    doubleNilsMade += r.doubleNilsMade;
    bids.Add(r.bids);
    cards.Add(r.cards);
  }
  void Report(benchmark::State& state, int32_t games) const {
    state.counters["games"] = games;
    state.counters["hands"] = hands;
    state.counters["plays"] = plays;
    state.counters["unfinished"] = unfinished;
    state.counters["nilBids"] = nilBids;
    state.counters["nilsMade"] = nilsMade;
    state.counters["doubleNilBids"] = doubleNilBids;
    state.counters["doubleNilsMade"] = doubleNilsMade;
    ReportAnswers(state, "bids", bids);
    ReportAnswers(state, "cards", cards);
  }
};

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t northSouthWins = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < trickbench::kSelfPlayGames; ++g) {
      SpadesSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<SpadesSimSeat, 4> seats{};
      for (SpadesSimSeat& s : seats) s.skill = skill;
      const SpadesSimResult r = sim.PlayGame(seats);
      total.Add(r);
      northSouthWins += r.winner == 0 ? 1 : 0;
    }
  }
  total.Report(state, trickbench::kSelfPlayGames);
  state.counters["northSouthWins"] = northSouthWins;
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void VsRandom(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t wins = 0, ties = 0;
  for (auto _ : state) {
    trickbench::ForEachRotatedDeal(trickbench::kVersusDeals, 2, 5000,
                                   [&](uint32_t seed, int32_t side) {
                                     SpadesSimulation sim(seed);
                                     std::array<SpadesSimSeat, 4> seats{};
                                     for (int32_t i = 0; i < 4; ++i) {
                                       seats[i].random = i % 2 != side;
                                       seats[i].skill = skill;
                                     }
                                     const SpadesSimResult r = sim.PlayGame(seats);
                                     total.Add(r);
                                     wins += r.winner == side ? 1 : 0;
                                     ties += r.finished && r.winner < 0 ? 1 : 0;
                                   });
  }
  const int32_t games = 2 * trickbench::kVersusDeals;
  total.Report(state, games);
  state.counters["computerWins"] = wins;
  state.counters["ties"] = ties;
  state.counters["winRate"] = static_cast<double>(wins) / games;
}
BENCHMARK(VsRandom)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
