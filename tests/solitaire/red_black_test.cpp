// Red and Black (two decks) in the solitaire room: the seeded deal with the
// eight Aces on the foundations, what the piles take, the refill of an
// emptied tableau pile and its undo, the one redeal, the no-move test and a
// saved game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solitaire/SolButtons.h"
#include "solitaire/games/RedBlack.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Drives a whole Red and Black game through the room and checks its state after each step. Most
// tests deal first, then clear the table and lay just the cards that a rule needs, so the result
// does not hang on the shuffle. Moves go in as right clicks, drags and button clicks, and are then
// undone through the game. The stock, the stock-fed pile, the redeal and the empty tableau piles
// depend on each other, so a test that looks at one of them also sets up or empties the others.
constexpr int32_t kWaste = RedBlack::kWaste;
// The eight foundations follow one another from here, so foundation f is pile kF0 + f.
constexpr int32_t kF0 = RedBlack::kFirstFoundation;

class RedBlackTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(RedBlack::kNumber);
  }
  // Null when the running game is no RedBlack; the first test asserts on this once the table has
  // been dealt.
  RedBlack* R() const { return dynamic_cast<RedBlack*>(G()); }
  // A missing button counts as hidden, so a test that needs to tell the two apart has to ask for
  // the button itself.
  bool ButtonShown() const {
    return R()->GetResetButton() != nullptr && R()->GetResetButton()->IsShown();
  }
  // Ends only because each Deal lowers the stock's count; the cards turned pile up on the
  // stock-fed pile.
  void DealWholeStock() {
    while (G()->stock->GetCount() > 0) G()->stock->Deal();
  }
};

TEST_F(RedBlackTest, TheSeedOneDealPutsTheAcesHomeAndOneCardOnEachPile) {
  // The hook has to be in place before EnterAndDeal, which does the shuffling; the pinned codes
  // further down hold for this order alone.
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(R(), nullptr);
  ASSERT_EQ(G()->deck->Size(), 104);
  // Each suit stands here twice, once for each deck, in the order in which the Aces lie on the
  // foundations.
  const int32_t suits[8] = {1, 2, 3, 0, 1, 2, 3, 0};
  for (int32_t f = 0; f < 8; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(Pile(kF0 + f)->Size(), 1);
    EXPECT_EQ(soltest::PlainRank(*Pile(kF0 + f)->GetTopCard()), 1);
    EXPECT_EQ(Pile(kF0 + f)->GetTopCard()->GetSuit(), suits[f]);
    // The foundations stand 60 px apart: the first at x 90, the last at 90 + 60 * 7 = 510.
    EXPECT_EQ(Pile(kF0 + f)->GetTopCard()->GetX(), 90 + 60 * f);
  }
  // After the Aces the deck's next nine cards, one each to piles 0-8.
  for (int32_t p = 0; p <= kWaste; ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(Pile(p)->Size(), 1);
    // The deal takes cards from the high end of the deck. With 104 cards the Aces use up indexes
    // 103 to 96, so pile 0 gets card 95 and the stock-fed pile, 8, gets card 87.
    EXPECT_EQ(Pile(p)->GetTopCard(), G()->deck->SolCardAt(95 - p));
    EXPECT_TRUE(Pile(p)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(Pile(0)->GetTopCard()->GetX(), 90);
  EXPECT_EQ(Pile(0)->GetTopCard()->GetY(), 160);
  // The pinned seed-1 deal of the tableau, piles 0-7.
  std::vector<int32_t> tableau;
  for (int32_t p = 0; p < 8; ++p) tableau.push_back(Pile(p)->GetTopCard()->GetCode());
  // 0x15 comes twice, since two decks hold equal cards. A code therefore does not tell which card
  // it is, and tests that need one certain card compare pointers.
  EXPECT_EQ(tableau, (std::vector<int32_t>{0x2b, 0x15, 0x32, 0x08, 0x3d, 0x26, 0x15, 0x16}));
  // 104 cards less 8 Aces and 9 dealt cards.
  EXPECT_EQ(G()->stock->GetCount(), 87);
  // The Aces put up by the deal already count, one point each.
  EXPECT_EQ(G()->GetScore(), 8);
  EXPECT_FALSE(ButtonShown());
  Shot("red_black_deal");
}

// Asks CanAccept only and moves nothing, so no refill or undo record can disturb the next case.
TEST_F(RedBlackTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> target;
    int32_t targetPile;
    CardId card;
    int32_t from;
    bool accepted;
  };
  const Case cases[] = {
      {"a red Seven on a black Eight", {{8, kSpades}}, 1, {7, kHearts}, 0, true},
      {"not on a red Eight", {{8, kDiamonds}}, 1, {7, kHearts}, 0, false},
      {"not up", {{6, kClubs}}, 1, {7, kHearts}, 0, false},
      {"any card on an empty pile", {}, 1, {12, kHearts}, 0, true},
      {"from the stock-fed pile too", {{8, kClubs}}, 1, {7, kDiamonds}, kWaste, true},
      {"a Two of the other colour on a foundation Ace", {{1, kHearts}}, kF0, {2, kSpades}, 0, true},
      {"not one of the Ace's colour", {{1, kHearts}}, kF0, {2, kDiamonds}, 0, false},
      {"an empty foundation takes an Ace", {}, kF0, {1, kClubs}, 0, true},
      {"and nothing else", {}, kF0, {2, kClubs}, 0, false},
      {"the stock-fed pile takes nothing", {}, kWaste, {9, kSpades}, 0, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cards left from the case before would change both the target's top card and what counts as
    // an empty pile.
    ClearTable();
    for (const CardId& id : c.target) Lay(id, c.targetPile);
    // The candidate really lies on its source pile, so the answer covers where the card comes from
    // as well as its rank and colour.
    SolCard* card = Lay(c.card, c.from);
    EXPECT_EQ(Pile(c.targetPile)->CanAccept(card), c.accepted);
  }
}

TEST_F(RedBlackTest, AnEmptiedPileIsRefilledFromTheStockFedPileAndUndoneWithTheMove) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ClearTable();
  Lay({1, kHearts}, kF0);
  SolCard* two = Lay({2, kSpades}, 0);
  // Two cards on the stock-fed pile: the Nine, laid last, must be the one that refills, and the
  // Five shows that just one card leaves.
  Lay({5, kClubs}, kWaste);
  SolCard* nine = Lay({9, kDiamonds}, kWaste);
  // The right click sends the Two to the red Ace. That empties pile 0, and the refill follows
  // within the same move.
  RightClick(two);
  EXPECT_EQ(Pile(kF0)->GetTopCard(), two);
  ASSERT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(0)->GetTopCard(), nine);
  EXPECT_EQ(Pile(kWaste)->Size(), 1);
  // A single undo must reverse both the refill and the move; if they were recorded as two moves,
  // the Nine would be back but the Two still on the foundation.
  G()->UndoMove();
  EXPECT_EQ(Pile(0)->GetTopCard(), two);
  EXPECT_EQ(Pile(kWaste)->GetTopCard(), nine);
  EXPECT_EQ(Pile(kWaste)->Size(), 2);
  EXPECT_EQ(Pile(kF0)->Size(), 1);
}

TEST_F(RedBlackTest, WithTheStockFedPileEmptyTheStockTurnsACardForTheRefill) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ClearTable();
  Lay({1, kHearts}, kF0);
  SolCard* two = Lay({2, kSpades}, 0);
  // Read before the click, because turning a card moves the deck's next-card position on.
  SolCard* next = G()->deck->SolCardAt(G()->deck->GetNextCard());
  RightClick(two);
  ASSERT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(0)->GetTopCard(), next);
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  // ClearTable leaves the stock's 87 cards alone, so one turned card makes 86.
  EXPECT_EQ(G()->stock->GetCount(), 86);
  // One undo takes back the refill, the card the stock turned and the move.
  G()->UndoMove();
  EXPECT_EQ(Pile(0)->GetTopCard(), two);
  EXPECT_EQ(Pile(kF0)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 87);
  EXPECT_EQ(G()->deck->moveCounter, 0);
}

TEST_F(RedBlackTest, ACardThePlayerPutsOnAnEmptyPileUndoesAlone) {
  EnterAndDeal();
  ClearTable();
  // With the stock at 0 and nothing on the stock-fed pile there is no card for a refill, so pile 0
  // stays empty for the player.
  G()->stock->SetCount(0);
  Lay({1, kHearts}, kF0);
  SolCard* two = Lay({2, kSpades}, 0);
  // The Nine keeps pile 1 from running empty when the Three is dragged away.
  Lay({9, kSpades}, 1);
  SolCard* three = Lay({3, kHearts}, 1);
  RightClick(two);
  EXPECT_EQ(Pile(0)->Size(), 0);
  ASSERT_FALSE(G()->gameOver);
  DragToPile(three, Pile(0));
  ASSERT_EQ(Pile(0)->GetTopCard(), three);
  // Takes back the drag alone: the Two, moved before it, stays on its foundation.
  G()->UndoMove();
  EXPECT_EQ(Pile(1)->GetTopCard(), three);
  EXPECT_EQ(Pile(kF0)->GetTopCard(), two);
}

TEST_F(RedBlackTest, TheRedealIsOfferedOnceAndAgainWhenUndone) {
  EnterAndDeal();
  DealWholeStock();
  // The 87 cards of the stock on top of the one laid there by the deal.
  EXPECT_EQ(Pile(kWaste)->Size(), 88);
  EXPECT_TRUE(ButtonShown());
  // The redeal unused, the game goes on even with the stock empty.
  EXPECT_EQ(R()->HasLegalMove(), 1);
  R()->GetResetButton()->DoClick(0);
  // The redeal needs time to run, so the state is read only after the room has come to rest.
  RunUntilIdle(600);
  EXPECT_EQ(R()->GetRedealUsed(), 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(G()->stock->GetCount(), 88);
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  // Undo gives back the right to redeal along with the cards, which is why the button shows again.
  G()->UndoMove();
  EXPECT_EQ(R()->GetRedealUsed(), 0);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(Pile(kWaste)->Size(), 88);
  R()->GetResetButton()->DoClick(0);
  RunUntilIdle(600);
  DealWholeStock();
  // The stock is empty once more, as when the button was first offered, but the redeal is now
  // spent.
  EXPECT_FALSE(ButtonShown());
}

TEST_F(RedBlackTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Every pile 0-8 holds a card that fits nowhere; foundations hold Aces.
  const std::vector<std::pair<CardId, int32_t>> stuck = {
      {{5, kSpades}, 0},      {{5, kClubs}, 1},    {{9, kSpades}, 2},        {{9, kClubs}, 3},
      {{5, kHearts}, 4},      {{5, kDiamonds}, 5}, {{9, kHearts}, 6},        {{9, kDiamonds}, 7},
      {{12, kClubs}, kWaste}, {{1, kHearts}, kF0}, {{1, kDiamonds}, kF0 + 1}};
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a black Two goes on the red Ace", {{{2, kClubs}, 2}}, 1},
      {"a red Two not", {{{2, kDiamonds}, 2}}, 0},
      {"a red Four onto a black Five", {{{4, kHearts}, 6}}, 1},
      {"the stock-fed top onto a tableau top", {{{8, kHearts}, kWaste}}, 1},
      {"a black Seven finds no red Eight", {{{7, kClubs}, 6}}, 0},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    // A stock with cards left counts as a move by itself and would hide the answer for the piles.
    G()->stock->SetCount(0);
    for (const auto& [id, pile] : stuck) Lay(id, pile);
    for (const auto& [id, pile] : c.cards) Lay(id, pile);
    // The redeal taken.
    R()->StockRefilled();
    EXPECT_EQ(R()->HasLegalMove(), c.expected);
  }
  // An empty pile while a tableau pile holds two cards.
  ClearTable();
  Lay({9, kSpades}, 0);
  Lay({3, kSpades}, 0);
  // The Three can go to an empty pile and uncover the Nine.
  EXPECT_EQ(R()->HasLegalMove(), 1);
  ClearTable();
  // Kings on all eight piles leave no empty pile, no higher card to go on and, with no foundation
  // started, no place there either.
  for (int32_t p = 0; p < 8; ++p) Lay({13, p % 4}, p);
  EXPECT_EQ(R()->HasLegalMove(), 0);
  // With the stock holding cards the game goes on.
  G()->stock->SetCount(3);
  EXPECT_EQ(R()->HasLegalMove(), 1);
}

// An unused redeal is a move only while the waste has cards to turn again.
TEST_F(RedBlackTest, AnUnusedRedealWithNothingToRedealIsNoMove) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  // Kings block the tableau as in the test above, but here the redeal is still unused.
  for (int32_t p = 0; p < 8; ++p) Lay({13, p % 4}, p);
  Lay({1, kHearts}, kF0);
  ASSERT_EQ(Pile(kWaste)->Size(), 0);
  EXPECT_EQ(R()->HasLegalMove(), 0);
  Lay({12, kClubs}, kWaste);
  EXPECT_EQ(R()->HasLegalMove(), 1);
}

TEST_F(RedBlackTest, ASavedGameComesBackWithItsRedeal) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  DealWholeStock();
  R()->GetResetButton()->DoClick(0);
  RunUntilIdle(600);
  // Two cards turned after the redeal leave cards both in the stock, 88 - 2 = 86, and on the
  // stock-fed pile, so the record has to carry both.
  G()->stock->Deal();
  G()->stock->Deal();
  EXPECT_EQ(G()->GetSaveRecordSize(), RedBlack::kRecordSize);
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(R()->GetRedealUsed(), 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(G()->stock->GetCount(), 86);
  EXPECT_EQ(G()->GetSaveRecord()[RedBlack::kGameNumberByte], RedBlack::kNumber);
  // The used redeal has a byte of its own in the record; it is what keeps the button hidden after
  // loading.
  EXPECT_EQ(G()->GetSaveRecord()[RedBlack::kRedealUsedAt], 1);
}

}  // namespace
