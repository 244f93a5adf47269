// Aces and Kings (two decks) in the solitaire room: the seeded deal of two
// reserves and four cells, what the Ace and King foundations, the cells and
// the stock-fed pile take, the refill of an emptied cell and its undo, the
// no-move test and a saved game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solitaire/games/AcesKings.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

constexpr int32_t kWaste = AcesKings::kWaste;
constexpr int32_t kR0 = AcesKings::kFirstReserve;
constexpr int32_t kA0 = AcesKings::kFirstAceFoundation;
constexpr int32_t kK0 = AcesKings::kFirstKingFoundation;

class AcesKingsTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(AcesKings::kNumber);
  }
  AcesKings* A() const { return dynamic_cast<AcesKings*>(G()); }
};

TEST_F(AcesKingsTest, TheSeedOneDealFillsBothReservesAndTheCells) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(A(), nullptr);
  ASSERT_EQ(G()->deck->Size(), 104);
  for (int32_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(Pile(kR0 + r)->Size(), 13);
    for (int32_t j = 0; j < 13; ++j) {
      SolCard* card = Pile(kR0 + r)->CardAt(j);
      EXPECT_EQ(card, G()->deck->SolCardAt(103 - 2 * j - r));
      EXPECT_TRUE(card->IsFaceUp());
      EXPECT_EQ(card->GetX(), (r == 0 ? 5 : 330) + 20 * j);
      EXPECT_EQ(card->GetY(), 50);
    }
  }
  std::vector<int32_t> cells;
  for (int32_t c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(Pile(c)->Size(), 1);
    EXPECT_EQ(Pile(c)->GetTopCard(), G()->deck->SolCardAt(77 - c));
    EXPECT_EQ(Pile(c)->GetTopCard()->GetX(), 335 + 65 * c);
    EXPECT_EQ(Pile(c)->GetTopCard()->GetY(), 250);
    cells.push_back(Pile(c)->GetTopCard()->GetCode());
  }
  EXPECT_EQ(cells, (std::vector<int32_t>{0x28, 0x02, 0x1a, 0x1c}));
  for (int32_t p = kWaste; p < 15; ++p) {
    if (p == kR0 || p == kR0 + 1) continue;
    EXPECT_EQ(Pile(p)->Size(), 0) << p;
  }
  EXPECT_EQ(G()->stock->GetCount(), 74);
  Shot("aces_kings_deal");
}

TEST_F(AcesKingsTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> target;
    int32_t targetPile;
    CardId card;
    int32_t from;
    bool stockEmpty;
    bool accepted;
  };
  const Case cases[] = {
      {"a Two of any suit on an Ace", {{1, kHearts}}, kA0, {2, kClubs}, 0, false, true},
      {"an Ace foundation starts with an Ace", {}, kA0, {1, kSpades}, kWaste, false, true},
      {"and with nothing else", {}, kA0, {2, kSpades}, kWaste, false, false},
      {"a Queen of any suit on a King", {{13, kHearts}}, kK0, {12, kSpades}, 0, false, true},
      {"a King foundation starts with a King", {}, kK0, {13, kClubs}, 0, false, true},
      {"an Ace foundation card onto a King foundation",
       {{6, kHearts}},
       kK0,
       {5, kClubs},
       kA0 + 1,
       false,
       true},
      {"and back", {{4, kHearts}}, kA0, {5, kClubs}, kK0 + 1, false, true},
      {"the reserve's last card goes home", {{1, kHearts}}, kA0, {2, kDiamonds}, kR0, false, true},
      {"not into an empty cell while the stock lasts", {}, 1, {2, kDiamonds}, kR0, false, false},
      {"into an empty cell once it is empty", {}, 1, {2, kDiamonds}, kR0, true, true},
      {"the stock-fed top into an empty cell", {}, 1, {9, kDiamonds}, kWaste, true, true},
      {"a full cell takes nothing", {{10, kDiamonds}}, 1, {9, kDiamonds}, kWaste, true, false},
      {"the stock-fed pile takes no cell card", {}, kWaste, {9, kDiamonds}, 0, false, false},
      {"nor a reserve card", {}, kWaste, {9, kDiamonds}, kR0, false, false},
      {"a foundation card not into a cell", {}, 1, {5, kClubs}, kA0, true, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    G()->stock->SetCount(c.stockEmpty ? 0 : 10);
    for (const CardId& id : c.target) Lay(id, c.targetPile);
    SolCard* card = Lay(c.card, c.from);
    EXPECT_EQ(Pile(c.targetPile)->CanAccept(card), c.accepted);
  }
  // Only a reserve's last card moves.
  ClearTable();
  Lay({1, kHearts}, kA0);
  SolCard* under = Lay({2, kSpades}, kR0);
  Lay({9, kHearts}, kR0);
  EXPECT_FALSE(Pile(kA0)->CanAccept(under));
  G()->stock->SetCount(0);
  EXPECT_FALSE(Pile(1)->CanAccept(under));  // nor into an empty cell
}

TEST_F(AcesKingsTest, AnEmptiedCellTakesAFreshStockCardAndUndoesWithTheMove) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ClearTable();
  Lay({1, kHearts}, kA0);
  SolCard* two = Lay({2, kSpades}, 0);
  const int32_t count = G()->stock->GetCount();
  SolCard* next = G()->deck->SolCardAt(G()->deck->GetNextCard());
  RightClick(two);
  EXPECT_EQ(Pile(kA0)->GetTopCard(), two);
  ASSERT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(0)->GetTopCard(), next);
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), count - 1);
  G()->UndoMove();
  EXPECT_EQ(Pile(0)->GetTopCard(), two);
  EXPECT_EQ(G()->stock->GetCount(), count);
  EXPECT_EQ(G()->deck->moveCounter, 0);
  // With the stock empty the cell stays empty; a card put there by the
  // player undoes alone.
  G()->stock->SetCount(0);
  SolCard* nine = Lay({9, kClubs}, kR0);
  RightClick(two);
  EXPECT_EQ(Pile(0)->Size(), 0);
  EXPECT_FALSE(G()->gameOver);
  DragToPile(nine, Pile(0));
  ASSERT_EQ(Pile(0)->GetTopCard(), nine);
  G()->UndoMove();
  EXPECT_EQ(Pile(kR0)->GetTopCard(), nine);
  EXPECT_EQ(Pile(kA0)->GetTopCard(), two);
}

TEST_F(AcesKingsTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Cells and reserves whose tops fit no foundation.
  const std::vector<std::pair<CardId, int32_t>> stuck = {
      {{1, kHearts}, kA0}, {{5, kSpades}, 0},   {{6, kClubs}, 1},        {{7, kSpades}, 2},
      {{8, kClubs}, 3},    {{9, kHearts}, kR0}, {{10, kHearts}, kR0 + 1}};
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a Two goes on the Ace", {{{2, kDiamonds}, kR0}}, 1},
      {"an Ace starts an Ace foundation", {{{1, kClubs}, kR0 + 1}}, 1},
      {"a King starts a King foundation", {{{13, kClubs}, kR0 + 1}}, 1},
      {"a Four on a King foundation's Five", {{{5, kDiamonds}, kK0}, {{4, kDiamonds}, kR0}}, 1},
      // Moves between foundations that free no waiting card would only go
      // back and forth: the game is over.
      {"only a King foundation's card onto an Ace foundation", {{{2, kClubs}, kK0}}, 0},
      {"only an Ace foundation's card onto a King foundation",
       {{{2, kClubs}, kA0}, {{3, kHearts}, kK0}},
       0},
      // The King foundation's Four onto the Ace foundation's Three lets the
      // waiting Five of spades follow it.
      {"a move between foundations that frees the cell's Five",
       {{{2, kClubs}, kA0},
        {{3, kSpades}, kA0},
        {{13, kHearts}, kK0},
        {{12, kClubs}, kK0},
        {{11, kSpades}, kK0},
        {{10, kDiamonds}, kK0},
        {{9, kHearts}, kK0},
        {{8, kClubs}, kK0},
        {{7, kSpades}, kK0},
        {{6, kDiamonds}, kK0},
        {{5, kHearts}, kK0},
        {{4, kClubs}, kK0}},
       1},
      {"the stock-fed pile's top goes home", {{{2, kClubs}, kWaste}}, 1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    G()->stock->SetCount(0);
    for (const auto& [id, pile] : stuck) Lay(id, pile);
    for (const auto& [id, pile] : c.cards) Lay(id, pile);
    EXPECT_EQ(A()->HasLegalMove(), c.expected);
  }
  // An empty cell counts while a card waits on pile 4, 5 or 6.
  ClearTable();
  Lay({1, kHearts}, kA0);
  Lay({9, kHearts}, kR0);
  EXPECT_EQ(A()->HasLegalMove(), 1);
  ClearTable();
  Lay({1, kHearts}, kA0);
  EXPECT_EQ(A()->HasLegalMove(), 0);
  G()->stock->SetCount(1);
  EXPECT_EQ(A()->HasLegalMove(), 1);
}

// A card moved from one foundation to another stays one card on the
// foundations: the count (the score and the win test) does not grow.
TEST_F(AcesKingsTest, AMoveBetweenFoundationsKeepsTheFoundationCount) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  Lay({1, kHearts}, kA0);
  SolCard* two = Lay({2, kClubs}, kA0);
  Lay({3, kSpades}, kK0);  // a King foundation whose top takes the Two
  Lay({5, kSpades}, 0);
  Lay({13, kDiamonds}, kR0);  // may start a King foundation: the game goes on
  G()->foundationCount = 3;
  DragToPile(two, Pile(kK0));
  ASSERT_EQ(two->GetPile(), Pile(kK0));
  EXPECT_EQ(G()->foundationCount, 3);
  DragToPile(two, Pile(kA0));
  ASSERT_EQ(two->GetPile(), Pile(kA0));
  EXPECT_EQ(G()->foundationCount, 3);
  // Undone, the moves keep the count as well.
  G()->UndoMove();
  EXPECT_EQ(two->GetPile(), Pile(kK0));
  EXPECT_EQ(G()->foundationCount, 3);
}

TEST_F(AcesKingsTest, TheLastCardHomeWinsTheGame) {
  EnterAndDeal();
  ClearTable();
  for (int32_t f = 0; f < 4; ++f) {
    for (int32_t r = 1; r <= 13; ++r) Lay({r, f}, kA0 + f);
    for (int32_t r = 13; r >= 1; --r) {
      if (f == 3 && r == 1) continue;
      Lay({r, f}, kK0 + f);
    }
  }
  SolCard* last = Lay({1, 3}, 0);
  G()->stock->SetCount(0);
  G()->deck->SetNextCard(-1);
  G()->foundationCount = 103;
  EXPECT_EQ(A()->HasLegalMove(), 1);
  RightClick(last);
  EXPECT_EQ(Pile(kK0 + 3)->GetTopCard(), last);
  EXPECT_EQ(G()->GetScore(), 104);
  EXPECT_TRUE(A()->IsWon());
  EXPECT_TRUE(G()->gameOver);
}

TEST_F(AcesKingsTest, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  G()->stock->Deal();
  G()->stock->Deal();
  EXPECT_EQ(G()->GetSaveRecordSize(), AcesKings::kRecordSize);
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(G()->stock->GetCount(), 72);
  EXPECT_EQ(G()->GetSaveRecord()[AcesKings::kGameNumberByte], AcesKings::kNumber);
}

}  // namespace
