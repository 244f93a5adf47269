// Spider (two decks) in the solitaire room: the seeded deal into ten
// columns, what a column takes and which runs may be lifted, the stock
// dealing one card to every column (and refusing while a column is full),
// a completed column taken off and its undo, the score, the no-move test
// and a saved game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solitaire/games/TwoPkSpider.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

class SpiderTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(TwoPkSpider::kNumber);
  }
  TwoPkSpider* S() const { return dynamic_cast<TwoPkSpider*>(G()); }
  // The deck's first card of that rank and suit that lies on no pile.
  SolCard* Free(CardId id) const {
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (soltest::PlainRank(*c) == id.rank && c->GetSuit() == id.suit && c->GetPile() == nullptr)
        return c;
    }
    return nullptr;
  }
  // Lays a free card of that rank and suit on the column, as a deal would.
  SolCard* Lay(CardId id, int32_t pile, bool faceUp = true) {
    SolCard* card = Free(id);
    EXPECT_NE(card, nullptr);
    if (card == nullptr) return nullptr;
    G()->dealing = 1;
    Pile(pile)->AddCard(card);
    card->SetPosition(Pile(pile)->GetNextX(), Pile(pile)->GetNextY());
    Pile(pile)->StepForward();
    G()->dealing = 0;
    if (faceUp) {
      card->ShowFace();
    } else {
      card->ShowBack();
    }
    return card;
  }
  // A left click on the stock (the Klondike world's click asks for Klondike).
  // King down to `low` in mixed suits on the column.
  void LayRun(int32_t pile, int32_t high, int32_t low) {
    for (int32_t r = high; r >= low; --r) Lay({r, r % 2 == 0 ? kHearts : kSpades}, pile);
  }
};

TEST_F(SpiderTest, TheSeedOneDealGivesFiftyFourCardsAndLeavesFiftyInTheStock) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  ASSERT_EQ(G()->deck->Size(), 104);
  // One card per column in turn, from deck index 103 down.
  std::vector<std::vector<int32_t>> expected(10);
  for (int32_t i = 0; i < 54; ++i)
    expected[static_cast<size_t>(i % 10)].push_back(G()->deck->SolCardAt(103 - i)->GetCode());
  for (int32_t c = 0; c < 10; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Codes(c), expected[static_cast<size_t>(c)]);
    ASSERT_EQ(Pile(c)->Size(), c < 4 ? 6 : 5);
    for (int32_t j = 0; j < Pile(c)->Size(); ++j)
      EXPECT_EQ(Pile(c)->CardAt(j)->IsFaceUp(), j == Pile(c)->Size() - 1);
    EXPECT_EQ(Pile(c)->homeX, 60 + 57 * c);
  }
  // The pinned seed-1 deal: the top cards of the ten columns.
  std::vector<int32_t> tops;
  for (int32_t c = 0; c < 10; ++c) tops.push_back(Pile(c)->GetTopCard()->GetCode());
  EXPECT_EQ(tops,
            (std::vector<int32_t>{0x39, 0x0c, 0x29, 0x32, 0x31, 0x3a, 0x37, 0x11, 0x36, 0x04}));
  ASSERT_NE(G()->stock, nullptr);
  EXPECT_EQ(G()->stock->GetCount(), 50);
  EXPECT_EQ(G()->GetScore(), 0);
  Shot("spider_deal");
}

TEST_F(SpiderTest, WhatAColumnTakesAndWhatMayBeLifted) {
  struct Case {
    const char* what;
    std::vector<CardId> target;  // on column 1
    std::vector<CardId> moving;  // on column 0, face up; the first is lifted
    bool lifted;
    bool accepted;
  };
  const Case cases[] = {
      {"down in any suit", {{8, kHearts}}, {{7, kSpades}}, true, true},
      {"not up", {{8, kHearts}}, {{9, kSpades}}, true, false},
      {"not the same rank", {{8, kHearts}}, {{8, kSpades}}, true, false},
      {"an empty column takes any card", {}, {{5, kClubs}}, true, true},
      {"a descending run moves whole",
       {{9, kHearts}},
       {{8, kClubs}, {7, kDiamonds}, {6, kSpades}},
       true,
       true},
      {"a broken run cannot be lifted",
       {{9, kHearts}},
       {{8, kClubs}, {7, kDiamonds}, {2, kSpades}},
       false,
       false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.target) Lay(id, 1);
    for (const CardId& id : c.moving) Lay(id, 0);
    SolCard* card = Pile(0)->CardAt(0);
    const bool lifted = card->PickUp(card->GetX() + 5, card->GetY() + 5);
    EXPECT_EQ(lifted, c.lifted);
    if (!lifted) continue;
    EXPECT_EQ(Pile(1)->CanAccept(card), c.accepted);
    G()->EndDrag(card);
  }
}

TEST_F(SpiderTest, ARunIsLiftedOnlyFromItsFirstCard) {
  EnterAndDeal();
  ClearTable();
  Lay({9, kClubs}, 0);
  SolCard* eight = Lay({8, kHearts}, 0);
  Lay({7, kSpades}, 0);
  EXPECT_FALSE(eight->PickUp(eight->GetX() + 5, eight->GetY() + 5));
  // Below a face-down card the run starts at the eight.
  Pile(0)->CardAt(0)->ShowBack();
  EXPECT_TRUE(eight->PickUp(eight->GetX() + 5, eight->GetY() + 5));
  G()->EndDrag(eight);
}

TEST_F(SpiderTest, AColumnOfTwentyFiveTakesNoMore) {
  EnterAndDeal();
  ClearTable();
  for (int32_t n = 0; n < 24; ++n) Lay({13 - n % 13, n < 13 ? kClubs : kDiamonds}, 1, false);
  Lay({8, kHearts}, 1);
  ASSERT_EQ(Pile(1)->Size(), 25);
  SolCard* seven = Lay({7, kSpades}, 0);
  ASSERT_TRUE(seven->PickUp(seven->GetX() + 5, seven->GetY() + 5));
  EXPECT_FALSE(Pile(1)->CanAccept(seven));
  G()->EndDrag(seven);
  ASSERT_TRUE(RunUntilIdle(60));
  // Nor does the stock deal while it is full.
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 50);
  EXPECT_EQ(Pile(1)->Size(), 25);
  EXPECT_EQ(TwoPkSpider::StockColumn(), 0);
}

TEST_F(SpiderTest, EveryStockClickDealsOneCardToEveryColumn) {
  EnterAndDeal();
  for (int32_t click = 1; click <= 5; ++click) {
    SCOPED_TRACE(click);
    std::vector<int32_t> before;
    for (int32_t c = 0; c < 10; ++c) before.push_back(Pile(c)->Size());
    const int32_t next = G()->deck->GetNextCard();
    ClickStock();
    EXPECT_EQ(G()->stock->GetCount(), 50 - 10 * click);
    for (int32_t c = 0; c < 10; ++c) {
      EXPECT_EQ(Pile(c)->Size(), before[static_cast<size_t>(c)] + 1);
      EXPECT_EQ(Pile(c)->GetTopCard(), G()->deck->SolCardAt(next - c));
      EXPECT_TRUE(Pile(c)->GetTopCard()->IsFaceUp());
    }
    EXPECT_EQ(TwoPkSpider::StockColumn(), 0);
  }
  EXPECT_FALSE(G()->stock->IsShown());
  // One undo takes the whole last click back.
  G()->UndoMove();
  EXPECT_EQ(G()->stock->GetCount(), 10);
  EXPECT_EQ(Pile(0)->Size(), 10);
}

TEST_F(SpiderTest, ACompletedColumnIsTakenOffAndOneUndoBringsItBack) {
  EnterAndDeal();
  ClearTable();
  LayRun(0, 13, 2);
  SolCard* ace = Lay({1, kClubs}, 1);
  Lay({6, kDiamonds}, 1, false);
  Pile(1)->RemoveCard(Pile(1)->GetTopCard());  // the ace is the top again
  ASSERT_EQ(Pile(1)->GetTopCard(), ace);
  Lay({10, kHearts}, 2);
  DragToPile(ace, Pile(0));
  EXPECT_EQ(Pile(0)->Size(), 0);
  EXPECT_EQ(G()->foundationCount, 13);
  EXPECT_FALSE(ace->IsShown());
  const int32_t score = G()->GetScore();
  EXPECT_EQ(score, 13);
  G()->UndoMove();
  EXPECT_EQ(Pile(0)->Size(), 12);
  EXPECT_EQ(ace->GetPile(), Pile(1));
  EXPECT_TRUE(ace->IsShown());
  EXPECT_EQ(G()->foundationCount, 0);
  EXPECT_EQ(G()->deck->moveCounter, 0);
  EXPECT_EQ(TwoPkSpider::MarkedUndone(), 0);
}

TEST_F(SpiderTest, ThirteenCardsOnAFaceDownCardStay) {
  EnterAndDeal();
  ClearTable();
  Lay({4, kClubs}, 0, false);
  LayRun(0, 13, 1);
  Lay({10, kHearts}, 1);
  EXPECT_FALSE(S()->IsCompleteColumn(0));
  EXPECT_FALSE(S()->IsWon());
  EXPECT_EQ(Pile(0)->Size(), 14);
  EXPECT_EQ(G()->foundationCount, 0);
}

TEST_F(SpiderTest, TheScoreCountsDescendingChains) {
  EnterAndDeal();
  EXPECT_EQ(G()->GetScore(), 0);
  ClearTable();
  Lay({3, kClubs}, 0, false);
  Lay({10, kClubs}, 0);
  Lay({9, kHearts}, 0);
  Lay({4, kClubs}, 2);
  SolCard* six = Lay({6, kSpades}, 3);
  Lay({7, kDiamonds}, 4);
  DragToPile(six, Pile(4));
  ASSERT_EQ(six->GetPile(), Pile(4));
  // 10, 9: 2; 7, 6: 2.
  EXPECT_EQ(G()->GetScore(), 4);
  Lay({8, kSpades}, 0);
  Lay({7, kSpades}, 0);
  EXPECT_EQ(G()->GetScore(), 6);
  Lay({2, kSpades}, 0);
  Lay({1, kSpades}, 0);
  EXPECT_EQ(G()->GetScore(), 8);
}

TEST_F(SpiderTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> extra;  // added on top, face up
    int32_t padKingColumn;                          // face-down cards put under the King's column
    int32_t expected;
  };
  const Case cases[] = {
      {"ten stuck tops", {}, 0, 0},
      {"a top one rank lower", {{{12, kHearts}, 1}}, 0, 1},
      {"a Queen under a run onto the King", {{{12, kHearts}, 2}, {{11, kClubs}, 2}}, 0, 1},
      {"not when the King's column would pass 25", {{{12, kHearts}, 2}, {{11, kClubs}, 2}}, 23, 0},
      {"not under a broken run", {{{12, kHearts}, 2}, {{7, kClubs}, 2}}, 0, 0},
  };
  // Tops of ranks 1, 5, 9 and one King: no top goes on another.
  const int32_t tops[10] = {1, 1, 5, 5, 9, 9, 13, 1, 5, 9};
  constexpr int32_t kKingColumn = 6;
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    G()->stock->SetCount(0);
    for (int32_t n = 0; n < c.padKingColumn; ++n)
      Lay({13 - n % 13, n < 13 ? kSpades : kHearts}, kKingColumn, false);
    for (int32_t col = 0; col < 10; ++col) Lay({tops[col], col < 5 ? kClubs : kDiamonds}, col);
    for (const auto& [id, pile] : c.extra) Lay(id, pile);
    EXPECT_EQ(S()->HasLegalMove(), c.expected);
  }
  // A completed column counts as a move: it is about to be taken off.
  ClearTable();
  LayRun(0, 13, 1);
  for (int32_t col = 1; col < 10; ++col) Lay({tops[col], col < 5 ? kClubs : kDiamonds}, col);
  EXPECT_EQ(S()->HasLegalMove(), 1);
  ClearTable();
  EXPECT_EQ(S()->HasLegalMove(), 1);  // empty columns take anything
}

TEST_F(SpiderTest, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ClickStock();
  EXPECT_EQ(G()->GetSaveRecordSize(), TwoPkSpider::kRecordSize);
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(G()->stock->GetCount(), 40);
  EXPECT_EQ(G()->GetSaveRecord()[TwoPkSpider::kGameNumberByte], TwoPkSpider::kNumber);
}

}  // namespace
