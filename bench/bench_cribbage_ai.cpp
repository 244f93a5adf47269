// The Cribbage computer player at its top skill against a player that
// discards and pegs at random, over thousands of seeded games with the
// seats alternating. Prints the share of games won and the mean and
// longest decision time of the computer player.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "games/cribgin/cribbage/CribbageSimulation.h"
#include "games/cribgin/cribbage/CribbageStatistics.h"

namespace {

void BM_ExpertAgainstRandom(benchmark::State& state) {
  const int32_t games = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    int32_t won = 0, skunks = 0;
    int64_t nanos = 0, longest = 0, decisions = 0;
    for (int32_t g = 0; g < games; ++g) {
      const int32_t expertSeat = g % 2;
      std::array<cribbage::SimulatedSeat, 2> seats{};
      seats[static_cast<size_t>(expertSeat)] = {false, 2};
      seats[static_cast<size_t>(1 - expertSeat)] = {true, 0};
      cribbage::CribbageSimulation sim(static_cast<uint32_t>(g + 1));
      sim.SetTiming(true);
      const cribbage::SimulationResult r = sim.PlayGame(seats, cribbage::Options{0, 2, 1, 0, 1, 0});
      if (r.winner == expertSeat) ++won, skunks += r.skunk > 0;
      nanos += r.decisionNanos;
      decisions += r.timedDecisions;
      longest = std::max(longest, r.longestDecisionNanos);
    }
    state.counters["won_percent"] = 100.0 * won / games;
    state.counters["skunks_given"] = skunks;
    state.counters["mean_decision_us"] =
        decisions ? nanos / 1000.0 / static_cast<double>(decisions) : 0.0;
    state.counters["longest_decision_us"] = static_cast<double>(longest) / 1000.0;
    std::printf("expert won %d of %d games (%.1f%%); mean decision %.1f us, longest %.1f us\n", won,
                games, 100.0 * won / games,
                decisions ? nanos / 1000.0 / static_cast<double>(decisions) : 0.0,
                static_cast<double>(longest) / 1000.0);
  }
}
BENCHMARK(BM_ExpertAgainstRandom)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The game's count of every hand of four with every starter against the
// known distribution of hand scores.
void BM_CountEveryHand(benchmark::State& state) {
  for (auto _ : state) {
    const cribbage::ScoreDistribution seen = cribbage::CountEveryHand();
    const bool same = seen == cribbage::KnownHandScoreDistribution();
    state.counters["distribution_matches"] = same ? 1 : 0;
    std::printf("hand score distribution over 12,994,800 hands: %s (0: %lld, 28: %lld, 29: %lld)\n",
                same ? "as known" : "DIFFERS", static_cast<long long>(seen[0]),
                static_cast<long long>(seen[28]), static_cast<long long>(seen[29]));
  }
}
BENCHMARK(BM_CountEveryHand)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
