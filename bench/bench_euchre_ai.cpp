// The Euchre computer player's harness, run by hand:
//   build/<kind>/bin/bench_euchre_ai
// FourComputers/<skill>: 10,000 seeded games to 10 points of four computer
// players of one skill (with stick the dealer in odd games); the counters
// say how many hands were played, how many bids, discards and cards a
// check refused, how many cards the play rules did not name, the answers'
// mean and longest time, and how many games did not end.
// VsRandom/<skill>: 1,000 deals, each played twice, a computer partnership
// of the skill sitting North-South and then East-West (with stick the
// dealer in odd deals), against a partnership that bids, discards and
// plays at random (uniformly over the bids the rules allow, alone or not,
// the dealer's six cards and the legal cards); the experts should win at
// least 90% of the games.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/TrickBench.h"
#include "games/tricks/euchre/EuchreSimulation.h"

namespace {

using trickbench::ReportAnswers;

struct Totals {
  int32_t hands = 0, plays = 0, redeals = 0, loneHands = 0, euchres = 0, marches = 0;
  int32_t unfinished = 0;
  trick::DecisionCounts bids, discards, cards;

  void Add(const EuchreSimResult& r) {
    hands += r.hands;
    plays += r.plays;
    redeals += r.redeals;
    loneHands += r.loneHands;
    euchres += r.euchres;
    marches += r.marches;
    unfinished += r.finished ? 0 : 1;
    bids.Add(r.bids);
    discards.Add(r.discards);
    cards.Add(r.cards);
  }
  void Report(benchmark::State& state, int32_t games) const {
    state.counters["games"] = games;
    state.counters["hands"] = hands;
    state.counters["plays"] = plays;
    state.counters["redeals"] = redeals;
    state.counters["loneHands"] = loneHands;
    state.counters["euchres"] = euchres;
    state.counters["marches"] = marches;
    state.counters["unfinished"] = unfinished;
    ReportAnswers(state, "bids", bids);
    ReportAnswers(state, "discards", discards);
    ReportAnswers(state, "cards", cards);
  }
};

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t northSouthWins = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < trickbench::kSelfPlayGames; ++g) {
      EuchreSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<EuchreSimSeat, 4> seats{};
      for (EuchreSimSeat& s : seats) s.skill = skill;
      const EuchreSimResult r = sim.PlayGame(seats, 10, g % 2 == 1);
      total.Add(r);
      northSouthWins += r.winningSide == 0 ? 1 : 0;
    }
  }
  total.Report(state, trickbench::kSelfPlayGames);
  state.counters["northSouthWins"] = northSouthWins;
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void VsRandom(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t wins = 0;
  for (auto _ : state) {
    trickbench::ForEachRotatedDeal(
        trickbench::kVersusDeals, 2, 5000, [&](uint32_t seed, int32_t side) {
          EuchreSimulation sim(seed);
          std::array<EuchreSimSeat, 4> seats{};
          for (int32_t i = 0; i < 4; ++i) {
            seats[i].random = i % 2 != side;
            seats[i].skill = skill;
          }
          const EuchreSimResult r = sim.PlayGame(seats, 10, seed % 2 == 1);
          total.Add(r);
          wins += r.winningSide == side ? 1 : 0;
        });
  }
  const int32_t games = 2 * trickbench::kVersusDeals;
  total.Report(state, games);
  state.counters["computerWins"] = wins;
  state.counters["winRate"] = static_cast<double>(wins) / games;
}
BENCHMARK(VsRandom)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
