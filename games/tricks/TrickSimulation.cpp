/*
 * Provides the timing, seeding and card-picking helpers for simulated trick games. A DecisionTimer
 * adds its scope's processor time to a DecisionCounts, and Add merges such counts across games.
 */
#include "games/tricks/TrickSimulation.h"

#include <time.h>

#include <algorithm>

namespace trick {

namespace {
// The choices' generator starts elsewhere than the deals'.
constexpr uint32_t kPlaySeedOffset = 0x5bd1e995u;
}  // namespace

void DecisionCounts::Add(const DecisionCounts& other) {
  decisions += other.decisions;
  illegal += other.illegal;
  nulls += other.nulls;
  totalMicros += other.totalMicros;
  longestMicros = std::max(longestMicros, other.longestMicros);
}

double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

DecisionTimer::~DecisionTimer() {
  const double took = ThreadMicros() - start;
  ++counts.decisions;
  counts.totalMicros += took;
  counts.longestMicros = std::max(counts.longestMicros, took);
}

SimulationRandom::SimulationRandom(uint32_t seed) {
  deals.Seed(seed);
  // The nonzero offset gives the two generators different seeds, while one seed still reproduces
  // both.
  play.Seed(seed ^ kPlaySeedOffset);
}

std::vector<Card> PickDistinct(const CardList& hand, int32_t count, Random& random) {
  std::vector<Card> rest(hand.begin(), hand.end());
  std::vector<Card> picked;
  for (int32_t k = 0; k < count && !rest.empty(); ++k) {
    const auto i = random.Next(static_cast<uint32_t>(rest.size()));
    picked.push_back(rest[i]);
    // Removing the picked card prevents repeats; a count above the hand's size returns the whole
    // hand in random order.
    rest.erase(rest.begin() + i);
  }
  return picked;
}

uint32_t DealDigest(const CardList& order) {
  uint32_t h = 2166136261u;
  // Multiplying after each card makes the digest depend on order, not just on which cards are
  // present.
  for (Card c : order) h = (h ^ c.code) * 16777619u;
  return h;
}

}  // namespace trick
