// Poker Square: the line score as a table of hands, and the game in the
// solitaire room: the first card turned, placing cards on the grid (the
// next card follows, the placed one stays), the waste pile and its option,
// undo of a placement, the save record, and a game played to its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/games/PokrSquare.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

TEST(PokerSquareScore, LinesScoreAsPokerHands) {
  struct Case {
    const char* what;
    std::array<PokerLineCard, 5> cards;  // sorted by descending rank, Aces last
    int32_t points;
  };
  const Case cases[] = {
      {"royal flush", {{{13, 0}, {12, 0}, {11, 0}, {10, 0}, {1, 0}}}, 100},
      {"9 to King of one suit", {{{13, 1}, {12, 1}, {11, 1}, {10, 1}, {9, 1}}}, 60},
      {"Ace to 5 of one suit", {{{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}}, 60},
      {"Ace to 10 of mixed suits", {{{13, 0}, {12, 1}, {11, 0}, {10, 0}, {1, 0}}}, 25},
      {"four of a kind", {{{7, 0}, {7, 1}, {7, 2}, {7, 3}, {2, 0}}}, 30},
      {"full house, pair first", {{{13, 0}, {13, 1}, {12, 0}, {12, 1}, {12, 2}}}, 20},
      {"full house, three first", {{{9, 0}, {9, 1}, {9, 2}, {4, 1}, {4, 2}}}, 20},
      {"flush", {{{13, 3}, {9, 3}, {7, 3}, {4, 3}, {2, 3}}}, 10},
      {"straight", {{{8, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 0}}}, 25},
      {"three of a kind", {{{12, 0}, {8, 1}, {8, 2}, {8, 3}, {1, 0}}}, 15},
      {"two pairs K K Q Q 5", {{{13, 0}, {13, 1}, {12, 0}, {12, 1}, {5, 2}}}, 5},
      {"two pairs K Q Q 5 5", {{{13, 0}, {12, 1}, {12, 0}, {5, 1}, {5, 2}}}, 5},
      {"two pairs with Aces last", {{{9, 0}, {9, 1}, {4, 0}, {1, 1}, {1, 2}}}, 5},
      {"one pair", {{{13, 0}, {11, 1}, {6, 0}, {6, 1}, {2, 2}}}, 2},
      {"nothing", {{{13, 0}, {11, 1}, {8, 0}, {6, 1}, {2, 2}}}, 0},
      {"King high wrap is no straight", {{{13, 0}, {12, 1}, {3, 0}, {2, 1}, {1, 2}}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ScorePokerLine(c.cards), c.points);
  }
}

class PokerSquareGame : public tabletest::TableGameWorld {
 protected:
  PokerSquareGame() : TableGameWorld(PokrSquare::kNumber) {}
  SolCard* Current() const { return P(PokrSquare::kCurrent)->GetTopCard(); }
  void Place(int32_t cell) { DragToPile(Current(), P(cell)); }
};

TEST_F(PokerSquareGame, SeededDealTurnsTheFirstCard) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  EXPECT_EQ(tabletest::PileCodes(P(25)), "23");
  EXPECT_TRUE(Current()->IsFaceUp());
  EXPECT_EQ(Current()->GetX(), 422);
  EXPECT_EQ(Current()->GetY(), 105);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  EXPECT_TRUE(G()->IsUnplayed());
  EXPECT_EQ(G()->GetScore(), 0);
  for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(P(i)->Size(), 0);
  EXPECT_EQ(P(12)->homeX, 200);
  EXPECT_EQ(P(12)->homeY, 168);
}

TEST_F(PokerSquareGame, APlacedCardBringsTheNextAndStaysPut) {
  EnterAndDeal();
  SolCard* first = Current();
  Place(7);
  EXPECT_EQ(P(7)->GetTopCard(), first);
  ASSERT_NE(Current(), nullptr);
  EXPECT_NE(Current(), first);
  EXPECT_EQ(G()->stock->GetCount(), 50);
  // A grid card never moves again; an occupied spot takes nothing.
  DragToPile(first, P(8));
  EXPECT_EQ(first->GetPile(), P(7));
  SolCard* second = Current();
  Place(7);
  EXPECT_EQ(Current(), second);
  // Clicking the stock turns nothing while a current card lies there.
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 50);
  // One undo: the new card back into the stock, the placed one back.
  Undo();
  EXPECT_EQ(P(7)->Size(), 0);
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
}

TEST_F(PokerSquareGame, TheWastePileTakesFiveCardsFromTheRightButton) {
  EnterAndDeal();
  for (int32_t i = 0; i < 5; ++i) RightClick(Current());
  EXPECT_EQ(P(26)->Size(), 5);
  SolCard* sixth = Current();
  RightClick(sixth);
  DragToPile(sixth, P(26));
  EXPECT_EQ(Current(), sixth);
  // A waste card stays there.
  DragToPile(P(26)->GetTopCard(), P(0));
  EXPECT_EQ(P(0)->Size(), 0);
}

TEST_F(PokerSquareGame, NoWastePileRefusesEveryCard) {
  SetOptions(1);
  EnterAndDeal();
  EXPECT_FALSE(P(26)->GetOutlineView()->IsShown());
  SolCard* card = Current();
  RightClick(card);
  DragToPile(card, P(26));
  EXPECT_EQ(P(26)->Size(), 0);
  EXPECT_EQ(Current(), card);
  // Switching the option off before the first move brings the pile back.
  SetOptions(0);
  Room()->SettingsChanged();
  EXPECT_TRUE(P(26)->GetOutlineView()->IsShown());
  RightClick(card);
  EXPECT_EQ(P(26)->GetTopCard(), card);
}

TEST_F(PokerSquareGame, SaveAndRestoreKeepTheTable) {
  EnterAndDeal();
  Place(0);
  Place(24);
  RightClick(Current());
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 27; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  const int32_t count = G()->stock->GetCount();
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 27; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(G()->stock->GetCount(), count);
  // Play goes on from the restored table.
  Place(1);
  EXPECT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), count - 1);
}

TEST_F(PokerSquareGame, AFullGridWithARoyalFlushWins) {
  // Row 0: 10 J Q K A of hearts (100); the others follow the deck.
  Stack({{10, kHearts}, {11, kHearts}, {12, kHearts}, {13, kHearts}, {1, kHearts}});
  EnterAndDeal();
  for (int32_t cell = 0; cell < 24; ++cell) Place(cell);
  EXPECT_FALSE(G()->gameOver);
  EXPECT_TRUE(Standings().empty());
  Shot("poker_square");
  Place(24);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(G()->stock->GetCount(), 27);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_GE(G()->GetScore(), 100);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
}

TEST_F(PokerSquareGame, AGridOfNoHandsScoresNothingAndLoses) {
  // Row i holds ranks S[(3i + j) mod 7] of S = 2 4 6 8 10 12 K: every line
  // has five different ranks and no straight; the k-th card of rank r has
  // suit (k + r) mod 4, which gives no line a single suit.
  const int32_t ranks[7] = {2, 4, 6, 8, 10, 12, 13};
  std::vector<CardId> order;
  std::array<int32_t, 14> used{};
  for (int32_t i = 0; i < 5; ++i) {
    for (int32_t j = 0; j < 5; ++j) {
      const int32_t rank = ranks[(3 * i + j) % 7];
      const int32_t k = used[static_cast<size_t>(rank)]++;
      order.push_back({rank, (k + rank) % 4});
    }
  }
  Stack(order);
  EnterAndDeal();
  for (int32_t cell = 0; cell < 25; ++cell) Place(cell);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_EQ(G()->GetScore(), 0);
  EXPECT_FALSE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
}

}  // namespace
