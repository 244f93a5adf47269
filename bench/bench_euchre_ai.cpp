// The Euchre computer player's harness, run by hand:
//   build/<kind>/bin/bench_euchre_ai
// FourComputers/<skill>: 2,000 seeded games to 10 points of four computer
// players of one skill (with stick the dealer in odd games); the counters
// say how many hands were played and how many bids, discards and cards a
// check refused, and how many games did not end.
// TopSkillVsRandom: 2,000 games to 10 points of an expert partnership
// against a partnership that passes every bid it may pass, discards and
// plays at random (the experts sit North-South in even games, East-West in
// odd ones); the experts should win at least 90% of them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "games/tricks/euchre/EuchreSimulation.h"

namespace {

constexpr int32_t kGames = 2000;

struct Totals {
  int32_t hands = 0, plays = 0, redeals = 0, loneHands = 0, euchres = 0, marches = 0;
  int32_t illegalBids = 0, badDiscards = 0, illegalCards = 0, unfinished = 0;

  void Add(const EuchreSimResult& r) {
    hands += r.hands;
    plays += r.plays;
    redeals += r.redeals;
    loneHands += r.loneHands;
    euchres += r.euchres;
    marches += r.marches;
    illegalBids += r.illegalBids;
    badDiscards += r.badDiscards;
    illegalCards += r.illegalCards;
    unfinished += r.finished ? 0 : 1;
  }
  void Report(benchmark::State& state) const {
    state.counters["games"] = kGames;
    state.counters["hands"] = hands;
    state.counters["plays"] = plays;
    state.counters["redeals"] = redeals;
    state.counters["loneHands"] = loneHands;
    state.counters["euchres"] = euchres;
    state.counters["marches"] = marches;
    state.counters["illegalBids"] = illegalBids;
    state.counters["badDiscards"] = badDiscards;
    state.counters["illegalCards"] = illegalCards;
    state.counters["unfinished"] = unfinished;
  }
};

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int16_t>(state.range(0));
  Totals total;
  int32_t northSouthWins = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      EuchreSimulation sim(static_cast<uint32_t>(1000 + g));
      std::array<EuchreSimSeat, 4> seats{};
      for (EuchreSimSeat& s : seats) s.skill = skill;
      const EuchreSimResult r = sim.PlayGame(seats, 10, g % 2 == 1);
      total.Add(r);
      northSouthWins += r.winningSide == 0 ? 1 : 0;
    }
  }
  total.Report(state);
  state.counters["northSouthWins"] = northSouthWins;
}
BENCHMARK(FourComputers)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void TopSkillVsRandom(benchmark::State& state) {
  Totals total;
  int32_t wins = 0;
  for (auto _ : state) {
    for (int32_t g = 0; g < kGames; ++g) {
      EuchreSimulation sim(static_cast<uint32_t>(5000 + g));
      const bool expertNorthSouth = g % 2 == 0;
      std::array<EuchreSimSeat, 4> seats{};
      for (int32_t i = 0; i < 4; ++i) seats[i].random = (i % 2 == 0) != expertNorthSouth;
      const EuchreSimResult r = sim.PlayGame(seats, 10, false);
      total.Add(r);
      wins += r.winningSide == (expertNorthSouth ? 0 : 1) ? 1 : 0;
    }
  }
  total.Report(state);
  state.counters["expertWins"] = wins;
  state.counters["winRate"] = static_cast<double>(wins) / kGames;
}
BENCHMARK(TopSkillVsRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
