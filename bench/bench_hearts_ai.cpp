// The Hearts computer player's harness, run by hand:
//   build/<kind>/bin/bench_hearts_ai
// FourComputers/<skill>: 2,000 seeded games of four computer players of one
// skill; the counters say how many answers were illegal (or none), how many
// passes were not three different cards of the passer's hand, and the
// points per hand. TopSkillVsRandom: 2,000 games of an expert against three
// players that play a random legal card; the counters give each side's
// points per hand and their ratio (the expert should take at most half of
// what a random player takes).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "games/tricks/hearts/HeartsSimulation.h"

namespace {

constexpr int32_t kGames = 2000;

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  SimulationResult total;
  int32_t unfinished = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      HeartsSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<SimulatedSeat, 4> seats{};
      for (SimulatedSeat& s : seats) s.skill = skill;
      const SimulationResult r = sim.PlayGame(seats);
      total.hands += r.hands;
      total.illegalChoices += r.illegalChoices;
      total.badPasses += r.badPasses;
      total.plays += r.plays;
      total.moonShots += r.moonShots;
      for (int32_t i = 0; i < 4; ++i) total.points[i] += r.points[i];
      if (!r.finished) ++unfinished;
    }
  }
  state.counters["games"] = kGames;
  state.counters["hands"] = total.hands;
  state.counters["plays"] = total.plays;
  state.counters["illegal"] = total.illegalChoices;
  state.counters["badPasses"] = total.badPasses;
  state.counters["unfinished"] = unfinished;
  state.counters["moonShots"] = total.moonShots;
  const double hands = total.hands > 0 ? total.hands : 1;
  state.counters["pointsPerHandSeat0"] = total.points[0] / hands;
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void TopSkillVsRandom(benchmark::State& state) {
  SimulationResult total;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      HeartsSimulation sim(static_cast<uint32_t>(5000 + g));
      std::array<SimulatedSeat, 4> seats{};
      // The expert sits in a different seat each game.
      for (int32_t i = 0; i < 4; ++i) seats[i].random = i != g % 4;
      seats[g % 4].skill = 2;
      const SimulationResult r = sim.PlayGame(seats);
      total.hands += r.hands;
      total.illegalChoices += r.illegalChoices;
      total.badPasses += r.badPasses;
      total.points[0] += r.points[g % 4];
      for (int32_t i = 0; i < 4; ++i)
        if (i != g % 4) total.points[1] += r.points[i];
    }
  }
  const double hands = total.hands > 0 ? total.hands : 1;
  const double top = total.points[0] / hands, random = total.points[1] / (3 * hands);
  state.counters["hands"] = total.hands;
  state.counters["illegal"] = total.illegalChoices;
  state.counters["badPasses"] = total.badPasses;
  state.counters["topPerHand"] = top;
  state.counters["randomPerHand"] = random;
  state.counters["ratio"] = random > 0 ? top / random : 0;
}
BENCHMARK(TopSkillVsRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
