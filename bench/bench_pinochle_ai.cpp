// The Pinochle computer player's harness, run by hand:
//   build/<kind>/bin/bench_pinochle_ai
// VsRandom/<type>: 500 deals of whole games, each played twice with the
// seats rotated, a pair of expert computers (partners in types 1-3, two of
// the four players in Four-Hand, the one opponent in Two-Hand) against
// random-legal players (they bid uniformly among a pass and raises of 10
// to 50, name a random trump, trade the dix at random and play any legal
// card). The counters: the experts' share of the games won (at least 90%
// in the four-handed types), the games that did not end, and the answers
// of the computer player: how many, how many the rules refused (replaced
// by the first legal card, as the game does), their mean and longest time.
// SelfPlay/<type>: 300 games of four experts, for the hands and sets.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/TrickBench.h"
#include "games/tricks/pinochle/PinochleSimulation.h"

namespace {

using trickbench::ReportAnswers;

constexpr int32_t kDeals = 500;
constexpr int32_t kSelfPlay = 300;

struct Totals {
  int32_t games = 0, wins = 0, ties = 0, unfinished = 0, hands = 0, sets = 0, refused = 0, badTotals = 0;
  trick::DecisionCounts bids, cards, melds;

  void Add(const PinochleSimResult& r) {
    ++games;
    hands += r.hands;
    sets += r.sets;
    refused += r.refused;
    badTotals += r.badTrickTotals;
    unfinished += r.finished ? 0 : 1;
    ties += r.tie ? 1 : 0;
    bids.Add(r.bids);
    cards.Add(r.cards);
    melds.Add(r.melds);
  }
  void Report(benchmark::State& state) const {
    state.counters["games"] = games;
    state.counters["expertWinPercent"] = games > 0 ? 100.0 * wins / games : 0;
    state.counters["ties"] = ties;
    state.counters["unfinished"] = unfinished;
    state.counters["hands"] = hands;
    state.counters["sets"] = sets;
    state.counters["refusedMoves"] = refused;
    state.counters["badTrickTotals"] = badTotals;
    ReportAnswers(state, "bids", bids);
    ReportAnswers(state, "cards", cards);
    ReportAnswers(state, "melds", melds);
  }
};

void VsRandom(benchmark::State& state) {
  const auto type = static_cast<int16_t>(state.range(0));
  Totals total;
  for (auto _ : state) {
    trickbench::ForEachRotatedDeal(kDeals, 2, 5000u, [&](uint32_t seed, int32_t rotation) {
      std::array<PinochleSimSeat, 4> seats{};
      // Experts at even players in rotation 0, at odd players in rotation 1
      // (Two-Hand: player 0, then player 1).
      for (int32_t p = 0; p < 4; ++p) seats[static_cast<size_t>(p)].random = (p % 2 == 0) == (rotation == 1);
      PinochleSimulation sim(seed);
      const PinochleSimResult r = sim.PlayGame(type, seats);
      total.Add(r);
      if (!r.tie && !seats[static_cast<size_t>(r.winner)].random) ++total.wins;
    });
  }
  total.Report(state);
}
BENCHMARK(VsRandom)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

void SelfPlay(benchmark::State& state) {
  const auto type = static_cast<int16_t>(state.range(0));
  Totals total;
  for (auto _ : state) {
    for (int32_t g = 0; g < kSelfPlay; ++g) {
      PinochleSimulation sim(static_cast<uint32_t>(100 + g));
      const std::array<PinochleSimSeat, 4> seats{};
      total.Add(sim.PlayGame(type, seats));
    }
  }
  total.Report(state);
}
BENCHMARK(SelfPlay)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
