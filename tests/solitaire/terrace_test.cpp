// Terrace (two decks) in the solitaire room: the seeded deal of the
// reserve and three tableau cards, the rules before and after the first
// foundation card fixes the base rank, the refill of every empty tableau
// pile and its undo, the tableau's short steps, the no-move test and a
// saved game that keeps the base rank.
#include "solitaire/games/Terrace.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

constexpr int32_t kWaste = Terrace::kWaste;
constexpr int32_t kReserve = Terrace::kReserve;
constexpr int32_t kF0 = Terrace::kFirstFoundation;

// The tests call `EnterAndDeal` themselves rather than having `SetUp` do it, so that a test which
// needs a known deal can install its shuffle hook first.
class TerraceTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Terrace::kNumber);
  }
  // The cast gives null when the game in play is not a Terrace, which the first test asserts
  // before it uses the result.
  Terrace* T() const { return dynamic_cast<Terrace*>(G()); }
  // Every foundation's base rank.
  void SetBase(int32_t rank) {
    // Writes the field straight into the foundations, so a table laid by hand can have a base
    // without a move being played. Rank 0 means that no base is chosen yet.
    for (int32_t f = kF0; f < Terrace::kPiles; ++f) Pile(f)->baseRank = rank;
  }
};

TEST_F(TerraceTest, TheSeedOneDealFillsTheReserveAndThreePiles) {
  // The hook has to be in place before the deal, because the pinned card code further down depends
  // on the order it gives.
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(T(), nullptr);
  ASSERT_EQ(G()->deck->Size(), 104);
  ASSERT_EQ(Pile(kReserve)->Size(), 11);
  for (int32_t j = 0; j < 11; ++j) {
    SCOPED_TRACE(j);
    SolCard* card = Pile(kReserve)->CardAt(j);
    // The deal takes cards from the end of the deck: the reserve gets indexes 103 down to 93, then
    // piles 0, 1 and 2 get 92, 91 and 90.
    EXPECT_EQ(card, G()->deck->SolCardAt(103 - j));
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_EQ(card->GetX(), 200 + 20 * j);
    EXPECT_EQ(card->GetY(), 15);
  }
  for (int32_t p = 0; p < 9; ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(Pile(p)->Size(), p < 3 ? 1 : 0);
    if (p < 3) {
      EXPECT_EQ(Pile(p)->GetTopCard(), G()->deck->SolCardAt(92 - p));
      EXPECT_EQ(Pile(p)->GetTopCard()->GetX(), 80 + 60 * p);
      EXPECT_EQ(Pile(p)->GetTopCard()->GetY(), 189);
    }
  }
  // The checks above compare the table with the deck itself and would pass for any shuffle; this
  // literal code also ties the test to the seeded order.
  EXPECT_EQ(Codes(0), (std::vector<int32_t>{0x03}));
  for (int32_t p = kWaste; p < 19; ++p) {
    if (p == kReserve) continue;
    EXPECT_EQ(Pile(p)->Size(), 0) << p;
  }
  // 104 cards less 11 in the reserve and 3 on the tableau leave 90.
  EXPECT_EQ(G()->stock->GetCount(), 90);
  EXPECT_EQ(T()->GetBaseRank(), 0);
  Shot("terrace_deal");
}

TEST_F(TerraceTest, BeforeTheFirstFoundationCardLittleMoves) {
  EnterAndDeal();
  // With no base chosen the click turns nothing: the stock keeps its 90 cards and the waste stays
  // empty.
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 90);
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  ClearTable();
  SolCard* eight = Lay({8, kHearts}, 0);
  Lay({9, kSpades}, 1);
  Lay({3, kClubs}, kReserve);
  SolCard* last = Lay({4, kHearts}, kReserve);
  // A red Eight on a black Nine is an ordinary tableau step, so the missing base is what refuses
  // it here.
  EXPECT_FALSE(Pile(1)->CanAccept(eight));
  // The first foundation card may not come from the reserve, not even its last card, while a
  // tableau card of any rank may start the foundations.
  EXPECT_FALSE(Pile(kF0)->CanAccept(last));
  EXPECT_TRUE(Pile(kF0)->CanAccept(eight));
}

TEST_F(TerraceTest, WhereACardMayGoOnceTheBaseIsChosen) {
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
      {"not on a red Eight", {{8, kHearts}}, 1, {7, kDiamonds}, 0, false},
      {"a red King on a black Ace", {{1, kClubs}}, 1, {13, kHearts}, 0, true},
      {"any card on an empty pile", {}, 1, {5, kHearts}, 0, true},
      {"an empty foundation takes the base rank", {}, kF0 + 1, {9, kClubs}, 0, true},
      {"and nothing else", {}, kF0 + 1, {10, kClubs}, 0, false},
      {"after a King an Ace of the other colour", {{13, kHearts}}, kF0 + 1, {1, kSpades}, 0, true},
      {"not of the King's colour", {{13, kHearts}}, kF0 + 1, {1, kDiamonds}, 0, false},
      {"the reserve's last card goes home", {}, kF0 + 1, {9, kHearts}, kReserve, true},
      {"but not to the tableau", {{10, kSpades}}, 1, {9, kHearts}, kReserve, false},
      {"the stock-fed pile takes no tableau card", {}, kWaste, {5, kSpades}, 0, false},
      {"the stock-fed top goes to the tableau", {{6, kSpades}}, 1, {5, kHearts}, kWaste, true},
  };
  EnterAndDeal();
  // Each case starts from a bare table with base Nine and a Nine already on the first foundation.
  // That is why the cases aimed at a foundation use `kF0 + 1`, which is still empty or holds only
  // the case's own target.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    SetBase(9);
    Lay({9, kDiamonds}, kF0);
    for (const CardId& id : c.target) Lay(id, c.targetPile);
    SolCard* card = Lay(c.card, c.from);
    // Only the question is asked and no card is dragged, so no refill or undo step can disturb the
    // table.
    EXPECT_EQ(Pile(c.targetPile)->CanAccept(card), c.accepted);
  }
  // Only the reserve's last card moves.
  ClearTable();
  SetBase(9);
  Lay({9, kDiamonds}, kF0);
  // This Nine has the base rank and would suit the empty foundation, so it is refused only because
  // the Four lies on it.
  SolCard* under = Lay({9, kClubs}, kReserve);
  Lay({4, kHearts}, kReserve);
  EXPECT_FALSE(Pile(kF0 + 1)->CanAccept(under));
}

TEST_F(TerraceTest, TheFirstFoundationCardFixesTheBaseAndEveryEmptyPileIsFilled) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  SolCard* first = Pile(0)->GetTopCard();
  // Read before the click, since the refills use up cards from this index downwards.
  const int32_t next = G()->deck->GetNextCard();
  RightClick(first);
  ASSERT_EQ(Pile(kF0)->GetTopCard(), first);
  EXPECT_EQ(T()->GetBaseRank(), first->GetRank());
  for (int32_t f = kF0; f < 19; ++f) EXPECT_EQ(Pile(f)->baseRank, first->GetRank());
  // Piles 0 and 3-8 each took one card turned from the stock, in order.
  const int32_t filled[] = {0, 3, 4, 5, 6, 7, 8};
  for (int32_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(filled[k]);
    ASSERT_EQ(Pile(filled[k])->Size(), 1);
    // The deal ended at index 90, so pile 0 is refilled with card 89 and the last one, pile 8,
    // with card 83.
    EXPECT_EQ(Pile(filled[k])->GetTopCard(), G()->deck->SolCardAt(next - k));
  }
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 83);
  // The stock turns now.
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 82);
  EXPECT_EQ(Pile(kWaste)->Size(), 1);
  // Undo takes back the turn, then the refills with the move in one go.
  G()->UndoMove();
  // The first undo returns only the turned card, 82 to 83; the second returns all seven refills
  // together with the foundation move, 83 to 90.
  EXPECT_EQ(G()->stock->GetCount(), 83);
  G()->UndoMove();
  EXPECT_EQ(G()->stock->GetCount(), 90);
  EXPECT_EQ(Pile(0)->GetTopCard(), first);
  EXPECT_EQ(Pile(kF0)->Size(), 0);
  for (int32_t p = 3; p < 9; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
  EXPECT_EQ(G()->deck->moveCounter, 0);
}

TEST_F(TerraceTest, TheTenthCardOnAPileIsTheLastLongStep) {
  EnterAndDeal();
  ClearTable();
  std::vector<SolCard*> cards;
  // Builds a proper run from the red King down to the black Two, twelve cards, enough to pass the
  // change of step.
  for (int32_t r = 13; r >= 2; --r) cards.push_back(Lay({r, r % 2 == 0 ? kSpades : kHearts}, 4));
  ASSERT_EQ(cards.size(), 12u);
  for (int32_t j = 0; j < 12; ++j) {
    // The tenth card (j = 9) lies at 189 + 144 = 333; the next two follow at 336 and 339.
    const int32_t y = j < 10 ? 189 + 16 * j : 189 + 16 * 9 + 3 * (j - 9);
    EXPECT_EQ(cards[static_cast<size_t>(j)]->GetY(), y) << j;
  }
  // Taking cards off steps back the same way.
  const int32_t spot = Pile(4)->GetNextY();
  G()->dealing = 1;
  Pile(4)->RemoveCard(cards[11]);
  EXPECT_EQ(Pile(4)->GetNextY(), spot - 3);
  Pile(4)->RemoveCard(cards[10]);
  Pile(4)->RemoveCard(cards[9]);
  // Nine cards are left, so the next one would be the tenth and lie at 333. One removal more gives
  // 317, a long step again.
  EXPECT_EQ(Pile(4)->GetNextY(), 189 + 16 * 9);
  Pile(4)->RemoveCard(cards[8]);
  EXPECT_EQ(Pile(4)->GetNextY(), 189 + 16 * 8);
  G()->dealing = 0;
}

TEST_F(TerraceTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Base Nine; every top fits nowhere.
  const std::vector<std::pair<CardId, int32_t>> stuck = {
      {{9, kDiamonds}, kF0}, {{5, kSpades}, 0}, {{5, kClubs}, 1},      {{12, kSpades}, 2},
      {{12, kClubs}, 3},     {{5, kHearts}, 4}, {{5, kDiamonds}, 5},   {{12, kHearts}, 6},
      {{12, kDiamonds}, 7},  {{3, kSpades}, 8}, {{3, kHearts}, kWaste}};
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a black Ten goes on the red Nine", {{{10, kClubs}, 8}}, 1},
      {"a red Ten does not", {{{10, kHearts}, 8}}, 0},
      {"a Nine starts an empty foundation", {{{9, kClubs}, kWaste}}, 1},
      {"the reserve's last card goes home", {{{10, kSpades}, kReserve}}, 1},
      {"a red Four onto a black Five", {{{4, kHearts}, 8}}, 1},
      {"a black Jack onto a red Queen", {{{11, kSpades}, kWaste}}, 1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    SetBase(9);
    // An empty stock leaves the laid cards as the only source of a move.
    G()->stock->SetCount(0);
    for (const auto& [id, pile] : stuck) Lay(id, pile);
    // The case's cards go on top of the stuck ones, so a card on pile 8 or the waste hides the
    // Three there.
    for (const auto& [id, pile] : c.cards) Lay(id, pile);
    EXPECT_EQ(T()->HasLegalMove(), c.expected);
  }
  G()->stock->SetCount(1);
  EXPECT_EQ(T()->HasLegalMove(), 1);
}

// An empty tableau pile takes any card: with the stock out that is a move
// whenever it uncovers another card.
TEST_F(TerraceTest, AMoveToAnEmptyPileIsAMoveLeft) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  const Case cases[] = {
      {"a pile of two beside empty piles", {{{5, kSpades}, 0}, {{12, kSpades}, 0}}, 1},
      {"pile 9's card onto an empty pile", {{{5, kSpades}, 0}, {{12, kSpades}, kWaste}}, 1},
      {"a lone card uncovers nothing", {{{12, kSpades}, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    SetBase(9);
    // Fives and Queens fit neither each other nor this Nine, so a move found here must come from
    // the empty piles.
    Lay({9, kDiamonds}, kF0);
    G()->stock->SetCount(0);
    for (const auto& [id, pile] : c.cards) Lay(id, pile);
    EXPECT_EQ(T()->HasLegalMove(), c.expected);
  }
}

// Undoing the first foundation card leaves the base rank unchosen again:
// the stock waits and any rank may start the foundations.
TEST_F(TerraceTest, UndoingTheFirstFoundationCardUnchoosesTheBase) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  SolCard* first = Pile(0)->GetTopCard();
  RightClick(first);
  ASSERT_EQ(T()->GetBaseRank(), first->GetRank());
  G()->UndoMove();
  ASSERT_EQ(Pile(0)->GetTopCard(), first);
  EXPECT_EQ(T()->GetBaseRank(), 0);
  // The undo must reset the whole row of foundations, since the first card had set the base on
  // each of them.
  for (int32_t f = kF0; f < Terrace::kPiles; ++f) EXPECT_EQ(Pile(f)->baseRank, 0) << f;
  EXPECT_FALSE(G()->stock->CanDeal());
  SolCard* other = Pile(1)->GetTopCard();
  // With equal ranks the last check could not tell a newly chosen base from the old one.
  ASSERT_NE(other->GetRank(), first->GetRank());
  RightClick(other);
  EXPECT_EQ(other->GetPile(), Pile(kF0));
  EXPECT_EQ(T()->GetBaseRank(), other->GetRank());
}

TEST_F(TerraceTest, ASavedGameKeepsTheBaseRank) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  SolCard* first = Pile(1)->GetTopCard();
  RightClick(first);
  ClickStock();
  const int32_t base = T()->GetBaseRank();
  // A base of 0 would equal the value the wipe below writes, and the comparisons after the restore
  // would prove nothing.
  ASSERT_GT(base, 0);
  EXPECT_EQ(G()->GetSaveRecordSize(), Terrace::kRecordSize);
  // The wipe clears the base as well as the cards, so the rank found afterwards has to come from
  // the saved record.
  ExpectSaveRestoreKeepsTable([this] {
    ClearTable();
    SetBase(0);
  });
  for (int32_t f = kF0; f < 19; ++f) EXPECT_EQ(Pile(f)->baseRank, base);
  EXPECT_EQ(G()->GetSaveRecord()[Terrace::kBaseRankAt], base);
  EXPECT_EQ(G()->GetSaveRecord()[Terrace::kGameNumberByte], Terrace::kNumber);
  // Seven refills and one turn.
  EXPECT_EQ(G()->stock->GetCount(), 82);
}

}  // namespace
