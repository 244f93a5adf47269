// Gaps in the solitaire room: the seeded deal (the 2s first, the Aces as
// gaps), the move test in a table of cases, selecting and moving by clicks
// with undo, the dead end, the win and its score, and the two redeals.
#include "solitaire/games/Gaps.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/kiv/kivView.h"
#include "solitaire/SolButtons.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

using Rows = std::array<std::vector<CardId>, 4>;

// The deal order that lays out the rows: card i goes to row i % 4.
std::vector<CardId> DealOf(const Rows& rows) {
  std::vector<CardId> order;
  for (int32_t i = 0; i < 52; ++i)
    order.push_back(rows[static_cast<size_t>(i % 4)][static_cast<size_t>(i / 4)]);
  return order;
}

// Row r: 2 to King of suit r, the gap last; row 0 may be changed.
Rows OrderedRows() {
  Rows rows;
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t rank = 2; rank <= 13; ++rank) rows[static_cast<size_t>(r)].push_back({rank, r});
    rows[static_cast<size_t>(r)].push_back({1, r});
  }
  return rows;
}

// Every gap right of a King: nothing can move. Row r: the 2 of suit r, the
// 3 to Queen of the next suit, the King of suit r, the gap.
Rows DeadRows() {
  Rows rows;
  for (int32_t r = 0; r < 4; ++r) {
    auto& row = rows[static_cast<size_t>(r)];
    row.push_back({2, r});
    for (int32_t rank = 3; rank <= 12; ++rank) row.push_back({rank, (r + 1) % 4});
    row.push_back({13, r});
    row.push_back({1, r});
  }
  return rows;
}

class GapsTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Gaps::kNumber);
  }
  Gaps* Gp() const { return dynamic_cast<Gaps*>(G()); }
  SolCard* At(int32_t row, int32_t p) const { return Pile(row)->CardAt(p); }
};

TEST_F(GapsTest, TheSeedOneDealPutsTheTwosFirstAndShowsTheAcesAsGaps) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("gaps_deal");
  ASSERT_NE(Gp(), nullptr);
  // The deck the deal takes from: the seed-one order with the 2s moved to
  // its end in the order they lay.
  std::vector<int32_t> deck, twos;
  for (int32_t code : soltest::SeedOneCodes()) ((code & 15) == 2 ? twos : deck).push_back(code);
  deck.insert(deck.end(), twos.begin(), twos.end());
  for (int32_t i = 0; i < 52; ++i) {
    SolCard* card = At(i % 4, i / 4);
    EXPECT_EQ(card->GetCode(), deck[static_cast<size_t>(51 - i)]) << i;
    EXPECT_EQ(card->GetX(), 61 + 30 * (i / 4));
    EXPECT_TRUE(card->IsFaceUp());
    if (card->GetRank() == 1) {
      EXPECT_EQ(card->GetView(), Gaps::kGapView);
    }
  }
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(At(r, 0)->GetRank(), 2);
    EXPECT_EQ(At(r, 1)->GetPriority(), At(r, 0)->GetPriority() + 2);
  }
  EXPECT_FALSE(Gp()->GetReDealButton()->IsShown());
  EXPECT_FALSE(Gp()->GetMarker()->IsShown());
}

TEST_F(GapsTest, TheMoveTest) {
  struct Case {
    const char* what;
    bool onlyHigher;
    CardId card;
    int32_t gapAt;  // the gap's place in the row below
    bool allowed;
  };
  // Row 0: 2S 3S gap 9D gap KS gap 5C gap gap 7H 8H QD
  const std::vector<CardId> row = {{2, kSpades},   {3, kSpades},  {1, kHearts},   {9, kDiamonds},
                                   {1, kClubs},    {13, kSpades}, {1, kDiamonds}, {5, kClubs},
                                   {1, kSpades},   {12, kHearts}, {7, kHearts},   {8, kHearts},
                                   {12, kDiamonds}};
  const Case cases[] = {
      {"one higher in the left neighbour's suit", false, {4, kSpades}, 2, true},
      {"another suit", false, {4, kHearts}, 2, false},
      {"one lower in the right neighbour's suit", false, {8, kDiamonds}, 2, true},
      {"not with only higher than left", true, {8, kDiamonds}, 2, false},
      {"still one higher with it", true, {4, kSpades}, 2, true},
      {"right of a King only the right rule", false, {4, kClubs}, 6, true},
      {"right of a King with only higher: nothing", true, {4, kClubs}, 6, false},
      {"right of a gap by the right rule", false, {11, kHearts}, 8, true},
      {"a 2 never moves", false, {2, kClubs}, 8, false},
      {"two apart", false, {5, kSpades}, 2, false},
      {"at the row's start only the right rule", false, {1, kHearts}, 2, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOptions();
    if (c.onlyHigher) SetOption(0);
    Gp()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    ClearTable();
    for (const CardId& id : row) Put(id, 0);
    SolCard* card = Put(c.card, 1);
    EXPECT_EQ(Gp()->CanMoveInto(card, At(0, c.gapAt)), c.allowed);
  }
}

TEST_F(GapsTest, ClicksSelectMoveAndUndo) {
  Rows rows = OrderedRows();
  // Row 0: 2S .. JS, gap, KS, QS.
  rows[0][10] = {1, kSpades};
  rows[0][11] = {13, kSpades};
  rows[0][12] = {12, kSpades};
  soltest::DealOrder() = DealOf(rows);
  EnterAndDeal();
  SolCard* gap = At(0, 10);
  SolCard* queen = At(0, 12);
  SolCard* two = At(1, 0);
  ASSERT_EQ(gap->GetRank(), 1);
  // A gap alone selects nothing; a 2 is selected but never moves.
  Click(gap);
  EXPECT_EQ(Gp()->GetSelected(), nullptr);
  Click(two);
  EXPECT_EQ(Gp()->GetSelected(), two);
  EXPECT_TRUE(Gp()->GetMarker()->IsShown());
  Frames(2);
  EXPECT_EQ(MissingResources(), std::vector<std::string>());
  EXPECT_EQ(Gp()->GetMarker()->GetX(), two->GetX());
  Click(gap);
  EXPECT_EQ(two->GetPile(), Pile(1));
  EXPECT_EQ(Gp()->GetSelected(), two);
  // Another card takes the selection; a second click on it lets it go.
  Click(queen);
  EXPECT_EQ(Gp()->GetSelected(), queen);
  Click(queen);
  EXPECT_EQ(Gp()->GetSelected(), nullptr);
  EXPECT_FALSE(Gp()->GetMarker()->IsShown());
  // The queen into the gap: they change places and the game is won.
  const int32_t gapX = gap->GetX(), queenX = queen->GetX();
  Click(queen);
  Press(gap->GetX() + 10, gap->GetY() + 5);
  Release(gap->GetX() + 10, gap->GetY() + 5);
  EXPECT_EQ(At(0, 10), queen);
  EXPECT_EQ(At(0, 12), gap);
  EXPECT_EQ(queen->GetX(), gapX);
  EXPECT_EQ(gap->GetX(), queenX);
  EXPECT_EQ(Gp()->deck->moveCounter, 1);
  EXPECT_EQ(Gp()->IsWon(), 1);
  EXPECT_EQ(Gp()->GetScore(), 48);
  // One undo swaps them back.
  Gp()->UndoMove();
  EXPECT_EQ(At(0, 10), gap);
  EXPECT_EQ(At(0, 12), queen);
  EXPECT_EQ(queen->GetX(), queenX);
  EXPECT_EQ(Gp()->deck->moveCounter, 0);
  EXPECT_EQ(Gp()->GetScore(), 4 * 12 - 2);
}

TEST_F(GapsTest, AWonDealEndsAtOnceAndScoresFortyEight) {
  soltest::DealOrder() = DealOf(OrderedRows());
  Enter(kRoomSolitaire);
  Frames(300);  // the deal, then the end of the game
  EXPECT_EQ(Gp()->IsWon(), 1);
  EXPECT_EQ(Gp()->GetScore(), 48);
  EXPECT_EQ(Gp()->gameOver, 1);
}

TEST_F(GapsTest, NoMoveEndsTheGameUnlessARedealRemains) {
  soltest::DealOrder() = DealOf(DeadRows());
  Enter(kRoomSolitaire);
  Frames(300);  // the deal, then the end of the game
  EXPECT_EQ(Gp()->HasLegalMove(), 0);
  EXPECT_EQ(Gp()->IsWon(), 0);
  EXPECT_EQ(Gp()->GetScore(), 4);
  EXPECT_EQ(Gp()->gameOver, 1);
}

TEST_F(GapsTest, TwoRedealsKeepTheOrderedStartOfEachRow) {
  SetOption(1);
  Rows rows = DeadRows();
  soltest::DealOrder() = DealOf(rows);
  EnterAndDeal();
  ASSERT_TRUE(Gp()->GetReDealButton()->IsShown());
  Frames(2);
  EXPECT_EQ(MissingResources(), std::vector<std::string>());
  EXPECT_EQ(Gp()->HasLegalMove(), 1);
  EXPECT_EQ(Gp()->gameOver, 0);
  std::array<SolCard*, 4> twos{};
  for (int32_t r = 0; r < 4; ++r) twos[static_cast<size_t>(r)] = At(r, 0);
  Gp()->GetReDealButton()->DoClick(0);
  ASSERT_TRUE(RunUntilIdle(600));
  EXPECT_EQ(Gp()->GetRedealCount(), 1);
  EXPECT_FALSE(Gp()->IsUnplayed());
  int32_t gaps = 0;
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(At(r, 0), twos[static_cast<size_t>(r)]);
    ASSERT_EQ(Pile(r)->Size(), 13);
    for (int32_t p = 0; p < 13; ++p) {
      EXPECT_EQ(At(r, p)->GetX(), 61 + 30 * p);
      EXPECT_TRUE(At(r, p)->IsShown());
      gaps += At(r, p)->GetRank() == 1 ? 1 : 0;
    }
  }
  EXPECT_EQ(gaps, 4);
  EXPECT_TRUE(Gp()->GetReDealButton()->IsShown());
  Gp()->GetReDealButton()->DoClick(0);
  ASSERT_TRUE(RunUntilIdle(600));
  EXPECT_EQ(Gp()->GetRedealCount(), 2);
  EXPECT_FALSE(Gp()->GetReDealButton()->IsShown());
  Gp()->Redeal();  // no third
  EXPECT_EQ(Gp()->GetRedealCount(), 2);
  EXPECT_EQ(Gp()->deck->moveCounter, 0);
}

TEST_F(GapsTest, ASavedGameComesBackWithItsGaps) {
  Rows rows = OrderedRows();
  rows[0][10] = {1, kSpades};
  rows[0][11] = {13, kSpades};
  rows[0][12] = {12, kSpades};
  rows[1][5] = {1, kClubs};
  rows[1][12] = {7, kClubs};
  soltest::DealOrder() = DealOf(rows);
  EnterAndDeal();
  ExpectSaveRestoreKeepsTable([this] {
    Click(At(1, 12));
    Click(At(1, 5));
  });
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t p = 0; p < 13; ++p) {
      if (At(r, p)->GetRank() == 1) {
        EXPECT_EQ(At(r, p)->GetView(), Gaps::kGapView);
      }
    }
  }
}

}  // namespace
