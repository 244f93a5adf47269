// Canfield in the solitaire room: the deal with its reserve and starter,
// the base rank with its wrap, the refill of an emptied column and its
// undo, what the piles take, the redeal button, the end test, the options
// and a saved game restored.
#include "solitaire/games/Canfield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/SolButtons.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class CanfieldGame : public tabletest::TableGameWorld {
 protected:
  CanfieldGame() : TableGameWorld(Canfield::kNumber) {}
  Canfield* C() const { return dynamic_cast<Canfield*>(G()); }
};

TEST_F(CanfieldGame, TheDealLaysColumnsStarterAndReserve) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string dealt;
  for (int32_t c = 0; c < 4; ++c) {
    ASSERT_EQ(P(c)->Size(), 1);
    dealt += tabletest::PileCodes(P(c));
  }
  ASSERT_EQ(P(6)->Size(), 1);
  dealt += " " + tabletest::PileCodes(P(6)) + " " + tabletest::PileCodes(P(5));
  EXPECT_EQ(dealt, "23132637 11 1201210515073b1c223d");
  EXPECT_EQ(P(5)->Size(), 10);
  EXPECT_TRUE(P(5)->GetTopCard()->IsFaceUp());
  EXPECT_TRUE(P(5)->GetTopCard()->IsShown());
  EXPECT_FALSE(P(5)->CardAt(0)->IsShown());
  const int32_t base = P(6)->GetTopCard()->GetRank();
  for (int32_t f = 6; f < 10; ++f) EXPECT_EQ(P(f)->baseRank, base);
  EXPECT_EQ(G()->GetScore(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 37);
  EXPECT_EQ(G()->stock->GetDrawCount(), 3);
  EXPECT_TRUE(G()->IsUnplayed());
}

TEST_F(CanfieldGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    int32_t baseRank;
    std::vector<CardId> below;
    CardId card;  // the top of column 0
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"the base rank on an empty foundation", 12, {}, {12, kHearts}, 7, true},
      {"another rank on an empty foundation", 12, {}, {1, kHearts}, 7, false},
      {"a King after the Queen", 12, {{12, kHearts}}, {13, kHearts}, 7, true},
      {"an Ace after the King", 12, {{12, kHearts}, {13, kHearts}}, {1, kHearts}, 7, true},
      {"in suit only", 12, {{12, kHearts}}, {13, kDiamonds}, 7, false},
      {"down in the other colour", 12, {{9, kHearts}}, {8, kSpades}, 1, true},
      {"down in the same colour", 12, {{9, kHearts}}, {8, kDiamonds}, 1, false},
      {"a King onto an Ace", 12, {{1, kHearts}}, {13, kClubs}, 1, true},
      {"any card into an empty column", 12, {}, {5, kClubs}, 1, true},
      {"the waste takes no dragged card", 12, {}, {5, kClubs}, 4, false},
      {"the reserve takes nothing", 12, {}, {5, kClubs}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (int32_t f = 6; f < 10; ++f) P(f)->baseRank = c.baseRank;
    for (const CardId& id : c.below) Put(id, c.target);
    Put(c.card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
}

TEST_F(CanfieldGame, AnEmptiedColumnIsRefilledAndOneUndoPutsBothBack) {
  EnterAndDeal();
  ClearTable();
  Put({7, kSpades}, 5);
  Put({4, kDiamonds}, 5);  // the reserve's top
  Put({9, kHearts}, 0);
  Put({8, kClubs}, 1);
  DragTop(1, 0);
  EXPECT_EQ(P(0)->Size(), 2);
  ASSERT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*P(1)->GetTopCard()), 4);
  EXPECT_EQ(P(5)->Size(), 1);
  EXPECT_TRUE(P(5)->GetTopCard()->IsFaceUp());
  Undo();
  EXPECT_EQ(P(0)->Size(), 1);
  ASSERT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*P(1)->GetTopCard()), 8);
  EXPECT_EQ(P(5)->Size(), 2);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
  // With the reserve out an emptied column stays empty and takes a run.
  ClearTable();
  Put({9, kHearts}, 0);
  Put({8, kClubs}, 0);
  Put({10, kSpades}, 2);
  Drag(P(0)->CardAt(0), P(2)->GetTopCard()->GetX() + 10, P(2)->GetTopCard()->GetY() + 5);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(P(2)->Size(), 3);
  Drag(P(2)->CardAt(1), P(0)->homeX + 10, P(0)->homeY + 5);
  EXPECT_EQ(P(0)->Size(), 2);
}

TEST_F(CanfieldGame, TheRedealButtonShowsOnlyWhenTheStockIsOutAndTheWasteHoldsCards) {
  EnterAndDeal();
  EXPECT_FALSE(C()->GetResetButton()->IsShown());
  while (G()->stock->GetCount() > 0) ClickStock();
  EXPECT_EQ(P(4)->Size(), 37);
  EXPECT_TRUE(C()->GetResetButton()->IsShown());
  for (int32_t round = 0; round < 2; ++round) {
    C()->GetResetButton()->DoClick(0);
    EXPECT_FALSE(C()->GetResetButton()->IsShown());
    EXPECT_EQ(G()->stock->GetCount(), 37);
    EXPECT_EQ(P(4)->Size(), 0);
    while (G()->stock->GetCount() > 0) ClickStock();
    EXPECT_TRUE(C()->GetResetButton()->IsShown());
  }
}

// One undo of a redeal puts the whole waste back in its old order.
TEST_F(CanfieldGame, UndoingARedealRestoresTheWasteInOrder) {
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  const std::string waste = tabletest::PileCodes(P(4));
  ASSERT_GT(P(4)->Size(), 3);
  C()->GetResetButton()->DoClick(0);
  ASSERT_EQ(P(4)->Size(), 0);
  Undo();
  EXPECT_EQ(tabletest::PileCodes(P(4)), waste);
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_TRUE(P(4)->GetTopCard()->IsFaceUp());
}

// The redeal button does nothing while a card is dragged or flies.
TEST_F(CanfieldGame, NoRedealWhileACardMoves) {
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  const int32_t waste = P(4)->Size();
  G()->cardInMotion = 1;
  C()->GetResetButton()->DoClick(0);
  EXPECT_EQ(P(4)->Size(), waste);
  G()->cardInMotion = 0;
  C()->GetResetButton()->DoClick(0);
  EXPECT_EQ(P(4)->Size(), 0);
}

TEST_F(CanfieldGame, TheEndTestFindsEveryKindOfMove) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> table;
    int32_t expected;
  };
  // Base rank 2: the foundations want twos; columns hold four cards that
  // fit nowhere unless the case adds one.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{9, kHearts}, 0}, {{9, kDiamonds}, 1}, {{5, kHearts}, 2}, {{5, kDiamonds}, 3}};
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a column top home", {{{2, kClubs}, 3}}, 1},
      {"a column top onto another", {{{4, kSpades}, 0}, {{8, kClubs}, 0}}, 1},
      {"a run from under another top", {{{8, kSpades}, 2}, {{7, kHearts}, 2}}, 1},
      {"the reserve top home", {{{2, kSpades}, 5}}, 1},
      {"the waste top home", {{{2, kSpades}, 4}}, 1},
      {"the waste top onto a column", {{{8, kSpades}, 4}}, 1},
      {"two waste cards can be turned again", {{{3, kSpades}, 4}, {{3, kClubs}, 4}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    G()->stock->SetCount(0);
    for (int32_t f = 6; f < 10; ++f) P(f)->baseRank = 2;
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : c.table) Put(id, pile);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  ClearTable();
  for (int32_t f = 6; f < 10; ++f) P(f)->baseRank = 2;
  for (const auto& [id, pile] : dead) Put(id, pile);
  G()->stock->SetCount(0);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(CanfieldGame, TheOptionsShapeTheReserveAndTheRuns) {
  SetOptions(2);  // move only full builds
  EnterAndDeal();
  EXPECT_TRUE(C()->MoveOnlyFullBuilds());
  EXPECT_EQ(P(0)->runRule, SolHand::kRunWholeSequence);
  EXPECT_EQ(P(5)->Size(), 10);
  SetOptions(0);
  Room()->SettingsChanged();  // the runs change at once, no new deal
  EXPECT_EQ(P(0)->runRule, SolHand::kRunAnyFitting);
  SetOptions(1);
  Room()->SettingsChanged();  // the reserve's size asks for a new deal
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(P(5)->Size(), 13);
  EXPECT_EQ(G()->stock->GetCount(), 34);
}

TEST_F(CanfieldGame, ASavedGameComesBackWithItsBaseRank) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 10; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const int32_t base = P(6)->baseRank;
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 106);
  EXPECT_EQ(saved[260], base);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 10; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  for (int32_t f = 6; f < 10; ++f) EXPECT_EQ(P(f)->baseRank, base);
  EXPECT_TRUE(C()->GetResetButton()->IsShown());
  // A damaged base rank byte leaves the foundations open to any rank.
  std::vector<uint8_t> damaged = saved;
  damaged[260] = 200;
  LoadRecord(damaged);
  EXPECT_EQ(P(7)->baseRank, 0);
}

// Taking the reserve's top card and letting it fall back where no pile
// takes it leaves the card under it face down: nothing was moved.
TEST_F(CanfieldGame, AReserveCardDroppedBackLeavesTheCardBelowFaceDown) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  SolCard* top = P(5)->GetTopCard();
  SolCard* below = P(5)->CardAt(P(5)->Size() - 2);
  ASSERT_FALSE(below->IsFaceUp());
  DragToPile(top, P(4));  // the waste takes no dragged card
  EXPECT_EQ(P(5)->GetTopCard(), top);
  EXPECT_FALSE(below->IsFaceUp());
  EXPECT_EQ(G()->deck->moveCounter, 0);
}

}  // namespace
