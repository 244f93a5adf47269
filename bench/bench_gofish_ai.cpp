// The Go Fish computer player's harness, run by hand:
//   build/<kind>/bin/bench_gofish_ai
// SkillVsIntermediates/<skill>: 2,000 seeded four-player games in which
// one seat (a different one each game) plays at the given skill against
// three intermediates; the counters give that seat's share of hands and
// games won (a quarter each for an equal player). TopSkillVsRandom: the
// expert against three players who ask for a random rank of a random
// opponent. TwoPlayer/<skill>: the skill against one intermediate. Every
// game is checked: 13 books a hand, 52 distinct cards, legal asks.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "games/family/gofish/FishSimulation.h"

namespace {

using fish::FishSimulation;
using fish::SimulatedSeat;
using fish::SimulationResult;

constexpr int32_t kGames = 2000;

struct Tally {
  double hands = 0, handsWon = 0, games = 0, gamesWon = 0, books = 0;
  int32_t faults = 0, unfinished = 0;
};

Tally Play(int32_t players, int32_t skill, bool randomOpponents, uint32_t seedBase) {
  Tally t;
  for (int32_t g = 0; g < kGames; ++g) {
    FishSimulation sim(seedBase + static_cast<uint32_t>(g));
    std::array<SimulatedSeat, 4> seats{};
    const int32_t tested = g % players;
    for (int32_t i = 0; i < 4; ++i) {
      seats[i].skill = 1;
      seats[i].random = randomOpponents && i != tested;
    }
    seats[tested].skill = static_cast<int16_t>(skill);
    const SimulationResult r = sim.PlayGame(players, seats);
    t.hands += r.hands;
    t.handsWon += r.handsWon[tested];
    t.books += r.books[tested];
    t.games += 1;
    if (r.winner == tested) t.gamesWon += 1;
    t.faults += r.badBookTotals + r.illegalAsks + r.lostCards + r.stuckHands;
    if (!r.finished) ++t.unfinished;
  }
  return t;
}

void Report(benchmark::State& state, const Tally& t) {
  state.counters["games"] = t.games;
  state.counters["hands"] = t.hands;
  state.counters["handShare"] = t.hands > 0 ? t.handsWon / t.hands : 0;
  state.counters["gameShare"] = t.games > 0 ? t.gamesWon / t.games : 0;
  state.counters["booksPerHand"] = t.hands > 0 ? t.books / t.hands : 0;
  state.counters["faults"] = t.faults;
  state.counters["unfinished"] = t.unfinished;
}

void SkillVsIntermediates(benchmark::State& state) {
  Tally t;
  for (auto _ : state) t = Play(4, static_cast<int32_t>(state.range(0)), false, 1000);
  Report(state, t);
}
BENCHMARK(SkillVsIntermediates)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void TwoPlayer(benchmark::State& state) {
  Tally t;
  for (auto _ : state) t = Play(2, static_cast<int32_t>(state.range(0)), false, 3000);
  Report(state, t);
}
BENCHMARK(TwoPlayer)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void TopSkillVsRandom(benchmark::State& state) {
  Tally t;
  for (auto _ : state) t = Play(4, 2, true, 5000);
  Report(state, t);
}
BENCHMARK(TopSkillVsRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
