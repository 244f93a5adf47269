// Spiderette in the solitaire room: the deal with and without "Three cards
// face down", the stock's clicks, what the columns take and which runs
// move, a completed column taken off and its undo, the score, the end test,
// a short win and a saved game restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "solitaire/games/Spider.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class SpideretteGame : public tabletest::TableGameWorld {
 protected:
  SpideretteGame() : TableGameWorld(Spider::kNumber) {}
  Spider* S() const { return dynamic_cast<Spider*>(G()); }
  // King down to `low` on the column, suits taking turns.
  void PutRun(int32_t column, int32_t high, int32_t low) {
    for (int32_t r = high; r >= low; --r) Put({r, (r + column) % 4}, column);
  }
  void FaceDown(int32_t column, int32_t index) { P(column)->CardAt(index)->ShowBack(); }
};

TEST_F(SpideretteGame, TheDealGivesEachColumnTwoDownAndOneUp) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  // Card k of the deal (deck index 51 - k) goes to column k mod 7.
  std::string all;
  for (int32_t c = 0; c < 7; ++c) {
    ASSERT_EQ(P(c)->Size(), 3);
    for (int32_t j = 0; j < 3; ++j) {
      EXPECT_EQ(P(c)->CardAt(j), G()->deck->SolCardAt(51 - (7 * j + c)));
      EXPECT_EQ(P(c)->CardAt(j)->IsFaceUp(), j == 2);
      EXPECT_EQ(P(c)->CardAt(j)->GetY(), 19 + 17 * j);
    }
    all += tabletest::PileCodes(P(c));
  }
  EXPECT_EQ(all.substr(0, 18), "23213d13050b261534");
  EXPECT_EQ(G()->stock->GetCount(), 31);
  EXPECT_EQ(G()->stock->GetDrawCount(), 7);
  EXPECT_EQ(G()->GetScore(), 0);
  // The table as the player sees it, when VARDEK_SHOTS names a folder.
  DrawnShot("spiderette_deal");
}

TEST_F(SpideretteGame, ThreeCardsFaceDownLeaveTwentyFourInTheStock) {
  SetOptions(1);
  EnterAndDeal();
  EXPECT_TRUE(S()->SmallStock());
  for (int32_t c = 0; c < 7; ++c) {
    ASSERT_EQ(P(c)->Size(), 4);
    EXPECT_FALSE(P(c)->CardAt(2)->IsFaceUp());
    EXPECT_TRUE(P(c)->CardAt(3)->IsFaceUp());
  }
  EXPECT_EQ(G()->stock->GetCount(), 24);
  // Turning the option off before the first move deals again.
  SetOptions(0);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(P(0)->Size(), 3);
  EXPECT_EQ(G()->stock->GetCount(), 31);
}

TEST_F(SpideretteGame, EachClickDealsOneCardPerColumnAndTheLastOneThree) {
  EnterAndDeal();
  for (int32_t click = 1; click <= 4; ++click) {
    ClickStock();
    for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(P(c)->Size(), 3 + click) << click;
    EXPECT_EQ(G()->GetMoveCounter(), click);
  }
  const int32_t first = Spider::NextWasteColumn();
  ClickStock();
  int32_t dealt = 0;
  for (int32_t c = 0; c < 7; ++c) dealt += P(c)->Size() - 7;
  EXPECT_EQ(dealt, 3);
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(P((first + k) % 7)->Size(), 8);
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_FALSE(G()->stock->IsShown());
  // One undo takes the whole click back to the stock.
  Undo();
  for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(P(c)->Size(), 7);
  EXPECT_EQ(G()->stock->GetCount(), 3);
}

TEST_F(SpideretteGame, WhatColumnsTakeAndWhichRunsMove) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<CardId> target;
    CardId card;
    bool taken;
  };
  const Case cases[] = {
      {"down in another suit", {{9, kHearts}}, {8, kSpades}, true},
      {"down in the same suit", {{9, kHearts}}, {8, kHearts}, true},
      {"up is refused", {{9, kHearts}}, {10, kSpades}, false},
      {"no wrap from Ace to King", {{1, kHearts}}, {13, kSpades}, false},
      {"any card into an empty column", {}, {5, kClubs}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.target) Put(id, 1);
    Put(c.card, 0);
    EXPECT_EQ(P(1)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
  // A column of 25 takes no more.
  ClearTable();
  for (int32_t k = 0; k < 25; ++k) Put({k % 13 + 1, k / 13 + 2}, 1);
  Put({12, kSpades}, 0);
  Put({13, kSpades}, 2);
  EXPECT_EQ(P(1)->GetTopCard()->GetRank(), 12);
  EXPECT_FALSE(P(1)->CanAccept(P(0)->GetTopCard()));
  // Runs move only from their first card.
  ClearTable();
  Put({9, kHearts}, 0);
  Put({8, kClubs}, 0);
  Put({7, kHearts}, 0);
  Put({10, kSpades}, 1);
  Drag(P(0)->CardAt(1), P(1)->GetTopCard()->GetX() + 10, P(1)->GetTopCard()->GetY() + 5);
  EXPECT_EQ(P(0)->Size(), 3);
  Drag(P(0)->CardAt(0), P(1)->GetTopCard()->GetX() + 10, P(1)->GetTopCard()->GetY() + 5);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(P(1)->Size(), 4);
}

TEST_F(SpideretteGame, ACompletedColumnLeavesAndOneUndoBringsItBack) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  PutRun(0, 13, 2);
  Put({1, kDiamonds}, 1);
  Put({9, kHearts}, 2);
  Put({5, kHearts}, 2);
  const int32_t before = G()->GetMoveCounter();
  DragTop(1, 0);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(G()->foundationCount, 13);
  EXPECT_EQ(G()->GetScore(), 13);
  EXPECT_EQ(G()->GetMoveCounter(), before + 14);
  Undo();
  EXPECT_EQ(P(0)->Size(), 12);
  EXPECT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(P(1)->GetTopCard()->GetRank(), 1);
  EXPECT_TRUE(P(0)->GetTopCard()->IsShown());
  EXPECT_EQ(G()->foundationCount, 0);
  EXPECT_EQ(G()->GetMoveCounter(), before);
  // The same thirteen on a face-down card stay.
  ClearTable();
  Put({4, kSpades}, 3);
  FaceDown(3, 0);
  PutRun(3, 13, 1);
  EXPECT_EQ(S()->TakeOffCompletedColumns(), 0);
  EXPECT_EQ(P(3)->Size(), 14);
}

TEST_F(SpideretteGame, TheScoreCountsRunsAndColumnsTakenOff) {
  EnterAndDeal();
  ClearTable();
  Put({4, kHearts}, 0);
  FaceDown(0, 0);
  Put({9, kHearts}, 0);
  Put({8, kClubs}, 0);
  Put({7, kHearts}, 0);  // a run of three: 3
  Put({2, kClubs}, 1);
  Put({6, kClubs}, 1);
  Put({5, kClubs}, 1);   // broken by the Six, then a run of two: 2
  Put({11, kClubs}, 2);  // a single card: nothing
  G()->foundationCount = 13;
  DragTop(2, 4);  // a move, so the game is no longer unplayed
  EXPECT_EQ(G()->GetScore(), 13 + 3 + 2);
}

TEST_F(SpideretteGame, TheEndTestAndAShortWin) {
  EnterAndDeal();
  struct Case {
    const char* what;
    int32_t stock;
    std::vector<std::pair<CardId, int32_t>> table;
    int32_t expected;
  };
  std::vector<std::pair<CardId, int32_t>> full;
  const CardId tops[] = {{2, kSpades},  {4, kSpades},  {6, kSpades}, {8, kSpades},
                         {10, kSpades}, {12, kSpades}, {4, kHearts}};
  for (int32_t c = 0; c < 7; ++c) full.push_back({tops[c], c});
  auto with = [&full](std::vector<std::pair<CardId, int32_t>> more) {
    std::vector<std::pair<CardId, int32_t>> t = full;
    t.insert(t.end(), more.begin(), more.end());
    return t;
  };
  const Case cases[] = {
      {"stock left", 3, full, 1},
      {"nothing fits", 0, full, 0},
      {"an empty column", 0, {{{2, kSpades}, 0}}, 1},
      {"a top one below another", 0, with({{{3, kHearts}, 6}}), 1},
      {"a run from under a top", 0, with({{{9, kHearts}, 6}, {{8, kHearts}, 6}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    G()->stock->SetCount(c.stock);
    for (const auto& [id, pile] : c.table) Put(id, pile);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  // The last Ace completes the last column: all seven are empty.
  ClearTable();
  G()->stock->SetCount(0);
  G()->foundationCount = 39;
  PutRun(0, 13, 2);
  Put({1, kHearts}, 1);
  DragTop(1, 0);
  EXPECT_EQ(G()->foundationCount, 52);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->gameOver, 1);
  EXPECT_GE(ScriptState(), 5);
}

TEST_F(SpideretteGame, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ClickStock();
  ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 7; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(saved.size(), 1496u);
  EXPECT_EQ(G()->GetSavedGameNumber(), 126);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(P(i)->CardAt(0)->IsFaceUp());
    EXPECT_TRUE(P(i)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(G()->stock->GetCount(), 17);
  EXPECT_EQ(P(0)->GetNextY(), 19 + 17 * 5);
}

}  // namespace
