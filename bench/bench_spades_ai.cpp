// The Spades computer player's harness, run by hand:
//   build/<kind>/bin/bench_spades_ai
// FourComputers/<skill>: 2,000 seeded games of four computer players of one
// skill; the counters say how many bids and cards were illegal, how many
// games did not end, and how the Nil and Double Nil bids went.
// TopSkillVsRandom: 2,000 games of an expert partnership against a
// partnership that bids 3 and plays a random legal card (the expert side
// sits North-South in even games, East-West in odd ones); the expert side
// should win at least 90% of them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "games/tricks/spades/SpadesSimulation.h"

namespace {

constexpr int32_t kGames = 2000;

struct Totals {
  int32_t hands = 0, plays = 0, illegalBids = 0, illegalChoices = 0, unfinished = 0;
  int32_t nilBids = 0, nilsMade = 0, doubleNilBids = 0, doubleNilsMade = 0;

  void Add(const SpadesSimResult& r) {
    hands += r.hands;
    plays += r.plays;
    illegalBids += r.illegalBids;
    illegalChoices += r.illegalChoices;
    unfinished += r.finished ? 0 : 1;
    nilBids += r.nilBids;
    nilsMade += r.nilsMade;
    doubleNilBids += r.doubleNilBids;
    doubleNilsMade += r.doubleNilsMade;
  }
  void Report(benchmark::State& state) const {
    state.counters["games"] = kGames;
    state.counters["hands"] = hands;
    state.counters["plays"] = plays;
    state.counters["illegalBids"] = illegalBids;
    state.counters["illegalCards"] = illegalChoices;
    state.counters["unfinished"] = unfinished;
    state.counters["nilBids"] = nilBids;
    state.counters["nilsMade"] = nilsMade;
    state.counters["doubleNilBids"] = doubleNilBids;
    state.counters["doubleNilsMade"] = doubleNilsMade;
  }
};

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t northSouthWins = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      SpadesSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<SpadesSimSeat, 4> seats{};
      for (SpadesSimSeat& s : seats) s.skill = skill;
      const SpadesSimResult r = sim.PlayGame(seats);
      total.Add(r);
      northSouthWins += r.winner == 0 ? 1 : 0;
    }
  }
  total.Report(state);
  state.counters["northSouthWins"] = northSouthWins;
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void TopSkillVsRandom(benchmark::State& state) {
  Totals total;
  int32_t wins = 0, ties = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      SpadesSimulation sim(static_cast<uint32_t>(5000 + g));
      const bool expertNorthSouth = g % 2 == 0;
      std::array<SpadesSimSeat, 4> seats{};
      for (int32_t i = 0; i < 4; ++i) seats[i].random = (i % 2 == 0) != expertNorthSouth;
      const SpadesSimResult r = sim.PlayGame(seats);
      total.Add(r);
      wins += r.winner == (expertNorthSouth ? 0 : 1) ? 1 : 0;
      ties += r.finished && r.winner < 0 ? 1 : 0;
    }
  }
  total.Report(state);
  state.counters["expertWins"] = wins;
  state.counters["ties"] = ties;
  state.counters["winRate"] = static_cast<double>(wins) / kGames;
}
BENCHMARK(TopSkillVsRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
