// A call decision allocates nothing: the context lives on the stack and the
// rules were compiled at start-up into fixed pools. The test binary counts
// every allocation through the global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(CallDecision, AllocatesNothing) {
  bridge::SeedRandom(99);
  BridgeDeal deal;
  deal.Shuffle();
  BridgeHand hands[4];
  for (uint32_t s = 0; s < 4; ++s) hands[s] = deal.GetHand(BridgeSeat::FromSeatCode(s));
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeAuction auction;
  auction.Start(BridgeSeat::North);
  // The auction's call list grows as calls are added: build it first.
  BridgeAuction steps[8];
  for (int n = 0; n < 8 && !auction.IsOver(); ++n) {
    steps[n].Assign(auction);
    BridgeCall call = player.ChooseCall(hands[auction.GetNextCaller().GetSeatCode()], auction, scoring, player);
    auction.AddCall(call);
  }
  long before = allocations.load();
  for (const BridgeAuction& a : steps) {
    if (a.IsOver()) continue;
    const BridgeHand& hand = hands[a.GetNextCaller().GetSeatCode()];
    BridgeCall call = player.ChooseCall(hand, a, scoring, player);
    (void)player.RateCall(call, hand, a, scoring, player);
    (void)player.HasShownSuit(a, BridgeSuit::Hearts, BridgeSeat::North);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
