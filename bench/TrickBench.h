// What the trick tables' computer-player benches share: the seeded games
// they play (each deal replayed with the seats rotated, so that every side
// sits at every place with the same cards) and the counters that report
// the computer player's answers (how many, how many the rules refused, how
// many named nothing, their mean and longest time in microseconds).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "games/tricks/TrickSimulation.h"

namespace trickbench {

// Games of four computer players of one skill, and deals of a computer
// side against random players (each played once per rotation).
constexpr int32_t kSelfPlayGames = 10000;
constexpr int32_t kVersusDeals = 1000;

inline void ReportAnswers(benchmark::State& state, const std::string& name,
                          const trick::DecisionCounts& counts) {
  state.counters[name] = counts.decisions;
  state.counters[name + "Illegal"] = counts.illegal;
  state.counters[name + "Null"] = counts.nulls;
  state.counters[name + "MeanUs"] = counts.MeanMicros();
  state.counters[name + "LongestUs"] = counts.longestMicros;
}

// Plays `play(deal seed, rotation)` for every deal and rotation.
template <class Play>
void ForEachRotatedDeal(int32_t deals, int32_t rotations, uint32_t firstSeed, const Play& play) {
  for (int32_t d = 0; d < deals; ++d)
    for (int32_t r = 0; r < rotations; ++r) play(firstSeed + static_cast<uint32_t>(d), r);
}

}  // namespace trickbench
