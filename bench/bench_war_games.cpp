// War's self-play harness, run by hand:
//   build/<kind>/bin/bench_war_games
// SeededGames/<winning>: 10,000 seeded games of a 3-, 6- or 9-war game
// (War has no computer strategy: both seats play their top card). The
// counters are each ending's share of the games ("tanks", "empty_pile",
// "tied", "cap"), the battles and wars per game, the longest queue one
// resolution wrote ("longest_queue", against its room of 400 events) and
// the games whose cards or queue went wrong ("faults", always 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "games/family/war/WarSimulation.h"

namespace {

using namespace war;

constexpr int32_t kGames = 10000;

void SeededGames(benchmark::State& state) {
  const auto winning = static_cast<int32_t>(state.range(0));
  int32_t endings[5] = {};
  int64_t battles = 0, wars = 0;
  int32_t longest = 0, faults = 0;
  for (auto _ : state) {
    for (uint32_t seed = 1; seed <= kGames; ++seed) {
      TableOptions options;
      options.winning = winning;
      options.chatterLevel = 16;
      WarSimulation sim(seed);
      const GameResult r = sim.PlayGame(options);
      ++endings[static_cast<int32_t>(r.ending)];
      battles += r.battles;
      wars += r.wars;
      longest = std::max(longest, r.longestQueue);
      if (!r.cardsConserved || r.refusedEvents || r.ending == Ending::kNone) ++faults;
    }
  }
  const double games = static_cast<double>(kGames) * static_cast<double>(state.iterations());
  state.counters["tanks"] = endings[static_cast<int32_t>(Ending::kTanks)] / games;
  state.counters["empty_pile"] = endings[static_cast<int32_t>(Ending::kEmptyPile)] / games;
  state.counters["tied"] = endings[static_cast<int32_t>(Ending::kTied)] / games;
  state.counters["cap"] = endings[static_cast<int32_t>(Ending::kBattleCap)] / games;
  state.counters["battles"] = static_cast<double>(battles) / games;
  state.counters["wars"] = static_cast<double>(wars) / games;
  state.counters["longest_queue"] = longest;
  state.counters["faults"] = faults;
}

BENCHMARK(SeededGames)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
