// Nestor in the solitaire room: the seeded deal into columns and reserve
// cells, the four-card variant, selecting and pairing by clicks, the undo
// of a pair, the end when no pair is left, and a saved game restored.
#include "solitaire/games/Nestor.h"

#include <gtest/gtest.h>

#include "engine/kiv/kivView.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// The four-reserve deal (six columns of 8, then cells 6-9) with the given
// column tops, the cards under them and the reserve cards; every other
// card fills the columns below.
std::vector<CardId> FourReserveDeal(const std::vector<CardId>& tops,
                                    const std::vector<CardId>& underTops,
                                    const std::vector<CardId>& reserve) {
  std::vector<CardId> slots(52, CardId{0, 0});
  std::vector<bool> used(64, false);
  auto place = [&](size_t at, CardId id) {
    slots[at] = id;
    used[static_cast<size_t>(id.suit * 16 + id.rank)] = true;
  };
  for (size_t c = 0; c < 6; ++c) place(42 + c, tops[c]);
  for (size_t c = 0; c < underTops.size(); ++c) place(36 + c, underTops[c]);
  for (size_t r = 0; r < reserve.size(); ++r) place(48 + r, reserve[r]);
  size_t next = 0;
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 1; rank <= 13; ++rank) {
      if (used[static_cast<size_t>(suit * 16 + rank)]) continue;
      while (slots[next].rank != 0) ++next;
      slots[next] = {rank, suit};
    }
  }
  return slots;
}

// One pair (the Aces of spades and hearts on columns 0 and 1); under them
// a Jack and a Queen; nothing else uncovered shares a rank.
std::vector<CardId> OnePairDeal() {
  return FourReserveDeal(
      {{1, kSpades}, {1, kHearts}, {2, kSpades}, {3, kSpades}, {4, kSpades}, {5, kSpades}},
      {{11, kSpades}, {12, kSpades}}, {{6, kSpades}, {7, kSpades}, {8, kSpades}, {9, kSpades}});
}

class NestorTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Nestor::kNumber);
  }
  Nestor* N() const { return dynamic_cast<Nestor*>(G()); }
};

TEST_F(NestorTest, TheSeedOneDealFillsColumnsThenTheReserve) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("nestor_deal");
  ASSERT_NE(N(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t i = 0; i < 42; ++i)
    EXPECT_EQ(Pile(i % 6)->CardAt(i / 6)->GetCode(), codes[static_cast<size_t>(51 - i)]) << i;
  for (int32_t r = 0; r < 10; ++r) {
    ASSERT_EQ(Pile(6 + r)->Size(), 1);
    EXPECT_EQ(Pile(6 + r)->GetTopCard()->GetCode(), codes[static_cast<size_t>(9 - r)]);
  }
  EXPECT_EQ(Pile(16)->Size(), 0);
  EXPECT_FALSE(N()->GetMarker()->IsShown());
}

TEST_F(NestorTest, FourReserveCardsDealsEightToEachColumn) {
  SetOption(0);
  EnterAndDeal();
  for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(Pile(c)->Size(), 8);
  for (int32_t r = 6; r < 16; ++r) EXPECT_EQ(Pile(r)->Size(), r < 10 ? 1 : 0);
}

TEST_F(NestorTest, ClicksSelectAndPairAndOneUndoTakesBackBoth) {
  SetOption(0);
  std::vector<CardId> deal = OnePairDeal();
  soltest::DealOrder() = deal;
  EnterAndDeal();
  SolCard* spade = Pile(0)->GetTopCard();
  SolCard* heart = Pile(1)->GetTopCard();
  SolCard* two = Pile(2)->GetTopCard();
  SolCard* covered = Pile(2)->CardAt(3);
  ASSERT_EQ(spade->GetRank(), 1);
  ASSERT_EQ(heart->GetRank(), 1);
  // A covered card does nothing; another rank moves the selection.
  Click(covered);
  EXPECT_EQ(N()->GetSelected(), nullptr);
  Click(spade);
  EXPECT_EQ(N()->GetSelected(), spade);
  EXPECT_TRUE(N()->GetMarker()->IsShown());
  EXPECT_EQ(N()->GetMarker()->GetPriority(), spade->GetPriority() + 1);
  Frames(2);
  EXPECT_EQ(MissingResources(), std::vector<std::string>());
  Shot("nestor_selected");
  Click(two);
  EXPECT_EQ(N()->GetSelected(), two);
  Click(two);
  EXPECT_EQ(N()->GetSelected(), nullptr);
  // The right button does nothing.
  RightClick(spade);
  EXPECT_EQ(spade->GetPile(), Pile(0));
  // The pair goes to the discard pile: two moves.
  Click(spade);
  Click(heart);
  EXPECT_EQ(spade->GetPile(), Pile(16));
  EXPECT_EQ(heart->GetPile(), Pile(16));
  EXPECT_EQ(N()->deck->moveCounter, 2);
  EXPECT_EQ(N()->GetScore(), 2);
  EXPECT_FALSE(N()->GetMarker()->IsShown());
  // No pair is left: the game ends at once.
  Frames(5);
  EXPECT_EQ(N()->HasLegalMove(), 0);
  EXPECT_EQ(N()->gameOver, 1);
}

TEST_F(NestorTest, OneUndoReturnsThePair) {
  std::vector<CardId> order;
  for (int32_t rank = 1; rank <= 13; ++rank) {
    for (int32_t suit = 0; suit < 4; ++suit) order.push_back({rank, suit});
  }
  soltest::DealOrder() = order;  // many pairs among the tops
  EnterAndDeal();
  SolCard* a = Pile(6)->GetTopCard();
  SolCard* b = Pile(7)->GetTopCard();
  ASSERT_EQ(a->GetRank(), b->GetRank());
  SolCard* c = Pile(8)->GetTopCard();
  SolCard* d = Pile(9)->GetTopCard();
  ASSERT_EQ(c->GetRank(), d->GetRank());
  Click(a);
  Click(b);
  Click(c);
  Click(d);
  ASSERT_EQ(Pile(16)->Size(), 4);
  N()->UndoMove();
  EXPECT_EQ(c->GetPile(), Pile(8));
  EXPECT_EQ(d->GetPile(), Pile(9));
  EXPECT_EQ(a->GetPile(), Pile(16));
  EXPECT_EQ(N()->deck->moveCounter, 2);
  EXPECT_EQ(N()->GetScore(), 2);
  N()->UndoMove();
  EXPECT_EQ(a->GetPile(), Pile(6));
  EXPECT_EQ(b->GetPile(), Pile(7));
  EXPECT_EQ(N()->deck->moveCounter, 0);
  EXPECT_EQ(N()->GetScore(), 0);
  EXPECT_EQ(a->GetX(), 175);
}

TEST_F(NestorTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  const Case cases[] = {
      {"all ranks differ", {{{1, kSpades}, 0}, {{2, kSpades}, 1}, {{3, kSpades}, 6}}, 0},
      {"two column tops", {{{1, kSpades}, 0}, {{1, kHearts}, 1}}, 1},
      {"a column top and a reserve card", {{{4, kSpades}, 0}, {{4, kHearts}, 11}}, 1},
      {"two reserve cards", {{{9, kSpades}, 6}, {{9, kHearts}, 15}}, 1},
      {"a covered card does not count",
       {{{4, kSpades}, 0}, {{7, kSpades}, 0}, {{4, kHearts}, 6}},
       0},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    EXPECT_EQ(N()->HasLegalMove(), c.expected);
  }
}

TEST_F(NestorTest, ASavedGameComesBack) {
  std::vector<CardId> order;
  for (int32_t rank = 1; rank <= 13; ++rank) {
    for (int32_t suit = 0; suit < 4; ++suit) order.push_back({rank, suit});
  }
  soltest::DealOrder() = order;
  EnterAndDeal();
  Click(Pile(6)->GetTopCard());
  Click(Pile(7)->GetTopCard());
  Click(Pile(8)->GetTopCard());  // selected when saved
  ExpectSaveRestoreKeepsTable([this] { Click(Pile(9)->GetTopCard()); });
  EXPECT_EQ(N()->GetSelected(), nullptr);
  EXPECT_FALSE(N()->GetMarker()->IsShown());
  EXPECT_EQ(Pile(16)->Size(), 2);
}

}  // namespace
