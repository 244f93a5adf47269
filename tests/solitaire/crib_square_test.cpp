// Cribbage Square: the line score as a table of hands (during play and at
// the end), and the game in the solitaire room: the first card turned, the
// right button discarding, cards fixed in their cells, the undo of a
// placement with its automatic turn, and a whole game played to its end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "solitaire/games/CribSquare.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

TEST(CribSquareScore, LinesScoreAsCribbageHands) {
  struct Case {
    const char* what;
    std::array<CribLineCard, 5> cards;  // four grid cards, then the starter
    bool withStarter;
    int32_t points;
  };
  const Case cases[] = {
      {"three fives, a Jack, the fourth five and nobs",
       {{{5, 0}, {5, 1}, {5, 2}, {11, 3}, {5, 3}}},
       true,
       29},
      {"4 5 6 6 with a six starter", {{{4, 0}, {5, 1}, {6, 2}, {6, 3}, {6, 0}}}, true, 21},
      {"4 5 6 6 during play", {{{4, 0}, {5, 1}, {6, 2}, {6, 3}, {}}}, false, 12},
      {"a run of five", {{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}}}, true, 7},  // run 5, 15 twice
      {"a run of four during play", {{{9, 0}, {10, 1}, {11, 2}, {12, 3}, {}}}, false, 4},
      {"a four-card flush during play", {{{2, 1}, {4, 1}, {8, 1}, {12, 1}, {}}}, false, 4},
      {"a five-card flush", {{{2, 1}, {4, 1}, {8, 1}, {12, 1}, {13, 1}}}, true, 5},
      {"a flush of the grid only", {{{2, 1}, {4, 1}, {8, 1}, {12, 1}, {13, 2}}}, true, 4},
      {"four of a kind during play", {{{7, 0}, {7, 1}, {7, 2}, {7, 3}, {}}}, false, 12},
      {"a three and a pair", {{{3, 0}, {3, 1}, {3, 2}, {8, 3}, {8, 0}}}, true, 8},
      {"a Jack of another suit is no nobs", {{{11, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 1}}}, true, 0},
      {"nothing", {{{1, 0}, {3, 1}, {7, 2}, {9, 3}, {13, 0}}}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ScoreCribLine(c.cards, c.withStarter), c.points);
  }
}

class CribSquareGame : public tabletest::TableGameWorld {
 protected:
  CribSquareGame() : TableGameWorld(CribSquare::kNumber) {}
  void Place(int32_t cell) { DragToPile(P(16)->GetTopCard(), P(cell)); }
};

TEST_F(CribSquareGame, TheFirstCardIsTurnedAndTheStockCannotBeClicked) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_EQ(P(16)->Size(), 1);
  EXPECT_EQ(tabletest::PileCodes(P(16)), "23");
  EXPECT_TRUE(P(16)->GetTopCard()->IsFaceUp());
  EXPECT_EQ(P(16)->GetTopCard()->GetX(), 422);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  EXPECT_TRUE(G()->IsUnplayed());
  EXPECT_EQ(G()->GetScore(), 0);
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 51);
  // Placing the card turns the next one.
  Place(5);
  EXPECT_EQ(P(5)->Size(), 1);
  EXPECT_EQ(P(16)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 50);
  // A placed card never moves again.
  SolCard* placed = P(5)->GetTopCard();
  DragToPile(placed, P(6));
  EXPECT_EQ(placed->GetPile(), P(5));
  // One undo: the new card back into the stock, the placed one back on top.
  Undo();
  EXPECT_EQ(P(5)->Size(), 0);
  EXPECT_EQ(P(16)->GetTopCard(), placed);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
}

TEST_F(CribSquareGame, TheRightButtonOnlyDiscards) {
  EnterAndDeal();
  for (int32_t i = 0; i < 4; ++i) RightClick(P(16)->GetTopCard());
  EXPECT_EQ(P(17)->Size(), 4);
  SolCard* turned = P(16)->GetTopCard();
  RightClick(turned);  // the discard pile is full
  EXPECT_EQ(P(16)->GetTopCard(), turned);
  for (int32_t cell = 0; cell < 16; ++cell) EXPECT_EQ(P(cell)->Size(), 0);
  // A discarded card stays where it is.
  SolCard* discarded = P(17)->GetTopCard();
  DragToPile(discarded, P(0));
  EXPECT_EQ(discarded->GetPile(), P(17));
}

TEST_F(CribSquareGame, NoWastePileTakesNoDiscard) {
  SetOptions(1);
  EnterAndDeal();
  SolCard* turned = P(16)->GetTopCard();
  RightClick(turned);
  DragToPile(turned, P(17));
  EXPECT_EQ(P(17)->Size(), 0);
  EXPECT_EQ(P(16)->GetTopCard(), turned);
}

TEST_F(CribSquareGame, FillingTheGridEndsTheGameWithTheStarter) {
  // Rows of one rank each (A, 2, 3, 4) and the King of spades as starter.
  std::vector<CardId> order;
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 4; ++col) order.push_back({row + 1, col});
  }
  order.push_back({13, kSpades});
  Stack(order);
  EnterAndDeal();
  for (int32_t cell = 0; cell < 16; ++cell) {
    ASSERT_EQ(G()->gameOver, 0) << cell;
    Place(cell);
  }
  EXPECT_EQ(G()->gameOver, 1);
  EXPECT_EQ(tabletest::PlainRank(*P(16)->GetTopCard()), 13);
  // Rows: four of a kind, 12 each, no fifteen. Columns: A 2 3 4 of one
  // suit: a run of four (4), a flush (4, 5 in spades with the starter)
  // and the fifteens 2 + 3 + K and A + 4 + K (4).
  const int32_t expected = ScoreCribLine({{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {13, 0}}}, true) +
                           ScoreCribLine({{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {13, 0}}}, true) +
                           ScoreCribLine({{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {13, 0}}}, true) +
                           ScoreCribLine({{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {13, 0}}}, true) +
                           ScoreCribLine({{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {13, 0}}}, true) +
                           ScoreCribLine({{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {13, 0}}}, true) +
                           ScoreCribLine({{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {13, 0}}}, true) +
                           ScoreCribLine({{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {13, 0}}}, true);
  EXPECT_EQ(G()->GetScore(), expected);
  EXPECT_EQ(expected, 4 * 12 + 13 + 3 * 12);
  RunUntilStandings(600);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
  EXPECT_EQ(G()->IsWon(), 1);
  EXPECT_EQ(G()->score, expected);
}

TEST_F(CribSquareGame, DuringPlayOnlyFullLinesCount) {
  std::vector<CardId> order = {{4, kSpades}, {5, kClubs}, {6, kDiamonds}, {6, kHearts}};
  Stack(order);
  EnterAndDeal();
  for (int32_t cell = 0; cell < 3; ++cell) Place(cell);
  EXPECT_EQ(G()->GetScore(), 0);
  Place(3);
  EXPECT_EQ(G()->GetScore(), 12);
}

TEST_F(CribSquareGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  Place(0);
  Place(7);
  RightClick(P(16)->GetTopCard());
  std::vector<std::string> before;
  for (int32_t i = 0; i < 18; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 107);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 18; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 48);
  Place(1);
  EXPECT_EQ(P(16)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 47);
}

}  // namespace
