// Whole deals played by four computer seats: every card held and legal, the
// play finishes, the tricks add up. A few deals here; the long sweep runs
// with VARDEK_BRIDGE_SWEEP=<deals> (and in bench_bridge_ai).
#include <gtest/gtest.h>

#include <cstdlib>

#include "bridge/ai/BridgeCardChooser.h"
#include "bridge/ai/BridgeLeadRules.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::FixedStream;
using testing::ScriptedKnowledge;

// Plays one deal from the seed; returns the declarer's side's tricks.
int32_t PlayDeal(uint32_t seed, int32_t skill) {
  FixedStream random(seed);
  const auto hands = testing::ShuffledHands(random);
  BridgeDealFacts deal;
  deal.declarer = static_cast<int32_t>(random.Draw() % 4);
  deal.contractLevel = 1 + static_cast<int32_t>(random.Draw() % 7);
  deal.dealer = static_cast<int32_t>(random.Draw() % 4);
  deal.callCount = 4 + static_cast<int32_t>(random.Draw() % 6);
  const int32_t trump = static_cast<int32_t>(random.Draw() % 5) - 1;
  ScriptedKnowledge knowledge;
  knowledge.rateCall = [](int32_t pos, const SuitMasks& h) { return (pos + h[0]) % 4; };
  BridgePlayPosition play;
  const int32_t leader = NextSeat(deal.declarer);
  play.Start(hands, leader, trump);
  LeadContext lead;
  lead.hand = hands[leader];
  lead.trumpSuit = trump;
  play.Play(ChooseLeadCard(lead));
  BridgeCardChoiceSetup setup;
  setup.skill = skill;
  while (!play.finished) {
    const uint8_t card = ChooseCardInPlay(play, deal, knowledge, random, setup);
    const int32_t seat = play.SeatOnTurn();
    if (!Holds(play.held[seat], card) || !play.IsLegal(card)) {
      ADD_FAILURE() << "seed " << seed << " trick " << int(play.trick) << " seat " << seat
                    << " card " << testing::CardName(card);
      return -1;
    }
    play.Play(card);
  }
  int32_t total = 0;
  for (int32_t s = 0; s < 4; ++s) total += play.CountTricksWon(s);
  EXPECT_EQ(total, 13);
  return play.CountTricksWon(deal.declarer) + play.CountTricksWon(PartnerSeat(deal.declarer));
}

TEST(BridgePlayDeals, FourComputersPlayLegalCardsToTheEnd) {
  const char* sweep = std::getenv("VARDEK_BRIDGE_SWEEP");
  const int32_t deals = sweep != nullptr ? std::atoi(sweep) : 3;
  for (int32_t d = 0; d < deals; ++d) {
    const int32_t tricks =
        PlayDeal(1000 + static_cast<uint32_t>(d), sweep != nullptr ? 1 + d % 3 : 1);
    ASSERT_GE(tricks, 0);
    ASSERT_LE(tricks, 13);
  }
}

}  // namespace
}  // namespace bridgeplay
