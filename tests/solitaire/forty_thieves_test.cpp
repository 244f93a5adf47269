// Forty Thieves (two decks) in the solitaire room: the seeded deal of four
// face-up cards to ten piles, what the tableau, the stock-fed pile and the
// foundations take, the stock turning one card at a time, the no-move test
// and a saved game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solitaire/games/FortyThieves.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Checks the two-deck game with the table either dealt from a fixed shuffle or laid out by hand.
// EnterAndDeal comes first, since the other steps work on the game it starts; the rule tests then
// clear the table, place cards with Lay and ask CanAccept or HasLegalMove. Piles 0 to 9 are the
// tableau, kWaste is fed by the stock, and the foundations start at kF0. With 104 cards there are
// two of each card, so a layout may use the same rank and suit twice.
constexpr int32_t kWaste = FortyThieves::kWaste;
constexpr int32_t kF0 = FortyThieves::kFirstFoundation;

class FortyThievesTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(FortyThieves::kNumber);
  }
  FortyThieves* F() const { return dynamic_cast<FortyThieves*>(G()); }
};

TEST_F(FortyThievesTest, TheSeedOneDealLaysFourFaceUpCardsOnEachPile) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(F(), nullptr);
  ASSERT_EQ(G()->deck->Size(), 104);
  std::vector<std::vector<int32_t>> expected(10);
  // The i-th card dealt is deck card 103 - i and goes to pile i % 10, so pile 0 gets deck cards
  // 103, 93, 83 and 73. These are read from the deck itself, so they prove the dealing order; the
  // literal codes below pin the shuffle.
  for (int32_t i = 0; i < 40; ++i)
    expected[static_cast<size_t>(i % 10)].push_back(G()->deck->SolCardAt(103 - i)->GetCode());
  for (int32_t p = 0; p < 10; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Codes(p), expected[static_cast<size_t>(p)]);
    for (int32_t j = 0; j < 4; ++j) {
      EXPECT_TRUE(Pile(p)->CardAt(j)->IsFaceUp());
      EXPECT_EQ(Pile(p)->CardAt(j)->GetX(), 70 + 57 * p);
      EXPECT_EQ(Pile(p)->CardAt(j)->GetY(), 120 + 17 * j);
    }
  }
  // The pinned seed-1 deal: pile 0 bottom to top.
  EXPECT_EQ(Codes(0), (std::vector<int32_t>{0x2b, 0x05, 0x18, 0x35}));
  for (int32_t p = kWaste; p < 19; ++p) EXPECT_EQ(Pile(p)->Size(), 0);
  ASSERT_NE(G()->stock, nullptr);
  EXPECT_EQ(G()->stock->GetCount(), 64);
  EXPECT_EQ(G()->stock->GetX(), 8 - 10 + 11);
  Shot("forty_thieves_deal");
}

TEST_F(FortyThievesTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> target;
    int32_t targetPile;
    CardId card;
    int32_t from;  // the card's own pile
    bool accepted;
  };
  const Case cases[] = {
      {"a Seven on an Eight of its suit", {{8, kHearts}}, 1, {7, kHearts}, 0, true},
      {"not on an Eight of another suit", {{8, kDiamonds}}, 1, {7, kHearts}, 0, false},
      {"not up", {{6, kHearts}}, 1, {7, kHearts}, 0, false},
      {"any card on an empty pile", {}, 1, {7, kHearts}, 0, true},
      {"from the stock-fed pile too", {{8, kHearts}}, 1, {7, kHearts}, kWaste, true},
      {"a foundation starts with an Ace", {}, kF0, {1, kClubs}, 0, true},
      {"and with nothing else", {}, kF0, {2, kClubs}, 0, false},
      {"then builds up in suit", {{1, kClubs}}, kF0, {2, kClubs}, 0, true},
      {"the stock-fed pile takes nothing from the tableau", {}, kWaste, {9, kSpades}, 0, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.target) Lay(id, c.targetPile);
    SolCard* card = Lay(c.card, c.from);
    EXPECT_EQ(Pile(c.targetPile)->CanAccept(card), c.accepted);
  }
}

TEST_F(FortyThievesTest, OnlyTopCardsMoveAndAFoundationHoldsThirteen) {
  EnterAndDeal();
  ClearTable();
  SolCard* low = Lay({9, kSpades}, 0);
  Lay({4, kHearts}, 0);
  // The press is five units inside the corner of the nine, and it is refused because the four lies
  // on top.
  EXPECT_FALSE(low->PickUp(low->GetX() + 5, low->GetY() + 5));
  for (int32_t r = 1; r <= 13; ++r) Lay({r, kClubs}, kF0);
  EXPECT_EQ(Pile(kF0)->capacity, 13);
  // Thirteen clubs fill the first foundation, so this is the second deck's Ace. The full pile
  // refuses it, while the empty one beside it may start with it.
  SolCard* ace = Lay({1, kClubs}, 1);
  EXPECT_FALSE(Pile(kF0)->CanAccept(ace));
  EXPECT_TRUE(Pile(kF0 + 1)->CanAccept(ace));
}

TEST_F(FortyThievesTest, TheStockTurnsOneCardAtATimeAndNeverComesBack) {
  EnterAndDeal();
  const int32_t next = G()->deck->GetNextCard();
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 63);
  ASSERT_EQ(Pile(kWaste)->Size(), 1);
  EXPECT_EQ(Pile(kWaste)->GetTopCard(), G()->deck->SolCardAt(next));
  EXPECT_TRUE(Pile(kWaste)->GetTopCard()->IsFaceUp());
  // The remaining 63 cards are turned directly on the stock. The stock-fed pile has to hold all
  // 64, with no limit like the tableau's fifteen.
  for (int32_t i = 0; i < 63; ++i) G()->stock->Deal();
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_EQ(Pile(kWaste)->Size(), 64);
  G()->UndoMove();
  EXPECT_EQ(G()->stock->GetCount(), 1);
  EXPECT_EQ(Pile(kWaste)->Size(), 63);
}

TEST_F(FortyThievesTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Ten piles whose tops fit neither each other nor the foundations.
  const std::vector<std::pair<CardId, int32_t>> stuck = {
      {{5, kSpades}, 0},  {{9, kSpades}, 1},  {{5, kHearts}, 2},   {{9, kHearts}, 3},
      {{5, kClubs}, 4},   {{9, kClubs}, 5},   {{5, kDiamonds}, 6}, {{9, kDiamonds}, 7},
      {{12, kSpades}, 8}, {{12, kHearts}, 9}, {{1, kSpades}, kF0}};
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a tableau top goes home", {{{2, kSpades}, 8}}, 1},
      {"a tableau top onto another one rank above in suit", {{{8, kSpades}, 2}}, 1},
      {"or one rank below", {{{10, kSpades}, 2}}, 1},
      {"the stock-fed top goes home", {{{2, kSpades}, kWaste}}, 1},
      {"the stock-fed top onto a tableau top", {{{8, kHearts}, kWaste}}, 1},
      {"not onto one of another suit", {{{11, kClubs}, kWaste}}, 0},
      {"an Ace on the stock-fed pile starts a foundation", {{{1, kHearts}, kWaste}}, 1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    // With no card left to turn, the answer rests on the piles alone.
    G()->stock->SetCount(0);
    for (const auto& [id, pile] : stuck) Lay(id, pile);
    // A case's card covers the top of its pile: the eight of spades on pile 2 hides the five of
    // hearts and fits the nine of spades on pile 1.
    for (const auto& [id, pile] : c.cards) Lay(id, pile);
    EXPECT_EQ(F()->HasLegalMove(), c.expected);
  }
  // An empty tableau pile takes a tableau top, and the stock-fed top too.
  ClearTable();
  G()->stock->SetCount(0);
  Lay({9, kSpades}, kWaste);
  EXPECT_EQ(F()->HasLegalMove(), 1);
  ClearTable();
  Lay({9, kSpades}, 0);
  EXPECT_EQ(F()->HasLegalMove(), 1);
  // A target pile is tried until it holds its fifteen cards.
  ClearTable();
  for (const auto& [id, pile] : stuck) Lay(id, pile);
  // The queen already on pile 9, twelve diamonds from King to two and the seven make 14 cards, so
  // the six still has room.
  for (int32_t n = 0; n < 12; ++n) Lay({13 - n, kDiamonds}, 9);
  Lay({7, kHearts}, 9);  // pile 9 ends in 7 of hearts on 13 cards
  Lay({6, kHearts}, kWaste);
  EXPECT_EQ(Pile(9)->Size(), 14);
  EXPECT_EQ(F()->HasLegalMove(), 1);
  ClearTable();
  for (const auto& [id, pile] : stuck) Lay(id, pile);
  // This time the diamonds run down to the Ace, so the pile is full at 1 + 13 + 1 = 15. The six of
  // hearts would fit by rank and suit, and only the limit stops it.
  for (int32_t n = 0; n < 13; ++n) Lay({13 - n, kDiamonds}, 9);
  Lay({7, kHearts}, 9);
  Lay({6, kHearts}, kWaste);
  EXPECT_EQ(Pile(9)->Size(), 15);
  EXPECT_EQ(F()->HasLegalMove(), 0);
}

TEST_F(FortyThievesTest, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ClickStock();
  ClickStock();
  EXPECT_EQ(G()->GetSaveRecordSize(), FortyThieves::kRecordSize);
  // The callback clears the table, a change the restore has to undo.
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(G()->stock->GetCount(), 62);
  EXPECT_EQ(G()->GetSaveRecord()[FortyThieves::kGameNumberByte], FortyThieves::kNumber);
}

}  // namespace
