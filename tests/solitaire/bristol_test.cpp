// Bristol in the solitaire room: the seeded deal, the stock serving the
// three reserves in turn across clicks and deals, what the piles take with
// and without the options, the end test and a saved game restored.
#include "solitaire/games/Bristol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Piles 0 to 7 are the columns, 8 to 10 the reserves, and the foundations start at 11; the tests
// below use these numbers directly.
class BristolGame : public tabletest::TableGameWorld {
 protected:
  BristolGame() : TableGameWorld(Bristol::kNumber) {}
  std::vector<int32_t> ReserveSizes() const { return {P(8)->Size(), P(9)->Size(), P(10)->Size()}; }
};

TEST_F(BristolGame, TheSeededDealAndAClickOnEachReserve) {
  // The hook must be set before the deal, because the codes expected below hold only for this
  // shuffle.
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string columns;
  for (int32_t c = 0; c < 8; ++c) {
    ASSERT_EQ(P(c)->Size(), 3) << c;
    columns += tabletest::PileCodes(P(c)) + " ";
  }
  // Two characters stand for a card, so each column gives six and a space. Eight columns of three
  // use 24 cards and leave 28 in the stock.
  EXPECT_EQ(columns, "230534 131539 260733 373b14 111c16 122238 013d28 210b2a ");
  EXPECT_EQ(G()->stock->GetCount(), 28);
  ClickStock();
  EXPECT_EQ(ReserveSizes(), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(G()->stock->GetCount(), 25);
  // A card dropped on a reserve goes back.
  SolCard* card = P(0)->GetTopCard();
  DragToPile(card, P(9));
  EXPECT_EQ(card->GetPile(), P(0));
  EXPECT_EQ(P(9)->Size(), 1);
}

TEST_F(BristolGame, TheReserveTurnGoesOnAcrossClicksAndDeals) {
  EnterAndDeal();
  // Nine clicks of three cards take 27 of the 28, which leaves a single card for the tenth.
  for (int32_t click = 0; click < 9; ++click) ClickStock();
  EXPECT_EQ(ReserveSizes(), (std::vector<int32_t>{9, 9, 9}));
  ClickStock();  // the last card serves one reserve
  ASSERT_EQ(G()->stock->GetCount(), 0);
  // Which reserve gets the odd card is found by its size of ten, not assumed; -1 stays if none has
  // grown.
  int32_t served = -1;
  for (int32_t r = 0; r < 3; ++r) {
    if (P(8 + r)->Size() == 10) served = r;
  }
  ASSERT_GE(served, 0);
  // The next game's first card goes to the reserve after it.
  Redeal();
  // With one card in the stock a click reaches a single reserve, so its place shows whose turn it
  // is. A full round would put a card on each and hide the order.
  G()->stock->SetCount(1);
  // If pile 10 was served last, served is 2 and (2 + 1) % 3 is 0, so the card must lie on pile 8.
  ClickStock();
  EXPECT_EQ(P(8 + (served + 1) % 3)->Size(), 1);
}

TEST_F(BristolGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    uint8_t options;
    std::vector<CardId> below;
    CardId card;  // the top of column 0
    int32_t target;
    bool taken;
  };
  // Option 1 lets Kings into empty columns and option 2 makes the foundations build in suit.
  const Case cases[] = {
      {"down by one in any suit", 0, {{9, kHearts}}, {8, kHearts}, 1, true},
      {"up by one", 0, {{9, kHearts}}, {10, kSpades}, 1, false},
      {"an empty column stays empty", 0, {}, {13, kSpades}, 1, false},
      {"Kings may fill columns", 1, {}, {13, kSpades}, 1, true},
      {"but only Kings", 1, {}, {12, kSpades}, 1, false},
      {"a two of another suit home", 0, {{1, kSpades}}, {2, kHearts}, 11, true},
      {"in suit only the same suit", 2, {{1, kSpades}}, {2, kHearts}, 11, false},
      {"a dropped card on a reserve", 0, {}, {5, kHearts}, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.options);
    G()->RefreshPiles();
    ClearTable();
    // These cards go down first, so the last of them is the top that the tested card has to fit.
    for (const CardId& id : c.below) Put(id, c.target);
    Put(c.card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
}

TEST_F(BristolGame, TheEndTestAndALostGame) {
  EnterAndDeal();
  struct Case {
    const char* what;
    uint8_t options;
    int32_t stockLeft;
    std::vector<std::pair<CardId, int32_t>> table;
    int32_t expected;
  };
  // In the first case 9, 7 and 5 are two ranks apart and no Ace is out, so nothing builds. In the
  // last, a King alone in its column still counts as a move to another empty column.
  const Case cases[] = {
      {"nothing fits", 0, 0, {{{9, kHearts}, 0}, {{7, kSpades}, 1}, {{5, kClubs}, 8}}, 0},
      {"the stock holds cards", 0, 3, {{{9, kHearts}, 0}}, 1},
      {"a column top onto another", 0, 0, {{{9, kHearts}, 0}, {{8, kSpades}, 1}}, 1},
      {"a reserve top onto a column", 0, 0, {{{9, kHearts}, 0}, {{8, kSpades}, 9}}, 1},
      {"a reserve Ace home", 0, 0, {{{9, kHearts}, 0}, {{1, kSpades}, 10}}, 1},
      {"a King and an empty column, without the option", 0, 0, {{{13, kHearts}, 0}}, 0},
      {"a King and an empty column, with it", 1, 0, {{{13, kHearts}, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.options);
    G()->RefreshPiles();
    ClearTable();
    for (const auto& [id, pile] : c.table) Put(id, pile);
    G()->stock->SetCount(c.stockLeft);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  // A column takes more in the end test until it holds its fifteen.
  SetOptions(0);
  ClearTable();
  G()->stock->SetCount(0);
  // King down to two makes 12 cards, and the three of clubs on top is the 13th. The two of clubs
  // in column 1 fits on it, which is the one move there is.
  for (int32_t r = 13; r >= 2; --r) Put({r, r % 2 == 0 ? kSpades : kHearts}, 0);
  Put({3, kClubs}, 0);
  Put({2, kClubs}, 1);
  ASSERT_EQ(P(0)->Size(), 13);
  EXPECT_EQ(G()->HasLegalMove(), 1);
  ClearTable();
  for (int32_t r = 13; r >= 2; --r) Put({r, r % 2 == 0 ? kSpades : kHearts}, 0);
  // Two more cards under the same three of clubs bring the column to 15. The two of clubs would
  // still fit by rank, so only the full column rules the move out.
  Put({13, kDiamonds}, 0);
  Put({12, kDiamonds}, 0);
  Put({3, kClubs}, 0);
  Put({2, kClubs}, 1);
  ASSERT_EQ(P(0)->Size(), 15);
  EXPECT_EQ(G()->HasLegalMove(), 0);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(BristolGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  SetOptions(3);
  EnterAndDeal();
  ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 15; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 104);
  // Options are cleared before the new deal, so the King and in-suit rules checked at the end have
  // to come from the loaded record.
  SetOptions(0);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 15; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 25);
  EXPECT_EQ(P(0)->emptyRule, SolHand::kEmptyKing);
  EXPECT_EQ(P(11)->buildRule, SolHand::kBuildUpSuit);
}

}  // namespace
