// The hand evaluator's speed: evaluations per second over ten million
// random seven-card hands dealt from a fixed seed, on one thread, with
// every value checked against the counting road; and the category counts
// of all 133,784,560 seven-card hands against the known ones.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/Random.h"
#include "games/poker/PokerCardList.h"

using namespace poker;

namespace {

constexpr int64_t kHands = 10'000'000;

// Thirteen ranks for each suit in turn, with suit codes 0x10, 0x20, 0x30 and 0x40. Index 27, for
// example, gives rank 1 of suit 0x30.
std::array<CardCode, kDeckSize> Deck() {
  std::array<CardCode, kDeckSize> d{};
  for (int32_t i = 0; i < kDeckSize; ++i)
    d[i] = MakeCode(static_cast<CardRank>(i % 13), static_cast<CardSuit>(0x10 * (1 + i / 13)));
  return d;
}

// Built on the first call and kept, because the benchmark function may be run several times and
// dealing must not be repeated or timed. The hands lie end to end, hand i starting at i * 7.
const std::vector<CardCode>& RandomHands() {
  static const std::vector<CardCode> hands = [] {
    std::vector<CardCode> h(static_cast<size_t>(kHands) * 7);
    Random r;
    r.Seed(20261228);
    auto d = Deck();
    for (int64_t i = 0; i < kHands; ++i) {
      // A partial shuffle that settles only the first seven places. The deck is not reset between
      // hands: swaps keep it a full set of 52, so the seven cards stay distinct.
      for (int32_t k = 0; k < 7; ++k) std::swap(d[k], d[k + r.Next(static_cast<uint32_t>(52 - k))]);
      std::copy(d.begin(), d.begin() + 7, h.begin() + i * 7);
    }
    return h;
  }();
  return hands;
}

void BM_EvaluateSevenCards(benchmark::State& state) {
  const auto& hands = RandomHands();
  uint64_t sum = 0;
  for (auto _ : state) {
    // The sum uses every result, and DoNotOptimize keeps the compiler from dropping the
    // evaluations.
    for (int64_t i = 0; i < kHands; ++i) sum += Evaluate(&hands[i * 7], 7).Packed();
    benchmark::DoNotOptimize(sum);
  }
  // kIsRate divides the total by the elapsed time; each iteration is one pass over all the hands.
  state.counters["evals_per_s"] = benchmark::Counter(
      static_cast<double>(kHands) * state.iterations(), benchmark::Counter::kIsRate);
  // The check runs after the timed loop, so the slower comparison does not lower the reported
  // rate.
  int64_t differ = 0;
  for (int64_t i = 0; i < kHands; ++i)
    differ += Evaluate(&hands[i * 7], 7).Differs(EvaluateByCounts(&hands[i * 7], 7));
  state.counters["differ_from_counting"] = static_cast<double>(differ);
}
BENCHMARK(BM_EvaluateSevenCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EverySevenCardHand(benchmark::State& state) {
  const auto d = Deck();
  for (auto _ : state) {
    std::map<HandCategory, int64_t> counts;
    int64_t n = 0;
    CardCode h[7];
    // Each index starts above the one before it, so every set of seven cards comes up once, in one
    // order only.
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int e = c + 1; e < 52; ++e)
            for (int f = e + 1; f < 52; ++f)
              for (int g = f + 1; g < 52; ++g)
                for (int k = g + 1; k < 52; ++k) {
                  h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e], h[4] = d[f], h[5] = d[g],
                  h[6] = d[k];
                  ++counts[Evaluate(h, 7).GetCategory()];
                  ++n;
                }
    // Royal flushes are counted among the straight flushes. The maps must match in keys as well as
    // counts, so a category outside these nine also gives 0.
    const std::map<HandCategory, int64_t> known = {
        {kStraightFlush, 41584}, {kFourOfAKind, 224848}, {kFullHouse, 3473184},
        {kFlush, 4047644},       {kStraight, 6180020},   {kThreeOfAKind, 6461620},
        {kTwoPair, 31433400},    {kPair, 58627800},      {kHighCard, 23294460},
    };
    state.counters["hands"] = static_cast<double>(n);
    state.counters["counts_as_known"] = counts == known ? 1 : 0;
  }
}
BENCHMARK(BM_EverySevenCardHand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
