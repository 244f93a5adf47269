// The Crazy Eights computer player's harness, run by hand:
//   build/<kind>/bin/bench_crazy_ai
// TopSkillVsRandom/<variant>/<players>: 3,000 seeded games of one expert
// against players that play a random legal card, the expert's seat
// rotated through the table's seats on the same deals; the counter "wins"
// is the expert's share of the games it won (a fair share is 1 / players),
// "fair" that share, "hands" the hands per game. The slowest time per move
// over a game is "slowest_us_per_move".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazySimulation.h"

namespace {

using namespace crazy;

constexpr int32_t kGames = 3000;

std::array<int32_t, kSeats> ActiveSeats(int16_t players, int32_t& count) {
  std::array<int32_t, kSeats> seats{};
  count = 0;
  for (int32_t s = 0; s < kSeats; ++s)
    if (IsActiveSeat(players, s)) seats[static_cast<size_t>(count++)] = s;
  return seats;
}

void TopSkillVsRandom(benchmark::State& state) {
  const auto variant = static_cast<int32_t>(state.range(0));
  const auto players = static_cast<int16_t>(state.range(1));
  int32_t activeCount = 0;
  const std::array<int32_t, kSeats> active = ActiveSeats(players, activeCount);
  int32_t wins = 0, hands = 0, unfinished = 0;
  double longestUs = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      const int32_t expertSeat = active[static_cast<size_t>(g % activeCount)];
      std::array<SimulatedSeat, kSeats> seats{};
      for (int32_t s = 0; s < kSeats; ++s) seats[static_cast<size_t>(s)].random = s != expertSeat;
      seats[static_cast<size_t>(expertSeat)].skill = 2;
      SimulationOptions options;
      options.variant = variant;
      options.playerCount = players;
      // Seats rotate over the same deals: one seed per rotation.
      CrazySimulation sim(static_cast<uint32_t>(500 + g / activeCount));
      const auto start = std::chrono::steady_clock::now();
      const SimulationResult r = sim.PlayGame(seats, options);
      const auto elapsed = std::chrono::steady_clock::now() - start;
      longestUs = std::max(longestUs, std::chrono::duration<double, std::micro>(elapsed).count() /
                                          std::max(1, r.plays + r.draws));
      hands += r.hands;
      if (!r.finished) ++unfinished;
      if (r.winner == expertSeat) ++wins;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["wins"] = wins / (runs * kGames);
  state.counters["fair"] = 1.0 / activeCount;
  state.counters["hands"] = hands / (runs * kGames);
  state.counters["unfinished"] = unfinished / runs;
  state.counters["slowest_us_per_move"] = longestUs;
}

BENCHMARK(TopSkillVsRandom)
    ->ArgsProduct({{kNormal, kVeryCrazy}, {2, 3, 4}})
    ->ArgNames({"variant", "players"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
