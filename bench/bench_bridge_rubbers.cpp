// The Bridge computer player at the table: one partnership of computer
// seats (strength 3) against a partnership that makes random legal calls
// and cards, over whole seeded rubbers (the auction and the play; the card
// play alone against double dummy is bench_bridge_ai) with the partnerships
// swapped on every second rubber (the same deals from both sides). Prints
// the computer side's share of the rubbers and its points a rubber, and the
// longest single decision.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "bridge/game/BridgeMoves.h"
#include "bridge/table/BridgeComputerSeat.h"

namespace {

struct Tally {
  int32_t rubbers = 0, won = 0;
  int64_t points = 0;
  double longestMicros = 0;
};

void PlayRubbers(int32_t count, Tally& tally) {
  for (int32_t r = 0; r < count; ++r) {
    const BridgeSide computerSide = r % 2 == 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest;
    std::mt19937 random(static_cast<uint32_t>(r / 2));
    const auto randomMove = RandomLegalChooser([&] { return static_cast<uint32_t>(random()); });
    BridgeSimulation sim([&](const BridgeMatchRecord& match, BridgeSeat seat) {
      if (bridge::DecidingSeat(match).GetSide() != computerSide) return randomMove(match, seat);
      const auto start = std::chrono::steady_clock::now();
      const BridgeMove move = bridge::ComputerMove(match, 3);
      const double micros = std::chrono::duration<double, std::micro>(
                                std::chrono::steady_clock::now() - start)
                                .count();
      tally.longestMicros = std::max(tally.longestMicros, micros);
      return move;
    });
    sim.StartRubber(false, BridgeSeat::North);
    sim.PlayRubber(static_cast<uint32_t>(r / 2) * 1000, 60);
    const BridgeRubber& rubber = *sim.Match().GetCurrentRubber();
    const int32_t ours = rubber.GetTotalScore(computerSide);
    const int32_t theirs = rubber.GetTotalScore(computerSide.GetOther());
    ++tally.rubbers;
    if (ours > theirs) ++tally.won;
    tally.points += ours - theirs;
  }
}

void BM_BridgeComputerAgainstRandom(benchmark::State& state) {
  Tally tally;
  for (auto _ : state) PlayRubbers(static_cast<int32_t>(state.range(0)), tally);
  state.counters["rubbers"] = tally.rubbers;
  state.counters["won_share"] = tally.rubbers ? static_cast<double>(tally.won) / tally.rubbers : 0;
  state.counters["points_per_rubber"] =
      tally.rubbers ? static_cast<double>(tally.points) / tally.rubbers : 0;
  state.counters["longest_decision_us"] = tally.longestMicros;
}
BENCHMARK(BM_BridgeComputerAgainstRandom)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
