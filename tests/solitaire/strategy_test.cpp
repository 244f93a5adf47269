// Strategy in the solitaire room: the Aces home from the start and the
// first current card, what the piles take while cards are placed and
// afterwards, "Only six columns", the undo of a placement, the end and a
// saved game restored.
#include "solitaire/games/Strategy.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

constexpr int32_t kCurrent = Strategy::kCurrent;
constexpr int32_t kF0 = Strategy::kFirstFoundation;

class StrategyGame : public tabletest::TableGameWorld {
 protected:
  StrategyGame() : TableGameWorld(Strategy::kNumber) {}
  Strategy* S() const { return dynamic_cast<Strategy*>(G()); }
  // Every column and the current card emptied; the Aces stay home.
  void ClearColumns() {
    G()->undoing = 1;
    for (int32_t i = 0; i <= kCurrent; ++i) {
      while (P(i)->Size() > 0) {
        SolCard* card = P(i)->GetTopCard();
        P(i)->RemoveCard(card);
        card->SetPile(nullptr);
        card->Hide();
      }
      P(i)->ResetForDeal();
    }
    G()->undoing = 0;
  }
};

TEST_F(StrategyGame, TheAcesStartHomeAndTheFirstCardIsTurnedUp) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  for (int32_t f = 0; f < 4; ++f) {
    ASSERT_EQ(P(kF0 + f)->Size(), 1);
    EXPECT_EQ(P(kF0 + f)->GetTopCard()->GetRank(), 1);
    EXPECT_EQ(P(kF0 + f)->GetTopCard()->GetSuit(), f);
    EXPECT_TRUE(P(kF0 + f)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(P(kF0)->homeX, 92);
  EXPECT_EQ(P(kF0 + 3)->homeX, 506);
  EXPECT_EQ(G()->GetScore(), 4);
  for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(P(c)->Size(), 0);
  // The Aces were taken out of the shuffled deck; the current card is the
  // next one down.
  ASSERT_EQ(P(kCurrent)->Size(), 1);
  EXPECT_EQ(P(kCurrent)->GetTopCard(), G()->deck->SolCardAt(47));
  EXPECT_EQ(tabletest::PileCodes(P(kCurrent)), "23");
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetX(), 338);
  EXPECT_TRUE(P(kCurrent)->GetTopCard()->IsShown());
  EXPECT_EQ(G()->stock->GetCount(), 47);
  EXPECT_TRUE(G()->IsUnplayed());
  // The table as the player sees it, when VARDEK_SHOTS names a folder.
  DrawnShot("strategy_deal");
}

TEST_F(StrategyGame, WhatThePilesTakeWhilePlacingAndAfter) {
  EnterAndDeal();
  struct Case {
    const char* what;
    bool placing;               // a stock card is left
    int32_t from;               // the card's pile
    std::vector<CardId> below;  // under it on its pile
    CardId card;
    std::vector<CardId> onTarget;
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"the current card on an empty column", true, kCurrent, {}, {9, kHearts}, {}, 3, true},
      {"the current card on any card", true, kCurrent, {}, {9, kHearts}, {{4, kClubs}}, 3, true},
      {"a column top home while placing", true, 0, {}, {2, kSpades}, {}, kF0, false},
      {"the current card home while placing", true, kCurrent, {}, {2, kSpades}, {}, kF0, false},
      {"a column top home afterwards", false, 0, {}, {2, kSpades}, {}, kF0, true},
      {"only in suit", false, 0, {}, {2, kClubs}, {}, kF0, false},
      {"only the next rank", false, 0, {}, {3, kSpades}, {}, kF0, false},
      {"never column to column", false, 0, {}, {9, kHearts}, {}, 3, false},
      {"never column to column while placing", true, 0, {}, {9, kHearts}, {}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearColumns();
    G()->stock->SetCount(c.placing ? 5 : 0);
    for (const CardId& id : c.below) Put(id, c.from);
    for (const CardId& id : c.onTarget) Put(id, c.target);
    Put(c.card, c.from);
    EXPECT_EQ(P(c.target)->CanAccept(P(c.from)->GetTopCard()), c.taken);
  }
  // A column takes at most 13 cards.
  ClearColumns();
  G()->stock->SetCount(5);
  for (int32_t r = 2; r <= 13; ++r) Put({r, kHearts}, 0);
  Put({13, kClubs}, 0);
  Put({13, kSpades}, kCurrent);
  EXPECT_FALSE(P(0)->CanAccept(P(kCurrent)->GetTopCard()));
}

TEST_F(StrategyGame, APlacementRefillsTheCurrentCardAndOneUndoTakesBothBack) {
  EnterAndDeal();
  SolCard* first = P(kCurrent)->GetTopCard();
  DragToPile(first, P(2));
  ASSERT_EQ(P(2)->Size(), 1);
  EXPECT_EQ(P(2)->GetTopCard(), first);
  ASSERT_EQ(P(kCurrent)->Size(), 1);
  SolCard* second = P(kCurrent)->GetTopCard();
  EXPECT_NE(second, first);
  EXPECT_EQ(G()->stock->GetCount(), 46);
  // A right click places on the first column that takes it.
  RightClick(second);
  EXPECT_EQ(P(0)->GetTopCard(), second);
  Undo();
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(P(kCurrent)->GetTopCard(), second);
  EXPECT_EQ(G()->stock->GetCount(), 46);
  Undo();
  EXPECT_EQ(P(2)->Size(), 0);
  EXPECT_EQ(P(kCurrent)->GetTopCard(), first);
  EXPECT_EQ(G()->stock->GetCount(), 47);
  EXPECT_FALSE(second->IsShown());
  EXPECT_EQ(G()->GetMoveCounter(), 0);
  // The stock deals the returned card again next.
  DragToPile(first, P(5));
  EXPECT_EQ(P(kCurrent)->GetTopCard(), second);
}

TEST_F(StrategyGame, OnlySixColumns) {
  SetOptions(1);
  EnterAndDeal();
  EXPECT_TRUE(S()->SixColumns());
  for (int32_t c = 6; c < 8; ++c) {
    EXPECT_FALSE(P(c)->GetOutlineView()->IsShown());
    EXPECT_FALSE(P(c)->CanAccept(P(kCurrent)->GetTopCard()));
  }
  EXPECT_TRUE(P(5)->GetOutlineView()->IsShown());
  // Changed before the first move, the option deals again.
  SetOptions(0);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_FALSE(S()->SixColumns());
  EXPECT_TRUE(P(7)->GetOutlineView()->IsShown());
  EXPECT_TRUE(P(7)->CanAccept(P(kCurrent)->GetTopCard()));
  // After a move it waits for the next game.
  DragToPile(P(kCurrent)->GetTopCard(), P(0));
  SetOptions(1);
  Room()->SettingsChanged();
  RunUntilIdle(600);
  EXPECT_FALSE(S()->SixColumns());
  EXPECT_EQ(P(0)->Size(), 1);
}

TEST_F(StrategyGame, TheEndTestAndAShortWin) {
  EnterAndDeal();
  struct Case {
    const char* what;
    int32_t stock;
    std::vector<std::pair<CardId, int32_t>> table;
    int32_t expected;
  };
  const Case cases[] = {
      {"stock left", 3, {{{9, kHearts}, 0}}, 1},
      {"a column top continues a foundation", 0, {{{9, kHearts}, 0}, {{2, kDiamonds}, 1}}, 1},
      {"the current card continues one", 0, {{{9, kHearts}, 0}, {{2, kClubs}, kCurrent}}, 1},
      {"nothing continues", 0, {{{9, kHearts}, 0}, {{2, kDiamonds}, 1}, {{3, kSpades}, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearColumns();
    G()->stock->SetCount(c.stock);
    for (const auto& [id, pile] : c.table) Put(id, pile);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  ClearColumns();
  G()->stock->SetCount(0);
  Put({9, kHearts}, 0);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(StrategyGame, TheLastCardsHomeWinTheGame) {
  EnterAndDeal();
  ClearColumns();
  G()->stock->SetCount(0);
  // Foundations up to the Queen; each King on a column.
  for (int32_t s = 0; s < 4; ++s) {
    for (int32_t r = 2; r <= 12; ++r) Put({r, s}, kF0 + s);
    Put({13, s}, s);
  }
  G()->foundationCount = 48;
  for (int32_t s = 0; s < 4; ++s) RightClick(P(s)->GetTopCard());
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->gameOver, 1);
  EXPECT_GE(ScriptState(), 5);
}

TEST_F(StrategyGame, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  SetOptions(1);
  EnterAndDeal();
  for (int32_t c = 0; c < 5; ++c) DragToPile(P(kCurrent)->GetTopCard(), P(c % 3));
  std::vector<std::string> before;
  for (int32_t i = 0; i < 13; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(saved.size(), 1528u);
  EXPECT_EQ(G()->GetSavedGameNumber(), 127);
  SetOptions(0);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  EXPECT_TRUE(P(7)->GetOutlineView()->IsShown());
  LoadRecord(saved);
  for (int32_t i = 0; i < 13; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 42);
  EXPECT_EQ(G()->GetScore(), 4);
  // The option came back with the game.
  EXPECT_TRUE(S()->SixColumns());
  EXPECT_FALSE(P(7)->GetOutlineView()->IsShown());
  EXPECT_EQ(P(0)->GetNextY(), 20 + 17 * 2);
}

}  // namespace
