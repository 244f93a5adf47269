// Four Free in the solitaire room: the seeded deal into eight columns, the
// column, cell and foundation rules against Klondike's (single cards only),
// the no-move test, a stacked game won with the right button, and a saved
// game restored.
#include "solitaire/games/FreeCell.h"

#include <gtest/gtest.h>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Checks the game from a fixed shuffle, from a stacked deal and from tables laid by hand. Piles 0
// to 7 are the columns, 8 to 11 the cells and 12 to 15 the foundations, and the whole deck is
// dealt, so there is no stock. DealOrder or the shuffle hook has to be set before EnterAndDeal;
// hand-made tables come after it, through ClearTable and Put, which does not ask the build rules.
// EasyDeal and HomeOrder work as a pair: one places the cards so that the other's order can be
// played straight to the foundations.
class FreeCellTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(FreeCell::kNumber);
  }
  FreeCell* F() const { return dynamic_cast<FreeCell*>(G()); }
};

// The k-th card to go home (Aces first, spades to hearts within a rank).
CardId HomeOrder(int32_t k) { return {k / 4 + 1, k % 4}; }

// A deal in which every next card to go home lies on a column top: column
// c holds, from the top down, the cards c, c + 8, c + 16, ... of HomeOrder.
std::vector<CardId> EasyDeal() {
  std::vector<CardId> order;
  for (int32_t i = 0; i < 52; ++i) {
    // Columns 0 to 3 hold seven cards and the rest six, and p counts from the bottom, so the index
    // runs backwards. Column 0 starts with 8 * 6 = 48, the King of spades, and ends at p = 6 with
    // 0, the Ace; column 4 starts with 4 + 40 = 44 and ends with 4, the two of spades.
    const int32_t c = i % 8, p = i / 8, n = c < 4 ? 7 : 6;
    order.push_back(HomeOrder(c + 8 * (n - 1 - p)));
  }
  return order;
}

TEST_F(FreeCellTest, TheSeedOneDealGivesSevenAndSixCards) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("freecell_deal");
  ASSERT_NE(F(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(Pile(c)->Size(), c < 4 ? 7 : 6);
    for (int32_t j = 0; j < Pile(c)->Size(); ++j) {
      EXPECT_EQ(Pile(c)->CardAt(j)->GetCode(), codes[static_cast<size_t>(51 - (8 * j + c))]);
      EXPECT_TRUE(Pile(c)->CardAt(j)->IsFaceUp());
      EXPECT_EQ(Pile(c)->CardAt(j)->GetY(), 130 + 17 * j);
    }
  }
  for (int32_t p = 8; p < 16; ++p) EXPECT_EQ(Pile(p)->Size(), 0);
  EXPECT_EQ(F()->stock, nullptr);
}

TEST_F(FreeCellTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    int32_t from;
    bool accepted;
  };
  const Case cases[] = {
      {"down in the other colour", {{8, kSpades}}, 0, {7, kHearts}, 1, true},
      {"not in the same colour", {{8, kSpades}}, 0, {7, kClubs}, 1, false},
      {"no King on an Ace", {{1, kSpades}}, 0, {13, kHearts}, 1, false},
      {"any card fills an empty column", {}, 0, {9, kHearts}, 1, true},
      {"a free cell takes any card", {}, 8, {9, kHearts}, 1, true},
      {"a full cell refuses", {{2, kClubs}}, 8, {9, kHearts}, 1, false},
      {"a cell card onto a column", {{10, kClubs}}, 0, {9, kHearts}, 9, true},
      {"an Ace starts a foundation", {}, 12, {1, kHearts}, 9, true},
      {"nothing else does", {}, 12, {2, kHearts}, 1, false},
      {"up in suit", {{1, kHearts}}, 12, {2, kHearts}, 1, true},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.onPile) Put(id, c.pile);
    SolCard* card = Put(c.card, c.from);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(FreeCellTest, OnlyTheTopCardOfAColumnMoves) {
  EnterAndDeal();
  ClearTable();
  Put({10, kClubs}, 0);
  SolCard* nine = Put({9, kHearts}, 0);
  Put({8, kSpades}, 0);
  Put({10, kSpades}, 1);
  // The ten of spades would take the nine of hearts, so the refusal comes from the eight lying on
  // it. Even a well-built run is not moved as a unit.
  DragToPile(nine, Pile(1));
  EXPECT_EQ(nine->GetPile(), Pile(0));
  EXPECT_EQ(Pile(0)->Size(), 3);
  EXPECT_EQ(G()->deck->moveCounter, 0);
}

TEST_F(FreeCellTest, AColumnHoldsAtMostEighteenCards) {
  EnterAndDeal();
  ClearTable();
  for (int32_t suit = 0; suit < 2; ++suit) {
    for (int32_t rank = 1; rank <= 9; ++rank) Put({rank, suit}, 0);
  }
  ASSERT_EQ(Pile(0)->Size(), 18);
  EXPECT_FALSE(Pile(0)->CanAccept(Put({13, kHearts}, 1)));
}

TEST_F(FreeCellTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Eight columns, full cells, nothing fitting anything.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{5, kSpades}, 0},   {{5, kClubs}, 1},  {{9, kSpades}, 2},     {{9, kClubs}, 3},
      {{5, kDiamonds}, 4}, {{5, kHearts}, 5}, {{9, kDiamonds}, 6},   {{9, kHearts}, 7},
      {{12, kSpades}, 8},  {{12, kClubs}, 9}, {{12, kDiamonds}, 10}, {{12, kHearts}, 11}};
  const Case cases[] = {
      {"nothing fits", {}, 0},
      {"a column Ace goes home", {{{1, kSpades}, 0}}, 1},
      {"a column top onto another", {{{8, kHearts}, 3}}, 1},
      {"a top two ranks from every other", {{{7, kHearts}, 3}}, 0},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    // The four queens close the cells; no five or nine goes on another, and with no Ace showing
    // the foundations stay shut.
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    EXPECT_EQ(F()->HasLegalMove(), c.expected);
  }
  // A free cell while a column holds cards; a cell card onto a column.
  ClearTable();
  Put({5, kSpades}, 0);
  EXPECT_EQ(F()->HasLegalMove(), 1);
  for (const auto& [id, pile] : dead) {
    if (pile != 0) Put(id, pile);
  }
  // The four covers the queen in the first cell and fits the black fives on columns 0 and 1.
  Put({4, kHearts}, 8);
  EXPECT_EQ(F()->HasLegalMove(), 1);
}

TEST_F(FreeCellTest, AStackedGameIsWonWithTheRightButton) {
  soltest::DealOrder() = EasyDeal();
  EnterAndDeal();
  for (int32_t k = 0; k < 52; ++k) {
    const CardId id = HomeOrder(k);
    SolCard* card = Find(id);
    // Each card must already be uncovered when its turn comes: k = 0 to 7 takes the tops of
    // columns 0 to 7, and k = 8 returns to column 0. The cells are not needed.
    ASSERT_EQ(card, card->GetPile()->GetTopCard()) << k;
    RightClick(card);
    ASSERT_EQ(card->GetPile()->GetKind(), SolHand::kFoundation) << k;
  }
  EXPECT_EQ(F()->GetScore(), 52);
  EXPECT_EQ(F()->IsWon(), 1);
  EXPECT_EQ(F()->gameOver, 1);
}

TEST_F(FreeCellTest, ASavedGameComesBack) {
  soltest::DealOrder() = EasyDeal();
  EnterAndDeal();
  RightClick(Find({1, kSpades}));
  // Column 1 ends in the second card of HomeOrder, an Ace, so the right click in the callback can
  // send it home from the cell and change the table.
  DragToPile(Pile(1)->GetTopCard(), Pile(8));
  ASSERT_EQ(Pile(8)->Size(), 1);
  ExpectSaveRestoreKeepsTable([this] { RightClick(Pile(8)->GetTopCard()); });
  EXPECT_EQ(Pile(8)->Size(), 1);
}

}  // namespace
