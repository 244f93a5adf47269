// The card play through the computer player as the game asks it: seeded
// deals of the game's generator, bid by four computer players, led and
// played to the end; every card held and legal. And the player's lead
// questions.
#include <gtest/gtest.h>

#include "bridge/ai/BridgeGamePlay.h"
#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/ai/BridgeSelfPlay.h"
#include "bridge/game/BridgeDeal.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace {

TEST(BridgePlayerPlay, SeededDealsPlayedToTheEndWithLegalCards) {
  const BridgeRubber scoring;
  int32_t played = 0;
  for (uint32_t seed = 1; played < 2; ++seed) {
    bridge::SeedRandom(seed);
    BridgeDeal deal;
    deal.Shuffle();
    const BridgeAuction auction =
        bridgeplay::BidByComputers(deal, BridgeSeat::FromSeatCode(seed % 4), scoring);
    if (auction.GetContract().GetValue() == 0) continue;
    ++played;
    BridgePlayState play = bridgeplay::StartPlay(deal, auction);
    while (!play.IsFinished()) {
      const BridgeSeat seat = play.GetNextPlayer();
      const BridgeCard card = bridgeplay::ComputerCard(play, auction, scoring, 1);
      ASSERT_TRUE(play.GetHand(seat).HoldsCard(card)) << "seed " << seed;
      ASSERT_TRUE(play.IsLegalCard(card)) << "seed " << seed;
      play.PlayCard(card);
    }
    int32_t tricks = 0;
    for (uint32_t code = 0; code < 4; ++code)
      tricks += play.CountTricksWon(BridgeSeat::FromSeatCode(code));
    EXPECT_EQ(tricks, 13);
  }
}

// The lead through the player: the card rated 3, the same at every skill;
// a card the hand does not hold rates -1.
TEST(BridgePlayerPlay, LeadQuestions) {
  // North deals and opens 1NT, South raises to 3NT: East leads.
  BridgeAuction auction;
  auction.Start(BridgeSeat::FromSeatCode(0));
  for (uint8_t call : {0x15, 0xB0, 0x35, 0xB0, 0xB0, 0xB0}) auction.AddCall(BridgeCall(call));
  ASSERT_EQ(auction.GetDeclarer().GetSeatCode(), 0u);
  const BridgeHand hand = bridgeplay::HandOf(bridgeplay::testing::Hand("KQJ4.863.952.T73"));
  const BridgeRubber scoring;
  for (int32_t skill = 1; skill <= 3; ++skill) {
    BridgeSAYCPlayerAI player{BridgeAISkill(skill)};
    const BridgeCard lead = player.ChooseLead(hand, auction, scoring, player);
    EXPECT_EQ(lead.GetValue(), bridgeplay::testing::Card("SK"));
    EXPECT_EQ(player.RateLead(lead, hand, auction, scoring, player), 3);
    EXPECT_EQ(player.RateLead(BridgeCard(bridgeplay::testing::Card("SA")), hand, auction, scoring,
                              player),
              -1);
    EXPECT_EQ(player.RateLead(BridgeCard(bridgeplay::testing::Card("S4")), hand, auction, scoring,
                              player),
              0);
  }
}

}  // namespace
