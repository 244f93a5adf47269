// The poker computer players measured over seeded headless hands:
//  - every limit level, 10,000 hands of eight computers each: no stuck
//    hand, no money made or lost;
//  - each personality's fold, wager (bet or raise) and bluff rates per
//    decision at full tables of computers;
//  - each personality's chip gain per hand against four random-legal
//    players (the same seeds for every personality).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "games/poker/PokerSimulation.h"

using namespace poker;

namespace {

// Plays one simulation per level, seeded 9001 to 9004. Only hands for which PlayHand returns true
// are counted, so a "hands" counter below 10,000 shows hands that did not complete.
void BM_EveryLevel(benchmark::State& state) {
  const int32_t level = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    PokerSimulation sim(9000 + static_cast<uint32_t>(level), 8);
    sim.FixLevel(level);
    int64_t played = 0;
    for (int32_t h = 0; h < 10000; ++h) played += sim.PlayHand() ? 1 : 0;
    state.counters["hands"] = static_cast<double>(played);
    state.counters["money_faults"] = static_cast<double>(sim.moneyFaults);
    state.counters["steps_per_hand"] = static_cast<double>(sim.steps) / static_cast<double>(played);
  }
}
BENCHMARK(BM_EveryLevel)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sums the counts of 20 simulations of 2,000 hands each and prints a table. Personalities are
// numbered from 1, so the array has one extra entry and entry 0 stays unused.
void BM_PersonalityRates(benchmark::State& state) {
  for (auto _ : state) {
    std::array<PersonalityCounts, kPersonalities + 1> sum{};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      PokerSimulation sim(seed, 8);
      // Adding the seed shifts every personality by one seat from one simulation to the next, so
      // that a rate does not hang on one fixed seating. The remainder plus 1 keeps the number
      // within 1 to kPersonalities.
      for (int32_t s = 0; s < kSeatCount; ++s)
        sim.SetPersonality(s, 1 + (s + static_cast<int32_t>(seed)) % kPersonalities);
      for (int32_t h = 0; h < 2000; ++h) sim.PlayHand();
      for (int32_t p = 1; p <= kPersonalities; ++p) {
        sum[p].decisions += sim.Counts()[p].decisions;
        sum[p].folds += sim.Counts()[p].folds;
        sum[p].raises += sim.Counts()[p].raises;
        sum[p].bluffs += sim.Counts()[p].bluffs;
      }
    }
    std::printf("\npersonality  decisions  fold%%  wager%%  bluff%%\n");
    for (int32_t p = 1; p <= kPersonalities; ++p) {
      // All three rates share this divisor, the personality's decisions, so they are percentages
      // of decisions and not of hands.
      const double d = static_cast<double>(sum[p].decisions);
      std::printf("%11d %10lld %6.1f %7.1f %7.2f\n", p, static_cast<long long>(sum[p].decisions),
                  100.0 * sum[p].folds / d, 100.0 * sum[p].raises / d, 100.0 * sum[p].bluffs / d);
    }
  }
}
BENCHMARK(BM_PersonalityRates)->Iterations(1)->Unit(benchmark::kMillisecond);

// Seats the tested personality in seat 0 and measures its bankroll change over up to 20,000 hands,
// 40 seeds of 500.
void BM_GainAgainstRandomLegal(benchmark::State& state) {
  for (auto _ : state) {
    std::printf("\npersonality  hands  chips per hand vs random-legal\n");
    // Starts far below any plausible result, so a personality that loses chips can still be the
    // best. The comparison is strict, so on a tie the lower number stays.
    double best = -1e9;
    int32_t bestP = 0;
    for (int32_t p = 1; p <= kPersonalities; ++p) {
      int64_t chips = 0, hands = 0;
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::array<bool, kSeatCount> persons{};
        // The four marked seats are the random-legal players; with seat 0 they make the five
        // passed to the simulation.
        persons[1] = persons[2] = persons[5] = persons[3] = true;
        PokerSimulation sim(seed * 7919, 5, persons);
        sim.SetPersonality(0, p);
        sim.FixLevel(1);
        for (int32_t h = 0; h < 500; ++h) {
          // The bankroll is read before each hand, so only that hand's change counts: 1,000 before
          // and 1,040 after adds 40.
          const int32_t before = sim.Table().seats[0].bankroll;
          if (!sim.PlayHand()) continue;
          // A negative handSeat leaves the hand out of both the chips and the divisor, as an
          // uncompleted hand is.
          if (sim.Table().seats[0].handSeat < 0) continue;
          chips += sim.Table().seats[0].bankroll - before;
          ++hands;
        }
      }
      const double perHand = static_cast<double>(chips) / static_cast<double>(hands);
      std::printf("%11d %6lld %+10.1f\n", p, static_cast<long long>(hands), perHand);
      if (perHand > best) best = perHand, bestP = p;
    }
    state.counters["best_personality"] = bestP;
    state.counters["best_chips_per_hand"] = best;
  }
}
BENCHMARK(BM_GainAgainstRandomLegal)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
