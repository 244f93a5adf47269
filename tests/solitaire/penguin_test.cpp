// Penguin in the solitaire room: the deal (three starters of the drawn
// rank home first, seven columns of 7), the starting rank on every
// foundation, the column, cell and empty-column rules against Klondike's,
// both options, the no-move test, and the starting rank of a saved game.
#include "solitaire/games/Penguin.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Piles as these tests number them: columns 0-6, cells 7-13, foundations 14-17. Each test makes
// its own deal, so options and the shuffle hook can be set before the cards are laid out.
class PenguinTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Penguin::kNumber);
  }
  // Null when the room holds another game; the seed-one test asserts on this before it relies on
  // the cast.
  Penguin* Pg() const { return dynamic_cast<Penguin*>(G()); }
  // Restarts and waits for the deal to settle. A failed assert here leaves only this helper, so
  // the calling test still runs on.
  void NewDeal() {
    Pg()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
  }
  // An empty table whose beak (foundation 14's first card) is `beak`.
  void TableWithBeak(CardId beak) {
    // Clearing comes first, so the beak is the sole card on the table. Its rank then becomes the
    // base of the other foundations too, which is why the cases below can test foundation 15 while
    // it is empty.
    ClearTable();
    SetFoundationBaseRank(Put(beak, 14));
  }
};

TEST_F(PenguinTest, TheSeedOneDealPutsThreeStartersHomeFirst) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("penguin_deal");
  ASSERT_NE(Pg(), nullptr);
  const int32_t starter = Pg()->StarterRank();
  ASSERT_GE(starter, 1);
  ASSERT_LE(starter, 13);
  // The deck the deal takes from: the seed-one order with the first three
  // cards of the starting rank moved to its end.
  std::vector<int32_t> deck, moved;
  // The low four bits of a code are the rank. The size test stops at three, so the fourth card of
  // the starting rank keeps its place in the order.
  for (int32_t code : soltest::SeedOneCodes()) {
    const bool first3 = (code & 15) == starter && moved.size() < 3;
    (first3 ? moved : deck).push_back(code);
  }
  deck.insert(deck.end(), moved.begin(), moved.end());
  // Cards are taken from the end of the deck: indexes 51, 50 and 49, the three moved starters, go
  // to foundations 14, 15 and 16 in that order.
  for (int32_t f = 0; f < 3; ++f) {
    ASSERT_EQ(Pile(14 + f)->Size(), 1);
    EXPECT_EQ(Pile(14 + f)->GetTopCard()->GetCode(), deck[static_cast<size_t>(51 - f)]);
  }
  // The columns fill row by row from index 48 down. For example, i = 8 is the second card of
  // column 1 and has index 40; i = 48 is the last card of column 6 and has index 0.
  for (int32_t i = 0; i < 49; ++i) {
    SolCard* card = Pile(i % 7)->CardAt(i / 7);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCode(), deck[static_cast<size_t>(48 - i)]) << i;
    EXPECT_TRUE(card->IsFaceUp());
  }
  EXPECT_EQ(Pile(17)->Size(), 0);
  // Foundation 17 is still empty but must know the starting rank already, or it could not tell
  // which card may open it.
  for (int32_t f = 14; f < 18; ++f) EXPECT_EQ(Pile(f)->baseRank, starter);
  EXPECT_EQ(Pg()->GetScore(), 3);
  EXPECT_EQ(Pg()->foundationCount, 3);
}

TEST_F(PenguinTest, NewGamesDrawNewStartingRanks) {
  EnterAndDeal();
  std::set<int32_t> ranks;
  // The set sees the first deal and eleven redeals; the twelfth redeal is not sampled. Two
  // different ranks are enough to pass, so the test depends on no particular sequence.
  for (int32_t n = 0; n < 12; ++n) {
    ranks.insert(Pg()->StarterRank());
    NewDeal();
  }
  EXPECT_GT(ranks.size(), 1u);
}

TEST_F(PenguinTest, TheFourthStarterIsColumnZerosFirstCard) {
  // Set before dealing, because it changes where cards are dealt. Three starters are home, so the
  // card at the bottom of column 0 is the fourth, and the column still holds 7.
  SetOption(1);
  EnterAndDeal();
  EXPECT_EQ(Pg()->GetOption(1), 1);
  EXPECT_EQ(soltest::PlainRank(*Pile(0)->CardAt(0)), Pg()->StarterRank());
  for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->Size(), 7);
}

TEST_F(PenguinTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    bool restricted;
    CardId beak;
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    bool accepted;
  };
  // A restricted empty column takes the rank just below the beak's, in any suit: 9 for a beak of
  // 10, and King for an Ace because ranks wrap.
  const Case cases[] = {
      {"a column builds down in suit", false, {10, kHearts}, {{8, kSpades}}, 0, {7, kSpades}, true},
      {"not in another suit", false, {10, kHearts}, {{8, kSpades}}, 0, {7, kClubs}, false},
      {"a King on an Ace", false, {10, kHearts}, {{1, kSpades}}, 0, {13, kSpades}, true},
      {"any card fills an empty column", false, {10, kHearts}, {}, 0, {4, kSpades}, true},
      {"restricted, beak 10: a 9", true, {10, kHearts}, {}, 0, {9, kSpades}, true},
      {"restricted, beak 10: not a 4", true, {10, kHearts}, {}, 0, {4, kSpades}, false},
      {"restricted, beak Ace: a King", true, {1, kHearts}, {}, 0, {13, kClubs}, true},
      {"restricted, beak Ace: not a Queen", true, {1, kHearts}, {}, 0, {12, kClubs}, false},
      {"a cell takes any card", false, {10, kHearts}, {}, 7, {4, kSpades}, true},
      {"a full cell refuses", false, {10, kHearts}, {{2, kClubs}}, 7, {4, kSpades}, false},
      {"an empty foundation takes the starting rank",
       false,
       {10, kHearts},
       {},
       15,
       {10, kSpades},
       true},
      {"and nothing else", false, {10, kHearts}, {}, 15, {1, kSpades}, false},
      {"a foundation runs past the King",
       false,
       {10, kHearts},
       {{13, kSpades}},
       15,
       {1, kSpades},
       true},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Options outlive a case, so they are cleared first; otherwise one restricted case would
    // restrict those after it.
    ClearOptions();
    if (c.restricted) SetOption(0);
    NewDeal();
    TableWithBeak(c.beak);
    for (const CardId& id : c.onPile) Put(id, c.pile);
    // The card waits on column 1, so no case may use pile 1 as its target.
    SolCard* card = Put(c.card, 1);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(PenguinTest, ABuildMovesOnlyWhole) {
  EnterAndDeal();
  TableWithBeak({1, kHearts});
  Put({9, kSpades}, 0);
  SolCard* eight = Put({8, kSpades}, 0);
  SolCard* seven = Put({7, kSpades}, 0);
  Put({12, kClubs}, 1);
  // The eight lies inside the build 9, 8, 7, so it cannot be picked up with only the seven.
  EXPECT_FALSE(eight->PickUp(eight->GetX() + 5, eight->GetY() + 5));
  SolCard* nine = Pile(0)->CardAt(0);
  ASSERT_TRUE(nine->PickUp(nine->GetX() + 5, nine->GetY() + 5));
  EXPECT_TRUE(nine->CarriesRun());
  // The carried pile leaves out the nine itself: it holds the eight and the seven.
  EXPECT_EQ(nine->GetCarried()->Size(), 2);
  // The drag ends where it began, so the whole run must return to column 0; the seven, its last
  // card, shows that.
  G()->EndDrag(nine);
  EXPECT_EQ(seven->GetPile(), Pile(0));
}

TEST_F(PenguinTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    bool restricted;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Beak 10 of hearts; full cells and columns whose tops fit nothing.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{2, kSpades}, 0},  {{4, kSpades}, 1},    {{6, kSpades}, 2},   {{2, kClubs}, 3},
      {{4, kClubs}, 4},   {{6, kClubs}, 5},     {{2, kDiamonds}, 6}, {{12, kSpades}, 7},
      {{12, kClubs}, 8},  {{12, kDiamonds}, 9}, {{12, kHearts}, 10}, {{4, kHearts}, 11},
      {{6, kHearts}, 12}, {{4, kDiamonds}, 13}};
  const Case cases[] = {
      {"nothing fits", false, {}, 0},
      {"a column top home", false, {{{11, kHearts}, 0}}, 1},
      {"a column top onto another", false, {{{5, kSpades}, 0}}, 1},
      {"a card inside a build onto another column",
       false,
       {{{8, kSpades}, 0}, {{7, kSpades}, 0}, {{9, kSpades}, 1}},
       1},
      {"a build of another suit",
       false,
       {{{8, kDiamonds}, 0}, {{7, kDiamonds}, 0}, {{9, kSpades}, 1}},
       0},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableWithBeak({10, kHearts});
    // The dead cards go down first, so each case's own cards lie on top of them and become the
    // column tops.
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    EXPECT_EQ(Pg()->HasLegalMove(), c.expected);
  }
  // A free cell while columns hold cards.
  TableWithBeak({10, kHearts});
  Put({2, kSpades}, 0);
  EXPECT_EQ(Pg()->HasLegalMove(), 1);
}

TEST_F(PenguinTest, AnEmptyColumnCountsByTheRestriction) {
  SetOption(0);
  EnterAndDeal();
  const std::vector<std::pair<CardId, int32_t>> cells = {
      {{12, kSpades}, 7}, {{12, kClubs}, 8},  {{12, kDiamonds}, 9}, {{12, kHearts}, 10},
      {{4, kHearts}, 11}, {{6, kHearts}, 12}, {{4, kDiamonds}, 13}};
  TableWithBeak({10, kHearts});
  for (const auto& [id, pile] : cells) Put(id, pile);
  Put({2, kSpades}, 0);  // the other six columns are empty
  // The cells are full and the two is not a nine, so six empty columns still offer no move.
  EXPECT_EQ(Pg()->HasLegalMove(), 0);
  // Put ignores the building rules, so the nine can lie on the two.
  Put({9, kClubs}, 0);  // a nine may fill them
  EXPECT_EQ(Pg()->HasLegalMove(), 1);
}

TEST_F(PenguinTest, ASavedGameKeepsTheStartingRank) {
  EnterAndDeal();
  const int32_t starter = Pg()->StarterRank();
  G()->WriteSaveRecord();
  EXPECT_EQ(G()->GetSaveRecord()[Penguin::kBaseRankByte], starter);
  // Wiping the ranks means the values checked below must come from the record, not from what the
  // piles still held.
  ExpectSaveRestoreKeepsTable([this] {
    for (int32_t f = 14; f < 18; ++f) Pile(f)->baseRank = 0;
  });
  for (int32_t f = 14; f < 18; ++f) EXPECT_EQ(Pile(f)->baseRank, starter);
  EXPECT_EQ(Pg()->GetScore(), 3);
}

}  // namespace
