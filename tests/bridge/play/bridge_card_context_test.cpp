// The card decision's record: the trick so far, the voids shown, the
// entries of illegal cards, and the ratings from the score gaps.
#include <gtest/gtest.h>

#include "bridge/ai/BridgeCardPlayContext.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;
using testing::Position;

const auto& kDeal = testing::kClubsDeal;

CardPlayContext Build(const BridgePlayPosition& play, int32_t declarer) {
  static testing::ScriptedKnowledge knowledge;
  BridgeDealFacts deal;
  deal.declarer = declarer;
  CardPlayContext c;
  c.knowledge = &knowledge;
  BuildCardPlayContext(c, play, deal);
  return c;
}

TEST(BridgeCardContext, RoleTrickAndWinningCard) {
  struct Case {
    int32_t trump;
    std::vector<std::string> played;
    int32_t role, position, winning;
  };
  const Case cases[] = {
      {kNoTrump, {"C6"}, kDummy, 1, 0},
      {kNoTrump, {"C6", "C3"}, kRightDefender, 2, 0},   // the second card is lower
      {kNoTrump, {"C6", "C3", "CK"}, kDeclarer, 3, 2},  // third hand's king wins
      {kNoTrump, {"C6", "C2", "CT", "CA", "D9", "D6"}, kDummy, 2, 0},
  };
  for (const Case& k : cases) {
    const CardPlayContext c = Build(Position(kDeal, 3, k.trump, k.played), 2);
    EXPECT_EQ(c.role, k.role);
    EXPECT_EQ(c.position, k.position);
    EXPECT_EQ(c.winningCard, k.winning);
    EXPECT_EQ(c.contractTricks, 7);
  }
}

// A discard never wins at no trump; a ruff wins over the suit led.
TEST(BridgeCardContext, DiscardAndRuffAtThirdHand) {
  const std::array<std::string, 4> hands = {"..A2.", "2..3.", "3...", ".2.4."};
  for (const auto& [trump, winning] : {std::pair{kNoTrump, 1}, std::pair{3, 2}}) {
    // West leads, North's ace, East's spade: South is fourth hand.
    const CardPlayContext c = Build(Position(hands, 3, trump, {"D4", "DA", "S2"}), 1);
    EXPECT_EQ(c.position, 3);
    EXPECT_EQ(c.winningCard, winning);
  }
}

TEST(BridgeCardContext, VoidsShownInPlayAndDummysEmptySuits) {
  // East discards on the first club trick: void in clubs from then on.
  const BridgePlayPosition p =
      Position(testing::kVoidsDeal, 3, kNoTrump, {"C4", "C2", "S8", "CA", "S7"});
  const CardPlayContext c = Build(p, 2);  // South declarer, West led
  EXPECT_EQ(c.showedOut[kRightDefender][0], 1);
  EXPECT_EQ(c.showedOut[kLeftDefender][0], 0);
  EXPECT_EQ(c.showedOut[kDummy][0], 0);  // North still holds the three
  const std::array<std::string, 4> bare = {"A...", "2...", "3...", "4..."};
  const CardPlayContext d = Build(Position(bare, 3, kNoTrump, {"S4"}), 2);
  for (int32_t s = 0; s < 3; ++s) EXPECT_EQ(d.showedOut[kDummy][s], 1) << s;
  EXPECT_EQ(d.showedOut[kDummy][3], 0);
}

// An illegal card's entry stands for the nearest legal card before it, or
// for the last legal card when none comes before it; dummy has no such
// entries.
TEST(BridgeCardContext, EntriesOfIllegalCards) {
  // West led a heart; North (dummy) and East hold hearts among other cards.
  const std::array<std::string, 4> hands = {"A.K2.3.4", "K.A3.4.5", "Q.Q.5.6", "J.J.6.7"};
  BridgePlayPosition p = Position(hands, 3, kNoTrump, {"HJ"});
  CardPlayContext dummy = Build(p, 2);
  RateLegalCards(dummy);
  MakeEntries(dummy);
  // North's held order: D3 C4 H2 HK SA; only the hearts are legal.
  EXPECT_EQ(dummy.legalCount, 2);
  EXPECT_EQ(dummy.entryCount, 2);
  EXPECT_EQ(dummy.entries[0], 2);
  EXPECT_EQ(dummy.entries[1], 3);
  p.Play(Card("H2"));
  CardPlayContext east = Build(p, 2);
  RateLegalCards(east);
  MakeEntries(east);
  // East's held order: D4 C5 H3 HA SK.
  EXPECT_EQ(east.entryCount, 5);
  const int32_t expected[] = {3, 3, 2, 3, 3};
  for (int32_t e = 0; e < 5; ++e) EXPECT_EQ(east.entries[e], expected[e]) << e;
}

TEST(BridgeCardContext, RatingsFromScoreGaps) {
  CardPlayContext c;
  c.heldCount = c.entryCount = 6;
  for (int32_t e = 0; e < 6; ++e) c.entries[e] = e;
  const double scores[] = {1.0, 0.9375, 0.875, 0.75, 0.625, 1.0};
  for (int32_t e = 0; e < 6; ++e) c.scores[e] = scores[e];
  PickBestEntry(c);
  // The tie goes to the later entry; gaps 0, 1/16, 1/8, 1/4 and 3/8.
  const int32_t expected[] = {2, 2, 1, 1, 0, 3};
  for (int32_t e = 0; e < 6; ++e) EXPECT_EQ(c.ratings[e], expected[e]) << e;
}

}  // namespace
}  // namespace bridgeplay
