#include <gtest/gtest.h>

#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;
using testing::Position;

const std::array<std::string, 4> kHands = {"A..AK2.", "2.A3..", "3.K2..", ".Q4.A"};

// North leads a diamond that nobody else can follow: a discard never wins
// at no trump, a ruff wins with spades trumps; the winner leads next.
TEST(BridgePlayPosition, TrickWinnerByTrumpAndSuitLed) {
  for (const auto& [trump, winner] : {std::pair{kNoTrump, 0}, std::pair{3, 2}}) {
    BridgePlayPosition p = Position(kHands, 0, trump, {"DA"});
    EXPECT_TRUE(p.IsLegal(Card("HA")));  // East holds no diamond
    for (const char* c : {"H3", "S3", "CA"}) p.Play(Card(c));
    EXPECT_EQ(p.leaders[1], winner);
    EXPECT_EQ(p.SeatOnTurn(), winner);
    EXPECT_EQ(p.CountTricksWon(winner), 1);
    EXPECT_EQ(p.showedOut[1], 1u << 1) << "East showed out of diamonds";
    EXPECT_EQ(p.trick, 2);
  }
}

TEST(BridgePlayPosition, FollowingSuitIsRequired) {
  BridgePlayPosition p = Position(kHands, 1, kNoTrump, {"HA"});
  EXPECT_TRUE(p.IsLegal(Card("HK")));
  EXPECT_FALSE(p.IsLegal(Card("S3")));
  EXPECT_EQ(p.WinnerSoFar(), 1);
  p.Play(Card("HK"));
  EXPECT_EQ(p.WinnerSoFar(), 1);
  EXPECT_EQ(p.CardsPlayedBy(2), 1);
  EXPECT_EQ(p.CardsPlayedBy(3), 0);
}

TEST(BridgePlayPosition, HeldCardsListInTheTablesOrder) {
  std::array<uint8_t, kTricks> out{};
  ASSERT_EQ(ListHeldCards(testing::Hand("A2.K.Q3.J"), out), 6);
  const char* expected[] = {"D3", "DQ", "CJ", "HK", "S2", "SA"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(out[i], Card(expected[i])) << i;
  EXPECT_EQ(out[6], kNoCard);
}

}  // namespace
}  // namespace bridgeplay
