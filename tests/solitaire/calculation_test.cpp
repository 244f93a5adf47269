// Calculation in the solitaire room: the base cards beside the empty
// foundations, the stock turning one card onto the turned-up pile only
// while it is empty, the foundation steps with their wrap, what the waste
// piles take, the end test, "Only four columns" and a saved game restored.
#include "solitaire/games/Calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class CalculationGame : public tabletest::TableGameWorld {
 protected:
  CalculationGame() : TableGameWorld(Calculation::kNumber) {}
  Calculation* C() const { return dynamic_cast<Calculation*>(G()); }
};

TEST_F(CalculationGame, TheBaseCardsLieLockedBesideEmptyFoundations) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  const int32_t ys[4] = {20, 111, 202, 293};
  for (int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    SolCard* base = C()->BaseCard(k);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetRank(), k);
    EXPECT_EQ(base->GetSuit(), k - 1);
    EXPECT_EQ(base->GetPlaced(), 1);
    EXPECT_TRUE(base->IsFaceUp());
    EXPECT_TRUE(base->IsShown());
    EXPECT_EQ(base->GetX(), 540);
    EXPECT_EQ(base->GetY(), ys[k - 1]);
    EXPECT_EQ(base->GetPile(), nullptr);
    EXPECT_EQ(P(5 + k)->Size(), 0);
  }
  EXPECT_EQ(G()->GetScore(), 4);
  EXPECT_EQ(G()->stock->GetCount(), 48);
  // The stock turns one card, and nothing while the turned card waits;
  // it never turns a base card.
  std::string turned;
  ClickStock();
  turned += tabletest::PileCodes(P(5));
  ClickStock();
  EXPECT_EQ(P(5)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 47);
  EXPECT_EQ(turned, "13");
  // Dragging a base card does nothing.
  SolCard* base = C()->BaseCard(1);
  DragToPile(base, P(0));
  EXPECT_EQ(base->GetX(), 540);
  EXPECT_EQ(P(0)->Size(), 0);
}

TEST_F(CalculationGame, EachFoundationStepsByItsNumber) {
  EnterAndDeal();
  struct Case {
    const char* what;
    int32_t foundation;
    std::vector<CardId> below;
    CardId card;  // on the turned-up pile
    bool taken;
  };
  const Case cases[] = {
      {"a two on the first, any suit", 6, {}, {2, kHearts}, true},
      {"a three first on the first", 6, {}, {3, kHearts}, false},
      {"a four on the second", 7, {}, {4, kSpades}, true},
      {"a six on the third", 8, {}, {6, kClubs}, true},
      {"an eight on the fourth", 9, {}, {8, kDiamonds}, true},
      {"a Queen, then a two on the third",
       8,
       {{6, kClubs}, {9, kClubs}, {12, kClubs}},
       {2, kHearts},
       true},
      {"a Jack, then an Ace on the second",
       7,
       {{4, kSpades}, {6, kSpades}, {8, kSpades}, {10, kSpades}, {12, kSpades}},
       {1, kHearts},
       true},
      {"a King ends the foundation", 6, {{13, kHearts}}, {1, kHearts}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.below) Put(id, c.foundation);
    Put(c.card, 5);
    EXPECT_EQ(P(c.foundation)->CanAccept(P(5)->GetTopCard()), c.taken);
  }
}

TEST_F(CalculationGame, WastePilesTakeOnlyTheTurnedCard) {
  EnterAndDeal();
  ClearTable();
  Put({9, kHearts}, 5);
  Put({5, kSpades}, 0);
  EXPECT_TRUE(P(1)->CanAccept(P(5)->GetTopCard()));  // any card on any pile
  EXPECT_TRUE(P(0)->CanAccept(P(5)->GetTopCard()));
  EXPECT_FALSE(P(1)->CanAccept(P(0)->GetTopCard()));  // never from another waste pile
  EXPECT_FALSE(P(5)->CanAccept(P(0)->GetTopCard()));
  // A waste pile's top card may go home.
  ClearTable();
  Put({2, kHearts}, 3);
  RightClick(P(3)->GetTopCard());
  EXPECT_EQ(P(6)->Size(), 1);
  EXPECT_EQ(G()->GetScore(), 5);
}

TEST_F(CalculationGame, TheGameEndsWhenNothingGoesHome) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  Put({13, kHearts}, 6);  // the first foundation is finished
  Put({5, kSpades}, 5);   // fits no foundation, though a waste pile would take it
  Put({3, kDiamonds}, 0);
  EXPECT_EQ(G()->HasLegalMove(), 0);
  Put({4, kDiamonds}, 1);  // the second foundation wants a four
  EXPECT_EQ(G()->HasLegalMove(), 1);
  G()->stock->SetCount(1);
  P(1)->RemoveCard(Find({4, kDiamonds}));
  EXPECT_EQ(G()->HasLegalMove(), 1);
  G()->stock->SetCount(0);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(CalculationGame, OnlyFourColumnsDealsAgainBeforeTheFirstMove) {
  EnterAndDeal();
  EXPECT_TRUE(P(4)->GetOutlineView()->IsShown());
  SetOptions(1);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  ASSERT_TRUE(C()->OnlyFourColumns());
  EXPECT_FALSE(P(4)->GetOutlineView()->IsShown());
  ClickStock();
  EXPECT_FALSE(P(4)->CanAccept(P(5)->GetTopCard()));
  EXPECT_TRUE(P(3)->CanAccept(P(5)->GetTopCard()));
}

TEST_F(CalculationGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ClickStock();
  DragToPile(P(5)->GetTopCard(), P(2));
  ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 10; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 105);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 10; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 46);
  for (int32_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(C()->BaseCard(k)->GetX(), 540);
    EXPECT_EQ(C()->BaseCard(k)->GetPlaced(), 1);
    EXPECT_EQ(C()->BaseCard(k)->GetPriority(), 1);
  }
}

}  // namespace
