// The Gin Rummy computer player's harness, run by hand:
//   build/<kind>/bin/bench_gin_ai
// TopSkillVsRandom: 2,000 seeded games to 100 points of the expert against
// a player that takes or passes the upcard, draws and discards at random
// (knocking, at random, only when its knock would stand); the expert sits
// in seat 0 in even games and seat 1 in odd ones. It should win at least
// 90% of them ("expertWinPercent").
// Decision: every decision of the expert in 200 such games, timed one by
// one; "longestMs" is the slowest (it should stay under 10 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "games/cribgin/gin/GinSimulation.h"

namespace {

constexpr int32_t kGames = 2000;
constexpr int32_t kTimedGames = 200;

gin::Options OneGame() {
  gin::Options o;
  o.matchKind = gin::kGamesMatch;
  o.matchGames = 1;
  return o;
}

std::array<GinSimulatedSeat, gin::kSeats> Seats(int32_t expertSeat) {
  std::array<GinSimulatedSeat, gin::kSeats> seats{};
  seats[static_cast<size_t>(1 - expertSeat)].random = true;
  seats[static_cast<size_t>(expertSeat)].skill = 2;
  return seats;
}

void TopSkillVsRandom(benchmark::State& state) {
  int32_t wins = 0, hands = 0, drawHands = 0, refused = 0, unfinished = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      const int32_t expert = g % 2;
      GinSimulation sim(static_cast<uint32_t>(7000 + g));
      const GinMatchResult r = sim.PlayMatch(Seats(expert), OneGame());
      wins += r.winner == expert ? 1 : 0;
      hands += r.hands;
      drawHands += r.drawHands;
      refused += r.refusedMoves + r.refusedKnocks;
      unfinished += r.finished ? 0 : 1;
    }
  }
  state.counters["games"] = kGames;
  state.counters["expertWins"] = wins;
  state.counters["expertWinPercent"] = 100.0 * wins / kGames;
  state.counters["hands"] = hands;
  state.counters["drawHands"] = drawHands;
  state.counters["refused"] = refused;
  state.counters["unfinished"] = unfinished;
}
BENCHMARK(TopSkillVsRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

void Decision(benchmark::State& state) {
  // The positions the expert decided in.
  std::vector<GinTableState> positions;
  for (int32_t g = 0; g < kTimedGames; ++g) {
    const int32_t expert = g % 2;
    GinSimulation sim(static_cast<uint32_t>(9000 + g));
    sim.onMove = [&](const GinTableState& before, const GinMove&, const GinTableState&) {
      if (before.current == expert) positions.push_back(before);
    };
    sim.PlayMatch(Seats(expert), OneGame());
  }
  Random random;
  random.Seed(1);
  GinAI ai(random);
  double longest = 0, total = 0;
  for (auto _ : state) {
    for (const GinTableState& t : positions) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ai.ChooseMove(t));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      longest = std::max(longest, ms);
      total += ms;
    }
  }
  state.counters["decisions"] = static_cast<double>(positions.size());
  state.counters["longestMs"] = longest;
  state.counters["meanMs"] = positions.empty() ? 0 : total / static_cast<double>(positions.size());
}
BENCHMARK(Decision)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
