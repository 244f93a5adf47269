// Slide in the solitaire room: the deal of the grid and the current card,
// the slides with and without gaps and where a pushed-out card goes, the
// drop and the right click, the triples and their score, undo, the end and
// a saved game restored.
#include "solitaire/games/Slide.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

constexpr int32_t kCurrent = Slide::kCurrent;
constexpr int32_t kDiscard = Slide::kDiscard;
constexpr int32_t kF0 = Slide::kFirstFoundation;

class SlideGame : public tabletest::TableGameWorld {
 protected:
  SlideGame() : TableGameWorld(Slide::kNumber) {}
  Slide* S() const { return dynamic_cast<Slide*>(G()); }
  // The table emptied; every card off the table is back in the stock's
  // reach (the stock deals the deck's cards that lie on no pile).
  void ClearAll() {
    ClearTable();
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      G()->deck->SolCardAt(i)->SetPlaced(0);
      G()->deck->SolCardAt(i)->SetOwner(-1);
    }
    G()->deck->SetNextCard(51);
    G()->stock->SetCount(20);
    G()->stock->UpdateImage();
    for (int32_t i = 0; i < G()->deck->Size(); ++i) G()->deck->SolCardAt(i)->History().Clear();
    G()->deck->moveCounter = 0;
  }
  // The ranks of the grid row, 0 for an empty spot.
  std::vector<int32_t> Row(int32_t row) const {
    std::vector<int32_t> ranks;
    for (int32_t c = 0; c < 6; ++c) {
      SolCard* card = P(6 * row + c)->GetTopCard();
      ranks.push_back(card != nullptr ? card->GetRank() : 0);
    }
    return ranks;
  }
  // Lays the row out from ranks (0 = empty) in the given suit.
  void LayRow(int32_t row, const std::vector<int32_t>& ranks, int32_t suit) {
    for (size_t c = 0; c < ranks.size(); ++c) {
      if (ranks[c] != 0) Put({ranks[c], suit}, 6 * row + static_cast<int32_t>(c));
    }
  }
};

TEST_F(SlideGame, TheDealFillsTheGridAndTurnsUpTheCurrentCard) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 31);
  // Grid pile i gets deck card 51 - i, the current card is deck card 27
  // (seed 1 forms no triple).
  for (int32_t i = 0; i < 24; ++i) {
    ASSERT_EQ(P(i)->Size(), 1) << i;
    EXPECT_EQ(P(i)->GetTopCard(), G()->deck->SolCardAt(51 - i));
    EXPECT_TRUE(P(i)->GetTopCard()->IsFaceUp());
  }
  ASSERT_EQ(P(kCurrent)->Size(), 1);
  EXPECT_EQ(P(kCurrent)->GetTopCard(), G()->deck->SolCardAt(27));
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetX(), 475);
  EXPECT_TRUE(P(kCurrent)->GetTopCard()->IsShown());
  std::string row0;
  for (int32_t i = 0; i < 6; ++i) row0 += tabletest::PileCodes(P(i));
  EXPECT_EQ(row0 + " " + tabletest::PileCodes(P(kCurrent)), "231326371112 24");
  EXPECT_EQ(G()->stock->GetCount(), 27);
  EXPECT_EQ(G()->GetScore(), 0);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
  EXPECT_TRUE(G()->IsUnplayed());
  // The arrows: four on the left showing cel 0, four on the right cel 1.
  for (int32_t b = 0; b < 8; ++b) {
    SlideButton* button = S()->GetButton(b);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDirection(), b / 4);
    EXPECT_EQ(button->GetRow(), b % 4);
    EXPECT_EQ(button->GetView(), Slide::kButtonView);
    EXPECT_EQ(button->GetX(), b < 4 ? 53 : 432);
    EXPECT_EQ(button->GetY(), P(6 * (b % 4))->homeY - 2);
    EXPECT_TRUE(button->IsShown());
  }
  // The table as the player sees it, when VARDEK_SHOTS names a folder.
  DrawnShot("slide_deal");
}

TEST_F(SlideGame, TriplesOfTheOpeningDealGoHomeBeforePlayAndStay) {
  // Grid piles 0, 6 and 12 get the three Sevens; the rest of the first 24
  // dealt cards repeat no rank down a column.
  std::vector<CardId> order;
  for (int32_t i = 0; i < 24; ++i) {
    const int32_t column = i % 6, row = i / 6;
    if (column == 0) {
      order.push_back({row < 3 ? 7 : 1, row});
    } else {
      order.push_back({(column - 1 + 7 * row) % 13 + 1, row});
    }
  }
  Stack(order);
  EnterAndDeal();
  EXPECT_EQ(S()->FoundationCards(), 3);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(P(6)->Size(), 0);
  EXPECT_EQ(P(12)->Size(), 0);
  EXPECT_EQ(P(kF0)->CardAt(0)->GetRank(), 7);
  EXPECT_EQ(G()->GetScore(), 7);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
  Undo();
  EXPECT_EQ(S()->FoundationCards(), 3);
  EXPECT_EQ(P(kCurrent)->Size(), 1);
}

TEST_F(SlideGame, SlidingARow) {
  EnterAndDeal();
  struct Case {
    const char* what;
    bool toWaste;
    std::vector<int32_t> row;  // ranks of row 1, 0 = empty
    int32_t current;
    int32_t direction;
    std::vector<int32_t> after;
    int32_t discarded;  // rank on the discard pile, 0 = none
    int32_t stockGain;  // cards the stock got back
  };
  const Case cases[] = {
      {"full, from the left", false, {2, 3, 4, 5, 6, 7}, 9, 0, {9, 2, 3, 4, 5, 6}, 7, 0},
      {"full, from the right", false, {2, 3, 4, 5, 6, 7}, 9, 1, {3, 4, 5, 6, 7, 9}, 2, 0},
      {"a gap stops the slide", false, {2, 3, 0, 5, 6, 7}, 9, 0, {9, 2, 3, 5, 6, 7}, 0, 0},
      {"a gap from the right", false, {2, 3, 0, 5, 6, 7}, 9, 1, {2, 3, 5, 6, 7, 9}, 0, 0},
      {"the far end empty, from the left",
       false,
       {2, 3, 4, 5, 6, 0},
       9,
       0,
       {9, 2, 3, 4, 5, 6},
       0,
       0},
      {"the far end empty, from the right",
       false,
       {0, 3, 4, 5, 6, 7},
       9,
       1,
       {3, 4, 5, 6, 7, 9},
       0,
       0},
      {"a rank the row repeats goes under the stock",
       false,
       {2, 3, 4, 5, 6, 3},
       9,
       0,
       {9, 2, 3, 4, 5, 6},
       0,
       1},
      {"the current card's rank goes under the stock",
       false,
       {9, 3, 4, 5, 6, 7},
       9,
       1,
       {3, 4, 5, 6, 7, 9},
       0,
       1},
      {"all slides to waste", true, {2, 3, 4, 5, 6, 3}, 9, 0, {9, 2, 3, 4, 5, 6}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.toWaste ? 1 : 0);
    G()->ReadOptions();
    ClearAll();
    // The row's repeated Three is a heart, another card than its spade.
    std::vector<int32_t> spades = c.row;
    if (spades[5] == 3) spades[5] = 0;
    LayRow(1, spades, kSpades);
    if (c.row[5] == 3) Put({3, kHearts}, 11);
    Put({c.current, c.current == 9 && c.row[0] == 9 ? kDiamonds : kClubs}, kCurrent);
    const int32_t stockBefore = G()->stock->GetCount();
    S()->GetButton(4 * c.direction + 1)->DoClick(0);
    EXPECT_EQ(Row(1), c.after);
    EXPECT_EQ(P(kDiscard)->Size(), c.discarded != 0 ? 1 : 0);
    if (c.discarded != 0 && P(kDiscard)->Size() == 1) {
      EXPECT_EQ(P(kDiscard)->GetTopCard()->GetRank(), c.discarded);
      EXPECT_TRUE(P(kDiscard)->GetTopCard()->IsShown());
    }
    // The current card was refilled from the stock.
    EXPECT_EQ(P(kCurrent)->Size(), 1);
    EXPECT_EQ(G()->stock->GetCount(), stockBefore - 1 + c.stockGain);
    EXPECT_EQ(G()->GetMoveCounter(), 1);
    for (int32_t i = 6; i < 12; ++i) {
      if (P(i)->Size() > 0) {
        EXPECT_EQ(P(i)->GetTopCard()->GetX(), P(i)->homeX);
      }
    }
  }
}

TEST_F(SlideGame, ACardPushedBackUnderAnEmptyStockBecomesTheCurrentCard) {
  EnterAndDeal();
  ClearAll();
  LayRow(0, {5, 6, 7, 8, 9, 0}, kSpades);
  Put({5, kHearts}, 5);
  Put({11, kHearts}, kCurrent);
  // Every other card is used up.
  for (int32_t i = 0; i < G()->deck->Size(); ++i) G()->deck->SolCardAt(i)->SetPlaced(1);
  G()->stock->SetCount(0);
  G()->stock->UpdateImage();
  SolCard* pushed = P(5)->GetTopCard();
  S()->SlideRow(0, 0);
  EXPECT_EQ(P(kCurrent)->GetTopCard(), pushed);
  EXPECT_TRUE(pushed->IsShown());
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_TRUE(G()->HasLegalMove());
  // One undo brings the row, the current card and the empty stock back.
  Undo();
  EXPECT_EQ(Row(0), (std::vector<int32_t>{5, 6, 7, 8, 9, 5}));
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 11);
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_TRUE(P(5)->GetTopCard()->IsShown());
}

// A card pushed under the stock and taken back by undo lies where it lay
// in the deck again: the stock then deals the cards it would have dealt.
TEST_F(SlideGame, UndoingAPushUnderTheStockKeepsTheStockOrder) {
  EnterAndDeal();
  ClearAll();
  LayRow(1, {2, 3, 4, 5, 6, 0}, kSpades);
  Put({3, kHearts}, 11);
  Put({9, kClubs}, kCurrent);
  const std::string order = tabletest::Codes(*G()->deck);
  S()->GetButton(1)->DoClick(0);
  ASSERT_EQ(G()->stock->GetCount(), 20);  // one dealt, one pushed under
  ASSERT_EQ(G()->deck->SolCardAt(0), Find({3, kHearts}));
  Undo();
  EXPECT_EQ(Row(1), (std::vector<int32_t>{2, 3, 4, 5, 6, 3}));
  EXPECT_EQ(P(11)->GetTopCard(), Find({3, kHearts}));
  EXPECT_EQ(tabletest::Codes(*G()->deck), order);
}

TEST_F(SlideGame, TriplesInConsecutiveRowsAreCollectedAndScored) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> grid;
    int32_t taken;
  };
  const Case cases[] = {
      {"three Sevens in rows 1-3", {{{7, kSpades}, 8}, {{7, kHearts}, 14}, {{7, kClubs}, 20}}, 1},
      {"three Sevens in rows 0-2", {{{7, kSpades}, 2}, {{7, kHearts}, 8}, {{7, kClubs}, 14}}, 1},
      {"rows 0, 1 and 3", {{{7, kSpades}, 2}, {{7, kHearts}, 8}, {{7, kClubs}, 20}}, 0},
      {"two columns",
       {{{7, kSpades}, 2},
        {{7, kHearts}, 8},
        {{7, kClubs}, 14},
        {{4, kSpades}, 3},
        {{4, kHearts}, 9},
        {{4, kClubs}, 15}},
       2},
      {"four in a column: the upper three",
       {{{7, kSpades}, 2}, {{7, kHearts}, 8}, {{7, kClubs}, 14}, {{7, kDiamonds}, 20}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAll();
    for (const auto& [id, pile] : c.grid) Put(id, pile);
    EXPECT_EQ(S()->CollectTriples(), c.taken);
    EXPECT_EQ(S()->FoundationCards(), 3 * c.taken);
  }
  // Collected in the order King, Queen, Ace: 1 x 13 + 2 x 12 + 3 x 1.
  ClearAll();
  for (int32_t rank : {13, 12, 1}) {
    Put({rank, kSpades}, 0);
    Put({rank, kHearts}, 6);
    Put({rank, kClubs}, 12);
    S()->CollectTriples();
  }
  EXPECT_EQ(G()->GetScore(), 40);
  EXPECT_EQ(P(kF0)->Size(), 9);
  EXPECT_EQ(P(kF0)->CardAt(3)->GetX(), P(kF0)->homeX + 36);
  EXPECT_EQ(P(kF0)->CardAt(0)->GetRank(), 13);
}

TEST_F(SlideGame, OneUndoTakesBackASlideAndTheTripleItMade) {
  EnterAndDeal();
  ClearAll();
  LayRow(1, {2, 3, 4, 5, 6, 7}, kSpades);
  Put({10, kHearts}, 12);
  Put({10, kDiamonds}, 18);
  Put({10, kClubs}, kCurrent);
  S()->SlideRow(0, 1);  // the Ten enters spot 6, over the two Tens
  EXPECT_EQ(S()->FoundationCards(), 3);
  EXPECT_EQ(P(6)->Size(), 0);
  EXPECT_EQ(G()->GetScore(), 10);
  EXPECT_EQ(G()->GetMoveCounter(), 2);
  Undo();
  EXPECT_EQ(S()->FoundationCards(), 0);
  EXPECT_EQ(Row(1), (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(P(12)->GetTopCard()->GetRank(), 10);
  EXPECT_EQ(P(18)->GetTopCard()->GetRank(), 10);
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 10);
  EXPECT_EQ(P(kDiscard)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 20);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
}

TEST_F(SlideGame, TheCurrentCardIsDroppedOrRightClickedOntoAnEmptySpot) {
  EnterAndDeal();
  ClearAll();
  Put({4, kHearts}, 0);
  Put({8, kClubs}, kCurrent);
  // Only an empty spot takes it; nothing else takes a card.
  EXPECT_FALSE(P(0)->CanAccept(P(kCurrent)->GetTopCard()));
  EXPECT_TRUE(P(3)->CanAccept(P(kCurrent)->GetTopCard()));
  EXPECT_FALSE(P(kDiscard)->CanAccept(P(kCurrent)->GetTopCard()));
  EXPECT_FALSE(P(kF0)->CanAccept(P(kCurrent)->GetTopCard()));
  EXPECT_FALSE(P(1)->CanAccept(P(0)->GetTopCard()));
  DragToPile(P(kCurrent)->GetTopCard(), P(3));
  ASSERT_EQ(P(3)->Size(), 1);
  EXPECT_EQ(P(3)->GetTopCard()->GetRank(), 8);
  EXPECT_EQ(P(kCurrent)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 19);
  Undo();
  EXPECT_EQ(P(3)->Size(), 0);
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 8);
  EXPECT_EQ(G()->stock->GetCount(), 20);
  // A drop anywhere else flies back.
  DragToPile(P(kCurrent)->GetTopCard(), P(0));
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 8);
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetX(), 475);
  // A right click: the lowest empty spot, one move with its refill.
  RightClick(P(kCurrent)->GetTopCard());
  ASSERT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(P(1)->GetTopCard()->GetRank(), 8);
  Undo();
  EXPECT_EQ(P(1)->Size(), 0);
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 8);
  // With a full grid nothing happens.
  ClearAll();
  for (int32_t i = 0; i < 24; ++i) Put({i % 13 + 1, i / 13}, i);  // no column repeats a rank
  Put({13, kDiamonds}, kCurrent);
  RightClick(P(kCurrent)->GetTopCard());
  EXPECT_EQ(P(kCurrent)->GetTopCard()->GetRank(), 13);
}

TEST_F(SlideGame, TheGameEndsWhenStockAndCurrentCardAreGone) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<int32_t> ranks;  // of the triples, in order
    bool won;
  };
  // 13 triples of ranks 13 down to 1: 1x13 + 2x12 + ... + 13x1 = 455.
  std::vector<int32_t> all;
  for (int32_t r = 13; r >= 1; --r) all.push_back(r);
  const Case cases[] = {
      {"455 points", all, true},
      {"exactly 300", {12, 11, 10, 9, 8, 7, 6, 5, 4}, true},
      {"291", {12, 11, 10, 9, 8, 7, 6, 5, 3}, false},
      {"40", {13, 12, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAll();
    G()->stock->SetCount(0);
    int32_t f = kF0;
    const std::vector<int32_t>& ranks = c.ranks;
    int32_t expected = 0;
    std::vector<int32_t> used(14, 0);
    for (size_t k = 0; k < ranks.size(); ++k) {
      expected += static_cast<int32_t>(k + 1) * ranks[k];
      for (int32_t j = 0; j < 3; ++j) {
        if (P(f)->Size() == 9) ++f;
        Put({ranks[k], used[static_cast<size_t>(ranks[k])]++}, f);
      }
    }
    EXPECT_EQ(G()->GetScore(), expected);
    EXPECT_FALSE(G()->HasLegalMove());
    EXPECT_EQ(G()->IsWon() != 0, c.won);
  }
  // A lost game opens the standings.
  ClearAll();
  G()->stock->SetCount(0);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

// The last card pushed into a row with an arrow button runs the end test:
// the game ends and its standings open.
TEST_F(SlideGame, PushingTheLastCardInWithAnArrowEndsTheGame) {
  EnterAndDeal();
  ClearAll();
  G()->stock->SetCount(0);
  G()->stock->UpdateImage();
  Put({7, kHearts}, kCurrent);
  ASSERT_TRUE(RunUntilIdle(60));
  S()->GetButton(1)->DoClick(0);
  EXPECT_EQ(P(kCurrent)->Size(), 0);
  EXPECT_LT(RunUntilStandings(400), 400);
  EXPECT_EQ(G()->gameOver, 1);
}

TEST_F(SlideGame, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  for (int32_t i = 0; i < 3; ++i) S()->SlideRow(i % 2, i);
  std::vector<std::string> before;
  for (int32_t i = 0; i < 31; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const int32_t stockLeft = G()->stock->GetCount();
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(saved.size(), 1636u);
  EXPECT_EQ(G()->GetSavedGameNumber(), 125);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 31; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), stockLeft);
  EXPECT_EQ(P(kDiscard)->GetNextX(), P(kDiscard)->homeX + 12 * P(kDiscard)->Size());
}

}  // namespace
