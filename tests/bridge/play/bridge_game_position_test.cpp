// The game's play state seen as the card play's search position: the same
// hands, tricks, leaders and voids as playing the cards in the position.
#include <gtest/gtest.h>

#include "bridge/ai/BridgeGamePosition.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;

TEST(BridgeGamePosition, PlayStateReplaysIntoThePosition) {
  const auto& hands = testing::kVoidsDeal;
  // Three full tricks and three cards of a fourth. West leads; South wins with the club ace, then
  // East with the diamond king and the heart ace, so East leads the fourth trick and North is on
  // turn. East's S8 on clubs and West's C5 on diamonds are what must show up in showedOut.
  const std::vector<std::string> cards = {"C4", "C2", "S8", "CA", "D7", "D6", "D2", "DK",
                                          "HA", "H9", "H6", "H2", "DQ", "DA", "C5"};
  BridgePlayState state;
  state.ClearHands();
  for (int32_t seat = 0; seat < 4; ++seat)
    state.SetHand(BridgeSeat::FromSeatCode(static_cast<uint32_t>(seat)),
                  HandOf(testing::Hand(hands[seat])));
  state.Start(BridgeSeat::FromSeatCode(3), BridgeStrain::Hearts);
  for (const auto& c : cards) state.PlayCard(BridgeCard(Card(c)));
  const BridgePlayPosition expected = testing::Position(hands, 3, 2, cards);
  const BridgePlayPosition got = PositionOf(state);
  EXPECT_EQ(got.held, expected.held);
  EXPECT_EQ(got.played, expected.played);
  EXPECT_EQ(got.showedOut, expected.showedOut);
  EXPECT_EQ(got.tricks, expected.tricks);
  EXPECT_EQ(got.leaders, expected.leaders);
  EXPECT_EQ(got.trick, 4);
  EXPECT_EQ(got.inTrick, 3);
  EXPECT_EQ(got.trump, 2);
  EXPECT_EQ(got.SeatOnTurn(), static_cast<int32_t>(state.GetNextPlayer().GetSeatCode()));
}

TEST(BridgeGamePosition, AuctionFacts) {
  BridgeAuction auction;
  auction.Start(BridgeSeat::FromSeatCode(1));  // East deals
  // Calls rotate from East, so the second is South's and the fourth North's. North makes the last
  // bid, at the three level, yet South is declarer for naming hearts first; callCount includes the
  // passes, hence 7.
  for (uint8_t call : {0xB0, 0x13, 0xB0, 0x33, 0xB0, 0xB0, 0xB0}) auction.AddCall(BridgeCall(call));
  const BridgeDealFacts d = DealFactsOf(auction);
  EXPECT_EQ(d.declarer, 2);  // South bid hearts first
  EXPECT_EQ(d.contractLevel, 3);
  EXPECT_EQ(d.dealer, 1);
  EXPECT_EQ(d.callCount, 7);
  EXPECT_EQ(TrumpSuitOf(auction.GetContract().GetBid().GetStrain()), 2);
}

}  // namespace
}  // namespace bridgeplay
