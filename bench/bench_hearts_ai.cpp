// The Hearts computer player's harness, run by hand:
//   build/<kind>/bin/bench_hearts_ai
// FourComputers/<skill>: 10,000 seeded games of four computer players of
// one skill; the counters say how many answers the rules refused (cards,
// illegal; passes, not three different cards of the passer's hand), how
// many named no card, the answers' mean and longest time, and the points
// per hand.
// VsRandom/<skill>: 1,000 deals, each played four times with one computer
// player of the skill in each seat against three players that pass and
// play at random (uniformly over the legal cards); the counters give each
// side's points per hand and their ratio (the expert should take at most
// half of what a random player takes).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/TrickBench.h"
#include "games/tricks/hearts/HeartsSimulation.h"

namespace {

using trickbench::ReportAnswers;

struct Totals {
  int32_t hands = 0, plays = 0, badPasses = 0, unfinished = 0, moonShots = 0;
  trick::DecisionCounts cards, passes;

  void Add(const SimulationResult& r) {
    hands += r.hands;
    plays += r.plays;
    badPasses += r.badPasses;
    unfinished += r.finished ? 0 : 1;
    moonShots += r.moonShots;
    cards.Add(r.cards);
    passes.Add(r.passes);
  }
  void Report(benchmark::State& state, int32_t games) const {
    state.counters["games"] = games;
    state.counters["hands"] = hands;
    state.counters["plays"] = plays;
    state.counters["badPasses"] = badPasses;
    state.counters["unfinished"] = unfinished;
    state.counters["moonShots"] = moonShots;
    ReportAnswers(state, "cards", cards);
    ReportAnswers(state, "passes", passes);
  }
};

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int64_t seat0Points = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < trickbench::kSelfPlayGames; ++g) {
      HeartsSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<SimulatedSeat, 4> seats{};
      for (SimulatedSeat& s : seats) s.skill = skill;
      const SimulationResult r = sim.PlayGame(seats);
      total.Add(r);
      seat0Points += r.points[0];
    }
  }
  total.Report(state, trickbench::kSelfPlayGames);
  state.counters["pointsPerHandSeat0"] =
      static_cast<double>(seat0Points) / (total.hands > 0 ? total.hands : 1);
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void VsRandom(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int64_t top = 0, random = 0;
  for (auto _ : state) {
    trickbench::ForEachRotatedDeal(trickbench::kVersusDeals, 4, 5000,
                                   [&](uint32_t seed, int32_t seat) {
                                     HeartsSimulation sim(seed);
                                     std::array<SimulatedSeat, 4> seats{};
                                     for (int32_t i = 0; i < 4; ++i) seats[i].random = i != seat;
                                     seats[seat].skill = skill;
                                     const SimulationResult r = sim.PlayGame(seats);
                                     total.Add(r);
                                     for (int32_t i = 0; i < 4; ++i)
                                       (i == seat ? top : random) += r.points[i];
                                   });
  }
  total.Report(state, 4 * trickbench::kVersusDeals);
  const double hands = total.hands > 0 ? total.hands : 1;
  const double topPerHand = top / hands, randomPerHand = random / (3 * hands);
  state.counters["topPerHand"] = topPerHand;
  state.counters["randomPerHand"] = randomPerHand;
  state.counters["ratio"] = randomPerHand > 0 ? topPerHand / randomPerHand : 0;
}
BENCHMARK(VsRandom)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
