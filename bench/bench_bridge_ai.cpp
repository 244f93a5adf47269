// The Bridge computer player's card play measured against double-dummy
// play, run by hand (needs the double-dummy solver, Debian's libdds-dev):
//   build/<kind>/bin/bench_bridge_ai
// The deals: the first 1,000 seeds from 1 whose auction by four computer
// players reaches a contract (the dealer goes round with the seed).
// FourComputers/<skill>: every deal played by four computers of the skill.
// Before each card the solver values every legal card for the side on
// turn; a card's cost is the tricks it gives away against the best one.
// The counters: the tricks declarer's side (declarer and dummy) and the
// defence lose per deal, the opening lead's cost per deal, the share of
// cards that lose a trick, and the decisions' mean and longest time (ms).
// Skill3VsSkill1: every deal twice, skill 3 North-South against skill 1
// East-West and the seats swapped; the tricks each skill's seats lose per
// deal (skill 3 must lose fewer) and the tricks each side took.
// AgainstRandomLegal: every deal twice, skill 3 North-South against seats
// that play a random legal card East-West and the seats swapped; the
// tricks per deal each kind of seat took and lost against double dummy.
// Sweep: 10,000 such deals by four computers of skill 1 without the
// solver: every card held and legal, and the play always finishes.
#include <benchmark/benchmark.h>
#include <dds/dll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bridge/ai/BridgeGamePlay.h"
#include "bridge/ai/BridgeSelfPlay.h"
#include "bridge/game/BridgeDeal.h"

namespace {

using bridgeplay::BridgePlayPosition;

constexpr int32_t kDeals = 1000;
constexpr int32_t kSweepDeals = 10000;

struct BenchDeal {
  uint32_t seed = 0;
  BridgeDeal cards;
  BridgeAuction auction;
};

// The first `count` seeds whose auction reaches a contract.
std::vector<BenchDeal> ContractDeals(int32_t count) {
  std::vector<BenchDeal> deals;
  const BridgeRubber scoring;
  for (uint32_t seed = 1; static_cast<int32_t>(deals.size()) < count; ++seed) {
    BenchDeal d;
    d.seed = seed;
    bridge::SeedRandom(seed);
    d.cards.Shuffle();
    d.auction = bridgeplay::BidByComputers(d.cards, BridgeSeat::FromSeatCode(seed % 4), scoring);
    if (d.auction.GetContract().GetValue() != 0) deals.push_back(d);
  }
  return deals;
}

// VARDEK_BRIDGE_DEALS=<n> plays fewer (or more) deals for a quick look.
int32_t DealCount(int32_t standard) {
  const char* n = std::getenv("VARDEK_BRIDGE_DEALS");
  return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : standard;
}

const std::vector<BenchDeal>& Deals() {
  static const std::vector<BenchDeal> deals = ContractDeals(DealCount(kDeals));
  return deals;
}

// The solver's view of a position: its suit order is spades first and its
// rank bits run from bit 2 (the two) to bit 14 (the ace).
struct ::deal ToSolver(const BridgePlayPosition& p) {
  struct ::deal dl {};
  dl.trump = p.trump == bridgeplay::kNoTrump ? 4 : 3 - p.trump;
  dl.first = p.Leader();
  for (int32_t i = 0; i < 3; ++i) {
    const uint8_t c = i < p.inTrick ? p.tricks[p.trick - 1][(p.Leader() + i) & 3] : 0;
    dl.currentTrickSuit[i] = i < p.inTrick ? 3 - bridgeplay::SuitOf(c) : 0;
    dl.currentTrickRank[i] = i < p.inTrick ? bridgeplay::RankOf(c) + 1 : 0;
  }
  for (int32_t h = 0; h < 4; ++h)
    for (int32_t s = 0; s < 4; ++s)
      dl.remainCards[h][3 - s] = static_cast<unsigned>(p.held[h][s]) << 2;
  return dl;
}

// The tricks the card on turn gives away against the best card.
int32_t CardCost(const BridgePlayPosition& p, uint8_t card) {
  futureTricks fut{};
  if (SolveBoard(ToSolver(p), -1, 3, 1, &fut, 0) != 1) return 0;
  const int32_t suit = 3 - bridgeplay::SuitOf(card), rank = bridgeplay::RankOf(card) + 1;
  int32_t best = 0, mine = -1;
  for (int32_t i = 0; i < fut.cards; ++i) {
    best = std::max(best, fut.score[i]);
    if (fut.suit[i] == suit && (fut.rank[i] == rank || ((fut.equals[i] >> rank) & 1)))
      mine = fut.score[i];
  }
  return mine < 0 ? 0 : best - mine;
}

int32_t CountLegal(const BridgePlayState& play) {
  const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
  int32_t n = 0;
  for (int32_t i = 1; i <= hand.GetHeldCount(); ++i) n += play.IsLegalCard(hand.GetHeldCard(i));
  return n;
}

struct Times {
  int64_t count = 0;
  double totalMs = 0, longestMs = 0;
  void Add(double ms) {
    ++count;
    totalMs += ms;
    longestMs = std::max(longestMs, ms);
  }
};

struct Figures {
  int32_t deals = 0, cards = 0, losingCards = 0, illegal = 0;
  int64_t declarerLost = 0, defenceLost = 0, leadCost = 0;
  std::array<int64_t, 4> lostBySkill{};  // by skill 1..3
  std::array<int64_t, 4> tricksBySkill{};
  std::array<Times, 4> times{};
};

// A legal card of the seat on turn, drawn uniformly.
BridgeCard RandomLegalCard(const BridgePlayState& play, std::mt19937& random) {
  const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
  std::vector<BridgeCard> legal;
  for (int32_t i = 1; i <= hand.GetHeldCount(); ++i)
    if (play.IsLegalCard(hand.GetHeldCard(i))) legal.push_back(hand.GetHeldCard(i));
  return legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)];
}

// Plays the deal with each seat's skill (dummy plays at declarer's; skill 0
// plays a random legal card); with `solve`, the solver costs every card
// that has a choice.
void PlayDeal(const BenchDeal& d, const std::array<int32_t, 4>& skillOf, bool solve, Figures& f) {
  const BridgeRubber scoring;
  std::mt19937 randomSeats(d.seed);
  BridgePlayState play = bridgeplay::StartPlay(d.cards, d.auction);
  const BridgeSeat declarer = d.auction.GetDeclarer();
  bridge::SeedRandom(d.seed);
  ++f.deals;
  while (!play.IsFinished()) {
    const BridgeSeat seat = play.GetNextPlayer();
    const bool declaring = seat.GetSide() == declarer.GetSide();
    const BridgeSeat decider = seat == declarer.GetPartner() ? declarer : seat;
    const int32_t skill = skillOf[decider.GetSeatCode()];
    const BridgeHand& hand = play.GetHand(seat);
    const bool lead = play.GetTrickNumber() == 1 && play.GetCardsInTrick() == 0;
    const auto start = std::chrono::steady_clock::now();
    const BridgeCard card = skill == 0 ? RandomLegalCard(play, randomSeats)
                                       : bridgeplay::ComputerCard(play, d.auction, scoring, skill);
    f.times[skill].Add(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (!hand.HoldsCard(card) || !play.IsLegalCard(card)) {
      ++f.illegal;
      return;
    }
    ++f.cards;
    if (solve && CountLegal(play) > 1) {
      const BridgePlayPosition p = bridgeplay::PositionOf(play);
      const int32_t cost = CardCost(p, card.GetValue());
      f.losingCards += cost > 0 ? 1 : 0;
      (declaring ? f.declarerLost : f.defenceLost) += cost;
      f.lostBySkill[skill] += cost;
      if (lead) f.leadCost += cost;
    }
    play.PlayCard(card);
  }
  for (uint32_t code = 0; code < 4; ++code)
    f.tricksBySkill[skillOf[code]] += play.CountTricksWon(BridgeSeat::FromSeatCode(code));
}

void ReportTimes(benchmark::State& state, const Figures& f) {
  for (int32_t s = 1; s <= 3; ++s) {
    if (f.times[s].count == 0) continue;
    const std::string k = "skill" + std::to_string(s);
    state.counters[k + "MeanMs"] = f.times[s].totalMs / static_cast<double>(f.times[s].count);
    state.counters[k + "LongestMs"] = f.times[s].longestMs;
  }
}

void FourComputers(benchmark::State& state) {
  const auto skill = static_cast<int32_t>(state.range(0));
  SetMaxThreads(0);
  Figures f;
  for (auto _ : state)
    for (const BenchDeal& d : Deals()) PlayDeal(d, {skill, skill, skill, skill}, true, f);
  const double deals = std::max(1, f.deals);
  state.counters["deals"] = f.deals;
  state.counters["illegal"] = f.illegal;
  state.counters["declarerLostPerDeal"] = f.declarerLost / deals;
  state.counters["defenceLostPerDeal"] = f.defenceLost / deals;
  state.counters["leadCostPerDeal"] = f.leadCost / deals;
  state.counters["losingCardShare"] = f.losingCards / static_cast<double>(std::max(1, f.cards));
  ReportTimes(state, f);
}
BENCHMARK(FourComputers)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

void Skill3VsSkill1(benchmark::State& state) {
  SetMaxThreads(0);
  Figures f;
  for (auto _ : state)
    for (const BenchDeal& d : Deals()) {
      PlayDeal(d, {3, 1, 3, 1}, true, f);
      PlayDeal(d, {1, 3, 1, 3}, true, f);
    }
  const double deals = std::max(1, f.deals);
  state.counters["plays"] = f.deals;
  state.counters["illegal"] = f.illegal;
  state.counters["skill3LostPerDeal"] = f.lostBySkill[3] / deals;
  state.counters["skill1LostPerDeal"] = f.lostBySkill[1] / deals;
  state.counters["skill3TricksPerDeal"] = f.tricksBySkill[3] / deals;
  state.counters["skill1TricksPerDeal"] = f.tricksBySkill[1] / deals;
  ReportTimes(state, f);
}
BENCHMARK(Skill3VsSkill1)->Iterations(1)->Unit(benchmark::kSecond);

void AgainstRandomLegal(benchmark::State& state) {
  SetMaxThreads(0);
  Figures f;
  for (auto _ : state)
    for (const BenchDeal& d : Deals()) {
      PlayDeal(d, {3, 0, 3, 0}, true, f);
      PlayDeal(d, {0, 3, 0, 3}, true, f);
    }
  const double deals = std::max(1, f.deals);
  state.counters["plays"] = f.deals;
  state.counters["illegal"] = f.illegal;
  state.counters["skill3TricksPerDeal"] = f.tricksBySkill[3] / deals;
  state.counters["randomTricksPerDeal"] = f.tricksBySkill[0] / deals;
  state.counters["skill3LostPerDeal"] = f.lostBySkill[3] / deals;
  state.counters["randomLostPerDeal"] = f.lostBySkill[0] / deals;
  ReportTimes(state, f);
}
BENCHMARK(AgainstRandomLegal)->Iterations(1)->Unit(benchmark::kSecond);

void Sweep(benchmark::State& state) {
  Figures f;
  for (auto _ : state)
    for (const BenchDeal& d : ContractDeals(DealCount(kSweepDeals)))
      PlayDeal(d, {1, 1, 1, 1}, false, f);
  state.counters["deals"] = f.deals;
  state.counters["cards"] = f.cards;
  state.counters["illegal"] = f.illegal;
  ReportTimes(state, f);
}
BENCHMARK(Sweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
